#pragma once

#include "drive/driver.h"

namespace wl {

/// `battle`: the clock, the role and every registered entity.
Driver::Json DescribeBattle(Arguments& arguments);
/// `play TEAM KEY LEVEL X Z`: plays a card for free. The minion card sends a wave down the open lanes.
Driver::Json PlayCard(Arguments& arguments);

}  // namespace wl
