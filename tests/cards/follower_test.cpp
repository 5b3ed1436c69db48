// What the client that is not the master makes of the cards, and how it carries on when the master is lost.

#include "cards/card_test.h"

namespace wl {
namespace {

// Here the simulated peer is the master and the battle under test merely follows. Objects and hits
// arrive as messages from the host.
class Follower : public BattleTest {
protected:
    Ref<EntityController> Receive(const char* path, const NetValues& data, const Vec3& position = At(0, 4)) {
        const int view = m_host.CreateRoomObject(path, position, data);
        // The step delivers the message; before it the view could not be found here.
        Step();
        return Room::Find(view)->Get<EntityController>();
    }
    void Hit(const EntityController& entity, int damage) {
        m_host.Call(entity.ViewID, "RpcHitted", {ETeam::Blue, UnitAttackType::All, damage, 0, ""});
        Step();
    }

    RoomPeer& m_host = StartAgainstHost();
};

TEST_F(Follower, DecidesNothingAndOnceMasterClearsAwayWhatIsLeft) {
    const auto enemy = Receive("Models/sloth_red", {kSloth, ETeam::Red, 0});
    const auto monitor = Receive("Models/monitor_red", {1016, ETeam::Red, 1}, At(3, -6));
    // Read now, because the monitor is gone by the end. It is the number of young expected then.
    const int brood = Truncate(monitor->Row()._skill_active_1);
    Hit(*monitor, 9999);
    std::vector<int> views = {
        m_host.CreateRoomObject("Prefabs/TurtleBomb", At(0, 4), {ETeam::Blue, 1.f, 2.f, 50.f, ""}),
        m_host.CreateRoomObject("Prefabs/FieldEffectHeal", At(0, 4),
                                {ETeam::Red, UnitAttackType::All, 2.f, 1.f, 5.f, "", ""}),
    };
    for (const int key : {104, 106, 110, 113, 116}) {
        views.push_back(m_host.CreateRoomObject("Prefabs/" + ComUtil::GetSkillName(key), At(0, 4),
                                                {key, ETeam::Blue, 0}));
    }
    m_host.Call(views.back(), "RpcHitEffect", {At(0, 4)});
    RunFor(12);
    // Twelve seconds on, everything is still there: a follower leaves removal to the master.
    for (const int view : views) EXPECT_TRUE(Room::Find(view));

    m_host.Leave();
    // With the host gone this client takes over, removes the leftovers and hatches the monitor's
    // young. The enemy under the Blue skills must still be unhurt.
    Step(4);
    for (const int view : views) EXPECT_FALSE(Room::Find(view));
    EXPECT_EQ(enemy->m_nHP, enemy->MaxHP());
    EXPECT_TRUE(enemy->GetEntity()->GetConditions().empty());
    EXPECT_FALSE(monitor);
    EXPECT_EQ(std::ssize(Entities().FindControllerListByKey(ETeam::Red, 2001)), brood);
}

TEST_F(Follower, LaggingPhoenixRisesInTimeForTheNextHit) {
    const auto phoenix = Receive("Models/phoenix_red", {1018, ETeam::Red, 1});
    Hit(*phoenix, 9999);
    RunFor(phoenix->Row()._skill_active_1 + 1.8);
    m_host.Call(phoenix->ViewID, "RpcTransition", {ETransition::Lost});
    // The hit follows the transition at once. The phoenix must first take its risen health, a
    // share of its full health, and then lose 56; in the other order the rise would wipe out the
    // loss.
    Hit(*phoenix, 56);
    RunFor(1);
    EXPECT_EQ(phoenix->m_nHP, Truncate(phoenix->Stat(EEntityStat::HP) * phoenix->Row()._skill_active_2) - 56);
    EXPECT_EQ(phoenix->CurStateID(), EAIStateID::Patrol);
    // A second phoenix here would mean that it had risen twice.
    EXPECT_EQ(Creatures(ETeam::Red).size(), 1u);
}

}  // namespace
}  // namespace wl
