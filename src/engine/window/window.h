#pragma once

#include <memory>
#include <string>

namespace wl {

class Engine;

struct WindowDef {
    std::string title;
    int width = 1280;
    int height = 720;
};

/// A resizable window with an OpenGL ES context. Create it before the engine and let it outlive it.
class Window {
public:
    /// Throws `std::runtime_error`, saying why, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowDef& def);
    ~Window();

    /// Feeds input to the engine and steps and draws it, on the real clock, until it quits or the
    /// window is closed. Frames are held to the display's rate, by the display where its swaps wait for it,
    /// and otherwise by sleeping out the rest of each frame; there, where a part of the window's buffer can
    /// be shown without a swap, only the part of a picture that changed is drawn and shown.
    void Run(Engine& engine);

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace wl
