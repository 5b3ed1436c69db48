#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Sprite;

/// Marks a minion card; it has no behaviour of its own.
class BattleCardMinion : public Component {};

/// A minion button for a hand that lets the player choose the lane: a tap shows the lanes, and choosing one
/// starts the cooldown.
class BattleMinion : public Component {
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
    bool m_bCoolTime = false;
    Callback<int, int> m_OnCbDirect;
};

}  // namespace wl
