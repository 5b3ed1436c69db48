/*
 * Spawns test units and signs in at a click. TestButton's click only sends the login request; the
 * answer comes back later as a CResAccountLogin event, for which the button listens from OnStart
 * until OnDestroy.
 */
#include "net/test_tools/click_handlers.h"

#include "battle_scene/placement/input_to_event.h"
#include "core/common/settings.h"
#include "core/events/event_manager.h"
#include "engine/input/input.h"
#include "engine/room/room.h"
#include "engine/ui/label.h"
#include "net/api/account.h"
#include "net/test_tools/test_unit_control.h"

namespace wl {
namespace {

constexpr float kDropHeight = 5;

}  // namespace

void OnClickSpawn::OnClick() {
    if (!Room::IsInRoom()) return;
    const Ref<Object> unit =
        Room::CreateOwnObject(kUnitTemplate, InputToEvent::inputHitPos + kUp * kDropHeight);
    // The target's position is copied now, so the unit does not follow a Target that moves
    // afterwards.
    if (unit) unit->Get<TestUnitControl>()->Target = Target->Position();
}

void TestButton::OnStart() { CEventManager::Instance().AddListener(this, &TestButton::ResponseLogin); }

void TestButton::OnDestroy() { CEventManager::Instance().DelListeners(this); }

void TestButton::OnClickEvent() {
    ReqAccountLogin({.account_id = Settings::Current().testAccountId}).SendRequest();
}

void TestButton::ResponseLogin(const CResAccountLogin& answer) {
    Obj().GetInTree<Label>()->SetText("데이터 받기 성공, Result : " + answer.data.account_id);
}

void ServerTest::OnFrame() { Input::WasPressed(Key::A); }

}  // namespace wl
