/*
 * Builds the three battle scenes, which share one battlefield and differ in controller, music, ads
 * and tutorial extras. Each build function creates the controller's object, and WireBattleScene
 * then fills in its references. Music and the skip button come after that call, because they use
 * the camera shake and effect layer that it sets.
 */
#include "content/scenes/battle_scenes.h"

#include "battle_scene/camera/cam_shake.h"
#include "battle_scene/placement/ground_event.h"
#include "battle_scene/placement/ground_spawn_event.h"
#include "battle_scene/placement/input_to_event.h"
#include "battle_scene/scenes/scene_game.h"
#include "battle_scene/scenes/scene_mission.h"
#include "battle_scene/scenes/scene_tuto.h"
#include "content/ui/tutorial/tutorial_overlay.h"
#include "core/sound/scene_music.h"
#include "engine/anim/path_follower.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/widget.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "net/services/ads.h"
#include "net/services/push.h"

namespace wl {
namespace {

constexpr float kJolt = 0.16f;

/// Makes every collider of both sides' areas report taps.
GroundEvent::SideAreas Tappable(const GroundEvent::SideAreas& areas) {
    // Both sides must hold an area here, since the references are followed unchecked;
    // BuildBattlefield fills them in.
    for (const Ref<Object>& area : areas) {
        area->VisitTree(
            [](Object& part) {
                // An area may carry several boxes on one object, one for each patch, but the
                // object still gets a single GroundSpawnEvent. Inactive objects have to be
                // included because the areas are built switched off.
                if (part.Get<Collider>()) part.Add<GroundSpawnEvent>();
            },
            Search::IncludeInactive);
    }
    return areas;
}

GroundEvent& AddPlacement(const Battlefield& field) {
    field.camera->Obj().Add<InputToEvent>();
    auto& ground = field.ground->Add<GroundEvent>();
    ground.m_SpawnAreaBase = Tappable(field.spawnAreaBase);
    ground.m_SpawnAreaTop = Tappable(field.spawnAreaTop);
    ground.m_SpawnAreaBot = Tappable(field.spawnAreaBot);
    ground.m_SpawnAreaTotal = Tappable(field.spawnAreaTotal);
    return ground;
}

/// Above the pages and below the popups.
Object& AddEffectLayer() {
    Object& root = *Instantiate("UI/UIRoot");
    Object& effects = root.AddChild("m_UIEffect");
    // The order is copied from the page layer, so the root template must have a child "Page" with
    // a SortOrder.
    effects.Add<SortOrder>(root.FindChild("Page")->Get<SortOrder>()->m_order);
    return effects;
}

/// For the battles that have no matching page to start their music.
void AddBattleMusic(const BattleScene& scene) {
    // The camera is reached through m_CamShake, which is null until WireBattleScene has run.
    Object& camera = scene.m_CamShake->Obj();
    camera.Add<AudioSource>();
    camera.Add<SceneMusic>(ESoundID::bgm_battle);
}

void BuildForest() {
    Object& root = World::Create("SceneGame");
    WireBattleScene(root.Add<SceneGame>());
    root.Add<Ads>();
}

void BuildMission() {
    Object& root = World::Create("SceneMission");
    auto& scene = root.Add<SceneMission>();
    WireBattleScene(scene);
    AddBattleMusic(scene);
    root.Add<Ads>();
}

void BuildTutorial() {
    auto& scene = World::Create("SceneTuto").Add<SceneTuto>();
    // The field passes this flag on to both lane towers; buildings keeps its default of true.
    WireBattleScene(scene, {.tutorial = true});
    AddBattleMusic(scene);
    scene.m_goSkip = AddSkipButton(*scene.m_UIEffect, {&scene, &SceneTuto::OnClickSkip});
}

}  // namespace

// The scene's object must exist before this call. Towers and bases are built too but not handed to
// the scene here. The Battlefield itself is a local bundle of references, and the objects behind
// them live on in the world.
void WireBattleScene(BattleScene& scene, const BattlefieldDef& def) {
    const Battlefield field = BuildBattlefield(def);
    scene.m_UIEffect = AddEffectLayer();
    scene.m_Ground = AddPlacement(field);
    scene.m_CamFollow = field.camFollow;
    scene.m_CamShake = field.camera->Obj().Add<CamShake>();
    scene.m_CamShake->m_fMoveDist = kJolt;
    scene.m_WayPointBlue = field.wayPointBlue;
    scene.m_WayPointRed = field.wayPointRed;
    scene.m_TowerCenter = field.towerCenter;
    scene.m_TowerCenterCut = field.towerCenterCut;
    scene.m_TowerCenterRoad = field.towerCenterRoad;
    scene.m_TowerCenterWall = field.towerCenterWall;
    scene.m_MapLight = field.mapLight;
    World::Create("Push").Add<Push>();
}

void RegisterBattleScenes() {
    Scenes::Register("Game_forest", BuildForest);
    Scenes::Register("Game_mission", BuildMission);
    Scenes::Register("Game_tuto", BuildTutorial);
}

}  // namespace wl
