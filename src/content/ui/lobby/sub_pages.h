#pragma once

#include "engine/world/callback.h"
#include "engine/world/math.h"

namespace wl {

class Object;
class PageLobby;
class PageMission;
class PageRank;
class PageShop;

/// The room that the main page leaves to a sub-page.
inline constexpr Vec2 kSubPageSize{1680, 900};

// Each adds its component to `root` and its widgets below `area`, whose origin is that room's middle.
PageLobby& BuildDeckPage(Object& root, Object& area, Callback<> onHelp);
PageShop& BuildShopPage(Object& root, Object& area);
PageRank& BuildRankPage(Object& root, Object& area);
PageMission& BuildMissionPage(Object& root, Object& area);

// The slots, rows and popups that the sub-pages open.
void RegisterDeckSlots();
void RegisterItemPopups();
void RegisterMasterCharacter();
void RegisterRankRows();
void RegisterMissionSlot();

}  // namespace wl
