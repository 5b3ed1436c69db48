/*
 * Parses one index text that mixes sound and broken lines, and checks that broken pages keep their
 * numbers while sprites that do not fit are dropped.
 */
#include "base/atlas_index.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(AtlasIndex, LeavesOutSpritesThatDoNotLieWhollyOnTheirPage) {
    // Sprites name their page by its place here, counted from 0. Pages 0 and 4 are usable, and 1
    // to 3 are not.
    const std::string pages = "page 64 32\npage 0 64\npage -4 -4\npage 99999 8\npage 16 16\n";
    // The numbers are page, x, y, width, height and four borders. RightOfPage ends at 60 + 5 = 65
    // on a page 64 wide, and OverlappingBorders needs 5 + 4 = 9 of its 8 pixels. The entries with
    // 2147483647 would slip through if their sums wrapped around in 32 bits.
    const char* sprites[] = {
        "sprite 1 0 0 4 4 0 0 0 0 OnEmptyPage",
        "sprite 2 0 0 1 1 0 0 0 0 OnNegativePage",
        "sprite 3 0 0 4 4 0 0 0 0 OnHugePage",
        "sprite 0 -1 0 4 4 0 0 0 0 LeftOfPage",
        "sprite 0 60 0 5 4 0 0 0 0 RightOfPage",
        "sprite 0 0 30 4 3 0 0 0 0 BelowPage",
        "sprite 0 2147483647 0 2147483647 4 0 0 0 0 Overflowing",
        "sprite 0 0 0 0 4 0 0 0 0 NoWidth",
        "sprite 0 0 0 4 -4 0 0 0 0 NegativeHeight",
        "sprite 0 0 0 8 8 5 0 4 0 OverlappingBorders",
        "sprite 0 0 0 8 8 0 -1 0 0 NegativeBorder",
        "sprite 0 0 0 8 8 0 2147483647 0 2147483647 OverflowingBorders",
    };
    std::string text = pages;
    for (const char* sprite : sprites) text += std::string(sprite) + "\n";
    // Corner tests the limits from the inside: 60 + 4 = 64 and 28 + 4 = 32 just reach the page's
    // edges, and its borders, 2 + 2, fill its 4 pixels.
    text += "sprite 0 60 28 4 4 2 2 2 2 Corner\nsprite 4 0 0 16 16 0 0 0 0 Whole\n";

    const AtlasIndex index = AtlasIndex::FromText(text);
    // Each page line keeps its place, so that the later pages still match their files.
    ASSERT_EQ(index.pages.size(), 5u);
    EXPECT_EQ(index.pages[0].width, 64);
    EXPECT_EQ(index.pages[4].width, 16);
    for (int broken : {1, 2, 3}) EXPECT_EQ(index.pages[broken].width * index.pages[broken].height, 0);
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_EQ(index.entries[0].name, "Corner");
    EXPECT_EQ(index.entries[1].name, "Whole");
}

}  // namespace
}  // namespace wl
