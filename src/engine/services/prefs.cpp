/*
 * Holds the preferences as one JSON object, read from disk once when the store is made. Getters
 * look only in memory and check the stored type first, because converting a wrong type would
 * throw. Each setter goes through `Set`, which changes the object and rewrites the whole file.
 */
#include "engine/services/prefs.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/world/application.h"
#include "engine/world/log.h"
#include "engine/world/system.h"

namespace wl::Prefs {
namespace {

using Json = nlohmann::json;

class Store : public System {
public:
    Store() : m_file(std::filesystem::path(Application::DataFolder()) / "preferences.json") {
        const auto text = ReadFile(m_file);
        if (!text) return;
        // With exceptions off, broken text parses to a discarded value, which is no object. Sound
        // JSON of another kind, such as [1], is treated as damaged too.
        if (Json stored = Json::parse(*text, nullptr, false); stored.is_object()) {
            m_values = std::move(stored);
            return;
        }
        const std::string aside = m_file.string() + ".damaged";
        std::error_code ignored;
        // Moved away now, because the next `Set` would write over it. An older damaged copy is
        // replaced.
        std::filesystem::rename(m_file, aside, ignored);
        Log::Warning("The preferences are damaged; using defaults and keeping them as {}", aside);
    }

    const Json& Get(std::string_view key) const {
        // A lasting null to refer to when the key is absent; no getter accepts null, so each
        // returns its fallback.
        static const Json kAbsent;
        const auto found = m_values.find(key);
        return found == m_values.end() ? kAbsent : *found;
    }

    /// Null removes the key.
    void Set(std::string_view key, Json value) {
        if (value.is_null()) {
            m_values.erase(std::string(key));
        } else {
            m_values[std::string(key)] = std::move(value);
        }
        // If the write fails, the new value still holds in memory for this run. A float that is
        // not finite is written as null, so it reads as the fallback after a restart.
        if (!WriteFileAtomically(m_file, m_values.dump(2, ' ', false, Json::error_handler_t::replace))) {
            Log::Error("Cannot write {}", m_file.string());
        }
    }

private:
    std::filesystem::path m_file;
    Json m_values = Json::object();
};

Store& TheStore() { return GetSystem<Store>(); }

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Json& value = TheStore().Get(key);
    // Only whole-number storage counts: a 2 stored by `SetFloat` is kept as 2.0 and gives the
    // fallback here, while `GetFloat` does read what `SetInt` stored.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { TheStore().Set(key, value); }

void SetFloat(std::string_view key, float value) { TheStore().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { TheStore().Set(key, value); }

}  // namespace wl::Prefs
