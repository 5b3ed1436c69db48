/*
 * Switches the lobby's four sub-pages by sliding the new one in while the old one slides out. A
 * tab click goes through SlideTo, which starts CoShow and CoHide side by side; isShow and isHide
 * stay set until their own routine ends and block further clicks meanwhile.
 */
#include "engine/ui/sprite.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/main/page_main.h"
#include "lobby/mission/page_mission.h"
#include "lobby/rank/page_rank.h"
#include "lobby/shop/page_shop.h"

namespace wl {
namespace {

// In units per second: the 2260 units between SubPageHide and SubPageShow take about 0.38 seconds.
constexpr float kSlideSpeed = 6000;

// The exact comparison ends the loop only because MoveTowards stops on the target instead of
// overshooting it.
Routine CoSlide(Ref<Object> subPage, Vec3 target) {
    while (subPage->LocalPosition() != target) {
        co_await EndOfFrame();
        subPage->SetLocalPosition(
            MoveTowards(subPage->LocalPosition(), target, Clock::Delta() * kSlideSpeed));
    }
}

}  // namespace

void PageMain::InitSubPages() {
    m_PageLobby->Init();
    m_PageRank->Init(cAccount);
    m_PageMission->init();

    m_CurrentPage = m_PageLobby->Obj();
    for (Object* subPage :
         {&m_PageLobby->Obj(), &m_PageShop->Obj(), &m_PageRank->Obj(), &m_PageMission->Obj()}) {
        const bool bShown = subPage == m_CurrentPage.Get();
        subPage->SetLocalPosition(bShown ? SubPageShow : SubPageHide);
        subPage->SetActive(bShown);
    }
    SelectTab(*m_BtnLobby);
    // Closing the page stops a slide half way.
    isShow = isHide = false;
}

void PageMain::OnClickLobby() { SlideTo(m_PageLobby->Obj(), *m_BtnLobby); }

void PageMain::OnClickShop() { SlideTo(m_PageShop->Obj(), *m_BtnShop); }

void PageMain::OnClickRanking() {
    if (SlideTo(m_PageRank->Obj(), *m_BtnRank)) StartRoutine(m_PageRank->ResetScrollbar());
}

void PageMain::OnClickMission() { SlideTo(m_PageMission->Obj(), *m_BtnMission); }

bool PageMain::SlideTo(Object& subPage, Sprite& tab) {
    DefaultClickSound();
    // Both flags are tested because the two routines finish independently.
    if (subPage.IsActiveSelf() || isShow || isHide) return false;
    isShow = isHide = true;
    SelectTab(tab);
    StartRoutine(CoShow(subPage));
    // CoHide holds its own Ref to the old page, so it is unaffected when CoShow replaces
    // m_CurrentPage.
    StartRoutine(CoHide(m_CurrentPage));
    return true;
}

void PageMain::SelectTab(const Sprite& selected) {
    for (const auto& tab : {m_BtnLobby, m_BtnShop, m_BtnRank, m_BtnMission}) {
        tab->SetSprite(tab.Get() == &selected ? "Lobby_Icon_Sel_Bg" : "Lobby_Icon_Bg");
    }
}

Routine PageMain::CoShow(Ref<Object> subPage) {
    subPage->SetActive(true);
    Routine slide = CoSlide(subPage, SubPageShow);
    co_await slide;
    isShow = false;
    m_CurrentPage = subPage;
}

Routine PageMain::CoHide(Ref<Object> subPage) {
    Routine slide = CoSlide(subPage, SubPageHide);
    co_await slide;
    // Switched off only after the slide, so that the page stays visible on its way out.
    subPage->SetActive(false);
    isHide = false;
}

}  // namespace wl
