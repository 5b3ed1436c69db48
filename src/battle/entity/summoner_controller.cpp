#include "battle/entity/summoner_controller.h"

#include "battle/entity/entity_manager.h"
#include "battle/entity/entity_models.h"
#include "battle_scene/hand/hand_keeper.h"
#include "battle_scene/hud/battle_hud.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/player/ingame_state.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/ui/ui_manager.h"
#include "engine/nav/nav_area.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

constexpr int kFirstMinionKey = 5001;
constexpr int kLastMinionKey = 5002;
constexpr int kPangolinKey = 1005;
constexpr int kBeeKey = 1017;

std::string ModelPath(int nKey, ETeam eTeam) {
    return ComType::MODEL_PATH + ComUtil::GetModelName(nKey, eTeam);
}

/// A formation can reach over the field's edge, and a flier has no agent to bring it back.
Vec3 OnField(const Ref<NavSurface>& field, const Vec3& vPos) { return field ? field->Confine(vPos) : vPos; }

/// With leeway, since a bot aims its skills at entities, which may be in the air.
bool IsNearField(const Ref<NavSurface>& field, const Vec3& vPos) {
    constexpr float kLeeway = 4;
    if (!field) return true;
    const float fGround = field->Obj().ToWorld(field->m_center).y;
    return glm::distance(vPos, field->Confine({vPos.x, fGround, vPos.z})) <= kLeeway;
}

IngameState* GameState() {
    const Ref<SceneBase> scene = ClientManager::Instance().GetCurScene();
    return scene ? scene->GetGameState() : nullptr;
}

void ShowWaitPopup(bool bShow) { UIManager::Instance().ActiveWaitPopup(bShow); }

/// The keeper of the other player's hand, on the master. A summoner without one takes nothing from him.
template <class Take>
bool IsInHand(const SummonerController& summoner, Take take) {
    if (summoner.IsMine() || !Room::IsMaster()) return true;
    const Ref<HandKeeper> keeper = summoner.Obj().Get<HandKeeper>();
    return keeper && take(*keeper);
}

}  // namespace

SummonerController::SummonerController() {
    using Self = SummonerController;
    AllowPlayerOwner();
    Handle("RpcSpawnMinion", Sender::Owner, &Self::RpcSpawnMinion);
    Handle("RpcSpawnCard", Sender::Owner, &Self::RpcSpawnCard);
    Handle("RpcUpgradeUnit", Sender::Owner, &Self::RpcUpgradeUnit);
    Handle("RpcPlayEmoticon", Sender::Owner, &Self::RpcPlayEmoticon);
    Handle("RpcHeartBeat", Sender::Owner, &Self::RpcHeartBeat);
    Handle("RpcPause", Sender::Owner, &Self::RpcPause);
    Handle("RpcGameInfo", Sender::Master, &Self::RpcGameInfo);
    Handle("RpcStartGame", Sender::Master, &Self::RpcStartGame);
    Handle("RpcGameStep", Sender::Master, &Self::RpcGameStep);
    Handle("RpcFinishGame", Sender::Master, &Self::RpcFinishGame);
    Handle("RpcCardLevel", Sender::Master, &Self::RpcCardLevel);
    Handle("RpcKillExp", Sender::Master, &Self::RpcKillExp);
}

Ref<SummonerController> SummonerController::Create(ETeam eTeam) {
    constexpr Vec3 kOutOfSight{0, 1000, 0};
    const std::string path = fmt::format("{}{}", ComType::PREFABS_PATH, "PrefSummoner");
    const Ref<Object> object = Room::CreateOwnObject(path, kOutOfSight, {}, {eTeam});
    if (!object) return nullptr;
    object->StartNow();
    return object->Get<SummonerController>();
}

void SummonerController::Initialize() {
    m_EventMgr = CEventManager::Instance();
    m_ClientMgr = ClientManager::Instance();
    EntityType = EEntityType::Summoner;
    if (!ReadData(TeamType) || !InitModel(std::make_unique<EntitySummoner>())) return;
    if (const std::string_view strFault = SeatFault(); !IsMine() && !strFault.empty())
        return Refuse(strFault);
    EntityController::Initialize();

    if (IsMaster()) {
        SendGameInfo();
    } else if (const Ref<SceneBase> scene = m_ClientMgr->GetCurScene(); scene && !IsMine()) {
        scene->InitSummoner(OpponentOf(TeamType));
    }
}

ETeam SummonerController::SeatOf(int nPlayer) { return nPlayer == 1 ? ETeam::Blue : ETeam::Red; }

// Another player's summoner plays for the side that it names, so that must be his seat, and one that nobody
// holds yet. It is judged by the room's numbers, which are known before any summoner is, so the guest of a
// master who is still waiting for his own cannot take that side first.
std::string_view SummonerController::SeatFault() const {
    if (TeamType != SeatOf(Owner())) return "its player does not sit on that side";
    for (const auto& cEntity : EntityManager::Instance().GetControllerList(TeamType)) {
        if (cEntity && cEntity->EntityType == EEntityType::Summoner) return "that side is taken";
    }
    return {};
}

// The match

void SummonerController::SendGameInfo() {
    IngameState* state = GameState();
    if (!state || !IsMaster()) return;
    state->bChkTolvan = true;
    CallOthers("RpcGameInfo", TeamType, state->bGameStart, state->fPlayTime, state->eStep);
}

void SummonerController::RpcGameInfo(ETeam eTeam, bool bGameStart, float fPlayTime, ETimeStep eStep) {
    if (!Accept(IsSide(eTeam) && fPlayTime >= 0 && eStep != ETimeStep::MAX, "RpcGameInfo")) return;
    Log::Info("RpcGameInfo === TeamType:{} GameStart: {}", EnumName(eTeam), bGameStart);
    IngameState* state = GameState();
    if (!state) return;
    state->bChkTolvan = true;
    state->HearPlayTime(fPlayTime);
    state->eStep = eStep;
    state->bGameStart = bGameStart;
}

void SummonerController::SendStartGame() {
    if (IsMaster()) CallAll("RpcStartGame");
}

void SummonerController::RpcStartGame() { m_EventMgr->ExcuteEvent(CEventStartGame()); }

void SummonerController::SendGameStep(ETimeStep eStep) {
    if (IsMaster()) CallAll("RpcGameStep", eStep);
}

void SummonerController::RpcGameStep(ETimeStep eStep) {
    if (Accept(eStep != ETimeStep::MAX, "RpcGameStep")) m_EventMgr->ExcuteEvent(CEventIngameStep(eStep));
}

void SummonerController::FinishGame(ETeam eWinTeam, ETeam eBaseTower, ETeam eTopTower, ETeam eBotTower) {
    ShowWaitPopup(false);
    if (!IsMaster() || m_bFinished || m_EntityMgr->IsResultKnown) return;
    m_bFinished = true;
    CallAll("RpcFinishGame", eWinTeam, eBaseTower, eTopTower, eBotTower);
    EntityManager::Instance().FinishGame();
}

void SummonerController::RpcFinishGame(ETeam eWinTeam, ETeam eBaseOccu, ETeam eTopOccu, ETeam eBotOccu) {
    const bool bFits = IsSide(eWinTeam) && IsSide(eBaseOccu) && IsSide(eTopOccu) && IsSide(eBotOccu);
    if (!Accept(bFits, "RpcFinishGame")) return;
    // Should the master now leave, its successor must neither fight on nor announce a second result; and
    // this client reports the first one only, whatever else it hears.
    if (!std::exchange(m_EntityMgr->IsResultKnown, true)) {
        m_EventMgr->ExcuteEvent(CEventFinishGame(eWinTeam, eBaseOccu, eTopOccu, eBotOccu));
    }
    m_bFinished = true;
    ShowWaitPopup(false);
}

// Plays

bool SummonerController::TakesPlays() const {
    const IngameState* state = GameState();
    return state && state->bGameStart && !m_EntityMgr->IsDecided();
}

// The hand only opens at the start and the result is known on both clients, so what arrives outside the
// match comes late, or from a modified client.
bool SummonerController::AdmitPlay(std::string_view strCall) {
    if (TakesPlays()) return true;
    const bool bDecided = m_EntityMgr->IsDecided();
    if (!std::exchange(bDecided ? m_bLateLogged : m_bEarlyLogged, true)) {
        Log::Warning("Ignoring \"{}\" and any other play of {} {}", strCall, EnumName(TeamType),
                     bDecided ? "now that the match is decided" : "before the match has started");
    }
    return false;
}

void SummonerController::SpawnCard(int nKey, int nLevel, const Vec3& vPos) {
    if (!m_bFinished && TakesPlays()) CallAll("RpcSpawnCard", TeamType, nKey, nLevel, vPos);
}

void SummonerController::RpcSpawnCard(ETeam eTeam, int nKey, int nLevel, const Vec3& vPos) {
    const bool bFits = eTeam == TeamType && IsLevel(nLevel) && IsNearField(Field(), vPos);
    if (!Accept(bFits, "RpcSpawnCard") || !AdmitPlay("RpcSpawnCard") || !IsMaster()) return;
    const table_card_deck::Row card = table_card_deck::Data::GetItem(nKey);
    if (!card) return;
    if (!IsInHand(*this, [&](HandKeeper& keeper) { return keeper.TakeCard(nKey, nLevel, vPos); })) return;

    const auto eType = static_cast<EDeckCardType>(card->_type);
    if (eType == EDeckCardType::Unit) SpawnUnits(nKey, nLevel, vPos);
    if (eType == EDeckCardType::Skill) {
        Room::CreateRoomObject(ComType::PREFABS_PATH + ComUtil::GetSkillName(nKey), vPos, {},
                               {nKey, eTeam, nLevel});
    }
}

// The scene's field is made with it and lasts as long, so one search serves every play: a search of the
// whole scene for each play that arrives would let a flood of them cost the master dearly.
Ref<NavSurface> SummonerController::Field() {
    if (!std::exchange(m_bFieldSought, true)) m_Field = World::FindComponent<NavSurface>();
    return m_Field;
}

int SummonerController::CreaturesOf(int nKey) {
    const table_card_deck::Row card = table_card_deck::Data::GetItem(nKey);
    const table_unit::Row unit = table_unit::Data::GetItem(nKey);
    if (!card || !unit || static_cast<EDeckCardType>(card->_type) != EDeckCardType::Unit) return 0;
    return nKey == kPangolinKey || nKey == kBeeKey ? std::max(Truncate(unit->_skill_active_1), 0) : 1;
}

void SummonerController::SpawnUnits(int nKey, int nLevel, const Vec3& vPos) {
    if (!table_unit::Data::GetItem(nKey)) return Log::Error("Missing Table Data.. Key:{}", nKey);

    const int nCount = CreaturesOf(nKey);
    const Quat qFacing = YawRotation(TeamType == ETeam::Blue ? 180 : 0);
    for (int i = 0; i < nCount; ++i) {
        const Vec3 vPlace = OnField(Field(), vPos + GetMultiUnitSpawnPos(nKey, TeamType, i));
        Room::CreateRoomObject(ModelPath(nKey, TeamType), vPlace, qFacing, {nKey, TeamType, nLevel});
    }
}

Vec3 SummonerController::GetMultiUnitSpawnPos(int nKey, ETeam eTeam, int nIndex) {
    // As Blue has them, with the leader in front.
    constexpr Vec3 kBees[] = {{0, 0, 0}, {-1, 0, 1}, {1, 0, 1}};
    constexpr Vec3 kPangolins[] = {{0, 0, -1}, {-0.8f, 0, 0.4f}, {0.8f, 0, 0.4f}};
    if ((nKey != kBeeKey && nKey != kPangolinKey) || nIndex < 0 || nIndex >= std::ssize(kBees)) return {};

    const Vec3 offset = nKey == kBeeKey ? kBees[nIndex] : kPangolins[nIndex];
    return {offset.x, 0, eTeam == ETeam::Blue ? offset.z : -offset.z};
}

void SummonerController::SpawnMinion(int nSpawnCount, int nLevel, const std::vector<Vec3>& listPos) {
    if (!m_bFinished && TakesPlays()) CallAll("RpcSpawnMinion", TeamType, nSpawnCount, nLevel, listPos);
}

void SummonerController::RpcSpawnMinion(ETeam eTeam, int /*nSpawnCount*/, int nLevel,
                                        const std::vector<Vec3>& vPos) {
    const bool bFits =
        eTeam == TeamType && IsLevel(nLevel) && std::ssize(vPos) <= static_cast<int>(EMinionDirect::End) &&
        std::ranges::all_of(vPos, [&](const Vec3& vPoint) { return IsNearField(Field(), vPoint); });
    if (!Accept(bFits, "RpcSpawnMinion") || !AdmitPlay("RpcSpawnMinion") || !IsMaster() || m_bFinished)
        return;
    if (!IsInHand(*this, [&](HandKeeper& keeper) { return keeper.TakeWave(nLevel, vPos); })) return;

    for (std::size_t lane = 0; lane < vPos.size(); ++lane) {
        const auto& points =
            EntityManager::Instance().GetWayPointList(eTeam, static_cast<EMinionDirect>(lane));
        NetValues data{m_nMinionKey, eTeam, nLevel};
        data.insert(data.end(), points.begin(), points.end());
        Room::CreateRoomObject(ModelPath(m_nMinionKey, eTeam), vPos[lane], {}, std::move(data));
    }
    m_nMinionKey = m_nMinionKey < kLastMinionKey ? m_nMinionKey + 1 : kFirstMinionKey;
}

void SummonerController::UpgradeUnit(int nKey, int nLevel) {
    if (!m_bFinished && TakesPlays()) CallAll("RpcUpgradeUnit", TeamType, nKey, nLevel);
}

void SummonerController::RpcUpgradeUnit(ETeam eTeam, int nKey, int nLevel) {
    if (!Accept(eTeam == TeamType && IsLevel(nLevel), "RpcUpgradeUnit") || !AdmitPlay("RpcUpgradeUnit"))
        return;
    if (!table_card_deck::Data::GetItem(nKey)) return;
    if (!IsInHand(*this, [&](HandKeeper& keeper) { return keeper.TakeUpgrade(nKey, nLevel); })) return;
    for (const auto& cEntity : EntityManager::Instance().FindControllerListByKey(eTeam, nKey)) {
        cEntity->SetLevel(nLevel);
    }
}

void SummonerController::TellCardLevel(int nKey, int nLevel) {
    if (IsMaster() && !IsMine()) CallOthers("RpcCardLevel", nKey, nLevel);
}

// His client raised the card before the master judged the level-up, and paid for it. The master's level
// is the one that his plays are held to, so the card goes back to it, and he gets back what he paid.
void SummonerController::RpcCardLevel(int nKey, int nLevel) {
    if (!Accept(IsLevel(nLevel), "RpcCardLevel") || !IsMine()) return;
    const Ref<BattleHud> hud = BattleHud::OnScreen();
    if (!hud || !hud->LowerCardLevel(nKey, nLevel)) return;
    for (const auto& cEntity : EntityManager::Instance().FindControllerListByKey(TeamType, nKey)) {
        cEntity->SetLevel(nLevel);
    }
}

void SummonerController::TellKillExp(int nExp) {
    if (IsMaster() && !IsMine()) CallOthers("RpcKillExp", nExp);
}

// Whether a kill earns experience depends on where it happened, which his client sees a little late: the
// master's reckoning, which his plays are held to, is the one that counts.
void SummonerController::RpcKillExp(int nExp) {
    constexpr int kMostExp = 1000;
    if (!Accept(nExp >= 0 && nExp <= kMostExp, "RpcKillExp") || !IsMine() || !TakesPlays()) return;
    if (const Ref<BattleHud> hud = BattleHud::OnScreen()) hud->AddExp(nExp);
}

void SummonerController::PlayEmoticon(int nKey) { CallAll("RpcPlayEmoticon", TeamType, nKey); }

// A side has one bubble, which the next emoticon replaces at once, so of those that come in one frame only
// the last would be seen: each call only keeps its key, and the frame's end shows the last one once.
void SummonerController::RpcPlayEmoticon(ETeam eTeam, int nKey) {
    if (!Accept(eTeam == TeamType, "RpcPlayEmoticon")) return;
    if (std::exchange(m_nEmoticonFrame, Clock::FrameCount()) == Clock::FrameCount())
        Log::WarningOncePerScene("Showing only the last emoticon of {} in a frame", EnumName(TeamType));
    m_nEmoticonKey = nKey;
}

void SummonerController::OnLateFrame() {
    const int nKey = std::exchange(m_nEmoticonKey, 0);
    if (nKey == 0) return;
    const table_emoticon::Row row = table_emoticon::Data::GetItem(nKey);
    if (!row) return;
    const std::string strShown =
        row->_emoticon_type != 0 ? ComUtil::GetString(row->_name_string) : row->_icon;
    // The page on screen is sought in the whole scene, which a guest who has an emoticon shown in every frame
    // would make every frame pay for; so while it stays on screen, it is kept.
    if (!m_Hud || !m_Hud->IsActivate()) m_Hud = BattleHud::OnScreen();
    if (m_Hud) m_Hud->DisplayEmoticon(static_cast<int>(TeamType), row->_emoticon_type, strShown);
}

// Signs of life

void SummonerController::AIUpdate() {
    if (m_bFinished) return;
    if (IsMine()) SendHeartBeat();
    if (!IsMaster() && m_bRecvBeat) WatchHeartBeat();
}

void SummonerController::SendHeartBeat() {
    m_fTimer += Clock::Delta();
    if (m_fTimer <= ComType::HEART_BEAT_TIME) return;
    m_fTimer = 0;
    CallOthers("RpcHeartBeat");
}

void SummonerController::WatchHeartBeat() {
    constexpr float kLongestSilence = 3;
    m_fHBTime += Clock::Delta();
    if (m_fHBTime <= kLongestSilence) return;
    ShowWaitPopup(true);
    m_bRecvBeat = false;
}

void SummonerController::RpcHeartBeat() {
    if (!m_bRecvBeat) ShowWaitPopup(false);
    m_bRecvBeat = true;
    m_fHBTime = 0;
}

void SummonerController::SetPause(bool bFocus) { CallAll("RpcPause", bFocus); }

// The wait popup tells of the other player's silence, which his heartbeats measure. A pause that he
// announced himself would hold it up, and this player's taps with it, for as long as he liked; and nothing in
// the game sends one. So only this player's own pause shows it.
void SummonerController::RpcPause(bool bPause) {
    if (IsMine()) ShowWaitPopup(!bPause);
}

}  // namespace wl
