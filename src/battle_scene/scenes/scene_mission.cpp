/*
 * Plays one mission against a scripted bot, from the check of its key to the answer about its
 * clear. The opening runs as one routine: room, player's summoner, fly-in, bot, start. When the
 * match finishes, a second routine shows the outcome and hands over to the result page. Without
 * that page, a loss leaves at once, while a win sends the clear itself and leaves once that is
 * answered or has failed.
 */
#include "battle_scene/scenes/scene_mission.h"

#include "battle_scene/result/page_mission_result.h"
#include "bot/missions/mission_scripts.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_mission.h"
#include "core/ui/ui_manager.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

bool IsMission(int nKey) {
    return nKey >= 1 && nKey <= kMissionCount && TORVA::TBL::table_mission::Data::GetItem(nKey);
}

}  // namespace

void SceneMission::Initialize() {
    // Checked before the base scene is set up, so a bad key starts no routine.
    if (!IsMission(m_ClientMgr->m_MissionKey)) {
        Log::Error("There is no mission {}", m_ClientMgr->m_MissionKey);
        return SetNextScene(ESceneType::Lobby);
    }
    BattleScene::Initialize();
    Clock::SetTimeScale(kBattleSpeed);
    m_ClientMgr->IsDisconnectNoMove = false;
    StartRoutine(CheckGameBegin());
}

void SceneMission::InitEvent() {
    BattleScene::InitEvent();
    m_EventMgr->AddListener(this, &SceneMission::OnMissionEvent);
    m_EventMgr->AddListener(this, &SceneMission::OnClearAnswered);
    m_EventMgr->AddListener(this, &SceneMission::OnClearFailed);
}

Routine SceneMission::CheckGameBegin() {
    co_await CoWaitForRoom();
    InitSummoner(ETeam::Blue);
    co_await CoWaitForSummoner();
    co_await CoFlyIn();
    // The bot must exist before GameStart, which calls it without a check.
    botAi = AddMissionBot(Obj(), m_ClientMgr->m_MissionKey);
    SetUpBot(*botAi, ETeam::Red);
    GameStart();
}

void SceneMission::GameStart() {
    AnnounceStart();
    StartMatch(EUIDialog::UIBattleMainMission);
    botAi->StartGame();
}

void SceneMission::OnEventFinishGame(const CEventFinishGame& cEvent) {
    m_SoundMgr->StopBGM(false);
    StartRoutine(CoOpenResult(cEvent));
}

// Takes the event by value because the routine still reads it after a wait, when the sender's own
// may be gone.
Routine SceneMission::CoOpenResult(CEventFinishGame data) {
    co_await CoShowOutcome(data.eWinTeam);
    const bool bWin = data.eWinTeam == MyTeam();
    const bool bBaseTower = data.eBaseOccu == ETeam::Blue;
    const auto page = m_UIMgr->OpenStackPage<PageMissionResult>(EUIDialog::PageMissionResult);
    if (!page) {
        // The result has been shown as far as it can be. The clear and its reward are the player's whatever
        // the page.
        if (!bWin) co_return m_ClientMgr->AbandonMatch();
        // Set before the request, so that the handlers below take its answer as theirs; with the
        // page open they ignore it.
        m_bClearWithoutPage = true;
        PageMissionResult::SendClear(bBaseTower, CountLaneTowers(ETeam::Blue));
        co_return;
    }
    page->Init(bWin, bBaseTower, CountLaneTowers(ETeam::Blue), m_UIEffect,
               {this, &SceneMission::OnFinishGameResultUI});
    // Nobody else is in a mission's room, and while it lasts a friend's invitation is refused at once
    // rather than sent to a client that would drop it.
    HoldRoomUnderResult();
}

void SceneMission::OnClearAnswered(const CResSetMissionComplete& answer) {
    if (!m_bClearWithoutPage) return;
    // A refusal changes no balance, yet the match is left all the same.
    if (answer.data.result == eResult::Success) {
        DataManager::Instance().SetGold(answer.data.totalGold);
        DataManager::Instance().SetGem(answer.data.totalGem);
    }
    m_ClientMgr->AbandonMatch();
}

void SceneMission::OnClearFailed(const CFailed<ReqSetMissionComplete>&) {
    if (m_bClearWithoutPage) m_ClientMgr->AbandonMatch();
}

}  // namespace wl
