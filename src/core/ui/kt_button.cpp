/*
 * Switches a button between two looks and passes its clicks on with an index. InitDisable has to
 * come before any change of look, since ShowLook puts back what was recorded there.
 */
#include "core/ui/kt_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {

void KtButton::OnCreate() {
    m_Collider = Obj().Get<HitArea>();
    if (m_Collider) m_Collider->onClick.Add(this, &KtButton::OnClick);
}

void KtButton::InitDisable(const std::string& strDisableSpriteName) {
    // Called while the second look is showing, this would record that look as the normal one.
    if (m_Sprite) m_strNormalSprite = m_Sprite->Name();
    if (m_Label) m_NormalLabelColor = m_Label->GetColor();
    m_strDisableSprite = strDisableSpriteName;
}

void KtButton::InitDisable(const std::string& strDisableSpriteName, const Color& sDisableTextColor) {
    InitDisable(strDisableSpriteName);
    m_DisableLabelColor = sDisableTextColor;
}

// Shares its look with SetSelect, so the later call decides what is shown.
void KtButton::SetEnable(bool bEnable) {
    if (m_Collider) m_Collider->SetEnabled(bEnable);
    ShowLook(bEnable);
}

void KtButton::SetSelect(bool bSelected) {
    m_bSelected = bSelected;
    ShowLook(!bSelected);
}

void KtButton::SetText(const std::string& strText) {
    if (m_Label) m_Label->SetText(strText);
}

void KtButton::ShowLook(bool bNormal) {
    if (m_Sprite) m_Sprite->SetSprite(bNormal ? m_strNormalSprite : m_strDisableSprite);
    if (m_Label) m_Label->SetColor(bNormal ? m_NormalLabelColor : m_DisableLabelColor);
}

// A button set to LongPress reports nothing from here.
void KtButton::OnClick() {
    if (eTrigger == ETrigger::Click && IsEnabled() && m_Collider->IsEnabled()) OnButtonEvent(nIndex);
}

}  // namespace wl
