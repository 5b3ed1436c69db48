/*
 * Fights missions from the mission page to the result and back, and checks stars, locks, gems and
 * music. Enter starts a mission by its slot, Storm forces either outcome quickly, and
 * ReturnToMissions reopens the page, where Locks can count. Gems are compared with m_nGems, the
 * balance before the test.
 */
#include "core/sound/sound_manager.h"
#include "core/tables/table_mission.h"
#include "engine/audio/audio.h"
#include "flows/sub_page_test.h"
#include "net/client/client_manager.h"
#include "support/match_play.h"

namespace wl {
namespace {

using TORVA::TBL::table_mission;

class Mission : public SubPageTest {
protected:
    void Enter(std::size_t place) {
        Press("OnClickMission");
        Tap("UIMissionSlot/OnClickSlot", place);
        WaitFor("UIBattleMainMission");
    }
    /// Ends the battle in a few seconds, with the help of free units at the other side's gate.
    void Storm(ETeam eWinner) {
        // Eight units alternate between x -2 and 2. For a Blue win they appear at z -8.5, deep in
        // Red's half, and for a Red win at 8.5.
        for (int i = 0; i < 8; ++i) {
            Do(fmt::format("play {} 1001 3 {} {}", static_cast<int>(eWinner), i % 2 ? 2 : -2,
                           eWinner == ETeam::Blue ? -8.5 : 8.5));
        }
        WaitFor("PageMissionResult", 60);
    }
    void InspectResult(const std::string& name) {
        WaitFor("OnClickGoLobby");
        Wait(1);
        InspectInBothLanguages(name);
    }
    void InspectInBothLanguages(const std::string& name) {
        // English comes last and stays set, so the tests can go on to compare English texts such
        // as "Clear".
        for (const Language language : {Language::Korean, Language::English}) {
            Prefs::SetInt(ComType::PREF_LANGUAGE, static_cast<int>(language));
            Inspect(name);
        }
    }
    void ReturnToMissions() {
        Tap("OnClickGoLobby");
        WaitForScene("Lobby");
        Wait(0.2);
        EXPECT_FALSE(Sees("PopupMessage"));
        Press("OnClickMission");
    }
    std::size_t Locks() { return FindAll("UIMissionSlot/m_Dim").size(); }
    int StoredGems() { return m_server.StoredAccount(m_sid).gem; }

    // Initialized after the base class has been constructed, so the sid is known, and before the
    // test body can earn anything.
    const int m_nGems = StoredGems();
};

TEST_F(Mission, AWinIsPaidOnceShownWithItsStarsAndOpensTheNext) {
    Enter(0);
    WaitUntil([&] { return !CreaturesOf(*this, ETeam::Red).empty(); });
    Shot("mission_battle");
    PlayUnitsUntil(*this, [this] { return Sees("ef_ui_qel_winFire") || Sees("PageMissionResult"); });
    InspectResult("mission_won");
    EXPECT_EQ(Text("m_TxtResult"), "Clear");
    const int nReward = table_mission::Data::GetItem(1)->_reward_value;
    EXPECT_EQ(Text("m_TxtCoin"), std::to_string(nReward));
    // Towers are counted while the battle is still loaded. The win gives one star and each Blue
    // tower another, so two towers make three.
    const auto entities = EntitiesOn(*this);
    const auto nTowers = std::ranges::count_if(entities, [](const SeenEntity& entity) {
        return entity.kind == "TowerController" && entity.team == ETeam::Blue;
    });
    ReturnToMissions();
    InspectInBothLanguages("missions_after_a_win");
    EXPECT_EQ(std::ssize(FindAll("m_Star")), 1 + nTowers);
    // Of fifteen missions the first two are now open.
    EXPECT_EQ(Locks(), 13u);

    Enter(0);
    Storm(ETeam::Blue);
    InspectResult("mission_won_again");
    // The same mission again: the page shows no pay, and the balance below must have grown by one
    // reward, not two.
    EXPECT_EQ(Text("m_TxtCoin"), "0");
    ReturnToMissions();
    EXPECT_EQ(StoredGems(), m_nGems + nReward);
    EXPECT_EQ(GoldAndGems().second, m_nGems + nReward);
}

TEST_F(Mission, ALossIsNotReported) {
    Enter(0);
    Storm(ETeam::Red);
    // Once the winner is known the battle refuses further units, even for the winning side.
    EXPECT_THROW(Do("play Red 1001 3 2 8.5"), std::exception) << "the match is decided";
    InspectResult("mission_lost");
    EXPECT_EQ(Text("m_TxtResult"), "Fail");
    ReturnToMissions();
    EXPECT_EQ(Locks(), 14u);
    EXPECT_EQ(StoredGems(), m_nGems);
}

TEST_F(Mission, TheBattleTunePlaysAtThePlayersVolumeUntilTheEndAsInTheTutorial) {
    SoundManager& sound = SoundManager::Instance();
    // Collects a volume for each source playing the tune, so comparing with a single value also
    // proves that it does not play twice.
    const auto volumesOfTheTune = [&] {
        std::vector<float> volumes;
        for (const auto& source : World::FindComponents<AudioSource>()) {
            if (source->IsPlaying() && source->Clip() == sound.LoadAudioClip(ESoundID::bgm_battle)) {
                volumes.push_back(source->Volume());
            }
        }
        return volumes;
    };
    sound.SetBgmVolume(0.25f);
    Enter(0);
    EXPECT_EQ(volumesOfTheTune(), std::vector{0.25f});
    Storm(ETeam::Red);
    // The tune must be silent as soon as the result page is there, before the player leaves.
    EXPECT_TRUE(volumesOfTheTune().empty());

    WaitFor("OnClickGoLobby");
    ReturnToMissions();
    Do("scene Game_tuto");
    WaitFor("PopupGameTuto");
    EXPECT_EQ(volumesOfTheTune(), std::vector{0.25f});
}

TEST_F(Mission, ARefusedClearPaysNothingSaysSoAndLetsThePlayerLeave) {
    Enter(0);
    // Changed only after Enter, so the battle runs as usual and it is the report at its end that
    // names the wrong mission.
    ClientManager::Instance().m_MissionKey = 99;  // The server knows no such mission.
    Storm(ETeam::Blue);
    WaitFor("PopupMessage");
    EXPECT_TRUE(TakeError("OnResSetMissionComplete"));
    Press("PopupMessage/OnClickOK");
    WaitFor("OnClickGoLobby");
    ReturnToMissions();
    EXPECT_EQ(Locks(), 14u);
    EXPECT_EQ(GoldAndGems().second, m_nGems);
}

TEST_F(Mission, AKeyThatIsNoMissionsLeadsBackToTheLobby) {
    const auto first = table_mission::Data::GetItem(1);
    table_mission::Data::Clear();
    table_mission::Data::Add(*first);
    // Three levels of fifteen make 1 to 45, so 0 and 46 lie just outside. 7 lies within, but its
    // row has gone with the cleared table.
    for (const int nKey : {0, 46, 7}) {
        Do(fmt::format("scene Game_mission {}", nKey));
        Wait(1);
        EXPECT_TRUE(TakeError(fmt::format("There is no mission {}", nKey)));
        EXPECT_TRUE(Sees("PageMain"));
    }
    // The mission left in the table can still be entered after the three failures.
    Enter(0);
}

}  // namespace
}  // namespace wl
