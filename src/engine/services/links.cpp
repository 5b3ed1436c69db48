/*
 * Checks the scheme of an address, logs it and hands it to SDL to open.
 */
#include "engine/services/links.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "engine/world/engine.h"
#include "engine/world/log.h"

namespace wl {

void OpenLink(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Warning("Not a web address: {}", url);
        return;
    }
    Log::Info("Open link: {}", url);
    if (Engine::Current().Def().virtualClock) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open the browser: {}", SDL_GetError());
}

}  // namespace wl
