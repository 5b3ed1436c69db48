/*
 * Registers the skill templates, each with its skill component on the root and, where one is
 * given, a function that adds colliders. The Add functions take the base SkillCard where they can,
 * so one function serves several skills. Triggers start switched off and wait for their skill to
 * arm them.
 */
#include "battle/fields/look.h"
#include "battle/skills/skill_barrier.h"
#include "battle/skills/skill_cold_wave.h"
#include "battle/skills/skill_fire_road.h"
#include "battle/skills/skill_heal_area.h"
#include "battle/skills/skill_iceball.h"
#include "battle/skills/skill_marsh.h"
#include "battle/skills/skill_meteor.h"
#include "battle/skills/skill_mine.h"
#include "battle/skills/skill_plant.h"
#include "battle/skills/skill_poison.h"
#include "battle/skills/skill_rock.h"
#include "battle/skills/skill_shield.h"
#include "battle/skills/skill_thunderbolt.h"
#include "battle/skills/skill_vortex.h"
#include "battle/skills/skill_weakness.h"
#include "battle/skills/skill_wind.h"
#include "content/prefabs/cards.h"
#include "content/prefabs/prefab.h"
#include "engine/nav/nav_area.h"
#include "engine/render/mesh_renderer.h"

namespace wl {
namespace {

constexpr float kStripWidth = 1.4f;
/// Strips reach up to the fliers.
constexpr float kStripHeight = 3;
constexpr Vec3 kWallSize{3, 1.2f, 0.6f};

// No radius is given here, so the sphere keeps the collider's default until something sets it.
void AddArea(Object& root, SkillCard&) { AddTrigger<SphereCollider>(root); }

void AddBall(Object& root, SkillCard&) {
    AddTrigger<CapsuleCollider>(root, kStripWidth / 2, kStripHeight, kUp * (kStripWidth / 2));
}

void AddStrip(Object& root, SkillCard&) {
    AddTrigger<BoxCollider>(root, Vec3(kStripWidth, kStripHeight, 1), kUp * (kStripHeight / 2));
}

// Unlike the triggers, this box is solid and enabled from the start. The obstacle has the same
// size and centre, so that paths bend around the very space that the collider blocks.
void AddWall(Object& root, SkillCard&) {
    const Vec3 center = kUp * (kWallSize.y / 2);
    root.Add<BoxCollider>(kWallSize, center);
    root.Add<NavObstacle>(kWallSize, center);
}

void AddMine(Object& root, SkillMine& mine) {
    AddArea(root, mine);
    mine.m_Renderer = Look::Show(root, "SkillMine", {}).GetInTree<MeshRenderer>();
    // Only the renderer is switched off, so the mine's object and its other components stay active
    // while it cannot be seen.
    if (mine.m_Renderer) mine.m_Renderer->SetEnabled(false);
}

}  // namespace

void RegisterSkills() {
    RegisterPrefab<SkillShield>("SkillShield");
    RegisterPrefab<SkillPlant>("SkillPlant", AddArea);
    RegisterPrefab<SkillBarrier>("SkillBarrier", AddWall);
    RegisterPrefab<SkillColdWave>("SkillColdWave", AddArea);
    RegisterPrefab<SkillThunderbolt>("SkillThunderbolt");
    RegisterPrefab<SkillMeteor>("SkillMeteor");
    RegisterPrefab<SkillHealArea>("SkillHealArea");
    RegisterPrefab<SkillRock>("SkillRock", AddBall);
    RegisterPrefab<SkillWind>("SkillWind");
    RegisterPrefab<SkillWeakness>("SkillWeakness");
    RegisterPrefab<SkillMarsh>("SkillMarsh", AddArea);
    RegisterPrefab<SkillFireRoad>("SkillFireRoad", AddStrip);
    RegisterPrefab<SkillPoison>("SkillPoison", AddArea);
    RegisterPrefab<SkillVortex>("SkillVortex", AddArea);
    RegisterPrefab<SkillIceball>("SkillIceball", AddBall);
    RegisterPrefab<SkillMine>("SkillMine", AddMine);
}

}  // namespace wl
