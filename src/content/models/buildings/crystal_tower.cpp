/*
 * Builds the lane tower's model and its endless idle motion. The stone is one still mesh on a
 * child of its own, while the gem and shards form a rig on a second child, which is returned so
 * that a caller can recolour its material without touching the stone. An animator on the root
 * reaches the parts by name, so the names in BuildCrystal and in Hovering have to agree.
 */
#include "content/models/buildings/buildings.h"
#include "content/models/kit/motion.h"
#include "content/models/kit/palette.h"
#include "content/models/kit/rig.h"
#include "content/models/kit/shapes.h"
#include "engine/anim/animator.h"
#include "engine/world/shared.h"

namespace wl {
namespace {

constexpr Vec3 kGemMiddle{0, 1.95f, 0};
constexpr Color kSandstone = Hex(0xf2dcae);
constexpr Color kSlate = Hex(0x565a7c);

Shape Stonework() {
    const Shape steps =
        Lathe({{0.74f, 0}, {0.72f, 0.2f}, {0.6f, 0.22f}, {0.58f, 0.32f}, {0.46f, 0.34f}}, kSlate);
    const Shape shaft =
        Lathe({{0.5f, 0.32f}, {0.46f, 0.65f}, {0.44f, 0.98f}, {0.56f, 1.1f}, {0.56f, 1.26f}, {0.45f, 1.26f}},
              kSandstone);
    const Shape basin = Lathe({{0.45f, 1.26f}, {0, 1.18f}}, Shaded(kSlate, 0.7f));
    const Shape buttress = Rod({0, 0.2f, 0.58f}, {0, 0.85f, 0.42f}, 0.15f, 0.1f, kSandstone, 4);
    const Shape claw = Horn({0, 1.2f, 0.48f}, {0, 1.45f, 0.64f}, {0, 1.8f, 0.6f}, 0.12f, Palette::kGold, 4);
    // One buttress and one claw are built ahead of the shaft, copied four times round and turned
    // 45 degrees, so they end on the diagonals.
    return (steps + shaft + basin).Mottled(0.06f) + (buttress + claw).Around(4).Turned({0, 45, 0});
}

/// The material gives the colour. These only turn its neutral grey to a pale lilac, and keep its blue deep.
void BuildCrystal(Rig& rig) {
    constexpr Color kDeep{1.1f, 0.55f, 1.4f, 1};
    constexpr Color kBright{1.9f, 1.35f, 2.1f, 1};
    const Shape gem = Lathe({{0, -0.62f}, {0.42f, -0.12f}, {0.36f, 0.26f}, {0, 0.76f}}, kWhite, 6);
    const Shape shard = Lathe({{0, -0.16f}, {0.1f, 0}, {0, 0.2f}}, kBright, 4).Moved({0, 0, 0.86f});
    const Color trim = Lerp(kDeep, kBright, 0.2f);
    rig.Base().Add(Hoop(kUp * 1.16f, 0.56f, 0.11f, trim) + Hoop(kUp * 0.2f, 0.68f, 0.12f, trim));
    // The shape is moved to the same point that serves as its pivot; otherwise the gem would
    // circle that point instead of spinning in place.
    rig.Base().Child("Gem", kGemMiddle, gem.Graded(kDeep, kBright).Mottled(0.18f).Moved(kGemMiddle));
    rig.Base().Child("Shards", kGemMiddle, shard.Around(3).Moved(kGemMiddle));
}

std::shared_ptr<const AnimatorDef> Hovering() {
    constexpr float kSeconds = 6;
    AnimClip idle =
        Motion().Sway("Gem", kUp * 0.07f, 0, 2).Sway("Shards", kUp * 0.12f, 0.3f, 2).Loop(kSeconds);
    // These keys go on the finished clip and are in seconds, so they must end at kSeconds. A full
    // turn ends where it began, which hides the loop's seam.
    idle.Turn("Gem", Track<Vec3>::Linear({{0, {}}, {kSeconds, {0, 360, 0}}}));
    idle.Turn("Shards", Track<Vec3>::Linear({{0, {}}, {kSeconds, {0, -360, 0}}}));
    return std::make_shared<AnimatorDef>(AnimatorDef{.states = {{.name = "Idle", .clip = idle}}});
}

}  // namespace

Object& AddCrystalTower(Object& root) {
    // Added before the crystal, because the stonework has to be the first renderer.
    AddShape(root.AddChild("Model"), "Buildings/Tower", Stonework);
    Object& crystal = root.AddChild("Crystal");
    SharedRig("Buildings/Crystal", BuildCrystal).AddTo(crystal, {.rim = Hex(0x504860), .glow = 0.6f});
    root.Add<Animator>(Shared<std::shared_ptr<const AnimatorDef>>("Buildings/Tower", Hovering));
    return crystal;
}

}  // namespace wl
