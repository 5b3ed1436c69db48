/*
 * Builds the sign-in path, encoding only the id: "a/b" gives account/login/a%2Fb.do.
 */
#include "net/records/account.h"

#include "base/url.h"

namespace wl::api {

std::string LoginPath(std::string_view accountId) {
    return std::string(kLoginPathStart).append(EncodeUrlSegment(accountId)).append(kLoginPathEnd);
}

}  // namespace wl::api
