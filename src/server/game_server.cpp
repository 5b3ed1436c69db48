/*
 * Puts the server together: the store first, then the HTTP front and the relay on one port number,
 * then the API over store and relay. The front listens from its construction but accepts only once
 * `Serve` is called, so early clients wait in the system's queue until the API exists.
 */
#include "server/game_server.h"

#include <ctime>
#include <stdexcept>

#include "base/files.h"
#include "base/version.h"
#include "core/tables/catalogue.h"
#include "server/api/web_api.h"
#include "server/http_front.h"
#include "server/rooms/relay.h"
#include "server/store/database.h"
#include "server/store/secrets.h"

namespace wl::server {
namespace {

constexpr int kFreePortAttempts = 20;

}  // namespace

GameServer::GameServer(GameServerDef def)
    : m_db(std::make_unique<Database>(def.dataFolder / "wildlanes.sqlite", def.durable)) {
    if (!def.now) def.now = [] { return std::time(nullptr); };
    if (!def.oldestAppVersion) def.oldestAppVersion = [] { return std::stoi(kAppVersion); };
    // Tests whether a seed was given, not its value: a seed of 0 is kept.
    if (!def.seed) def.seed = std::random_device()();

    // TCP and UDP share the number. The system gives a free one for TCP, which is the busier of the two;
    // in the rare case that UDP has it taken, the server tries another.
    for (int attempt = 1; !m_relay; ++attempt) {
        try {
            Listen(def);
        } catch (const std::runtime_error&) {
            m_front.reset();
            // A port that the caller chose gets one try. With port 0, the reset above has released
            // the TCP number, and the 20th failure is thrown on.
            if (def.port != 0 || attempt == kFreePortAttempts) throw;
        }
    }
    m_api = std::make_unique<WebApi>(
        WebApiDef{TORVA::TBL::BuiltTablesFolder(), def.now, def.oldestAppVersion, *def.seed}, *m_db,
        *m_relay);
    m_front->Serve(*m_api);
}

// Defined here, where the types that the header only declares are complete, as `std::unique_ptr`
// needs to delete them.
GameServer::~GameServer() = default;

void GameServer::Listen(const GameServerDef& def) {
    HttpFrontDef front{.address = def.address,
                       .port = def.port,
                       .maxConnections = def.maxConnections,
                       .requestBytes = def.requestBytes,
                       .log = def.log};
    // Goes in first, because the lookup takes the first folder that has the file.
    if (def.siteOverrides) front.siteFolders.push_back(*def.siteOverrides);
    front.siteFolders.push_back(AssetFolder() / "site");
    m_front = std::make_unique<HttpFront>(std::move(front));
    // Takes the number that the front really got, since `def.port` may be 0. `m_relay` is set
    // last, which ends the constructor's loop.
    RelayDef relay{.address = def.address,
                   .port = m_front->Port(),
                   .budgets = def.roomBudgets,
                   .hashToken = HashSecret,
                   .log = def.log};
    if (def.roomSilenceLimit) relay.silenceLimit = *def.roomSilenceLimit;
    m_relay = std::make_unique<Relay>(std::move(relay));
}

int GameServer::Port() const { return m_relay->Port(); }

void GameServer::Transact(const std::function<void(Database&)>& work) { m_api->Transact(work); }

}  // namespace wl::server
