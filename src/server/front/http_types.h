#pragma once

// Beast reads strings as std::string_view throughout the server: its build sets
// BOOST_BEAST_USE_STD_STRING_VIEW for every file that includes Beast.
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace wl::server {

namespace http = boost::beast::http;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

}  // namespace wl::server
