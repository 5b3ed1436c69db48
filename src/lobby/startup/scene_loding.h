#pragma once

#include "core/framework/scene_base.h"

namespace wl {

/// The title scene. Its page carries the start-up, and leaves for the tutorial or the lobby.
class SceneLoding : public SceneBase {
public:
    void Initialize() override;
    Routine CoInitialize() override;
};

}  // namespace wl
