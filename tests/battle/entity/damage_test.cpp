/*
 * Fights on a single client in a running match, with Blue's dummies as victims and Red as the
 * attacker. Victim places a target, Lay puts conditions on it, Hit damages it, and Lost reads the
 * outcome as the HP missing from the maximum. Since conditions and deaths run on the battle's
 * clock, most checks come in pairs just before and just after the moment at which something should
 * end.
 */
#include "battle/entity/tower_controller.h"
#include "battle/fields/damage_shield.h"
#include "battle_scene/world_hud/hud_controller.h"
#include "core/events/events.h"
#include "engine/ui/slider.h"
#include "net/client/client_manager.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;
using enum ECondition;

class Damage : public BattleTest {
protected:
    Damage() { StartBattle(); }

    Ref<EntityController> Victim(int key = kSloth, float x = 3) { return SpawnDummy(kBlue, key, x, 5); }
    static int Lost(const EntityController* entity) { return entity->MaxHP() - entity->m_nHP; }
    // A ranged hit, which a victim in a swarm ignores; tests that need a near one call Hitted
    // themselves.
    static void Hit(EntityController* entity, int damage, int effects = 0) {
        entity->Hitted(kRed, UnitAttackType::Range, damage, effects);
    }
    // Conditions count as debuffs unless told otherwise. That matters for immunity, which ends
    // debuffs and keeps them out, so a buff has to pass false.
    static void Lay(EntityController* entity, ECondition kind, float time, float value = 0,
                    bool debuff = true) {
        entity->SetCondition(kRed, kind, time, value, 2, debuff, "", false);
    }
    static bool Has(const EntityController* entity, ECondition kind) {
        return entity->GetEntity()->IsActiveCondition(kind);
    }
};

TEST_F(Damage, ShieldComesFirstThenImmunityThenWeakness) {
    // The shield takes its part first, even from an immune victim: 50 - 30 leaves 20. Weakness
    // raises only what gets through: (30 - 20) x 1.5 = 15, where the reverse order would give 45 -
    // 20 = 25. Fractions are cut off, so 15 x 1.5 = 22.5 costs 22.
    const struct {
        int shield;
        bool immune;
        float weakness;
        int hit, lost, shieldLeft;
    } kCases[] = {
        {0, false, 0, 30, 30, 0},     {50, false, 0, 30, 0, 20}, {20, false, 0, 30, 10, 0},
        {20, false, 0, 20, 0, 0},     {50, true, 0, 30, 0, 20},  {0, false, 0.5f, 15, 22, 0},
        {20, false, 0.5f, 30, 15, 0}, {0, true, 0.5f, 30, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        const auto victim = Victim();
        if (c.immune) Lay(victim, Immune, 5, 0, false);
        if (c.shield) Lay(victim, Shield, 5, c.shield);
        if (c.weakness) Lay(victim, Weakness, 5, c.weakness);
        Hit(victim, c.hit);
        EXPECT_EQ(Lost(victim), c.lost);
        EXPECT_EQ(victim->m_Shield ? victim->m_Shield->m_nHP : 0, c.shieldLeft);
    }
}

TEST_F(Damage, OwnSideAndShotsIntoASwarmDoNothing) {
    const auto victim = Victim();
    victim->Hitted(kBlue, UnitAttackType::Near, 10);
    // From here ranged hits miss and near ones still land. The amounts differ, so a loss of 7
    // shows that just the last hit counted.
    victim->SetInSwarm(true);
    Hit(victim, 10);
    victim->Hitted(kRed, UnitAttackType::Near, 7);
    EXPECT_EQ(Lost(victim), 7);
}

TEST_F(Damage, ANewShieldGetsItsFullTimeEvenAsTheOldOneRunsOut) {
    const auto victim = Victim();
    // The first shield runs out almost at once, when the second has already taken its place. Its
    // end must not remove the new one, which has 70 HP and a second of its own.
    Lay(victim, Shield, 0.01f, 50);
    Lay(victim, Shield, 1, 70);
    RunFor(0.9);
    ASSERT_TRUE(victim->m_Shield);
    EXPECT_EQ(victim->m_Shield->m_nHP, 70);
    RunFor(0.2);
    EXPECT_FALSE(victim->m_Shield);
}

TEST_F(Damage, LevelsRaiseTheMaximumAndHealsStopThere) {
    const auto victim = Victim();
    const auto& row = victim->Row();
    const auto gauge = victim->m_HUD_HP->Entries().front();
    // Neither upgrade fits the victim: one is for its kind on the other side, the other for
    // another kind on its own side.
    Summoner(kRed).UpgradeUnit(kSloth, 1);
    Summoner(kBlue).UpgradeUnit(kFox, 1);
    EXPECT_EQ(gauge.sprite->Name(), "0_Blue");

    // A level raises the maximum but not the HP, so the gauge drops below full. The factor 1.f in
    // the check keeps the division from being one of integers.
    Summoner(kBlue).UpgradeUnit(kSloth, 2);
    EXPECT_EQ(victim->m_nHP, row._base_hp);
    EXPECT_EQ(victim->MaxHP(), row._base_hp + 2 * row._inc_hp);
    EXPECT_EQ(gauge.sprite->Name(), "2_Blue");
    EXPECT_FLOAT_EQ(gauge.slider->Value(), 1.f * row._base_hp / victim->MaxHP());

    // The largest int there is: simply added to the HP it would overflow, so the heal must stop at
    // the maximum without that.
    victim->ReceiveHeal(kBlue, std::numeric_limits<int>::max(), "", "");
    EXPECT_EQ(Lost(victim), 0);
    EXPECT_EQ(gauge.slider->Value(), 1);
}

TEST_F(Damage, BuffsReplaceEachOtherAndItemsAddUp) {
    const auto victim = Victim();
    const float base = victim->Stat(EEntityStat::AtkSpeed);
    // The two items add up to a factor of 2. The second buff replaces the first instead of joining
    // it, so the speed is 2 x 0.75 = 1.5 times the base. When it ends, the first does not return,
    // though its five seconds are not over.
    victim->GetEntity()->SetItemValue(EEntityStat::AtkSpeed, 0.5f, true);
    victim->GetEntity()->SetItemValue(EEntityStat::AtkSpeed, 0.5f, true);
    Lay(victim, AtkSpeed, 5, 1);
    Lay(victim, AtkSpeed, 1, -0.25f);
    Lay(victim, MagicDef, 1, 9);
    EXPECT_FLOAT_EQ(victim->m_fAttackDelay, 1 / (base * 1.5f) + 0.1f);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(victim->Stat(EEntityStat::AtkSpeed), base * 2);
    EXPECT_TRUE(victim->GetEntity()->GetConditions().empty());
}

TEST_F(Damage, DamageOverTimeTicksOnceMoreThanItsWholeSeconds) {
    const auto poisoned = Victim(kSloth, -3);
    const auto carrier = Victim(kSloth, 3);
    const auto neighbour = Victim(kSloth, 4.5f);
    // Ticks come at the start and after each whole second: three seconds give 4 ticks, 2.5 s give
    // 3. The 12.9 is cut to 12 for each tick. The second condition spares its carrier and hurts
    // the neighbour 1.5 away.
    Lay(poisoned, DOT, 3, 12.9f);
    Lay(carrier, TransDamage, 2.5f, 10);
    RunFor(6);
    EXPECT_EQ(Lost(poisoned), 4 * 12);
    EXPECT_EQ(Lost(carrier), 0);
    EXPECT_EQ(Lost(neighbour), 3 * 10);
}

TEST_F(Damage, ATickMayKillAnEntityWhoseDeathClearsItsConditions) {
    const auto phoenix = Victim(kPhoenix);
    Lay(phoenix, MoveSpeed, 9, -0.5f);
    // With no duration it still ticks once, which kills. Conditions laid before and after it are
    // present when the death clears them all in the middle of that tick.
    Lay(phoenix, DOT, 0, kOverkill);
    Lay(phoenix, Weakness, 9, 1);
    RunFor(1.2);
    EXPECT_TRUE(phoenix->IsDead());
    EXPECT_TRUE(phoenix->GetEntity()->GetConditions().empty());
}

TEST_F(Damage, ImmunityEndsDebuffsAtOnceAndLetsOnlyBuffsIn) {
    const auto victim = Victim();
    Lay(victim, Stun, 9);
    Lay(victim, AttackPow, 9, 1, false);
    Lay(victim, Immune, 9, 0, false);
    Lay(victim, Hold, 9);
    Lay(victim, MoveSpeed, 9, 1, false);
    EXPECT_FALSE(victim->IsUnableControl());
    EXPECT_TRUE(Has(victim, AttackPow) && Has(victim, MoveSpeed));
}

TEST_F(Damage, StunAndHoldPinAUnitEvenWhenItsSpeedChanges) {
    for (const ECondition kind : {Stun, Hold}) {
        const auto fox = Spawn(kBlue, kFox, kind == Stun ? 3 : -3, 8);
        RunFor(0.5);
        Lay(fox, kind, 2);
        // The buff ends after 0.5 s, within the two of the stun or hold, so the speed changes
        // twice while the unit is pinned. Neither change may set it walking.
        Lay(fox, MoveSpeed, 0.5f, 0.5f, false);
        EXPECT_EQ(fox->IsUnableAttack(), kind == Stun);
        const Vec3 at = fox->GetPosition();
        RunFor(1.9);
        EXPECT_LT(Distance(at, fox->GetPosition()), 0.01f) << EnumName(kind);
        RunFor(1);
        EXPECT_GT(Distance(at, fox->GetPosition()), 0.5f) << EnumName(kind);
    }
}

TEST_F(Damage, WalkersAndFliersAreKnockedBackOrThrownUpAndLandAgain) {
    // Bits of the effects argument. With both set the victim is thrown up and comes down where it
    // stood, at z = 5; with the first alone it is pushed back, to a greater z.
    constexpr int kKnockback = 1;
    constexpr int kAirborne = 2;
    for (const auto& victim : {Victim(kSloth, 3), Victim(kDragonfly, -3)}) {
        Hit(victim, 1, kKnockback | kAirborne);
        RunFor(0.4);
        EXPECT_TRUE(victim->IsUnableAttack());
        EXPECT_GT(victim->GetPosition().y, 1.5f);
        ASSERT_TRUE(RunUntil([&] { return !victim->IsAirborne; }, 2));
        EXPECT_NEAR(victim->GetPosition().z, 5, 0.01);

        Hit(victim, 1, kKnockback);
        RunFor(2);
        EXPECT_GT(victim->GetPosition().z, 5.3f);
    }
}

TEST_F(Damage, TheDeadLeaveTheRegistryAtOnceAndTheFieldASecondLater) {
    const auto victim = Victim();
    const Ref<HUDController> gauge = victim->m_HUD_HP;
    Hit(victim, victim->m_nHP);
    // Neither a heal nor a condition reaches the dead, so the HP stays at 0.
    victim->ReceiveHeal(kBlue, 10, "", "");
    Lay(victim, Stun, 9);
    EXPECT_EQ(victim->m_nHP, 0);
    EXPECT_EQ(victim->CurStateID(), EAIStateID::Die);
    EXPECT_FALSE(Has(victim, Stun));
    EXPECT_FALSE(Entities().FindController(victim->ViewID));
    RunFor(0.9);
    EXPECT_TRUE(victim);
    RunFor(0.3);
    EXPECT_FALSE(victim);
    EXPECT_FALSE(gauge);
}

TEST_F(Damage, AKillEarnsExperienceWithAWitnessNearAndAUnitAnywhere) {
    Heard<CEventGainExp> gains;
    const auto kill = [&] { Hit(Victim(), kOverkill); };
    // The squirrel is 9 from the victim and witnesses the kill, but as a minion it does not count
    // as the unit that is also needed. The fox does, although it is 14 away. Moved to a distance
    // of 11, the squirrel no longer witnesses anything.
    const auto witness = SpawnDummy(kRed, kSquirrel, 3, -4);
    kill();
    EXPECT_TRUE(gains.events.empty()) << "no unit";

    SpawnDummy(kRed, kFox, 3, -9);
    kill();
    ASSERT_EQ(gains.events.size(), 1u);
    EXPECT_EQ(gains.events[0].eTeam, kRed);
    EXPECT_EQ(gains.events[0].nGetExp, Victim()->Row()._exp);

    witness->Obj().SetPosition({3, 1, -6});
    kill();
    EXPECT_EQ(Entities().RedTotalExp, gains.events[0].nGetExp) << "nobody near";
}

TEST_F(Damage, InTheTutorialOnlyRedUnitsStartWithOneHP) {
    // Set before the spawns, as the check reads the HP that they start with. The red squirrel is a
    // minion and keeps its full HP.
    ClientManager::Instance().m_bTuto = true;
    EXPECT_EQ(SpawnDummy(kRed, kSloth, 3, -5)->m_nHP, 1);
    EXPECT_EQ(Lost(SpawnDummy(kRed, kSquirrel, -3, -5)), 0);
    EXPECT_EQ(Lost(Victim()), 0);
}

}  // namespace
}  // namespace wl
