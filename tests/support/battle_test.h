#pragma once

#include <functional>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "core/events/event_manager.h"
#include "support/arena.h"
#include "support/room_test.h"

namespace wl {

/// A battle on the real battlefield, with the game's content and tables, in a room of a real relay.
/// Begin with one of the three `Start` calls.
class BattleTest : public RoomTest {
protected:
    explicit BattleTest(EngineDef def = {});

    /// This client is the master, and owns both summoners as in a bot match; it plays Blue.
    void StartBattle(const BattlefieldDef& def = {});
    /// The guest's ready deck, which the master holds his plays to.
    static const std::vector<int> kGuestDeck;

    /// This client is the master and Blue; the scripted guest is Red, with `kGuestDeck`. Its summoner is
    /// `Summoner(Red)`. With `beforeMine`, the guest's summoner comes first, then what that does, and only
    /// then this client's, as when the server answers the master late.
    RoomPeer& StartAgainstGuest(const std::function<void(RoomPeer&)>& beforeMine = nullptr);
    /// The scripted host is the master and Blue; this client is Red.
    RoomPeer& StartAgainstHost();

    static SummonerController& Summoner(ETeam eTeam);
    static EntityManager& Entities() { return EntityManager::Instance(); }
    const Battlefield& Field() const { return m_arena->m_field; }

    /// Plays a unit or skill card and steps one frame. Returns the first entity that appeared, if any.
    Ref<EntityController> Play(ETeam eTeam, int nKey, float x, float z, int nLevel = 0);
    /// Puts one unit or minion there, set up at once. A minion has no lane.
    Ref<EntityController> Spawn(ETeam eTeam, int nKey, float x, float z, int nLevel = 0);
    /// The same for one that neither thinks nor moves.
    Ref<EntityController> SpawnDummy(ETeam eTeam, int nKey, float x, float z, int nLevel = 0);
    /// A side's living units and minions, in order of appearance.
    static EntityList Creatures(ETeam eTeam);

    /// Saves NAME.png in the folder that the variable WILDLANES_SHOTS names, if it is set.
    static void Shot(std::string_view name);

    Ref<Arena> m_arena;

private:
    void LoadArena(const BattlefieldDef& def = {});
};

/// Keeps the event records of one class.
template <class Event>
class Heard : public Referable {
public:
    Heard() { CEventManager::Instance().AddListener(this, &Heard::Keep); }

    std::vector<Event> events;

private:
    void Keep(const Event& event) { events.push_back(event); }
};

}  // namespace wl
