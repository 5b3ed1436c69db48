#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace wl {

class Texture;

/// Shows a whole texture, such as a downloaded one, stretched over its box; nothing while it has none.
class Picture : public Widget {
public:
    using Widget::Widget;

    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

    void Paint(UiPainter& painter) const override;

private:
    std::shared_ptr<Texture> m_texture;
};

}  // namespace wl
