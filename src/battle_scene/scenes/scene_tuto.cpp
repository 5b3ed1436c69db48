#include "battle_scene/scenes/scene_tuto.h"

#include <algorithm>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/tutorial/lessons.h"
#include "battle_scene/tutorial/popup_game_tuto.h"
#include "bot/tutorial/bot_ai_tuto.h"
#include "core/common/com_type.h"
#include "core/events/event_manager.h"
#include "core/player/user_info.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

/// Its place in the opponent's deck.
constexpr int kThunderbolt = 1;

ResInGameOtherAccount TutorialOpponent() {
    ResInGameOtherAccount cRecord;
    cRecord.account_sid = -1;
    cRecord.master_level = 1;
    cRecord.nickname = "Enemy Name";
    cRecord.league_point = 0;
    cRecord.country = "WA";
    cRecord.decks = {1007, 105, 1010, 1019, 111};
    return cRecord;
}

}  // namespace

void SceneTuto::Initialize() {
    BattleScene::Initialize();
    // The pauses are for reading, and must cost the player none of his 300 s.
    CountBattleTime();
    KavrelManager::Instance().TutorialBegin();
}

void SceneTuto::InitEvent() {
    BattleScene::InitEvent();
    m_EventMgr->AddListener(this, &SceneTuto::OnEventTuto);
}

void SceneTuto::Clear() {
    m_Script.Stop();
    Clock::SetTimeScale(1);
    BattleScene::Clear();
}

void SceneTuto::OnClickSkip() {
    if (const auto overlay = Overlay()) overlay->OnClickSkip();
}

void SceneTuto::OnEventTuto(const CEventTuto& cEvent) {
    switch (cEvent.depth) {
        case Lessons::kRoomReady:
            return Teach(&PopupGameTuto::OnClickStep1);
        case Lessons::kGreeted:
            return Play(CheckGameBegin());
        case Lessons::kUnitPlaced:
            return Play(TutoMasicBegin());
        case Lessons::kSkillCast:
            return Play(TutoMasicEnd());
        case Lessons::kUpgradeChosen:
            return Play(TutoLevelup());
        case Lessons::kAllTaught:
            return Play(TutoAiStart());
        default:
            return;
    }
}

Routine SceneTuto::CheckGameBegin() {
    InitSummoner(ETeam::Blue);
    SetOpponent(TutorialOpponent());
    co_await CoWaitForSummoner();
    m_EntityMgr->m_MatchPlayer->m_eTeam = OpponentOf(MyTeam());
    co_await CoFlyIn();
    GameStart();

    botAi = Obj().Add<BotAITuto>();
    SetUpBot(*botAi, ETeam::Red);
    botAi->SetDeck(m_EntityMgr->m_MatchPlayer->m_listUnit);
    // The lessons go on from the hand, which comes with the HUD.
    if (!m_BattleMain) co_return;
    m_BattleMain->OnCallbackUpdateCost(ComType::MAX_INGAME_RESOURCE);
    Teach(&PopupGameTuto::OnClickStep1_2);
}

void SceneTuto::GameStart() {
    AnnounceStart();
    StartMatch(EUIDialog::UIBattleMainTuto);
}

Routine SceneTuto::TutoMasicBegin() {
    co_await Seconds(3);
    botAi->UseSkillTuto(kThunderbolt);
    co_await Seconds(1);
    Pause();
    // An eager player may have spent the shield's price in the meantime, and the pause stops the gauge, so
    // the lesson would wait for ever on a card that he cannot pay for.
    const int nPrice = m_BattleMain->GetCardInfo(Lessons::kShieldSlot).nCost;
    m_BattleMain->OnCallbackUpdateCost(std::max(m_BattleMain->GetTotalCost(), nPrice));
    Teach(&PopupGameTuto::OnClickStep4);
}

Routine SceneTuto::TutoMasicEnd() {
    co_await Seconds(1.5f);
    Pause();
    Teach(&PopupGameTuto::OnClickStep7);
}

Routine SceneTuto::TutoLevelup() {
    m_BattleMain->OnCallbackUpdateCost(ComType::MAX_INGAME_RESOURCE);
    // An eager player has raised the bear already, and must not pay to have him set back to level 1.
    const BattleCard& cBear = m_BattleMain->GetCardInfo(Lessons::kBearSlot);
    m_EventMgr->ExcuteEvent(
        CEventCardUpgrade(Lessons::kBearSlot, std::min(cBear.nLevel + 1, cBear.nMaxLevel)));
    PlayUiSound(ESoundID::ui_launch);
    do {
        co_await EndOfFrame();
    } while (CountLaneTowers(ETeam::Blue) == 0);
    co_await Seconds(1);
    Pause();
    Teach(&PopupGameTuto::OnClickStep9);
}

Routine SceneTuto::TutoAiStart() {
    co_await Seconds(1);
    botAi->StartGame();
}

void SceneTuto::Play(Routine script) {
    Clock::SetTimeScale(1);
    m_Script = StartRoutine(std::move(script));
}

// Taps on the overlay reach the ground too, and would place a card that was left picked.
void SceneTuto::Pause() {
    Clock::SetTimeScale(0);
    if (m_BattleMain) m_BattleMain->SpawnCardCancel();
}

void SceneTuto::Teach(void (PopupGameTuto::*firstPress)()) {
    const auto overlay = Overlay();
    if (!overlay) return;
    ((*overlay).*firstPress)();
    overlay->Open();
}

Ref<PopupGameTuto> SceneTuto::Overlay() const {
    return m_UIMgr->GetPopup<PopupGameTuto>(EUIDialog::PopupGameTuto);
}

// Some lessons wait for a card while the battle runs, so the end can come in the middle of one.
void SceneTuto::OnEventFinishGame(const CEventFinishGame& cEvent) {
    m_Script.Stop();
    if (const auto overlay = Overlay()) overlay->Close();
    m_goSkip->SetActive(false);
    m_SoundMgr->StopBGM(false);
    Play(CoOpenResult(cEvent.eWinTeam));
}

Routine SceneTuto::CoOpenResult(ETeam win_team) {
    co_await CoShowOutcome(win_team);
    m_ClientMgr->DisconnectTolvan();
}

void SceneTuto::OnRecvGetRoomPlayer(const CResInGameOtherAccount& res) { SetOpponent(res.data); }

void SceneTuto::OnRecvGameStart(const CResInGameBegin&) { m_MyController->SendStartGame(); }

}  // namespace wl
