#pragma once

#include "net/records/fields.h"

// clang-format off
namespace wl {

/// The values of `PushBase::key`.
inline constexpr int32_t kPushFriendlyBattle = 1;
inline constexpr int32_t kPushNotification = 2;

/// The JSON text that a push message carries under "data".
struct PushBase {
    WL_FIELDS((int32_t, key))
};

struct PushFriendlyBattle : PushBase {
    WL_FIELDS_AFTER(PushBase,
        (std::string, room_name),
        (std::string, nickname))
};

struct PushNotification : PushBase {
    WL_FIELDS_AFTER(PushBase, (std::string, message))
};

}  // namespace wl
// clang-format on
