#pragma once

#include <string>

#include "battle/fields/battle_object.h"

namespace wl {

/// Blows up when its fuse has burnt down. Data: side, fuse, radius, damage, sound.
class TimeBomb : public BattleObject {
public:
    Ref<Object> m_goModel;
    Ref<Object> m_goExplotion;  ///< Inactive until the blast.

private:
    void OnStart() override;
    void OnPose(const Vec3& position, const Quat& rotation) override {
        NetBehaviour::OnPose(position, rotation);
    }
    Routine CoBurn();
    void HitEnemies();

    float m_fTimer = 0;
    float m_fRange = 0;
    float m_fValue = 0;
    std::string m_strSound;
};

}  // namespace wl
