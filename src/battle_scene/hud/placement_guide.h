#pragma once

#include "engine/world/object.h"

namespace wl {

class BattleCardDeck;

/// While a card waits to be placed, tells the player what to do with it and offers ways to put it back.
class PlacementGuide : public Component {
public:
    Ref<BattleCardDeck> m_CardDeck;
    Ref<Object> m_goUnitHint;
    Ref<Object> m_goSkillHint;
    Ref<Object> m_goCancelButton;
    Ref<Object> m_goCancelCover;  ///< Lies over the hand during a drag that began on the field.

private:
    void OnLateFrame() override;

    bool m_bPressedOnField = false;
};

}  // namespace wl
