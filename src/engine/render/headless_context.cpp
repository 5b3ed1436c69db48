/*
 * Makes a surfaceless EGL context for OpenGL ES current on the calling thread, and unbinds and
 * destroys it at the end of its life.
 */
#include "engine/render/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace wl {

std::unique_ptr<HeadlessContext> HeadlessContext::Create() {
    // The display is the process's own and stays initialised: loading the driver again is slow.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return nullptr;

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return nullptr;

    auto headless = std::make_unique<HeadlessContext>(display, context);
    // The object already owns the context, so a failure here destroys it through the destructor.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return nullptr;
    return headless;
}

HeadlessContext::~HeadlessContext() {
    // EGL puts off destroying a context that is still current, so it is unbound first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
}

}  // namespace wl
