#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Sprite;

/// A button that offers directions when tapped. Choosing one starts a cool-down of a second.
class CoolDownButton : public Component {
public:
    /// The callback takes the button's index and the chosen direction.
    void Initialize(int nIndex, float fCoolTime, Callback<int, int> OnCbDirect);
    void StartCoolTime(float fCoolTime);
    void OnClickSlot();
    void OnClickDirection(int nIndex);

    Ref<Sprite> m_sprCoolTime;
    Ref<Object> m_goDirection;

private:
    void OnFrame() override;

    int m_nIndex = 0;
    float m_fCoolTime = 0;
    bool m_bUpdateCoolTime = false;
    Callback<int, int> m_OnCbDirection;
};

}  // namespace wl
