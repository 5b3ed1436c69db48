/*
 * Keeps build functions by path in the current WorldState and makes objects from them.
 * Instantiation by path and cloning both come down to finding a Template and passing it to
 * WorldState, which does the building. Failed lookups are logged and give an empty Ref.
 */
#include "engine/world/templates.h"

#include "engine/world/log.h"
#include "engine/world/world.h"
#include "engine/world/world_state.h"

namespace wl {

void Templates::Register(std::string path, std::function<void(Object&)> build) {
    // The key is copied from the path before the next line moves it away. Registering a path again
    // replaces its entry.
    Template& entry = WorldState::Current().templates[path];
    entry = {std::move(path), std::move(build)};
}

const Template* Templates::Find(std::string_view path) {
    const auto& templates = WorldState::Current().templates;
    if (const auto found = templates.find(path); found != templates.end()) return &found->second;
    MissingAssets::Note("template", path);
    return nullptr;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& entry : WorldState::Current().templates) paths.push_back(entry.first);
    return paths;
}

Object& Instantiate(const Template& source, const Placement& placement) {
    return WorldState::Current().Instantiate(source, placement);
}

Ref<Object> Instantiate(std::string_view path, const Placement& placement) {
    if (const Template* source = Templates::Find(path)) return Instantiate(*source, placement);
    Log::Error("There is no template \"{}\"", path);
    return nullptr;
}

Ref<Object> Clone(const Object& original, const Placement& placement) {
    // Only the template is passed on, so changes made to the original since it was built are not
    // carried over.
    if (original.Source()) return Instantiate(*original.Source(), placement);
    Log::Error("\"{}\" was not made from a template and cannot be copied", original.Name());
    return nullptr;
}

void Wire(const std::function<void()>& build) { WorldState::Current().Wire(build); }

}  // namespace wl
