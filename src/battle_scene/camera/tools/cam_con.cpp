#include "battle_scene/camera/tools/cam_con.h"

#include "engine/input/input.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

constexpr float kDegreesPerPixel = 0.1f;
constexpr float kSpeed = 5;

Vec3 WantedDirection() {
    if (Input::IsHeld(Key::Q)) return -kUp;
    if (Input::IsHeld(Key::E)) return kUp;
    return kForward * Input::Axis("Vertical") + kRight * Input::Axis("Horizontal");
}

}  // namespace

void CamCon::OnFrame() {
    if (Input::WasPressed()) startPos = Input::Pointer();
    if (Input::IsHeld()) Turn();
    Fly();
}

void CamCon::Turn() {
    // Pixels count downward and a positive pitch looks down, so the view follows the pointer.
    const Vec2 turn = (Input::Pointer() - startPos) * kDegreesPerPixel;
    startPos = Input::Pointer();
    Obj().SetRotation(YawRotation(turn.x) * Obj().Rotation() * AngleAxis(turn.y, kRight));
}

void CamCon::Fly() {
    Obj().SetPosition(Obj().Position() + Obj().Rotation() * WantedDirection() * (kSpeed * Clock::Delta()));
}

}  // namespace wl
