#pragma once

#include "core/ui/ui_base.h"
#include "engine/world/callback.h"

namespace wl {

class Sprite;

/// Asks for consent to the terms of service and the privacy policy on the first run.
class PopupTerms : public UIBase {
public:
    void SetCB(Callback<> action) { CB = std::move(action); }

    void Open() override;
    void Close() override;

    void OnClickCheck1() { ToggleMark(*m_Check1); }
    void OnClickCheck2() { ToggleMark(*m_Check2); }
    void OnClickView1() { ViewPage("galdrin_terms/provision.html"); }
    void OnClickView2() { ViewPage("galdrin_terms/privacy.html"); }
    void OnClickAgree();
    void ChangeColor();
    void DefaultClickSound();

    // The check marks; shown means ticked.
    Ref<Object> m_Check1;
    Ref<Object> m_Check2;
    Ref<Sprite> m_BtnAgree;
    Callback<> CB;  ///< Runs on agreement.

private:
    bool AreBothTicked() const { return m_Check1->IsActiveSelf() && m_Check2->IsActiveSelf(); }
    void ToggleMark(Object& mark);
    void ViewPage(const char* path);
};

}  // namespace wl
