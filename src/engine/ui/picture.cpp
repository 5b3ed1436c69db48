/*
 * Draws the whole texture over the widget's box, tinted with its colour.
 */
#include "engine/ui/picture.h"

#include "engine/ui/ui_painter.h"

namespace wl {

void Picture::Paint(UiPainter& painter) const {
    if (!m_texture) return;
    painter.Tint(GetColor());
    painter.Rect(LocalRect(), {m_texture.get()});
}

}  // namespace wl
