/*
 * Draws a tab as selected or not by switching its face sprite and caption colour together.
 */
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {

inline Color TabTextColor(bool bSelected) { return bSelected ? kWhite : Rgb(41, 50, 64); }

inline void ShowTab(Sprite& face, Label& caption, bool bSelected) {
    face.SetSprite(bSelected ? "Tab_Selected" : "Tab_Normal");
    caption.SetColor(TabTextColor(bSelected));
}

}  // namespace wl
