/*
 * Lists the missions of one level at a time and starts the one that is tapped. OnStart asks for
 * the cleared missions; their answer and each tab click lead to DisplayData, which rebuilds the
 * grid from the mission table and the stored missionList. Until the answer arrives that list is
 * empty, so missions appear as not cleared.
 */
#include "lobby/mission/page_mission.h"

#include <algorithm>

#include "core/framework/scene_base.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_mission.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/application.h"
#include "lobby/common/tab_look.h"
#include "net/api/mission.h"
#include "net/client/client_manager.h"

namespace wl {

using TORVA::TBL::table_mission;

namespace {

constexpr float kScrollDelay = 0.1f;
constexpr float kScrollStrength = 20;

}  // namespace

void PageMission::OnCreate() {
    // DisplayData calls ScrollInit by this name, so it must be declared before the first list is
    // built.
    DeclareMessage("ScrollInit", [this] { ScrollInit(); });
}

void PageMission::OnStart() {
    CEventManager::Instance().AddListener(this, &PageMission::OnResMissionCompleteList);
    ReqMissionCompleteList().SendRequest();
}

void PageMission::OnDestroy() {
    if (!Application::IsQuitting()) CEventManager::Instance().DelListeners(this);
}

void PageMission::DefaultClickSound() { PlayUiSound(ESoundID::ui_click); }

void PageMission::OnResMissionCompleteList(const CResMissionCompleteList& res) {
    // Replaces the whole list and goes back to the easy tab, whose unlocks are then worked out
    // anew.
    missionList = res.data.missionList;
    res.data.ProcessBase();
    // The player may have chosen another tab while he waited.
    ShowTabs(kEasy);
    DisplayData(kEasy);
}

void PageMission::ChooseTab(Level level) {
    DefaultClickSound();
    ShowTabs(level);
    DisplayData(level);
}

void PageMission::ShowTabs(Level level) {
    ShowTab(*m_TabEasyBG, *m_TabEasyText, level == kEasy);
    ShowTab(*m_TabNormalBG, *m_TabNormalText, level == kNormal);
    ShowTab(*m_TabHardBG, *m_TabHardText, level == kHard);
}

void PageMission::DisplayData(int level) {
    list.clear();
    m_Grid->Obj().DestroyChildren();
    // One unlock at most is handed out per list, to the first mission in table order that is not
    // cleared. With 1 cleared out of 1, 2 and 3, mission 2 opens and 3 stays dimmed. On a higher
    // level nothing opens while the level below has a gap.
    bool bUnlockNext = level == kEasy || IsAllClear(level - 1);
    for (const auto& row : table_mission::Data::_list) {
        if (row->_reward_value != level) continue;
        const auto made =
            UIManager::Instance().AddComponentTo<UIMissionSlot>(m_Grid->Obj(), EUIComponent::UIMissionSlot);
        if (!made) continue;
        UIMissionSlot& slot = *list.emplace_back(made);
        slot.Init(row->_key, {this, &PageMission::OnCallbackMission});
        if (const MissionVo* cleared = FindCleared(row->_key)) {
            slot.UpdateKey(*cleared);
        } else if (std::exchange(bUnlockNext, false)) {
            slot.Open();
        }
    }
    m_Grid->Reposition();
    CallAfter(kScrollDelay, "ScrollInit");
}

void PageMission::ScrollInit() { m_ScrollView->SpringTo(0, kScrollStrength); }

// The pointer leads into missionList and is valid only until the next answer replaces it; slots
// keep their own copy.
const MissionVo* PageMission::FindCleared(int key) const {
    const auto found = std::ranges::find(missionList, key, &MissionVo::mission_id);
    return found == missionList.end() ? nullptr : &*found;
}

// A level without missions counts as cleared.
bool PageMission::IsAllClear(int level) const {
    return std::ranges::all_of(table_mission::Data::_list, [&](const auto& row) {
        return row->_reward_value != level || FindCleared(row->_key) != nullptr;
    });
}

void PageMission::OnCallbackMission(int key) {
    ClientManager& client = ClientManager::Instance();
    // Set before the scene change, so that the next scene can find the chosen mission.
    client.SetMission(true, key);
    client.m_CurScene->SetNextScene(ESceneType::Game_mission);
}

}  // namespace wl
