/*
 * Gathers the group's registration functions behind one call, so that a caller needs no knowledge
 * of the separate parts.
 */
#include "content/standalone/standalone.h"

namespace wl {

void RegisterStandalone() {
    Standalone::RegisterBattlePage();
    Standalone::RegisterBattleWidgets();
    Standalone::RegisterAccountPages();
    Standalone::RegisterPlayerWidgets();
    Standalone::RegisterScenery();
    Standalone::RegisterTestPanels();
    Standalone::RegisterTestScenes();
}

}  // namespace wl
