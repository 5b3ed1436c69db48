/*
 * Creates every registered effect at once and watches which ones show something and which are gone
 * after about four seconds. A second test checks that each skill row names an area effect that
 * exists as a template. The fixture registers the effects before either test body runs.
 */
#include "content/effects/effects.h"

#include <algorithm>
#include <set>

#include "core/tables/catalogue.h"
#include "core/tables/table_master_skill.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/world/templates.h"
#include "support/engine_test.h"

namespace wl {
namespace {

class EffectsTest : public EngineTest {
protected:
    EffectsTest() { RegisterEffects(); }
};

/// Whether something else ends the effect: a shot, a condition, a skill or the aiming finger.
bool HasKeeper(const std::string& name) {
    // This list must agree with how the effects behave. An effect that removes itself fails the
    // test if it is named here, and one that stays fails if it is not.
    const std::set<std::string> kept{
        "ef_qel_fire1",          "ef_qel_dmk_lezra_fire",  "ef_scolpion_skill_t",   "ef_qel_argentavis_skill",
        "ef_qel_bolton_skill_t", "ef_qel_bbuck_skill_t",   "ef_qel_tower_red_fire", "ef_qel_tower_blue_fire",
        "ef_basetower_fire_red", "ef_basetower_fire_blue", "ef_qel_burn",           "ef_qel_poison1",
        "ef_qel_debuff_atk",     "ef_qel_debuff_Bog",      "ef_qel_master_wind",    "ef_qel_master_freezing",
        "ef_qel_stun",           "ef_qel_bbuck_skill_p",   "ef_qel_master_hold",    "ef_qel_s_guard",
        "ef_MotionTrail",        "ef_skill_arround"};
    return kept.contains(name) || name.starts_with("look_") || name.starts_with("ef_area_");
}

bool ShowsSomething(Object& effect) {
    const auto emitters = effect.GetAllInTree<ParticleEmitter>();
    // A mesh counts even while inactive, but an emitter counts only once it has live particles.
    return effect.GetInTree<MeshRenderer>(Search::IncludeInactive) ||
           std::any_of(emitters.begin(), emitters.end(), [](const auto& one) { return one->Count() > 0; });
}

TEST_F(EffectsTest, EveryEffectShowsAndThoseWithoutAKeeperRemoveThemselves) {
    std::vector<std::pair<std::string, Ref<Object>>> effects;
    for (const std::string& path : Templates::Paths()) {
        const Ref<Object> effect = Instantiate(path);
        // The name is stored beside the reference because the effect may be gone when a failure
        // has to be reported.
        effects.emplace_back(effect->Name(), effect);
    }
    ASSERT_FALSE(effects.empty());

    RunFor(0.15);
    for (const auto& [name, effect] : effects) EXPECT_TRUE(effect && ShowsSomething(*effect)) << name;
    RunFor(4);
    // The comparison works both ways: lingering without a keeper and vanishing despite one are
    // both failures.
    for (const auto& [name, effect] : effects) EXPECT_EQ(static_cast<bool>(effect), HasKeeper(name)) << name;
}

TEST_F(EffectsTest, EverySkillHasItsPreview) {
    TORVA::TBL::LoadBuiltTables();
    ASSERT_FALSE(TORVA::TBL::table_master_skill::Data::_list.empty());
    for (const auto& row : TORVA::TBL::table_master_skill::Data::_list) {
        EXPECT_TRUE(Templates::Find("Effects/" + row->_skill_area_effect)) << row->_key;
    }
}

}  // namespace
}  // namespace wl
