#include "support/battle_test.h"

#include <cstdlib>

#include "content/content.h"
#include "content/scenes/battlefield/layout.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/player/user_info.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr const char* kSummoner = "Prefabs/PrefSummoner";

}  // namespace

BattleTest::BattleTest(EngineDef def) : RoomTest(std::move(def)) {
    Ui::SetTextSource(
        {.text = [](int key) { return ComUtil::GetString(key); }, .language = ComUtil::GetLanguage});
    RegisterContent();
}

void BattleTest::LoadArena(const BattlefieldDef& def) {
    m_arena = Arena::Load(def);
    Step();
}

void BattleTest::StartBattle(const BattlefieldDef& def) {
    HostRoom();
    LoadArena(def);
    m_arena->InitSummoner(ETeam::Blue);
    SummonerController::Create(ETeam::Red);
    Step();
    Entities().AIStart();
}

const std::vector<int> BattleTest::kGuestDeck = {1002, 1001, 1005, 1006, 1017, 101};

RoomPeer& BattleTest::StartAgainstGuest(const std::function<void(RoomPeer&)>& beforeMine) {
    HostRoom();
    LoadArena();
    auto guestRecord = std::make_shared<CMatchPlayer>();
    guestRecord->m_listUnit = kGuestDeck;
    guestRecord->m_eTeam = ETeam::Red;
    Entities().SetMatchPlayer(std::move(guestRecord));
    if (!beforeMine) m_arena->InitSummoner(ETeam::Blue);
    RoomPeer& guest = AddGuest();
    guest.CreateOwnObject(kSummoner, {0, 1000, 0}, {ETeam::Red});
    if (beforeMine) {
        beforeMine(guest);
        Step();
        m_arena->InitSummoner(ETeam::Blue);
    }
    Step();
    Entities().AIStart();
    return guest;
}

RoomPeer& BattleTest::StartAgainstHost() {
    RoomPeer& host = AddHost();
    JoinRoom();
    LoadArena();
    host.CreateOwnObject(kSummoner, {0, 1000, 0}, {ETeam::Blue});
    Step(2);
    return host;
}

SummonerController& BattleTest::Summoner(ETeam eTeam) {
    for (const auto& entity : Entities().GetControllerList(eTeam)) {
        if (const auto summoner = entity.As<SummonerController>()) return *summoner;
    }
    throw std::runtime_error("that side has no summoner");
}

Ref<EntityController> BattleTest::Play(ETeam eTeam, int nKey, float x, float z, int nLevel) {
    const EntityList before = Creatures(eTeam);
    Summoner(eTeam).SpawnCard(nKey, nLevel, {x, Field::kGroundY, z});
    Step();
    for (const auto& entity : Creatures(eTeam)) {
        if (std::find(before.begin(), before.end(), entity.Get()) == before.end()) return entity;
    }
    return nullptr;
}

Ref<EntityController> BattleTest::Spawn(ETeam eTeam, int nKey, float x, float z, int nLevel) {
    const Ref<Object> object = Room::CreateRoomObject(
        ComType::MODEL_PATH + ComUtil::GetModelName(nKey, eTeam), {x, Field::kGroundY, z},
        YawRotation(eTeam == ETeam::Blue ? 180 : 0), {nKey, eTeam, nLevel});
    object->StartNow();
    return object->Get<EntityController>();
}

Ref<EntityController> BattleTest::SpawnDummy(ETeam eTeam, int nKey, float x, float z, int nLevel) {
    // A finished match lets no routine make even its first decision.
    bool& finished = ClientManager::Instance().IsGameFinished;
    const bool wasFinished = std::exchange(finished, true);
    const Ref<EntityController> dummy = Spawn(eTeam, nKey, x, z, nLevel);
    finished = wasFinished;
    dummy->AIStop();
    dummy->m_eCurStateID = EAIStateID::None;  // A patrolling flier would drift.
    return dummy;
}

EntityList BattleTest::Creatures(ETeam eTeam) {
    return Entities().FindTeamList({}, eTeam, std::numeric_limits<float>::infinity());
}

void BattleTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("WILDLANES_SHOTS"))
        Renderer::SavePng(fmt::format("{}/{}.png", folder, name));
}

}  // namespace wl
