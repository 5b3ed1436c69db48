/*
 * Shows an emoticon in one of two views: a still one for the desk, and a bubble that plays for a
 * while and then hides itself. Both views switch between icon and text through the same two
 * helpers, which hide the one they do not show.
 */
#include "battle_scene/hud/battle_emoticon_slot.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

constexpr int kIconCycles = 3;
constexpr float kTextSeconds = 3;

}  // namespace

void BattleEmoticonSlot::CInnerEmoticon::ShowIcon(const std::string& strSpriteName) const {
    goRoot->SetActive(true);
    lbText->Obj().SetActive(false);
    sprIcon->Obj().SetActive(true);
    sprIcon->SetSprite(strSpriteName + "_S_1");
}

void BattleEmoticonSlot::CInnerEmoticon::ShowText(const std::string& strText) const {
    goRoot->SetActive(true);
    sprIcon->Obj().SetActive(false);
    lbText->Obj().SetActive(true);
    lbText->SetText(strText);
}

void BattleEmoticonSlot::InitDeckIcon(const std::string& strSpriteName) {
    m_Emoticon[kDeskView].ShowIcon(strSpriteName);
    // Text on the desk gets a bubble behind it and a picture does not, so each call sets it either
    // way.
    m_Emoticon[kDeskView].goBubble->SetActive(false);
}

void BattleEmoticonSlot::InitDeckText(const std::string& strText) {
    m_Emoticon[kDeskView].ShowText(strText);
    m_Emoticon[kDeskView].goBubble->SetActive(true);
}

void BattleEmoticonSlot::PlayIcon(const std::string& strSpriteName) {
    StartRoutine(CoPlayIcon(strSpriteName));
}

void BattleEmoticonSlot::PlayText(const std::string& strText) { StartRoutine(CoPlayText(strText)); }

// The name is taken by value because the routine runs on after its caller has returned, when a
// reference could dangle.
Routine BattleEmoticonSlot::CoPlayIcon(std::string strName) {
    const CInnerEmoticon& view = m_Emoticon[kBubbleView];
    // Each pass shows both frames for one toggle time, so a toggle time of 0.5 gives 3 x 2 x 0.5 =
    // 3 seconds.
    for (int i = 0; i < kIconCycles; ++i) {
        view.ShowIcon(strName);
        co_await Seconds(m_fToggleTime);
        view.sprIcon->SetSprite(strName + "_S_2");
        co_await Seconds(m_fToggleTime);
    }
    view.goRoot->SetActive(false);
}

Routine BattleEmoticonSlot::CoPlayText(std::string strText) {
    m_Emoticon[kBubbleView].ShowText(strText);
    co_await Seconds(kTextSeconds);
    m_Emoticon[kBubbleView].goRoot->SetActive(false);
}

}  // namespace wl
