#pragma once

#include "engine/world/component.h"
#include "engine/world/math.h"

namespace wl {

/// Daylight: a sun, and soft light from the sky above and the ground below.
struct LightDef {
    float intensity = 0.7f;  ///< Of the sun. At 0.7 a sunlit face shows about its own colour.
    Color sun{0.78f, 0.72f, 0.58f, 1};
    Color sky{0.60f, 0.64f, 0.74f, 1};
    Color ground{0.46f, 0.43f, 0.44f, 1};
};

/// Lights the scene; the sun shines along its object's forward direction. The first active light
/// counts. Without one, a default sun shines from over the camera's left shoulder.
class Light : public Component, public LightDef {
public:
    explicit Light(const LightDef& def = {}) : LightDef(def) {}

private:
    void OnAttach() override;
};

}  // namespace wl
