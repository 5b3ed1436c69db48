#pragma once

#include "content/ui/theme/theme.h"

/// The pieces that the HUD pages are put together from. The field shows between the top row and the hand,
/// and since taps reach the ground through any widget, nothing that takes taps may reach into that band.
namespace wl {

class BattleHud;
class CoolDownButton;
class DuelHud;

namespace HudParts {

inline constexpr Vec2 kAnnouncementAt{0, 290};

/// An empty child that keeps to a point of the window's border.
Object& AddAnchor(Object& parent, std::string name, Align point, const Vec2& offset = {});

/// The cards, the resource gauge, and the hints and cancel areas of a placement.
void AddHand(BattleHud& hud);
/// The clock, the countdown and the announcements.
void AddClock(BattleHud& hud);
void AddBanners(DuelHud& hud);
void AddEmoticonBubbles(BattleHud& hud);
void AddEmoticonDesk(DuelHud& hud);
/// A round button with its cool-down, and the three directions above it.
void AddCoolDownFace(CoolDownButton& slot, const char* icon);

void RegisterCardSlots();
void RegisterEmoticonSlot();
void RegisterEffects();

}  // namespace HudParts

}  // namespace wl
