/*
 * Shows adverts through `Adverts` and passes the outcome of a rewarded one to the page that asked.
 */
#include "net/services/ads.h"

#include "engine/world/log.h"

namespace wl {

void Ads::OnStart() { Adverts::Initialize(gameId); }

bool Ads::ShowAds(Callback<bool> callback) {
    if (!Adverts::IsReady(rewarded_video_id)) return false;
    // Stored before showing, so that it is in place whenever the outcome arrives. There is one
    // slot: a later rewarded advert replaces the callback.
    cb = std::move(callback);
    Adverts::Show(rewarded_video_id, {this, &Ads::HandleShowResult});
    return true;
}

bool Ads::ShowAds() {
    if (!Adverts::IsReady()) return false;
    Adverts::Show();
    return true;
}

void Ads::HandleShowResult(AdvertOutcome result) {
    switch (result) {
        case AdvertOutcome::Failed:
            Log::Error("The ad failed to be shown.");
            return cb(false);
        // Skipping counts as not watched, so the caller hears the same false as after a failure.
        case AdvertOutcome::Skipped:
            Log::Info("The ad was skipped before reaching the end.");
            return cb(false);
        case AdvertOutcome::Finished:
            Log::Info("The ad was successfully shown.");
            return cb(true);
    }
}

}  // namespace wl
