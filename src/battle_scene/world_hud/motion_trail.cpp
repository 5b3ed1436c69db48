/*
 * Leaves frozen, fading copies of a rigged model's pose behind it. `MotionTrail::Initialize` hands
 * the model's renderer to the ghosts among its children, and `GhostStart` then places a free one
 * every `ExportSpeedDelay` seconds. Activating a ghost's object runs its `OnEnable`, which bakes
 * the pose and fades it. The ghost is free again once its object goes inactive.
 */
#include "battle_scene/world_hud/motion_trail.h"

#include "engine/render/mesh_renderer.h"
#include "engine/world/log.h"

namespace wl {
namespace {

Ref<MeshRenderer> FindRiggedRenderer(Object& model) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllInTree<MeshRenderer>()) {
        if (renderer->IsRigged()) return renderer;
    }
    return nullptr;
}

}  // namespace

// A ghost

void MotionTrailRenderer::OnCreate() { m_Renderer = Obj().GetInTree<MeshRenderer>(Search::IncludeInactive); }

void MotionTrailRenderer::Initialize(MeshRenderer* smr, std::string strNameID, float fDetail, float fDelay) {
    m_Skinned = smr;
    m_strName = std::move(strNameID);
    m_fDetail = fDetail;
    m_fDelay = fDelay;
}

void MotionTrailRenderer::Process(const Vec3& vPos, const Quat& qRot) {
    Obj().SetPosition(vPos);
    Obj().SetRotation(qRot);
    // Comes last, because it triggers `OnEnable` and so the fade.
    Obj().SetActive(true);
}

void MotionTrailRenderer::OnEnable() {
    StopAllRoutines();
    m_bActivate = true;
    StartRoutine(MaterialColorAnimation());
}

Routine MotionTrailRenderer::MaterialColorAnimation() {
    constexpr float kPastFaded = 1.1f;
    if (m_Skinned && m_Renderer) {
        // Each ghost keeps a mesh of its own and reuses it, so a new pose does not change the
        // other ghosts.
        if (!BakedMeshResult) BakedMeshResult = std::make_shared<Mesh>();
        m_Skinned->BakePose(*BakedMeshResult);
        m_Renderer->SetMesh(BakedMeshResult);
        // The bound lies past 1 so that rounding cannot drop the last step. Steps of 0.1 every 0.1
        // seconds give eleven values, about 1.1 seconds. `m_fDetail` must be above zero, or the
        // loop does not end.
        for (float value = 0; value < kPastFaded; value += m_fDetail) {
            m_Renderer->GetMaterial().SetFloat(m_strName, value);
            co_await Seconds(m_fDelay);
        }
    }
    // Leads to `OnDisable`, which marks the ghost free, even when there was nothing to draw.
    Obj().SetActive(false);
}

// The trail

void MotionTrail::OnEnable() {
    if (!m_bEditMode) return;
    if (!m_goTarget) Log::Error("<color=red>타겟 스킨메쉬가 없습니다.</color>");
    if (ValueName.empty()) Log::Error("<color=red>변경할 쉐이더 변수이름이 존재하지 않습니다.</color>");
    Initialize(m_goTarget);
}

void MotionTrail::Initialize(Object* tfModel) {
    if (!tfModel || ValueName.empty()) return;
    m_Renderer = FindRiggedRenderer(*tfModel);
    m_Trails.clear();
    for (const Ref<Object>& child : Obj().Children()) {
        const Ref<MotionTrailRenderer> ghost = child->Get<MotionTrailRenderer>();
        if (!ghost) continue;
        ghost->Initialize(m_Renderer, ValueName, ValueDetail, ValueTimeDelay);
        m_Trails.push_back(ghost);
    }

    // Without this, a second call would leave two `GhostStart` loops competing for the ghosts.
    StopAllRoutines();
    StartRoutine(GhostStart());
    if (UseLifeTime) StartRoutine(TimerStart());
}

Routine MotionTrail::GhostStart() {
    while (m_Renderer) {
        PlaceGhost();
        co_await Seconds(ExportSpeedDelay);
    }
}

void MotionTrail::PlaceGhost() {
    const auto free = std::find_if(m_Trails.begin(), m_Trails.end(),
                                   [](const auto& ghost) { return !ghost->IsActivate(); });
    NeedObject = free != m_Trails.end();
    if (NeedObject) return (*free)->Process(m_Renderer->Obj().Position(), m_Renderer->Obj().Rotation());
    Log::Warning(
        "<color=red>Ghost 오브젝트가 부족합니다.</color>\n 해결방법1 : Export Speed Delay를 올려주세요. \n"
        " 해결방법2 : Value Time Delay를 내려주세요. \n 해결방법3 : Value Detail을 올려주세요. \n"
        " 해결방법4 : Ghost를 더 복제 해주세요.");
}

Routine MotionTrail::TimerStart() {
    co_await Seconds(EffectLifeTime);
    StopAllRoutines();
}

}  // namespace wl
