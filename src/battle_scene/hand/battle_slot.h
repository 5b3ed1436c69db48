#pragma once

#include <array>
#include <vector>

#include "battle_scene/hand/card_hand.h"
#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;
class Tween;

/// One card of the hand. It only says what a tap means; the scene plays the card and takes its cost.
class BattleSlot : public Component {
public:
    struct SlotDisplay {
        Ref<Object> goRoot;
        Ref<Object> tFrame;
        Ref<Sprite> sprIcon;
        Ref<Sprite> sprCost;
        Ref<Label> lbUpValue;
        std::vector<Ref<Object>> goLevels;
    };
    enum Face { kDimmedFace, kActiveFace };

    virtual void Initialize(int nIndex, const BattleCard& cCard, Callback<> cbPosReset);
    /// Shows whether the card can be played, and whether it can be levelled up.
    virtual void DisplaySlot();
    /// Lowers the other cards, and raises this one if it is affordable.
    virtual void OnClickSlot();
    void OnClickLevelUp();

    /// Takes the player's resource total and the card's level.
    void SetCost(int nCost, int nLevel);
    void SetUpgrade(int nLevel);
    void ResetPosition();
    /// Picked, and waiting to be placed.
    bool IsRaised() const { return m_bRaised; }
    /// From a play until the card may be played again.
    bool IsCooling() const { return m_bCoolTime; }

    void StartCoolTime() { StartRoutine(CoUpdateCoolTime()); }
    Routine CoUpdateCoolTime();

    /// The level-up button, which `Clone` can copy. Empty when there is none.
    Ref<Object> GetUpButton() const;

    std::array<SlotDisplay, 2> m_DeckSlot;  ///< Indexed by `Face`.
    Ref<Sprite> m_sprUpButton;
    Ref<Sprite> m_sprUpCost;
    Ref<Object> m_goSelected;
    Ref<Sprite> m_sprCoolTime;
    Ref<Label> m_lbCoolTime;

protected:
    bool IsAffordable() const { return CardHand::CanPay(m_nTotalCost, m_nCallCost); }
    static void PlaySelectSound();

    int m_nIndex = 0;
    int m_nCallCost = 0;
    int m_nLevel = 0;
    Callback<> m_CallbackPosReset;

private:
    void OnLateFrame() override;
    bool IsUpgradable() const {
        return CardHand::CanRaise(m_nLevel, m_nMaxLevel) && CardHand::CanPay(m_nTotalCost, m_nUpCost);
    }
    void SetRaised(bool bRaised);

    Ref<Object> m_Trans;
    Ref<Tween> m_TwScale;
    Vec3 m_vOriPos;
    int m_nUpCost = 0;
    int m_nMaxLevel = 0;
    int m_nTotalCost = 0;
    bool m_bSlotEnabled = false;
    bool m_bRaised = false;
    bool m_bCoolTime = false;
    mutable bool m_bToldNoUpButton = false;
    float m_fSpawnCoolTime = 2;
    double m_fCoolEndTime = 0;
};

}  // namespace wl
