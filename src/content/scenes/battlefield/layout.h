#pragma once

#include <array>

#include "base/team.h"
#include "engine/world/math.h"

/// The measures of the battlefield. Blue's half has z > 0, and Red's is its mirror image; the top lane has
/// x > 0, and the bottom lane is its mirror image. The camera looks along +x.
namespace wl::Field {

/// The height of the walkable surface.
inline constexpr float kGroundY = 1;
/// The surface reaches this far from the middle, along x and along z.
inline constexpr float kHalfWidth = 6;
inline constexpr float kHalfLength = 12;

/// A point of Blue's half as that side has it.
constexpr Vec3 ForSide(ETeam eTeam, const Vec3& point) {
    return {point.x, point.y, eTeam == ETeam::Blue ? point.z : -point.z};
}
/// A point of the top lane as the bottom lane has it.
constexpr Vec3 ForBottomLane(const Vec3& point) { return {-point.x, point.y, point.z}; }

// Lanes, as Blue walks them. Minions appear on point 0; point 1 is where units enter the lane.

inline constexpr float kLaneX = 3.1f;
inline constexpr std::array<Vec3, 4> kTopLane{{
    {kLaneX, kGroundY, 8},
    {kLaneX, kGroundY, 0},
    {kLaneX, kGroundY, -8},
    {1.4f, kGroundY, -9.2f},
}};
inline constexpr std::array<Vec3, 3> kMiddleLane{
    {{0, kGroundY, 8.5f}, {0, kGroundY, 0}, {0, kGroundY, -8.5f}}};

// Towers and bases. Each blocks a circle; its model should keep to that at ground level.

inline constexpr Vec3 kTopTower{4.6f, kGroundY, 0};
inline constexpr float kTowerRadius = 0.7f;
inline constexpr float kTowerHeight = 2.6f;

/// A base faces the middle of the field.
inline constexpr Vec3 kBlueBase{0, kGroundY, 10.4f};
inline constexpr float kBaseRadius = 1.3f;
inline constexpr float kBaseHeight = 3;

// The centre

/// The wall stands on the middle of the field, in the cut, until the middle lane opens.
inline constexpr Vec3 kCenterWallSize{4, 1, 1.4f};
/// The piece that fills the cut rises from here to the origin, where its top is level with the ground.
inline constexpr Vec3 kCenterPieceStart{0, -6, 0};

// Where Blue may place units. The four areas of a side are its base patch with none, one or both lanes.

struct Patch {
    float minX, maxX, minZ, maxZ;
};
inline constexpr Patch kBasePatch{-5.8f, 5.8f, 7, 10.5f};
inline constexpr Patch kTopPatch{0.6f, 5.8f, 2, 7};
inline constexpr Patch kBottomPatch{-5.8f, -0.6f, 2, 7};

// The camera. At rest it leaves the lowest 340 UI units of a 16:9 screen to the hand, and keeps the top
// tower's gauge just below the clock.

inline constexpr Vec3 kCameraStart{-41, 70, 0};
inline constexpr Vec3 kCameraRest{-27.1f, 30.5f, 0};
inline constexpr float kCameraPitch = 50;
inline constexpr float kCameraFieldOfView = 24;

}  // namespace wl::Field
