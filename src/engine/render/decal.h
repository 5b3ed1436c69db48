#pragma once

#include <optional>

#include "engine/render/stamp.h"
#include "engine/world/component.h"

namespace wl {

struct DecalDef {
    Stamp stamp = Stamp::Blob;
    Vec2 size{1};  ///< Along the object's x and z, under its scale. A round stamp's size is its diameter.
    Color color{0.03f, 0.07f, 0.1f, 0.4f};
    bool additive = false;
    /// The world height that it stays at, whatever its object does; by default the object's own.
    std::optional<float> height;
};

/// A stamp lying level on the ground, turned with its object's heading. By default a blob shadow.
class Decal : public Component, public DecalDef {
public:
    explicit Decal(const DecalDef& def = {}) : DecalDef(def) {}

private:
    void OnAttach() override;
};

}  // namespace wl
