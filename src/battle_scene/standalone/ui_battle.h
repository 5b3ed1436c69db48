#pragma once

#include <vector>

#include "core/common/enums.h"
#include "core/ui/ui_base.h"

namespace wl {

class CEventManager;
class EntityManager;
class UIBattleMasterSkill;
class UIBattleMinion;
class UIBattleScore;
class UIBattleSystemMessage;
class UIBattleUnitSlot;

/// A battle page on which cards wait for cool-downs instead of costing points. No scene opens it.
class UIBattle : public UIBase {
public:
    void Initialize() override;
    void ChangeTower(ETeam eTeam, ETowerType eType);
    void CheckMiddleLine() {}
    void UpdatePlayerInfo(ETeam /*eMyTeam*/) {}

    std::vector<Ref<UIBattleUnitSlot>> m_UnitSlot;
    Ref<UIBattleMinion> m_UIMinion;
    Ref<UIBattleScore> m_UIScore;
    Ref<UIBattleSystemMessage> m_uiBtlMsg;
    Ref<UIBattleMasterSkill> m_UIMasterSkill;

private:
    Ref<EntityManager> m_EntityMgr;
    Ref<CEventManager> m_EventMgr;
    float m_fMinionCoolTime = 0;
};

}  // namespace wl
