/*
 * A change of state updates the mark first and then tells the listeners; construction sets the
 * mark without a signal.
 */
#include "engine/ui/toggle.h"

#include "engine/world/world.h"

namespace wl {

Toggle::Toggle(const ToggleDef& def)
    : Button(def.button), m_mark(def.mark), m_group(def.group), m_on(def.on) {
    if (m_mark) m_mark->SetActive(m_on);
}

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    if (on && m_group != 0) {
        // The others go off and signal first; this toggle, still off, returns early if the search
        // finds it.
        for (const Ref<Toggle>& other : World::FindComponents<Toggle>()) {
            if (other->m_group == m_group) other->SetOn(false);
        }
    }
    m_on = on;
    if (m_mark) m_mark->SetActive(on);
    onChange(on);
}

void Toggle::OnPointerClick() { SetOn(m_group != 0 || !m_on); }

}  // namespace wl
