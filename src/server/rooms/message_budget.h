#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wl::server {

/// How many messages a player may have passed on to the others of his room: up to `burst` at once, and
/// `perSecond` more for each second of the relay's own clock.
struct MessageBudget {
    double perSecond = 0;
    double burst = 0;
};

/// What the relay passes on for each player; what he sends beyond it is dropped before anyone receives it,
/// so that a flood costs the others nothing. The defaults are set for players on the real clock: each stands
/// about ten times above the most that an honest client was seen to send.
struct RoomBudgets {
    /// The master speaks for every object of the room: a few hundred messages a second in a crowded fight.
    MessageBudget master{.perSecond = 100'000, .burst = 100'000};
    /// Anyone else: his heartbeat, his plays, now and then an emoticon, and his summoner.
    MessageBudget others{.perSecond = 100, .burst = 60};
    /// Within that, each call name of his has an allowance of its own, so that a flood of one call reaches
    /// the master as a trickle. A heartbeat comes once a second; a play, a wave or a level-up takes a tap or
    /// two and is paid from a gauge of ten; an emoticon takes two taps.
    std::map<std::string, MessageBudget, std::less<>> calls{
        {"RpcHeartBeat", {.perSecond = 10, .burst = 10}},
        {"RpcSpawnCard", {.perSecond = 20, .burst = 20}},
        {"RpcSpawnMinion", {.perSecond = 20, .burst = 20}},
        {"RpcUpgradeUnit", {.perSecond = 20, .burst = 20}},
        {"RpcPlayEmoticon", {.perSecond = 20, .burst = 20}},
    };
    /// The allowance of each name that has none above.
    MessageBudget otherCalls{.perSecond = 20, .burst = 20};

    const MessageBudget& OfCall(std::string_view name) const {
        const auto found = calls.find(name);
        return found != calls.end() ? found->second : otherCalls;
    }
};

}  // namespace wl::server
