#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "core/common/enums.h"
#include "core/common/text_format.h"
#include "engine/world/application.h"
#include "engine/world/object.h"

namespace wl::ComUtil {

// Texts

/// The stored language, or the device's when none is stored.
Language GetLanguage();
/// Empty for a key without a row and for a language without a column.
std::string GetString(int nKey);
std::string GetString(int nKey, Language eLanguage);
/// The text with its placeholders filled.
template <class... Args>
std::string FormatString(int nKey, const Args&... args) {
    return FormatText(GetString(nKey), args...);
}
/// What a mail holds: 1 gold, 2 gems, 3 a card, 4 an emoticon.
std::string GetMailMsg(int nType, int nValue);

// Objects

/// The first active object of that name in the tree. Logs an error when there is none.
Ref<Object> FindChildTransform(Object& tfSrc, std::string_view strFindName);
inline Ref<Object> FindChildObject(Object& goSrc, std::string_view strFindName) {
    return FindChildTransform(goSrc, strFindName);
}
/// The child takes the parent's position and rotation and becomes its child.
void SetParent(Object& tfParent, Object& tfChilld);
void RecursiveQuarnLayer(Object& trans, Layer nLayer);

// Sides

std::string GetTagName(ETeam eTeam);
/// The side's layer on the whole tree, and its tag on the root.
void SetLayer(Object& tf, ETeam eTeam, bool bAir);
void SetWeaponLayer(Object& tf, ETeam eTeam);

// Template and sprite names; empty for an unknown key

std::string GetModelName(int nKey, ETeam eTeam);
std::string GetSkillName(int nKey);
std::string GetUnitTypeImgPatch(int type);

// Bits and enumerations

/// Bits are counted modulo 32.
constexpr bool IsBitActive(int nTotalValue, int nType) { return nTotalValue >> (nType & 31) & 1; }
/// Sets the entries whose bit is set, and leaves the others.
void ConvertBitToArray(int nValue, std::span<bool> aArray);

template <class E>
std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (int n = EnumRange<E>::kFirst; n < EnumRange<E>::kFirst + EnumRange<E>::kCount; ++n) {
        if (EnumName(E{n}) != std::to_string(n)) values.push_back(E{n});
    }
    return values;
}

}  // namespace wl::ComUtil
