/*
 * Lists the units: each line ties a controller class to its table key, its look and the way it
 * gets about. The name picks the creature and also forms the template's name, so it has to be one
 * that FindCreature knows, or registration throws.
 */
#include "battle/fields/attack_collider.h"
#include "battle/units/argentavis_controller.h"
#include "battle/units/blue_antelopes_controller.h"
#include "battle/units/bolton_controller.h"
#include "battle/units/elephanttortolse_controller.h"
#include "battle/units/forest_scorpion_controller.h"
#include "battle/units/lezra_controller.h"
#include "battle/units/malaym_controller.h"
#include "battle/units/orangutan_controller.h"
#include "battle/units/plain_units.h"
#include "battle/units/sea_crocodile_controller.h"
#include "battle/units/spotted_pond_turtle.h"
#include "battle/units/termite_controller.h"
#include "battle/units/tider_controller.h"
#include "battle/units/water_monitor_controller.h"
#include "battle/units/wlizard_controller.h"
#include "content/prefabs/cards.h"
#include "content/prefabs/entities.h"
#include "content/prefabs/prefab.h"

namespace wl {
namespace {

void AddCharger(Object& root) {
    Object& brow = root.AddChild("m_AtkCollider", {0, 0.5f, 0.3f});
    AddTrigger<SphereCollider>(brow, 0.5f);
    root.Add<MalaymController>().m_AtkCollider = brow.Add<AttackCollider>();
}

}  // namespace

void RegisterUnits() {
    RegisterUnit<GroundSlothController>(1001, "sloth");
    RegisterUnit<SylvanController>(1002, "sylvan");
    RegisterUnit<DrakenController>(1003, "draken");
    // RegisterUnit would add a controller and nothing else, so this unit passes its own function.
    // The gait is left out and stays Walks.
    RegisterUnitTemplates("sun_bear", {.key = 1004, .addController = AddCharger});
    RegisterUnit<PangolinController>(1005, "pangolin");
    RegisterUnit<MeganeuraController>(1006, "dragonfly", Gait::Flies);
    RegisterUnit<SeaCrocodileController>(1007, "crocodile");
    RegisterUnit<TiderController>(1008, "tiger");
    RegisterUnit<ArgentavisController>(1009, "condor", Gait::Flies);
    RegisterUnit<WlizardController>(1010, "wizard");
    // Despite flying it gets a path agent, because BuildUnit leaves the agent out for Gait::Flies
    // alone.
    RegisterUnit<BoltonController>(1011, "bat", Gait::FliesWithIdleAgent);
    RegisterUnit<BlueAntelopesController>(1012, "antelope");
    RegisterUnit<ForestScorpionController>(1013, "scorpion");
    RegisterUnit<OrangutanController>(1014, "orangutan");
    RegisterUnit<SpottedPondTurtle>(1015, "turtle");
    RegisterUnit<WaterMonitorController>(1016, "monitor");
    RegisterUnit<GiantHoneybee>(1017, "bee", Gait::Flies);
    RegisterUnit<LezraController>(1018, "phoenix", Gait::Flies);
    RegisterUnit<TermiteController>(1019, "termite");
    RegisterUnit<ElephanttortolseController>(1020, "tortoise");
    // The suffix keeps these templates apart from the adult's, as in "Models/monitor_red_child",
    // and makes RegisterUnitTemplates use the hatchling's look.
    RegisterUnit<WaterMonitorChild>(WaterMonitorChild::kKey, "monitor", Gait::Walks, "_child");
}

}  // namespace wl
