#pragma once

#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// A card to look at, not to play. Its template is `Theme::kCardSize` large.
class DeckPreviewSlot : public Component {
public:
    /// A key without a row changes nothing.
    void Initialize(int nKey);

    Ref<Sprite> m_sprFrame;
    Ref<Sprite> m_sprIcon;
    Ref<Sprite> m_sprCost;
    Ref<Sprite> m_sprAtkType;
    Ref<Label> m_lbName;
};

}  // namespace wl
