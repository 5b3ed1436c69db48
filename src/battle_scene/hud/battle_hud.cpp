/*
 * Keeps the player's resource total and hand in step with what the page displays, and drives the
 * clock, the centre message and the emoticon bubbles. A new total arrives through
 * `OnCallbackUpdateCost`, while spending and refunds go through `SetUseCost`; both pass the result
 * on to the gauge and the card slots. The `Can...` checks change nothing, so a caller asks them
 * before it spends. A cancelled placement or a chosen emoticon leaves as an event for whoever
 * listens.
 */
#include "battle_scene/hud/battle_hud.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "battle_scene/hand/battle_card_deck.h"
#include "battle_scene/hand/battle_resource_gauge.h"
#include "battle_scene/hand/card_hand.h"
#include "battle_scene/hud/battle_emoticon_slot.h"
#include "core/common/com_type.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/player/ingame_state.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr float kCountdownSeconds = 10;

}  // namespace

Ref<BattleHud> BattleHud::OnScreen() {
    // The first active page wins, so the answer is clear only while no more than one is open.
    for (const Ref<BattleHud>& hud : World::FindComponents<BattleHud>()) {
        if (hud->IsActivate()) return hud;
    }
    return nullptr;
}

void BattleHud::Initialize() {
    UIBase::Initialize();
    m_EventMgr = CEventManager::Instance();
}

void BattleHud::Open() {
    UIBase::Open();
    InitPlayers();
    // The order matters: the hand must be dealt and the gauge set up before the first total is
    // pushed, since that push refreshes the slots from `m_listCard`.
    InitCardDeck();
    m_Gauge->Initialize({this, &BattleHud::OnCallbackUpdateCost});
    OnCallbackUpdateCost(ResourceMeter::kStartingCount);
}

std::vector<int> BattleHud::GetDeckKeys() const { return m_DataMgr->GetReadyDeckList(); }

void BattleHud::InitCardDeck() {
    m_listCard = CardHand::Deal(GetDeckKeys());
    m_CardDeck->Initialize(m_listCard);
}

bool BattleHud::CanPlay(int nIndex) const {
    return CardHand::CanPay(m_nTotalCost, GetCardInfo(nIndex).nCost) && !m_CardDeck->IsCooling(nIndex);
}

bool BattleHud::CanUpgrade(int nIndex, int nLevel) const {
    const BattleCard& cCard = GetCardInfo(nIndex);
    // The level must be exactly the next one: a card at level 2 accepts 3, but not 2 or 4. A
    // request that comes again after it was carried out is therefore refused.
    return nLevel == cCard.nLevel + 1 && CardHand::CanRaise(cCard.nLevel, cCard.nMaxLevel) &&
           CardHand::CanPay(m_nTotalCost, cCard.nUpgradeCost);
}

void BattleHud::OnCallbackUpdateCost(int nCost) {
    m_nTotalCost = nCost;
    m_Gauge->SetCost(nCost);
    m_CardDeck->RefreshSlot(m_nTotalCost, m_listCard, false);
}

// Takes a difference, where `OnCallbackUpdateCost` takes the whole total. A negative cost pays
// back, which `LowerCardLevel` uses. Whether the total suffices is not checked here.
void BattleHud::SetUseCost(int nCost) {
    m_nTotalCost -= nCost;
    m_Gauge->SetCost(m_nTotalCost);
    m_CardDeck->RefreshSlot(m_nTotalCost, m_listCard, true);
}

void BattleHud::SetCardUpgrade(int nIndex, int nLevel) {
    BattleCard& cCard = m_listCard.at(nIndex);
    // The level is written before the cost is taken, because `SetUseCost` redraws the slots from
    // this list.
    cCard.nLevel = nLevel;
    SetUseCost(cCard.nUpgradeCost);
    m_CardDeck->SetUpgrade(nIndex, nLevel);
}

bool BattleHud::LowerCardLevel(int nKey, int nLevel) {
    const auto found = std::ranges::find(m_listCard, nKey, &BattleCard::nKey);
    if (found == m_listCard.end() || found->nLevel <= nLevel) return false;
    const int nRefund = (found->nLevel - nLevel) * found->nUpgradeCost;
    found->nLevel = nLevel;
    // The refund is cut to the room left below the maximum. Going from level 4 to 2 at an upgrade
    // cost of 3 is worth 6, but with room for only 2 points, 2 are paid; at or above the maximum
    // nothing is.
    SetUseCost(-std::clamp(ComType::MAX_INGAME_RESOURCE - m_nTotalCost, 0, nRefund));
    m_CardDeck->SetUpgrade(static_cast<int>(found - m_listCard.begin()), nLevel);
    return true;
}

void BattleHud::SetCardResetPosition() { m_CardDeck->ResetSlotPosition(); }

void BattleHud::RunSlotCoolTime(int nIndex) { m_CardDeck->SetSlotCoolTime(nIndex); }

void BattleHud::AddExp(int nValue) { m_Gauge->AddExp(nValue); }

void BattleHud::SpawnCardCancel() { m_EventMgr->ExcuteEvent(CEventSpawnCancel()); }

void BattleHud::SetGameMode(ETimeStep eStep) {
    if (eStep == ETimeStep::ResDubble) m_Gauge->SetMultiply(2);
}

void BattleHud::DisplayPlayTime() {
    // Needs `SetIngameState` to have been called with a state. Time past the end counts as zero
    // left.
    m_fPlayTime = std::max(ComType::GAME_STEP_FINISH - m_GameState->fPlayTime, 0.f);
    const int nSeconds = static_cast<int>(m_fPlayTime);
    m_txtPlayTime->SetText(fmt::format("{:02}:{:02}", nSeconds / 60, nSeconds % 60));
    if (m_fPlayTime > kCountdownSeconds) return;
    m_sprCountdown->Obj().SetActive(true);
    // Rounds up where the clock cuts off: with 9.2 seconds left the clock reads 00:09 and the
    // picture is Count_10. Count_00 comes only when nothing is left.
    m_sprCountdown->SetSprite(fmt::format("Count_{:02}", static_cast<int>(std::ceil(m_fPlayTime))));
}

void BattleHud::DisplayMessage(const std::string& strText, float fDisplayTime) {
    m_lbMessage->SetText(strText);
    StartRoutine(CoMsgProc(fDisplayTime));
}

Routine BattleHud::CoMsgProc(float fDisplayTime) {
    m_goMessage->SetActive(true);
    SoundManager::Instance().MakeSFX("ingame_battle_message");
    ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, "ef_qel_ui_redwin", Vec3(0));
    co_await Seconds(fDisplayTime);
    m_goMessage->SetActive(false);
    m_goManaUp->SetActive(true);
}

std::vector<int> BattleHud::GetEmoticonKeys() const { return m_DataMgr->GetReadyEmotList(); }

void BattleHud::OnClickEmoticon(int nIndex) { m_EventMgr->ExcuteEvent(CEventPlayEmoticon(nIndex)); }

// Only the side's last bubble is put away: those it replaced earlier in the frame are still children of the
// anchor until the frame ends, and walking them each time would make a frame of many cost their square.
void BattleHud::DisplayEmoticon(int nTeam, int nType, const std::string& strName) {
    // A reference into the array, so the assignment below also records the new bubble. A team
    // other than 0 or 1 throws.
    Ref<BattleEmoticonSlot>& bubble = m_Bubbles.at(nTeam);
    if (bubble) {
        // Destruction waits for the end of the frame, so without this the old bubble would show
        // together with the new one until then.
        bubble->Obj().SetActive(false);
        bubble->Obj().Destroy();
    }
    bubble = m_UIMgr->AddComponentTo<BattleEmoticonSlot>(*m_goplayEmoticon.at(nTeam),
                                                         EUIComponent::BattleEmoticonSlot);
    // If no bubble could be made, the side is left with an empty entry and the next emoticon
    // starts afresh.
    if (!bubble) return;
    nType != 0 ? bubble->PlayText(strName) : bubble->PlayIcon(strName);
}

}  // namespace wl
