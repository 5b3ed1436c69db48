#pragma once

#include "engine/render/image.h"

namespace wl {

/// The portrait in front of a sunburst of that colour, as the skill cards have it.
Image CardPicture(const Image& portrait, const Color& backdrop);

/// Grey and darker, for a card that cannot be played yet.
Image Dimmed(Image picture);

}  // namespace wl
