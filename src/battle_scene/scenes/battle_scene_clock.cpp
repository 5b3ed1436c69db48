// The match clock. It runs on every client, but only the master's calls the steps and the end.

#include <algorithm>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/scenes/battle_scene.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/room/room.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kCenterSpeed = 10;
constexpr int kStringMiddleOpen = 5015;
constexpr float kMessageSeconds = 3;

struct TimedStep {
    ETimeStep eStep;
    float fTime;
};
// SendDueStep takes the first row that is due and not yet flagged, so the latest must stand first.
// Otherwise a master who takes over late would send old steps before the current one.
constexpr TimedStep kStepsLatestFirst[] = {
    {ETimeStep::SuddenDeath, ComType::GAME_STEP_SUDDEN},
    {ETimeStep::ResDubble, ComType::GAME_STEP_RESOURCE},
    {ETimeStep::OpenMiddle, ComType::GAME_STEP_MIDDLE},
};

}  // namespace

Routine BattleScene::CoIngameProc() {
    while (!m_GameState.HasStep(ETimeStep::Finished)) {
        co_await Seconds(kTickSeconds);
        UpdatePlayTime();
        // Asked anew on each tick, so a client that becomes master during the match takes over the
        // steps and the end from its next tick.
        if (!Room::IsMaster()) continue;
        if (m_GameState.fPlayTime >= ComType::GAME_STEP_FINISH) {
            // A base that fell before has decided, and its own result follows the fall.
            if (!m_EntityMgr->IsDecided()) DecideByTowers();
            co_return;
        }
        SendDueStep();
    }
}

void BattleScene::UpdatePlayTime() {
    m_GameState.fPlayTime = m_GameTimer.GetTime();
    if (m_BattleMain) m_BattleMain->DisplayPlayTime();
}

void BattleScene::SendDueStep() {
    if (!m_MyController) return;
    for (const auto& [eStep, fTime] : kStepsLatestFirst) {
        if (m_GameState.fPlayTime >= fTime && !m_GameState.HasStep(eStep)) {
            // One step a tick at most. Nothing is flagged here, so the same step goes out again on
            // later ticks until ApplySteps has marked it.
            return m_MyController->SendGameStep(eStep);
        }
    }
}

void BattleScene::DecideByTowers() {
    // Two towers to one for Red give a lead of 1 and name Red, one to two gives -1 and names Blue,
    // and equal counts give 0, which is passed on as Neutral.
    const int nRedLead = CountLaneTowers(ETeam::Red) - CountLaneTowers(ETeam::Blue);
    const ETeam eLeader = nRedLead > 0 ? ETeam::Red : ETeam::Blue;
    m_EntityMgr->GameResult(nRedLead == 0 ? ETeam::Neutral : eLeader, ETeam::Neutral);
}

// A step heard before the match runs on this client waits for it.
void BattleScene::OnEventIngameStep(const CEventIngameStep& cEvent) {
    if (cEvent.eStep < ETimeStep::OpenMiddle || cEvent.eStep > ETimeStep::SuddenDeath) return;
    // Steps only move forward: an earlier one that arrives late or twice leaves the later one in
    // place.
    m_GameState.eStep = std::max(m_GameState.eStep, cEvent.eStep);
    if (IsMatchRunning()) ApplySteps();
}

// A step also applies the earlier ones that this client has missed.
void BattleScene::ApplySteps() {
    // Oldest first, so the HUD ends in the latest mode. If SuddenDeath is the first step heard,
    // all three are applied in this one call.
    for (ETimeStep eStep : {ETimeStep::OpenMiddle, ETimeStep::ResDubble, ETimeStep::SuddenDeath}) {
        if (eStep > m_GameState.eStep || m_GameState.HasStep(eStep)) continue;
        m_GameState.bStepFlag[static_cast<int>(eStep)] = true;
        if (eStep == ETimeStep::OpenMiddle) StartRoutine(CoOpenCenterTower());
        if (m_BattleMain) m_BattleMain->SetGameMode(eStep);
    }
}

Routine BattleScene::CoOpenCenterTower() {
    if (m_BattleMain && !m_BattleMain->IsActivate()) co_return;
    constexpr Vec3 kOrigin{0, 0, 0};
    ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, "ef_qel_centerup", kOrigin);
    m_SoundMgr->MakeSFX("ingame_mid_open");
    if (m_BattleMain) m_BattleMain->DisplayMessage(ComUtil::GetString(kStringMiddleOpen), kMessageSeconds);
    // The loop ends on exact equality, so MoveTowards must land on the target and not pass it. At
    // a speed of 10, a frame of 0.02 s moves the tower 0.2 units.
    do {
        co_await EndOfFrame();
        m_TowerCenter->SetPosition(
            MoveTowards(m_TowerCenter->Position(), kOrigin, kCenterSpeed * Clock::Delta()));
    } while (m_TowerCenter->Position() != kOrigin);

    m_ClientMgr->ShakeCamera();
    m_EntityMgr->OpenMiddleLine();
    m_TowerCenterRoad->SetActive(true);
    m_TowerCenterCut->SetActive(false);
    m_TowerCenterWall->SetActive(false);
}

}  // namespace wl
