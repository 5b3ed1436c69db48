/*
 * Draws one mission as locked, open or cleared with up to three stars, and reports taps while it
 * is not dimmed. The page may call Open or UpdateKey before OnStart has run, so both also record
 * their state, and OnStart applies it again.
 */
#include "lobby/mission/ui_mission_slot.h"

#include "core/tables/table_mission.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

constexpr int kRewardGold = 1;
constexpr int kRewardGems = 2;

}  // namespace

void UIMissionSlot::Init(int key, Callback<int> callback) {
    m_Key = key;
    CB = std::move(callback);
}

void UIMissionSlot::OnStart() {
    m_Dim->SetActive(!m_Open);
    DisplayKey();
    // Must come after DisplayKey, which hides the stars and the completed mark.
    if (vo) UpdateKey(*vo);
}

void UIMissionSlot::DisplayKey() {
    m_sprComplete->Obj().SetActive(false);
    m_RootStar->SetActive(false);
    m_RootReward->SetActive(false);
    const auto row = TORVA::TBL::table_mission::Data::GetItem(m_Key);
    if (!row) return;
    m_Title->SetSprite(row->_sprite);
    m_Name->SetStringKey(row->_name_key);
    if (row->_reward_type == kRewardGems) m_RewardIcon->SetSprite("Jewl_Icon");
    if (row->_reward_type == kRewardGold) m_RewardIcon->SetSprite("Gp_Icon");
    m_RewardValue->SetText(std::to_string(row->_reward_value));
}

void UIMissionSlot::UpdateKey(const MissionVo& cleared) {
    vo = cleared;
    m_sprComplete->Obj().SetActive(true);
    m_RootStar->SetActive(true);
    // Each condition met is worth a star, whatever its size: values of 3, 0 and 1 give two, and
    // the loop lights the first two.
    int stars = (cleared.occupation > 0) + (cleared.top_tower > 0) + (cleared.bottom_tower > 0);
    for (const Ref<Object>& star : m_Star) star->SetActive(stars-- > 0);
    m_RootReward->SetActive(false);
    // A cleared mission stays open, so it can be played again.
    Open();
}

void UIMissionSlot::Open() {
    m_Open = true;
    m_Dim->SetActive(false);
}

void UIMissionSlot::OnClickSlot() {
    if (!m_Dim->IsActiveSelf()) CB(m_Key);
}

}  // namespace wl
