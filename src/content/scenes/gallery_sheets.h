#pragma once

#include "engine/world/object.h"

/// What the gallery's tabs show. Each fills an area of `kSize` around the parent's origin.
namespace wl::GallerySheets {

inline constexpr Vec2 kSize{1760, 760};

void AddControls(Object& sheet);
void AddCards(Object& sheet);
void AddIcons(Object& sheet);
void AddPictures(Object& sheet);
void AddScripts(Object& sheet);
void AddCreatures(Object& sheet);

}  // namespace wl::GallerySheets
