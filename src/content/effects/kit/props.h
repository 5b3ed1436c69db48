#pragma once

#include <functional>

#include "content/models/kit/palette.h"
#include "content/models/kit/shapes.h"
#include "engine/render/material.h"
#include "engine/world/object.h"

/// The solid pieces of effects and the marks on the ground, and how they move.
namespace wl::Fx {

/// Calls `pose` at once and then every frame, with the scaled seconds that the object has been active.
void Animate(Object& object, std::function<void(Object& object, float time)> pose);
/// Turns the object about its own axis.
void Spin(Object& object, const Vec3& axis, float degreesPerSecond);
/// Springs up after `delay`, and shrinks away just before `seconds` have passed.
void Sprout(Object& object, float seconds, float delay = 0);

/// A child that shows the shape.
Object& AddProp(Object& parent, const Shape& shape, const Vec3& position = {},
                const MaterialDef& material = {});
/// Props that spring up one after another at even spots of a disc, each at its own size and heading.
void AddGrowth(Object& parent, const Shape& shape, int count, float radius, float seconds);

/// A level ring that blends from one colour at its inner radius to another at its outer one.
Shape Band(float inner, float outer, const Color& innerColor, const Color& outerColor);
/// Dashes around a circle.
Shape DashedCircle(float radius, const Color& color);
/// A rim at exactly that radius, filled with a wash that thickens toward it.
Shape CircleMark(float radius, const Color& rim, const Color& wash);
/// The same for a strip that runs forward from the origin.
Shape StripMark(float halfWidth, float length, const Color& rim, const Color& wash);

/// Lays a see-through shape on the ground, beneath the shadows.
Object& AddMark(Object& parent, const Shape& shape);
/// The same, fading in now and out just before `seconds` have passed.
Object& AddMark(Object& parent, const Shape& shape, float seconds);

Shape IceCluster();

}  // namespace wl::Fx
