#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/world/math.h"
#include "support/child_process.h"

namespace wl {

/// Plays the game through the driver's commands, as a person would: by what is on screen.
///
/// A widget is named by pieces of its path, the last being its own name: "OnClickOK", or
/// "PopupMessage/OnClickOK" for the one somewhere inside that popup. Of several, the first counts.
/// What cannot be done throws, which fails the test with the reason.
class Player {
public:
    struct Seen {
        std::string path;
        Vec2 center;
        std::string text;
        std::string sprite;
        float value = 0;
    };

    virtual ~Player() = default;

    /// Any command; throws when the driver refuses it.
    void Do(const std::string& command);
    nlohmann::json Ask(const std::string& command);

    void Wait(double seconds);
    std::string Scene();
    /// These let time pass, a tenth of a second at a time, for at most `limit` seconds.
    void WaitUntil(const std::function<bool()>& condition, double limit = 30,
                   std::string_view what = "a condition");
    void WaitFor(std::string_view widget, double limit = 30);
    void WaitForScene(std::string_view scene, double limit = 30);

    std::vector<Seen> FindAll(std::string_view widget);
    Seen Find(std::string_view widget, std::size_t index = 0);
    /// Whether it, or anything inside it, is on screen.
    bool Sees(std::string_view widget);
    bool SeesText(std::string_view text);
    std::string Text(std::string_view widget) { return Find(widget).text; }

    void Tap(std::string_view widget, std::size_t index = 0);
    void TapAt(const Vec2& pixel);
    void Drag(const Vec2& from, const Vec2& to);
    Vec2 Project(const Vec3& point);

    /// The assets that were asked for and not found.
    std::vector<std::string> Missing();
    /// Saves NAME.png in the folder that the variable WILDLANES_SHOTS names, if it is set.
    void Shot(std::string_view name);

private:
    virtual std::string Send(const std::string& command) = 0;
    std::vector<Seen> Widgets();
};

/// A second client, in a process of its own. An error in its log fails the test unless it is taken.
class RemotePlayer : public Player {
public:
    /// `options` are added to the command line of `wildlanes-drive`.
    RemotePlayer(const std::string& server, const std::string& profile,
                 std::vector<std::string> options = {});
    ~RemotePlayer() override;

    std::vector<std::string> TakeErrors();
    /// Ends the game as closing its window does.
    void Quit() { m_process.Finish(); }
    void Kill() { m_process.Kill(); }
    /// May be called from another thread while a command is running.
    void Signal(int number) const { m_process.Signal(number); }

private:
    std::string Send(const std::string& command) override;

    ChildProcess m_process;
};

}  // namespace wl
