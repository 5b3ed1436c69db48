/*
 * Helpers shared across the game: texts by key and language, tags and layers by side, and template
 * names by table key. Texts pass through GetString, which finds the row and then the language's
 * column; FormatString fills in the placeholders and GetMailMsg builds on that. Lookups that fail
 * give an empty string or an empty reference instead of throwing, so callers have to allow for
 * both.
 */
#include "core/common/com_util.h"

#include "core/common/com_type.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_string.h"
#include "core/tables/table_unit.h"
#include "engine/services/prefs.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace wl::ComUtil {
namespace {

using namespace TORVA::TBL;

using StringRow = table_string::Data::Values;

// Pairs each language with the member of the row that holds its text. A new language needs an
// entry here, or GetString returns empty text for it.
constexpr std::pair<Language, Text StringRow::*> kColumns[] = {
    {Language::Korean, &StringRow::_kor},
    {Language::English, &StringRow::_eng},
    {Language::Japanese, &StringRow::_jpn},
    {Language::ChineseSimplified, &StringRow::_chn1},
    {Language::ChineseTraditional, &StringRow::_chn2},
    {Language::French, &StringRow::_fra},
    {Language::German, &StringRow::_ger},
    {Language::Russian, &StringRow::_rus},
    {Language::Thai, &StringRow::_tha},
    {Language::Vietnamese, &StringRow::_viet},
    {Language::Italian, &StringRow::_ita},
    {Language::Portuguese, &StringRow::_por},
    {Language::Spanish, &StringRow::_spa},
    {Language::Indonesian, &StringRow::_idn},
};

constexpr int kFirstSkillKey = 101;
// The position is the key: 101 is the first name, 103 gives index 2 and so "SkillBarrier", and 116
// is the last. Add new names at the end, because inserting one would shift all that follow.
constexpr const char* kSkillNames[] = {
    "SkillShield",   "SkillPlant",  "SkillBarrier", "SkillColdWave", "SkillThunderbolt", "SkillMeteor",
    "SkillHealArea", "SkillRock",   "SkillWind",    "SkillWeakness", "SkillMarsh",       "SkillFireRoad",
    "SkillPoison",   "SkillVortex", "SkillIceball", "SkillMine",
};

constexpr int kStringReceived = 211;
constexpr int kStringReceivedGems = 212;
constexpr int kStringGoldAmount = 12044;

/// The name for that side; null for a value that is no side.
const char* BySide(ETeam eTeam, const char* red, const char* blue, const char* neutral) {
    switch (eTeam) {
        case ETeam::Red:
            return red;
        case ETeam::Blue:
            return blue;
        case ETeam::Neutral:
            return neutral;
        default:
            return nullptr;
    }
}

}  // namespace

// -1 is what the options store for the device's language, but any number below 0 means the same.
Language GetLanguage() {
    const int nStored = Prefs::GetInt(ComType::PREF_LANGUAGE, -1);
    // A stored number of 0 or more is not checked against the known languages; one without a
    // column ends as empty text in GetString.
    return nStored < 0 ? Application::DeviceLanguage() : Language{nStored};
}

std::string GetString(int nKey) { return GetString(nKey, GetLanguage()); }

std::string GetString(int nKey, Language eLanguage) {
    const auto row = table_string::Data::GetItem(nKey);
    if (!row) {
        // Until the tables have been downloaded, no text is expected to be there.
        if (!table_string::Data::_list.empty()) MissingAssets::Note("string", std::to_string(nKey));
        return {};
    }
    for (const auto& [language, column] : kColumns) {
        if (language == eLanguage) return (*row).*column;
    }
    return {};
}

std::string GetMailMsg(int nType, int nValue) {
    // The meaning of nValue depends on the type: an amount for gold and gems, but a table key for
    // a card or an emoticon. A key without a row gives an empty message.
    switch (nType) {
        case 1:
            // The received text also carries names of cards, so the gold is named by a text of its own: a
            // bare number in a toast would not say what was received.
            return FormatString(kStringReceived, FormatString(kStringGoldAmount, nValue));
        case 2:
            return FormatString(kStringReceivedGems, nValue);
        case 3: {
            const auto card = table_card_deck::Data::GetItem(nValue);
            return card ? FormatString(kStringReceived, GetString(card->_name_key)) : "";
        }
        case 4: {
            const auto emoticon = table_emoticon::Data::GetItem(nValue);
            return emoticon ? FormatString(kStringReceived, GetString(emoticon->_name_string)) : "";
        }
        default:
            return {};
    }
}

Ref<Object> FindChildTransform(Object& tfSrc, std::string_view strFindName) {
    const Ref<Object> found = tfSrc.FindInTree(strFindName);
    if (!found) {
        Log::Error("child object not found. object name =  {}, find Name = {}", tfSrc.Name(), strFindName);
    }
    // The error is only logged, so the caller still has to test the result before using it.
    return found;
}

void SetParent(Object& tfParent, Object& tfChilld) {
    tfChilld.SetPosition(tfParent.Position());
    tfChilld.SetRotation(tfParent.Rotation());
    tfChilld.SetParent(&tfParent);
}

void RecursiveQuarnLayer(Object& trans, Layer nLayer) { trans.SetLayerOfTree(nLayer); }

std::string GetTagName(ETeam eTeam) {
    using namespace ComType;
    const char* tag = BySide(eTeam, TAG_NAME_RED, TAG_NAME_BLUE, TAG_NAME_NEUTRAL);
    // A std::string must not be built from a null pointer, so a value that is no side becomes an
    // empty tag.
    return tag ? tag : "";
}

// A blue flying unit gets the layer "BlueAir" but the tag "BlueTeam", as the tag ignores bAir. For
// a value that is no side the layers stay as they were, while the tag is still set, to empty text.
void SetLayer(Object& tf, ETeam eTeam, bool bAir) {
    using namespace ComType;
    const char* layer = bAir ? BySide(eTeam, LAYER_AIR_RED, LAYER_AIR_BLUE, LAYER_TEAM_NEUTRAL)
                             : BySide(eTeam, LAYER_TEAM_RED, LAYER_TEAM_BLUE, LAYER_TEAM_NEUTRAL);
    if (layer) RecursiveQuarnLayer(tf, layer);
    tf.SetTag(GetTagName(eTeam));
}

// Unlike SetLayer, this leaves the tag alone.
void SetWeaponLayer(Object& tf, ETeam eTeam) {
    using namespace ComType;
    const char* layer = BySide(eTeam, LAYER_WEAPON_RED, LAYER_WEAPON_BLUE, LAYER_WEAPON_NEUTRAL);
    if (layer) RecursiveQuarnLayer(tf, layer);
}

std::string GetModelName(int nKey, ETeam eTeam) {
    const auto row = table_unit::Data::GetItem(nKey);
    if (!row) return {};
    // Any side other than Red gets the blue model, Neutral included.
    return eTeam == ETeam::Red ? row->_red_model : row->_blue_model;
}

std::string GetSkillName(int nKey) {
    const bool bIsSkill = nKey >= kFirstSkillKey && nKey < kFirstSkillKey + std::ssize(kSkillNames);
    return bIsSkill ? kSkillNames[nKey - kFirstSkillKey] : "";
}

// The result is the enumerator's own spelling, so 1 gives "Near"; renaming a value of
// UnitAttackType changes the sprite name that is looked up.
std::string GetUnitTypeImgPatch(int type) { return EnumName(UnitAttackType{type}); }

void ConvertBitToArray(int nValue, std::span<bool> aArray) {
    // The "or" lets several values be merged into one array, so the caller clears it first if it
    // needs a fresh result. With three entries, 5 sets the first and the third. Past 32 entries
    // the bits repeat, as IsBitActive wraps.
    for (int i = 0; i < std::ssize(aArray); ++i) aArray[i] |= IsBitActive(nValue, i);
}

}  // namespace wl::ComUtil
