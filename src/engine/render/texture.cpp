/*
 * Creates textures from ready pixels or from a function run on demand. `Pixels` fetches what is
 * not in memory, and `Write` goes through it before patching and noting the changed rows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/world/shared.h"

namespace wl {

TexturePtr Texture::Create(Image image, TextureDef def) {
    TexturePtr texture(new Texture(image.width, image.height, def));
    texture->m_image = std::move(image);
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, TextureDef def) {
    std::optional<Image> image = DecodeImage(bytes);
    return image ? Create(std::move(*image), def) : nullptr;
}

TexturePtr Texture::Deferred(int width, int height, std::function<Image()> paint, TextureDef def) {
    TexturePtr texture(new Texture(width, height, def));
    texture->m_paint = std::move(paint);
    return texture;
}

TexturePtr Texture::Reloadable(int width, int height, std::function<Image()> load, TextureDef def) {
    TexturePtr texture(new Texture(width, height, def));
    texture->m_load = std::move(load);
    return texture;
}

const Image& Texture::Pixels() {
    if (!HoldsPixels()) {
        // `m_paint` is emptied as it runs, so it runs once; `m_load` stays for the next time.
        m_image = m_paint ? std::exchange(m_paint, nullptr)() : m_load();
        // An image of the wrong size is replaced, since `Write` clips to the declared size.
        if (m_image.width != m_width || m_image.height != m_height) m_image = Image(m_width, m_height);
    }
    return m_image;
}

void Texture::Write(int x, int y, const Image& patch) {
    const int left = std::max(x, 0);
    const int right = std::min(x + patch.width, m_width);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + patch.height, m_height);
    if (left >= right || top >= bottom || m_load) return;

    // A deferred texture must be painted first, or the later painting would replace the patch.
    Pixels();
    for (int row = top; row < bottom; ++row) {
        std::copy_n(&patch.At(left - x, row - y), right - left, &m_image.At(left, row));
    }
    // Equal ends mean no stale rows. Writing rows 10 to 20, then 40 to 50, marks 10 to 50.
    m_staleBegin = m_staleBegin == m_staleEnd ? top : std::min(m_staleBegin, top);
    m_staleEnd = std::max(m_staleEnd, bottom);
}

TexturePtr SharedTexture(std::string_view name, const std::function<TexturePtr()>& make) {
    return Shared<TexturePtr>(name, make);
}

}  // namespace wl
