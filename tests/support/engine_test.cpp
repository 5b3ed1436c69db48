#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace wl {
namespace {

auto Holds(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest(EngineDef def) {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        m_lines.emplace_back(text);
        if (level == Log::Level::Error) m_errors.emplace_back(text);
    });
    Restart(std::move(def));
}

EngineTest::~EngineTest() {
    m_engine.reset();
    Log::SetSink({});
    for (const std::string& error : m_errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::Restart(EngineDef def) {
    def.dataFolder = m_profile.Path();
    m_engine.reset();
    m_engine.emplace(std::move(def));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine->Step(1.0 / m_fps);
}

void EngineTest::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds * m_fps))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    for (long frames = std::lround(limit * m_fps); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::TakeError(std::string_view text) { return std::erase_if(m_errors, Holds(text)) > 0; }

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(m_errors, {}); }

bool EngineTest::Logged(std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(), Holds(text));
}

long EngineTest::CountLogged(std::string_view text) const {
    return std::count_if(m_lines.begin(), m_lines.end(), Holds(text));
}

std::vector<std::string> EngineTest::LinesLogged(std::string_view text) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(m_lines, std::back_inserter(lines), Holds(text));
    return lines;
}

}  // namespace wl
