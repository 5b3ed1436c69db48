/*
 * Derives a full set of server addresses from one host and keeps the set in use inside an engine
 * system, where it starts out pointing at the local server.
 */
#include "core/common/settings.h"

#include "engine/world/system.h"

namespace wl {
namespace {

struct SettingsHolder : System {
    Settings settings = Settings::ForServer(Settings::kLocalServer);
};

}  // namespace

Settings Settings::ForServer(const std::string& hostAndPort) {
    // The argument carries no scheme or slash of its own. Web addresses are built on this prefix,
    // while the room and push servers take the bare "HOST:PORT".
    const std::string site = "http://" + hostAndPort + "/";
    return {.apiUrl = site + "qel/api/",
            .contentUrl = site,
            .imageUrl = site,
            .roomServer = hostAndPort,
            .pushServer = hostAndPort,
            .storeUrl = site + "store.html",
            .noticeStoreUrl = site + "store.html",
            .chatUrl = site + "chat.html"};
}

// Returns a reference, so what the app writes through it is what later callers read.
Settings& Settings::Current() { return GetSystem<SettingsHolder>().settings; }

}  // namespace wl
