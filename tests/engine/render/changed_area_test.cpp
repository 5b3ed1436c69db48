/*
 * Checks how much of a picture must be drawn again when one draw list follows another. The tests
 * build small lists with Squares, which turns pixel corners into clip space, and compare the
 * areas, vertex counts and rectangles that come back with numbers worked out by hand. A changed
 * area reaches 2 pixels past its triangles and a texture is asked about one texel past its edge,
 * so both margins are part of the expected values. Lambdas answer for the texture's pixels, which
 * lets a test choose the answer and see the question.
 */
#include "engine/render/changed_area.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace wl {
namespace {

constexpr glm::ivec2 kSize{128, 64};

/// A list with one pass that sees clip space as it is, and a square for each corner given, in pixels, drawn
/// as the quads of the UI are.
DrawList Squares(const std::vector<glm::ivec2>& corners, const TexturePtr& texture = nullptr,
                 const Mat4& worldToClip = Mat4(1), int side = 10, const Color& color = kWhite) {
    DrawList list;
    list.BeginPass(worldToClip, kBlack);
    for (const glm::ivec2& corner : corners) {
        // Pixels become clip space by way of the size: 64 of 128 in x gives 0, the middle. The
        // texture's v runs against y, so y = 0 has v = 1.
        const auto at = [&](int x, int y) {
            return DrawList::Vertex{Vec3(Vec2(corner + glm::ivec2(x, y)) / Vec2(kSize) * 2.f - 1.f, 0.5f),
                                    Vec2(x, side - y) / static_cast<float>(side), ToPixel(color)};
        };
        // Two triangles that share the diagonal from (0, 0) to (side, side): six vertices to a
        // square, the unit behind the counts further down.
        for (const auto& vertex :
             {at(0, 0), at(side, 0), at(side, side), at(0, 0), at(side, side), at(0, side)})
            list.Vertices().push_back(vertex);
    }
    list.Commit(texture, Layering::Overlay);
    return list;
}

TEST(ChangedArea, IsWhereTrianglesMovedWithAMarginAndNothingForTheSameList) {
    const DrawList before = Squares({{10, 10}, {60, 30}});
    EXPECT_TRUE(ChangedArea(before, before, kSize).IsEmpty());

    // The second square covered 60 to 70 by 30 to 40 and now covers 70 to 80 by 35 to 45. The box
    // round both, 60 to 80 by 30 to 45, grows by 2 on each side.
    const PixelArea moved = ChangedArea(before, Squares({{10, 10}, {70, 35}}), kSize);
    EXPECT_EQ(moved, (PixelArea{{58, 28}, {82, 47}}));

    DrawList recoloured = before;
    // One vertex belongs to one triangle, whose box is that of the square, 10 to 20 both ways; the
    // margin makes it 8 to 22.
    recoloured.Vertices()[0].color = ToPixel(Color(1, 0, 0, 1));
    EXPECT_EQ(ChangedArea(before, recoloured, kSize), (PixelArea{{8, 8}, {22, 22}}));

    // Clipped to the picture.
    EXPECT_EQ(ChangedArea(before, Squares({{10, 10}, {120, 60}}), kSize), (PixelArea{{58, 28}, {128, 64}}));
}

TEST(ChangedArea, IsThePictureWhenTheListsDifferInMoreThanVertices) {
    const PixelArea whole = PixelArea::Whole(kSize);
    const DrawList before = Squares({{10, 10}, {60, 30}});
    EXPECT_EQ(ChangedArea(before, Squares({{10, 10}}), kSize), whole);
    EXPECT_EQ(ChangedArea(before, Squares({{10, 10}, {60, 30}}, Texture::Create(Image(1, 1))), kSize), whole);

    // The same vertices over another background colour: pixels that no triangle touches change
    // too, so a box round vertices would not do.
    DrawList otherBackground;
    otherBackground.BeginPass(Mat4(1), kWhite);
    otherBackground.Vertices() = before.Vertices();
    otherBackground.Commit(nullptr, Layering::Overlay);
    EXPECT_EQ(ChangedArea(before, otherBackground, kSize), whole);

    // Where the eye's distance is the depth, a point at a negative depth is behind it.
    Mat4 perspective(1);
    // This makes w equal to z, so the usual depth of 0.5 is in front of the eye and the -1 set
    // below is behind it.
    perspective[2][3] = 1;
    perspective[3][3] = 0;
    const DrawList seen = Squares({{10, 10}}, nullptr, perspective);
    DrawList behind = seen;
    behind.Vertices()[0].position.z = -1;
    EXPECT_EQ(ChangedArea(seen, behind, kSize), whole);
}

TEST(ChangedArea, ABlendedTextureCountsOnlyWhereItIsVisible) {
    const TexturePtr texture = Texture::Create(Image(16, 16));
    std::vector<std::pair<glm::ivec2, glm::ivec2>> asked;
    std::optional<std::vector<PixelArea>> visibleParts;
    // Records the texels asked for and hands out visibleParts. False, while visibleParts is unset,
    // says that nothing is known of the texels; true with no parts says that they are blank.
    const VisibleTexels visible = [&](const Texture&, glm::ivec2 begin, glm::ivec2 end,
                                      std::vector<PixelArea>& parts) {
        asked.emplace_back(begin, end);
        if (visibleParts) parts = *visibleParts;
        return visibleParts.has_value();
    };
    // A square of 40 pixels, 2.5 to a texel, moved 8 to the right.
    const auto moved = [&](const TexturePtr& drawn, Layering layering = Layering::Overlay) {
        DrawList before = Squares({{20, 10}}, drawn, Mat4(1), 40),
                 after = Squares({{28, 10}}, drawn, Mat4(1), 40);
        // Squares commits its vertices as Overlay, so both lists are laid again with the layering
        // under test.
        for (DrawList* list : {&before, &after}) {
            DrawList relaid;
            relaid.BeginPass(Mat4(1), kBlack);
            relaid.Vertices() = list->Vertices();
            relaid.Commit(drawn, layering);
            *list = relaid;
        }
        std::vector<PixelArea> room;
        return ChangedArea(before, after, kSize, visible, room);
    };
    // 20 to 60 before and 28 to 68 after, by 10 to 50, with the margin of 2: the answer when the
    // texels cannot narrow the area.
    const PixelArea wholeSquares{{18, 8}, {70, 52}};

    visibleParts = std::vector<PixelArea>{{{6, 6}, {10, 10}}};
    // Texels 5 to 11 with one more for filtering: 32.5 to 47.5 before, 40.5 to 55.5 after, and a margin.
    EXPECT_EQ(moved(texture), (PixelArea{{30, 20}, {58, 40}}));
    EXPECT_EQ(asked.front(), std::make_pair(glm::ivec2(-1), glm::ivec2(17)))
        << "with a texel more for filtering";
    visibleParts = std::vector<PixelArea>{};
    EXPECT_TRUE(moved(texture).IsEmpty()) << "a blank texture changes nothing";

    const struct {
        const char* what;
        TexturePtr texture;
        Layering layering;
        bool known;
    } wholly[] = {
        {"unknown texels", texture, Layering::Overlay, false},
        {"a solid writes depth where it is blank too", texture, Layering::Solid, true},
        {"plain colour", nullptr, Layering::Overlay, true},
    };
    for (const auto& test : wholly) {
        // An empty list of parts gave an empty area for the overlay above; in the two known cases
        // the layering or the lack of a texture must outweigh it.
        visibleParts = test.known ? std::optional(std::vector<PixelArea>{}) : std::nullopt;
        EXPECT_EQ(moved(test.texture, test.layering), wholeSquares) << test.what;
    }
}

TEST(ChangedArea, TheSameVerticesAreCountedFromEitherEnd) {
    const DrawList before = Squares({{10, 10}, {30, 10}, {60, 30}});
    EXPECT_EQ(SameVerticesAhead(before, before), 18u);
    const DrawList middleMoved = Squares({{10, 10}, {31, 10}, {60, 30}});
    EXPECT_EQ(SameVerticesAhead(before, middleMoved), 6u);
    EXPECT_EQ(SameVerticesBehind(before, middleMoved), 6u);
    EXPECT_EQ(SameVerticesBehind(before, Squares({{10, 10}})), 0u);

    // From the start, a list of another shape still shares what it begins with, drawn the same way.
    const TexturePtr texture = Texture::Create(Image(16, 16));
    DrawList twoPasses = Squares({{10, 10}});
    // The first six vertices still match those of the other list, yet a second pass makes the
    // count 0.
    twoPasses.BeginPass(Mat4(1), std::nullopt);
    const struct {
        const char* what;
        DrawList after;
        std::size_t same;
    } shapes[] = {
        {"one square gone from the end", Squares({{10, 10}, {30, 10}}), 12},
        {"one square more at the end", Squares({{10, 10}, {30, 10}, {60, 30}, {90, 40}}), 18},
        {"the first square moved", Squares({{11, 10}, {30, 10}}), 0},
        {"another texture", Squares({{10, 10}, {30, 10}, {60, 30}}, texture), 0},
        {"another view", Squares({{10, 10}, {30, 10}}, nullptr, glm::scale(Mat4(1), Vec3(2))), 0},
        {"another pass", std::move(twoPasses), 0},
    };
    for (const auto& test : shapes) EXPECT_EQ(SameVerticesAhead(before, test.after), test.same) << test.what;
}

TEST(ChangedArea, CoversAreUprightOpaqueRectanglesFromTheirFirstVertexOn) {
    const TexturePtr texture = Texture::Create(Image(16, 16));
    std::vector<glm::ivec2> asked;
    bool opaqueTexels = true;
    const OpaqueTexels opaque = [&](const Texture&, glm::ivec2 begin, glm::ivec2 end) {
        asked.insert(asked.end(), {begin, end});
        return opaqueTexels;
    };
    std::vector<PixelArea> covers;
    const auto coversOf = [&](const DrawList& list, std::size_t from = 0) {
        FindCovers(list, from, kSize, opaque, covers);
        return covers;
    };
    // The square covers 10 to 70 by 2 to 62. A cover is drawn in by 2 pixels on each side, where a
    // changed area is widened by as much.
    const PixelArea inside{{12, 4}, {68, 60}};
    const DrawList plain = Squares({{10, 2}}, nullptr, Mat4(1), 60);
    EXPECT_EQ(coversOf(plain), std::vector{inside});
    EXPECT_TRUE(coversOf(plain, 1).empty()) << "a rectangle that began before";
    EXPECT_TRUE(coversOf(Squares({{10, 2}}, nullptr, Mat4(1), 60, {1, 1, 1, 0.9f})).empty());
    EXPECT_TRUE(coversOf(Squares({{10, 2}, {70, 2}}, nullptr, Mat4(1), 40)).empty()) << "too small";

    const DrawList textured = Squares({{10, 2}}, texture, Mat4(1), 60);
    EXPECT_EQ(coversOf(textured), std::vector{inside});
    // Holds begin and end of a single question: the plain lists before asked for no texels.
    EXPECT_EQ(asked, (std::vector<glm::ivec2>{{-1, -1}, {17, 17}})) << "with a texel more for filtering";
    opaqueTexels = false;
    EXPECT_TRUE(coversOf(textured).empty());

    const DrawList turned = Squares({{10, 2}}, nullptr, glm::rotate(Mat4(1), 0.3f, Vec3(0, 0, 1)), 60);
    EXPECT_TRUE(coversOf(turned).empty());
}

TEST(ChangedArea, AnAreaLessItsHolesIsCoveredOnceOutsideThemAndNotInside) {
    const PixelArea area{{0, 0}, {100, 50}};
    // The first two holes overlap from 50 to 60 by 20 to 30, the second reaches out of the area
    // and the third lies wholly beside it.
    const std::vector<PixelArea> holes{{{20, 10}, {60, 30}}, {{50, 20}, {120, 70}}, {{200, 0}, {210, 10}}};
    std::vector<PixelArea> pieces, room;
    Subtract(area, holes, pieces, room);
    // The scan starts 5 pixels outside the area, so that a piece reaching past its edge is caught.
    // A count of exactly 1 also rules out pieces that overlap.
    for (int y = -5; y < 55; ++y) {
        for (int x = -5; x < 105; ++x) {
            const auto holds = [&](const PixelArea& part) {
                return x >= part.begin.x && x < part.end.x && y >= part.begin.y && y < part.end.y;
            };
            const bool wanted = holds(area) && std::none_of(holes.begin(), holes.end(), holds);
            ASSERT_EQ(std::count_if(pieces.begin(), pieces.end(), holds), wanted ? 1 : 0) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace wl
