/*
 * Draws SVG sprites and packs them into pages of raw RGBA pixels with a text index. RasteriseAll
 * draws them on several threads, Pack gives each its page and position, and Paste copies them with
 * their edges repeated around them. The order matters: Pack fills in the entries that Paste and
 * the index use, and the index is written after the pages it describes. A sprite that cannot be
 * drawn or a file that cannot be written ends the work with a std::runtime_error.
 */
#include "atlas/atlas_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

#include "base/atlas_index.h"
#include "base/files.h"
#include "base/shelf_packer.h"

namespace wl {
namespace {

constexpr int kGutter = AtlasIndex::kGutter;
constexpr int kLargestSide = 2048;
// Leaves room for a sprite of the largest side with its gutters. CellSide rounds up to a multiple
// of kGutter, so this holds as long as kGutter divides kLargestSide.
constexpr int kPageSide = kLargestSide + 2 * kGutter;
constexpr std::size_t kWorkers = 4;

// The rows lie one after another without padding. Until Pack has run, the entry holds no page or
// position.
struct Raster {
    AtlasEntry entry;
    std::vector<std::uint32_t> pixels;  // Cairo's premultiplied ARGB.
};

[[noreturn]] void Fail(const SpriteSource& source, const std::string& why) {
    throw std::runtime_error("sprite " + source.name + ": " + why);
}

AtlasEntry MakeEntry(const SpriteSource& source, double width, double height) {
    const AtlasEntry entry{.name = source.name,
                           .width = static_cast<int>(std::lround(width)),
                           .height = static_cast<int>(std::lround(height)),
                           .border = source.border};
    // The limits are checked after rounding, so a side of 0.4 pixels fails as 0. The message
    // spells out kLargestSide and must change with it.
    if (std::min(entry.width, entry.height) < 1 || std::max(entry.width, entry.height) > kLargestSide) {
        Fail(source, "each side must come to between 1 and 2048 pixels");
    }
    const auto [left, top, right, bottom] = source.border;
    // Borders may meet, leaving no middle, but may not cross.
    if (left + right > entry.width || top + bottom > entry.height) Fail(source, "its borders overlap");
    return entry;
}

Raster Rasterise(const SpriteSource& source, int wantedWidth) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.svg.data()), source.svg.size(),
                                  &error),
        g_object_unref);
    if (!drawing) Fail(source, error->message);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &viewport.width, &viewport.height)) {
        Fail(source, "the root element needs a width and a height");
    }
    // A width of 0 or less keeps the drawing's own size. Otherwise the height follows: 100 by 50
    // at a width of 200 has scale 2 and becomes 200 by 100.
    const double scale = wantedWidth > 0 ? wantedWidth / viewport.width : 1;
    Raster raster{MakeEntry(source, viewport.width * scale, viewport.height * scale)};
    const int width = raster.entry.width;
    const int height = raster.entry.height;
    // The new pixels are zero, which is transparent. Cairo draws straight into this buffer, so it
    // must not be resized while the surface exists.
    raster.pixels.resize(static_cast<std::size_t>(width) * height);

    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Uses the rounded sides instead of the scale above, so that the drawing fills its pixels
    // exactly: 100 by 33 at half size comes to 16.5 rows, is given 17, and is stretched by 17 /
    // 33.
    cairo_scale(cairo, width / viewport.width, height / viewport.height);
    const bool drawn = rsvg_handle_render_document(drawing.get(), cairo, &viewport, &error);
    // Both are released before the result is looked at, so a failed drawing frees them too.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) Fail(source, error->message);
    return raster;
}

std::vector<Raster> RasteriseAll(const std::vector<SpriteSource>& sprites, int width) {
    std::vector<Raster> rasters(sprites.size());
    std::vector<std::future<void>> workers;
    for (std::size_t first = 0; first < kWorkers; ++first) {
        workers.push_back(std::async(std::launch::async, [&, first] {
            // Each worker takes every fourth sprite from its own start, such as 1, 5, 9. No two
            // write the same element and the vector is already at full size, so no lock is needed.
            for (std::size_t i = first; i < sprites.size(); i += kWorkers)
                rasters[i] = Rasterise(sprites[i], width);
        }));
    }
    // get() passes on a worker's exception. The other futures then wait for their threads when
    // destroyed, and since workers is declared after rasters, this happens before the rasters go.
    for (auto& worker : workers) worker.get();
    return rasters;
}

// Rounds the side up to a multiple of the gutter and adds a gutter at both ends. With a gutter of
// 4, a side of 10 takes 12 + 8 = 20.
int CellSide(int side) { return (side + kGutter - 1) / kGutter * kGutter + 2 * kGutter; }

/// Gives each raster its place, and returns the pages' sizes.
std::vector<AtlasPage> Pack(std::vector<Raster>& rasters) {
    // Falling heights let sprites of like height share a shelf, which wastes less space. The
    // stable sort keeps equal heights in their given order, so the same sprites give the same
    // layout.
    std::stable_sort(rasters.begin(), rasters.end(),
                     [](const Raster& a, const Raster& b) { return a.entry.height > b.entry.height; });
    ShelfPacker packer(kPageSide);
    std::vector<AtlasPage> pages;
    for (Raster& raster : rasters) {
        AtlasEntry& entry = raster.entry;
        const ShelfPacker::Spot spot = packer.Place(CellSide(entry.width), CellSide(entry.height));
        entry.page = spot.page;
        // The packer places whole cells, while the entry points at the sprite itself, inside its
        // gutter.
        entry.x = spot.x + kGutter;
        entry.y = spot.y + kGutter;

        pages.resize(packer.PageCount());
        AtlasPage& page = pages[spot.page];
        // A page grows only to the furthest cell placed on it, so a sparsely filled one stays
        // smaller than kPageSide.
        page.width = std::max(page.width, spot.x + CellSide(entry.width));
        page.height = std::max(page.height, spot.y + CellSide(entry.height));
    }
    return pages;
}

/// Fills the raster's whole cell, repeating its edges into the gutter.
void Paste(const Raster& raster, int pageWidth, std::string& page) {
    const AtlasEntry& entry = raster.entry;
    // Runs over the gutters and the slack from rounding as well. With a gutter of 4 and a height
    // of 10, y goes from -4 to 15, and rows 10 to 15 repeat row 9.
    for (int y = -kGutter; y < CellSide(entry.height) - kGutter; ++y) {
        const int row = std::clamp(y, 0, entry.height - 1);
        for (int x = -kGutter; x < CellSide(entry.width) - kGutter; ++x) {
            const std::uint32_t argb = raster.pixels[row * entry.width + std::clamp(x, 0, entry.width - 1)];
            // Shifting takes the channels from the value, so the machine's byte order does not
            // matter. The colours stay premultiplied by alpha.
            const char rgba[] = {static_cast<char>(argb >> 16), static_cast<char>(argb >> 8),
                                 static_cast<char>(argb), static_cast<char>(argb >> 24)};
            std::memcpy(&page[4 * ((entry.y + y) * pageWidth + entry.x + x)], rgba, 4);
        }
    }
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (!WriteFileAtomically(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteAtlas(const std::vector<SpriteSource>& sprites, const std::filesystem::path& indexFile, int width) {
    std::vector<Raster> rasters = RasteriseAll(sprites, width);
    AtlasIndex index{.pages = Pack(rasters)};

    for (int number = 0; const AtlasPage& page : index.pages) {
        std::string pixels(static_cast<std::size_t>(page.width) * page.height * 4, '\0');
        for (const Raster& raster : rasters) {
            if (raster.entry.page == number) Paste(raster, page.width, pixels);
        }
        // The number moves on here, after the sprites of this page have been chosen by it.
        Write(AtlasIndex::PageFile(indexFile.string(), number++), pixels);
    }
    for (const Raster& raster : rasters) index.entries.push_back(raster.entry);
    Write(indexFile, index.ToText());
}

}  // namespace wl
