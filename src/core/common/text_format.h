#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace wl {

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments);

/// Fills "{0}", "{1}"... in a text from the string table, which may hold anything: a placeholder with no
/// argument gives empty text, and stray braces are shown as they are.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FillPlaceholders(format, {fmt::format("{}", args)...});
}

}  // namespace wl
