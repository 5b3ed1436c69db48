#pragma once

#include "engine/ui/widget.h"

namespace wl {

/// Wiggles a picture for a moment, and then turns it back.
class TextureWave : public Component {
public:
    void Wave();

    Ref<Widget> WaveTexture;
    float Seconds = 1;
    float WaveTime = 0.05f;  ///< Of one swing.

private:
    Routine StartWave();

    RoutineHandle m_wave;
    Vec3 m_restAngles;
};

/// Lets a background drift for ever between random points on the border of a rectangle.
class TileBGAni : public Component {
public:
    struct Bound {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    float m_Speed = 0;  ///< Units a second.
    Bound m_Bound;
    Vec3 m_Target;

private:
    void OnStart() override;
    void PickTarget();
    Routine CoAni();
};

}  // namespace wl
