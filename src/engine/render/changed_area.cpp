#include "engine/render/changed_area.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wl {
namespace {

// Room for the rounding of rasterisation and filtering at a triangle's edge.
constexpr int kMargin = 2;

bool SameShape(const DrawList& before, const DrawList& after) {
    if (before.Vertices().size() != after.Vertices().size()) return false;
    return std::equal(before.Passes().begin(), before.Passes().end(), after.Passes().begin(),
                      after.Passes().end(), [](const DrawList::Pass& a, const DrawList::Pass& b) {
                          return a.worldToClip == b.worldToClip && a.background == b.background &&
                                 std::equal(a.batches.begin(), a.batches.end(), b.batches.begin(),
                                            b.batches.end(), [](const auto& x, const auto& y) {
                                                return x.texture == y.texture && x.layering == y.layering &&
                                                       x.begin == y.begin && x.end == y.end;
                                            });
                      });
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

}  // namespace

PixelArea ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size) {
    const PixelArea whole = PixelArea::Whole(size);
    if (!SameShape(before, after)) return whole;

    PixelArea area{size, {0, 0}};
    const DrawList::Vertex* was = before.Vertices().data();
    const DrawList::Vertex* is = after.Vertices().data();
    for (const DrawList::Pass& pass : after.Passes()) {
        for (const DrawList::Batch& batch : pass.batches) {
            for (std::size_t i = batch.begin; i + 3 <= batch.end; i += 3) {
                if (std::memcmp(was + i, is + i, 3 * sizeof(DrawList::Vertex)) == 0) continue;
                const bool seen = Cover(area, was + i, pass.worldToClip, size) &&
                                  Cover(area, is + i, pass.worldToClip, size);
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

}  // namespace wl
