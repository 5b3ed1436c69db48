/*
 * Maps the key of a tutorial text to the rectangle on the screen that the text is about. Things on
 * the field are boxes in the world, projected through the main camera; parts of the HUD are
 * already in UI units and get a fixed size around their position. Nothing is stored, so a caller
 * that asks every frame follows moving things.
 */
#include "content/ui/tutorial/subjects.h"

#include "battle/entity/entity_manager.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hand/battle_card_deck.h"
#include "battle_scene/hand/battle_resource_gauge.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/tutorial/lessons.h"
#include "content/scenes/battlefield/layout.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

namespace wl::Tutorial {
namespace {

constexpr Vec2 kCardSize{186, 226};
constexpr int kMinionSlot = 0;
constexpr float kCloudHeight = 3.6f;

UiRect Around(const Vec2& center, const Vec2& size) { return {center - size / 2.f, center + size / 2.f}; }

Vec2 OnScreen(const Vec3& point) { return Ui::FromPixels(Vec2(Camera::Main()->WorldToScreen(point))); }

/// What the camera sees of a box that stands on the field.
UiRect BoxOn(const Field::Patch& patch, float height) {
    // Starts from a projected corner and not from a default rectangle, so that nothing but points
    // of the box counts. All eight corners are needed, since which of them lie outermost on the
    // screen depends on the camera. A height of 0 gives the outline of a flat patch of ground.
    UiRect bounds = Around(OnScreen({patch.minX, Field::kGroundY, patch.minZ}), Vec2(0));
    for (const float x : {patch.minX, patch.maxX}) {
        for (const float y : {Field::kGroundY, Field::kGroundY + height}) {
            for (const float z : {patch.minZ, patch.maxZ}) {
                bounds = bounds.Union(Around(OnScreen({x, y, z}), Vec2(0)));
            }
        }
    }
    return bounds;
}

// `reach` is half the side, so 2.6 makes a square of 5.2. The height of `foot` is ignored: the box
// stands on `kGroundY`.
UiRect BoxAt(const Vec3& foot, float reach, float height) {
    return BoxOn({foot.x - reach, foot.x + reach, foot.z - reach, foot.z + reach}, height);
}

UiRect WholeField() {
    constexpr float kReach = Field::kHalfLength + 2;
    return BoxOn({-Field::kHalfWidth, Field::kHalfWidth, -kReach, kReach}, Field::kBaseHeight);
}

// Empty while there is no bear. A height of 0 marks the ground around it, as for casting the
// shield; `kCloudHeight` takes in the space above it.
UiRect Bear(float height) {
    const Ref<Object> bear = Lessons::FindBear();
    return bear ? BoxAt(bear->Position(), 2.6f, height) : UiRect{};
}

// Takes the top tower if it is there and blue, and the bottom one in every other case, without a
// look at that one's team. Empty if the tower chosen is gone.
UiRect CapturedTower() {
    const EntityManager& entities = EntityManager::Instance();
    const bool bTop = entities.TowerTop && entities.TowerTop->TeamType == ETeam::Blue;
    const auto tower = bTop ? entities.TowerTop : entities.TowerBot;
    return tower ? BoxAt(tower->GetPosition(), 1.4f, Field::kTowerHeight) : UiRect{};
}

// The battle HUD must be on the screen with its deck filled, as neither is checked here. `Gauge`
// and `MatchClock` need the HUD too.
const BattleSlot& Slot(int nIndex) { return *BattleHud::OnScreen()->m_CardDeck->m_listSlot.at(nIndex); }

UiRect Card(int nIndex) { return Around(Vec2(Slot(nIndex).Obj().Position()), kCardSize); }

// Empty while the bear's slot has no upgrade sprite.
UiRect UpgradeButton() {
    const Ref<Sprite>& face = Slot(Lessons::kBearSlot).m_sprUpButton;
    return face ? Around(Vec2(face->Obj().Position()), {170, 96}) : UiRect{};
}

UiRect Gauge() { return Around(Vec2(BattleHud::OnScreen()->m_Gauge->Obj().Position()), {1340, 90}); }

UiRect MatchClock() {
    return Around(Vec2(BattleHud::OnScreen()->m_txtPlayTime->Obj().Position()), {320, 110});
}

}  // namespace

// A new text that should light something needs a case here; without one it gets the empty
// rectangle of the default.
UiRect SubjectOf(int nStringKey) {
    switch (nStringKey) {
        case 527:
            return WholeField();
        case 528:
            return Card(kMinionSlot).Union(Gauge());
        case 529:
        case kStringPickBear:
            return Card(Lessons::kBearSlot);
        case kStringPlaceBear:
            return BoxOn(Field::kBasePatch, 0);
        case 530:
            return Bear(kCloudHeight);
        case 532:
        case kStringCastShield:
            return Bear(0);
        case 531:
        case kStringPickShield:
            return Card(Lessons::kShieldSlot);
        case 533:
        case 534:
            return Card(Lessons::kBearSlot).Union(UpgradeButton());
        case kStringUpgradeBear:
            return UpgradeButton();
        case 535:
        case 536:
        case 537:
            return CapturedTower();
        case 538:
            return Card(kMinionSlot);
        case 539:
        case 541:
            return Gauge();
        case 540:
            // A flat strip of ground, 3.6 wide, along the middle of the field from one base to the
            // other.
            return BoxOn({-1.8f, 1.8f, -Field::kBlueBase.z, Field::kBlueBase.z}, 0);
        case 542:
            return MatchClock();
        default:
            return {};
    }
}

}  // namespace wl::Tutorial
