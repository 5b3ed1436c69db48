/*
 * Simulates particles without moving them step by step: each one stores what was drawn at its
 * birth, and `SampleAt` computes its present state from its age. Each late frame ages the
 * particles, removes those past their life and then lets `EmitOver` add new ones, which start with
 * the age they have already reached within that frame. Bursts and the steady rate both end in
 * `Spawn`. All randomness comes from `Draw`, which advances the emitter's own `m_chance`.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

constexpr std::size_t kMostParticles = 2000;

/// The value at `share` of the way through evenly spaced keys.
template <class T>
T Along(const std::vector<T>& keys, float share) {
    // No keys means a factor of 1. With three keys, a share of 0.75 gives place 1.5, halfway
    // between the second and third; at a share of 1 the next key is held to the last.
    if (keys.empty()) return T(1);
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

// Normalizing a vector of no length would give NaN.
Vec3 DirectionOrUp(const Vec3& vector) { return glm::length(vector) > 1e-6f ? glm::normalize(vector) : kUp; }

}  // namespace

void ParticleEmitter::OnAttach() {
    RenderState& state = RenderState::Current();
    state.emitters.Add(*this);
    // The multiplier spreads successive counts far apart. The last bit is set because the
    // generator in `Draw` would stay at 0 for good if it began there.
    m_chance = ++state.emittersMade * 2654435761u | 1;
}

void ParticleEmitter::OnEnable() { Play(); }

void ParticleEmitter::OnDisable() {
    Stop();
    m_particles.clear();
}

void ParticleEmitter::Play() {
    m_playing = true;
    m_time = 0;
    m_owed = 0;
    m_bursts = 0;
}

void ParticleEmitter::SetSurface(Ref<MeshRenderer> surface) { m_surface = surface; }

void ParticleEmitter::OnLateFrame() {
    const float delta = m_def.realTime ? Clock::RealDelta() : Clock::Delta();
    for (Particle& particle : m_particles) particle.age += delta;
    // Removal comes before emission, so new particles are not aged a second time by this frame.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Effects are often placed just after they are made: that first jump leaves no trail.
    if (m_time == 0) m_lastPosition = Obj().Position();
    if (m_playing) EmitOver(delta);
    m_lastPosition = Obj().Position();
}

void ParticleEmitter::EmitOver(float seconds) {
    // Both times count from the end of the delay, so `before` is negative in the frame that
    // crosses it.
    const float before = m_time - m_def.delay;
    m_time += seconds;
    const float now = m_time - m_def.delay;
    if (now < 0) return;

    // With a duration of 2, a looping emitter at 5 seconds has begun 3 runs. `m_bursts` remembers
    // the number from the last frame, and a rise sets off the burst.
    const int runsBegun = m_def.loop && m_def.duration > 0 ? 1 + static_cast<int>(now / m_def.duration) : 1;
    if (m_bursts < runsBegun) Emit(m_def.burst);
    m_bursts = runsBegun;

    // Only time inside the run counts: at a rate of 10, a frame from 0.1 before the delay's end to
    // 0.1 after it owes 1 particle, not 2. A single run is cut off at its duration.
    m_owed += m_def.rate * ((m_def.loop ? now : std::min(now, m_def.duration)) - std::max(before, 0.f));
    // Spread over the frame and the way travelled in it, so that a fast emitter leaves an even trail.
    const int count = static_cast<int>(m_owed);
    for (int i = 1; i <= count; ++i) {
        // If 2.5 are owed, two are born at 0.4 and 0.8 of the way, with ages of 0.6 and 0.2 of the
        // frame. The remaining 0.5 carries over, so low rates still emit at any frame rate.
        const float share = static_cast<float>(i) / m_owed;
        Spawn(Lerp(m_lastPosition, Obj().Position(), share), (1 - share) * seconds);
    }
    m_owed -= static_cast<float>(count);

    // Without a rate nothing follows the burst, so the emitter stops at once and `IsAlive` then
    // depends on the particles alone.
    if (!m_def.loop && (now >= m_def.duration || m_def.rate == 0)) Stop();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Obj().Position(), 0);
}

void ParticleEmitter::Spawn(const Vec3& origin, float age) {
    // Particles over the limit are dropped, not postponed, as the caller counts them as emitted.
    if (m_particles.size() >= kMostParticles) return;

    const Vec3 start = DrawStart();
    Vec3 velocity = DrawDirection(m_def.direction, m_def.spread) * Draw(m_def.speed);
    // Uses the start before `offset` is added, so that outward means away from the volume's middle
    // and not from the emitter.
    velocity += DirectionOrUp(start) * Draw(m_def.outward);
    // A palette of 3 gives 0, 1 or 2. An empty one gives 0, which is not below its size, and so
    // white.
    const auto pick = static_cast<std::size_t>(Draw({0, static_cast<float>(m_def.palette.size())}));
    // Life is kept above 0 because `SampleAt` divides by it.
    m_particles.push_back({.origin = origin,
                           .frame = Obj().Rotation(),
                           .scale = Obj().Scale().x,
                           .start = start + m_def.offset,
                           .velocity = velocity,
                           .color = pick < m_def.palette.size() ? m_def.palette[pick] : kWhite,
                           .size = Draw(m_def.size),
                           .angle = Draw(m_def.angle),
                           .spin = Draw(m_def.spin),
                           .life = std::max(Draw(m_def.life), 1e-3f),
                           .age = age});
}

Vec3 ParticleEmitter::DrawStart() {
    using enum ParticleDef::Volume;
    // Never quite the middle, so that `outward` has a direction even for a point.
    const float radius = std::max(m_def.extent.x, 1e-3f);

    if (m_def.volume == Box) return Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * m_def.extent;
    if (m_def.volume == Disc || m_def.volume == Ring) {
        // The root spreads points evenly over the area: a quarter of the disc lies within half its
        // radius, and a draw of 0.25 gives 0.5. The cube root below does the same for a ball's
        // volume.
        const float share = m_def.volume == Disc ? std::sqrt(Draw({0.001f, 1})) : 1;
        return YawRotation(Draw({0, 360})) * kForward * radius * share;
    }
    if (m_def.volume == Surface && m_surface) {
        std::vector<Vec3> points;
        m_surface->WorldPoints(points);
        const auto pick = static_cast<std::size_t>(Draw({0, static_cast<float>(points.size())}));
        // Local space, since `SampleAt` applies the emitter's turn and scale again. A hidden
        // point, or a mesh without points, falls through to the sphere.
        if (pick < points.size() && IsFinite(points[pick])) return Obj().ToLocal(points[pick]);
    }
    const float share = std::cbrt(Draw({0.001f, 1}));
    return DrawDirection(kUp, 180) * radius * share;
}

Vec3 ParticleEmitter::DrawDirection(const Vec3& axis, float spread) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them at the axis. A spread of 180 draws from -1 to 1, the whole sphere;
    // 0 leaves just the axis.
    const float along = Draw({std::cos(glm::radians(spread)), 1});
    const float across = std::sqrt(std::max(0.f, 1 - along * along));
    const float turn = Draw({0, 2 * kPi});
    return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

float ParticleEmitter::Draw(Between range) {
    m_chance ^= m_chance << 13;
    m_chance ^= m_chance >> 17;
    m_chance ^= m_chance << 5;
    // The top 24 bits fit a float exactly, so the share runs from 0 to just below 1.
    return Lerp(range.min, range.max, static_cast<float>(m_chance >> 8) / (1 << 24));
}

ParticleEmitter::Sample ParticleEmitter::SampleAt(int index) const {
    const Particle& particle = m_particles[index];
    const float age = particle.age;
    const float speedLeft = std::exp(-m_def.drag * age);
    // The integral of the decaying speed. At a drag of 2 and an age of 0.5, 0.37 of the speed is
    // left and the way travelled is that of 0.32 seconds at full speed. Without drag the formula
    // would be 0 / 0, so the age itself serves.
    const float travel = m_def.drag > 0 ? (1 - speedLeft) / m_def.drag : age;
    // The speed gained by falling; half of it times the age is the distance. It is not turned by
    // `frame`, so gravity pulls down in the world however the emitter is tilted, and drag does not
    // slow it.
    const Vec3 fall = -kUp * m_def.gravity * age;

    const Vec3 origin = m_def.local ? Obj().Position() : particle.origin;
    const Quat frame = (m_def.local ? Obj().Rotation() : particle.frame) * YawRotation(m_def.orbit * age);
    const float scale = m_def.local ? Obj().Scale().x : particle.scale;
    const float share = age / particle.life;
    return {
        .position =
            origin + (frame * (particle.start + particle.velocity * travel) + fall * age / 2.f) * scale,
        .velocity = (frame * particle.velocity * speedLeft + fall) * scale,
        .color = particle.color * Along(m_def.colors, share),
        .size = particle.size * Along(m_def.sizes, share) * scale,
        .angle = particle.angle + particle.spin * age,
    };
}

void DestroyAfterParticles::OnFrame() {
    const auto emitters = Obj().GetAllInTree<ParticleEmitter>();
    const auto isAlive = [](const ParticleEmitter* emitter) { return emitter->IsAlive(); };
    // Also true when there are no emitters at all. An emitter still waiting out its delay counts
    // as alive, and a looping one does until it is stopped.
    if (std::none_of(emitters.begin(), emitters.end(), isAlive)) Obj().Destroy();
}

}  // namespace wl
