/*
 * Sets up the field, carries a match from its start to its end, and offers the steps that a
 * concrete scene strings together. Initialize connects and hands the waypoints to the entity
 * manager; a scene can then wait for its room and summoner before it calls StartMatch, or RunMatch
 * alone to take up the play time last heard. RunMatch ties the HUD, the clock and the steps to the
 * one m_GameState. A finish event passes through OnMatchDecided, which stops the clock before the
 * scene's own OnEventFinishGame takes over.
 */
#include "battle_scene/scenes/battle_scene.h"

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/camera/cam_shake.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/placement/ground_event.h"
#include "bot/common/bot_base.h"
#include "core/common/com_type.h"
#include "core/events/event_manager.h"
#include "core/player/user_info.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/anim/path_follower.h"
#include "engine/render/light.h"
#include "engine/room/room.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr Vec3 kCameraStart{-41, 70, 0};
constexpr float kBattleLight = 0.7f;
constexpr float kLightStep = 0.01f;

// The points keep the order of the lane's children. A missing lane is logged and gives an empty
// list, so the scene still loads.
std::vector<Vec3> LanePoints(const Object& side, std::string_view strLane) {
    std::vector<Vec3> points;
    const Ref<Object> lane = side.FindChild(strLane);
    if (!lane) Log::Error("{} has no lane \"{}\"", side.Name(), strLane);
    if (!lane) return points;
    for (const Ref<Object>& point : lane->Children()) points.push_back(point->Position());
    return points;
}

// The count at the end is made without a tower that the field lacks, and the log says so.
ETeam HolderOf(const EntityManager& entities, ETowerType eType) {
    if (!entities.LaneTower(eType))
        Log::ErrorOncePerScene("The field has no {} lane tower", eType == ETowerType::Top ? "top" : "bottom");
    return entities.TowerHolder(eType);
}

// The own side is compared first, so eMyTeam must be a real side by now: while it is still
// Neutral, a draw would show the victory effect.
const char* OutcomeEffect(ETeam eWinTeam, ETeam eMyTeam) {
    if (eWinTeam == eMyTeam) return "ef_ui_qel_winFire";
    return eWinTeam == ETeam::Neutral ? "ef_ui_qel_text_draw" : "ef_ui_qel_text_lose";
}

}  // namespace

void BattleScene::Initialize() {
    SceneBase::Initialize();
    m_eCurScene = ESceneType::Game;
    m_CamFollow->PlaceAt(kCameraStart);
    // Set before CachedWayPoint, which writes through it. The two waypoint calls must also come
    // before that one, as it passes on the lists that they fill.
    m_EntityMgr = EntityManager::Instance();
    m_ClientMgr->ConnectTolvan();
    InitBlueWayPoint();
    InitRedWayPoint();
    CachedWayPoint();
}

void BattleScene::InitEvent() {
    SceneBase::InitEvent();
    m_EventMgr->AddListener(this, &BattleScene::OnEventIngameStep);
    m_EventMgr->AddListener(this, &BattleScene::OnMatchDecided);
    m_EventMgr->AddListener(this, &BattleScene::OnEventSpawnCard);
    m_EventMgr->AddListener(this, &BattleScene::OnEventSpawnMinion);
    m_EventMgr->AddListener(this, &BattleScene::OnEventSpawnGround);
    m_EventMgr->AddListener(this, &BattleScene::OnEventSpawnCancel);
    m_EventMgr->AddListener(this, &BattleScene::OnEventCardUpgrade);
    m_EventMgr->AddListener(this, &BattleScene::OnEventGainExp);
    m_EventMgr->AddListener(this, &BattleScene::OnEventPlayEmoticon);
    m_EventMgr->AddListener(this, &BattleScene::OnEventTowerOccupation);
}

void BattleScene::Clear() {
    m_ClientMgr->ReleaseHeldRoom();
    SceneBase::Clear();
    EntityManager::Instance().Clear();
}

void BattleScene::InitSummoner(ETeam eTeam) {
    m_eMyTeam = eTeam;
    // The scene and the entity manager share this one controller. Setting it is also what ends
    // CoWaitForSummoner.
    m_EntityMgr->MyController = m_MyController = SummonerController::Create(eTeam);
}

void BattleScene::ShakeCam() { m_CamShake->Act(); }

void BattleScene::InitBlueWayPoint() {
    m_aWayPointBlueTop = LanePoints(*m_WayPointBlue, "Top");
    m_aWayPointBlueMid = LanePoints(*m_WayPointBlue, "Mid");
    m_aWayPointBlueBot = LanePoints(*m_WayPointBlue, "Bot");
}

void BattleScene::InitRedWayPoint() {
    m_aWayPointRedTop = LanePoints(*m_WayPointRed, "Top");
    m_aWayPointRedMid = LanePoints(*m_WayPointRed, "Mid");
    m_aWayPointRedBot = LanePoints(*m_WayPointRed, "Bot");
}

void BattleScene::CachedWayPoint() {
    for (ETeam eTeam : {ETeam::Blue, ETeam::Red}) {
        for (EMinionDirect eDir : {EMinionDirect::Top, EMinionDirect::Middle, EMinionDirect::Bottom}) {
            m_EntityMgr->AddWayPoint(eTeam, eDir, GetWayPointList(eTeam, eDir));
        }
    }
}

std::vector<Vec3> BattleScene::GetWayPointList(ETeam eTeam, EMinionDirect eDir) const {
    const bool bRed = eTeam == ETeam::Red;
    // Without this test a Neutral side would fall through to the blue lists, since bRed is merely
    // false for it.
    if (!bRed && eTeam != ETeam::Blue) return {};
    switch (eDir) {
        case EMinionDirect::Top:
            return bRed ? m_aWayPointRedTop : m_aWayPointBlueTop;
        case EMinionDirect::Middle:
            return bRed ? m_aWayPointRedMid : m_aWayPointBlueMid;
        case EMinionDirect::Bottom:
            return bRed ? m_aWayPointRedBot : m_aWayPointBlueBot;
        default:
            return {};
    }
}

Routine BattleScene::CoWaitForRoom() {
    while (!Room::IsInRoom()) co_await Seconds(ComType::AI_UPDATE_TIME);
}

Routine BattleScene::CoWaitForSummoner() {
    while (!m_MyController) co_await Seconds(ComType::AI_UPDATE_TIME);
}

Routine BattleScene::CoFlyIn() {
    m_CamFollow->SetEnabled(true);
    co_await Seconds(0.6f);
    // The light drops by a fixed step each frame, so the fade's length depends on the frame rate:
    // from 1.0 down to 0.7 takes about 30 frames. A light already at or below 0.7 still loses one
    // step.
    do {
        co_await EndOfFrame();
        m_MapLight->intensity -= kLightStep;
    } while (m_MapLight->intensity > kBattleLight);
}

void BattleScene::SetOpponent(const ResInGameOtherAccount& cRecord) {
    m_EntityMgr->m_MatchPlayer = std::make_shared<CMatchPlayer>();
    m_EntityMgr->m_MatchPlayer->Init(cRecord);
    m_GameState.bChkMatchPlayer = true;
}

// Leaves m_MyController alone, so the player's own summoner stays separate. The bot is kept in
// m_Bot for its experience and for the stop in CoShowOutcome.
void BattleScene::SetUpBot(BotBase& bot, ETeam eTeam) {
    m_Bot = bot;
    SummonerController& summoner = *SummonerController::Create(eTeam);
    summoner.Obj().StartNow();
    bot.Join(summoner, m_GameState);
}

// The result is empty when the effect cannot be created, so callers that use it must check, as
// CoShowOutcome does.
Ref<Object> BattleScene::CreateUIEffect(std::string_view strName) {
    const Ref<Object> effect =
        ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, strName, Vec3(0));
    if (effect) {
        effect->SetParent(m_UIEffect);
        effect->SetLocalScale(Vec3(1));
    }
    return effect;
}

void BattleScene::AnnounceStart() {
    m_EntityMgr->AIStart();
    PlayUiSound(ESoundID::ingame_start);
    CreateUIEffect("ef_ui_startcount");
    m_ClientMgr->IsAbNormalGameEnd = true;
}

void BattleScene::StartMatch(EUIDialog eHud) {
    MarkMatchStarted();
    RunMatch(eHud);
}

// Must run before RunMatch, which starts the clock from the heard play time. A scene that calls
// RunMatch alone keeps that time: heard at 42 seconds, the clock goes on from 42.
void BattleScene::MarkMatchStarted() {
    m_GameState.bGameStart = true;
    m_GameState.HearPlayTime(0);
    m_GameState.eStep = ETimeStep::None;
    m_GameState.bStepFlag = {};
}

void BattleScene::RunMatch(EUIDialog eHud) {
    // Without its HUD the match runs all the same, to an end decided by the towers or a base.
    m_BattleMain = m_UIMgr->OpenStackPage<BattleHud>(eHud);
    // The HUD gets the address of the scene's own member, not a copy, so it sees later changes and
    // must not use it after the scene is gone.
    if (m_BattleMain) m_BattleMain->m_GameState = &m_GameState;
    m_bMatchRunning = true;
    m_Ground->Initialize();
    m_CamShake->Initialize();
    m_GameTimer.ResetTime(m_GameState.HeardPlayTime());
    m_GameState.fPlayTime = m_GameTimer.GetTime();
    m_ClockRoutine = StartRoutine(CoIngameProc());
    // Comes last, once the ground, the camera shake and the clock are ready for whatever steps
    // have already been announced.
    ApplySteps();
}

// A clock left running would decide the match a second time if this client became the master.
void BattleScene::OnMatchDecided(const CEventFinishGame& cEvent) {
    m_ClockRoutine.Stop();
    // The finish can arrive before RunMatch has run; there is then no play time to bring up to
    // date and no card to cancel, but the scene is still told of the end.
    if (IsMatchRunning()) {
        UpdatePlayTime();
        if (m_BattleMain) m_BattleMain->SpawnCardCancel();
    }
    OnEventFinishGame(cEvent);
}

// The bot plays on through the first second and is stopped before the other four.
Routine BattleScene::CoShowOutcome(ETeam eWinTeam) {
    const Ref<Object> effect = CreateUIEffect(OutcomeEffect(eWinTeam, m_eMyTeam));
    co_await Seconds(1);
    if (m_Bot) m_Bot->StopGame();
    co_await Seconds(4);
    if (effect) effect->Destroy();
}

void BattleScene::KeepPageWithoutRoom() {
    m_Ground->CloseUnitSpawnArea();  // Taps on the result page reach the ground too.
    m_ClientMgr->IsDisconnectNoMove = true;
}

void BattleScene::HoldRoomUnderResult() {
    // The flag is set before the room is touched, so that a loss of the connection from here on
    // already keeps the page. LeaveRoom follows the same order.
    KeepPageWithoutRoom();
    m_ClientMgr->HoldRoom();
}

void BattleScene::LeaveRoom() {
    KeepPageWithoutRoom();
    m_ClientMgr->HoldRoomAlone();
}

void BattleScene::OnFinishGameResultUI() { m_ClientMgr->AbandonMatch(); }

int BattleScene::CountLaneTowers(ETeam eTeam) const {
    // Each comparison counts as 0 or 1: with Blue at the top and Red at the bottom, either side
    // gets 1. A Neutral argument counts the towers whose holder is Neutral.
    return (TopTowerHolder() == eTeam) + (BotTowerHolder() == eTeam);
}

ETeam BattleScene::TopTowerHolder() const { return HolderOf(*m_EntityMgr, ETowerType::Top); }

ETeam BattleScene::BotTowerHolder() const { return HolderOf(*m_EntityMgr, ETowerType::Bot); }

}  // namespace wl
