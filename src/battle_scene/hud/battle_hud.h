#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle_scene/hand/battle_card.h"
#include "core/ui/ui_base.h"

namespace wl {

class BattleCardDeck;
class BattleEmoticonSlot;
class BattleResourceGauge;
class CEventManager;
class Label;
class Sprite;
struct IngameState;

/// What the HUD pages of all battles share: the clock, the hand, the centre message and the emoticon
/// bubbles. It keeps the player's resource total, which the scene spends through it.
class BattleHud : public UIBase {
public:
    /// The open one, of whichever kind. Empty before and after a match.
    static Ref<BattleHud> OnScreen();

    void Initialize() override;
    /// Deals the hand anew and starts at six points.
    void Open() override;

    // The hand and the resource

    void InitCardDeck();
    /// Throws for an index outside the hand.
    const BattleCard& GetCardInfo(int nIndex) const { return m_listCard.at(nIndex); }
    int GetTotalCost() const { return m_nTotalCost; }
    /// Affordable and not cooling down, as the master will also require.
    bool CanPlay(int nIndex) const;
    /// One level more than the card has, within its maximum, and affordable.
    bool CanUpgrade(int nIndex, int nLevel) const;
    /// Sets the resource total.
    void OnCallbackUpdateCost(int nCost);
    void SetUseCost(int nCost);
    /// Takes the price as well.
    void SetCardUpgrade(int nIndex, int nLevel);
    /// Takes the card of that key back down to that level, and pays back the levels above it. False when
    /// the hand has no such card above that level.
    bool LowerCardLevel(int nKey, int nLevel);
    void SetCardResetPosition();
    void RunSlotCoolTime(int nIndex);
    void AddExp(int nValue);
    void SpawnCardCancel();

    // The match

    void SetIngameState(const IngameState* cState, ETeam /*eMyTeam*/) { m_GameState = cState; }
    void SetGameMode(ETimeStep eStep);
    void DisplayPlayTime();
    void DisplayMessage(const std::string& strText, float fDisplayTime);

    // Emoticons

    /// The keys on the desk, in order.
    virtual std::vector<int> GetEmoticonKeys() const;
    virtual void OnClickEmoticon(int nIndex);
    /// Replaces that side's bubble. Type 0 shows the picture of that name, any other the text.
    void DisplayEmoticon(int nTeam, int nType, const std::string& strName);

    Ref<Label> m_txtPlayTime;
    Ref<Object> m_goManaUp;  ///< Shown once a centre message has ended.
    Ref<Object> m_goMessage;
    Ref<Label> m_lbMessage;
    Ref<Sprite> m_sprCountdown;
    Ref<BattleCardDeck> m_CardDeck;
    Ref<BattleResourceGauge> m_Gauge;
    std::array<Ref<Object>, 2> m_goplayEmoticon;  ///< Indexed by `ETeam`.

    const IngameState* m_GameState = nullptr;  ///< The scene's, which outlives the page.
    std::vector<BattleCard> m_listCard;

protected:
    /// Fills the banners, on a page that has them.
    virtual void InitPlayers() {}
    /// The cards that follow the minion card.
    virtual std::vector<int> GetDeckKeys() const;

    Ref<CEventManager> m_EventMgr;

private:
    Routine CoMsgProc(float fDisplayTime);

    float m_fPlayTime = 0;  // What is left of it.
    int m_nTotalCost = 0;
    std::array<Ref<BattleEmoticonSlot>, 2> m_Bubbles;  ///< Each side's last, by `ETeam`.
};

}  // namespace wl
