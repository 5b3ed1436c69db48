#pragma once

#include "server/rooms/message_budget.h"

namespace wl {

/// The relay's allowances for tests that drive clients on a virtual clock, which send in a second what a
/// player sends in many: a guest of those tests was seen to send a few hundred messages a second, of one call
/// at most about 300 a second, 134 in a tenth of a second and 100 at once.
inline server::RoomBudgets DrivenRoomBudgets() {
    return {.others = {.perSecond = 5'000, .burst = 500},
            .calls = {},
            .otherCalls = {.perSecond = 2'000, .burst = 300}};
}

}  // namespace wl
