#pragma once

#include "engine/world/component.h"

namespace wl {

struct CResAccountLogin;

/// Drops a test unit where the field was last hit.
class OnClickSpawn : public Component {
public:
    static constexpr const char* kUnitTemplate = "Prefabs/TestUnit";

    void OnClick();

    Ref<Object> Target;  ///< Where the units walk to.
};

/// Signs in as the test account, and shows the answer on its label.
class TestButton : public Component {
public:
    void OnClickEvent();

private:
    void OnStart() override;
    void OnDestroy() override;
    void ResponseLogin(const CResAccountLogin& answer);
};

// Stubs to try things out in.
class OnClickMove : public Component {
public:
    void OnClick() {}
};

class ServerTest : public Component {
    void OnFrame() override;
};

}  // namespace wl
