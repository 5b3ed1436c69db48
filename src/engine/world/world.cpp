/*
 * A static front to the current WorldState for objects, scenes and missing assets. Objects are
 * created and searched for below its root, while scenes are build functions stored by name.
 */
#include "engine/world/world.h"

#include "engine/world/log.h"
#include "engine/world/world_state.h"

namespace wl {

Object& World::Create(std::string name, const Vec3& position) {
    return Root().AddChild(std::move(name), position);
}

Object& World::Root() { return WorldState::Current().Root(); }

// The search takes FindInTree's default and so passes over inactive objects.
Ref<Object> World::Find(std::string_view name) { return name.empty() ? nullptr : Root().FindInTree(name); }

int World::ObjectCount() { return WorldState::Current().objectCount; }

void Scenes::Register(std::string name, std::function<void()> build) {
    WorldState::Current().scenes[std::move(name)] = std::move(build);
}

bool Scenes::Exists(std::string_view name) { return WorldState::Current().scenes.contains(name); }

// Returns a copy of the function, empty for an unknown name; test it before calling.
std::function<void()> Scenes::Builder(std::string_view name) {
    const auto& scenes = WorldState::Current().scenes;
    const auto found = scenes.find(name);
    return found == scenes.end() ? nullptr : found->second;
}

void Scenes::Load(std::string_view name) {
    if (!Exists(name)) return Log::Error("There is no scene named \"{}\"", name);
    // Only records the request, so the old scene is still there on return, and a second request
    // made before this one is taken up replaces it.
    WorldState::Current().requestedScene = name;
}

const std::string& Scenes::Current() { return WorldState::Current().currentScene; }

bool MissingAssets::Note(std::string_view kind, std::string_view name) {
    // True only the first time a pair is noted, which lets a caller report each missing asset
    // once.
    return WorldState::Current().missingAssets.insert(fmt::format("{} {}", kind, name)).second;
}

std::vector<std::string> MissingAssets::List() {
    const auto& missing = WorldState::Current().missingAssets;
    return {missing.begin(), missing.end()};
}

}  // namespace wl
