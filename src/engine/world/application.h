#pragma once

#include <string>
#include <string_view>

namespace wl {

/// The numbers are stored in preferences.
enum class Language {
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

/// From a locale name such as "ko_KR.UTF-8"; English for one that is not listed.
Language LanguageOfLocale(std::string_view locale);
/// A tag such as "ko" or "zh-TW", for choosing fonts and sorting.
const char* LanguageTag(Language language);

/// The program and the device that it runs on.
namespace Application {

const std::string& Version();
/// The whole number that the version starts with, such as 211 for "211-beta"; 0, and an error in the log,
/// when it starts with none.
int VersionNumber();
Language DeviceLanguage();
/// The folder of the player's profile; it exists.
const std::string& DataFolder();

/// Ends the program after this frame.
void Quit();
bool IsQuitting();

/// Wishes that the window reads: go on while minimised, and hold off the screen saver.
struct PowerWishes {
    bool runInBackground = false;
    bool keepScreenOn = false;
};
PowerWishes& Power();

}  // namespace Application

}  // namespace wl
