/*
 * Builds the options of the game or the driver from defaults, then the command line, then the
 * settings file. Command-line options are bound to fields by reference, so parsing writes straight
 * into the result. The settings are read only after parsing, because --config and --server decide
 * what is read. A bad option or settings file ends the process here, so the caller gets only a
 * complete result.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/settings_file.h"
#include "base/files.h"

namespace wl {
namespace {

// The first variable that is set and not empty decides, so an empty LC_ALL still lets LANG choose.
Language LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return Language::English;
}

void ReadSize(const std::string& text, Options& options) {
    constexpr int kLargest = 8192;
    char extra = 0;
    // %5d stops after five characters, which keeps the numbers within int, and %c catches trailing
    // text: "1280x720" converts 2 items, while "1280x720p" converts 3 and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) != 2 ||
        std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargest) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

}  // namespace

Options ReadOptions(Program program, int argc, char** argv) {
    const bool driven = program == Program::Driver;
    Options options;
    // The driver starts from seed 1 on a virtual clock, the game from a random seed on the real
    // one. These are defaults that the options below may replace.
    options.engine = {.dataFolder = UserDataFolder() / "player1",
                      .language = LanguageOfEnvironment(),
                      .seed = driven ? 1 : std::random_device()(),
                      .virtualClock = driven,
                      .sound = !driven};
    std::string server;
    std::string config = UserConfigFolder() / "settings.toml";

    CLI::App app(driven ? "Wildlanes without a window, on a virtual clock: one command a line on stdin, "
                          "one line of JSON for each on stdout. See docs/driver.md."
                        : "Wildlanes, a real-time card battle game.");
    app.add_option("--server", server, "The server, for every address at once")->type_name("HOST:PORT");
    app.add_option("--data", options.engine.dataFolder, "The profile's folder")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--config", config, "The settings file")->type_name("FILE")->capture_default_str();
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); },
           "The picture's size (1280x720)")
        ->type_name("WxH");
    app.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    // In the game these stay unregistered, so passing one there is a parse error.
    if (driven) {
        app.add_option("--seed", options.engine.seed, "Seeds all chance")->capture_default_str();
        app.add_option("--fps", options.fps, "Frames to a virtual second")
            ->check(CLI::Range(1, 1000))
            ->capture_default_str();
        app.add_flag("--adverts", options.adverts, "Adverts are ready");
        app.add_flag("--free-guest", options.freeGuest,
                     "As the master, takes the other player's plays at any cost, level and place");
        app.add_flag_callback(
            "--real-time", [&] { options.engine.virtualClock = false; },
            "Runs on the real clock, also between commands");
    }

    try {
        app.parse(argc, argv);
        // A settings file that cannot be read counts as an empty one.
        options.settings = ReadSettings(ReadFile(config).value_or(""), server);
    } catch (const CLI::ParseError& error) {
        // --help arrives here too, and exit() then prints the help and returns 0. This handler
        // must stand before the next, since a ParseError is also a std::exception.
        std::exit(app.exit(error));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(EXIT_FAILURE);
    }
    return options;
}

}  // namespace wl
