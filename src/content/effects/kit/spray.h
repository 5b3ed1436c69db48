#pragma once

#include "engine/render/particles.h"

/// The vocabulary that the battle's effects are written in.
namespace wl::Fx {

/// One kind of particle and how it is given off, said in a line:
///
///     Spray(Stamp::Leaf, 0.3f, 1).Tint(kLeaf).Burst(8).InDisc(2).Up({1, 2}).Tumbling()
class [[nodiscard]] Spray {
public:
    Spray(Stamp stamp, Between size, Between life);

    const ParticleDef& Def() const { return m_def; }

    // Look

    /// Keeps the colour, and fades at the end.
    Spray Tint(const Color& color) const { return Ramp({color, color, color}); }
    /// Passes through the colours, and fades at the end.
    Spray Ramp(std::vector<Color> colors) const;
    /// Fades in and out.
    Spray Haze(const Color& color) const { return Ramp({Color(Vec3(color), 0), color, color}); }
    /// Each particle takes one of the colours.
    Spray Mixed(std::vector<Color> palette) const { return With(&ParticleDef::palette, std::move(palette)); }
    Spray Sizes(std::vector<float> sizes) const { return With(&ParticleDef::sizes, std::move(sizes)); }
    /// Swells quickly and dwindles away.
    Spray Popping() const { return Sizes({0.3f, 1, 0.95f, 0.7f, 0.2f}); }
    /// Races out to its full size and slows there.
    Spray Spreading() const { return Sizes({0.15f, 0.65f, 0.88f, 0.97f, 1}); }
    Spray Tall(float tallness) const { return With(&ParticleDef::tallness, tallness); }
    Spray Angled(Between angle) const { return With(&ParticleDef::angle, angle); }
    Spray Spinning(Between spin) const { return Angled({0, 360}).With(&ParticleDef::spin, spin); }
    Spray Tumbling() const { return Spinning({-200, 200}); }
    Spray Flat() const { return With(&ParticleDef::facing, ParticleDef::Facing::Ground); }
    Spray Upright() const { return With(&ParticleDef::facing, ParticleDef::Facing::Upright); }
    Spray Streaking() const { return With(&ParticleDef::facing, ParticleDef::Facing::Stretched); }
    /// Shows in front of the creature that it is given off in.
    Spray InFront() const { return With(&ParticleDef::nearer, 1.f); }

    // When

    Spray Burst(int count) const { return With(&ParticleDef::burst, count); }
    /// So many a second, for as long as the effect lasts.
    Spray Stream(float rate) const { return With(&ParticleDef::rate, rate).With(&ParticleDef::loop, true); }
    /// So many a second, stopping in time for the last to be gone after `seconds`.
    Spray Stream(float rate, float seconds) const;
    /// Repeats its burst.
    Spray Every(float seconds) const {
        return With(&ParticleDef::duration, seconds).With(&ParticleDef::loop, true);
    }
    Spray After(float delay) const { return With(&ParticleDef::delay, m_def.delay + delay); }

    // Where

    Spray At(const Vec3& offset) const { return With(&ParticleDef::offset, offset); }
    Spray Raised(float height) const { return At(m_def.offset + kUp * height); }
    Spray InBall(float radius) const { return In(ParticleDef::Volume::Sphere, Vec3(radius)); }
    Spray InDisc(float radius) const { return In(ParticleDef::Volume::Disc, Vec3(radius)); }
    Spray OnRing(float radius) const { return In(ParticleDef::Volume::Ring, Vec3(radius)); }
    Spray InBox(const Vec3& halfSize) const { return In(ParticleDef::Volume::Box, halfSize); }
    /// On the model that the effect is bound to.
    Spray OnModel() const { return In(ParticleDef::Volume::Surface, Vec3(0.3f)); }
    /// Goes along with the effect instead of staying behind.
    Spray Carried() const { return With(&ParticleDef::local, true); }

    // Motion

    Spray Toward(const Vec3& direction, Between speed, float spread = 0) const;
    Spray Up(Between speed, float spread = 0) const { return Toward(kUp, speed, spread); }
    Spray Outward(Between speed) const { return With(&ParticleDef::outward, speed); }
    Spray Falling(float gravity) const { return With(&ParticleDef::gravity, gravity); }
    Spray Slowing(float drag) const { return With(&ParticleDef::drag, drag); }
    Spray Circling(float degreesPerSecond) const { return With(&ParticleDef::orbit, degreesPerSecond); }

private:
    template <class T>
    Spray With(T ParticleDef::*field, T value) const {
        Spray changed = *this;
        changed.m_def.*field = std::move(value);
        return changed;
    }
    Spray In(ParticleDef::Volume volume, const Vec3& extent) const {
        return With(&ParticleDef::volume, volume).With(&ParticleDef::extent, extent);
    }

    ParticleDef m_def;
};

/// Later sprays are drawn over earlier ones.
using Sprays = std::vector<Spray>;

void Emit(Object& object, const Sprays& sprays, float delay = 0);

}  // namespace wl::Fx
