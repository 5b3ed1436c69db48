#pragma once

#include <optional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/world/component.h"

namespace wl {

struct PathFollowerDef {
    std::vector<Vec3> points;         ///< In world space; the flight ends on the last.
    float seconds = 1;                ///< Of scaled time, for the whole flight.
    std::optional<Vec3> lookAt = {};  ///< A point to keep facing; otherwise the rotation is left alone.
};

/// Flies its object from wherever it stands along a smooth curve through the points. It is made
/// switched off: `SetEnabled(true)` starts the flight, and on arrival it switches itself off again.
class PathFollower : public Component {
public:
    explicit PathFollower(PathFollowerDef def);

    /// Puts the object there, facing the point that it is to keep in view.
    void PlaceAt(const Vec3& position);

private:
    void OnEnable() override;
    void OnFrame() override;

    PathFollowerDef m_def;
    Track<Vec3> m_path;  // Keyed by the distance flown.
    float m_time = 0;
};

}  // namespace wl
