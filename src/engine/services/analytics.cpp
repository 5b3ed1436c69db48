/*
 * Builds one JSON object for each event and appends it to the file, which is opened and closed
 * within the call.
 */
#include "engine/services/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/world/application.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"

namespace wl {

void Analytics::Record(std::string_view event, const std::vector<Parameter>& parameters) {
    using Json = nlohmann::ordered_json;
    // Made an object explicitly, so that an event without parameters writes {} and not null.
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[std::string(parameter.name)] = value; }, parameter.value);
    }
    const Json line = {{"time", FormatLocalTime(Clock::Now())}, {"event", event}, {"parameters", values}};

    const std::string path = Application::DataFolder() + "/" + kFile;
    std::ofstream file(path, std::ios::app);
    // Invalid UTF-8 is replaced, where the default would throw. `std::endl` flushes, so the check
    // below sees a failed write.
    file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (!file) Log::Warning("Cannot write {}", path);
}

}  // namespace wl
