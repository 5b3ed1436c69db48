#include "engine/nav/nav_area.h"

#include "engine/nav/nav_system.h"

namespace wl {

void NavArea::OnEnable() { GetSystem<NavSystem>().Add(*this); }

void NavArea::OnDisable() { GetSystem<NavSystem>().Remove(*this); }

}  // namespace wl
