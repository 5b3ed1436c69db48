/*
 * Carries a skill from its data to its effects: it checks the data, finds the table row, works out
 * the values for the level, and gives subclasses their searches, hits and lifetime. Initialize
 * runs only once side, level and key have passed, so overrides can rely on m_TblInfo; they must
 * call this version before using the values or m_EntityMgr. Off the master the searches return
 * empty lists, so loops over them do nothing there.
 */
#include "battle/skills/skill_card.h"

#include "battle/entity/entity_controller.h"
#include "battle/fields/look.h"
#include "engine/world/clock.h"

namespace wl {

void SkillCard::OnStart() {
    KeepPose();
    int nKey = 0;
    if (!ReadData(nKey, m_eTeam, m_nLevel) || !CheckSide()) return;
    if (!IsLevel(m_nLevel)) return Refuse("level out of range");
    m_TblInfo = TORVA::TBL::table_master_skill::Data::GetItem(nKey);
    if (!m_TblInfo) return Refuse("no skill has the key " + std::to_string(nKey));
    Initialize();
}

void SkillCard::Initialize() {
    m_EntityMgr = EntityManager::Instance();
    CheckLevel();
}

void SkillCard::CheckLevel() {
    if (!m_TblInfo) return;
    const auto& row = *m_TblInfo;
    const auto level = static_cast<float>(m_nLevel);
    // The increment is multiplied by the level itself, so level 1 already adds one: a base of 10
    // with an increment of 2 gives 12 at level 1 and 16 at level 3.
    m_fLvUpValue = {
        row._effect_value1 + row._effect_value_inc1 * level,
        row._effect_value2 + row._effect_value_inc2 * level,
        row._effect_value3 + row._effect_value_inc3 * level,
        row._effect_value4 + static_cast<float>(row._effect_value_inc4) * level,
        row._effect_value5 + static_cast<float>(row._effect_value_inc5) * level,
    };
}

void SkillCard::OnTriggerEnter(Collider& other) {
    if (!Room::IsMaster()) return;
    const Ref<EntityController> entity = EntityOf(other);
    // The card's own side is dropped here, so OnEnemyContact need not test for it.
    if (entity && entity->TeamType != m_eTeam) OnEnemyContact(*entity);
}

void SkillCard::ShowLook(float radius, float seconds, float length) {
    // The object's own name picks the look's template; under a name that has none, nothing is
    // drawn.
    Look::Show(Obj(), Obj().Name(),
               {.team = m_eTeam, .radius = radius, .length = length, .seconds = seconds});
}

void SkillCard::FaceEnemy() {
    Obj().SetRotation(YawRotation(m_eTeam == ETeam::Blue ? 180 : 0));
    // Otherwise the other client's copy would swing back until the first pose arrives.
    m_qCurRot = Obj().Rotation();
}

bool SkillCard::Outlasts(float seconds) {
    // Each call adds a frame's time, so call it once a frame; a second call, also by way of
    // LiveFor, would make the time run twice as fast.
    m_fProcTime += Clock::Delta();
    return m_fProcTime > seconds;
}

void SkillCard::LiveFor(float seconds) {
    if (Outlasts(seconds)) Clear();
}

EntityList SkillCard::Allies(float radius) const {
    return Room::IsMaster() ? m_EntityMgr->FindTeamList(Obj().Position(), m_eTeam, radius) : EntityList();
}

EntityList SkillCard::Enemies(float radius) const {
    return Room::IsMaster() ? m_EntityMgr->FindTargetListInRange(Obj().Position(), m_eTeam, radius)
                            : EntityList();
}

EntityList SkillCard::EnemiesAndTowers(float radius) const {
    return Room::IsMaster() ? m_EntityMgr->FindSplashRange(Obj().Position(), m_eTeam, radius) : EntityList();
}

void SkillCard::Hit(EntityController& enemy, float damage, int effectBits) const {
    enemy.Hitted(m_eTeam, UnitAttackType::All, Truncate(damage), effectBits);
}

void SkillCard::HitHalvedForTowers(EntityController& enemy, float damage, int effectBits) const {
    // The halving comes before Hit makes the damage a whole number: 25 becomes 12.5 and then 12.
    Hit(enemy, IsTower(enemy) ? damage / 2 : damage, effectBits);
}

void SkillCard::Debuff(EntityController& enemy, ECondition kind, float seconds, float value,
                       std::string_view effect) const {
    // The fixed `true` marks the condition as a debuff, and the `false` keeps its effect from
    // turning with the enemy.
    enemy.SetCondition(m_eTeam, kind, seconds, value, 0, true, std::string(effect), false);
}

bool SkillCard::IsTower(const EntityController& entity) { return entity.EntityType == EEntityType::Tower; }

}  // namespace wl
