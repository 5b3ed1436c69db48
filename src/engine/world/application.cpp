/*
 * Answers questions about the program from the current engine's definition, and maps locale names
 * to languages and tags. What can change while it runs, the quit flag and the power wishes, lives
 * in one ApplicationState system that the functions here look up on each call.
 */
#include "engine/world/application.h"

#include <charconv>
#include <utility>

#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/system.h"

namespace wl {
namespace {

// One row serves two searches: by prefix for the language, and by language for the tag.
struct Locale {
    std::string_view prefix;
    Language language;
    const char* tag;
};

// The first prefix that fits wins.
constexpr Locale kLocales[] = {
    {"en_", Language::English, "en"},
    {"fr_", Language::French, "fr"},
    {"de_", Language::German, "de"},
    {"id_", Language::Indonesian, "id"},
    {"it_", Language::Italian, "it"},
    {"ja_", Language::Japanese, "ja"},
    {"ko_", Language::Korean, "ko"},
    {"pt_", Language::Portuguese, "pt"},
    {"ru_", Language::Russian, "ru"},
    {"es_", Language::Spanish, "es"},
    {"th_", Language::Thai, "th"},
    {"vi_", Language::Vietnamese, "vi"},
    {"zh_TW", Language::ChineseTraditional, "zh-TW"},
    {"zh_HK", Language::ChineseTraditional, "zh-TW"},
    {"zh_", Language::ChineseSimplified, "zh-CN"},
};

struct ApplicationState : System {
    bool quitting = false;
    Application::PowerWishes power;
    bool toldBadVersion = false;  ///< Every web answer reads the version: one line says that it is no number.
};

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
    // The encoding is cut off and an underscore added, so that a bare language fits too: "ko"
    // becomes "ko_", and "ko_KR.UTF-8" becomes "ko_KR_". "zh_TW" meets its own row before the
    // general "zh_" one.
    const std::string name = std::string(locale.substr(0, locale.find('.'))) + "_";
    for (const Locale& known : kLocales) {
        if (name.starts_with(known.prefix)) return known.language;
    }
    return Language::English;
}

const char* LanguageTag(Language language) {
    for (const Locale& known : kLocales) {
        // Traditional Chinese has two rows with the same tag, so stopping at the first is enough.
        if (known.language == language) return known.tag;
    }
    return "en";
}

const std::string& Application::Version() { return Engine::Current().Def().version; }

int Application::VersionNumber() {
    const std::string& text = Version();
    int number = 0;
    // Parsing stops at the first character that is no digit. Empty text, a leading letter, a
    // number too large for int and a negative one all end in 0.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() || number < 0) {
        // The exchange raises the flag and returns its old value, so only the first failure is
        // logged.
        if (!std::exchange(GetSystem<ApplicationState>().toldBadVersion, true)) {
            Log::Error("The application version \"{}\" does not start with a number", text);
        }
        return 0;
    }
    return number;
}

Language Application::DeviceLanguage() { return Engine::Current().Def().language; }

const std::string& Application::DataFolder() { return Engine::Current().Def().dataFolder; }

// Only raises a flag, which Window::Run checks between frames.
void Application::Quit() { GetSystem<ApplicationState>().quitting = true; }

bool Application::IsQuitting() { return GetSystem<ApplicationState>().quitting; }

// Callers set a wish by writing through this reference; the window's loop reads the wishes afresh
// as it runs.
Application::PowerWishes& Application::Power() { return GetSystem<ApplicationState>().power; }

}  // namespace wl
