#include "engine/window/window.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window_events.h"
#include "engine/world/engine.h"

namespace wl {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

[[noreturn]] void Refuse(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Shows a part of the window's buffer without swapping it, where the window is drawn through GLX and the
/// display offers GLX_MESA_copy_sub_buffer, as software GL does. The buffer then keeps its picture, so that
/// the next one is drawn only where it changed, and only that part is shown.
class SubBufferCopy {
public:
    /// With the window's context current. None where there is no such thing.
    static std::optional<SubBufferCopy> Find() {
        // The library that SDL loaded for GLX, if it did.
        void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!glx) return std::nullopt;
        const auto find = [glx]<typename F>(F*& function, const char* name) {
            function = reinterpret_cast<F*>(dlsym(glx, name));
            return function != nullptr;
        };
        void* (*currentDisplay)() = nullptr;
        void* (*currentContext)() = nullptr;
        unsigned long (*currentDrawable)() = nullptr;
        int (*queryContext)(void*, void*, int, int*) = nullptr;
        const char* (*extensions)(void*, int) = nullptr;
        void* (*procAddress)(const unsigned char*) = nullptr;
        SubBufferCopy copy;
        if (!find(currentDisplay, "glXGetCurrentDisplay") || !find(currentContext, "glXGetCurrentContext") ||
            !find(currentDrawable, "glXGetCurrentDrawable") || !find(queryContext, "glXQueryContext") ||
            !find(extensions, "glXQueryExtensionsString") || !find(procAddress, "glXGetProcAddressARB"))
            return std::nullopt;
        copy.m_display = currentDisplay();
        void* context = currentContext();
        copy.m_drawable = currentDrawable();
        if (!copy.m_display || !context || !copy.m_drawable) return std::nullopt;
        constexpr int kScreen = 0x800C;  // GLX_SCREEN
        int screen = 0;
        queryContext(copy.m_display, context, kScreen, &screen);
        if (!HasWord(extensions(copy.m_display, screen), "GLX_MESA_copy_sub_buffer")) return std::nullopt;
        copy.m_copy = reinterpret_cast<Copy*>(
            procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        if (!copy.m_copy) return std::nullopt;
        return copy;
    }

    /// `area` counts from the bottom left, as GL does.
    void Show(const PixelArea& area) const {
        const glm::ivec2 size = area.end - area.begin;
        m_copy(m_display, m_drawable, area.begin.x, area.begin.y, size.x, size.y);
    }

private:
    using Copy = void(void*, unsigned long, int, int, int, int);

    static bool HasWord(const char* list, std::string_view word) {
        for (std::string_view rest = list ? list : ""; !rest.empty();) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            if (rest.substr(0, end) == word) return true;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return false;
    }

    void* m_display = nullptr;
    unsigned long m_drawable = 0;
    Copy* m_copy = nullptr;
};

}  // namespace

struct Window::Native {
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    bool IsMinimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

    void TakeEvents() {
        int width = 1, height = 1, points = 1;
        SDL_GL_GetDrawableSize(window, &width, &height);
        SDL_GetWindowSize(window, &points, nullptr);
        Screen::SetSize(width, height);
        pixelsPerPoint = static_cast<float>(width) / static_cast<float>(points);

        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) Application::Quit();
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
                exposed = true;
            FeedInput(event, pixelsPerPoint);
        }
    }

    void FollowWishes() const {
        const Input::TextEntry& entry = Input::GetTextEntry();
        if (entry.active && !SDL_IsTextInputActive()) {
            const glm::ivec2 point = entry.position / pixelsPerPoint;
            const SDL_Rect caret{point.x, point.y, 1, 24};
            SDL_SetTextInputRect(&caret);
            SDL_StartTextInput();
        } else if (!entry.active && SDL_IsTextInputActive()) {
            SDL_StopTextInput();
        }
        Application::Power().keepScreenOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    /// A picture that has not changed is neither drawn nor shown again, so that a still page costs little.
    /// Where the swaps do not wait for the display, and a part of the buffer can be shown without swapping
    /// it, the first picture is swapped in and each later one drawn and shown only where it changed.
    /// True when a new one was shown.
    bool Draw(FramePacer& pacer) {
        if (IsMinimised()) return false;
        const bool keeps = subBuffer && swapped;
        const PixelArea area = Renderer::DrawToWindow(std::exchange(exposed, false), keeps);
        if (area.IsEmpty()) return false;
        if (keeps) {
            subBuffer->Show(area);
            return true;
        }
        const auto before = SteadyClock::now();
        SDL_GL_SwapWindow(window);
        pacer.NoteSwap(Seconds(SteadyClock::now() - before).count());
        swapped = true;
        return true;
    }

    /// 0 when the display does not say.
    int RefreshRate() const {
        SDL_DisplayMode mode{};
        return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    float pixelsPerPoint = 1;
    bool exposed = true;     ///< The window lost what it showed.
    bool waitAsked = false;  ///< The swaps were set to wait for the display.
    bool swapped = false;    ///< A picture has been swapped in.
    /// Only where the swaps do not wait, so that nothing changes where the display paces them.
    std::optional<SubBufferCopy> subBuffer;
};

Window::Window(const WindowDef& def) : m_native(std::make_unique<Native>()) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Refuse("There is no display");
    // Without a display the library falls back to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        throw std::runtime_error("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_native->window =
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                         def.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_native->window) Refuse("Cannot open a window");
    m_native->context = SDL_GL_CreateContext(m_native->window);
    if (!m_native->context) Refuse("OpenGL ES 3.0 is not available");
    m_native->waitAsked = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
    if (!m_native->waitAsked) m_native->subBuffer = SubBufferCopy::Find();
    SDL_SetWindowMinimumSize(m_native->window, 320, 180);
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
    FramePacer pacer(m_native->RefreshRate(), m_native->waitAsked);
    auto lastFrame = SteadyClock::now();
    Seconds rest(pacer.Budget());
    while (!Application::IsQuitting()) {
        std::this_thread::sleep_for(rest);
        const auto now = SteadyClock::now();
        const Seconds elapsed = now - std::exchange(lastFrame, now);

        bool swapped = false;
        m_native->TakeEvents();
        if (!m_native->IsMinimised() || Application::Power().runInBackground) {
            engine.Step(elapsed.count(), [&] { swapped = m_native->Draw(pacer); });
            m_native->FollowWishes();
        }
        rest = Seconds(pacer.RestOfFrame(Seconds(SteadyClock::now() - now).count(), swapped));
    }
}

}  // namespace wl
