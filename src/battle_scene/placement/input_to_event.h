#pragma once

#include "engine/world/object.h"

namespace wl {

class Camera;

/// On the battle camera: turns the pointer into the messages "OnPress", "OnDrag", "OnClick", "OnRelease"
/// and "OnPressRight" for the ground or the spawn area under it, whatever UI lies in between.
class InputToEvent : public Component {
public:
    /// Letting go over a widget of this name cancels the placement.
    static constexpr const char* kCancelArea = "CancelArea";

    /// The last point at which the pointer hit the battlefield.
    static inline Vec3 inputHitPos;
    /// Kept up to date only while `DetectPointedAtQuarn` is set.
    static inline Ref<Object> goPointedAt;

    /// The ground or spawn area at that pixel, if any; a hit is noted in `inputHitPos`.
    Ref<Object> RaycastObject(const Vec2& screenPos) const;
    Vec2 DragVector() const { return Dragging ? currentPos - pressedPosition : Vec2(0); }

    void BlockMoveCam(bool block) { m_Block = block; }
    /// Flies the camera's parent there, and takes no input meanwhile.
    Routine CoMove(Vec3 target);
    void MoveBlue() {}
    void MoveRed() {}

    bool DetectPointedAtQuarn = false;
    bool Dragging = false;
    Vec3 pressedObjectPosition;  ///< Where the camera's parent was at the press.
    Vec3 m_BaseRed{-8.7f, 20, -24};
    Vec3 m_BaseBlue{-8.7f, 20, 24};
    Vec4 bound;

private:
    void OnStart() override;
    void OnFrame() override;
    void Press();
    void Drag();
    void Release();
    void BeginOn(std::string_view message);

    Ref<Camera> m_Camera;
    Ref<Object> lastGo;
    Vec2 pressedPosition;
    Vec2 currentPos;
    bool m_Block = false;
    bool m_MoveFlag = false;
};

}  // namespace wl
