/*
 * Draws a card of the ready deck, reports taps through the callbacks stored by Init, and jitters
 * about the place recorded in StartUp.
 */
#include "lobby/deck/ui_lobby_deck_slot.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace wl {
namespace {

Vec3 PointInUnitDisc() {
    const float angle = Random::Range(0.f, 2 * kPi);
    // The square root spreads the points evenly: a random 0.25 gives radius 0.5, and that circle
    // holds a quarter of the disc's area.
    return Vec3(std::cos(angle), std::sin(angle), 0) * std::sqrt(Random::Value());
}

}  // namespace

void UILobbyDeckSlot::Init(int key, CardType eType, KeyCallback onInfo, KeyCallback onDeck) {
    Assign(key, eType, std::move(onInfo));
    CallbackDeck = std::move(onDeck);
}

void UILobbyDeckSlot::StartUp() {
    // Each jitter is an offset from this fixed place, not from the last position, so the slot
    // cannot drift away.
    originPos = Obj().LocalPosition();
    DisplayKey();
}

void UILobbyDeckSlot::DisplayKey() {
    DisplayCard(true);
    DisplayReadyState();
}

void UILobbyDeckSlot::Clear() {
    m_SelBG->Obj().SetActive(false);
    LobbyCardSlot::Clear();
}

void UILobbyDeckSlot::OnClickDeckMinion() {
    PlayUiSound(ESoundID::ui_click);
    Select(true);
}

Routine UILobbyDeckSlot::CoShake(float amount, float duration) {
    float timer = 0;
    while (timer <= duration) {
        Obj().SetLocalPosition(originPos + PointInUnitDisc() * amount);
        timer += Clock::Delta();
        co_await NextFrame();
    }
    Obj().SetLocalPosition(originPos);
}

Routine UILobbyDeckSlot::CoShakeLoop() {
    for (;;) {
        co_await CoShake(2, 0.8f);
        co_await Seconds(0.3f);
    }
}

}  // namespace wl
