#pragma once

#include "engine/world/object.h"

namespace wl {

/// Removes its object, on this client only, some time after it starts.
class AutoDestroy : public Component {
public:
    explicit AutoDestroy(float seconds = 2) : fDestroyTime(seconds) {}

    float fDestroyTime;

private:
    void OnStart() override { Obj().Destroy(fDestroyTime); }
};

}  // namespace wl
