#pragma once

#include <string>

#include "core/framework/scene_base.h"
#include "core/ui/ui_base.h"
#include "engine/world/callback.h"
#include "net/api/account.h"

namespace wl {

/// A page that signs in to the game server. It hears the answer only while it is open, so of the loading
/// page and the sign-in page exactly one does.
class PageSignInBase : public UIBase {
public:
    void Open() override;
    void Close() override;

    /// The outcome of the game services' sign-in.
    void GoogleCB(bool ret);
    void ResponseLogin(const CResAccountLogin& param);

protected:
    virtual void OnGameServicesFailed() = 0;
    /// The session and the account are stored by now.
    virtual void OnSignedIn(const ResAccountLogin& account) = 0;

    static void SignInAsGuest();
    void SignInByGameServices();
    void AskForNickname();

    static void GoToScene(ESceneType eScene);
    /// Runs the loading scene again: the way on from whatever has failed.
    static void StartOver() { GoToScene(ESceneType::Loding); }

private:
    void OnLoginFailed(const CFailed<ReqAccountLogin>& failure) { failure.onOk = &StartOver; }
};

}  // namespace wl
