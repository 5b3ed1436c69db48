/*
 * Finds the tutorial's sun bear by scanning the Blue side's controllers for the first that is a
 * MalaymController.
 */
#include "battle_scene/tutorial/lessons.h"

#include "battle/entity/entity_manager.h"
#include "battle/units/malaym_controller.h"

namespace wl {

Ref<Object> Lessons::FindBear() {
    for (const auto& entity : EntityManager::Instance().GetControllerList(ETeam::Blue)) {
        if (entity.As<MalaymController>()) return entity->Obj();
    }
    return nullptr;
}

}  // namespace wl
