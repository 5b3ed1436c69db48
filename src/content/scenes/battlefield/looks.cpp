/*
 * Gives the battlefield's working objects their looks: towers and bases get a model, named points
 * and a shadow, a spawn area gets a pulsing overlay, and the field gets its scenery. Towers and
 * bases share one helper, which scales the points and the shadow from the measures in layout.h.
 * The overlay joins a tinted slab for each patch with one dashed outline, and the mark made from
 * them is then animated.
 */
#include "content/scenes/battlefield/looks.h"

#include <algorithm>
#include <cmath>

#include "content/effects/kit/elements.h"
#include "content/effects/kit/props.h"
#include "content/models/buildings/buildings.h"
#include "content/models/kit/rig.h"
#include "content/scenes/battlefield/scenery.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

namespace wl {
namespace {

/// Adds the points that every entity has, and a shadow.
void AddPointsAndShadow(Object& building, float radius, float height) {
    building.AddChild("Root_Dummy");
    building.AddChild("FXDummy_breast", kUp * height * 0.35f);
    building.AddChild("FXDummy_fire", kUp * height * 0.78f);
    building.AddChild("FXDummy_name", kUp * (height + 0.1f));

    Object& shadow = building.AddChild("Shadow");
    // The shadow slides along the sun's ground direction by 0.3 of the height, which for a tower
    // of 2.6 is about (0.27, -0.37) in x and z.
    shadow.SetPosition(building.Position() +
                       Vec3(Scenery::kSunlight.x, 0, Scenery::kSunlight.z) * height * 0.3f);
    shadow.Add<Decal>(DecalDef{.size = Vec2(radius * 3.2f)});
}

/// Outlines the patches as one area: a side that two of them share gets no line.
Shape Outline(std::span<const Field::Patch> patches, const Color& color) {
    constexpr float kLine = 0.13f;
    constexpr float kDash = 0.5f;
    const auto covered = [&](Vec2 place) {
        return std::any_of(patches.begin(), patches.end(), [&](const Field::Patch& patch) {
            return place.x > patch.minX && place.x < patch.maxX && place.y > patch.minZ &&
                   place.y < patch.maxZ;
        });
    };
    Shape outline;
    const auto addSide = [&](Vec2 from, Vec2 to) {
        // Rounding fits whole dashes between the corners: a side of 11.6 gets 23, each step about
        // 0.504 long. A side needs a length of at least 0.25 to get one dash, and with none the
        // step would divide by zero.
        const float dashes = std::round(glm::distance(from, to) / kDash);
        const Vec2 step = (to - from) / dashes;
        // Swapping x and y gives the perpendicular because every side runs along an axis.
        const Vec2 across = glm::normalize(Vec2(step.y, step.x)) * kLine;
        for (float dash = 0.5f; dash < dashes; ++dash) {
            const Vec2 middle = from + step * dash;
            // Blue's base and top patches meet at z = 7. From x = 0.6 to 5.8 a dash there has a
            // patch on both sides and is dropped; at a lesser x one side is bare, so it stays.
            if (covered(middle + across) && covered(middle - across)) continue;
            const Vec2 half = step * 0.36f + across / 2.f;
            outline += Scenery::Slab(middle - half, middle + half, color);
        }
    };
    for (const Field::Patch& patch : patches) {
        for (const float x : {patch.minX, patch.maxX}) addSide({x, patch.minZ}, {x, patch.maxZ});
        for (const float z : {patch.minZ, patch.maxZ}) addSide({patch.minX, z}, {patch.maxX, z});
    }
    return outline;
}

}  // namespace

Object& DressTower(Object& tower) {
    Object& crystal = AddCrystalTower(tower);
    AddPointsAndShadow(tower, Field::kTowerRadius, Field::kTowerHeight);
    return crystal;
}

void DressBase(Object& base, ETeam eTeam) {
    AddFortress(base, eTeam);
    AddPointsAndShadow(base, Field::kBaseRadius, Field::kBaseHeight);
    base.AddChild("Hud_Dum", kUp * (Field::kBaseHeight + 1.1f));
}

void DressSpawnArea(Object& area, ETeam eTeam, std::span<const Field::Patch> patches) {
    // Pale, since a strong red or blue over grass turns muddy.
    const TeamColors colors = ColorsOf(eTeam);
    const Color wash = Fx::Faint(eTeam == ETeam::Red ? Hex(0xff7898) : Hex(0x50b0ff), 0.55f);
    Shape overlay;
    for (const Field::Patch& patch : patches)
        overlay += Scenery::Slab({patch.minX, patch.minZ}, {patch.maxX, patch.maxZ}, wash);
    // The fade swings between 0 and 0.2, so the sine never takes it below zero.
    Fx::Animate(Fx::AddMark(area, overlay + Outline(patches, colors.main)), [](Object& self, float time) {
        self.Get<MeshRenderer>()->GetMaterial().fade = 0.1f + 0.1f * std::sin(time * 5);
    });
}

void DressField(const Battlefield& field) {
    Object& scenery = World::Create("Scenery", kUp * Field::kGroundY);
    AddShape(scenery.AddChild("Meadow"), "Scenery/Meadow", Scenery::Meadow);
    Scenery::AddSurroundings(scenery);

    AddShape(field.towerCenterCut->AddChild("Model"), "Scenery/CenterCut", Scenery::CenterCut);
    AddShape(field.towerCenterWall->AddChild("Model"), "Scenery/CenterWall", Scenery::CenterWall);
    AddShape(field.towerCenterRoad->AddChild("Model"), "Scenery/CenterRoad", Scenery::CenterRoad);
    // This object ends its rise at the origin, not at ground level, so its model sits higher
    // inside it by kGroundY.
    AddShape(field.towerCenter->AddChild("Model", kUp * Field::kGroundY), "Scenery/CenterPiece",
             Scenery::CenterPiece);
}

}  // namespace wl
