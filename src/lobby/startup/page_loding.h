#pragma once

#include "lobby/startup/page_sign_in_base.h"

namespace wl {

class Label;
class Slider;

/// Carries the start-up: the maintenance check, the bundles, the terms on a first run, the sign-in, and at
/// last the button into the lobby.
class PageLoding : public PageSignInBase {
public:
    /// The content server's word on which versions may run.
    struct CMaintenance {
        // clang-format off
        WL_FIELDS(
            (int32_t, version_code),  // the oldest one
            (int32_t, version_code_ios),
            (bool, is_maintenance, true),  // older ones hear of maintenance, or else of an update
            (std::string, message),  // in Korean
            (std::string, message_us))
        // clang-format on
    };

    static constexpr const char* kPrefTerms = "TERMS";
    static bool AreTermsAccepted();

    void Open() override;
    void Init() { StartRoutine(CoInit()); }

    /// Hears of the bundles' progress; `state` is an `EBundleState`.
    void OnCallback(int state, int count);
    void OnTerms();
    /// Signs in the way that the player did last time.
    void CheckUser();

    void OnClickOk() { GoToScene(ESceneType::Lobby); }
    void GoExit();
    void GoStore();

    Ref<Label> tip;
    Ref<Slider> sliderLoading;
    Ref<Label> labelLoading;
    Ref<Object> m_LeftChar;
    Ref<Object> m_RightChar;
    Ref<Object> m_BtnOk;

private:
    // Where the intro animation takes things, each from the window's edge that it is anchored to.
    static constexpr Vec3 vLChar{256, 0, 0};
    static constexpr Vec3 vRChar{-256, 0, 0};
    static constexpr Vec3 vProgress{0, -150, 0};
    static constexpr Vec3 vOk{0, 370, 0};

    void OnGameServicesFailed() override;
    void OnSignedIn(const ResAccountLogin& account) override;

    Routine EventStart();
    Routine CoInit();
    void TurnAway(const CMaintenance& document);
    Routine CoIntroAni();
    Routine CoMove(Ref<Object> object, Vec3 target, float speed);
};

}  // namespace wl
