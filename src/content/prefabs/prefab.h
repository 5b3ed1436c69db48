#pragma once

#include <functional>
#include <string>

#include "core/common/com_type.h"
#include "engine/physics/collider.h"
#include "engine/world/templates.h"

namespace wl {

/// Registers a template under "Prefabs/" whose root carries a `T`. `wire` adds and sets the rest.
template <class T>
void RegisterPrefab(const char* name, std::function<void(Object& root, T&)> wire = {}) {
    Templates::Register(std::string(ComType::PREFABS_PATH) + name, [wire](Object& root) {
        T& component = root.Add<T>();
        if (wire) wire(root, component);
    });
}

/// Adds a trigger that is off until its component arms it.
template <class Shape, class... Args>
Shape& AddTrigger(Object& object, Args&&... measures) {
    Shape& trigger = object.Add<Shape>(std::forward<Args>(measures)...);
    trigger.m_isTrigger = true;
    trigger.SetEnabled(false);
    return trigger;
}

}  // namespace wl
