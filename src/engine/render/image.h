#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/math.h"

namespace wl {

/// Red, green and blue are already multiplied by alpha, so that filtering leaves no dark fringe.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Multiplies by alpha and limits each channel. An additive pixel gives light and covers nothing.
inline Pixel ToPixel(const Color& color, bool additive = false) {
    const Color limited = glm::clamp(color, 0.f, 1.f);
    const auto channel = [&](float value) {
        return static_cast<std::uint8_t>(value * limited.a * 255 + 0.5f);
    };
    return {channel(limited.r), channel(limited.g), channel(limited.b), channel(additive ? 0 : 1)};
}

/// Pixels in memory, row by row from the top left.
struct Image {
    Image() = default;
    Image(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// From the bytes of a PNG or JPEG file; nothing when they are broken or a side exceeds 8192 pixels.
std::optional<Image> DecodeImage(std::string_view bytes);
/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

/// Averages each square of `factor` x `factor` pixels into one.
Image Shrink(const Image& image, int factor);

}  // namespace wl
