/*
 * Decodes PNG or JPEG bytes into pixels with colour already multiplied by alpha, shrinks pictures
 * by averaging, and encodes them as PNG. PNG holds plain colour, so EncodePng divides alpha out
 * again. Averaging multiplied colours keeps fully transparent pixels from tinting the mean.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace wl {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestSide = 8192;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

// Alpha 0 cannot be divided by, and 255 changes nothing. The cap is for colours greater than their
// alpha, which would pass 255.
Pixel WithoutAlphaApplied(const Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto channel = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + pixel.a / 2) / pixel.a));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

Pixel Average(const Image& image, int left, int top, int side) {
    glm::ivec4 sum(0);
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel& pixel = image.At(x, y);
            sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    // Integer division drops the fraction: 255, 255, 255 and 254 give 254.
    const glm::vec<4, std::uint8_t> mean = sum / (side * side);
    return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
    // The size comes from the header, so too large a picture is refused before its pixels are
    // decoded.
    if (std::max(width, height) > kLongestSide) return std::nullopt;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;

    Image image(width, height);
    const stbi_uc* source = decoded.get();
    for (Pixel& pixel : image.pixels) {
        const auto channel = [&](int i) {
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100, which
            // WithoutAlphaApplied turns into 199.
            return static_cast<std::uint8_t>((source[i] * source[3] + 127) / 255);
        };
        pixel = {channel(0), channel(1), channel(2), source[3]};
        source += kChannels;
    }
    return image;
}

std::string EncodePng(const Image& image) {
    std::vector<Pixel> plain(image.pixels.size());
    std::transform(image.pixels.begin(), image.pixels.end(), plain.begin(), WithoutAlphaApplied);

    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb that the rows are tightly packed.
    stbi_write_png_to_func(append, &bytes, image.width, image.height, kChannels, plain.data(), 0);
    return bytes;
}

Image Shrink(const Image& image, int factor) {
    // Remainders are dropped: at factor 4 a width of 10 gives 2, leaving out the last two columns,
    // so no block reaches past the edge.
    Image small(image.width / factor, image.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) small.At(x, y) = Average(image, x * factor, y * factor, factor);
    }
    return small;
}

}  // namespace wl
