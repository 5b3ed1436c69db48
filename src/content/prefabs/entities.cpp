/*
 * Turns a creature's look, a table row and a controller into unit templates, one for each side,
 * and registers the minions, the summoner and the audio source. The look is found at registration,
 * so a wrong name throws there, while the size is read from the table when a unit is built.
 */
#include "content/prefabs/entities.h"

#include <stdexcept>

#include "battle/entity/anim_skill_end.h"
#include "battle/entity/minion_controller.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/hand/hand_keeper.h"
#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "engine/audio/audio.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/body.h"
#include "engine/world/log.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

const CreatureDef& LookNamed(std::string_view name) {
    const CreatureDef* creature = FindCreature(name);
    if (!creature) throw std::invalid_argument(fmt::format("no creature is named {}", name));
    return *creature;
}

void BuildUnit(Object& root, const CreatureDef& look, ETeam eTeam, const UnitTemplateDef& def) {
    constexpr float kBodyHeight = 1;
    const auto row = TORVA::TBL::table_unit::Data::GetItem(def.key);
    // Without a table row the unit still gets a body, of radius 0.5.
    const float radius = row ? row->_unit_size : kBodyHeight / 2;
    // The capsule stands on the ground even under a flier: a hover of 1.5 gives a height of 2.5
    // centred at 1.25.
    const float height = look.hover + kBodyHeight;

    AddCreature(root, look, eTeam, MakeBehaviour<AnimSkillEnd>);
    root.Add<CapsuleCollider>(radius, height, kUp * (height / 2));
    root.Add<Body>();
    // A walker's agent is switched on by its controller, and only on the master.
    if (def.gait != Gait::Flies) root.Add<PathAgent>(radius, 0.f).SetEnabled(false);
    def.addController(root);
}

}  // namespace

void RegisterUnitTemplates(std::string_view name, const UnitTemplateDef& def, std::string_view suffix) {
    const CreatureDef& look = LookNamed(suffix == "_child" ? "hatchling" : name);
    for (const ETeam eTeam : {ETeam::Red, ETeam::Blue}) {
        // The look is captured by reference and must outlive the template; the definition is
        // copied, because RegisterUnit passes a temporary.
        Templates::Register(fmt::format("Models/{}_{}{}", name, eTeam == ETeam::Red ? "red" : "blue", suffix),
                            [&look, eTeam, def](Object& root) { BuildUnit(root, look, eTeam, def); });
    }
}

void RegisterEntities() {
    RegisterUnit<MinionController>(5001, "squirrel");
    RegisterUnit<MinionController>(5002, "frog");
    Templates::Register("Prefabs/PrefSummoner", [](Object& root) {
        root.Add<SummonerController>();
        root.Add<HandKeeper>();
    });
    Templates::Register("Prefabs/PrefAudioSource",
                        [](Object& root) { root.Add<AudioSource>().SetSpatial(true); });
}

}  // namespace wl
