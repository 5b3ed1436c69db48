#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/object.h"

namespace wl {

/// The objects of the loaded scene, and those kept from earlier ones.
namespace World {

/// A new empty top-level object.
Object& Create(std::string name, const Vec3& position = {});

/// The nameless parent of all top-level objects, for walking the whole scene.
Object& Root();

/// The first active object of that name.
Ref<Object> Find(std::string_view name);

/// The first component of that class on an active object.
template <class T>
Ref<T> FindComponent() {
    return Root().GetInTree<T>();
}
template <class T>
std::vector<Ref<T>> FindComponents() {
    return Root().GetAllInTree<T>();
}

int ObjectCount();

}  // namespace World

/// A scene is a function that creates its objects, wired as a whole like a template.
namespace Scenes {

void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);
/// What builds that scene, so that another builder can wrap it; empty for an unknown name.
std::function<void()> Builder(std::string_view name);

/// Replaces the scene at the end of the frame; the last request wins. An unknown name is logged.
void Load(std::string_view name);
/// The loaded scene's name.
const std::string& Current();

}  // namespace Scenes

/// Everything that was asked for by name and not found, so that a test or the driver can list it.
namespace MissingAssets {

/// True the first time for each kind ("template", "sprite", "clip", "string") and name.
bool Note(std::string_view kind, std::string_view name);
/// Entries such as "sprite Tab_Normal", sorted.
std::vector<std::string> List();

}  // namespace MissingAssets

}  // namespace wl
