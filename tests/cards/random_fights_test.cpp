#include <map>
#include <random>

#include "cards/card_test.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

constexpr int kFightSeconds = 300;
constexpr int kSecondsBetweenPlays = 4;
constexpr int kMiddleOpensAt = 120;
/// A little longer than the best Stone Wall can shut a lane.
constexpr int kStuckAfterSeconds = 12;

/// A whole match of random plays by both sides, whose bases never fall.
class RandomFights : public CardTest, public testing::WithParamInterface<int> {
protected:
    void PlayAnyCard(ETeam team) {
        const bool isSkill = Roll(0, 2) == 0;
        const int key = isSkill ? Roll(101, 116) : Roll(1001, 1020);
        // Anywhere at all, so that some land on towers and walls.
        const Vec3 spot = At(Roll(-58, 58) / 10.f, Roll(isSkill ? -100 : 0, 105) / 10.f);
        Summoner(team).SpawnCard(key, Roll(0, 3), Field::ForSide(team, spot));
    }

    /// Called every second.
    void Watch(const EntityController& unit) {
        const Vec3 at = unit.GetPosition();
        SCOPED_TRACE(
            fmt::format("{} at ({}, {}, {}) after {} s", unit.Obj().Name(), at.x, at.y, at.z, Clock::Time()));
        // The wings of a swarm played at the edge appear beside the field, and fly in.
        const float margin = unit.m_nTableKey == 1017 ? 1 : 0.01f;
        EXPECT_LE(std::abs(at.x), Field::kHalfWidth + margin);
        EXPECT_LE(std::abs(at.z), Field::kHalfLength + 0.01f);
        EXPECT_NEAR(at.y, Field::kGroundY, 0.05f);
        EXPECT_FALSE(unit.IsAirborne);

        Record& record = m_records[unit.ViewID];
        const bool hasFought = unit.m_fElapsedTime < 1;
        const bool isPinned = Has(unit, ECondition::Stun) || Has(unit, ECondition::Hold);
        if (hasFought || isPinned || Distance(at, record.position) > 0.5f) record = {at};
        EXPECT_LT(++record.secondsThere, kStuckAfterSeconds);
    }

    static EntityList AllCreatures() {
        return Entities().FindTargetListInRange({}, ETeam::Neutral, std::numeric_limits<float>::infinity());
    }

    static void MendBases() {
        for (const ETeam team : {ETeam::Red, ETeam::Blue}) {
            Entities().FindControllerListByKey(team, 5302).at(0)->m_nHP = 1'000'000;
        }
    }

private:
    struct Record {
        Vec3 position;
        int secondsThere = 0;
    };

    int Roll(int min, int max) { return min + static_cast<int>(m_dice() % (max - min + 1)); }

    std::mt19937 m_dice{static_cast<unsigned>(GetParam())};
    std::map<int, Record> m_records;
};

TEST_P(RandomFights, LeaveNobodyStuckAndNothingBehind) {
    Step();
    const int objectsAtStart = World::ObjectCount();

    for (int second = 0; second < kFightSeconds && !HasFailure(); ++second) {
        if (second == kMiddleOpensAt) m_arena->OpenMiddle();
        if (second % kSecondsBetweenPlays == 0) {
            for (const ETeam team : {ETeam::Red, ETeam::Blue}) PlayAnyCard(team);
        }
        MendBases();
        RunFor(1);
        for (const auto& unit : AllCreatures()) Watch(*unit);
    }

    // Twice, for the hatchlings and the risen; and once more for the young of those already dying.
    for (int round = 0; round < 3; ++round) {
        for (const auto& unit : AllCreatures()) Kill(*unit);
        RunFor(3.5);
    }
    RunFor(30);  // A mine may lie that long.
    EXPECT_EQ(World::ObjectCount(), objectsAtStart);
    EXPECT_EQ(MissingAssets::List(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomFights, testing::Range(1, 11));

}  // namespace
}  // namespace wl
