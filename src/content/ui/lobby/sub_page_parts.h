#pragma once

#include <functional>

#include "content/ui/theme/theme.h"

/// What the templates of the lobby's sub-pages share.
namespace wl::SubPage {

/// The captions, from content/tables/table_string/sub_pages.csv.
enum Text {
    kBattle = 12500,
    kBattleDeck,
    kBattleEmoticons,
    kCards,
    kEmoticons,
    kInfo,
    kUse,
    kHowToSwap,
    kChooseReplaced,
    kRenewPool,
    kNextPool,
    kMinionState,
    kMinionNote,

    kAttack = 12550,
    kAttackSpeed,
    kDamagePerSecond,
    kMoveSpeed,
    kRange,
    kHealth,
    kBuy,
    kChoose,
    kInCollection,

    kGoldPackages = 12600,
    kPasses,
    kShopNote,

    kThisSeason = 12650,
    kLastSeason,
    kMatchLog,
    kMyRank,
    kWinRate,
    kSeasonOff,
    kNobodyRanked,
    kNoLastSeason,
    kNoMatches,
    kViewDeck,
    kAddFriend,
    kPlayerCard,
    kRowNote,
    kSecretDeck,

    kEasy = 12700,
    kNormal,
    kHard,
    kMissionNote,
};

/// The place of a page's tabs, and the panel that they stand on.
Theme::Box TabRow(float width);
Object& AddTabbedPanel(Object& area);
/// A line of advice in the tab row, to the right of tabs of that width.
void AddTabNote(Object& area, float tabsWidth, int key);

/// A child that is shown while `condition` holds. The condition must outlive `parent`.
Object& AddShownWhile(Object& parent, std::string name, const Vec2& at, std::function<bool()> condition);

/// Makes the object swell and shrink by that share, for ever.
void Pulse(Object& object, float share, float seconds);

struct BalloonParts {
    Sprite& balloon;
    Label& text;
};
/// The speech bubble of a text emoticon, to go on a card's face.
BalloonParts AddBalloon(Object& card);

}  // namespace wl::SubPage
