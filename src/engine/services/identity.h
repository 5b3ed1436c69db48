#pragma once

#include <string>

#include "engine/world/callback.h"

namespace wl {

/// A random GUID in its 36-character form. It comes from the system's entropy, not the engine's
/// generator, so that two runs with the same seed never name the same thing.
std::string NewGuid();

/// The device's unique identifier: made on first use and kept in the profile. It is a credential.
std::string DeviceId();

/// The platform's game services. Their one user is a second identifier kept in the profile.
namespace GameServices {

/// Needed once before a sign-in can succeed. With `debugLog` every step is logged.
void Activate(bool debugLog = false);
bool IsActivated();

/// Reports success or failure in the next frame.
void SignIn(Callback<bool> onDone);
void SignOut();
bool IsSignedIn();
/// Empty unless signed in. It is a credential.
std::string UserId();

}  // namespace GameServices

}  // namespace wl
