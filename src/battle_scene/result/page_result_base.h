#pragma once

#include <string_view>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/world/callback.h"

namespace wl {

class Ads;
class Label;
class Sprite;

/// What the result pages of a battle and of a mission share: the pieces of their intros, and the way back to
/// the lobby, which waits while a reward is being fetched.
class PageResultBase : public UIBase {
public:
    void Open() override;
    /// Also drops the page's listeners.
    void Close() override;

    void OnClickGoLobby();

    Ref<Object> m_goGoLobby;

protected:
    using Icons = std::vector<Ref<Sprite>>;

    /// The pause between the server's answer and showing its reward.
    static constexpr float kRewardDelay = 0.8f;
    static constexpr Color kDefeatColor = Hex(0xb9c8e0);

    /// Tells analytics of the advert on the way out.
    virtual void ReportAdvert() = 0;

    /// Shows the first `nCount` icons and hides the others.
    static void ShowIcons(const Icons& icons, int nCount);
    /// Brings the object down on the page like a stamp.
    static void StampIn(Object& object);
    /// Puts that effect where the icon is, and pauses before the next.
    Routine CoAward(Ref<Sprite> anchor, std::string_view strEffect);

    /// Shows the amount as just won, and frees the lobby button.
    void ShowReward(Label& label, int nAmount);
    /// Tells the player that there is no reward, and frees the lobby button.
    void RefuseReward();

    Ref<Object> m_UIEffect;
    wl::Callback<> Callback;  ///< Leads back to the lobby.
    Ref<Ads> mAds;
    bool block_flag = false;
};

}  // namespace wl
