#include <chrono>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "core/tables/table_card_deck.h"
#include "engine/room/room.h"
#include "support/battle_keys.h"
#include "support/game_test.h"
#include "support/sign_in.h"

namespace wl {
namespace {

using Json = nlohmann::json;
using Entities = std::map<int, Json>;

/// A match between two processes. The other one is the master and Blue; this one is Red, and plays every
/// card at any level, which the master lets him for this test alone.
class LongFight : public GameTest {
protected:
    void SetUp() override {
        SignIn(m_master, "Bob");
        SignIn(*this, "Ann");
        m_master.Do("scene Game_forest");
        m_master.Wait(1);
        Do("scene Game_forest");
        for (int i = 0; i < 100 && !Sees("UIBattleMain"); ++i) Pass();
        ASSERT_TRUE(Sees("UIBattleMain"));
        ASSERT_FALSE(Ask("battle")["master"]);
    }

    /// The master goes first, so that all that it has sent has then arrived.
    void Pass() {
        m_master.Wait(0.2);
        Wait(0.2);
    }

    static Entities EntitiesOf(Player& player) {
        Entities byView;
        const Json battle = player.Ask("battle");
        for (const Json& entity : battle["entities"]) byView[entity["view"]] = entity;
        return byView;
    }

    void ExpectAgreement() {
        Entities here = EntitiesOf(*this);
        for (const auto& [view, there] : EntitiesOf(m_master)) {
            // These end on each client's own clock, so that a hit may find them on one client only.
            for (const Json& condition : there["conditions"]) {
                if (condition == "Shield" || condition == "Weakness") m_unsure.insert(view);
            }
            const auto own = here.extract(view);
            if (m_unsure.contains(view) || (there["key"] == keys::kPhoenix && (!own || there["hp"] == 0)))
                continue;
            ASSERT_TRUE(own) << there;
            m_compared.insert(there["key"].get<int>());
            for (const char* field : {"class", "hp", "max_hp", "level", "team", "state"}) {
                ASSERT_EQ(own.mapped()[field], there[field]) << field << " of " << there;
            }
        }
        for (const auto& [view, own] : here) {
            ASSERT_TRUE(m_unsure.contains(view) || own["key"] == keys::kPhoenix) << "only here: " << own;
        }
    }

    RemotePlayer& m_master = AddPlayer({"--free-guest"});
    std::set<int> m_unsure;    ///< View ids.
    std::set<int> m_compared;  ///< Unit keys.
};

TEST_F(LongFight, BothClientsAgreeThroughEveryCardAndTheSurvivorFightsOn) {
    // From both ends of the table in turn, so that the skills find units to act on.
    const auto cards = TORVA::TBL::table_card_deck::Data::_list;
    for (std::size_t turn = 0; turn < cards.size(); ++turn) {
        const int key = cards[turn % 2 ? turn / 2 : cards.size() - 1 - turn / 2]->_key;
        const double depth = key < keys::kSloth ? 1 : 4;
        m_master.Do(fmt::format("play 1 {} 1 3 {}", key, depth));
        Do(fmt::format("play 0 {} 1 3 {}", key, -depth));
        for (int i = 0; i < 12; ++i) {
            Pass();
            ASSERT_NO_FATAL_FAILURE(ExpectAgreement()) << "after card " << key;
        }
        if (turn == 20) Shot("long_fight");
    }
    // Two fields that stayed empty, as after an early finish, would agree too.
    for (const auto& card : cards) {
        EXPECT_TRUE(card->_key < keys::kSloth || m_compared.contains(card->_key)) << card->_key;
    }

    m_master.Do("play 1 1001 3 -3 1");
    Do("play 0 1001 3 -3 -1");
    Pass();
    const Ref<EntityController> sloth =
        EntityManager::Instance().FindControllerListByKey(keys::kRed, keys::kSloth).back();
    m_master.Kill();
    // The relay notices a lost peer on the real clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Room::IsMaster() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Wait(0.1);
    }
    ASSERT_TRUE(Room::IsMaster());
    const int hp = sloth->m_nHP;
    WaitUntil([&] { return sloth->m_nHP < hp; }, 15, "a blow on the new master");
}

TEST_F(LongFight, BothClientsAgreeOnTheResult) {
    for (int i = 0; i < 8; ++i) Do(fmt::format("play 0 1001 3 {} 8", i - 3.5));
    for (int i = 0; i < 200 && !Sees("ef_ui_qel_winFire"); ++i) Pass();
    Pass();
    EXPECT_TRUE(Sees("ef_ui_qel_winFire"));
    EXPECT_TRUE(m_master.Sees("ef_ui_qel_text_lose"));
}

}  // namespace
}  // namespace wl
