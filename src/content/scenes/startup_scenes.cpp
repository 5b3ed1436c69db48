/*
 * Registers the builders of the two startup scenes. Each sets up the shared UI root and creates
 * the scene's component; the intro also draws its own page and hands the component the parts it
 * works with.
 */
#include "content/scenes/startup_scenes.h"

#include "content/ui/flourishes.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "lobby/startup/scene_intro.h"
#include "lobby/startup/scene_loding.h"
#include "net/services/push.h"

namespace wl {
namespace {

using namespace Theme;

// The forest before dawn; the title page then shows it by day.
void BuildIntro() {
    Object& page = *Instantiate("UI/UIRoot")->FindChild("Page");
    auto& scene = World::Create("SceneIntro").Add<SceneIntro>();
    AddBackdrop(page, Hex(0x1d2a52));
    // Has to be assigned before the next line, which reads the group back through this member.
    scene.m_UIEffect = AddGroup(page, "m_UIEffect");
    AddTwinkles(*scene.m_UIEffect, {{0, -60}, {1860, 900}}, 36, Hex(0xe4ff8a));

    Object& logo = AddGroup(page, "m_texLogo", {0, 30});
    scene.m_texLogo = logo.Add<Widget>();
    logo.Add<ScaleTween>(Vec3(0.9f), Vec3(1), TweenDef{.seconds = 4, .easing = Easing::Out});
    AddGlow(logo, {{0, 0}, {1900, 1100}}, Hex(0xffd98a, 0.4f));
    AddIcon(logo, "Logo", {}, "Logo");
    // The logo is complete but starts hidden; `m_texLogo` gives the scene the handle to show it.
    logo.SetActive(false);
}

void BuildLoding() {
    Instantiate("UI/UIRoot");
    World::Create("SceneLoding").Add<SceneLoding>();
    World::Create("Push").Add<Push>();
}

}  // namespace

void RegisterStartupScenes() {
    Scenes::Register("Intro", BuildIntro);
    Scenes::Register("Loding", BuildLoding);
}

}  // namespace wl
