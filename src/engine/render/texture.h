#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/image.h"

namespace wl {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureDef {
    bool repeat = false;   ///< Tiles beyond 0 to 1.
    bool mipmaps = false;  ///< For pictures shown at half their size or less. Makes `Write` costly.
};

/// A picture to draw with; (0, 0) is its top left corner and (1, 1) its bottom right. The pixels live
/// in memory and go to the GPU when first drawn, so everything here works without a GL context.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static TexturePtr Create(Image image, TextureDef def = {});
    /// From PNG or JPEG bytes; null when they are broken.
    static TexturePtr Decode(std::string_view bytes, TextureDef def = {});
    /// `paint` gives an image of that size. It runs once, when the pixels are first needed.
    static TexturePtr Deferred(int width, int height, std::function<Image()> paint, TextureDef def = {});
    /// For pixels that can be had again at any time, from a file say: `load` gives an image of that size
    /// whenever they are needed, and they are let go again once GL has them. Such a texture is not written
    /// to.
    static TexturePtr Reloadable(int width, int height, std::function<Image()> load, TextureDef def = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const Image& Pixels();
    /// Whether the pixels are in memory now, rather than still to be painted or loaded.
    bool HoldsPixels() const { return !m_paint && !(m_load && m_image.pixels.empty()); }

    /// Replaces the pixels under `patch`, whose top left corner goes to (x, y). What overhangs is lost.
    void Write(int x, int y, const Image& patch);

private:
    friend class GlDevice;

    Texture(int width, int height, TextureDef def) : m_width(width), m_height(height), m_def(def) {}

    /// Drops the pixels of a reloadable texture, which GL now holds.
    void LetGoOfPixels() {
        if (m_load) m_image = Image();
    }

    int m_width;
    int m_height;
    TextureDef m_def;
    Image m_image;
    std::function<Image()> m_paint;
    std::function<Image()> m_load;
    // The rows that changed since the last upload.
    int m_staleBegin = 0;
    int m_staleEnd = 0;
};

/// The texture kept under that name for as long as the engine runs; `make` runs the first time.
TexturePtr SharedTexture(std::string_view name, const std::function<TexturePtr()>& make);

}  // namespace wl
