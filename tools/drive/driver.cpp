/*
 * Runs text commands against the engine and answers each with a line of JSON. Execute takes the
 * first word as the command, Dispatch hands the remaining words to its handler, and exceptions
 * from either become an error answer. Handlers that need time to pass go through Step, which
 * advances the engine by one frame and records how long that took for the statistics. On the
 * virtual clock a frame has a fixed length and the engine is settled around commands; on the real
 * clock frames are paced by sleeping.
 */
#include "drive/driver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/common/com_util.h"
#include "drive/battle_commands.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "engine/world/clock.h"
#include "engine/world/engine.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

using Json = Driver::Json;

bool IsRealTime() { return !Engine::Current().Def().virtualClock; }

void Settle() {
    if (!IsRealTime()) Engine::Current().Settle();
}

/// Sleeps until the next frame is due, and returns how long it then is since the last.
double AwaitRealFrame(double interval) {
    using Seconds = std::chrono::duration<double>;
    // The start is fixed on the first call. Later frames are measured from it plus the clock's
    // real time, not from the moment the last sleep ended.
    static const auto start = std::chrono::steady_clock::now();
    const auto lastFrame = start + Seconds(Clock::RealTime());
    // If the due time has already passed, this returns at once, and the length returned below is
    // then longer than the interval.
    std::this_thread::sleep_until(lastFrame + Seconds(interval));
    return Seconds(std::chrono::steady_clock::now() - lastFrame).count();
}

// The whole word must be a number: parsing "12a" stops at the "a", and "1.5" as an int stops at
// the dot, so both throw. Reading *rest at the end is valid because a std::string ends in a zero
// character. The isfinite test is needed because from_chars accepts "inf" and "nan" for floats.
template <class T>
T ParseNumber(const std::string& word) {
    T value{};
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || *rest || !std::isfinite(value))
        throw std::runtime_error("not a number: " + word);
    return value;
}

Json ListWidgets(Arguments& arguments) {
    arguments.ExpectEnd();
    Json widgets = Json::array();
    for (const Ui::ShownWidget& shown : Ui::ShownWidgets()) {
        const glm::ivec4 rect = glm::round(shown.rect);
        Json widget = {{"path", shown.path}, {"rect", {rect.x, rect.y, rect.z, rect.w}}};
        // Text, sprite and value appear only for widgets that have them, so a reader of the answer
        // must expect missing keys.
        if (shown.text) widget["text"] = *shown.text;
        if (shown.sprite) widget["sprite"] = *shown.sprite;
        if (shown.value) widget["value"] = *shown.value;
        widgets.push_back(std::move(widget));
    }
    return {{"scene", Scenes::Current()}, {"widgets", std::move(widgets)}};
}

Json Project(Arguments& arguments) {
    const Vec3 point{arguments.Number(), arguments.Number(), arguments.Number()};
    arguments.ExpectEnd();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("the scene has no camera");
    const Vec3 onScreen = camera->WorldToScreen(point);
    return {{"x", onScreen.x}, {"y", onScreen.y}};
}

Json ChangeScene(Arguments& arguments) {
    const std::string name = arguments.Word();
    const bool isMission = name == EnumName(ESceneType::Game_mission);
    // The mission key may be left out and is then 1. For any other scene a second word is not
    // consumed, so ExpectEnd rejects it.
    const int missionKey = isMission && !arguments.IsEmpty() ? arguments.Integer() : 1;
    arguments.ExpectEnd();
    // Checked before the client is told of a mission or tutorial, so that a mistyped name changes
    // nothing.
    if (!Scenes::Exists(name)) throw std::runtime_error("there is no scene named " + name);

    // The same preparations that the lobby makes before it starts these two.
    ClientManager& client = ClientManager::Instance();
    if (isMission) client.SetMission(true, missionKey);
    if (name == EnumName(ESceneType::Game_tuto)) client.SetTuto(true, ESceneType::Lobby);

    client.m_CurScene ? client.m_CurScene->SceneLoad(name) : Scenes::Load(name);
    return Json::object();
}

Json Shoot(Arguments& arguments) {
    // Takes the rest of the line instead of a word, so a file name may contain blanks.
    const std::string file = arguments.Rest();
    if (!Renderer::SavePng(file)) throw std::runtime_error("cannot draw to " + file);
    return Json::object();
}

}  // namespace

// Skips the blanks before the word but leaves those after it in m_rest. Rest relies on that.
std::string Arguments::Word() {
    if (IsEmpty()) throw std::runtime_error("too few words");
    m_rest.remove_prefix(m_rest.find_first_not_of(' '));
    const std::string word(m_rest.substr(0, m_rest.find(' ')));
    m_rest.remove_prefix(word.size());
    return word;
}

float Arguments::Number() { return ParseNumber<float>(Word()); }

int Arguments::Integer() { return ParseNumber<int>(Word()); }

// Drops exactly one character, the blank that Word left behind, and keeps further ones: after
// "type  hi" the result is " hi". Fewer than two characters means that nothing follows the
// separator. The exchange leaves the arguments empty.
std::string Arguments::Rest() {
    if (m_rest.size() < 2) throw std::runtime_error("too few words");
    return std::string(std::exchange(m_rest, {}).substr(1));
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) throw std::runtime_error("too many words");
}

// A command that throws skips the second Settle, but still gets an answer.
std::string Driver::Execute(std::string_view line) {
    Json answer;
    try {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        Settle();
        answer = Dispatch(command, arguments);
        Settle();
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8, say from a widget's text, is
    // replaced; the default handler would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::Dispatch(std::string_view command, Arguments& arguments) {
    if (command == "wait") return Wait(arguments);
    if (command == "ui") return ListWidgets(arguments);
    if (command == "tap" || command == "press" || command == "move" || command == "release") {
        return Point(command, arguments);
    }
    if (command == "type") return Type(arguments);
    if (command == "back") return Back(arguments);
    if (command == "project") return Project(arguments);
    if (command == "battle") return DescribeBattle(arguments);
    if (command == "play") return PlayCard(arguments);
    if (command == "scene") return ChangeScene(arguments);
    if (command == "shot") return Shoot(arguments);
    if (command == "log") return TakeLog(arguments);
    if (command == "stats") return Stats(arguments);
    throw std::runtime_error(fmt::format("unknown command: {}", command));
}

void Driver::Step() {
    using namespace std::chrono;
    const double length = IsRealTime() ? AwaitRealFrame(1.0 / m_fps) : 1.0 / m_fps;
    // The timing starts after the sleep, so it covers the engine's work alone.
    const auto start = steady_clock::now();
    Engine::Current().Step(length);
    ++m_framesByMicroseconds[duration_cast<microseconds>(steady_clock::now() - start).count()];
}

Json Driver::Wait(Arguments& arguments) {
    constexpr float kLongestWait = 24 * 60 * 60;
    const float seconds = arguments.Number();
    arguments.ExpectEnd();
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("cannot wait that long");

    // A positive time runs at least one frame: at 30 fps, 0.001 s rounds to 0 and is raised to 1,
    // while 2 s gives 60. Zero runs none.
    const long frames = seconds == 0 ? 0 : std::max(1L, std::lround(seconds * m_fps));
    for (long frame = 0; frame < frames && !Application::IsQuitting(); ++frame) Step();
    return {{"scene", Scenes::Current()}};
}

Json Driver::Point(std::string_view command, Arguments& arguments) {
    const Vec2 position{arguments.Number(), arguments.Number()};
    arguments.ExpectEnd();

    InputFeed::MovePointer(position);
    // A move leaves the button as it was, so a move between press and release is a drag.
    if (command != "move") InputFeed::SetButton(PointerButton::Primary, command != "release");
    Step();
    // The release gets a frame of its own, so the engine steps once with the button down before it
    // goes up.
    if (command == "tap") {
        InputFeed::SetButton(PointerButton::Primary, false);
        Step();
    }
    return Json::object();
}

Json Driver::Type(Arguments& arguments) {
    InputFeed::Type(arguments.Rest());
    Step();
    return Json::object();
}

Json Driver::Back(Arguments& arguments) {
    arguments.ExpectEnd();
    // Both the press and the release are fed before the single step, unlike a tap, which spends a
    // frame on each.
    InputFeed::SetKey(Key::Back, true);
    InputFeed::SetKey(Key::Back, false);
    Step();
    return Json::object();
}

Json Driver::TakeLog(Arguments& arguments) {
    arguments.ExpectEnd();
    // Indexed by the numeric value of Log::Level, so the order must match that enum.
    constexpr const char* kLevels[] = {"info", "warning", "error"};
    Json lines = Json::array();
    // Takes the lines out of m_log, so each is reported once.
    for (const auto& [level, text] : std::exchange(m_log, {})) {
        lines.push_back({{"level", kLevels[static_cast<int>(level)]}, {"text", text}});
    }
    return {{"lines", std::move(lines)}};
}

Json Driver::Stats(Arguments& arguments) const {
    arguments.ExpectEnd();
    long frames = 0;
    for (const auto& [microseconds, count] : m_framesByMicroseconds) frames += count;
    // Walks the frame times from shortest to longest until the given share of frames is covered.
    // With three frames of 500 µs and one of 2000 µs, p50 needs two frames and gives 0.5 ms; p99
    // needs 3.96 and gives 2 ms. Without any frames it is 0.
    const auto percentile = [&](double share) {
        long seen = 0;
        for (const auto& [microseconds, count] : m_framesByMicroseconds) {
            if ((seen += count) >= share * frames) return microseconds / 1000.0;
        }
        return 0.0;
    };
    return {{"frames", Clock::FrameCount()},
            {"update_ms", {{"p50", percentile(0.5)}, {"p99", percentile(0.99)}}},
            {"draw_calls", Renderer::CountDrawCalls()},
            {"objects", World::ObjectCount()},
            {"missing", MissingAssets::List()}};
}

}  // namespace wl
