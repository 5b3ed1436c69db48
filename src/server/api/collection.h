#pragma once

#include "net/records/inventory.h"
#include "server/api/call.h"

namespace wl::server {

/// The caller's cards or his emoticons: those he owns, the pool that is lent to him, and those of both that
/// are ready for battle.
class Collection {
public:
    Collection(Call& call, ItemKind kind);

    bool Owns(int32_t key) const { return FindOwned(key) != nullptr; }
    bool CanUse(int32_t key) const;

    /// Nothing happens when it is owned already.
    void Grant(int32_t key);
    /// Makes these owned and ready.
    void StartWith(const Keys& keys);
    /// False, and no change, unless `leaving` is ready and `entering` is usable but not ready.
    bool Swap(int32_t leaving, int32_t entering);
    /// Draws a new pool from what is not owned, and replaces the ready items whose loan ends with the old.
    void RenewPool();

    Keys Owned() const;
    const Keys& Pool() const { return m_pool; }
    const Keys& Ready() const { return m_ready; }

    /// `Vo` is `AccountDeckVo` or `AccountEmoticonVo`.
    template <class Vo>
    std::vector<Vo> Describe(const Keys& keys) const {
        std::vector<Vo> items;
        for (const int32_t key : keys) {
            const Possession* owned = FindOwned(key);
            const UnixTime since = owned ? owned->acquired_at : m_call.me.renewed_at;
            items.push_back({ShortSid(m_call.me.sid), key, owned != nullptr, FormatLocalTime(since)});
        }
        return items;
    }

private:
    const Possession* FindOwned(int32_t key) const;
    int32_t StandInFor(int32_t key) const;

    Call& m_call;
    ItemKind m_kind;
    std::vector<Possession> m_owned;
    Keys& m_pool;
    Keys& m_ready;
};

/// Fills the three card lists of an answer.
template <class Answer>
void ReportCards(Call& call, Answer& answer) {
    const Collection cards(call, ItemKind::Card);
    answer.my_decks = cards.Describe<AccountDeckVo>(cards.Owned());
    answer.random_decks = cards.Describe<AccountDeckVo>(cards.Pool());
    answer.ready_decks = cards.Describe<AccountDeckVo>(cards.Ready());
}

/// Fills the three emoticon lists of an answer.
template <class Answer>
void ReportEmoticons(Call& call, Answer& answer) {
    const Collection emoticons(call, ItemKind::Emoticon);
    answer.my_emoticons = emoticons.Describe<AccountEmoticonVo>(emoticons.Owned());
    answer.random_emoticons = emoticons.Describe<AccountEmoticonVo>(emoticons.Pool());
    answer.ready_emoticons = emoticons.Describe<AccountEmoticonVo>(emoticons.Ready());
}

}  // namespace wl::server
