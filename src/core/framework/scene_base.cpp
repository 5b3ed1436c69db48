/*
 * Connects a scene to the shared managers and carries out the change to the next one. Creation
 * fetches the managers and sets up the UI root; start then makes the scene current before its
 * listeners are registered. Leaving clears UI and events first, then asks the engine for the load.
 */
#include "core/framework/scene_base.h"

#include "base/enum_names.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

template <class Manager>
void Fetch(Ref<Manager>& field) {
    // A field that is already set stays as it is; `Instance()` may create the manager when none
    // exists yet.
    if (!field) field = Manager::Instance();
}

}  // namespace

void SceneBase::OnCreate() {
    Fetch(m_UIMgr);
    Fetch(m_NetMgr);
    Fetch(m_DataMgr);
    Fetch(m_SoundMgr);
    Fetch(m_EventMgr);
    Fetch(m_ClientMgr);
    m_UIMgr->InitUIRoot();
}

void SceneBase::OnStart() {
    Initialize();
    InitEvent();
}

Routine SceneBase::CoInitialize() { co_await NextFrame(); }

void SceneBase::Initialize() {
    m_ClientMgr->m_CurScene = this;
    if (const auto camera = Camera::Main()) m_SoundMgr->SetListnerTransform(camera->Obj());
}

void SceneBase::Clear() {
    m_UIMgr->Clear();
    m_EventMgr->Clear();
}

void SceneBase::SetNextScene(ESceneType eScene) {
    // `End` names no scene, so it is turned away before its name could reach the loader.
    if (eScene == ESceneType::End) return Log::Error("Scene Name is Empty..");
    SceneLoad(EnumName(eScene));
}

void SceneBase::SceneLoad(std::string_view strSceneName) {
    // The engine refuses an unknown name, and the scene that then stays must go on working.
    if (Scenes::Exists(strSceneName)) Clear();
    Scenes::Load(strSceneName);
}

}  // namespace wl
