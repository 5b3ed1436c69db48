/*
 * Attaches one camera tool at a time to an orthographic camera at z = -10, feeds it pointer, touch
 * or key input, and checks the resulting position, direction or lens size. Input takes effect only
 * as frames pass, so each change is followed by steps.
 */
#include "battle_scene/camera/cam_shake.h"
#include "battle_scene/camera/tools/cam_con.h"
#include "battle_scene/camera/tools/cam_zoom.h"
#include "battle_scene/camera/tools/drag_map.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace wl {
namespace {

class CameraTest : public EngineTest {
protected:
    // The press gets a frame of its own before the pointer moves, and the button stays down at the
    // end.
    void Drag(const Vec2& from, const Vec2& to) {
        InputFeed::MovePointer(from);
        InputFeed::SetButton(PointerButton::Primary, true);
        Step();
        InputFeed::MovePointer(to);
        Step(2);
    }

    Object& m_eye = World::Create("Camera", {0, 0, -10});
    Camera& m_camera = m_eye.Add<Camera>(CameraDef{.lens = {.orthographic = true}});
};

TEST_F(CameraTest, OverlappingShakesEndAndKeepOtherMovement) {
    CamShake& shake = m_eye.Add<CamShake>();
    Step();
    shake.Act();
    EXPECT_GT(Distance(m_eye.Position(), {0, 0, -10}), 0);
    for (int frame = 1; frame <= 20; ++frame) {
        // Twenty moves of one unit have to add up to x = 20, although the second shake starts
        // while the first is still running.
        m_eye.SetPosition(m_eye.Position() + kRight);
        if (frame == 2) shake.Act();
        Step();
    }
    for (int frame = 0; frame < 3; ++frame, Step())
        EXPECT_LT(Distance(m_eye.Position(), {20, 0, -10}), 1e-4f);
}

TEST_F(CameraTest, TwoFingersZoomDownToALimit) {
    m_eye.Add<CamZoom>().camera = m_camera;
    InputFeed::SetTouch(0, {100, 100});
    InputFeed::SetTouch(1, {200, 100});
    Step(2);
    // Each pixel between the fingers is worth half a unit: 100 to 104 apart gives 3, 300 stops at
    // the limit of 0.1, and 290 adds 5 to that. Spreading beyond the limit is not saved up.
    for (const auto& [x, size] : {std::pair(204.f, 3.f), {400, 0.1f}, {390, 5.1f}}) {
        InputFeed::SetTouch(1, {x, 100});
        Step(2);
        EXPECT_NEAR(m_camera.lens.orthographicSize, size, 1e-4f);
    }
}

TEST_F(CameraTest, ADraggedMapKeepsItsPointUnderThePointer) {
    m_eye.Add<DragMap>();
    Drag({640, 360}, {800, 300});
    EXPECT_LT(Distance(m_camera.WorldToScreen(Vec3(0)), {800, 300, 10}), 0.1f);
}

TEST_F(CameraTest, TheFreeCameraTurnsWithThePointerAndFliesWhereItLooks) {
    m_eye.Add<CamCon>();
    Drag({100, 400}, {1000, 100});
    // The drag of 900 across and 300 up turns the camera by 90 and 30 degrees, a tenth of a degree
    // per pixel.
    EXPECT_LT(Distance(m_eye.Forward(), Euler(-30, 90, 0) * kForward), 1e-3f);
    InputFeed::SetKey(Key::W, true);
    RunFor(1);
    EXPECT_LT(Distance(m_eye.Position(), Vec3(0, 0, -10) + m_eye.Forward() * 5.f), 0.2f);
}

}  // namespace
}  // namespace wl
