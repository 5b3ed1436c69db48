#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/object.h"

namespace wl {

/// A function that builds an object tree below a given root and wires its components' fields.
/// No component gets its creation call until the function has returned.
struct Template {
    std::string path;  ///< Such as "UI/Dialog/PageMain"; the root is named after its last piece.
    std::function<void(Object& root)> build;
};

namespace Templates {

void Register(std::string path, std::function<void(Object& root)> build);
/// Null when there is none, which is noted among the missing assets.
const Template* Find(std::string_view path);
std::vector<std::string> Paths();

}  // namespace Templates

/// Where a copy of a template goes.
struct Placement {
    Vec3 position;  ///< Relative to the parent, if there is one; so is the rotation.
    Quat rotation;
    Object* parent = nullptr;  ///< The copy starts out on its layer.
    /// Runs after the template and before the creation calls.
    std::function<void(Object& root)> prepare;
};

Object& Instantiate(const Template& source, const Placement& placement = {});
/// Empty, with an error in the log, when there is no such template.
Ref<Object> Instantiate(std::string_view path, const Placement& placement = {});
/// Runs the template of a live object again. Empty, with an error in the log, when it came from none.
Ref<Object> Clone(const Object& original, const Placement& placement = {});

/// Runs `build`, holding back creation calls until it returns, as a template does.
void Wire(const std::function<void()>& build);

}  // namespace wl
