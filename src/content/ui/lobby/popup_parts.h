#pragma once

#include "content/ui/theme/theme.h"

/// What several of the lobby's popups have in common.
namespace wl::Theme {

/// The tween by which the popup's frame pops up, for a popup that restarts it.
Tween& AddOpeningTween(const PopupParts& popup);

/// Stands in for the rows of an empty list; hidden at first.
Object& AddEmptyNotice(Object& parent, std::string name, const Vec2& at, std::string icon, int key);

}  // namespace wl::Theme
