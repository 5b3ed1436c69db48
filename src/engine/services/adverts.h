#pragma once

#include <string_view>

#include "engine/world/callback.h"

namespace wl {

enum class AdvertOutcome { Failed, Skipped, Finished };

/// House adverts: a full-screen picture that counts down on real time and can be skipped.
namespace Adverts {

/// The placement of the short advert between screens. Any other placement gets the long one.
inline constexpr std::string_view kDefaultPlacement = "interstitial";

/// The picture. It is made at the top of the scene, kept across scene loads and destroyed when the
/// advert ends. It shows `SecondsLeft` and has a button that calls `Skip`.
inline constexpr std::string_view kScreenTemplate = "UI/HouseAdvert";

/// Whether there are adverts to be had. They start out available unless the clock is virtual.
void SetAvailable(bool available);

/// Nothing is ready before this.
void Initialize(std::string_view gameId);
bool IsReady(std::string_view placement = kDefaultPlacement);

/// `onEnd` hears the outcome in a later frame: `Failed` when nothing was ready or there is no picture.
/// Asked again during an advert, it lets that one run on and reports its outcome to the new listener.
void Show(std::string_view placement = kDefaultPlacement, Callback<AdvertOutcome> onEnd = {});

bool IsShowing();
/// The whole length of the advert that is showing, and what remains of it.
float Duration();
float SecondsLeft();
void Skip();

}  // namespace Adverts

}  // namespace wl
