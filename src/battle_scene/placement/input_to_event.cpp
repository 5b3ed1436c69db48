/*
 * Casts the pointer into the battlefield and sends messages to the object that it hits. A frame
 * handles the press, then the release, then the drag, and `lastGo` carries the target from one
 * frame to the next. `RaycastObject` runs before each message, because it also leaves the hit
 * point that receivers read from `inputHitPos`.
 */
#include "battle_scene/placement/input_to_event.h"

#include <utility>

#include "battle_scene/hud/battle_hud.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "engine/world/clock.h"

namespace wl {

void InputToEvent::OnStart() { m_Camera = Obj().Get<Camera>(); }

void InputToEvent::OnFrame() {
    if (m_Block || m_MoveFlag) return;
    currentPos = Input::Pointer();
    if (DetectPointedAtQuarn) goPointedAt = RaycastObject(currentPos);
    if (Input::WasPressed()) Press();
    if (Input::WasReleased()) Release();
    if (Input::WasPressed(PointerButton::Secondary)) BeginOn("OnPressRight");
    if (Dragging) Drag();
}

Ref<Object> InputToEvent::RaycastObject(const Vec2& screenPos) const {
    const auto hit = Physics::Raycast(m_Camera->RayThrough(screenPos), {"Ground", "SpawnArea"});
    if (!hit) return nullptr;
    inputHitPos = hit->point;
    return hit->collider->Obj();
}

void InputToEvent::BeginOn(std::string_view message) {
    pressedPosition = currentPos;
    lastGo = RaycastObject(currentPos);
    if (lastGo) lastGo->Send(message);
}

void InputToEvent::Press() {
    Dragging = true;
    if (const auto rig = Obj().Parent()) pressedObjectPosition = rig->Position();
    BeginOn("OnPress");
}

// Off the field the last object is kept, so that it still hears of the release.
void InputToEvent::Drag() {
    const Ref<Object> goHit = RaycastObject(currentPos);
    if (!goHit) return;
    lastGo = goHit;
    lastGo->Send("OnDrag");
}

void InputToEvent::Release() {
    // Cleared before any message goes out, so the next press starts without an old target.
    const Ref<Object> goTarget = std::exchange(lastGo, nullptr);
    pressedPosition = Vec2(0);
    Dragging = false;

    // Tested first: over the cancel area the target gets no "OnRelease", so a skill being aimed is
    // not played.
    if (const auto widget = Ui::ObjectUnderPointer(); widget && widget->Name() == kCancelArea) {
        if (const auto hud = BattleHud::OnScreen()) hud->SpawnCardCancel();
    } else if (goTarget) {
        // A click needs the pointer to be still on the object it last touched. The cast also
        // refreshes the hit point for the release; off the field it misses, and "OnRelease" goes
        // out alone with the last point hit.
        if (RaycastObject(currentPos) == goTarget) goTarget->Send("OnClick");
        goTarget->Send("OnRelease");
    }
}

Routine InputToEvent::CoMove(Vec3 target) {
    constexpr float kSpeed = 80;
    constexpr float kArrived = 0.01f;
    const Ref<Object> rig = Obj().Parent();
    // Makes `OnFrame` return early until the flight ends. At 80 units a second, a distance of 40
    // takes about half a second.
    m_MoveFlag = true;
    do {
        co_await EndOfFrame();
        rig->SetPosition(MoveTowards(rig->Position(), target, kSpeed * Clock::Delta()));
    } while (Distance(rig->Position(), target) >= kArrived);
    m_MoveFlag = false;
}

}  // namespace wl
