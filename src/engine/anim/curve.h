#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/world/math.h"

namespace wl {

/// How a track gets from one key to the next.
enum class Blend {
    Smooth,  ///< Eases out of the first key and into the last, and never overshoots a key.
    Linear,
};

/// A value over time, given by keys: `Curve fade{{0, 1}, {0.5f, 1}, {1, 0}}`. Before the first key and
/// after the last it keeps their values.
template <class T>
class Track {
public:
    struct Key {
        float time;
        T value;
    };

    Track() = default;
    Track(std::initializer_list<Key> keys) : Track(std::vector<Key>(keys), Blend::Smooth) {}
    /// The keys must be in order of time; two at the same time make a jump.
    Track(std::vector<Key> keys, Blend blend) : m_keys(std::move(keys)), m_blend(blend) {}

    static Track Linear(std::vector<Key> keys) { return Track(std::move(keys), Blend::Linear); }

    const std::vector<Key>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    float EndTime() const { return IsEmpty() ? 0 : m_keys.back().time; }

    /// Zero for a track without keys.
    T At(float time) const {
        if (IsEmpty()) return T(0);
        std::size_t next = 0;
        while (next < m_keys.size() && m_keys[next].time <= time) ++next;
        if (next == 0) return m_keys.front().value;
        if (next == m_keys.size()) return m_keys.back().value;

        const Key& from = m_keys[next - 1];
        const Key& to = m_keys[next];
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        if (m_blend == Blend::Linear) return Lerp(from.value, to.value, t);
        const T bend = (Slope(next - 1) * (1 - t) - Slope(next) * t) * (span * t * (1 - t));
        return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
    }

private:
    /// The harmonic mean of the slopes on both sides; flat at the ends and where the track turns back.
    T Slope(std::size_t key) const {
        if (key == 0 || key + 1 == m_keys.size()) return T(0);
        const T in = Chord(key - 1);
        const T out = Chord(key);
        return (glm::abs(in) * out + in * glm::abs(out)) / (glm::abs(in) + glm::abs(out) + 1e-12f);
    }
    T Chord(std::size_t key) const {
        const float span = std::max(m_keys[key + 1].time - m_keys[key].time, 1e-6f);
        return (m_keys[key + 1].value - m_keys[key].value) / span;
    }

    std::vector<Key> m_keys;
    Blend m_blend = Blend::Smooth;
};

using Curve = Track<float>;

}  // namespace wl
