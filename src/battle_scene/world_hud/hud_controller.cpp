/*
 * Shows widgets over an entity as one fixed set or as a queue of pop-ups. A fixed set is looked up
 * once below the object and then changed in place. A queue clones its widgets at creation, and its
 * entries move between `m_aUnuseCompo` (free) and `m_aUseCompo` (shown, newest first). The show
 * calls get their entry from `EntryToShow`, fill it and enable its widgets. From then on `OnFrame`
 * ages, stacks and releases the queued ones.
 */
#include "battle_scene/world_hud/hud_controller.h"

#include <cmath>

#include "battle_scene/world_hud/hud_follow_target.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/clock.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using Entry = HUDController::CHUDComponents;

/// Visits the label and the sprite, where the entry has them.
template <class F>
void ForEachWidget(const Entry& entry, F visit) {
    if (entry.label) visit(*entry.label);
    if (entry.sprite) visit(*entry.sprite);
}

template <class F>
void ForEachPart(const Entry& entry, F visit) {
    ForEachWidget(entry, visit);
    if (entry.slider) visit(*entry.slider);
}

// Switches the components and leaves their objects active, unlike the fixed branch of `SetEnable`.
void Switch(const Entry& entry, bool bEnabled) {
    ForEachPart(entry, [bEnabled](Component& part) { part.SetEnabled(bEnabled); });
}

void SetHeight(Object& object, float y) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

/// Gives each entry a hidden copy of the first `W` in the gauge, below a new child of that name.
template <class W>
void CopyWidget(Object& gauge, const char* strListName, std::vector<Entry>& entries, Ref<W> Entry::*field) {
    // Looked up before the list is added, so that the search cannot return one of its own copies.
    const Ref<W> original = gauge.GetInTree<W>();
    if (!original) return;
    Object& list = gauge.AddChild(strListName);
    for (Entry& entry : entries) {
        const Ref<Object> copy =
            Clone(original->Obj(), {.position = original->Obj().LocalPosition(), .parent = &list});
        // The remaining entries then stay without this widget, which is why the show calls test
        // for null.
        if (!copy) break;
        entry.*field = copy->Get<W>();
        (entry.*field)->SetEnabled(false);
    }
    // Only the copies are ever shown; the template is switched off once the cloning is done.
    original->SetEnabled(false);
}

}  // namespace

// Set-up

void HUDController::OnCreate() {
    // A fixed set is a single entry. Raising zero or less to 1 also keeps a negative number out of
    // `reserve`, where it would turn into a huge unsigned size.
    if (m_eEffect == EHUDEffect::Fixed || m_nMaxComponents <= 0) m_nMaxComponents = 1;
    m_aUseCompo.reserve(m_nMaxComponents);
    if (m_eEffect == EHUDEffect::Fixed) TakeFixedWidgets();
    if (m_eEffect == EHUDEffect::Queueing) FillPool();
}

bool HUDController::HasLabel() const {
    return m_eCompo == EHUDCompo::Text || m_eCompo == EHUDCompo::SpriteAndText;
}

bool HUDController::HasSprite() const {
    return m_eCompo == EHUDCompo::Sprite || m_eCompo == EHUDCompo::SpriteAndText ||
           m_eCompo == EHUDCompo::SliderAndSprite;
}

bool HUDController::HasSlider() const {
    return m_eCompo == EHUDCompo::Slider || m_eCompo == EHUDCompo::SliderAndSprite;
}

void HUDController::TakeFixedWidgets() {
    Entry& entry = m_aUseCompo.emplace_back();
    if (HasLabel()) entry.label = Obj().GetInTree<Label>();
    if (HasSprite()) entry.sprite = Obj().GetInTree<Sprite>();
    if (HasSlider()) entry.slider = Obj().GetInTree<Slider>();
    // Works only after `emplace_back`, since `SetGauge` reaches the slider through `FixedEntry`.
    SetGauge(1);
    Switch(entry, true);
}

// Creates all the entries up front. With `SliderAndSprite` nothing is cloned, because the sprite
// is then part of a gauge.
void HUDController::FillPool() {
    m_aUnuseCompo.resize(m_nMaxComponents);
    if (HasLabel()) CopyWidget(Obj(), "TextList", m_aUnuseCompo, &Entry::label);
    if (HasSprite() && !HasSlider()) CopyWidget(Obj(), "SpriteList", m_aUnuseCompo, &Entry::sprite);
}

// Showing

Entry* HUDController::FixedEntry() {
    return m_eEffect == EHUDEffect::Fixed && !m_aUseCompo.empty() ? &m_aUseCompo.front() : nullptr;
}

// A queue takes an entry for each call and stamps it with the current time; a fixed set returns
// the same entry each time. With the effect `None` the result is null, so the show calls do
// nothing.
Entry* HUDController::EntryToShow(float fStayDuration, float fScale) {
    if (m_eEffect != EHUDEffect::Queueing) return FixedEntry();
    Entry* entry = CreateComponent();
    if (!entry) return nullptr;
    entry->fTime = static_cast<float>(Clock::RealTime());
    entry->fStay = fStayDuration;
    m_fDefaultScale = fScale;
    // Starts the work in `OnFrame`. A fixed set does not get here, so its scale, alpha and height
    // are left alone.
    m_bSetData = true;
    return entry;
}

void HUDController::Show(Widget& widget) const {
    // A reused widget still stands where its last showing ended. A fixed widget keeps its own
    // place.
    if (m_eEffect == EHUDEffect::Queueing) widget.Obj().SetLocalPosition({});
    widget.SetEnabled(true);
}

void HUDController::SetGauge(float fValue) {
    const Entry* entry = FixedEntry();
    if (entry && entry->slider) entry->slider->SetValue(fValue);
}

void HUDController::ChangeGaugeSprite(std::string_view strBgName, std::string_view strBarName) {
    const Entry* entry = FixedEntry();
    if (!entry || !entry->slider) return;
    if (const Ref<Sprite> bar = entry->slider->FillSprite()) bar->SetSprite(strBarName);
    if (const Ref<Sprite> background = entry->slider->Obj().Get<Sprite>()) background->SetSprite(strBgName);
}

void HUDController::SetSprite(std::string_view strSprName, float fStayDuration) {
    const Entry* entry = EntryToShow(fStayDuration, 1);
    if (!entry || !entry->sprite) return;
    entry->sprite->SetSprite(strSprName);
    Show(*entry->sprite);
}

// Returns the label so that the colour overload can tint the one just filled; null when nothing
// was shown.
Label* HUDController::ShowText(std::string_view strText, float fScale, float fStayDuration) {
    const Entry* entry = EntryToShow(fStayDuration, fScale);
    if (!entry || !entry->label) return nullptr;
    entry->label->SetText(strText);
    Show(*entry->label);
    return entry->label;
}

void HUDController::SetText(std::string_view strText, float fScale, float fStayDuration) {
    ShowText(strText, fScale, fStayDuration);
}

void HUDController::SetText(std::string_view strText, const Color& color, float fStayDuration) {
    if (Label* label = ShowText(strText, 1, fStayDuration)) label->SetColor(color);
}

void HUDController::SetSpriteWithText(std::string_view strText, std::string_view strSprName,
                                      float fStayDuration) {
    constexpr float kLabelDrop = 5;
    // Tested before `EntryToShow`, so that a call on the wrong kind of HUD does not use up an
    // entry.
    if (m_eCompo != EHUDCompo::SpriteAndText) return;
    const Entry* entry = EntryToShow(fStayDuration, 1);
    if (!entry || !entry->label || !entry->sprite) return;
    entry->label->SetText(strText);
    entry->sprite->SetSprite(strSprName);
    Switch(*entry, true);
    if (m_eEffect != EHUDEffect::Queueing) return;
    // A label at height 0 goes to -5 and the sprite to 0. Both heights last only until `Stack`
    // next runs.
    SetHeight(entry->label->Obj(), entry->label->Obj().LocalPosition().y - kLabelDrop);
    SetHeight(entry->sprite->Obj(), 0);
}

void HUDController::SetEnable(bool bEnable) {
    if (bEnable == m_bEnable) return;
    m_bEnable = bEnable;
    if (const Entry* fixed = FixedEntry()) {
        ForEachPart(*fixed, [bEnable](Component& part) { part.Obj().SetActive(bEnable); });
    } else {
        // Only the entries in use are switched; the free ones must stay hidden.
        for (const Entry& entry : m_aUseCompo) Switch(entry, bEnable);
    }
    // Pauses the following too. Otherwise a change of visibility there could activate the children
    // again while the HUD is off.
    if (const auto follow = Obj().Get<HUDFollowTarget>()) follow->m_bEnable = bEnable;
}

// Replaces the label of the first entry, which in a queue is the newest; does nothing while no
// entry is in use.
void HUDController::SetLabel(Label& uiCompo) {
    if (!m_aUseCompo.empty()) m_aUseCompo.front().label = uiCompo;
}

void HUDController::SetGauge(Slider& uiCompo) {
    if (!m_aUseCompo.empty()) m_aUseCompo.front().slider = uiCompo;
}

// The queue

Entry* HUDController::CreateComponent() {
    // With three entries, all shown as A, B, C, the pool is empty, so the oldest, C, is taken from
    // the back and the queue becomes C, A, B. The entry is copied first because `pop_back`
    // destroys the original. The returned pointer holds only until the queue next changes.
    std::vector<Entry>& source = m_aUnuseCompo.empty() ? m_aUseCompo : m_aUnuseCompo;
    if (source.empty()) return nullptr;
    const Entry entry = source.back();
    source.pop_back();
    return &*m_aUseCompo.insert(m_aUseCompo.begin(), entry);
}

void HUDController::DeleteComponent() {
    if (m_aUseCompo.empty()) return;
    const Entry oldest = m_aUseCompo.back();
    m_aUseCompo.pop_back();
    if (std::ssize(m_aUnuseCompo) < m_nMaxComponents) {
        m_aUnuseCompo.push_back(oldest);
        Switch(oldest, false);
    } else {
        ForEachPart(oldest, [](Component& part) { part.Obj().Destroy(); });
    }
}

void HUDController::OnFrame() {
    if (!m_bSetData) return;
    // Has to come first: `Stack` reads the offsets and scales that it sets.
    Animate();
    Stack();
}

void HUDController::Animate() {
    constexpr float kLeastScale = 0.0001f;
    // An entry lives as long as the longest curve, 3 seconds with the default ones.
    const float fLifetime = std::max({m_acOffset.EndTime(), m_acAlpha.EndTime(), m_acScale.EndTime()});
    for (std::size_t i = 0; i < m_aUseCompo.size(); ++i) {
        Entry& entry = m_aUseCompo[i];
        const float fAge = static_cast<float>(Clock::RealTime()) - entry.fTime;
        entry.fOffset = m_acOffset.At(fAge);
        ForEachWidget(entry, [&](Widget& widget) {
            // The floor keeps the scale above zero: a curve value of 0 gives 0.0001 times the
            // default scale.
            widget.Obj().SetLocalScale(Vec3(std::max(m_acScale.At(fAge), kLeastScale) * m_fDefaultScale));
            widget.SetAlpha(m_acAlpha.At(fAge));
        });
        // Releases the entry at the back, not necessarily entry `i`. With a lifetime of 3 and ages
        // 1, 4 and 5, `i` = 1 releases the 5 and the loop ends; the 4 goes in the next frame. The
        // list shrinks here, so the loop must go by index and read the size anew.
        if (fAge > fLifetime) DeleteComponent();
    }
}

void HUDController::Stack() {
    constexpr float kShareOfHeight = 0.2f;
    float fLift = 0;
    float fCarry = 5;
    for (const Entry& entry : m_aUseCompo) {
        ForEachWidget(entry, [&](Widget& widget) {
            // Each entry stands at its curve's offset, or higher if the one before it needs the
            // room. After a label 50 high at scale 1 the least height is 0.2 × 50 = 10. Where an
            // entry has both widgets, the sprite is visited last and sets that number.
            SetHeight(widget.Obj(), std::max(fLift, entry.fOffset));
            fCarry = kShareOfHeight * widget.Obj().LocalScale().y * widget.Size().y;
        });
        fLift = std::nearbyint(fCarry);
    }
}

}  // namespace wl
