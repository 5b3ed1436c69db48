#include "lobby/startup/scene_loding.h"

#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "lobby/startup/page_loding.h"
#include "net/client/client_manager.h"
#include "net/services/google_play.h"

namespace wl {

void SceneLoding::Initialize() {
    SceneBase::Initialize();
    // The game services learn nothing of a player who has not yet consented.
    if (PageLoding::AreTermsAccepted()) Obj().Add<GooglePlay>();
    m_ClientMgr->SetTuto(false, ESceneType::Lobby);
    m_UIMgr->InitUIRoot();
    if (const auto page = m_UIMgr->OpenStackPage<PageLoding>(EUIDialog::PageLoding)) page->Init();
    StartRoutine(CoInitialize());
}

Routine SceneLoding::CoInitialize() {
    m_SoundMgr->PlayBGM(ESoundID::bgm_title);
    co_return;
}

}  // namespace wl
