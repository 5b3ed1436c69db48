#pragma once

#include "engine/world/callback.h"
#include "engine/world/component.h"

namespace wl {

/// Signs the local user in to the platform's game services, which adding it activates.
class GooglePlay : public Component {
public:
    /// Whether the services have been activated since the game started.
    static bool isInitGoogle();

    /// `onSignedIn` hears whether it worked; at once, when the user is signed in already.
    void Login(wl::Callback<bool> onSignedIn);

private:
    void OnCreate() override;

    wl::Callback<bool> Callback;
};

}  // namespace wl
