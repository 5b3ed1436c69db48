#pragma once

#include "core/ui/ui_base.h"

namespace wl {

/// Covers the lobby while a purchase is on its way.
class PopupNetworkLoding : public UIBase {};

}  // namespace wl
