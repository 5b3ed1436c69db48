/*
 * Builds the common battlefield: collision rules, camera, light, ground, lanes, buildings, spawn
 * areas and the centre. BuildBattlefield runs the steps and gathers references in a Battlefield,
 * which DressField receives last, once the parts it may need are there. Positions are written down
 * for Blue and the top lane; ForSide, ForBottomLane and a mirrored z derive the rest, so both
 * sides stay alike.
 */
#include "content/scenes/battlefield/battlefield.h"

#include "battle/entity/base_tower_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle/entity/waypoint_markers.h"
#include "battle_scene/placement/placement_area.h"
#include "content/scenes/battlefield/layout.h"
#include "content/scenes/battlefield/looks.h"
#include "content/scenes/battlefield/scenery.h"
#include "core/common/com_type.h"
#include "engine/anim/path_follower.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/world/world.h"

namespace wl {
namespace {

using namespace Field;

constexpr Vec3 kFieldCenter{0, kGroundY, 0};

/// The same on both clients, which is how their calls find the buildings.
enum BuildingView { kTopTowerView = 1, kBotTowerView, kRedBaseView, kBlueBaseView };

void SetLayerRules() {
    using namespace ComType;
    // Clearing comes first, or it would wipe out the pairs just allowed. No list below names a
    // layer that is itself passed as the first argument, so a later call does not undo an earlier
    // one.
    const auto touchOnly = [](Layer layer, LayerMask others) {
        Physics::SetLayersTouch(layer, LayerMask::All(), false);
        Physics::SetLayersTouch(layer, others, true);
    };
    // A side's weapons touch the other side and neutrals but not their own team, while neutral
    // weapons touch both teams and no neutrals.
    touchOnly(LAYER_WEAPON_RED, {LAYER_TEAM_BLUE, LAYER_AIR_BLUE, LAYER_TEAM_NEUTRAL});
    touchOnly(LAYER_WEAPON_BLUE, {LAYER_TEAM_RED, LAYER_AIR_RED, LAYER_TEAM_NEUTRAL});
    touchOnly(LAYER_WEAPON_NEUTRAL, {LAYER_TEAM_RED, LAYER_AIR_RED, LAYER_TEAM_BLUE, LAYER_AIR_BLUE});
    // The empty list leaves spawn areas without physical contacts, so they cannot push or stop a
    // unit.
    touchOnly("SpawnArea", {});
    PathAgent::SetPassingLayers({LAYER_UNIT_PASS});
}

Object& AddGround() {
    constexpr float kThickness =
        0.1f;  // Its near side would otherwise take taps that are meant for the hand.
    const Vec3 size{2 * kHalfWidth, kThickness, 2 * kHalfLength};
    // The box is lowered by half its thickness, which puts its upper face exactly at kGroundY.
    const Vec3 center{0, kGroundY - kThickness / 2, 0};
    Object& ground = World::Create("Ground");
    ground.SetLayer("Ground");
    ground.SetTag(ComType::TAG_NAME_GROUND);
    ground.Add<BoxCollider>(size, center);
    ground.Add<NavSurface>(size, center);
    return ground;
}

// The patches are taken by value because Red's are mirrored in place, and DressSpawnArea then
// needs the mirrored ones.
Object& AddSpawnArea(const char* name, ETeam eTeam, PlacementArea::EKind eKind, std::vector<Patch> patches) {
    constexpr float kThickness = 0.01f;  // Just enough to be hit ahead of the ground.
    Object& area = World::Create(name + EnumName(eTeam), kFieldCenter);
    area.SetLayer("SpawnArea");
    for (Patch& patch : patches) {
        // Negating swaps the ends, so they trade places to keep the minimum below the maximum: z
        // from 2 to 6 becomes -6 to -2. X stays as it is, which leaves top and bottom the same for
        // both sides.
        if (eTeam == ETeam::Red) patch = {patch.minX, patch.maxX, -patch.maxZ, -patch.minZ};
        const Vec3 low{patch.minX, 0, patch.minZ};
        const Vec3 high{patch.maxX, kThickness, patch.maxZ};
        area.Add<BoxCollider>(high - low, (low + high) / 2.f).m_isTrigger = true;
    }
    auto& shape = area.Add<PlacementArea>();
    shape.m_eTeam = eTeam;
    shape.m_eKind = eKind;
    DressSpawnArea(area, eTeam, patches);
    // Switched off only after it is complete; later passes over the area must include inactive
    // objects.
    area.SetActive(false);
    return area;
}

void AddSpawnAreas(Battlefield& field, ETeam eTeam) {
    // The enum's value is the array index, so Red and Blue have to be 0 and 1.
    const int side = static_cast<int>(eTeam);
    using enum PlacementArea::EKind;
    field.spawnAreaBase[side] = AddSpawnArea("SpawnAreaBase", eTeam, Base, {kBasePatch});
    // The wider areas repeat the base patch, so a single active area covers the whole allowed
    // ground.
    field.spawnAreaTop[side] = AddSpawnArea("SpawnAreaTop", eTeam, Top, {kBasePatch, kTopPatch});
    field.spawnAreaBot[side] = AddSpawnArea("SpawnAreaBot", eTeam, Bot, {kBasePatch, kBottomPatch});
    field.spawnAreaTotal[side] =
        AddSpawnArea("SpawnAreaTotal", eTeam, Total, {kBasePatch, kTopPatch, kBottomPatch});
}

// Lane points are named "0", "1" and so on by the number of children already there, so the names
// follow the order of the layout's arrays. The bottom lane is derived from the top one before the
// point is turned to its side.
template <class Marker>
Object& AddWayPoints(ETeam eTeam) {
    Object& root = World::Create("WayPoint" + EnumName(eTeam));
    const auto mark = [eTeam](Object& lane, const Vec3& point) {
        lane.AddChild(std::to_string(lane.ChildCount()), ForSide(eTeam, point)).template Add<Marker>();
    };
    Object& top = root.AddChild("Top");
    Object& middle = root.AddChild("Mid");
    Object& bottom = root.AddChild("Bot");
    for (const Vec3& point : kTopLane) {
        mark(top, point);
        mark(bottom, ForBottomLane(point));
    }
    for (const Vec3& point : kMiddleLane) mark(middle, point);
    return root;
}

template <class Controller>
Controller& AddBuilding(std::string name, const Vec3& position, float radius, float height, int view) {
    Object& building = World::Create(std::move(name), position);
    // With radius 1 and height 3 the capsule below is 4 long about y = 1: it spans -1 to 3, and
    // its lower cap ends at 0.
    const Vec3 center{0, height / 2, 0};
    // The lower cap is buried, so that the capsule is at its full width where things hit it.
    building.Add<CapsuleCollider>(radius, height + radius, center - kUp * (radius / 2));
    // The round outline is as wide as the capsule, so paths pass close by without cutting into it.
    building.Add<NavObstacle>(Vec3(2 * radius, height, 2 * radius), center, NavObstacle::Outline::Round);
    Controller& controller = building.Add<Controller>();
    // The number must differ from that of the other buildings, hence BuildingView.
    controller.View().PlaceInScene(view);
    return controller;
}

TowerController& AddTower(ETowerType eType, bool tutorial) {
    const bool top = eType == ETowerType::Top;
    auto& tower =
        AddBuilding<TowerController>("Tower" + EnumName(eType), top ? kTopTower : ForBottomLane(kTopTower),
                                     kTowerRadius, kTowerHeight, top ? kTopTowerView : kBotTowerView);
    // These fields are set after the controller has been added, so its constructor cannot rely on
    // them.
    tower.m_eType = eType;
    tower.m_Tutorial = tutorial;
    tower.m_TowerCrystal = DressTower(tower.Obj());
    return tower;
}

BaseTowerController& AddBase(ETeam eTeam) {
    const bool blue = eTeam == ETeam::Blue;
    auto& base =
        AddBuilding<BaseTowerController>("Base" + EnumName(eTeam), ForSide(eTeam, kBlueBase), kBaseRadius,
                                         kBaseHeight, blue ? kBlueBaseView : kRedBaseView);
    base.m_TeamType = eTeam;
    // The half turn makes the two bases face opposite ways.
    base.Obj().SetRotation(YawRotation(blue ? 180 : 0));
    DressBase(base.Obj(), eTeam);
    return base;
}

void AddBuildings(Battlefield& field, bool tutorial) {
    field.towerTop = AddTower(ETowerType::Top, tutorial);
    field.towerBot = AddTower(ETowerType::Bot, tutorial);
    // Red comes first to match the order in which the array is indexed.
    field.bases = {AddBase(ETeam::Red), AddBase(ETeam::Blue)};
}

// At the start the cut and the wall are active, the road is switched off and the centre piece
// waits at its own starting point. The wall's collider and obstacle share one object, so switching
// it off opens the way for bodies and paths together.
void AddCenter(Battlefield& field) {
    field.towerCenter = World::Create("TowerCenter", kCenterPieceStart);
    field.towerCenterCut = World::Create("TowerCenterCut", kFieldCenter);
    field.towerCenterRoad = World::Create("TowerCenterRoad", kFieldCenter);
    field.towerCenterRoad->SetActive(false);

    const Vec3 center{0, kCenterWallSize.y / 2, 0};
    field.towerCenterWall = World::Create("TowerCenterWall", kFieldCenter);
    field.towerCenterWall->Add<BoxCollider>(kCenterWallSize, center);
    field.towerCenterWall->Add<NavObstacle>(kCenterWallSize, center);
}

void AddCamera(Battlefield& field) {
    Object& rig = World::Create("CameraRig", kCameraRest);
    // The rotation has to be set before Forward is read below. The camera must look downwards: a
    // level view would divide by zero. From a height of 12 over ground at 0, with a forward y of
    // -0.6, the aim lies 20 units along the view.
    rig.SetRotation(Euler(kCameraPitch, 90, 0));
    // It keeps the field in view all the way in: the spot of the ground that it faces at rest.
    const Vec3 aim = kCameraRest + rig.Forward() * ((kGroundY - kCameraRest.y) / rig.Forward().y);
    // This is 70 percent of the way from start to rest and 3 lower, so heights of 30 and 10 give
    // 16 - 3 = 13.
    const Vec3 swoop = Lerp(kCameraStart, kCameraRest, 0.7f) - kUp * 3.f;
    field.camFollow =
        rig.Add<PathFollower>(PathFollowerDef{.points = {swoop, kCameraRest}, .seconds = 1, .lookAt = aim});

    // The camera is a child of the rig, so the flight moves the parent while CamShake, added to
    // the camera's own object, can jolt it without the two overwriting each other.
    Object& eye = rig.AddChild("Main Camera");
    field.camera =
        eye.Add<Camera>(CameraDef{.lens = {.fieldOfView = kCameraFieldOfView, .fitAspect = 16 / 9.f},
                                  .background = Scenery::kForestFloor});
}

Light& AddSun() {
    Object& sun = World::Create("MapLight");
    sun.SetRotation(LookRotation(Scenery::kSunlight));
    return sun.Add<Light>(LightDef{.intensity = 1});
}

}  // namespace

Battlefield BuildBattlefield(const BattlefieldDef& def) {
    SetLayerRules();
    Battlefield field;
    AddCamera(field);
    field.mapLight = AddSun();
    field.ground = AddGround();
    field.wayPointBlue = AddWayPoints<EditorBlueWaypoint>(ETeam::Blue);
    field.wayPointRed = AddWayPoints<EditorRedWaypoint>(ETeam::Red);
    // Without buildings the tower and base references stay empty, so users of such a field must
    // not follow them.
    if (def.buildings) AddBuildings(field, def.tutorial);
    for (const ETeam eTeam : {ETeam::Red, ETeam::Blue}) AddSpawnAreas(field, eTeam);
    AddCenter(field);
    DressField(field);
    return field;
}

}  // namespace wl
