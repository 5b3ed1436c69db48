#pragma once

#include <string>

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class HitArea;
class Label;
class Sprite;

/// Sits beside a button, gives it a second look for "selected" and "disabled", and reports clicks with
/// an index: a tab.
class KtButton : public Component {
public:
    enum class ETrigger { Click, LongPress };
    using ButtonEvent = Signal<int>;

    /// Takes the present look as the normal one, and the given one as the second.
    void InitDisable(const std::string& strDisableSpriteName);
    void InitDisable(const std::string& strDisableSpriteName, const Color& sDisableTextColor);

    void SetEnable(bool bEnable);
    /// A selected button still takes clicks.
    void SetSelect(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetText(const std::string& strText);

    Ref<Sprite> m_Sprite;
    Ref<Label> m_Label;
    ButtonEvent OnButtonEvent;
    ETrigger eTrigger = ETrigger::Click;
    int nIndex = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override { OnButtonEvent.Clear(); }

private:
    void OnClick();
    void ShowLook(bool bNormal);

    Ref<HitArea> m_Collider;
    std::string m_strNormalSprite;
    std::string m_strDisableSprite;
    Color m_NormalLabelColor;
    Color m_DisableLabelColor;
    bool m_bSelected = false;
};

}  // namespace wl
