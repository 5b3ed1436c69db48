#pragma once

#include "engine/world/component.h"
#include "engine/world/math.h"

namespace wl {

/// Daylight: a sun, and soft light from the sky above and the ground below.
struct LightDef {
    float intensity = 0.7f;  ///< Of the sun. At 0.7 a sunlit face shows about its own colour.
    Color sun{0.68f, 0.62f, 0.48f, 1};
    Color sky{0.68f, 0.71f, 0.80f, 1};
    Color ground{0.60f, 0.55f, 0.54f, 1};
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
