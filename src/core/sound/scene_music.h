#pragma once

#include "core/sound/sound_manager.h"
#include "engine/world/object.h"

namespace wl {

/// Beside the camera's audio source: the tune that a scene opens with, when its controller starts none.
/// It goes through the sound manager, which applies the player's settings and can stop it.
class SceneMusic : public Component {
public:
    explicit SceneMusic(ESoundID eTune) : m_eTune(eTune) {}

private:
    void OnStart() override {
        SoundManager& sound = SoundManager::Instance();
        sound.SetListnerTransform(Obj());
        sound.PlayBGM(m_eTune);
    }

    ESoundID m_eTune;
};

}  // namespace wl
