#pragma once

#include "server/store/rows.h"

namespace wl::server {

/// The last day of the account's advert-free pass, "yyyy-MM-dd"; empty when it never had one.
std::string AdsFreeDate(const Account& account);

}  // namespace wl::server
