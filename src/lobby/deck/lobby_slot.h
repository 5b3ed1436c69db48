#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// `Available` is lent from the rotating pool, `Mine` owned and `Unavailable` neither.
enum class CardType { Available = 1, Unavailable, Mine, END };

using KeyCallback = Callback<int>;

/// Base of the deck editor's four slots: a card or an emoticon, in the ready row or in the inventory.
class LobbySlot : public Component {
public:
    /// The first-frame step, which the editor repeats to redraw a slot at once.
    virtual void StartUp() { DisplayKey(); }
    virtual void DisplayKey() = 0;
    /// Empties the slot while its content flies elsewhere.
    virtual void Clear() = 0;
    virtual void Select(bool bShow);
    /// Shows another key, as owned or else as lent.
    void UpdateKey(int key);
    int GetKey() const { return m_Key; }
    /// The wobble of a ready slot that waits to be swapped.
    void Shake(bool bShake);

    int m_Key = 0;
    CardType m_CardType = CardType::END;
    Ref<Sprite> m_SelBG;
    Ref<Sprite> m_Card;
    Ref<Sprite> m_Frame;
    Ref<Label> m_InvenDesc;
    Ref<Object> m_BtnInfo;
    // Only in the inventory.
    Ref<Object> m_BtnUse;
    Ref<Sprite> m_Dim;

protected:
    void OnStart() override { StartUp(); }
    virtual bool IsOwned(int key) const = 0;

    void Assign(int key, CardType eType, KeyCallback onInfo, KeyCallback onUse = {});
    /// Clicks and calls back with the key; silent without a callback.
    void Report(const KeyCallback& callback) const;
    void HideButtons();
    void DisplayFrame();
    void DisplayReadyState();
    void DisplayInventoryState();

    KeyCallback CallbackInfo;
    KeyCallback CallbackUse;

private:
    Routine CoRotate();
};

class LobbyCardSlot : public LobbySlot {
public:
    void Clear() override;

    Ref<Sprite> m_Cost;
    Ref<Sprite> m_Type;
    Ref<Label> m_CardName;

protected:
    bool IsOwned(int key) const override;
    void DisplayCard(bool bLit);

    KeyCallback CallbackDeck;
};

class LobbyEmoticonSlot : public LobbySlot {
public:
    void Clear() override;

    Ref<Sprite> m_Ballon;
    Ref<Label> m_Text;

protected:
    bool IsOwned(int key) const override;
    void DisplayEmoticon();
    /// Flips between the picture's two frames.
    void Animate(bool bAnimate);

private:
    Routine CoAni();
};

}  // namespace wl
