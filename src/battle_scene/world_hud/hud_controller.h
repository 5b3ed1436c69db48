#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/world/object.h"

namespace wl {

class Label;
class Slider;
class Sprite;
class Widget;

/// The widgets that float over an entity: one fixed set, such as a gauge with a level badge, or a queue of
/// labels and sprites that pop up and expire.
class HUDController : public Component {
public:
    enum class EHUDEffect { None, Fixed, Queueing };
    enum class EHUDCompo { None, Text, Sprite, Slider, SpriteAndText, SliderAndSprite };

    /// One set of widgets, any of which may be absent.
    struct CHUDComponents {
        float fTime = 0;  ///< The real time at which it was shown.
        float fStay = 0;
        float fOffset = 0;
        float fValue = 0;
        Ref<Label> label;
        Ref<Sprite> sprite;
        Ref<Slider> slider;

        float ProcTime() const { return fTime + fStay; }
    };

    // For the fixed set only. A slider's background is the sprite on its own object.
    void SetGauge(float fValue);
    void ChangeGaugeSprite(std::string_view strBgName, std::string_view strBarName);

    // These change the fixed set, or add an entry to the queue.
    void SetSprite(std::string_view strSprName, float fStayDuration);
    void SetText(std::string_view strText, float fScale, float fStayDuration);
    void SetText(std::string_view strText, const Color& color, float fStayDuration);
    void SetSpriteWithText(std::string_view strText, std::string_view strSprName, float fStayDuration);

    void SetEnable(bool bEnable);
    void SetLabel(Label& uiCompo);
    void SetGauge(Slider& uiCompo);

    /// Puts a free entry, or else the oldest, at the head of the queue. Null when there is no pool.
    CHUDComponents* CreateComponent();
    /// Releases the oldest entry.
    void DeleteComponent();
    /// The newest first.
    const std::vector<CHUDComponents>& Entries() const { return m_aUseCompo; }

    EHUDEffect m_eEffect = EHUDEffect::None;
    EHUDCompo m_eCompo = EHUDCompo::None;
    /// The queue's length. Its label and sprite are copied, so each must be the root of a template.
    int m_nMaxComponents = 1;
    /// A queued entry's height, alpha and scale by its age.
    Curve m_acOffset{{0, 0}, {3, 40}};
    Curve m_acAlpha{{0, 0}, {3, 40}};
    Curve m_acScale{{0, 0}, {3, 40}};

private:
    void OnCreate() override;
    void OnFrame() override;

    bool HasLabel() const;
    bool HasSprite() const;
    bool HasSlider() const;
    void TakeFixedWidgets();
    void FillPool();
    CHUDComponents* FixedEntry();
    /// The entry that a call should fill; null when there is none.
    CHUDComponents* EntryToShow(float fStayDuration, float fScale);
    void Show(Widget& widget) const;
    Label* ShowText(std::string_view strText, float fScale, float fStayDuration);
    void Animate();
    void Stack();

    std::vector<CHUDComponents> m_aUseCompo;
    std::vector<CHUDComponents> m_aUnuseCompo;
    bool m_bSetData = false;
    float m_fDefaultScale = 1;
    bool m_bEnable = true;
};

}  // namespace wl
