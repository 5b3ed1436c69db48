#include "engine/render/changed_area.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

constexpr glm::ivec2 kSize{128, 64};

/// A list with one pass that sees clip space as it is, and a square for each corner given, in pixels.
DrawList Squares(const std::vector<glm::ivec2>& corners, const TexturePtr& texture = nullptr,
                 const Mat4& worldToClip = Mat4(1)) {
    DrawList list;
    list.BeginPass(worldToClip, kBlack);
    for (const glm::ivec2& corner : corners) {
        const auto at = [&](int x, int y) {
            return Vec3(Vec2(corner + glm::ivec2(x, y)) / Vec2(kSize) * 2.f - 1.f, 0.5f);
        };
        for (const Vec3& point : {at(0, 0), at(10, 0), at(10, 10), at(0, 0), at(10, 10), at(0, 10)}) {
            list.Vertices().push_back({point, {}, ToPixel(kWhite)});
        }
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

}  // namespace
}  // namespace wl
