#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace wl {

/// A real engine on the virtual clock, with a fresh profile. An error in the log fails the test
/// unless the test claims it with `TakeError` or `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineDef def = {});
    ~EngineTest() override;

    /// Shuts the engine down and starts another on the same profile.
    void Restart(EngineDef def = {});

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until the condition holds; false when it still does not after `limit` virtual seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 10);

    /// Whether an unclaimed error holds the text; claims all that do.
    bool TakeError(std::string_view text);
    std::vector<std::string> TakeErrors();
    /// Whether any line so far, of any level, holds the text.
    bool Logged(std::string_view text) const;
    /// How many lines so far, of any level, hold the text.
    long CountLogged(std::string_view text) const;
    /// The lines so far, of any level, that hold the text.
    std::vector<std::string> LinesLogged(std::string_view text) const;

    int m_fps = 30;
    TempFolder m_profile;

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::optional<Engine> m_engine;
};

}  // namespace wl
