#pragma once

#include "engine/ui/button.h"

namespace wl {

struct ToggleDef {
    Ref<Object> mark;  ///< Shown while the toggle is on.
    bool on = false;
    /// Of the active toggles that share a group other than 0, one at most is on, and a click never turns it
    /// off.
    int group = 0;
    ButtonDef button;
};

/// A button that each click turns on or off.
class Toggle : public Button {
public:
    explicit Toggle(const ToggleDef& def = {});

    Signal<bool> onChange;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);

private:
    void OnPointerClick() override;

    Ref<Object> m_mark;
    int m_group;
    bool m_on;
};

}  // namespace wl
