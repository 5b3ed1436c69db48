#pragma once

#include <string>
#include <vector>

#include "battle/entity/entity_controller.h"
#include "battle/entity/tower_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "core/common/com_util.h"
#include "support/battle_test.h"

namespace wl {

inline constexpr int kSloth = 1001;
inline constexpr int kBat = 1011;

constexpr Vec3 At(float x, float z) { return {x, Field::kGroundY, z}; }

/// A running battle in which a test sets up units and skills one by one.
class CardTest : public BattleTest {
protected:
    CardTest() { StartBattle(); }

    static Ref<Object> Create(const std::string& path, const Vec3& position, NetValues data, float yaw = 0) {
        return Room::CreateRoomObject(path, position, YawRotation(yaw), std::move(data));
    }

    static Ref<Object> Cast(int key, ETeam team, const Vec3& position, int level = 0) {
        return Create("Prefabs/" + ComUtil::GetSkillName(key), position, {key, team, level});
    }

    static int Lost(const EntityController& entity) { return entity.MaxHP() - entity.m_nHP; }
    static void Kill(EntityController& entity) {
        entity.Hitted(OpponentOf(entity.TeamType), UnitAttackType::All, 1'000'000);
    }
    static bool Has(const EntityController& entity, ECondition kind) {
        return entity.GetEntity()->IsActiveCondition(kind);
    }
    static std::vector<ECondition> ConditionsOf(const EntityController& entity) {
        std::vector<ECondition> kinds;
        for (const auto& entry : entity.GetEntity()->GetConditions()) kinds.push_back(entry.first);
        return kinds;
    }
    /// Neutral at first, when its `m_nHP` counts the damage that Blue has dealt.
    static EntityController& TopTower() { return *Entities().TowerTop; }
};

}  // namespace wl
