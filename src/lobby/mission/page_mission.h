#pragma once

#include <vector>

#include "lobby/mission/ui_mission_slot.h"

namespace wl {

class Grid;
class ScrollView;
struct CResMissionCompleteList;

/// The missions, on a tab for each level. They unlock one at a time, and a level only after the one before.
class PageMission : public Component {
public:
    void init() { ShowTabs(kEasy); }
    void OnClickTabEasy() { ChooseTab(kEasy); }
    void OnClickTabNormal() { ChooseTab(kNormal); }
    void OnClickTabHard() { ChooseTab(kHard); }

    void DisplayData(int level);
    bool IsAllClear(int level) const;
    void OnCallbackMission(int key);

    Ref<Sprite> m_TabEasyBG, m_TabNormalBG, m_TabHardBG;
    Ref<Label> m_TabEasyText, m_TabNormalText, m_TabHardText;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;

private:
    /// A mission's level is the size of its reward.
    enum Level { kEasy = 1, kNormal, kHard };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    static void DefaultClickSound();
    void OnResMissionCompleteList(const CResMissionCompleteList& res);
    void ChooseTab(Level level);
    void ShowTabs(Level level);
    const MissionVo* FindCleared(int key) const;
    void ScrollInit();

    std::vector<Ref<UIMissionSlot>> list;
    /// The cleared missions.
    std::vector<MissionVo> missionList;
};

}  // namespace wl
