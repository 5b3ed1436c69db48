/*
 * Turns sprite names into texture regions that can be drawn. The library is filled from two atlas
 * indexes when it is constructed, and later through Sprites::Register, but pixels are not loaded
 * until a picture is drawn. RegionFor then asks the picture's sheet for a texture suited to the
 * scale, Gather copies small pictures onto shared pages, and the resulting region is kept in the
 * picture itself. Pictures from one atlas page share a sheet, and with it the textures.
 */
#include "engine/ui/sprite_library.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "base/atlas_index.h"
#include "base/files.h"
#include "engine/ui/sprite.h"
#include "engine/world/log.h"

namespace wl {
namespace {

constexpr Vec2 kSolidSize{8, 8};
constexpr int kLeastSideToHalve = 8;
constexpr int kLongestSideToGather = 400;

// The file holds bare pixels without a header, so its length is the one check that it matches the
// size in the index. On a mismatch the image keeps its full size, so the texture made from it
// still fits the uv rectangles.
Image LoadPage(const std::string& file, glm::ivec2 size) {
    Image image(size.x, size.y);
    const std::string bytes = ReadFile(file).value_or("");
    if (bytes.size() == image.pixels.size() * sizeof(Pixel)) {
        std::memcpy(static_cast<void*>(image.pixels.data()), bytes.data(), bytes.size());
    } else {
        Log::Error("The sprite page {} is missing or damaged", file);
    }
    return image;
}

/// The page at a half (`level` 1) or a quarter (2) of its size.
Image LoadLevel(const std::string& file, glm::ivec2 size, int level) {
    Image image = LoadPage(file, size);
    for (int i = 0; i < level; ++i) image = Shrink(image, 2);
    return image;
}

/// Reads a part of a page that lies wholly inside it.
Image ReadPart(const std::string& file, glm::ivec2 pageSize, glm::ivec2 corner, glm::ivec2 size) {
    // For a page 100 pixels wide and the corner (5, 2), row 1 of the part starts at pixel 3 * 100
    // + 5 = 305. The offset is widened to off_t before it is multiplied, so a large page does not
    // overflow an int.
    Image part(size.x, size.y);
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    bool whole = handle >= 0;
    const auto rowBytes = static_cast<std::size_t>(size.x) * sizeof(Pixel);
    for (int y = 0; whole && y < size.y; ++y) {
        const auto at = (static_cast<off_t>(corner.y + y) * pageSize.x + corner.x) * off_t{sizeof(Pixel)};
        // A short read counts as a failure and ends the loop.
        whole = pread(handle, &part.At(0, y), rowBytes, at) == static_cast<ssize_t>(rowBytes);
    }
    if (handle >= 0) close(handle);
    if (whole) return part;
    Log::Error("The sprite page {} is missing or damaged", file);
    // A new image, so that rows read before the failure are not shown beside unread ones.
    return Image(size.x, size.y);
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

// Checks the length of the file without reading its pixels.
void SpriteSheet::MakeFromFile() {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(m_file, error);
    if (error || bytes != static_cast<std::uintmax_t>(m_size.x) * m_size.y * sizeof(Pixel)) {
        Log::Error("The sprite page {} is missing or damaged", m_file);
        m_levels[0] = Texture::Create(Image(m_size.x, m_size.y));
        // Without a file name the sheet acts like one made in memory: the error is not logged
        // again here, and smaller sizes and cut-outs come from the texture's own pixels.
        m_file.clear();
        return;
    }
    // The loader captures copies and not `this`, so it does not depend on the sheet's lifetime.
    m_levels[0] = Texture::Reloadable(m_size.x, m_size.y,
                                      [file = m_file, size = m_size] { return LoadPage(file, size); });
}

Texture* SpriteSheet::TextureFor(float scale) {
    if (!m_file.empty() && !m_levels[0]) MakeFromFile();
    // The maker is taken out before it is called, so it runs at most once. If it yields no
    // texture, the sheet has none from then on.
    if (m_make) Guarded([&] { m_levels[0] = std::exchange(m_make, {})(); });
    if (!m_levels[0]) return nullptr;

    std::size_t level = 0;
    // Each halving doubles the scale that remains. At 0.3 one step gives 0.6 and the half size is
    // used; at 0.2 two steps give the quarter. At 0.1 the quarter is used too, as there is no
    // smaller level.
    for (; scale < 0.5f && level + 1 < m_levels.size(); scale *= 2, ++level) {
        Texture& larger = *m_levels[level];
        if (glm::min(larger.Width(), larger.Height()) < kLeastSideToHalve) break;
        // A level that exists is still stepped over, because `continue` runs the loop's increment.
        if (m_levels[level + 1]) continue;
        if (m_file.empty()) {
            m_levels[level + 1] = Texture::Create(Shrink(larger.Pixels(), 2));
        } else {
            const int smaller = static_cast<int>(level) + 1;
            m_levels[level + 1] = Texture::Reloadable(
                larger.Width() / 2, larger.Height() / 2,
                [file = m_file, size = m_size, smaller] { return LoadLevel(file, size, smaller); });
        }
    }
    return m_levels[level].get();
}

Image SpriteSheet::Cut(Texture& level, glm::ivec2 corner, glm::ivec2 size) {
    // Pixels already in memory are cropped directly; otherwise the part is read from the file,
    // without loading the whole page.
    if (m_file.empty() || level.HoldsPixels()) return Crop(level.Pixels(), corner, size);
    const auto index = static_cast<int>(std::find_if(m_levels.begin(), m_levels.end(),
                                                     [&](const auto& each) { return each.get() == &level; }) -
                                        m_levels.begin());
    // Only the pixels that the part shows, each made of the page's square of (1 << index) pixels, as the
    // smaller sizes are made.
    const glm::ivec2 last(level.Width() - 1, level.Height() - 1);
    // With level 1 of 100 by 100 pixels, the corner (-1, -1) and size 12, `begin` is 0 and `end`
    // 11 on both axes. The file is read from 0 for 22 pixels, shrunk to 11, and Crop repeats the
    // edge for the missing row and column.
    const glm::ivec2 begin = glm::clamp(corner, glm::ivec2(0), last);
    const glm::ivec2 end = glm::clamp(corner + size - 1, glm::ivec2(0), last) + 1;
    Image shown = ReadPart(m_file, m_size, begin << index, (end - begin) << index);
    for (int i = 0; i < index; ++i) shown = Shrink(shown, 2);
    return Crop(shown, corner - begin, size);
}

SpriteLibrary::SpriteLibrary() {
    // Add overwrites an equal name, so a picture in sprites.atlas takes the place of one in
    // flags.atlas.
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

// The image must have a sheet, so the plain-colour sprite cannot be passed here. Regions are kept
// by texture, since the same picture lies elsewhere at each of its sheet's sizes.
TextureRegion SpriteLibrary::RegionFor(SpriteImage& image, float scale) {
    Texture* level = image.sheet->TextureFor(scale);
    if (!level) return {};
    if (!image.regions.contains(level)) image.regions[level] = Gather(*image.sheet, *level, image.uv);
    return image.regions[level];
}

TextureRegion SpriteLibrary::Gather(SpriteSheet& sheet, Texture& level, const UiRect& uv) {
    const Vec2 sheetSize(level.Width(), level.Height());
    const UiRect pixels{uv.min * sheetSize, uv.max * sheetSize};
    // With one pixel more all round, which filtering reads.
    const glm::ivec2 corner(glm::floor(pixels.min) - 1.f);
    // Pixels from 10 to 42 give the corner 9 and the size 43 - 9 = 34.
    const glm::ivec2 size = glm::ivec2(glm::ceil(pixels.max) + 1.f) - corner;
    // A large picture would fill a page quickly, so it is drawn from its sheet's own texture.
    if (glm::max(size.x, size.y) > kLongestSideToGather) return {&level, uv};

    const ShelfPacker::Spot spot = m_packer.Place(size.x, size.y);
    // Indexes in m_pages are the packer's page numbers, so a spot just past the end means that a
    // new page was begun.
    if (spot.page == std::ssize(m_pages)) m_pages.push_back(Texture::Create(Image(kPageSide, kPageSide)));
    Texture& page = *m_pages[spot.page];
    page.Write(spot.x, spot.y, sheet.Cut(level, corner, size));

    // Moves the picture without its margin. With the corner at 9 and the spot at 100 the shift is
    // 91, so pixels 10 to 42 land on 101 to 133.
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
        // The number of sheets so far is the number of the page being added, which keeps `sheets`
        // in step with the entries' page numbers.
        const std::string file = AtlasIndex::PageFile(indexFile, static_cast<int>(sheets.size()));
        sheets.push_back(std::make_shared<SpriteSheet>(file, glm::ivec2(page.width, page.height)));
    }
    for (const AtlasEntry& entry : index.entries) {
        const Vec2 pageSize(index.pages[entry.page].width, index.pages[entry.page].height);
        const Vec2 corner(entry.x, entry.y);
        const Vec2 size(entry.width, entry.height);
        const auto [left, top, right, bottom] = entry.border;
        // One pixel of the page counts as one UI unit. An entry at x 64, 32 wide on a page of 256,
        // gets a uv from 0.25 to 0.375.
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

// The picture takes the whole texture and has no borders, so it is not nine-sliced. An existing
// name is replaced.
void Sprites::Register(std::string name, const Vec2& size, std::function<TexturePtr()> make) {
    auto sheet = std::make_shared<SpriteSheet>(std::move(make));
    GetSystem<SpriteLibrary>().Add(std::move(name), {.sheet = std::move(sheet), .size = size});
}

}  // namespace wl
