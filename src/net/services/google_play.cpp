/*
 * Activates the platform's game services once and signs the user in through them.
 */
#include "net/services/google_play.h"

#include "engine/services/identity.h"
#include "engine/world/log.h"

namespace wl {

bool GooglePlay::isInitGoogle() { return GameServices::IsActivated(); }

void GooglePlay::OnCreate() {
    // Activation belongs to `GameServices`, not to this component, so another instance finds it
    // done and skips it.
    if (!isInitGoogle()) {
        Log::Info("isInitGoogle : false");
        GameServices::Activate(/*debugLog=*/true);
    }
    Log::Info("isInitGoogle : true");
}

void GooglePlay::Login(wl::Callback<bool> onSignedIn) {
    Callback = std::move(onSignedIn);
    if (GameServices::IsSignedIn()) {
        Log::Info("Already signed in to the game services");
        // Runs before `Login` returns, so the caller must be ready for it.
        Callback(true);
    } else {
        Log::Info("Signing in to the game services");
        GameServices::SignIn(Callback);
    }
}

}  // namespace wl
