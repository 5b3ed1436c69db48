/*
 * Turns what a test wants to do into text commands for the game's driver and reads its JSON
 * answers. Ask is the centre: each command goes through it to the virtual Send, and an error in
 * the answer becomes an exception. Widgets are fetched afresh for every lookup and matched by
 * pieces of their paths, and waiting alternates a check with a short step of game time.
 * RemotePlayer supplies Send over the pipes of a child process and checks the child's log and exit
 * code at the end.
 */
#include "support/player.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace wl {
namespace {

/// Whether the pattern's pieces occur in the path in their order, the last at its end if `exactly`.
bool Matches(const std::string& path, std::string_view pattern, bool exactly) {
    // The added slashes make pieces match whole names: OK is not found in OnClickOK.
    const std::string padded = "/" + path + "/";
    for (std::size_t from = 0;;) {
        const auto slash = pattern.find('/');
        const std::string piece = fmt::format("/{}/", pattern.substr(0, slash));
        from = padded.find(piece, from);
        if (from == padded.npos) return false;
        // Testing the end apart from the place found lets a name occur twice: List matches
        // List/Item/List exactly, though it is first found at the start.
        if (slash == pattern.npos) return !exactly || padded.ends_with(piece);
        // Steps back onto the closing slash, which also opens the next name. For Popup/OK in
        // Popup/Panel/OK, the first piece is found at 0, the search goes on from 6, and the second
        // is found at 12.
        from += piece.size() - 1;
        pattern.remove_prefix(slash + 1);
    }
}

std::vector<std::string> DriverCommand(const std::string& server, const std::string& profile,
                                       std::vector<std::string> options) {
    // The fixed arguments go in front, so the caller's options come last on the command line.
    options.insert(options.begin(), {ChildProcess::Built("wildlanes-drive"), "--server", server, "--data",
                                     profile, "--config", profile + "/settings.toml"});
    return options;
}

}  // namespace

void Player::Do(const std::string& command) { Ask(command); }

nlohmann::json Player::Ask(const std::string& command) {
    // An answer that is not JSON throws here too, from the parser.
    auto answer = nlohmann::json::parse(Send(command));
    if (answer.contains("error")) throw std::runtime_error(command + ": " + answer["error"].dump());
    return answer;
}

void Player::Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }

// The answer to a wait names the scene, and a wait of 0 asks for no time to pass.
std::string Player::Scene() { return Ask("wait 0")["scene"]; }

void Player::WaitUntil(const std::function<bool()>& condition, double limit, std::string_view what) {
    constexpr double kStep = 0.1;
    // The condition is checked before the first step, so one that already holds costs no time. The
    // limit adds up the steps taken here, not real time nor what the condition itself spends; a
    // limit of 0 still allows one step and a second check.
    for (double waited = 0; !condition(); waited += kStep) {
        if (waited > limit)
            throw std::runtime_error(fmt::format("waited in vain for {} in {}", what, Scene()));
        Wait(kStep);
    }
}

void Player::WaitFor(std::string_view widget, double limit) {
    WaitUntil([&] { return Sees(widget); }, limit, widget);
}

void Player::WaitForScene(std::string_view scene, double limit) {
    WaitUntil([&] { return Scene() == scene; }, limit, scene);
}

std::vector<Player::Seen> Player::Widgets() {
    std::vector<Seen> widgets;
    // The answer needs a name of its own: before C++23, looping straight over a part of the
    // temporary would read it after its destruction.
    const auto answer = Ask("ui");
    for (const auto& widget : answer["widgets"]) {
        // The rectangle is a corner and a size: 10, 20, 100, 40 has its centre at 60, 40.
        const std::array<float, 4> rect = widget["rect"];
        widgets.push_back({widget["path"],
                           {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2},
                           widget.value("text", ""),
                           widget.value("sprite", ""),
                           widget.value("value", 0.f)});
    }
    return widgets;
}

std::vector<Player::Seen> Player::FindAll(std::string_view widget) {
    std::vector<Seen> found = Widgets();
    // Takes the widget itself, whereas Sees is content with anything inside it. So Sees can be
    // true for a container that Find does not find.
    std::erase_if(found, [&](const Seen& seen) { return !Matches(seen.path, widget, true); });
    return found;
}

Player::Seen Player::Find(std::string_view widget, std::size_t index) {
    const std::vector<Seen> found = FindAll(widget);
    if (index >= found.size())
        throw std::runtime_error(fmt::format("{} is not on screen in {}", widget, Scene()));
    return found[index];
}

bool Player::Sees(std::string_view widget) {
    return std::ranges::any_of(Widgets(),
                               [&](const Seen& seen) { return Matches(seen.path, widget, false); });
}

bool Player::SeesText(std::string_view text) {
    return std::ranges::any_of(Widgets(),
                               [&](const Seen& seen) { return seen.text.find(text) != text.npos; });
}

void Player::Tap(std::string_view widget, std::size_t index) { TapAt(Find(widget, index).center); }

void Player::TapAt(const Vec2& pixel) { Do(fmt::format("tap {} {}", pixel.x, pixel.y)); }

void Player::Drag(const Vec2& from, const Vec2& to) {
    Do(fmt::format("press {} {}", from.x, from.y));
    // Moves in four steps, so the game sees a path and not a jump: from 0 to 100 it passes 25, 50
    // and 75 and reaches 100 before the release.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
        const Vec2 at = Lerp(from, to, share);
        Do(fmt::format("move {} {}", at.x, at.y));
    }
    Do(fmt::format("release {} {}", to.x, to.y));
}

Vec2 Player::Project(const Vec3& point) {
    const auto answer = Ask(fmt::format("project {} {} {}", point.x, point.y, point.z));
    return {answer["x"].get<float>(), answer["y"].get<float>()};
}

std::vector<std::string> Player::Missing() { return Ask("stats")["missing"]; }

void Player::Shot(std::string_view name) {
    if (const char* folder = std::getenv("WILDLANES_SHOTS")) Do(fmt::format("shot {}/{}.png", folder, name));
}

RemotePlayer::RemotePlayer(const std::string& server, const std::string& profile,
                           std::vector<std::string> options)
    : m_process(DriverCommand(server, profile, std::move(options)), {"LC_ALL=C.UTF-8"}) {}

RemotePlayer::~RemotePlayer() {
    // A client that has already ended, as after Quit or Kill, has neither its log nor its exit
    // code checked.
    if (!m_process.IsRunning()) return;
    // Reading the log throws if the driver ends meanwhile, and an exception leaving a destructor
    // would terminate the whole test program.
    EXPECT_NO_THROW(EXPECT_EQ(TakeErrors(), std::vector<std::string>()));
    EXPECT_EQ(m_process.Finish(), 0);
}

std::vector<std::string> RemotePlayer::TakeErrors() {
    std::vector<std::string> errors;
    const auto answer = Ask("log");
    for (const auto& line : answer["lines"]) {
        if (line["level"] == "error") errors.push_back(line["text"]);
    }
    return errors;
}

std::string RemotePlayer::Send(const std::string& command) {
    // One line goes out and one comes back, so a command must not contain a line break, or later
    // answers would belong to earlier commands.
    m_process.WriteLine(command);
    if (auto answer = m_process.ReadLine()) return *answer;
    throw std::runtime_error("the driver ended during: " + command);
}

}  // namespace wl
