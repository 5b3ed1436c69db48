/*
 * Reads settings from TOML text, with later sources replacing earlier ones: first the addresses
 * derived from a server, then single keys, then a server passed by the caller. Trailing slashes
 * and address checks come last, so they also cover the derived values.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace wl {
namespace {

struct Entry {
    std::string_view key;
    std::string Settings::*field;
};

// Ties each TOML key to the member it sets. A key without a row here, other than "server", is
// rejected by ReadSettings.
constexpr Entry kEntries[] = {
    {"api_url", &Settings::apiUrl},
    {"content_url", &Settings::contentUrl},
    {"image_url", &Settings::imageUrl},
    {"room_server", &Settings::roomServer},
    {"push_server", &Settings::pushServer},
    {"store_url", &Settings::storeUrl},
    {"notice_store_url", &Settings::noticeStoreUrl},
    {"chat_url", &Settings::chatUrl},
    {"test_account_id", &Settings::testAccountId},
};

toml::table Parse(std::string_view text) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("Settings file, line {}: {}", error.source().begin.line, error.description()));
    }
}

}  // namespace

Settings ReadSettings(std::string_view toml, const std::string& server) {
    const toml::table table = Parse(toml);
    Settings settings = Settings::ForServer(table["server"].value_or<std::string>(Settings::kLocalServer));
    for (const auto& [key, value] : table) {
        const auto entry = std::ranges::find(kEntries, key.str(), &Entry::key);
        // "server" has no row because it was applied above, but it must still be a text.
        if (!value.is_string() || (entry == std::end(kEntries) && key != "server")) {
            throw std::runtime_error(
                fmt::format("Settings file: \"{}\" is unknown or not a text", key.str()));
        }
        if (entry != std::end(kEntries)) settings.*entry->field = value.as_string()->get();
    }

    if (!server.empty()) {
        // ForServer builds the settings anew, so the account from the file would be lost if it
        // were not carried across.
        const std::string testAccountId = settings.testAccountId;
        settings = Settings::ForServer(server);
        settings.testAccountId = testAccountId;
    }
    for (std::string* base : {&settings.apiUrl, &settings.contentUrl, &settings.imageUrl}) {
        if (!base->ends_with('/')) *base += '/';
    }
    // The results are dropped: these calls are here to throw on a bad address while the settings
    // are being read.
    ParseEndpoint(settings.roomServer);
    ParseEndpoint(settings.pushServer);
    return settings;
}

Endpoint ParseEndpoint(const std::string& address) {
    // The last colon splits, so a host may hold colons itself: "[::1]:7000" gives "[::1]" and
    // 7000.
    const auto colon = address.rfind(':');
    if (colon != address.npos && colon > 0) {
        const char* const end = address.data() + address.size();
        std::uint16_t port = 0;
        const auto [rest, error] = std::from_chars(address.data() + colon + 1, end, port);
        // The 16-bit port makes from_chars report 70000 as out of range, and rest == end refuses
        // "80x".
        if (error == std::errc() && rest == end && port != 0) return {address.substr(0, colon), port};
    }
    throw std::runtime_error(fmt::format("\"{}\" is not an address of the form HOST:PORT", address));
}

}  // namespace wl
