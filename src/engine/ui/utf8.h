#pragma once

#include <string>
#include <string_view>

namespace wl {

inline constexpr char32_t kReplacementMark = 0xFFFD;

/// Each zero byte, and each byte that is not part of a character, becomes the replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace wl
