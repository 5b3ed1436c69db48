#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/settings.h"
#include "engine/world/engine.h"

namespace wl {

/// What the command line and the settings file say.
struct Options {
    EngineDef engine;
    Settings settings;
    int width = 1280;
    int height = 720;
    std::string scene = "Intro";

    // The driver's own.
    int fps = 30;
    bool adverts = false;
    bool freeGuest = false;
};

enum class Program { Game, Driver };

/// Ends the process after `--help`, and after saying what is wrong with a bad option or settings file.
Options ReadOptions(Program program, int argc, char** argv);

}  // namespace wl
