#pragma once

#include "server/api/call.h"

namespace wl::server {

/// `type` and `value` are those of `PostVo`. A mail with nothing in it is not sent.
void SendMail(Call& call, int64_t account, int32_t type, int32_t value);

}  // namespace wl::server
