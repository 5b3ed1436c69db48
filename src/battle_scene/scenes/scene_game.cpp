#include "battle_scene/scenes/scene_game.h"

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/result/page_battle_result.h"
#include "battle_scene/scenes/bot_opponent.h"
#include "bot/league/bot_ai.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/room/room.h"
#include "lobby/friends/popup_friend.h"
#include "lobby/matching/page_matching.h"
#include "lobby/popups/popup_message.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

/// Counted in one frame's length for each poll: about five seconds at 30 frames a second.
constexpr float kBotPatience = 2;
/// How soon a refused request for the bot is made again.
constexpr double kBotAskAgainSeconds = 1;
constexpr float kPresentationSeconds = 2.5f;
constexpr int kStringResultLost = 11000;

bool IsGuest() { return Room::LocalPlayer() > 1; }

}  // namespace

void SceneGame::Initialize() {
    BattleScene::Initialize();
    Clock::SetTimeScale(kBattleSpeed);
    m_ClientMgr->IsDisconnectNoMove = false;
    StartRoutine(CheckGameBegin());
    m_UIPageMatching = m_UIMgr->GetPage<PageMatching>(EUIDialog::PageMatching);
    if (m_UIPageMatching) m_UIPageMatching->Open();
}

void SceneGame::InitEvent() {
    BattleScene::InitEvent();
    m_EventMgr->AddListener(this, &SceneGame::OnRecvFindRoom);
    m_EventMgr->AddListener(this, &SceneGame::OnRecvCreateRoom);
    m_EventMgr->AddListener(this, &SceneGame::OnRecvCreateFriendlyRoom);
    m_EventMgr->AddListener(this, &SceneGame::OnRecvGetRoomPlayer);
    m_EventMgr->AddListener(this, &SceneGame::OnCResCreateBot);
    m_EventMgr->AddListener(this, &SceneGame::OnRecvGameStart);
    m_EventMgr->AddListener(this, &SceneGame::OnEventStartGame);
    m_EventMgr->AddListener(this, &SceneGame::OnRecvGameFinish);
}

void SceneGame::OnRecvCreateFriendlyRoom(const CResInGameCreateWithFriend& res) {
    m_NetMgr->HideConnectServer();
    BattleScene::OnRecvCreateFriendlyRoom(res);
    // The friend may have set out for a battle since the lobby asked; he will not come, and the inviter hears
    // why as the lobby would have told him.
    if (const std::string strWhy = PopupFriend::WhyNotInvited(res.data.result, res.data.friend_nickname);
        !strWhy.empty())
        m_UIMgr->SetErrorMessage(strWhy, {m_ClientMgr, &ClientManager::AbandonMatch});
}

void SceneGame::OnRecvGetRoomPlayer(const CResInGameOtherAccount& res) {
    if (res.data.result == eResult::Success) return SetOpponent(res.data);
    if (m_UIPageMatching) m_UIPageMatching->OnClickMatchCancle();
}

void SceneGame::OnCResCreateBot(const CResCreateBot& res) {
    if (res.data.result == eResult::Success) {
        if (!m_bPlayerSeen) isBotBattle = true;
        return;
    }
    // A plain refusal means the room is held for a guest to whom the server has offered it. He may yet come;
    // if he does not, the bot is granted once his time is up. Any other answer, such as that for a room that
    // already has its opponent, will not change by asking.
    if (res.data.result != eResult::Fail) return;
    isBotReq = false;
    m_dBotAskAgainAt = Clock::Time() + kBotAskAgainSeconds;
}

Routine SceneGame::CheckGameBegin() {
    co_await CoFindOpponent();
    co_await CoWaitForSummoner();
    PresentPlayers();
    co_await Seconds(kPresentationSeconds);
    if (m_UIPageMatching) m_UIPageMatching->Obj().Destroy();
    co_await CoFlyIn();
    GameStart();
    if (isBotBattle) AddBot();
}

Routine SceneGame::CoFindOpponent() {
    float mCheckTime = 0;
    while (true) {
        co_await CoWaitForRoom();
        if (isBotBattle) {
            SetOpponent(DrawBotOpponent(m_DataMgr->m_MyInfo));
            co_return;
        }
        if (IsGuest() || !Room::OtherPlayers().empty()) break;
        mCheckTime += Clock::Delta();
        const bool bMayAsk = !isBotReq && Clock::Time() >= m_dBotAskAgainAt;
        if (mCheckTime > kBotPatience && bMayAsk && !m_ClientMgr->IsFriendlyBattle()) {
            ReqCreateBot({.room_name = Room::Name()}).SendRequest();
            isBotReq = true;
        }
        co_await Seconds(ComType::AI_UPDATE_TIME);
    }
    m_bPlayerSeen = true;
    m_NetMgr->RequestGetRoomPlayer(Room::Name());
    while (!m_GameState.bChkMatchPlayer || !m_GameState.bChkTolvan) {
        // A host who was lost before he answered leaves his guest to answer himself.
        if (IsGuest() && Room::IsMaster())
            m_MyController ? m_MyController->SendGameInfo() : InitSummoner(ETeam::Red);
        co_await Seconds(ComType::AI_UPDATE_TIME);
    }
}

void SceneGame::PresentPlayers() {
    const CAccount& me = m_DataMgr->m_MyInfo;
    CMatchPlayer& other = *m_EntityMgr->m_MatchPlayer;
    other.m_eTeam = OpponentOf(MyTeam());
    if (!m_UIPageMatching) return;
    m_UIPageMatching->DisplayInfo(MyTeam(), me.nLevel, me.nNickname, me.country,
                                  m_ClientMgr->GetDeckToPlay());
    m_UIPageMatching->DisplayInfo(other.m_eTeam, other.nLevel, other.nNickname, other.country,
                                  other.m_listUnit);
    m_UIPageMatching->AllReady();
}

void SceneGame::GameStart() {
    AnnounceStart();
    if (IsMatchRunning()) return;  // The master was quicker, and his start is already here.
    if (m_GameState.bGameStart) {
        RunMatch(EUIDialog::UIBattleMain);
    } else {
        m_NetMgr->RequestGameStart(Room::Name());
    }
}

void SceneGame::AddBot() {
    BotAI& bot = Obj().Add<BotAI>();
    SetUpBot(bot, m_EntityMgr->m_MatchPlayer->m_eTeam);
    bot.mThinkTime = BotAI::ThinkTimeFor(m_DataMgr->m_MyInfo.league_key);
}

void SceneGame::OnRecvGameStart(const CResInGameBegin&) { StartRoutine(CoSendStart()); }

// Only the master's call sends. Should he leave before he has made it, this client's must.
Routine SceneGame::CoSendStart() {
    while (m_MyController && !IsMatchRunning()) {
        m_MyController->SendStartGame();
        co_await Seconds(ComType::AI_UPDATE_TIME);
    }
}

void SceneGame::OnEventStartGame(const CEventStartGame&) {
    if (IsMatchRunning()) return;
    // The master's clock runs from now, unless his game information said that it was already running.
    if (!m_GameState.bGameStart) MarkMatchStarted();
    // The HUD needs the opponent's record; `GameStart` takes the match up once that is here.
    if (!m_GameState.bChkMatchPlayer) return;
    RunMatch(EUIDialog::UIBattleMain);
    if (const auto bot = Obj().Get<BotAI>()) bot->StartGame(m_EntityMgr->m_MatchPlayer->m_listUnit);
}

void SceneGame::OnEventFinishGame(const CEventFinishGame& cEvent) { m_NetMgr->RequestGameEnd(cEvent); }

void SceneGame::OnRecvGameFinish(const CResInGameFinish& res) {
    m_SoundMgr->StopBGM(false);
    if (res.data.result != eResult::Success) return ReportLostResult();
    StartRoutine(CoOpenResult(res));
}

void SceneGame::ReportLostResult() {
    m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringResultLost),
                             {m_ClientMgr, &ClientManager::AbandonMatch});
    if (const auto message = m_UIMgr->GetPopup<PopupMessage>(EUIDialog::PopupMessage))
        message->InsistOnAction();
}

Routine SceneGame::CoOpenResult(CResInGameFinish res) {
    ResInGameFinish& result = res.data;
    m_ClientMgr->SetLevelReward(result.master_level_up, result.levelup_reward_gold,
                                result.levelup_reward_gem);
    result.ProcessBase();
    co_await CoShowOutcome(result.win_team);
    if (m_BattleResult) co_return;

    if (isBotBattle) NameBotIn(result);
    m_BattleResult = m_UIMgr->OpenStackPage<PageBattleResult>(EUIDialog::PageBattleResult);
    if (!m_BattleResult) {
        m_ClientMgr->AbandonMatch();  // The result has been shown as far as it can be.
        co_return;
    }
    m_BattleResult->Init(res, m_UIEffect, {this, &SceneGame::OnFinishGameResultUI});
    LeaveRoom();
}

// The server does not know what the bot was called.
void SceneGame::NameBotIn(ResInGameFinish& result) const {
    const CMatchPlayer& bot = *m_EntityMgr->m_MatchPlayer;
    const bool bRed = MyTeam() == ETeam::Blue;
    (bRed ? result.red_country : result.blue_country) = bot.country;
    (bRed ? result.red_id : result.blue_id) = bot.nNickname;
    (bRed ? result.red_level : result.blue_level) = bot.nLevel;
}

}  // namespace wl
