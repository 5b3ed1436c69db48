#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/object.h"

namespace wl {

class MeshRenderer;
struct Mesh;

/// One ghost of a trail: a frozen copy of a model's pose that fades away. Its object starts inactive and
/// has a mesh renderer on or below it.
class MotionTrailRenderer : public Component {
public:
    void Initialize(MeshRenderer* smr, std::string strNameID, float fDetail, float fDelay);
    /// Shows the ghost there.
    void Process(const Vec3& vPos, const Quat& qRot);
    bool IsActivate() const { return m_bActivate; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_bActivate = false; }
    Routine MaterialColorAnimation();

    Ref<MeshRenderer> m_Skinned;
    std::string m_strName;
    float m_fDetail = 0;
    float m_fDelay = 0;
    Ref<MeshRenderer> m_Renderer;
    bool m_bActivate = false;
    std::shared_ptr<Mesh> BakedMeshResult;
};

/// Leaves fading copies of a moving model behind it. Each direct child is a `MotionTrailRenderer`; with the
/// default timing an unbroken trail takes twelve or more.
class MotionTrail : public Component {
public:
    void Initialize(Object* tfModel);

    float ExportSpeedDelay = 0.1f;  ///< Seconds between two ghosts.
    bool UseLifeTime = false;
    float EffectLifeTime = 3;
    std::string ValueName;  ///< The material's number that rises from 0 to 1 as a ghost fades: "_Fade".
    float ValueTimeDelay = 0.1f;
    float ValueDetail = 0.1f;
    Ref<Object> m_goTarget;
    bool m_bEditMode = false;  ///< Starts by itself, on `m_goTarget`.
    bool NeedObject = false;   ///< The last pass found a free ghost.

private:
    void OnEnable() override;
    Routine GhostStart();
    Routine TimerStart();
    void PlaceGhost();

    Ref<MeshRenderer> m_Renderer;
    std::vector<Ref<MotionTrailRenderer>> m_Trails;
};

}  // namespace wl
