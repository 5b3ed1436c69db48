/*
 * Runs the options popup: two sound switches, a push switch and buttons that lead elsewhere. Open
 * loads the stored values into members. A press on a switch flips its member, stores it and calls
 * Init, which redraws all three switches and hands both volumes to the sound manager.
 */
#include "lobby/options/popup_system.h"

#include "core/common/settings.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/services/links.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "lobby/options/sign_out.h"
#include "net/api/account.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

// The sign of side mirrors the layout: on puts the knob at x = 60 and the text at -25, off puts
// them at -60 and 25, so the caption is always opposite the knob.
void DrawSwitch(Sprite& background, Sprite& knob, Label& text, bool bOn) {
    const float side = bOn ? 1 : -1;
    text.SetText(bOn ? "ON" : "OFF");
    text.SetColor(bOn ? Rgb(139, 76, 14) : Rgb(132, 132, 132));
    text.Obj().SetLocalPosition({-25 * side, 0, 0});
    background.SetSprite(bOn ? "Option_Sound_On" : "Option_Sound_Off");
    knob.SetSprite(bOn ? "Option_Sound_On_Btn" : "Option_Sound_Off_Btn");
    knob.Obj().SetLocalPosition({60 * side, 0, 0});
}

}  // namespace

void PopupSystem::Open() {
    UIBase::Open();
    m_bSound = Prefs::GetFloat(ComType::PREF_BGM_SOUND, 1);
    m_eSound = Prefs::GetFloat(ComType::PREF_EFFECT_SOUND, 1);
    m_Friend = m_DataMgr->GetPushAgree();
    Init();
    if (const auto tween = Obj().GetInTree<ScaleTween>()) tween->Restart();
}

void PopupSystem::Close() {
    DefaultClickSound();
    if (popup) popup->Close();
    UIBase::Close();
}

void PopupSystem::Init() {
    DrawSwitch(*m_BgmSound_Bg, *m_BgmSound_Btn, *m_BgmSound_Text, m_bSound > 0);
    DrawSwitch(*m_EffectSound_Bg, *m_EffectSound_Btn, *m_EffectSound_Text, m_eSound > 0);
    DrawSwitch(*m_Friend_Bg, *m_Friend_Btn, *m_Friend_Text, m_Friend);
    SoundManager::Instance().SetBgmVolume(m_bSound);
    SoundManager::Instance().SetSfxVolume(m_eSound);
}

void PopupSystem::DefaultClickSound() { PlayUiSound(ESoundID::ui_click); }

// A volume is a switch here, not a level: 0.4 becomes 0, and 0 becomes 1. fVolume refers to the
// member itself, so the Init call below already draws and applies the new value.
void PopupSystem::SwitchVolume(float& fVolume, const char* strPref) {
    fVolume = fVolume > 0 ? 0 : 1;
    Prefs::SetFloat(strPref, fVolume);
    Init();
    DefaultClickSound();
}

void PopupSystem::OnClickBgmSound() { SwitchVolume(m_bSound, ComType::PREF_BGM_SOUND); }

void PopupSystem::OnClickEffectSound() { SwitchVolume(m_eSound, ComType::PREF_EFFECT_SOUND); }

void PopupSystem::OnClickFriend() {
    // The switch does not wait for the server: the new state is kept locally, sent, and drawn in
    // the same call.
    m_Friend = !m_Friend;
    m_DataMgr->SetPushAgree(m_Friend);
    ReqPushAgree({.agree = m_Friend}).SendRequest();
    Init();
    DefaultClickSound();
}

void PopupSystem::OnClickLanguage() {
    popup = m_UIMgr->GetPopup(EUIDialog::PopupLanguage);
    if (popup) popup->Open();
    DefaultClickSound();
}

void PopupSystem::OnClickInfo() {
    DefaultClickSound();
    OpenLink(Settings::Current().imageUrl + "galdrin_terms/provision.html");
}

void PopupSystem::OnClickGoogle() {
    DefaultClickSound();
    // This reads the stored login type, so it must come before the type is cleared on the next
    // line; otherwise a Google player would not be signed out.
    SignOutOfGameServices();
    Prefs::SetInt(ComType::LOGIN_TYPE, ComType::LOGIN_TYPE_NONE);
    ClientManager::Instance().m_CurScene->SetNextScene(ESceneType::Loding);
}

void PopupSystem::OnClickTuto() {
    ClientManager& client = ClientManager::Instance();
    client.SetTuto(true, ESceneType::Lobby);
    client.m_CurScene->SetNextScene(ESceneType::Game_tuto);
    DefaultClickSound();
}

}  // namespace wl
