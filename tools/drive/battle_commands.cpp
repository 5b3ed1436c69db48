/*
 * Answers two driver commands from the live battle: one describes the match and its registered
 * entities as JSON, the other puts a card into play for one side. Both read their words to the end
 * before they look at the game, and report trouble by throwing, which Driver::Execute turns into
 * an error answer. The small readers and finders at the top serve these two, and hold nothing
 * between calls.
 */
#include "drive/battle_commands.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "core/player/ingame_state.h"
#include "core/tables/table_card_deck.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

using Json = Driver::Json;

// The reference makes typeid name the derived class, not EntityController. The demangler allocates
// with malloc, hence std::free as the deleter. Only the part after the last colon is kept; without
// a colon, npos + 1 wraps to 0 and the whole name stays.
std::string ClassOf(const EntityController& entity) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(entity).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    return name.substr(name.rfind(':') + 1);
}

Json Describe(const EntityController& entity) {
    Json conditions = Json::array();
    for (const auto& [kind, condition] : entity.GetEntity()->GetConditions())
        conditions.push_back(EnumName(kind));
    // The shield is held outside the condition map, so it has to be added by hand to show up among
    // the conditions.
    if (entity.m_Shield) conditions.push_back(EnumName(ECondition::Shield));

    const Vec3 position = entity.GetPosition();
    return {{"view", entity.ViewID},
            {"class", ClassOf(entity)},
            {"key", entity.m_nTableKey},
            {"team", static_cast<int>(entity.TeamType)},
            {"level", entity.m_nLevel},
            {"hp", entity.m_nHP},
            {"max_hp", entity.MaxHP()},
            {"state", EnumName(entity.CurStateID())},
            {"position", {position.x, position.y, position.z}},
            {"conditions", std::move(conditions)}};
}

ETeam ReadSide(Arguments& arguments) {
    const std::string word = arguments.Word();
    // A side may be given as its number or as its exact enum name. Neutral is not in the list, so
    // it is refused.
    for (const ETeam team : {ETeam::Red, ETeam::Blue}) {
        if (word == std::to_string(static_cast<int>(team)) || word == EnumName(team)) return team;
    }
    throw std::runtime_error("not a side: " + word);
}

SummonerController& OwnSummoner(ETeam team) {
    for (const auto& summoner : World::FindComponents<SummonerController>()) {
        // Matching the side is not enough: the summoner must also be this client's own, or the
        // command fails.
        if (summoner->TeamType == team && summoner->IsMine()) return *summoner;
    }
    throw std::runtime_error("this client has no summoner of that side");
}

std::vector<Vec3> OpenLaneStarts(ETeam team) {
    const EntityManager& manager = EntityManager::Instance();
    std::vector<Vec3> starts;
    for (const auto lane : {EMinionDirect::Top, EMinionDirect::Bottom, EMinionDirect::Middle}) {
        // Top and bottom always give a start; the middle lane counts only while it is open, so the
        // result holds two or three points.
        if (lane != EMinionDirect::Middle || manager.IsOpenMiddleLine) {
            starts.push_back(manager.GetWayPointList(team, lane).at(0));
        }
    }
    return starts;
}

}  // namespace

Json DescribeBattle(Arguments& arguments) {
    arguments.ExpectEnd();
    const Ref<SceneBase> scene = ClientManager::Instance().GetCurScene();
    // A null state stands for both cases, no scene at all and a scene without a battle.
    const IngameState* state = scene ? scene->GetGameState() : nullptr;
    if (!state) throw std::runtime_error("the scene is no battle");

    const EntityManager& manager = EntityManager::Instance();
    Json entities = Json::array();
    for (const auto& entity : manager.AllControllers()) entities.push_back(Describe(*entity));
    // Until this client has a controller of its own, its team is reported as Neutral.
    const ETeam team = manager.MyController ? manager.MyController->TeamType : ETeam::Neutral;
    return {{"time", state->fPlayTime},
            {"master", Room::IsMaster()},
            {"team", static_cast<int>(team)},
            {"entities", std::move(entities)}};
}

Json PlayCard(Arguments& arguments) {
    const ETeam team = ReadSide(arguments);
    const int key = arguments.Integer();
    const int level = arguments.Integer();
    // Braces guarantee evaluation from left to right, so X is read before Z. Function-call
    // parentheses would leave that order open.
    const Vec3 position{arguments.Number(), Field::kGroundY, arguments.Number()};
    arguments.ExpectEnd();

    const auto card = TORVA::TBL::table_card_deck::Data::GetItem(key);
    if (!card) throw std::runtime_error(fmt::format("there is no card {}", key));
    if (!IsLevel(level)) throw std::runtime_error(fmt::format("there is no level {}", level));

    SummonerController& summoner = OwnSummoner(team);
    if (!summoner.TakesPlays()) throw std::runtime_error("the match is not running");
    constexpr int kWaveSize = 2;
    // A minion card uses neither the key nor the position to spawn, since the open lanes decide
    // where the wave starts. X and Z must still be given, as they were read above.
    if (static_cast<EDeckCardType>(card->_type) == EDeckCardType::Minion) {
        summoner.SpawnMinion(kWaveSize, level, OpenLaneStarts(team));
    } else {
        summoner.SpawnCard(key, level, position);
    }
    return Json::object();
}

}  // namespace wl
