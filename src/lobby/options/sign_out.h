#pragma once

#include "core/common/com_type.h"
#include "engine/services/identity.h"
#include "engine/services/prefs.h"

namespace wl {

/// Nothing for a guest, who never signed in to them.
inline void SignOutOfGameServices() {
    if (Prefs::GetInt(ComType::LOGIN_TYPE) == ComType::LOGIN_TYPE_GOOGLE) GameServices::SignOut();
}

}  // namespace wl
