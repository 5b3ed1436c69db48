#include "support/arena.h"

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "core/tables/catalogue.h"
#include "engine/render/light.h"
#include "engine/world/engine.h"

namespace wl {
namespace {

void AddLanes(ETeam eTeam, const Object& root) {
    const std::pair<const char*, EMinionDirect> kLanes[] = {
        {"Top", EMinionDirect::Top}, {"Mid", EMinionDirect::Middle}, {"Bot", EMinionDirect::Bottom}};
    for (const auto& [name, lane] : kLanes) {
        for (const Ref<Object>& point : root.FindChild(name)->Children()) {
            EntityManager::Instance().AddWayPoint(eTeam, lane, {point->Position()});
        }
    }
}

}  // namespace

Arena& Arena::Load(const BattlefieldDef& def) {
    TORVA::TBL::LoadBuiltTables();
    Scenes::Register("Arena", [def] { World::Create("Arena").Add<Arena>().m_field = BuildBattlefield(def); });
    Engine::Current().LoadSceneNow("Arena");
    return *World::FindComponent<Arena>();
}

void Arena::Initialize() {
    SceneBase::Initialize();
    m_eCurScene = ESceneType::Game;
    m_state.bGameStart = true;  // There is no matching here: the match runs from the first frame.
    m_field.mapLight->intensity = LightDef().intensity;
    AddLanes(ETeam::Blue, *m_field.wayPointBlue);
    AddLanes(ETeam::Red, *m_field.wayPointRed);
}

void Arena::InitSummoner(ETeam eTeam) {
    EntityManager::Instance().MyController = SummonerController::Create(eTeam);
}

void Arena::OpenMiddle() {
    m_state.bStepFlag[static_cast<int>(ETimeStep::OpenMiddle)] = true;
    m_field.towerCenterWall->SetActive(false);
    EntityManager::Instance().OpenMiddleLine();
}

}  // namespace wl
