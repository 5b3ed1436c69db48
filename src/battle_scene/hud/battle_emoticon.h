#pragma once

#include <vector>

#include "engine/world/object.h"

namespace wl {

class Tween;

/// The desk from which the player sends emoticons.
class BattleEmoticon : public Component {
public:
    /// A key without a row leaves its place empty.
    void Initialize(const std::vector<int>& listKey);
    void OnClickToggle();

    Ref<Tween> m_TwMoveDesk;  ///< From closed to open.
    std::vector<Ref<Object>> m_goSlot;

private:
    bool m_bOpen = true;
};

}  // namespace wl
