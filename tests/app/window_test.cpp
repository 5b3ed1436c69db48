#include "engine/window/window.h"

#include <csignal>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"
#include "engine/world/clock.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace wl {
namespace {

/// A real X11 window brings in the display's GL and D-Bus libraries, whose threads keep blocks that
/// they never free and that no stack of ours leads to. A process that opened one skips the leak check.
bool g_bOpenedARealWindow = false;

TEST(Window, WithoutADisplayTheGameSaysSoAndFails) {
    const TempFolder profile;
    ChildProcess game(
        {"sh", "-c", "exec \"$0\" --data \"$1\" 2>&1", ChildProcess::Built("wildlanes"), profile.Path()},
        {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen"});
    EXPECT_NE(game.ReadLine().value_or("").find("no display"), std::string::npos);
    EXPECT_EQ(game.Finish(), 1);
}

/// Clicks into a text field and types, from outside the process, and quits at the back key.
class Typist : public Component {
    void OnStart() override { StartRoutine(CoType()); }
    void OnFrame() override {
        constexpr double kGiveUp = 120;
        if (Input::WasPressed(Key::Back) || Clock::RealTime() > kGiveUp) Application::Quit();
    }

    static Routine CoType() {
        co_await NextFrame();
        EXPECT_EQ(std::system("xdotool search --sync --name Typing windowfocus --sync "
                              "mousemove --window %1 160 90 click 1"),
                  0);
        while (!Input::GetTextEntry().active) co_await NextFrame();
        co_await NextFrame();
        EXPECT_EQ(std::system("xdotool key w i x BackSpace l d Escape"), 0);
    }
};

TEST(Window, TakesClicksAndTyping) {
    ChildProcess display({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x360x24"});
    const auto number = display.ReadLine();
    ASSERT_TRUE(number);
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    g_bOpenedARealWindow = true;
    {
        const TempFolder profile;
        Window window({.title = "Typing", .width = 320, .height = 180});
        Engine engine({.dataFolder = profile.Path(), .virtualClock = false});
        Object& root = World::Create("UIRoot");
        root.Add<UiRoot>();
        root.Add<Typist>();
        Object& field = root.AddChild("Field");
        field.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {600, 200}});
        const TextInput& input =
            field.Add<TextInput>(TextInputDef{.label = field.AddChild("Text").Add<Label>()});

        window.Run(engine);
        EXPECT_EQ(input.Value(), "wild");
    }
    display.Signal(SIGTERM);
    display.Finish();
}

}  // namespace
}  // namespace wl

extern "C" int __lsan_is_turned_off() { return wl::g_bOpenedARealWindow ? 1 : 0; }
