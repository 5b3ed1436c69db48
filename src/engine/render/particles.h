#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/stamp.h"
#include "engine/world/component.h"

namespace wl {

class MeshRenderer;

/// A number drawn for each particle: `2` or `{1, 3}`.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// Lengths and speeds are in the emitter's own units, so scaling its object scales the whole effect.
struct ParticleDef {
    enum class Facing {
        Camera,
        Ground,     ///< Lying level; its up is the emitter's forward.
        Upright,    ///< Standing, turned toward the camera: beams, bolts, flames.
        Stretched,  ///< Its up follows its motion: sparks, rain.
    };
    enum class Volume {
        Sphere,   ///< Of radius `extent.x`; a point for 0.
        Disc,     ///< Level, of radius `extent.x`.
        Ring,     ///< The edge of that disc.
        Box,      ///< `extent` to each side.
        Surface,  ///< On the model that the effect's `MeshEffect` is bound to; else like `Sphere`.
    };

    // Look
    Stamp stamp = Stamp::Glow;
    bool additive = false;
    Facing facing = Facing::Camera;
    std::vector<Color> colors{kWhite, {1, 1, 1, 0}};  ///< Evenly spaced over a particle's life.
    std::vector<Color> palette;                       ///< If given, one is drawn to multiply `colors`.
    Between size = 0.5f;                              ///< Its width.
    std::vector<float> sizes{1};                      ///< Factors on `size`, evenly spaced over its life.
    float tallness = 1;                               ///< Height over width.
    float nearer = 0;  ///< Drawn this much nearer the camera, so as to show on a body that it is inside.
    Between angle = 0;
    Between spin = 0;  ///< Degrees a second.

    // Emission
    float delay = 0;
    int burst = 0;       ///< At the start of each run.
    float rate = 0;      ///< Per second, throughout a run.
    float duration = 1;  ///< Of a run.
    bool loop = false;
    Between life = 1;
    Volume volume = Volume::Sphere;
    Vec3 extent;
    Vec3 offset;  ///< Of the volume's middle.

    // Motion
    Vec3 direction = kUp;
    float spread = 0;     ///< The largest angle to `direction`; 180 is every way.
    Between speed = 0;    ///< Along that direction.
    Between outward = 0;  ///< Speed away from the volume's middle.
    float gravity = 0;    ///< Downward acceleration; negative rises.
    float drag = 0;       ///< How quickly the starting speed dies away, per second.
    float orbit = 0;      ///< Degrees a second around the emitter's up axis.

    bool local = false;     ///< Particles move with the emitter instead of staying behind.
    bool realTime = false;  ///< Goes on while the time scale is 0, as the UI does.
};

/// Emits particles from the moment it becomes active; an object may carry several. On the "UI" layer
/// they show above the widgets. Particles use a generator of their own and never affect the game.
class ParticleEmitter : public Component {
public:
    /// A particle as it is now, in world space.
    struct Sample {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
    };

    explicit ParticleEmitter(ParticleDef def) : m_def(std::move(def)) {}

    const ParticleDef& Def() const { return m_def; }

    /// Starts over; particles in flight go on.
    void Play();
    /// Emits no more; particles in flight go on.
    void Stop() { m_playing = false; }
    void Emit(int count);
    /// Whether it has particles, or will have.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    int Count() const { return static_cast<int>(m_particles.size()); }
    Sample SampleAt(int index) const;

    void SetSurface(Ref<MeshRenderer> surface);

private:
    /// Only what was drawn at its birth: everything else follows from its age.
    struct Particle {
        Vec3 origin;
        Quat frame;
        float scale;
        Vec3 start;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void EmitOver(float seconds);
    void Spawn(const Vec3& origin, float age);
    Vec3 DrawStart();
    Vec3 DrawDirection(const Vec3& axis, float spread);
    float Draw(Between range);

    ParticleDef m_def;
    std::vector<Particle> m_particles;
    Ref<MeshRenderer> m_surface;
    Vec3 m_lastPosition;
    float m_time = 0;
    float m_owed = 0;
    int m_bursts = 0;
    std::uint32_t m_chance = 1;
    bool m_playing = false;
};

/// Destroys its object once no emitter at or below it is alive.
class DestroyAfterParticles : public Component {
    void OnFrame() override;
};

}  // namespace wl
