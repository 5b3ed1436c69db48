#pragma once

#include <string_view>

#include "core/common/enums.h"
#include "engine/world/component.h"

namespace wl {

class CEventManager;
class ClientManager;
class DataManager;
class NetManager;
class SoundManager;
class UIManager;
struct IngameState;

/// Each value's name is that of its scene. `Game` is what all three battle scenes report.
enum class ESceneType { Intro, Loding, Lobby, Game, Game_forest, Game_tuto, Game_mission, End };

/// Base of the one controller that every scene holds.
class SceneBase : public Component {
public:
    /// Runs right after `Initialize`; a scene registers its listeners here.
    virtual void InitEvent() {}
    /// Started by the scenes that override it.
    virtual Routine CoInitialize();
    /// Makes this the current scene. Runs before the first frame.
    virtual void Initialize();
    /// The teardown before a scene change.
    virtual void Clear();

    // What the battle asks of its scene.
    virtual void InitSummoner(ETeam /*eTeam*/) {}
    virtual IngameState* GetGameState() { return nullptr; }
    virtual void ShakeCam() {}

    ESceneType GetCurScene() const { return m_eCurScene; }
    void SetNextScene(ESceneType eScene);
    void SceneLoad(std::string_view strSceneName);

protected:
    void OnCreate() override;
    void OnStart() override;

    Ref<UIManager> m_UIMgr;
    Ref<NetManager> m_NetMgr;
    Ref<DataManager> m_DataMgr;
    Ref<SoundManager> m_SoundMgr;
    Ref<CEventManager> m_EventMgr;
    Ref<ClientManager> m_ClientMgr;
    ESceneType m_eCurScene = ESceneType::End;
};

}  // namespace wl
