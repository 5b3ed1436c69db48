/*
 * Packs generated one-colour drawings into an atlas, then reads the index and the page files back
 * to compare them with the input. The failing cases check that an error leaves nothing on disk.
 */
#include "atlas/atlas_writer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/atlas_index.h"
#include "base/files.h"

namespace wl {
namespace {

/// One flat colour, whose red is `red`.
SpriteSource Patch(int red, int width, int height) {
    // The name is the red value in decimal, so that a pixel read from a page tells which sprite it
    // belongs to.
    return {std::to_string(red),
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                        R"(<rect width="100%" height="100%" fill="#{:02x}0000"/></svg>)",
                        width, height, red)};
}

TEST(AtlasWriter, EverySpriteKeepsItsPixelsAndItsGutterAcrossPages) {
    // The reds 201 and 202 stay clear of the 1 to 60 used below, which keeps the names unique.
    std::vector<SpriteSource> sprites{Patch(201, 2048, 1100), Patch(202, 1100, 1100)};
    // The remainders scatter the sizes over 1 to 300 by 1 to 200, and the added 1 rules out an
    // empty side. Patch 1 is 38 by 54.
    for (int i = 1; i <= 60; ++i) sprites.push_back(Patch(i, 1 + i * 37 % 300, 1 + i * 53 % 200));
    sprites[0].border = {1, 2, 3, 4};
    const TempFolder folder;
    const std::string file = folder.Path() / "test.atlas";
    WriteAtlas(sprites, file);

    const AtlasIndex index = AtlasIndex::FromText(ReadFile(file).value());
    ASSERT_EQ(index.entries.size(), sprites.size());
    ASSERT_EQ(index.pages.size(), 2u);
    EXPECT_EQ(index.entries[0].border, sprites[0].border);

    const std::string pages[] = {ReadFile(AtlasIndex::PageFile(file, 0)).value(),
                                 ReadFile(AtlasIndex::PageFile(file, 1)).value()};
    constexpr int kGutter = AtlasIndex::kGutter;
    for (const AtlasEntry& entry : index.entries) {
        // These are the outermost columns of the gutter. With x = 10, a width of 4 and a gutter of
        // 2 they would be 8 and 15. A corner in the sprite's own red shows that the gutter is
        // filled and that no neighbour has written over it.
        for (const int x : {entry.x - kGutter, entry.x + entry.width + kGutter - 1}) {
            for (const int y : {entry.y - kGutter, entry.y + entry.height + kGutter - 1}) {
                // A page is plain rows of four bytes per pixel, red first.
                const char red = pages[entry.page].at(4 * (y * index.pages[entry.page].width + x));
                // Where char is signed, 201 would read as -55 without the cast.
                EXPECT_EQ(std::to_string(static_cast<unsigned char>(red)), entry.name);
            }
        }
    }
}

TEST(AtlasWriter, ABadDrawingFailsTheBuildAndLeavesNoIndex) {
    SpriteSource overlapping = Patch(1, 10, 10);
    // Opposite borders of 6 + 6 = 12 cannot fit into 10 pixels.
    overlapping.border = {6, 0, 6, 0};
    const TempFolder folder;
    for (const SpriteSource& bad : {SpriteSource{"Broken", "<svg"}, Patch(1, 3000, 10), overlapping}) {
        // The sound patch comes first, so the check below also covers pages begun before the bad
        // one was met.
        EXPECT_THROW(WriteAtlas({Patch(2, 8, 8), bad}, folder.Path() / "test.atlas"), std::runtime_error);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace wl
