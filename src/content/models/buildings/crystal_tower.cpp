#include "content/models/buildings/buildings.h"
#include "content/models/kit/motion.h"
#include "content/models/kit/palette.h"
#include "content/models/kit/rig.h"
#include "content/models/scenery/nature.h"
#include "engine/anim/animator.h"
#include "engine/world/shared.h"

namespace wl {
namespace {

using Scenery::kMasonry;

constexpr Vec3 kGemMiddle{0, 2.05f, 0};

Shape Stonework() {
    const Shape steps =
        Lathe({{0.74f, 0}, {0.72f, 0.2f}, {0.6f, 0.22f}, {0.58f, 0.38f}, {0.46f, 0.4f}}, Scenery::kRock);
    const Shape shaft = Lathe(
        {{0.48f, 0.38f}, {0.43f, 0.75f}, {0.4f, 1.1f}, {0.6f, 1.26f}, {0.6f, 1.42f}, {0, 1.42f}}, kMasonry);
    const Shape buttress = Rod({0, 0.2f, 0.58f}, {0, 0.95f, 0.38f}, 0.15f, 0.1f, Shaded(kMasonry, 0.9f), 4);
    const Shape claw = Horn({0, 1.38f, 0.46f}, {0, 1.62f, 0.6f}, {0, 1.95f, 0.52f}, 0.12f, Palette::kGold, 4);
    return (steps + shaft).Mottled(0.06f) + (buttress + claw).Around(4).Turned({0, 45, 0});
}

/// White, since the material gives the colour.
void BuildCrystal(Rig& rig) {
    const Shape gem = Lathe({{0, -0.56f}, {0.38f, -0.08f}, {0.33f, 0.26f}, {0, 0.7f}}, kWhite, 6);
    const Shape shard = Lathe({{0, -0.16f}, {0.1f, 0}, {0, 0.2f}}, kWhite, 4).Moved({0, 0, 0.82f});
    rig.Base().Add(Hoop(kUp * 1.32f, 0.6f, 0.11f, kWhite) + Hoop(kUp * 0.2f, 0.68f, 0.12f, kWhite));
    rig.Base().Child("Gem", kGemMiddle,
                     gem.Graded(Shaded(kWhite, 0.8f), Shaded(kWhite, 1.5f)).Mottled(0.16f).Moved(kGemMiddle));
    rig.Base().Child("Shards", kGemMiddle, shard.Around(3).Moved(kGemMiddle));
}

std::shared_ptr<const AnimatorDef> Hovering() {
    constexpr float kSeconds = 6;
    AnimClip idle =
        Motion().Sway("Gem", kUp * 0.07f, 0, 2).Sway("Shards", kUp * 0.12f, 0.3f, 2).Loop(kSeconds);
    idle.Turn("Gem", Track<Vec3>::Linear({{0, {}}, {kSeconds, {0, 360, 0}}}));
    idle.Turn("Shards", Track<Vec3>::Linear({{0, {}}, {kSeconds, {0, -360, 0}}}));
    return std::make_shared<AnimatorDef>(AnimatorDef{.states = {{.name = "Idle", .clip = idle}}});
}

}  // namespace

Object& AddCrystalTower(Object& root) {
    AddShape(root.AddChild("Model"), "Buildings/Tower", Stonework);
    Object& crystal = root.AddChild("Crystal");
    SharedRig("Buildings/Crystal", BuildCrystal).AddTo(crystal, {.rim = Hex(0x606878), .glow = 0.6f});
    root.Add<Animator>(Shared<std::shared_ptr<const AnimatorDef>>("Buildings/Tower", Hovering));
    return crystal;
}

}  // namespace wl
