#pragma once

#include <string>

namespace wl {

/// Where the game's servers and pages are. The app fills these in before the first scene.
struct Settings {
    static constexpr const char* kLocalServer = "127.0.0.1:16080";

    /// Every address for one server that holds it all, given as "HOST:PORT".
    static Settings ForServer(const std::string& hostAndPort);
    /// Those of the running engine; at first, those of a server on this machine.
    static Settings& Current();

    // Base addresses, ending in "/".
    std::string apiUrl;
    std::string contentUrl;  ///< Asset bundles and the maintenance document.
    std::string imageUrl;    ///< Event pictures and the terms pages.

    /// "HOST:PORT" of the room service and of the push service.
    std::string roomServer;
    std::string pushServer;

    // Pages opened in the browser.
    std::string storeUrl;        ///< The game's own store page.
    std::string noticeStoreUrl;  ///< The one that notices and the lobby's store button lead to.
    std::string chatUrl;

    /// The sign-in identity of the network test tools.
    std::string testAccountId = "1000";
};

}  // namespace wl
