#include "content/models/kit/card_picture.h"

#include <cmath>

namespace wl {
namespace {

constexpr float kRays = 12;

Color ToColor(const Pixel& pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.f; }

/// `place` is measured from the sun, in widths of the picture.
Color Sunburst(const Vec2& place, const Color& backdrop) {
    const float distance = glm::length(place);
    const float ray = glm::smoothstep(-0.08f, 0.08f, std::sin(std::atan2(place.y, place.x) * kRays));
    const float glow = 1 - glm::smoothstep(0.f, 0.7f, distance);
    return Lerp(backdrop, Hex(0xfffbe6), 0.1f * ray + 0.5f * glow);
}

}  // namespace

Image CardPicture(const Image& portrait, const Color& backdrop) {
    Image picture = portrait;
    // Behind the head of a creature, which stands above the band that bears the card's name.
    const Vec2 sun = Vec2(picture.width, picture.height) * Vec2(0.5f, 0.38f);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color front = ToColor(picture.At(x, y));
            const Color behind = Sunburst((Vec2(x, y) - sun) / static_cast<float>(picture.width), backdrop);
            picture.At(x, y) = ToPixel(front + behind * (1 - front.a));
        }
    }
    return picture;
}

Image Dimmed(Image picture) {
    for (Pixel& pixel : picture.pixels) {
        const float grey = glm::dot(Vec3(ToColor(pixel)), Vec3(0.24f, 0.42f, 0.08f));
        pixel = ToPixel({grey + Vec3(0.02f, 0.03f, 0.07f), 1});
    }
    return picture;
}

}  // namespace wl
