#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/world/log.h"

namespace wl {

/// The words after a command. Every reader throws `std::runtime_error` when the next is not what it wants.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) {}

    bool IsEmpty() const { return m_rest.find_first_not_of(' ') == m_rest.npos; }
    std::string Word();
    float Number();
    int Integer();
    /// All the remaining text, blanks included.
    std::string Rest();
    /// Call it before changing anything.
    void ExpectEnd() const;

private:
    std::string_view m_rest;
};

/// Steps the running engine on a virtual clock by the text commands of docs/driver.md.
class Driver {
public:
    using Json = nlohmann::ordered_json;

    explicit Driver(int fps = 30) : m_fps(fps) {}

    /// Answers with one line of JSON.
    std::string Execute(std::string_view line);
    /// Keeps a line for the `log` command.
    void Record(Log::Level level, std::string_view text) { m_log.emplace_back(level, text); }

private:
    Json Dispatch(std::string_view command, Arguments& arguments);
    void Step();

    Json Wait(Arguments& arguments);
    Json Point(std::string_view command, Arguments& arguments);
    Json Type(Arguments& arguments);
    Json Back(Arguments& arguments);
    Json TakeLog(Arguments& arguments);
    Json Stats(Arguments& arguments) const;

    int m_fps;
    std::vector<std::pair<Log::Level, std::string>> m_log;
    std::map<long, long> m_framesByMicroseconds;
};

}  // namespace wl
