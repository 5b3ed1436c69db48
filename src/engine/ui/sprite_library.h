#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/shelf_packer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_painter.h"
#include "engine/world/system.h"

namespace wl {

/// A texture that is made when first drawn, with copies of half and a quarter its size for sprites that are
/// shown small. Unlike mipmaps, these keep a sprite crisp down to half its size.
class SpriteSheet {
public:
    explicit SpriteSheet(std::function<TexturePtr()> make) : m_make(std::move(make)) {}
    /// A page of raw pixels in a file. Its pixels are read only while GL takes them, and the parts that are
    /// cut out of it, at any of its sizes, are read straight from the file.
    SpriteSheet(std::string file, glm::ivec2 size) : m_file(std::move(file)), m_size(size) {}

    /// `scale` is how many of the window's pixels a UI unit of the picture covers.
    Texture* TextureFor(float scale);
    /// The pixels of `level`, one of this sheet's textures, from `corner` on; what lies outside repeats the
    /// edge.
    Image Cut(Texture& level, glm::ivec2 corner, glm::ivec2 size);

private:
    void MakeFromFile();

    std::function<TexturePtr()> m_make;
    std::string m_file;
    glm::ivec2 m_size{0};
    std::array<TexturePtr, 3> m_levels;
};

struct SpriteImage {
    std::shared_ptr<SpriteSheet> sheet;  ///< Null for plain colour.
    UiRect uv{{0, 0}, {1, 1}};
    Vec2 size;
    // The nine-slice borders.
    Vec2 leftAndBottom;
    Vec2 rightAndTop;
    /// Where it is drawn from, for each of the sheet's sizes that it has been shown in.
    std::map<const Texture*, TextureRegion> regions;

    bool IsSliced() const { return leftAndBottom + rightAndTop != Vec2(0); }
};

/// The pictures by name. Internal to the kit.
class SpriteLibrary : public System {
public:
    SpriteLibrary();

    /// Null when there is none. The address holds for as long as the engine runs.
    SpriteImage* Find(std::string_view name);
    std::vector<std::string> Names() const;
    void Add(std::string name, SpriteImage image) { m_images[std::move(name)] = std::move(image); }

    /// Small pictures are gathered on shared pages as they are first drawn, whatever their sheet and its
    /// size, so that a screen full of them takes few draw calls. No texture when the sheet cannot be made.
    TextureRegion RegionFor(SpriteImage& image, float scale);

private:
    static constexpr int kPageSide = 2048;

    void AddAtlas(const char* name);
    TextureRegion Gather(SpriteSheet& sheet, Texture& level, const UiRect& uv);

    std::map<std::string, SpriteImage, std::less<>> m_images;
    ShelfPacker m_packer{kPageSide};
    std::vector<TexturePtr> m_pages;
};

}  // namespace wl
