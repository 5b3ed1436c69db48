/*
 * Holds the widgets and the key of one deck slot; Init and UpdateKey do the same work.
 */
#pragma once

#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// One card of another player's deck.
class UILogDeckSlot : public Component {
public:
    void Init(int key) { UpdateKey(key); }
    void UpdateKey(int key);
    // Hides the art but leaves the key, so GetKey still gives the last one set.
    void Clear();
    int GetKey() const { return m_Key; }

    Ref<Sprite> m_Card;
    Ref<Sprite> m_Cost;
    Ref<Sprite> m_Type;
    Ref<Label> m_CardName;

private:
    int m_Key = 0;
};

}  // namespace wl
