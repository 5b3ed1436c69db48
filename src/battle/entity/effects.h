#pragma once

#include <string_view>

#include "engine/world/object.h"

namespace wl {

/// Shows the effect of that name on this client. Empty when there is none, as for an empty name.
Ref<Object> ShowEffect(std::string_view strEffect, const Vec3& vPos, const Quat& qRot = {});
/// The same at a point of a model, where it stays. Nothing without the point.
Ref<Object> ShowEffectAt(std::string_view strEffect, Object* tfPoint, const Quat& qRot = {});
/// The same as the point's child, so that it goes along.
Ref<Object> AttachEffect(std::string_view strEffect, Object* tfPoint, const Quat& qRot = {});

}  // namespace wl
