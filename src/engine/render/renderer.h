#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/changed_area.h"
#include "engine/render/image.h"

namespace wl {

/// What drawing a picture again took.
struct Drawing {
    /// The vertices sent to GL.
    std::size_t vertices = 0;
    /// The pixels drawn over.
    std::int64_t pixels = 0;
};

}  // namespace wl

/// Draws what the cameras see. Drawing only reads the scene, and nothing else in the engine needs GL.
namespace wl::Renderer {

/// Draws the present frame, at the size of `Screen`, into the window of the current OpenGL ES 3.0
/// context. The window needs a depth buffer and no multisampling: a real GPU gets that here.
/// The context must stay current until the engine is gone. Gives the part of the window that changed, empty
/// with nothing drawn when the window already shows this very picture, unless `always`; then there is
/// nothing to show. When the window `keeps` its buffer from one picture to the next, because it is shown
/// without swapping, only that part is drawn into it; otherwise the whole picture is.
PixelArea DrawToWindow(bool always, bool keeps = false);

/// Draws the present frame without showing it, and waits until it is done. With no current context
/// it makes one that needs no display. False, with an error in the log, when there is no GL at all.
bool DrawOffscreen();
/// The same, giving the picture.
std::optional<Image> Capture();
/// The same, into a PNG file. False when it could not be drawn or written.
bool SavePng(const std::string& path);

/// How many draw calls the last drawn frame took.
int DrawCalls();
/// How many the present frame would take. Needs no GL.
int CountDrawCalls();
/// How many times the vertex buffer has been given a new store since GL was first used; 0 without GL.
int VertexStoresMade();
/// How many vertices the last picture drawn sent to GL, and how many pixels it drew over: a picture that
/// changed in a part is drawn only there, from the first triangle that changed, and not where an opaque
/// rectangle drawn after every change covers it. Nothing without GL.
Drawing LastDrawing();

}  // namespace wl::Renderer
