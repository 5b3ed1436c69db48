/*
 * Checks push notices, invitations to a match, rewarded adverts and the renewal offer on a bare
 * stage. Most results are gathered in strings that only grow, so one comparison at the end shows
 * which callbacks ran, in what order and how often.
 */
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/tables/table_shop.h"
#include "engine/services/push_service.h"
#include "flows/stage_test.h"
#include "lobby/popups/refresh_message.h"
#include "net/api/match.h"
#include "net/services/push.h"

namespace wl {
namespace {

class OnlineServicesTest : public StageTest, public Referable {
public:
    void OnInvitation(const CEventConfirmFrieldlyBattle& invitation) {
        m_invitations += invitation.strNickname + " in " + invitation.strRoomName;
    }

    std::string m_invitations;
};

TEST_F(OnlineServicesTest, ANoticeComesThroughTheServerWhileThereIsAPush) {
    Push& push = m_stage->Obj().Add<Push>();
    Wait(0.5);
    const auto notify = [this] {
        ReqPushMessage({.message = "Hello", .account_sid = Account().nSID}).SendRequest();
        Wait(0.5);
    };
    notify();
    EXPECT_EQ(Text("PopupMessage/description"), "Hello");
    Tap("PopupMessage/OnClickOK");

    // Without the component nobody receives the same notice, so no popup may follow.
    push.Destroy();
    Wait(0.1);
    notify();
    EXPECT_FALSE(Sees("PopupMessage"));
}

TEST_F(OnlineServicesTest, AnInvitationCountsOnlyInTheLobbyAndNonsenseNowhere) {
    Push& push = m_stage->Obj().Add<Push>();
    Wait(0.1);
    CEventManager::Instance().AddListener(this, &OnlineServicesTest::OnInvitation);
    // The battle comes first, while m_invitations must still be empty; the text is not reset
    // between the rounds.
    for (const ESceneType eScene : {ESceneType::Game, ESceneType::Lobby}) {
        m_stage->m_eCurScene = eScene;
        push.OnMessageReceived({});
        // Empty text, broken JSON, an array and an object with another key must all be ignored
        // without a popup; only the last is an invitation.
        for (const char* text :
             {"", "{", "[2]", R"({"key": 3})", R"({"key": 1, "room_name": "den", "nickname": "Bob"})"}) {
            push.OnMessageReceived({.data = {{"data", text}}});
        }
        EXPECT_EQ(m_invitations, eScene == ESceneType::Lobby ? "Bob in den" : "");
        EXPECT_FALSE(Sees("PopupMessage"));
    }
}

TEST_F(OnlineServicesTest, OnlyTheLastCallerHearsOfARewardedAdvert) {
    Ads& ads = *World::FindComponent<Ads>();
    std::string heard;
    const auto listener = [&heard](std::string name) {
        // The name is captured by value because the callback outlives the call that made it.
        return [&heard, name](bool bWatched) { heard += name + (bWatched ? " watched" : " did not"); };
    };
    // No advert is available yet, so the call is refused and "early" must never turn up in
    // `heard`.
    EXPECT_FALSE(ads.ShowAds(listener("early")));
    Adverts::SetAvailable(true);
    EXPECT_TRUE(ads.ShowAds(listener("first")));
    EXPECT_TRUE(ads.ShowAds(listener("second")));
    Wait(1.5);
    EXPECT_EQ(Text("HouseAdvert/Seconds"), "4");
    // Together with the 1.5 seconds before, this lasts past the end of the countdown.
    Wait(4);
    EXPECT_EQ(heard, "second watched");
}

TEST_F(OnlineServicesTest, TheRenewalOfferNamesItsPriceAndRunsOneChoice) {
    const int nPrice = TORVA::TBL::table_shop::Data::GetItem(20001)->_price1_value;
    std::string chosen;
    // Close stands between the two choices and must add nothing, which leaves "gold " followed by
    // "advert".
    for (const char* button : {"OnClickCoin", "Close", "OnClickAd"}) {
        Dialogs()
            .GetPopup<RefreshMessage>(EUIDialog::RefreshMessage)
            ->Init([&] { chosen += "gold "; }, [&] { chosen += "advert"; });
        Wait(0.3);
        EXPECT_EQ(Text("coin"), std::to_string(nPrice));
        Shot("renewal");
        Tap(button);
        EXPECT_FALSE(Sees("RefreshMessage"));
    }
    EXPECT_EQ(chosen, "gold advert");
}

}  // namespace
}  // namespace wl
