/*
 * Creates named effects through the resource manager, free in the world, at a model's point or as
 * that point's child; each form builds on the one before, so an empty name gives null in all
 * three.
 */
#include "battle/entity/effects.h"

#include "core/resources/resource_manager.h"

namespace wl {

Ref<Object> ShowEffect(std::string_view strEffect, const Vec3& vPos, const Quat& qRot) {
    if (strEffect.empty()) return nullptr;
    return ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, strEffect, vPos, qRot);
}

Ref<Object> ShowEffectAt(std::string_view strEffect, Object* tfPoint, const Quat& qRot) {
    return tfPoint ? ShowEffect(strEffect, tfPoint->Position(), qRot) : nullptr;
}

Ref<Object> AttachEffect(std::string_view strEffect, Object* tfPoint, const Quat& qRot) {
    const Ref<Object> effect = ShowEffectAt(strEffect, tfPoint, qRot);
    if (effect) effect->SetParent(tfPoint);
    return effect;
}

}  // namespace wl
