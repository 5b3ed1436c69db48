/*
 * Runs one advert at a time against the real-time clock. `Show` fills the optional `showing` with
 * the listener, the end time and, if it can, the picture. `OnDeliver` then polls for an outcome,
 * and on the first one empties `showing`, destroys the picture and calls the listener. `Skip` only
 * sets a flag, so a skipped advert ends on that same path.
 */
#include "engine/services/adverts.h"

#include <algorithm>
#include <optional>

#include "engine/world/clock.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/system.h"
#include "engine/world/templates.h"

namespace wl::Adverts {
namespace {

constexpr float kShortSeconds = 3;
constexpr float kLongSeconds = 5;

struct Showing {
    Callback<AdvertOutcome> onEnd;
    Ref<Object> screen;
    float duration = 0;
    double endTime = 0;
    bool skipped = false;

    /// Nothing while it is still running.
    std::optional<AdvertOutcome> Outcome() const {
        // The order matters: without a picture the outcome is `Failed` even if `Skip` was called,
        // and a skip still counts when the time has run out as well.
        if (!screen) return AdvertOutcome::Failed;
        if (skipped) return AdvertOutcome::Skipped;
        if (Clock::RealTime() >= endTime) return AdvertOutcome::Finished;
        return std::nullopt;
    }
};

struct AdvertSystem : System {
    void OnDeliver() override {
        const auto outcome = showing ? showing->Outcome() : std::nullopt;
        if (!outcome) return;
        // Emptied before the listener runs, so that a `Show` made by the listener starts a new
        // advert instead of joining the one that has just ended.
        const Showing ended = *std::exchange(showing, std::nullopt);
        if (ended.screen) ended.screen->Destroy();
        ended.onEnd(*outcome);
    }

    bool available = !Engine::Current().Def().virtualClock;
    bool initialized = false;
    std::optional<Showing> showing;
};

AdvertSystem& State() { return GetSystem<AdvertSystem>(); }

}  // namespace

void SetAvailable(bool available) { State().available = available; }

void Initialize(std::string_view gameId) {
    if (!std::exchange(State().initialized, true)) Log::Info("Adverts started for game {}", gameId);
}

bool IsReady(std::string_view) { return State().initialized && State().available; }

void Show(std::string_view placement, Callback<AdvertOutcome> onEnd) {
    std::optional<Showing>& showing = State().showing;
    if (showing) {
        // The earlier listener is replaced and hears nothing; a call without a listener leaves it
        // in place.
        if (onEnd) showing->onEnd = std::move(onEnd);
        return;
    }
    const float duration = placement == kDefaultPlacement ? kShortSeconds : kLongSeconds;
    showing = {.onEnd = std::move(onEnd), .duration = duration, .endTime = Clock::RealTime() + duration};
    // When this finds nothing, `showing` stays set without a screen, which the next `OnDeliver`
    // reports as `Failed`.
    if (const Template* picture = IsReady(placement) ? Templates::Find(kScreenTemplate) : nullptr) {
        showing->screen = Instantiate(*picture);
        showing->screen->KeepAcrossScenes();
    }
}

bool IsShowing() { return State().showing && State().showing->screen; }

float Duration() { return State().showing ? State().showing->duration : 0; }

float SecondsLeft() {
    if (!State().showing) return 0;
    // The end time may pass before `OnDeliver` clears the advert; until then this stays at 0.
    return static_cast<float>(std::max(0.0, State().showing->endTime - Clock::RealTime()));
}

void Skip() {
    if (State().showing) State().showing->skipped = true;
}

}  // namespace wl::Adverts
