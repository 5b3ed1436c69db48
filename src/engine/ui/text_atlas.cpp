/*
 * Finds or makes the picture of a text for one ink and scale, and says where it lies in a texture.
 * Find rasterises through the layout and Store packs the result onto a page. BeginFrame may drop
 * everything at once, so it must run before the frame's first Find.
 */
#include "engine/ui/text_atlas.h"

namespace wl {
namespace {

constexpr std::size_t kSpareTextures = 3;

}  // namespace

void TextAtlas::BeginFrame() {
    // The limit follows what a single frame needs, so a screen full of text is not redone over and over.
    const std::size_t textures = m_pages.size() + m_oversized.size();
    // The count just after an emptying is what one frame used. If that was 5, the atlas is emptied
    // again at 9 textures.
    if (m_justEmptied) m_texturesOfOneFrame = textures;
    m_justEmptied = textures > m_texturesOfOneFrame + kSpareTextures;
    if (!m_justEmptied) return;

    m_packer = ShelfPacker(kPageSide);
    m_pages.clear();
    m_oversized.clear();
    m_entries.clear();
}

TextAtlas::Entry TextAtlas::Find(const std::shared_ptr<TextLayout>& layout, const TextInk& ink, float scale) {
    std::vector<Entry>& entries = m_entries[layout];
    for (const Entry& entry : entries) {
        if (entry.scale == scale && entry.ink == ink) return entry;
    }
    Entry& entry = entries.emplace_back(Entry{ink, scale});
    TextRaster raster = layout->Rasterise(ink, scale);
    if (raster.image.pixels.empty()) return entry;

    const Vec2 size = Vec2(raster.image.width, raster.image.height) / raster.scale;
    // The raster's corner is its top left and y points up, so the box reaches down from it. The
    // entry keeps the scale asked for, though the raster's may be smaller.
    entry.box = {raster.corner - Vec2(0, size.y), raster.corner + Vec2(size.x, 0)};
    entry.region = Store(std::move(raster.image));
    return entry;
}

TextureRegion TextAtlas::Store(Image image) {
    if (glm::max(image.width, image.height) > kPageSide) {
        return {m_oversized.emplace_back(Texture::Create(std::move(image))).get()};
    }
    const ShelfPacker::Spot spot = m_packer.Place(image.width, image.height);
    if (spot.page == std::ssize(m_pages)) m_pages.push_back(Texture::Create(Image(kPageSide, kPageSide)));
    Texture& page = *m_pages[spot.page];
    page.Write(spot.x, spot.y, image);

    const Vec2 corner(spot.x, spot.y);
    return {&page,
            {corner / float{kPageSide}, (corner + Vec2(image.width, image.height)) / float{kPageSide}}};
}

}  // namespace wl
