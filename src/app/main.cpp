/*
 * Turns the command line into options, opens window and engine, starts the game and runs it; an
 * exception becomes a message and a failure status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/game.h"
#include "engine/window/window.h"

// The try covers the whole body, so engine and window are already destroyed when the handler
// prints.
int main(int argc, char** argv) try {
    const wl::Options options = wl::ReadOptions(wl::Program::Game, argc, argv);
    wl::Window window({.title = "Wildlanes", .width = options.width, .height = options.height});
    wl::Engine engine(options.engine);
    wl::StartGame(options);
    window.Run(engine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "wildlanes: %s\n", error.what());
    return EXIT_FAILURE;
}
