/*
 * Keeps one team choice across scene loads: the accessor searches the world on each call and
 * creates the holder only when none is found.
 */
#pragma once

#include "core/common/enums.h"
#include "engine/world/world.h"

namespace wl {

/// Holds a side across scene loads.
class GlobalData : public Component {
public:
    static GlobalData& Instance() {
        if (const auto existing = World::FindComponent<GlobalData>()) return *existing;
        Object& object = World::Create("_GlobalData");
        object.KeepAcrossScenes();
        return object.Add<GlobalData>();
    }

    ETeam myTeam = ETeam::Red;
};

}  // namespace wl
