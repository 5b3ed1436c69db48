#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/entity/entity_controller.h"
#include "battle/entity/tower_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "core/common/com_util.h"
#include "core/tables/table_master_skill.h"
#include "support/battle_test.h"

namespace wl {

inline constexpr int kSloth = 1001;
inline constexpr int kBat = 1011;

constexpr Vec3 At(float x, float z) { return {x, Field::kGroundY, z}; }

/// A skill's five values at a level, as its table has them: `SkillValues(106, 1)[2]` is the second.
class SkillValues {
public:
    SkillValues(int key, int level) {
        const auto& row = *TORVA::TBL::table_master_skill::Data::GetItem(key);
        const auto at = [level](float base, auto step) { return base + static_cast<float>(step * level); };
        m_values = {
            at(row._effect_value1, row._effect_value_inc1), at(row._effect_value2, row._effect_value_inc2),
            at(row._effect_value3, row._effect_value_inc3), at(row._effect_value4, row._effect_value_inc4),
            at(row._effect_value5, row._effect_value_inc5)};
    }

    float operator[](int slot) const { return m_values.at(slot - 1); }
    int Whole(int slot) const { return static_cast<int>((*this)[slot]); }

private:
    std::array<float, 5> m_values;
};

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
    /// The damage of one blow by the table, times a special's factor.
    static int BlowOf(const EntityController& entity, float factor = 1) {
        const int power = entity.Row()._base_attackpower + entity.m_nLevel * entity.Row()._inc_attackpower;
        return static_cast<int>(static_cast<float>(power) * factor);
    }
    /// A dummy that outlasts any card, however the tables are balanced.
    Ref<EntityController> SpawnSturdy(ETeam team, int key, float x, float z) {
        const auto dummy = SpawnDummy(team, key, x, z);
        dummy->GetEntity()->SetItemValue(EEntityStat::HP, 10'000, false);
        dummy->m_nHP = dummy->MaxHP();
        return dummy;
    }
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
    static TowerController& TopTower() { return *Entities().TowerTop; }
};

}  // namespace wl
