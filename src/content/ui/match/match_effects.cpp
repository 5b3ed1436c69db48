/*
 * Builds the effects shown over the UI: the banners for the start, win, loss and draw of a match,
 * and the glows and sparks for rewards. The banners share AddBanner, which stacks a darkened
 * backdrop, an emblem, a ribbon and a text, while Sparks and Shower supply particle settings that
 * differ by count, reach, palette or rate. Each builder is registered by name through
 * RegisterUiEffect. The start banner and the reward shower remove themselves; the others stay
 * until something else removes them.
 */
#include "battle/fields/auto_destroy.h"
#include "content/ui/flourishes.h"
#include "content/ui/match/match_pages.h"
#include "content/ui/theme/theme.h"
#include "engine/render/particles.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

constexpr Color kClear{1, 1, 1, 0};

// Adds the "Effects/" prefix, so callers pass the bare name. The builder is moved into the stored
// lambda and can run again for each new instance.
void RegisterUiEffect(const std::string& name, std::function<void(Object&)> build) {
    Templates::Register("Effects/" + name, [build = std::move(build)](Object& root) {
        root.SetLayer("UI");
        build(root);
    });
}

/// Sparks that fly about `reach` units every way.
ParticleDef Sparks(int count, float reach, Stamp stamp = Stamp::Star) {
    // Speed, gravity and the largest size all grow with reach: 620 gives sizes up to 61 and speeds
    // of 1240 to 2480, 150 gives 37.5 and 300 to 600. The last colour has no alpha, so the sparks
    // fade out.
    return {.stamp = stamp,
            .colors = {kWhite, kGold, kGold, Hex(0xffd24a, 0)},
            .size = {16, 30 + reach / 20},
            .sizes = {1, 1, 0.3f},
            .angle = {0, 360},
            .spin = {-300, 300},
            .burst = count,
            .life = {0.5f, 0.9f},
            .spread = 180,
            .speed = {reach * 2, reach * 4},
            .gravity = reach,
            .drag = 3.5f,
            .local = true,
            .realTime = true};
}

/// Falls over the whole window for a few seconds.
ParticleDef Shower(Stamp stamp, std::vector<Color> palette, float rate) {
    // The rate sets how dense it is: 70 over 2.8 seconds makes about 196 pieces, 16 about 45. The
    // last piece lives at most 2.1 seconds more, so all are gone after about 4.9.
    return {.stamp = stamp,
            .colors = {kWhite, kWhite, kWhite, kWhite, kClear},
            .palette = std::move(palette),
            .size = {18, 34},
            .angle = {0, 360},
            .spin = {-260, 260},
            .rate = rate,
            .duration = 2.8f,
            .life = {1.6f, 2.1f},
            .volume = ParticleDef::Volume::Box,
            .extent = {1200, 20, 0},
            .offset = {0, 600, 0},
            .direction = -kUp,
            .spread = 25,
            .speed = {250, 520},
            .gravity = 180,
            .local = true,
            .realTime = true};
}

// Describes one banner; key, emblem and tone have no useful defaults, so each caller sets them.
struct BannerDef {
    int key;
    const char* emblem;
    Tone tone;
    Color textColor = kGold;
    // Left empty, the emblem gets no rays, as in the defeat banner.
    std::optional<Color> rays;
    float shade = 0.5f;  ///< How far the field behind it darkens. It takes no taps.
};

// Adds the layers from back to front: shade, crest, ribbon, text.
void AddBanner(Object& root, const BannerDef& def) {
    Sprite& shade = AddPanel(root, "Shade", {}, kSolidSprite);
    shade.SetColor(kInk);
    shade.Obj().Add<ScreenCover>();
    shade.Obj().Add<AlphaTween>(0.f, def.shade, TweenDef{.seconds = 0.3f});

    Object& crest = AddGroup(root, "Crest", {0, 190});
    if (def.rays) AddRays(crest, "Rays", {{0, -60}, {1200, 1200}}, *def.rays);
    // The bobbing is on the emblem and the zoom on the crest around it, so the two motions add up
    // instead of driving the same object.
    Bob(AddIcon(crest, "Emblem", {}, def.emblem).Obj(), 12, 0.9f);
    ZoomIn(crest, 0, 0.4f, 0.1f);

    Object& ribbon = AddPanel(root, "Ribbon", {{0, -30}, {640, 124}}, Toned("Ribbon", def.tone)).Obj();
    // At 1.6 times, the 640 by 124 ribbon covers about 1024 by 198, wider than the 760 of the text
    // box.
    ribbon.SetLocalScale(Vec3(1.6f));
    ZoomIn(ribbon, 0, 0.25f);
    Label& text =
        AddText(root, "Text", {{0, -8}, {760, 150}},
                {.key = def.key, .style = TextStyle::Banner, .color = def.textColor, .fontSize = 116});
    ZoomIn(text.Obj(), 3, 0.3f);
}

// The match is already running behind it, so it is brief.
void BuildStartCount(Object& root) {
    AddBanner(root,
              {.key = 10220, .emblem = "Emblem_Swords", .tone = Tone::Red, .rays = kGold, .shade = 0.25f});
    // The fade ends at 1.1 + 0.3 = 1.4 seconds, before the removal at 1.6. Lengthening it means
    // raising the AutoDestroy time too.
    root.Add<AlphaTween>(1.f, 0.f, TweenDef{.seconds = 0.3f, .delay = 1.1f});
    root.Add<ParticleEmitter>(Sparks(40, 620));
    root.Add<AutoDestroy>(1.6f);
}

void BuildWin(Object& root) {
    AddBanner(root, {.key = 10221, .emblem = "Emblem_Victory", .tone = Tone::Blue, .rays = kGold});
    root.Add<ParticleEmitter>(Shower(Stamp::Square, {kGold, kRed, kBlue, kGreen, kWhite}, 70));
    float delay = 0;
    for (const Vec2& at : {Vec2(0, 100), {-620, 240}, {600, 280}, {-480, -240}, {560, -200}, {0, 330}}) {
        ParticleDef firework = Sparks(36, 330);
        // std::exchange returns the old delay and stores the next, so the six fireworks start at
        // 0, 0.55, 1.1 and so on up to 2.75 seconds. Each has its own group because the emitter
        // takes its place from the object.
        firework.delay = std::exchange(delay, delay + 0.55f);
        AddGroup(root, "Firework", at).Add<ParticleEmitter>(firework);
    }
}

void BuildLose(Object& root) {
    AddBanner(
        root,
        {.key = 10222, .emblem = "Emblem_Defeat", .tone = Tone::Red, .textColor = kWhite, .shade = 0.65f});
    // Sparse falling leaves in browns, with a deeper shade than the other banners and no
    // fireworks.
    root.Add<ParticleEmitter>(Shower(Stamp::Leaf, {Hex(0xb9772e), Hex(0x8a5a2b), Hex(0xd9a441)}, 16));
}

void BuildDraw(Object& root) {
    AddBanner(root, {.key = 10223,
                     .emblem = "Emblem_Swords",
                     .tone = Tone::Green,
                     .textColor = kWhite,
                     .rays = Hex(0xb9c8e0, 0.6f)});
}

// It stays, in the place of the icon that the page has hidden.
void BuildTrophy(Object& root, const char* sprite) {
    Pulse(AddGlow(root, {{0, 0}, {210, 210}}, Hex(0xffd24a, 0.7f)).Obj(), 0.15f, 0.8f);
    // The glow and the icon are separate children, so the endless pulse does not disturb the
    // icon's single zoom.
    ZoomIn(AddIcon(root, "Trophy", {}, sprite).Obj(), 3, 0.22f);
    root.Add<ParticleEmitter>(Sparks(14, 150));
}

void BuildRewardShower(Object& root) {
    Sprite& flash = AddGlow(root, {{0, 0}, {320, 320}}, kGold);
    flash.Obj().Add<AlphaTween>(1.f, 0.f, TweenDef{.seconds = 0.6f});
    root.Add<ParticleEmitter>(Sparks(24, 210));
    root.Add<ParticleEmitter>(Sparks(12, 120, Stamp::Spark));
    // Outlasts the flash of 0.6 seconds and the sparks, which live 0.9 at most.
    root.Add<AutoDestroy>(1.2f);
}

}  // namespace

// The strings are lookup keys, so renaming one here means changing whoever creates the effect.
void RegisterMatchBanners() {
    RegisterUiEffect("ef_ui_startcount", BuildStartCount);
    RegisterUiEffect("ef_ui_qel_winFire", BuildWin);
    RegisterUiEffect("ef_ui_qel_text_lose", BuildLose);
    RegisterUiEffect("ef_ui_qel_text_draw", BuildDraw);
}

void RegisterRewardEffects() {
    // The lambda supplies the sprite name, since a registered builder receives only the root.
    RegisterUiEffect("ef_qel_ui_tower_base", [](Object& root) { BuildTrophy(root, "Trophy_Base"); });
    RegisterUiEffect("ef_qel_ui_tower_gold", [](Object& root) { BuildTrophy(root, "Trophy_Tower"); });
    RegisterUiEffect("ef_qel_ui_star", [](Object& root) { BuildTrophy(root, "Trophy_Star"); });
    RegisterUiEffect("ef_qel_ui_get2x", BuildRewardShower);
}

}  // namespace wl
