#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace wl::server {

class Database;
class Exchange;
class Relay;
class Routes;
struct Call;
struct Rules;

struct WebApiDef {
    std::string tablesFolder;
    /// Both are asked at every request, from any thread.
    std::function<UnixTime()> now;
    std::function<int32_t()> oldestAppVersion;
    uint32_t seed = 0;  ///< Of the draws for the pools.
};

/// The game's web API, apart from its transport. Requests may come from any thread; they take turns at
/// the store, each as one transaction that is committed before it is answered.
class WebApi {
public:
    /// The envelope's `error` values, besides `kErrorSessionInvalid`.
    static constexpr int32_t kErrorNotJson = 1;
    static constexpr int32_t kErrorUnknownPath = 2;

    WebApi(WebApiDef def, Database& db, Relay& relay);
    ~WebApi();

    /// The envelope's text. `path` is percent-decoded. When the store fails this throws, and nothing changed.
    std::string Answer(std::string_view path, std::string_view session, std::string_view body);

    /// Runs `work` as one transaction, in turn with the requests.
    void Transact(const std::function<void(Database&)>& work);

private:
    static void Run(Call& call, Exchange& exchange);
    std::string Error(int32_t error) const;

    WebApiDef m_def;
    Database& m_db;
    Relay& m_relay;
    std::unique_ptr<const Rules> m_rules;
    std::unique_ptr<Routes> m_routes;
    std::mutex m_turn;
    std::mt19937 m_random;
};

}  // namespace wl::server
