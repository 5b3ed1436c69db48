#include "engine/render/changed_area.h"

#include <algorithm>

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
        const auto at = [&](int x, int y) {
            return DrawList::Vertex{Vec3(Vec2(corner + glm::ivec2(x, y)) / Vec2(kSize) * 2.f - 1.f, 0.5f),
                                    Vec2(x, side - y) / static_cast<float>(side), ToPixel(color)};
        };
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

    const PixelArea moved = ChangedArea(before, Squares({{10, 10}, {70, 35}}), kSize);
    EXPECT_EQ(moved, (PixelArea{{58, 28}, {82, 47}}));

    DrawList recoloured = before;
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

    DrawList otherBackground;
    otherBackground.BeginPass(Mat4(1), kWhite);
    otherBackground.Vertices() = before.Vertices();
    otherBackground.Commit(nullptr, Layering::Overlay);
    EXPECT_EQ(ChangedArea(before, otherBackground, kSize), whole);

    // Where the eye's distance is the depth, a point at a negative depth is behind it.
    Mat4 perspective(1);
    perspective[2][3] = 1;
    perspective[3][3] = 0;
    const DrawList seen = Squares({{10, 10}}, nullptr, perspective);
    DrawList behind = seen;
    behind.Vertices()[0].position.z = -1;
    EXPECT_EQ(ChangedArea(seen, behind, kSize), whole);
}

TEST(ChangedArea, TheSameVerticesAreCountedFromEitherEnd) {
    const DrawList before = Squares({{10, 10}, {30, 10}, {60, 30}});
    EXPECT_EQ(SameVerticesAhead(before, before), 18u);
    const DrawList middleMoved = Squares({{10, 10}, {31, 10}, {60, 30}});
    EXPECT_EQ(SameVerticesAhead(before, middleMoved), 6u);
    EXPECT_EQ(SameVerticesBehind(before, middleMoved), 6u);
    EXPECT_EQ(SameVerticesAhead(before, Squares({{10, 10}})), 0u);
    EXPECT_EQ(SameVerticesBehind(before, Squares({{10, 10}})), 0u);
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
    const PixelArea inside{{12, 4}, {68, 60}};
    const DrawList plain = Squares({{10, 2}}, nullptr, Mat4(1), 60);
    EXPECT_EQ(coversOf(plain), std::vector{inside});
    EXPECT_TRUE(coversOf(plain, 1).empty()) << "a rectangle that began before";
    EXPECT_TRUE(coversOf(Squares({{10, 2}}, nullptr, Mat4(1), 60, {1, 1, 1, 0.9f})).empty());
    EXPECT_TRUE(coversOf(Squares({{10, 2}, {70, 2}}, nullptr, Mat4(1), 40)).empty()) << "too small";

    const DrawList textured = Squares({{10, 2}}, texture, Mat4(1), 60);
    EXPECT_EQ(coversOf(textured), std::vector{inside});
    EXPECT_EQ(asked, (std::vector<glm::ivec2>{{-1, -1}, {17, 17}})) << "with a texel more for filtering";
    opaqueTexels = false;
    EXPECT_TRUE(coversOf(textured).empty());

    const DrawList turned = Squares({{10, 2}}, nullptr, glm::rotate(Mat4(1), 0.3f, Vec3(0, 0, 1)), 60);
    EXPECT_TRUE(coversOf(turned).empty());
}

TEST(ChangedArea, AnAreaLessItsHolesIsCoveredOnceOutsideThemAndNotInside) {
    const PixelArea area{{0, 0}, {100, 50}};
    const std::vector<PixelArea> holes{{{20, 10}, {60, 30}}, {{50, 20}, {120, 70}}, {{200, 0}, {210, 10}}};
    std::vector<PixelArea> pieces, room;
    Subtract(area, holes, pieces, room);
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
