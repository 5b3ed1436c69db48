/*
 * Checks the identity, advert, analytics and collation services, each through its public calls
 * and, where it matters, across a restart of the engine.
 */
#include <gmock/gmock.h>

#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/collation.h"
#include "engine/services/identity.h"
#include "engine/world/clock.h"
#include "engine/world/templates.h"
#include "support/engine_test.h"

namespace wl {
namespace {

using testing::ElementsAre;

class ServicesTest : public EngineTest {
protected:
    // The callback writes to a local variable, so the answer has to come within this one step.
    bool SignIn() {
        bool signedIn = false;
        GameServices::SignIn([&](bool success) { signedIn = success; });
        Step();
        return signedIn;
    }

    void ShowAdvert() {
        Adverts::Show("rewarded", [this](AdvertOutcome outcome) { m_outcomes.push_back(outcome); });
    }

    std::vector<AdvertOutcome> m_outcomes;
};

TEST_F(ServicesTest, IdentitiesOutliveARestartAndGuidsDoNotFollowTheSeed) {
    EXPECT_FALSE(SignIn());
    GameServices::Activate();
    EXPECT_TRUE(SignIn());
    const std::string device = DeviceId(), user = GameServices::UserId(), guid = NewGuid();
    EXPECT_NE(device, user);
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    Restart();
    // The activation does not survive the restart, so the user number is empty until the next
    // sign-in and then is the same as before.
    EXPECT_EQ(GameServices::UserId(), "");
    GameServices::Activate();
    EXPECT_TRUE(SignIn());
    EXPECT_EQ(DeviceId(), device);
    EXPECT_EQ(GameServices::UserId(), user);
    EXPECT_NE(NewGuid(), guid);
}

TEST_F(ServicesTest, AnAdvertFailsIsSkippedOrRunsOutOnRealTime) {
    Templates::Register(std::string(Adverts::kScreenTemplate), [](Object&) {});
    Adverts::Initialize("1");
    // No advert is available yet, so this one fails.
    ShowAdvert();
    Step();

    Adverts::SetAvailable(true);
    ShowAdvert();
    Adverts::Skip();
    Step();

    // Game time stands still from here on, yet the advert must end. It is still shown half a
    // second before its duration is up, and gone half a second after.
    Clock::SetTimeScale(0);
    ShowAdvert();
    RunFor(Adverts::Duration() - 0.5);
    EXPECT_TRUE(World::Find("HouseAdvert"));
    RunFor(1);
    EXPECT_FALSE(World::Find("HouseAdvert"));
    EXPECT_THAT(m_outcomes,
                ElementsAre(AdvertOutcome::Failed, AdvertOutcome::Skipped, AdvertOutcome::Finished));
}

TEST_F(ServicesTest, AnalyticsEventsAreAppendedOneALine) {
    Analytics::Record(Analytics::kTutorialBegin);
    Analytics::Record(Analytics::kEarnVirtualCurrency,
                      {{Analytics::kValue, 5}, {Analytics::kItemName, "a\nb"}});
    const std::string text = ReadFile(m_profile.Path() / Analytics::kFile).value();
    // Two events give two line breaks: the one inside the item name is written as an escape and
    // does not split its line.
    EXPECT_EQ(std::ranges::count(text, '\n'), 2);
    EXPECT_THAT(text, testing::HasSubstr(R"("parameters":{"value":5,"item_name":"a\nb"})"));
}

TEST_F(ServicesTest, NamesSortAsInTheDictionaryOfTheLanguage) {
    std::vector<std::string> names{"Zoe", "가람", "émile", "bob", "Eve"};
    std::ranges::sort(names, DictionaryOrder{Language::English});
    // Sorting by bytes would put both capitalised names before "bob" and "émile" after it. English
    // order places letters before case and accents, with Hangul last, whereas Korean order puts
    // Hangul before Latin.
    EXPECT_THAT(names, ElementsAre("bob", "émile", "Eve", "Zoe", "가람"));

    EXPECT_TRUE(DictionaryOrder{Language::Korean}("가람", "bob"));
}

}  // namespace
}  // namespace wl
