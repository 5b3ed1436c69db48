#pragma once

#include <string>
#include <string_view>

/// The stored preferences of the profile. Every change is on disk when the call returns.
/// A key that is absent, or holds another type, reads as the fallback.
namespace wl::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace wl::Prefs
