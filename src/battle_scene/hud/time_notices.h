#pragma once

#include <vector>

#include "core/common/enums.h"
#include "engine/world/object.h"

namespace wl {

class BattleHud;

/// Shows and hides parts of the HUD as the match passes its time steps.
class TimeNotices : public Component {
public:
    struct Notice {
        ETimeStep eStep;
        Ref<Object> goAnnouncement;  ///< Shown for a few seconds.
        Ref<Object> goShow;          ///< From then on.
        Ref<Object> goHide;
    };

    Ref<BattleHud> m_Hud;
    std::vector<Notice> m_listPending;

private:
    void OnFrame() override;
    void Give(const Notice& notice);
};

}  // namespace wl
