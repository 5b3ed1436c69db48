#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/team.h"
#include "engine/world/object.h"

namespace wl {

class CardHand;
class SideHands;
struct SideHand;
class SummonerController;
struct CEventGainExp;

/// On the master, the hand of the other player, kept by the same rules as his own HUD keeps it: the
/// master takes a play, wave or level-up of his only when that hand could make it, and pays for it there.
/// It sits beside each summoner and does nothing for the master's own ones, the bots' among them.
///
/// The hand is the seated player's for the whole match (`SideHands`), dealt from the server's record of his
/// seat. Whoever comes later to a side that had its player has no seat record here, and nothing of his is
/// taken: he plays neither from a fresh hand, which leaving would buy, nor from the spent one of the player
/// before. His own hand holds the seat's deck and is never played from: his want of a seat alone refuses him.
///
/// The master runs ahead of the other player's clock: it starts the match first, hears each play after
/// it was made, and counts charge in finer steps than any frame, so while the gauges charge its count is
/// at or above his. Once both are full that no longer holds: a play that left the master's count behind
/// his, by the jitter of its way, is not made up by a charge that both have stopped. Kill experience,
/// which each client reckons from its own view of the field, may also differ. So it allows him `kLeeway`:
/// a point of debt, and cards back a second early, since a play delayed on the way brings the next one
/// nearer. And he keeps an area for `kAreaGraceSeconds` after the master saw him lose a tower.
class HandKeeper : public Component {
public:
    static constexpr int kLeewayPoints = 1;
    static constexpr float kLeewayCoolSeconds = 1;
    static constexpr float kAreaGraceSeconds = 2;
    /// The creatures that the other side may field at once, so that the room always has objects for the
    /// master's own plays, waves and arrows.
    static constexpr int kMostCreatures = 200;

    HandKeeper();
    ~HandKeeper() override;

    /// Each is true when the play may go ahead, and then paid for; for a summoner of this client always.
    bool TakeCard(int nKey, int nLevel, const Vec3& vPos);
    bool TakeWave(int nLevel, const std::vector<Vec3>& listPos);
    bool TakeUpgrade(int nKey, int nLevel);

    /// For tests that play for the other side at no cost: anything goes but the creature cap. This
    /// client's, and only as the master.
    static void SetFreeHands(bool bFree);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnGainExp(const CEventGainExp& cEvent);

    /// Whether this summoner is the other player's and this client the master.
    bool IsKeeping() const;
    SideHand& Side();
    CardHand& Hand();
    /// Says why once for each reason, and is false.
    bool Refuse(std::string_view strCall, const std::string& strWhy);
    bool HasRoomFor(std::string_view strCall, int nCreatures);
    bool IsInArea(const Vec3& vPos);

    Ref<SummonerController> m_Summoner;
    Ref<SideHands> m_Hands;
    int m_nUnstarted = 0;  ///< Creatures let through this frame, which the entity manager does not list yet.
    std::set<std::string> m_setToldWhy;
    /// Cards whose level-up was refused this frame: his client hears their level once, at the frame's end,
    /// however many were refused.
    std::set<int> m_setLevelsToTell;
};

/// What the master keeps of one player's hand, whichever of his summoners plays for it.
struct SideHand {
    bool bSeated = false;  ///< He is the side's player whom the server seated, and the hand is his deck.
    std::unique_ptr<CardHand> hand;
    double dTime = 0;  ///< Scaled seconds of the match on this client's real clock.
    double dHeldTopAt = -1e9;
    double dHeldBotAt = -1e9;
};

/// The hands of the other players, for the scene's match: they outlive the summoners, charge while the
/// match runs whether or not the player has a summoner, and go with the scene.
class SideHands : public Component {
public:
    static SideHands& Instance();
    /// The hand of the player with that number in the room who plays for the side. The first to play for it
    /// is the other player whose record the scene holds, and is dealt his deck; anyone after him is dealt
    /// the same deck but no seat.
    SideHand& For(ETeam eTeam, int nPlayer);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGainExp(const CEventGainExp& cEvent);

    std::map<std::pair<ETeam, int>, SideHand> m_mapHand;
};

}  // namespace wl
