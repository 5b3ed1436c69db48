/*
 * Holds the longer Spray settings, and turns a list of sprays into emitters on an object.
 */
#include "content/effects/kit/spray.h"

#include <algorithm>

#include "engine/world/object.h"

namespace wl::Fx {

Spray::Spray(Stamp stamp, Between size, Between life)
    : m_def{.stamp = stamp, .colors = {kWhite, kWhite, kWhite, {1, 1, 1, 0}}, .size = size, .life = life} {}

Spray Spray::Ramp(std::vector<Color> colors) const {
    // Needs at least one colour, since it repeats the last one with zero alpha.
    colors.push_back(Color(Vec3(colors.back()), 0));
    return With(&ParticleDef::colors, std::move(colors));
}

Spray Spray::Stream(float rate, float seconds) const {
    return With(&ParticleDef::rate, rate)
        .With(&ParticleDef::duration, std::max(seconds - m_def.life.max, 0.1f));
}

Spray Spray::Toward(const Vec3& direction, Between speed, float spread) const {
    Spray changed = *this;
    changed.m_def.direction = direction;
    changed.m_def.speed = speed;
    changed.m_def.spread = spread;
    return changed;
}

void Emit(Object& object, const Sprays& sprays, float delay) {
    // The delay adds to the spray's own: 0.25 and 1 give 1.25.
    for (const Spray& spray : sprays) object.Add<ParticleEmitter>(spray.After(delay).Def());
}

}  // namespace wl::Fx
