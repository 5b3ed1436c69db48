#pragma once

#include <string>

/// A struct of this namespace is one endpoint as both ends know it: its path, the type of its `Answer`
/// and the fields of its request. The client's `ReqShopBuy` is an `api::ShopBuy` that can send itself.
namespace wl::api {

/// The request's path below the API's base address.
template <class Request>
std::string PathOf([[maybe_unused]] const Request& request) {
    if constexpr (requires { Request::kPath; }) {
        return Request::kPath;
    } else {
        return request.Path();
    }
}

}  // namespace wl::api
