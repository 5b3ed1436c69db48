#pragma once

#include "engine/room/net_behaviour.h"

namespace wl {

/// Opens the sign-in panel once the room service answers.
class TestSceneLobby : public Component {
    void OnCreate() override;
};

/// Checks that a remote call gets through: the master sends one as soon as a second player is there.
class TestGameControl : public NetBehaviour {
public:
    TestGameControl() { Handle("SetArea", Sender::Master, &TestGameControl::SetArea); }

    void SetArea(bool /*AreaLeft*/) {}
    void SpawnUnit() {}
    void OnClickRoom();

private:
    void OnStart() override;
    Routine CoCheckAnotherPlayer();

    Ref<NetView> tolvanView;
};

}  // namespace wl
