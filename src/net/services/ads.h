#pragma once

#include "engine/services/adverts.h"
#include "engine/world/component.h"

namespace wl {

/// Shows adverts. A scene that offers them holds one, which its pages find with `World::FindComponent`.
class Ads : public Component {
public:
    /// A rewarded advert; `callback` hears whether it was watched to the end. False when none is ready, and
    /// then it hears nothing.
    bool ShowAds(Callback<bool> callback);
    /// The short advert between screens. False when none is ready.
    bool ShowAds();

    void HandleShowResult(AdvertOutcome result);

private:
    static constexpr const char* gameId = "5190461";
    static constexpr const char* rewarded_video_id = "rewardedVideo";

    void OnStart() override;

    Callback<bool> cb;
};

}  // namespace wl
