// The outlines that follow the finger while a skill is aimed. Their measures are those of the skill table.

#include <cmath>

#include "content/effects/topics.h"

namespace wl::Fx {
namespace {

constexpr float kStripHalfWidth = 0.7f;

/// Lies on the ground and points forward.
Shape Chevron(float halfWidth) {
    // The arms trail back as far as they reach sideways, so they meet at a right angle. The second
    // edge, shifted back, gives the stroke its thickness.
    const auto edge = [&](float z) {
        return std::vector<Vec3>{{-halfWidth, 0, z - halfWidth}, {0, 0, z}, {halfWidth, 0, z - halfWidth}};
    };
    return Sheet({edge(halfWidth * 0.6f), edge(0)}, Faint(kWhite, 0.9f));
}

void Circle(std::string_view name, float radius, const Color& color) {
    Lasting(name, [=](Object& root) {
        AddMark(root, CircleMark(radius, kWhite, Faint(color, 0.6f)) + Band(0, 0.12f, kWhite, kWhite));
        // The arrow points forward from behind the centre, at -1.35 for a radius of 2, so all four
        // copies point inward. The spin keeps them on their circle because the mark turns about
        // the root's middle.
        Spin(AddMark(root, Chevron(0.2f).Moved({0, 0, 0.35f - radius * 0.85f}).Around(4)), kUp, 40);
    });
}

void Strip(std::string_view name, float length, const Color& color) {
    Lasting(name, [=](Object& root) {
        AddMark(root, StripMark(kStripHalfWidth, length, kWhite, Faint(color, 0.5f)));
        // One arrow fewer than the length leaves room to slide: a length of 6 has 5, and the last
        // moves from 4.5 to at most 5.5.
        const Shape arrows =
            Chevron(0.35f).Moved({0, 0, 0.5f}).Repeated(static_cast<int>(length) - 1, kForward);
        Animate(AddMark(root, arrows), [](Object& self, float time) {
            // Starts over after one unit, the spacing of the arrows, so the row seems to flow on
            // without end. The height is kept because AddMark has lifted the mark off the ground.
            self.SetLocalPosition({0, self.LocalPosition().y, std::fmod(time * 1.5f, 1.f)});
        });
    });
}

}  // namespace

void RegisterPreviews() {
    Circle("ef_area_shield", 2, kGold);
    Circle("ef_area_plant", 2, kLeaf);
    Circle("ef_area_coldwave", 2, kIce);
    Circle("ef_area_thunderbolt", 2, kStorm);
    Circle("ef_area_meteor", 2, kEmber);
    Circle("ef_area_heal", 2, kHeal);
    Circle("ef_area_wind", 3, kBreeze);
    Circle("ef_area_weakness", 2, kSpore);
    Circle("ef_area_marsh", 2.5f, kMud);
    Circle("ef_area_poison", 2, kVenom);
    Circle("ef_area_vortex", 3, kStorm);
    Circle("ef_area_mine", 2, kFire);
    Circle("ef_skill_arround", 1.5f, kGold);
    Strip("ef_area_rock", 6, kMud);
    Strip("ef_area_fireroad", 6, kEmber);
    Strip("ef_area_iceball", 7, kIce);
    Lasting("ef_area_barrier", [](Object& root) {
        // Moved back by half its length to centre the strip on the root.
        AddMark(root, StripMark(1.5f, 0.6f, kWhite, Faint(kStorm, 0.6f)).Moved({0, 0, -0.3f}));
    });
}

}  // namespace wl::Fx
