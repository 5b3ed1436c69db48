#pragma once

#include "core/ui/ui_base.h"
#include "core/ui/ui_ids.h"

namespace wl {

class BattleSlot;
class BattleSlotSkill;
class BattleSlotUnit;
class Label;
struct CEventCardCall;

/// Guides the player through the tutorial battle, one group of widgets at a time. It decides nothing: at the
/// end of each lesson it closes and reports that with a `CEventTuto`.
class PopupGameTuto : public UIBase {
public:
    // The spoken steps. Each press shows the next text, and the one after the last goes on; the scene makes
    // the first press of each.
    void OnClickStep1();
    void OnClickStep1_2();
    void OnClickStep4();
    void OnClickStep7();
    void OnClickStep9();

    // The player picks the bear, places him, picks the shield, casts it, and upgrades the bear.
    void OnClickStep2();
    void OnClickStep3();
    void OnClickStep5();
    void OnClickStep6();
    void OnClickStep8();

    void OnClickSkip();

    Ref<Object> m_Step1, m_Step1_2, m_Step2, m_Step3, m_Step4, m_Step5, m_Step6, m_Step7, m_Step8, m_Step9;
    Ref<Label> m_Step1_Label, m_Step1_2_Label, m_Step4_Label, m_Step7_Label, m_Step9_Label;

private:
    void OnCreate() override;
    void OnCardPlaced(const CEventCardCall& cEvent);

    void OpenStep2();
    void OpenStep5();
    void OpenStep8();
    Ref<BattleSlot> CopySlot(Object& step, EUIComponent eTemplate, int nIndex);
    void EndLesson(Object& step, int depth);

    int step1 = 0, step1_2 = 0, step4 = 0, step7 = 0, step9 = 0;
    Ref<BattleSlotUnit> tutorial_slot;
    Ref<BattleSlotSkill> tutorial_slot2;
};

}  // namespace wl
