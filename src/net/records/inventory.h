/*
 * Describes what an account owns and the calls that change it. The records ending in `Vo` are
 * elements nested in answers, the sign-in answer among them, while those in `api` pair a path and
 * the fields to send with the type of the reply. Fields are matched by name in JSON, so a member's
 * spelling is part of the exchange.
 */
#pragma once

#include "net/records/res_base.h"

// clang-format off
namespace wl {

/// One of an account's cards.
struct AccountDeckVo {
    WL_FIELDS(
        (int32_t, account_sid),
        (int32_t, deck_key),
        (bool, owner),  // false while only lent
        (std::string, write_date))
};

// Shaped like a card, but a type of its own because the key is read under another name.
struct AccountEmoticonVo {
    WL_FIELDS(
        (int32_t, account_sid),
        (int32_t, emoticon_key),
        (bool, owner),
        (std::string, write_date))
};

struct AccountUnitVo {
    // The dates are kept as the text that arrives; decoding does not check that they are dates.
    WL_FIELDS(
        (int32_t, unit_sid),
        (int32_t, account_sid),
        (int32_t, unit_key),
        (int32_t, slot),
        (std::string, start_date),
        (std::string, end_date),
        (bool, belonging))
};

struct AccountMasterSkillVo {
    WL_FIELDS(
        (int32_t, master_skill_sid),
        (int32_t, account_sid),
        (int32_t, master_skill_key),
        (int32_t, slot),
        (std::string, start_date),
        (std::string, end_date),
        (bool, belonging))
};

struct AccountOrbVo {
    WL_FIELDS(
        (int32_t, orb_sid),
        (int32_t, account_sid),
        (int32_t, orb_key),
        (int32_t, orb_type),
        (int32_t, wage))
};

// The new deck is not sent back, so a caller that keeps a copy has to make the swap from the keys
// it sent.
struct ResChangeReadyDeck : ResBase {};

struct ResChangeReadyEmoticon : ResBase {};

struct ResGetEmoticon : ResBase {
    WL_FIELDS_AFTER(ResBase, (AccountEmoticonVo, emoticon))
};

struct ResGetEmoticonList : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<AccountEmoticonVo>, emoticons))
};

struct ResJoinSlotUnit : ResBase {
    // The spelling differs from the other fields, but it is the key that the list is read from.
    WL_FIELDS_AFTER(ResBase, (std::vector<AccountDeckVo>, deckList))
};

struct ResRemoveSlotUnit : ResBase {};

struct ResJoinSlotSkill : ResBase {};

struct ResRemoveSlotSkill : ResBase {};

struct ResRandomUpdateOrb : ResBase {
    // `wage` is a float here and an int32_t in `AccountOrbVo`, so copying it across drops the
    // fraction: 1.5 becomes 1.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, orb_sid),
        (int32_t, account_sid),
        (int32_t, orb_key),
        (int32_t, orb_type),
        (float, wage))
};

namespace api {

struct ChangeReadyDeck {
    static constexpr const char* kPath = "deck/changeReadyDeck.do";
    using Answer = ResChangeReadyDeck;
    // The two are not interchangeable: to put card 7 in the place of card 3, `ready_deck` is 3 and
    // `change_deck` is 7.
    WL_FIELDS(
        (int32_t, ready_deck),  // leaves the battle deck
        (int32_t, change_deck))  // takes its place
};

struct ChangeReadyEmoticon {
    static constexpr const char* kPath = "emoticon/changeReadyEmoticon.do";
    using Answer = ResChangeReadyEmoticon;
    WL_FIELDS(
        (int32_t, ready_emoticon),
        (int32_t, change_emoticon))
};

struct GetEmoticon {
    static constexpr const char* kPath = "emoticon/getEmoticon.do";
    using Answer = ResGetEmoticon;
    WL_FIELDS((int32_t, emoticon_key))
};

struct GetEmoticonList {
    static constexpr const char* kPath = "emoticon/getList.do";
    using Answer = ResGetEmoticonList;
    WL_FIELDS()
};

// The only slot call whose answer carries data, and that is a list of cards, not of units.
struct JoinSlotUnit {
    static constexpr const char* kPath = "unit/joinSlotUnit.do";
    using Answer = ResJoinSlotUnit;
    WL_FIELDS(
        (int32_t, unit_key),
        (int32_t, slot))
};

struct RemoveSlotUnit {
    static constexpr const char* kPath = "unit/removeSlotUnit.do";
    using Answer = ResRemoveSlotUnit;
    // Only the slot is named, so the caller does not say which unit it expects to find there.
    WL_FIELDS((int32_t, slot))
};

struct JoinSlotSkill {
    static constexpr const char* kPath = "unit/joinSlotSkill.do";
    using Answer = ResJoinSlotSkill;
    WL_FIELDS(
        (int32_t, master_skill_key),
        (int32_t, slot))
};

struct RemoveSlotSkill {
    static constexpr const char* kPath = "unit/removeSlotSkill.do";
    using Answer = ResRemoveSlotSkill;
    // A slot number alone does not tell a skill's slot from a unit's; the path does.
    WL_FIELDS((int32_t, slot))
};

struct RandomUpdateOrb {
    static constexpr const char* kPath = "orb/randomUpdate.do";
    using Answer = ResRandomUpdateOrb;
    // The request gives a kind and not an orb's id; the `orb_sid` in the answer tells which orb it
    // is about.
    WL_FIELDS((int32_t, orbKind))
};

}  // namespace api
}  // namespace wl
// clang-format on
