#include "support/test_server.h"

#include <ctime>

#include "base/version.h"
#include "server/game_server.h"
#include "server/http_front.h"
#include "server/store/rows.h"
#include "support/driven_budgets.h"

namespace wl {

namespace {

constexpr int kFreePortAttempts = 20;

}  // namespace

TestServer::TestServer(TestServerDef def) : m_def(def), m_appVersion(std::stoi(kAppVersion)) {
    // The kernel's free TCP number may have its UDP twin taken; then another is tried.
    for (int attempt = 1;; ++attempt) {
        try {
            Start();
            return;
        } catch (const std::runtime_error&) {
            if (attempt == kFreePortAttempts) throw;
            m_hold = PortHold();
        }
    }
}

TestServer::~TestServer() = default;

std::string TestServer::Address() const { return "127.0.0.1:" + std::to_string(Port()); }
std::string TestServer::SiteUrl() const { return "http://" + Address() + "/"; }
std::string TestServer::ApiUrl() const { return "http://" + Address() + std::string(server::kApiBase); }

void TestServer::Stop() {
    m_server.reset();
    m_hold.HoldUdp();
}

void TestServer::Start() {
    if (m_server) return;
    m_hold.ReleaseUdp();
    m_server = std::make_unique<server::GameServer>(
        server::GameServerDef{.dataFolder = m_data.Path(),
                              .port = m_hold.Port(),
                              .siteOverrides = m_site.Path(),
                              .roomSilenceLimit = m_def.roomSilenceLimit,
                              .roomBudgets = DrivenRoomBudgets(),
                              .durable = false,
                              .seed = 1,
                              .now = [this] { return Date(); },
                              .oldestAppVersion = [this] { return m_appVersion.load(); },
                              .log = [this](std::string_view line) { Hear(line); }});
}

UnixTime TestServer::Date() const { return m_date != 0 ? m_date.load() : std::time(nullptr); }

void TestServer::OverrideSiteFile(const std::string& path, std::string_view bytes) {
    if (!WriteFileAtomically(m_site.Path() / path, bytes)) throw std::runtime_error("cannot write " + path);
}

void TestServer::RestoreSiteFile(const std::string& path) { std::filesystem::remove(m_site.Path() / path); }

server::Account TestServer::StoredAccount(int64_t sid) {
    server::Account stored;
    m_server->Transact([&](server::Database& db) { stored = db.Get<server::Account>(sid).value(); });
    return stored;
}

void TestServer::EditAccount(int64_t sid, const std::function<void(server::Account&)>& edit) {
    m_server->Transact([&](server::Database& db) {
        server::Account account = db.Get<server::Account>(sid).value();
        edit(account);
        db.Update(account);
    });
}

server::Relay& TestServer::Rooms() { return m_server->Rooms(); }

void TestServer::Hear(std::string_view line) {
    if (line.find("it fell silent") == std::string_view::npos) return;
    {
        const std::lock_guard lock(m_heardMutex);
        ++m_silentClients;
    }
    m_heard.notify_all();
}

bool TestServer::WaitForSilentClients(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(m_heardMutex);
    return m_heard.wait_for(lock, limit, [&] { return m_silentClients >= count; });
}

}  // namespace wl
