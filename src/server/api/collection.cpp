/*
 * Manages the caller's cards and emoticons, and answers requests to list them or to swap the ready
 * ones. A `Collection` reads the owned items from the database once, but refers to the pool and
 * ready lists inside `call.me`. Changes to those lists are thus stored with the account, while a
 * grant inserts its row at once. Ready items have to be owned or lent: `Swap` checks this for the
 * item it brings in, and `RenewPool` restores it after a new draw.
 */
#include "server/api/collection.h"

#include <algorithm>

#include "server/api/routes.h"

namespace wl::server {
namespace {

constexpr int32_t kLastSkillCard = 1000;
constexpr int kLentUnits = 4;
constexpr int kLentSkills = 2;
constexpr int kLentEmoticons = 3;

bool Contains(const Keys& keys, int32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

/// No emoticon has so low a key.
bool IsSkill(int32_t key) { return key <= kLastSkillCard; }

eResult SwapCard(Call& call, const api::ChangeReadyDeck& request, ResChangeReadyDeck&) {
    // A temporary is enough, since `Swap` changes the ready list in `call.me` itself.
    const bool swapped = Collection(call, ItemKind::Card).Swap(request.ready_deck, request.change_deck);
    return swapped ? eResult::Success : eResult::Fail;
}

eResult SwapEmoticon(Call& call, const api::ChangeReadyEmoticon& request, ResChangeReadyEmoticon&) {
    Collection emoticons(call, ItemKind::Emoticon);
    return emoticons.Swap(request.ready_emoticon, request.change_emoticon) ? eResult::Success : eResult::Fail;
}

eResult GetEmoticon(Call& call, const api::GetEmoticon& request, ResGetEmoticon& answer) {
    const Collection emoticons(call, ItemKind::Emoticon);
    if (!emoticons.CanUse(request.emoticon_key)) return eResult::Fail;
    // `Describe` gives one item for each key, so `front` has something to return. A lent emoticon
    // is described as not owned, with the date of the renewal.
    answer.emoticon = emoticons.Describe<AccountEmoticonVo>({request.emoticon_key}).front();
    return eResult::Success;
}

eResult ListEmoticons(Call& call, const api::GetEmoticonList&, ResGetEmoticonList& answer) {
    const Collection emoticons(call, ItemKind::Emoticon);
    answer.emoticons = emoticons.Describe<AccountEmoticonVo>(emoticons.Owned());
    return eResult::Success;
}

/// The game has no slots and no orbs.
template <class Request>
eResult Refuse(Call&, const Request&, typename Request::Answer&) {
    return eResult::Fail;
}

}  // namespace

// Must not outlive the call, whose lists it refers to. The owned items are a snapshot: a second
// `Collection` of the same kind does not see what this one grants later.
Collection::Collection(Call& call, ItemKind kind)
    : m_call(call),
      m_kind(kind),
      m_owned(call.db.Where<Possession>("account = ? AND kind = ? ORDER BY sid", call.me.sid, kind)),
      m_pool(kind == ItemKind::Card ? call.me.pool_cards : call.me.pool_emoticons),
      m_ready(kind == ItemKind::Card ? call.me.ready_cards : call.me.ready_emoticons) {}

bool Collection::CanUse(int32_t key) const { return Owns(key) || Contains(m_pool, key); }

// Adds the new row to `m_owned` as well, so that a key repeated later in the same list is found
// and not inserted twice.
void Collection::Grant(int32_t key) {
    if (Owns(key)) return;
    m_owned.push_back(m_call.db.Insert(
        Possession{.account = m_call.me.sid, .kind = m_kind, .key = key, .acquired_at = m_call.now}));
}

void Collection::StartWith(const Keys& keys) {
    for (const int32_t key : keys) Grant(key);
    m_ready = keys;
}

// The newcomer takes the place of the one that leaves: with 1001, 1004 and 104 ready, swapping
// 1004 for 1013 gives 1001, 1013, 104. Refusing an item that is ready already prevents duplicates.
bool Collection::Swap(int32_t leaving, int32_t entering) {
    if (!Contains(m_ready, leaving) || Contains(m_ready, entering) || !CanUse(entering)) return false;
    std::replace(m_ready.begin(), m_ready.end(), leaving, entering);
    return true;
}

// Takes the first fitting keys of a shuffled list: up to four units and two skills for cards, up
// to three for emoticons. The pool is smaller when too little is left unowned; a player who lacks
// a single unit is lent just that unit and at most two skills.
void Collection::RenewPool() {
    Keys candidates = m_call.rules.Collectable(m_kind);
    std::shuffle(candidates.begin(), candidates.end(), m_call.random);
    int skillsLeft = kLentSkills;
    int othersLeft = m_kind == ItemKind::Card ? kLentUnits : kLentEmoticons;
    m_pool.clear();
    for (const int32_t key : candidates) {
        int& left = IsSkill(key) ? skillsLeft : othersLeft;
        if (left == 0 || Owns(key)) continue;
        m_pool.push_back(key);
        --left;
    }
    // Has to follow the draw, so that a ready item which was drawn again may stay. Each
    // replacement is written into the list at once, so the next `StandInFor` will not choose the
    // same item.
    for (int32_t& key : m_ready) {
        if (!CanUse(key)) key = StandInFor(key);
    }
    // One date serves both kinds; `Describe` shows it for lent items.
    m_call.me.renewed_at = m_call.now;
}

Keys Collection::Owned() const {
    Keys keys;
    for (const Possession& owned : m_owned) keys.push_back(owned.key);
    return keys;
}

// The pointer is valid until the next `Grant`, which may move the vector's contents.
const Possession* Collection::FindOwned(int32_t key) const {
    const auto found = std::find_if(m_owned.begin(), m_owned.end(),
                                    [&](const Possession& owned) { return owned.key == key; });
    return found == m_owned.end() ? nullptr : &*found;
}

// An owned item that is not ready, a skill for a skill and a unit for a unit if possible. There is always
// one, since an account starts out owning a full set.
int32_t Collection::StandInFor(int32_t key) const {
    Keys spare = Owned();
    std::erase_if(spare, [&](int32_t owned) { return Contains(m_ready, owned); });
    const auto alike = std::find_if(spare.begin(), spare.end(),
                                    [&](int32_t owned) { return IsSkill(owned) == IsSkill(key); });
    // If the one owned skill is ready already, an expired skill is replaced by the first spare
    // unit. `at` throws if nothing is spare.
    return alike == spare.end() ? spare.at(0) : *alike;
}

void AddCollectionRoutes(Routes& routes) {
    routes.Add(SwapCard);
    routes.Add(SwapEmoticon);
    routes.Add(GetEmoticon);
    routes.Add(ListEmoticons);
    routes.Add(Refuse<api::JoinSlotUnit>);
    routes.Add(Refuse<api::RemoveSlotUnit>);
    routes.Add(Refuse<api::JoinSlotSkill>);
    routes.Add(Refuse<api::RemoveSlotSkill>);
    routes.Add(Refuse<api::RandomUpdateOrb>);
}

}  // namespace wl::server
