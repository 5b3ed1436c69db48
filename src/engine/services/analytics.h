#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Milestones of play. They stay on this machine: one line of JSON each, in the profile's `kFile`.
namespace wl::Analytics {

inline constexpr const char* kFile = "analytics.jsonl";

// The standard events.
inline constexpr std::string_view kEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kSignUp = "sign_up";
inline constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view kTutorialBegin = "tutorial_begin";
inline constexpr std::string_view kTutorialComplete = "tutorial_complete";
inline constexpr std::string_view kViewItem = "view_item";
inline constexpr std::string_view kViewItemList = "view_item_list";

// Their standard parameters.
inline constexpr std::string_view kCharacter = "character";
inline constexpr std::string_view kItemName = "item_name";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kMethod = "method";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kVirtualCurrencyName = "virtual_currency_name";

struct Parameter {
    std::string_view name;
    std::variant<std::int64_t, std::string> value;
};

/// Appends {"time", "event", "parameters": {...}}.
void Record(std::string_view event, const std::vector<Parameter>& parameters = {});

}  // namespace wl::Analytics
