/*
 * Hands the game's scenes, templates and user interface to the engine by calling one registering
 * function for each topic. It keeps no state and takes no decisions, so a new topic appears in the
 * game only once its function is called from here.
 */
#include "content/content.h"

#include "content/effects/effects.h"
#include "content/models/creatures/creatures.h"
#include "content/prefabs/cards.h"
#include "content/prefabs/entities.h"
#include "content/scenes/battle_scenes.h"
#include "content/scenes/gallery.h"
#include "content/scenes/lobby_scene.h"
#include "content/scenes/startup_scenes.h"
#include "content/standalone/standalone.h"
#include "content/ui/battle/battle_ui.h"
#include "content/ui/lobby/sub_pages.h"
#include "content/ui/match/match_pages.h"
#include "content/ui/messages.h"
#include "content/ui/startup/startup_ui.h"
#include "content/ui/tutorial/tutorial_overlay.h"
#include "content/ui/ui_root.h"
#include "content/ui/world_gauges.h"

namespace wl {

void RegisterContent() {
    RegisterCreatureCards();
    RegisterUiRoot();
    RegisterWorldGauges();
    RegisterBattleUi();
    RegisterTutorialOverlay();
    RegisterEntities();
    RegisterMessageDialogs();
    RegisterStartupScenes();
    RegisterTitlePages();
    RegisterStartupPopups();
    RegisterAdvertUi();
    RegisterDeckSlots();
    RegisterItemPopups();
    RegisterMasterCharacter();
    RegisterRankRows();
    RegisterMissionSlot();
    RegisterMatchingPage();
    RegisterResultPages();
    RegisterMatchBanners();
    RegisterRewardEffects();
    RegisterBattleScenes();
    RegisterLobby();
    RegisterGallery();
    RegisterUnits();
    RegisterSkills();
    RegisterWeapons();
    // Stores only the builders of the effects, under names that begin with "Effects/". They run
    // when an effect is made, so this has to come before anything asks for one by name.
    RegisterEffects();
    RegisterStandalone();
}

}  // namespace wl
