/*
 * Shows the waiting screen with a running timer and a random tip, then both players' cards once
 * they are known. Open starts the timer and the listener, DisplayInfo fills one side per call, and
 * AllReady swaps the waiting parts for the versus sign and the battle music. Cancelling drops the
 * connection and then reports the room.
 */
#include "lobby/matching/page_matching.h"

#include "battle_scene/hand/deck_preview_slot.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_loading_tip.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/world/random.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"

namespace wl {

void PageMatching::Open() {
    UIBase::Open();
    if (const auto tween = m_goWait->Get<Tween>()) tween->Restart();
    m_goCancel->SetActive(true);
    if (const auto& tips = TORVA::TBL::table_loading_tip::Data::_list; !tips.empty()) {
        m_tipText->SetText(ComUtil::GetString(Random::Pick(tips)->_text_key));
    }
    // Without this, opening the page again could leave two timers writing to the same label.
    StopAllRoutines();
    StartRoutine(CoTimer());
    CEventManager::Instance().AddListener(this, &PageMatching::ResInGameCancel);
}

void PageMatching::Close() {
    CEventManager::Instance().DelListeners(this);
    UIBase::Close();
}

Routine PageMatching::CoTimer() {
    for (int nSeconds = 0;; ++nSeconds) {
        // 75 seconds read 01:15, and an hour reads 60:00, as the minutes do not roll over.
        m_lbTimer->SetText(fmt::format("{:02}:{:02}", nSeconds / 60, nSeconds % 60));
        co_await RealSeconds(1);
    }
}

void PageMatching::DisplayInfo(ETeam eTeam, int nLevel, const std::string& strNickname,
                               const std::string& strCountry, const std::vector<int>& listDeck) {
    // The team is the index, so it must be 0 or 1; at() throws on anything else.
    const MatchInfo& info = m_MatchInfo.at(static_cast<std::size_t>(eTeam));
    info.goRoot->SetActive(true);

    Object& deck = info.gridDeck->Obj();
    const auto addPreview = [&](int nKey) {
        const auto slot = m_UIMgr->AddComponentTo<DeckPreviewSlot>(deck, EUIComponent::DeckPreviewSlot);
        if (slot) slot->Initialize(nKey);
    };
    // Clearing first lets the same side be filled again. The fixed minion is not part of listDeck,
    // so a deck of five shows six previews.
    deck.DestroyChildren();
    addPreview(ComType::FIXED_MINION_KEY);
    for (const int nKey : listDeck) addPreview(nKey);
    info.gridDeck->Reposition();

    info.lbLevel->SetText(fmt::format("LV.{0}", nLevel));
    info.lbNickname->SetText(strNickname);
    info.sprCountry->SetSprite(strCountry);
}

void PageMatching::AllReady() {
    m_goVS->SetActive(true);
    for (const Ref<Object>& waiting : {m_goWait, m_goWaitText, m_goCancel, m_tip}) waiting->SetActive(false);
    SoundManager::Instance().PlayBGM(ESoundID::bgm_battle);
}

void PageMatching::OnClickMatchCancle() {
    ClientManager& client = ClientManager::Instance();
    // Read before disconnecting, so that the request names the right room whatever the disconnect
    // resets.
    const std::string strRoomName = client.GetRoomName();
    client.DisconnectTolvan();
    ReqInGameCancel(strRoomName);
}

void PageMatching::ReqInGameCancel(const std::string& room_name) {
    wl::ReqInGameCancel({.room_name = room_name}).SendRequest();
}

}  // namespace wl
