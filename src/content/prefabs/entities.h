#pragma once

#include <functional>
#include <string_view>

#include "engine/world/object.h"

namespace wl {

/// How an entity's template gets about.
enum class Gait {
    Walks,
    Flies,
    FliesWithIdleAgent,  ///< For a flier that patrols with the ground state, which asks for a path agent.
};

struct UnitTemplateDef {
    int key = 0;  ///< Its `table_unit` row, whose size is the body's radius.
    Gait gait = Gait::Walks;
    /// Adds the controller, and whatever else the class needs, to the finished body.
    std::function<void(Object& root)> addController;
};

/// Registers "Models/NAME_red" and "Models/NAME_blue", each followed by `suffix`: the creature's look, a
/// body, a capsule, a path agent and the controller. The tables are read only when one is built.
void RegisterUnitTemplates(std::string_view name, const UnitTemplateDef& def, std::string_view suffix = {});

/// `RegisterUnit<SylvanController>(1002, "sylvan")`
template <class Controller>
void RegisterUnit(int key, std::string_view name, Gait gait = Gait::Walks, std::string_view suffix = {}) {
    RegisterUnitTemplates(name, {key, gait, [](Object& root) { root.Add<Controller>(); }}, suffix);
}

/// The minions, "PrefSummoner" and "PrefAudioSource".
void RegisterEntities();

}  // namespace wl
