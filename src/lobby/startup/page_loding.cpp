/*
 * Takes the player from launch to the lobby button. Open fetches an event picture on the side,
 * while Init starts the main path: the maintenance document, then either a refusal or the bundles.
 * Once these are loaded, OnCallback asks for the terms on a first run, which leads to the
 * tutorial, or else signs the player in by the stored login type. A signed-in account without a
 * nickname is asked for one; otherwise the intro animation brings in the button.
 */
#include "lobby/startup/page_loding.h"

#include "core/common/com_type.h"
#include "core/common/settings.h"
#include "core/player/data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/http/http.h"
#include "engine/render/texture.h"
#include "engine/services/links.h"
#include "engine/services/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/application.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "lobby/popups/popup_message.h"
#include "lobby/popups/popup_terms.h"
#include "net/client/client_manager.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

// There is no string table until the bundles are loaded, so this page speaks two languages by itself.
std::string Localized(std::string korean, std::string english) {
    return Application::DeviceLanguage() == Language::Korean ? std::move(korean) : std::move(english);
}

// Empty or unreadable text gives a default document, so a failed download does not stop the
// start-up by itself. Just the unreadable text is logged.
PageLoding::CMaintenance ReadMaintenance(const std::string& text) {
    if (text.empty()) return {};
    const auto document = FromJson<PageLoding::CMaintenance>(text);
    if (!document) Log::Error("The maintenance document is not a JSON object");
    return document.value_or(PageLoding::CMaintenance{});
}

}  // namespace

bool PageLoding::AreTermsAccepted() { return Prefs::GetInt(kPrefTerms) != 0; }

void PageLoding::Open() {
    PageSignInBase::Open();
    StartRoutine(EventStart());
}

// Nothing waits for this routine, so a slow or failed download does not hold up the sign-in. On
// failure the address is set but the texture stays as it was.
Routine PageLoding::EventStart() {
    m_DataMgr->EventUrl =
        Settings::Current().imageUrl + Localized("drav_event/DRAV_Event.jpg", "drav_event/DRAV_Event_en.jpg");
    const HttpRequest request(m_DataMgr->EventUrl);
    co_await request.Finish();
    if (!request.Failed()) m_DataMgr->EventTexture = Texture::Decode(request.Body());
}

Routine PageLoding::CoInit() {
    const HttpRequest request(Settings::Current().contentUrl + "QEL/maintenance.json");
    co_await request.Finish();
    const CMaintenance document = ReadMaintenance(request.Body());
    // The version alone decides who is turned away; `is_maintenance` merely picks the message.
    // With a version_code of 120, version 119 is stopped, while 120 goes on to the bundles even if
    // the flag is set.
    if (Application::VersionNumber() < document.version_code) co_return TurnAway(document);
    ResourceManager::Instance().StartLoadBundles(sliderLoading, labelLoading,
                                                 {this, &PageLoding::OnCallback});
}

// Offers one way on: quitting during maintenance, or the store for an update. The bundles are not
// requested on this path, so the start-up ends here.
void PageLoding::TurnAway(const CMaintenance& document) {
    if (const auto popup = m_UIMgr->GetPopup<PopupMessage>(EUIDialog::PopupMessage)) {
        if (document.is_maintenance) {
            popup->SetMessage(Localized(document.message, document.message_us), Localized("종료", "Quit"),
                              {this, &PageLoding::GoExit});
        } else {
            popup->SetMessage(Localized("클라이언트 버전이 다릅니다. 마켓으로 이동하시겠습니까?",
                                        "Client version is different. Would you like to go to the market?"),
                              Localized("확인", "OK"), {this, &PageLoding::GoStore});
        }
    }
    // Once the message is gone, the page still says why nothing happens.
    labelLoading->SetText(document.is_maintenance
                              ? Localized("서버 점검 중입니다", "Down for maintenance")
                              : Localized("업데이트가 필요합니다", "An update is needed"));
}

// Receives each reported state. An error offers to start over, completion moves on, and other
// states are ignored here, as the loader was given the slider and label itself.
void PageLoding::OnCallback(int state, int /*count*/) {
    const auto eState = static_cast<EBundleState>(state);
    if (eState == EBundleState::DOWNLOAD_ERROR || eState == EBundleState::LOADING_ERROR) {
        return WebAgent::ShowUnreachable(&StartOver);
    }
    if (eState != EBundleState::LOADING_COMPLETE) return;

    if (AreTermsAccepted()) {
        // Accepted terms mark a returning player, who skips the tutorial and goes to the sign-in.
        ClientManager::Instance().SetTuto(false, ESceneType::Lobby);
        CheckUser();
    } else {
        if (const auto terms = m_UIMgr->GetPopup<PopupTerms>(EUIDialog::PopupTerms)) {
            // Set before the popup opens, so that an acceptance has somewhere to go.
            terms->CB = {this, &PageLoding::OnTerms};
            terms->Open();
        }
    }
}

void PageLoding::OnTerms() {
    // Recorded before the scene changes, so the next pass through OnCallback takes the sign-in
    // branch and does not ask again.
    Prefs::SetInt(kPrefTerms, 1);
    ClientManager::Instance().SetTuto(true, ESceneType::Loding);
    GoToScene(ESceneType::Game_tuto);
    KavrelManager::Instance().TutorialBegin();
}

void PageLoding::CheckUser() {
    // Without an earlier login the player picks a way on the login page; the other types go
    // straight to their own sign-in.
    switch (Prefs::GetInt(ComType::LOGIN_TYPE)) {
        case ComType::LOGIN_TYPE_NONE:
            return m_UIMgr->OpenStackPage(EUIDialog::PageLogin);
        case ComType::LOGIN_TYPE_GUEST:
            return SignInAsGuest();
        case ComType::LOGIN_TYPE_GOOGLE:
            return SignInByGameServices();
    }
}

void PageLoding::OnGameServicesFailed() {
    // Falls back to the login page, so that the player can choose again instead of being stuck
    // here.
    m_UIMgr->OpenStackPage(EUIDialog::PageLogin);
    Log::Error("Google Login Error");
}

void PageLoding::OnSignedIn(const ResAccountLogin& account) {
    // An empty nickname marks a profile that is not finished. The intro, and with it the button to
    // the lobby, is held back in that case.
    if (account.nickname.empty()) {
        AskForNickname();
    } else {
        StartRoutine(CoIntroAni());
        KavrelManager::Instance().Login();
    }
    // Runs for both kinds of account, with or without a nickname.
    account.ProcessBase();
}

// The moves are started, not awaited, so they overlap. The characters set off after 1 s, the
// progress bar after 1.5 s and the button after 2 s.
Routine PageLoding::CoIntroAni() {
    co_await Seconds(1);
    StartRoutine(CoMove(m_LeftChar, vLChar, 2000));
    StartRoutine(CoMove(m_RightChar, vRChar, 2000));
    co_await Seconds(0.5f);
    StartRoutine(CoMove(sliderLoading->Obj(), vProgress, 1000));
    co_await Seconds(0.5f);
    StartRoutine(CoMove(m_BtnOk, vOk, 3000));
}

// The parameters are taken by value because the routine lives on after the call that started it.
// The exact comparison ends the loop because MoveTowards stops on the target and does not
// overshoot. At a speed of 2000, a frame of 0.016 s moves the object 32 units.
Routine PageLoding::CoMove(Ref<Object> object, Vec3 target, float speed) {
    while (object->LocalPosition() != target) {
        co_await EndOfFrame();
        object->SetLocalPosition(MoveTowards(object->LocalPosition(), target, Clock::Delta() * speed));
    }
}

void PageLoding::GoExit() { Application::Quit(); }

void PageLoding::GoStore() { OpenLink(Settings::Current().storeUrl); }

}  // namespace wl
