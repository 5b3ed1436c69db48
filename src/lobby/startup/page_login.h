#pragma once

#include "lobby/startup/page_sign_in_base.h"

namespace wl {

/// Lets the player choose how to sign in. The choice is stored for the next start.
class PageLogin : public PageSignInBase {
public:
    void OnClickGoogleLogin();
    void OnClickGuestLogin();
    void GoLogin() { SignInAsGuest(); }
    void MoveBackgoundPattern() {}

private:
    void OnGameServicesFailed() override;
    void OnSignedIn(const ResAccountLogin& account) override;
};

}  // namespace wl
