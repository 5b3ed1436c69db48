#include "battle_scene/hand/hand_keeper.h"

#include <algorithm>
#include <utility>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/hand/card_hand.h"
#include "battle_scene/placement/placement_area.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/framework/scene_base.h"
#include "core/player/ingame_state.h"
#include "core/player/user_info.h"
#include "engine/nav/nav_area.h"
#include "engine/room/room.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

/// Finer than any frame, so that the charge that each frame leaves over costs less here than there.
constexpr float kChargeStep = 1.f / 240;
/// A point on the field's edge, as a tap finds it.
constexpr float kRim = 0.05f;
constexpr float kSamePoint = 1e-3f;
constexpr CardHand::Leeway kLeeway{HandKeeper::kLeewayPoints, HandKeeper::kLeewayCoolSeconds};

bool g_bFreeHands = false;

constexpr const char* kNoSeat = "he has no seat in this match";

const IngameState* GameState() {
    const Ref<SceneBase> scene = ClientManager::Instance().GetCurScene();
    return scene ? scene->GetGameState() : nullptr;
}

bool IsMiddleOpen() {
    const IngameState* state = GameState();
    return state && state->HasStep(ETimeStep::OpenMiddle);
}

/// Skills land where the pointer meets the ground, anywhere on the field.
bool IsOnField(const Ref<NavSurface>& field, const Vec3& vPos) {
    if (!field) return true;
    const Vec3 vOnField = field->Confine(vPos);
    return glm::distance(Vec2(vPos.x, vPos.z), Vec2(vOnField.x, vOnField.z)) <= kRim;
}

}  // namespace

HandKeeper::HandKeeper() = default;
HandKeeper::~HandKeeper() = default;

void HandKeeper::SetFreeHands(bool bFree) { g_bFreeHands = bFree; }

SideHands& SideHands::Instance() {
    if (const Ref<SideHands> hands = World::FindComponent<SideHands>()) return *hands;
    Object& object = World::Create("SideHands");
    SideHands& hands = object.Add<SideHands>();
    object.StartNow();
    return hands;
}

void SideHands::OnStart() { CEventManager::Instance().AddListener(this, &SideHands::OnGainExp); }

SideHand& SideHands::For(ETeam eTeam, int nPlayer) {
    const auto found = m_mapHand.find({eTeam, nPlayer});
    if (found != m_mapHand.end()) return found->second;
    const bool bFirst =
        std::ranges::none_of(m_mapHand, [&](const auto& entry) { return entry.first.first == eTeam; });
    SideHand& side = m_mapHand[{eTeam, nPlayer}];
    // The other player's record, which the scene has before the match starts.
    const std::shared_ptr<CMatchPlayer> other = EntityManager::Instance().GetMatchPlayer();
    side.bSeated = bFirst && other;
    // Whoever comes after him holds the same deck, so that only his want of a seat refuses him.
    side.hand = std::make_unique<CardHand>(other ? other->m_listUnit : std::vector<int>{});
    return side;
}

static bool IsMatchRunning() {
    const IngameState* state = GameState();
    return Room::IsMaster() && state && state->bGameStart && !EntityManager::Instance().IsDecided();
}

void SideHands::OnFrame() {
    if (!IsMatchRunning()) return;
    const IngameState* state = GameState();
    const bool bDoubled = state->HasStep(ETimeStep::ResDubble);
    const EntityManager& manager = EntityManager::Instance();
    // The real clock, since a long frame here counts only a part of its length in scaled time.
    const auto fDelta = static_cast<float>(Clock::RealDelta() * Clock::TimeScale());
    for (auto& [player, side] : m_mapHand) {
        const ETeam eTeam = player.first;
        side.dTime += fDelta;
        for (float fLeft = fDelta; fLeft > 0; fLeft -= kChargeStep)
            side.hand->Charge(std::min(fLeft, kChargeStep), bDoubled);
        if (manager.TowerHolder(ETowerType::Top) == eTeam) side.dHeldTopAt = side.dTime;
        if (manager.TowerHolder(ETowerType::Bot) == eTeam) side.dHeldBotAt = side.dTime;
    }
}

void SideHands::OnGainExp(const CEventGainExp& cEvent) {
    if (!IsMatchRunning()) return;
    bool bKept = false;
    for (auto& [player, side] : m_mapHand) {
        if (player.first != cEvent.eTeam) continue;
        side.hand->AddExp(cEvent.nGetExp);
        bKept = true;
    }
    if (!bKept) return;
    for (const Ref<SummonerController>& summoner : World::FindComponents<SummonerController>()) {
        if (summoner->TeamType == cEvent.eTeam) summoner->TellKillExp(cEvent.nGetExp);
    }
}

void HandKeeper::OnStart() { m_Summoner = Obj().Get<SummonerController>(); }

bool HandKeeper::IsKeeping() const { return m_Summoner && !m_Summoner->IsMine() && Room::IsMaster(); }

SideHand& HandKeeper::Side() {
    if (!m_Hands) m_Hands = SideHands::Instance();
    return m_Hands->For(m_Summoner->TeamType, m_Summoner->GetOwner());
}

CardHand& HandKeeper::Hand() { return *Side().hand; }

void HandKeeper::OnFrame() {
    m_nUnstarted = 0;
    // From the first frame of the match on, so that the side's hand charges from its start.
    if (IsKeeping() && m_Summoner->TakesPlays()) Side();
}

// One answer a card, with the level that it has when the frame ends: a flood of refused level-ups would
// otherwise make the master send as many answers back.
void HandKeeper::OnLateFrame() {
    if (m_setLevelsToTell.empty()) return;
    const std::set<int> setKeys = std::exchange(m_setLevelsToTell, {});
    if (!IsKeeping()) return;
    CardHand& hand = Hand();
    for (const int nKey : setKeys) m_Summoner->TellCardLevel(nKey, hand.Card(hand.Find(nKey)).nLevel);
}

bool HandKeeper::Refuse(std::string_view strCall, const std::string& strWhy) {
    if (m_setToldWhy.insert(strWhy).second) {
        Log::Warning("Refused \"{}\" of {}: {}. The same is refused without a word from now on", strCall,
                     EnumName(m_Summoner->TeamType), strWhy);
    }
    return false;
}

bool HandKeeper::HasRoomFor(std::string_view strCall, int nCreatures) {
    const auto nFielded = std::ssize(EntityManager::Instance().FindTeamList(
        {}, m_Summoner->TeamType, std::numeric_limits<float>::infinity()));
    if (nFielded + m_nUnstarted + nCreatures <= kMostCreatures) {
        m_nUnstarted += nCreatures;
        return true;
    }
    return Refuse(strCall, fmt::format("it would field more than {} creatures", kMostCreatures));
}

bool HandKeeper::IsInArea(const Vec3& vPos) {
    // Held now, though this frame's hands may not have seen it yet, or lately: he may not have heard yet that
    // a tower is lost.
    const ETeam eTeam = m_Summoner->TeamType;
    const SideHand& side = Side();
    const EntityManager& manager = EntityManager::Instance();
    const auto holder = [&](ETowerType eTower, double dHeldAt) {
        const bool bHeld = manager.TowerHolder(eTower) == eTeam || side.dTime - dHeldAt <= kAreaGraceSeconds;
        return bHeld ? eTeam : ETeam::Neutral;
    };
    const PlacementArea::EKind eKind = PlacementArea::KindFor(eTeam, holder(ETowerType::Top, side.dHeldTopAt),
                                                              holder(ETowerType::Bot, side.dHeldBotAt));
    const Ref<PlacementArea> area = PlacementArea::Find(eTeam, eKind);
    return !area || area->Contains(vPos);
}

bool HandKeeper::TakeCard(int nKey, int nLevel, const Vec3& vPos) {
    constexpr std::string_view kCall = "RpcSpawnCard";
    if (!IsKeeping()) return true;
    CardHand& hand = Hand();
    const int nIndex = hand.Find(nKey);
    if (!g_bFreeHands) {
        if (!Side().bSeated) return Refuse(kCall, kNoSeat);
        if (nIndex < 1) return Refuse(kCall, "the card is not in his deck");
        const BattleCard& cCard = hand.Card(nIndex);
        if (nLevel != cCard.nLevel) return Refuse(kCall, "the card is at another level");
        if (!hand.IsAffordable(cCard.nCost, kLeeway)) return Refuse(kCall, "he cannot pay for the card");
        if (hand.IsCooling(nIndex, Side().dTime, kLeeway)) return Refuse(kCall, "the card is cooling down");
        const bool bUnit = cCard.eCardType == EDeckCardType::Unit;
        if (bUnit ? !IsInArea(vPos) : !IsOnField(m_Summoner->Field(), vPos))
            return Refuse(kCall, "the point is outside his area");
    }
    // Last, so that only a play that goes ahead takes room.
    if (!HasRoomFor(kCall, SummonerController::CreaturesOf(nKey))) return false;
    if (!g_bFreeHands) hand.Play(nIndex, Side().dTime);
    return true;
}

bool HandKeeper::TakeWave(int nLevel, const std::vector<Vec3>& listPos) {
    constexpr std::string_view kCall = "RpcSpawnMinion";
    constexpr int kMinionCard = 0;
    if (!IsKeeping()) return true;
    CardHand& hand = Hand();
    if (!g_bFreeHands) {
        if (!Side().bSeated) return Refuse(kCall, kNoSeat);
        const BattleCard& cCard = hand.Card(kMinionCard);
        if (nLevel != cCard.nLevel) return Refuse(kCall, "the card is at another level");
        if (!hand.IsAffordable(cCard.nCost, kLeeway)) return Refuse(kCall, "he cannot pay for the card");
        if (hand.IsCooling(kMinionCard, Side().dTime, kLeeway))
            return Refuse(kCall, "the card is cooling down");
        // The middle lane's start only once it is open here; he may not have heard of it yet.
        const std::vector<Vec3> listStart =
            EntityManager::Instance().GetMinionStarts(m_Summoner->TeamType, true);
        const std::size_t nLanes = listPos.size();
        const bool bLanes =
            (nLanes == 2 || (nLanes == 3 && IsMiddleOpen())) && nLanes <= listStart.size() &&
            std::equal(listPos.begin(), listPos.end(), listStart.begin(),
                       [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) <= kSamePoint; });
        if (!bLanes) return Refuse(kCall, "the wave does not start at his lanes");
    }
    if (!HasRoomFor(kCall, static_cast<int>(listPos.size()))) return false;
    if (!g_bFreeHands) hand.Play(kMinionCard, Side().dTime);
    return true;
}

bool HandKeeper::TakeUpgrade(int nKey, int nLevel) {
    constexpr std::string_view kCall = "RpcUpgradeUnit";
    if (!IsKeeping() || g_bFreeHands) return true;
    if (!Side().bSeated) return Refuse(kCall, kNoSeat);
    CardHand& hand = Hand();
    const int nIndex = hand.Find(nKey);
    if (nIndex < 0) return Refuse(kCall, "the card is not in his deck");
    const BattleCard& cCard = hand.Card(nIndex);
    // His client has raised the card already, and would play it at a level that it does not have here.
    const auto refuse = [&](const std::string& strWhy) {
        m_setLevelsToTell.insert(nKey);
        return Refuse(kCall, strWhy);
    };
    if (nLevel != cCard.nLevel + 1) return refuse("the level is not the card's next one");
    if (!CardHand::CanRaise(cCard.nLevel, cCard.nMaxLevel)) return refuse("the card is at its highest level");
    if (!hand.IsAffordable(cCard.nUpgradeCost, kLeeway)) return refuse("he cannot pay for the level");
    hand.Upgrade(nIndex);
    return true;
}

}  // namespace wl
