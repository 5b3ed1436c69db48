#include "engine/render/changed_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

namespace wl {
namespace {

// Room for the rounding of rasterisation and filtering at a triangle's edge.
constexpr int kMargin = 2;
/// Smaller covers are not worth the cut that they make in the area.
constexpr int kLeastCover = 48;
/// Cutting stops at so many pieces.
constexpr std::size_t kMostPieces = 12;

bool SameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.layering == b.layering && a.begin == b.begin && a.end == b.end;
}

bool SamePass(const DrawList::Pass& a, const DrawList::Pass& b) {
    return a.worldToClip == b.worldToClip && a.background == b.background &&
           std::equal(a.batches.begin(), a.batches.end(), b.batches.begin(), b.batches.end(), SameBatch);
}

bool SameShape(const DrawList& before, const DrawList& after) {
    return before.Vertices().size() == after.Vertices().size() &&
           std::equal(before.Passes().begin(), before.Passes().end(), after.Passes().begin(),
                      after.Passes().end(), SamePass);
}

/// Grows `area` to hold the triangle at `first`. False when it reaches behind the eye.
bool Cover(PixelArea& area, const DrawList::Vertex* first, const Mat4& worldToClip, glm::ivec2 size) {
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 clip = worldToClip * glm::vec4(first[i].position, 1);
        if (!(clip.w > 1e-6f)) return false;
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(size);
        const glm::ivec2 low(glm::floor(glm::clamp(pixel, Vec2(-1), Vec2(size))));
        const glm::ivec2 high(glm::ceil(glm::clamp(pixel, Vec2(-1), Vec2(size))));
        area.begin = glm::min(area.begin, low - kMargin);
        area.end = glm::max(area.end, high + kMargin);
    }
    return true;
}

/// Grows `area` to hold what the triangle at `first` can draw where its texture is visible, when it is
/// blended, so that its blank texels leave the picture as it is, and drawn flat, so that texels map to
/// pixels in one way across it. False when that cannot be told: then the whole triangle counts.
bool CoverVisible(PixelArea& area, const DrawList::Vertex* first, const DrawList::Batch& batch,
                  const Mat4& worldToClip, glm::ivec2 size, const VisibleTexels& visible,
                  std::vector<PixelArea>& parts) {
    if (!visible || !batch.texture ||
        (batch.layering != Layering::Overlay && batch.layering != Layering::SeeThrough))
        return false;
    const Vec2 texels(batch.texture->Width(), batch.texture->Height());
    std::array<Vec2, 3> pixel, texel;
    float w = 0;
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 clip = worldToClip * glm::vec4(first[i].position, 1);
        if (!(clip.w > 1e-6f) || (i > 0 && std::abs(clip.w - w) > 1e-6f * w)) return false;
        w = clip.w;
        pixel[i] = (Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(size);
        texel[i] = first[i].uv * texels;
    }
    const glm::mat2 alongTexels(texel[1] - texel[0], texel[2] - texel[0]);
    if (std::abs(glm::determinant(alongTexels)) < 1e-6f) return false;
    const glm::mat2 texelToPixel =
        glm::mat2(pixel[1] - pixel[0], pixel[2] - pixel[0]) * glm::inverse(alongTexels);

    // With a texel more on each side, which bilinear filtering blends in.
    const glm::ivec2 begin(glm::floor(glm::min(texel[0], glm::min(texel[1], texel[2]))) - 1.f);
    const glm::ivec2 end(glm::ceil(glm::max(texel[0], glm::max(texel[1], texel[2]))) + 1.f);
    parts.clear();
    if (!visible(*batch.texture, begin, end, parts)) return false;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const PixelArea& part : parts) {
        const Vec2 partLow = Vec2(part.begin - 1), partHigh = Vec2(part.end + 1);
        for (const Vec2& corner :
             {partLow, partHigh, Vec2(partLow.x, partHigh.y), Vec2(partHigh.x, partLow.y)}) {
            const Vec2 at = pixel[0] + texelToPixel * (corner - texel[0]);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    // Nothing is drawn outside the triangle.
    low = glm::max(low, glm::min(pixel[0], glm::min(pixel[1], pixel[2])));
    high = glm::min(high, glm::max(pixel[0], glm::max(pixel[1], pixel[2])));
    if (glm::any(glm::greaterThan(low, high))) return true;
    area.begin =
        glm::min(area.begin, glm::ivec2(glm::floor(glm::clamp(low, Vec2(-1), Vec2(size)))) - kMargin);
    area.end = glm::max(area.end, glm::ivec2(glm::ceil(glm::clamp(high, Vec2(-1), Vec2(size)))) + kMargin);
    return true;
}

std::optional<Vec2> PixelOf(const Vec3& position, const Mat4& worldToClip, glm::ivec2 size) {
    const glm::vec4 clip = worldToClip * glm::vec4(position, 1);
    if (!(clip.w > 1e-6f)) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(size);
}

/// The pixels wholly inside the rectangle that the two triangles at `first` make, when they make one and
/// draw it opaque; nothing otherwise.
PixelArea HiddenUnder(const DrawList::Vertex* first, const DrawList::Batch& batch, const Mat4& worldToClip,
                      glm::ivec2 size, const OpaqueTexels& opaque) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    Vec2 uvLow(low), uvHigh(high);
    std::array<Vec2, 6> pixels;
    for (int i = 0; i < 6; ++i) {
        const std::optional<Vec2> pixel = PixelOf(first[i].position, worldToClip, size);
        if (first[i].color.a != 255 || !pixel) return {};
        pixels[i] = *pixel;
        low = glm::min(low, pixels[i]);
        high = glm::max(high, pixels[i]);
        uvLow = glm::min(uvLow, first[i].uv);
        uvHigh = glm::max(uvHigh, first[i].uv);
    }
    // A quad's two triangles share its diagonal, from its first corner to its third, and the other two
    // corners are the rectangle's other two.
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const auto atCorner = [&](Vec2 pixel) {
        return (near(pixel.x, low.x) || near(pixel.x, high.x)) &&
               (near(pixel.y, low.y) || near(pixel.y, high.y));
    };
    const auto apart = [&](Vec2 a, Vec2 b) { return !near(a.x, b.x) && !near(a.y, b.y); };
    if (!std::all_of(pixels.begin(), pixels.end(), atCorner) || pixels[0] != pixels[3] ||
        pixels[2] != pixels[4] || !apart(pixels[0], pixels[2]) || !apart(pixels[1], pixels[5]))
        return {};
    if (batch.texture) {
        // With a texel more on each side for filtering, which may lie beyond the texture's edge.
        const Vec2 texels(batch.texture->Width(), batch.texture->Height());
        const glm::ivec2 begin(glm::floor(uvLow * texels) - 1.f);
        const glm::ivec2 end(glm::ceil(uvHigh * texels) + 1.f);
        if (!opaque(*batch.texture, begin, end)) return {};
    }
    const PixelArea inside{glm::max(glm::ivec2(glm::ceil(low)) + kMargin, glm::ivec2(0)),
                           glm::min(glm::ivec2(glm::floor(high)) - kMargin, size)};
    if (glm::any(glm::lessThan(inside.end - inside.begin, glm::ivec2(kLeastCover)))) return {};
    return inside;
}

}  // namespace

PixelArea ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size) {
    std::vector<PixelArea> room;
    return ChangedArea(before, after, size, {}, room);
}

PixelArea ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size,
                      const VisibleTexels& visible, std::vector<PixelArea>& parts) {
    const PixelArea whole = PixelArea::Whole(size);
    if (!SameShape(before, after)) return whole;

    PixelArea area{size, {0, 0}};
    const auto cover = [&](const DrawList::Vertex* first, const DrawList::Batch& batch,
                           const Mat4& worldToClip) {
        return CoverVisible(area, first, batch, worldToClip, size, visible, parts) ||
               Cover(area, first, worldToClip, size);
    };
    const DrawList::Vertex* was = before.Vertices().data();
    const DrawList::Vertex* is = after.Vertices().data();
    for (const DrawList::Pass& pass : after.Passes()) {
        for (const DrawList::Batch& batch : pass.batches) {
            for (std::size_t i = batch.begin; i + 3 <= batch.end; i += 3) {
                if (std::memcmp(was + i, is + i, 3 * sizeof(DrawList::Vertex)) == 0) continue;
                const bool seen =
                    cover(was + i, batch, pass.worldToClip) && cover(is + i, batch, pass.worldToClip);
                // Most frames of a battle change all over, which is soon clear.
                if (!seen || (glm::all(glm::lessThanEqual(area.begin, glm::ivec2(0))) &&
                              glm::all(glm::greaterThanEqual(area.end, size)))) {
                    return whole;
                }
            }
        }
    }
    if (area.IsEmpty()) return {};
    return {glm::max(area.begin, glm::ivec2(0)), glm::min(area.end, size)};
}

std::size_t SameVerticesAhead(const DrawList& before, const DrawList& after) {
    const std::vector<DrawList::Vertex>& was = before.Vertices();
    const std::vector<DrawList::Vertex>& is = after.Vertices();
    const std::span<const DrawList::Pass> wasPasses = before.Passes(), isPasses = after.Passes();
    // Only the last pass may differ in its shape, and only after the start that both lists share: a part
    // that shows up or goes near its end leaves what comes before as it was drawn.
    if (wasPasses.size() != isPasses.size() || isPasses.empty()) return 0;
    if (!std::equal(wasPasses.begin(), wasPasses.end() - 1, isPasses.begin(), isPasses.end() - 1, SamePass))
        return 0;
    const DrawList::Pass& wasLast = wasPasses.back();
    const DrawList::Pass& isLast = isPasses.back();
    if (wasLast.worldToClip != isLast.worldToClip || wasLast.background != isLast.background) return 0;

    const std::size_t both = std::min(was.size(), is.size());
    std::size_t same = 0;
    while (same + 3 <= both && std::memcmp(&was[same], &is[same], 3 * sizeof(DrawList::Vertex)) == 0)
        same += 3;
    if (same == is.size() - is.size() % 3 && was.size() == is.size()) same = is.size();
    // The same vertices count only as far as they are drawn the same way.
    for (std::size_t i = 0; i < std::min(wasLast.batches.size(), isLast.batches.size()); ++i) {
        const DrawList::Batch& a = wasLast.batches[i];
        const DrawList::Batch& b = isLast.batches[i];
        if (b.begin >= same) break;
        if (a.texture != b.texture || a.layering != b.layering || a.begin != b.begin) return b.begin;
        if (a.end != b.end) return std::min({same, a.end, b.end});
    }
    return same;
}

std::size_t SameVerticesBehind(const DrawList& before, const DrawList& after) {
    if (!SameShape(before, after)) return 0;
    const std::vector<DrawList::Vertex>& was = before.Vertices();
    const std::vector<DrawList::Vertex>& is = after.Vertices();
    std::size_t same = 0;
    while (same < is.size() &&
           std::memcmp(&was[is.size() - 1 - same], &is[is.size() - 1 - same], sizeof(DrawList::Vertex)) == 0)
        ++same;
    return same;
}

void FindCovers(const DrawList& list, std::size_t from, glm::ivec2 size, const OpaqueTexels& opaque,
                std::vector<PixelArea>& covers) {
    covers.clear();
    for (const DrawList::Pass& pass : list.Passes()) {
        for (const DrawList::Batch& batch : pass.batches) {
            if (batch.layering != Layering::Overlay) continue;
            // Triangles come in the order of their quads, so a rectangle's pair starts on an even one.
            std::size_t first = std::max(batch.begin, from);
            first += (first - batch.begin) % 6;
            for (; first + 6 <= batch.end; first += 6) {
                const PixelArea cover =
                    HiddenUnder(&list.Vertices()[first], batch, pass.worldToClip, size, opaque);
                if (!cover.IsEmpty()) covers.push_back(cover);
            }
        }
    }
}

void Subtract(const PixelArea& area, const std::vector<PixelArea>& holes, std::vector<PixelArea>& pieces,
              std::vector<PixelArea>& cut) {
    pieces.assign(1, area);
    for (const PixelArea& hole : holes) {
        cut.clear();
        for (const PixelArea& piece : pieces) {
            const PixelArea common{glm::max(piece.begin, hole.begin), glm::min(piece.end, hole.end)};
            if (common.IsEmpty()) {
                cut.push_back(piece);
                continue;
            }
            // Below and above the hole, then beside it.
            for (const PixelArea& part :
                 {PixelArea{piece.begin, {piece.end.x, common.begin.y}},
                  PixelArea{{piece.begin.x, common.end.y}, piece.end},
                  PixelArea{{piece.begin.x, common.begin.y}, {common.begin.x, common.end.y}},
                  PixelArea{{common.end.x, common.begin.y}, {piece.end.x, common.end.y}}}) {
                if (!part.IsEmpty()) cut.push_back(part);
            }
        }
        if (cut.size() > kMostPieces) break;
        std::swap(pieces, cut);
    }
}

}  // namespace wl
