// Draws an SVG file as a JPEG picture of the same size.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

namespace {

constexpr int kQuality = 90;

/// Red, green and blue bytes, row by row. Empty when the drawing fails.
std::vector<uint8_t> Draw(RsvgHandle* svg, int width, int height) {
    // Starts as zeros. JPEG has no transparency and alpha is dropped below, so what the drawing
    // leaves unpainted comes out black.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(svg, canvas, &viewport, nullptr);
    // Cairo draws straight into pixels, so the canvas and the surface are released before the
    // pixels are read.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) return {};

    std::vector<uint8_t> rgb;
    for (const uint32_t pixel : pixels) {
        // Cairo keeps a pixel as one native 32-bit number with alpha on top, so shifting works in
        // any byte order: 0xFF102030 gives 10, 20, 30.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    return rgb;
}

bool Convert(RsvgHandle* svg, const char* jpegFile) {
    double naturalWidth = 0;
    double naturalHeight = 0;
    // Fails when the SVG's size cannot be told in pixels, for example when it is given in
    // percentages.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &naturalWidth, &naturalHeight)) return false;
    // Fractions are cut off, so 100.7 becomes 100.
    const int width = static_cast<int>(naturalWidth);
    const int height = static_cast<int>(naturalHeight);
    const std::vector<uint8_t> rgb = Draw(svg, width, height);
    // An empty result covers a failed drawing and a size of zero, and keeps the writer from being
    // called.
    return !rgb.empty() && stbi_write_jpg(jpegFile, width, height, 3, rgb.data(), kQuality);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DRAWING.svg PICTURE.jpg\n", argv[0]);
        return 2;
    }
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(rsvg_handle_new_from_file(argv[1], &error),
                                                           g_object_unref);
    if (svg && Convert(svg.get(), argv[2])) return 0;
    // Only loading fills in the error; when Convert fails it is still null, hence the general
    // text.
    std::fprintf(stderr, "%s: error: %s\n", argv[1], error ? error->message : "cannot be drawn or written");
    return 1;
}
