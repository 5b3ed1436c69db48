/*
 * Gives a page test an almost bare scene in which to open its page. The constructor registers the
 * scene, signs in and then loads it; ClearStage closes the dialogs and loads it afresh between
 * cases.
 */
#pragma once

#include "core/framework/scene_base.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/widget.h"
#include "net/services/ads.h"
#include "support/game_test.h"
#include "support/sign_in.h"

namespace wl {

/// Ann, signed in, on an empty scene with adverts: for a page that the test opens in its scene's place.
class StageTest : public GameTest {
protected:
    StageTest() {
        // Runs at every load of the scene, so m_stage and m_effects then point to the new objects.
        Scenes::Register("Stage", [this] {
            Object& root = *Instantiate("UI/UIRoot");
            m_effects = root.AddChild("Effects");
            m_effects->Add<SortOrder>(1);
            m_stage = World::Create("Stage").Add<Stage>();
            m_stage->Obj().Add<Ads>();
        });
        SignIn(*this, "Ann");
        ClearStage();
    }
    void TearDown() override { EXPECT_EQ(Missing(), std::vector<std::string>{}); }

    void ClearStage() {
        Dialogs().Clear();
        Load("Stage");
        Wait(0.1);
    }
    static UIManager& Dialogs() { return UIManager::Instance(); }
    static CAccount& Account() { return DataManager::Instance().GetMyInfo(); }

    // Makes the inherited member public, so that a test can set which scene the page believes it
    // is in.
    struct Stage : SceneBase {
        using SceneBase::m_eCurScene;
    };
    Ref<Stage> m_stage;
    Ref<Object> m_effects;
};

}  // namespace wl
