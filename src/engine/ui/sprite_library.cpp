#include "engine/ui/sprite_library.h"

#include <cstring>
#include <utility>

#include "base/atlas_index.h"
#include "base/files.h"
#include "engine/ui/sprite.h"
#include "engine/world/log.h"

namespace wl {
namespace {

constexpr Vec2 kSolidSize{8, 8};
constexpr int kLeastSideToHalve = 8;
constexpr int kLongestSideToGather = 400;

TexturePtr LoadPage(const std::string& file, const AtlasPage& page) {
    Image image(page.width, page.height);
    const std::string bytes = ReadFile(file).value_or("");
    if (bytes.size() == image.pixels.size() * sizeof(Pixel)) {
        std::memcpy(static_cast<void*>(image.pixels.data()), bytes.data(), bytes.size());
    } else {
        Log::Error("The sprite page {} is missing or damaged", file);
    }
    return Texture::Create(std::move(image));
}

/// What lies outside the source repeats its edge.
Image Crop(const Image& source, glm::ivec2 corner, glm::ivec2 size) {
    Image part(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            part.At(x, y) = source.At(glm::clamp(corner.x + x, 0, source.width - 1),
                                      glm::clamp(corner.y + y, 0, source.height - 1));
        }
    }
    return part;
}

}  // namespace

Texture* SpriteSheet::TextureFor(float scale) {
    if (m_make) Guarded([&] { m_levels[0] = std::exchange(m_make, {})(); });
    if (!m_levels[0]) return nullptr;

    std::size_t level = 0;
    for (; scale < 0.5f && level + 1 < m_levels.size(); scale *= 2, ++level) {
        Texture& larger = *m_levels[level];
        if (glm::min(larger.Width(), larger.Height()) < kLeastSideToHalve) break;
        if (!m_levels[level + 1]) m_levels[level + 1] = Texture::Create(Shrink(larger.Pixels(), 2));
    }
    return m_levels[level].get();
}

SpriteLibrary::SpriteLibrary() {
    Add(kSolidSprite, {.size = kSolidSize});
    AddAtlas("flags.atlas");
    AddAtlas("sprites.atlas");
}

SpriteImage* SpriteLibrary::Find(std::string_view name) {
    const auto found = m_images.find(name);
    return found == m_images.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_images) names.push_back(entry.first);
    return names;
}

TextureRegion SpriteLibrary::RegionFor(SpriteImage& image, float scale) {
    Texture* sheet = image.sheet->TextureFor(scale);
    if (!sheet) return {};
    if (!image.regions.contains(sheet)) image.regions[sheet] = Gather(*sheet, image.uv);
    return image.regions[sheet];
}

TextureRegion SpriteLibrary::Gather(Texture& sheet, const UiRect& uv) {
    const Vec2 sheetSize(sheet.Width(), sheet.Height());
    const UiRect pixels{uv.min * sheetSize, uv.max * sheetSize};
    // With one pixel more all round, which filtering reads.
    const glm::ivec2 corner(glm::floor(pixels.min) - 1.f);
    const glm::ivec2 size = glm::ivec2(glm::ceil(pixels.max) + 1.f) - corner;
    if (glm::max(size.x, size.y) > kLongestSideToGather) return {&sheet, uv};

    const ShelfPacker::Spot spot = m_packer.Place(size.x, size.y);
    if (spot.page == std::ssize(m_pages)) m_pages.push_back(Texture::Create(Image(kPageSide, kPageSide)));
    Texture& page = *m_pages[spot.page];
    page.Write(spot.x, spot.y, Crop(sheet.Pixels(), corner, size));

    const Vec2 shift(spot.x - corner.x, spot.y - corner.y);
    return {&page, {(pixels.min + shift) / float{kPageSide}, (pixels.max + shift) / float{kPageSide}}};
}

void SpriteLibrary::AddAtlas(const char* name) {
    const std::string indexFile = AssetFolder() / "sprites" / name;
    const std::optional<std::string> text = ReadFile(indexFile);
    if (!text) return Log::Error("The sprite atlas {} is missing", indexFile);
    const AtlasIndex index = AtlasIndex::FromText(*text);

    std::vector<std::shared_ptr<SpriteSheet>> sheets;
    for (const AtlasPage& page : index.pages) {
        const std::string file = AtlasIndex::PageFile(indexFile, static_cast<int>(sheets.size()));
        sheets.push_back(std::make_shared<SpriteSheet>([file, page] { return LoadPage(file, page); }));
    }
    for (const AtlasEntry& entry : index.entries) {
        const Vec2 pageSize(index.pages[entry.page].width, index.pages[entry.page].height);
        const Vec2 corner(entry.x, entry.y);
        const Vec2 size(entry.width, entry.height);
        const auto [left, top, right, bottom] = entry.border;
        Add(entry.name, {.sheet = sheets[entry.page],
                         .uv = {corner / pageSize, (corner + size) / pageSize},
                         .size = size,
                         .leftAndBottom = Vec2(left, bottom),
                         .rightAndTop = Vec2(right, top)});
    }
}

bool Sprites::Exists(std::string_view name) { return GetSystem<SpriteLibrary>().Find(name) != nullptr; }

std::vector<std::string> Sprites::Names() { return GetSystem<SpriteLibrary>().Names(); }

Vec2 Sprites::SizeOf(std::string_view name) {
    const SpriteImage* image = GetSystem<SpriteLibrary>().Find(name);
    return image ? image->size : Vec2();
}

void Sprites::Register(std::string name, const Vec2& size, std::function<TexturePtr()> make) {
    auto sheet = std::make_shared<SpriteSheet>(std::move(make));
    GetSystem<SpriteLibrary>().Add(std::move(name), {.sheet = std::move(sheet), .size = size});
}

}  // namespace wl
