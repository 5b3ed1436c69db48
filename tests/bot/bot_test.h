#pragma once

#include <algorithm>

#include "bot/common/bot_base.h"
#include "engine/room/room.h"
#include "engine/room/wire_values.h"
#include "support/battle_test.h"

namespace wl {

/// A Red bot on a board that stands still: a guest in the room hears every play, and whatever the bot
/// puts on the field is taken off again.
class BotTest : public BattleTest {
protected:
    struct Move {
        std::string name;  ///< The card's index, after "u" for an upgrade.
        std::vector<Vec3> points;
        double at = 0;  ///< Seconds into the listening.
    };

    BotTest() {
        m_fps = 10;
        StartBattle();
        m_guest = &AddGuest();
        RunFor(20);  // Long enough for every timed step to be due at the start.
    }

    template <class Bot>
    Bot& Seat(Bot& bot) {
        if (m_bot) m_bot->Obj().Destroy();
        Step();
        m_bot = bot;
        bot.Join(Summoner(ETeam::Red), m_arena->m_state);
        return bot;
    }
    template <class Bot>
    Bot& Seat() {
        return Seat(World::Create("Bot").Add<Bot>());
    }

    void Stand(ETeam eTeam, int nCount, float z, int nKey = 1002) {
        for (int i = 0; i < nCount; ++i) SpawnDummy(eTeam, nKey, i - 1.f, z);
    }
    void ClearBoard() {
        for (const ETeam eTeam : {ETeam::Red, ETeam::Blue}) {
            for (const auto& unit : Creatures(eTeam)) Room::Destroy(unit->Obj());
        }
        Step();
    }
    void Reach(ETimeStep eStep, bool bReached = true) {
        m_arena->m_state.bStepFlag[static_cast<int>(eStep)] = bReached;
    }

    /// What the bot plays in that time. With `nPoints` its points are held there.
    std::vector<Move> Listen(double seconds, std::optional<int> nPoints = {}) {
        std::vector<Move> plays;
        m_guest->Inbox().clear();
        for (int frame = 0; frame < seconds * m_fps; ++frame) {
            if (nPoints) m_bot->m_nCost = *nPoints;
            Step();
            const std::size_t nBefore = plays.size();
            for (const auto& call : m_guest->Take<wire::Call>())
                Note(call.name, FromWire(call.arguments), plays);
            for (std::size_t i = nBefore; i < plays.size(); ++i) plays[i].at = (frame + 1.0) / m_fps;
            for (const auto& created : m_guest->Take<wire::Create>()) {
                if (const auto object = Room::Find(created.view)) Room::Destroy(*object);
            }
        }
        return plays;
    }

    /// The names of the plays that `keeps` accepts, each followed by a blank.
    static std::string Names(const std::vector<Move>& plays,
                             std::function<bool(const std::string&)> keeps = {}) {
        std::string names;
        for (const Move& play : plays) {
            if (!keeps || keeps(play.name)) names += play.name + " ";
        }
        return names;
    }

    /// How long a point takes, while the bot is too poor to spend any.
    double SecondsPerPoint() {
        constexpr int kDebt = -100;
        const auto awaitPoint = [&] {
            const int before = m_bot->m_nCost;
            int frames = 0;
            for (; m_bot->m_nCost <= before && frames < 100; ++frames) Step();
            return frames;
        };
        m_bot->m_nCost = kDebt;
        Listen(3);
        awaitPoint();
        return static_cast<double>(awaitPoint()) / m_fps;
    }

    Ref<BotBase> m_bot;

private:
    void Note(const std::string& call, const NetValues& arguments, std::vector<Move>& plays) const {
        const auto index = [&] {
            const auto card =
                std::ranges::find(m_bot->cards, std::get<int>(arguments[1].Get()), &BattleCard::nKey);
            return std::to_string(card - m_bot->cards.begin());
        };
        if (call == "RpcSpawnCard") plays.push_back({index(), {std::get<Vec3>(arguments[3].Get())}});
        if (call == "RpcSpawnMinion") plays.push_back({"0", std::get<std::vector<Vec3>>(arguments[3].Get())});
        if (call == "RpcUpgradeUnit") plays.push_back({"u" + index()});
    }

    RoomPeer* m_guest = nullptr;
};

}  // namespace wl
