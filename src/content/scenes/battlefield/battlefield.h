#pragma once

#include <array>

#include "engine/world/object.h"

namespace wl {

class BaseTowerController;
class Camera;
class Light;
class PathFollower;
class TowerController;

struct BattlefieldDef {
    bool tutorial = false;  ///< Any hit captures a lane tower.
    bool buildings = true;  ///< Without towers and bases the field needs no match behind it.
};

/// The parts of the field that a battle scene wires. Arrays are indexed by side: Red, Blue.
struct Battlefield {
    Ref<Object> ground;  ///< Carries the collider on the layer "Ground".

    /// Switched off; each carries its own triggers on the layer "SpawnArea".
    std::array<Ref<Object>, 2> spawnAreaBase, spawnAreaTop, spawnAreaBot, spawnAreaTotal;

    /// Each has the children "Top", "Mid" and "Bot", whose children are the lane's points.
    Ref<Object> wayPointBlue, wayPointRed;

    Ref<TowerController> towerTop, towerBot;
    std::array<Ref<BaseTowerController>, 2> bases;

    Ref<Object> towerCenter;      ///< Waits below the ground.
    Ref<Object> towerCenterCut;   ///< The gap that it will fill.
    Ref<Object> towerCenterRoad;  ///< Switched off.
    Ref<Object> towerCenterWall;  ///< Blocks ground units while it is active.

    Ref<PathFollower> camFollow;  ///< On the camera's parent, which stands at the end of its flight.
    Ref<Camera> camera;
    Ref<Light> mapLight;  ///< Starts at intensity 1.
};

/// Builds the field that all battles are fought on. Call it from a scene's function.
Battlefield BuildBattlefield(const BattlefieldDef& def = {});

}  // namespace wl
