/*
 * Runs a lane tower that both sides fight over. A hit moves the HP gauge through SetRpcHitted and
 * PushGauge; while the owner stays the same, colours and gauge are redrawn from the new HP. When
 * the gauge calls for another owner, the master broadcasts it, and RpcChangeTower swaps team, HP,
 * gauge sprites and colours together. Colours are worked out in the tint members first and reach
 * the crystal's material through ApplyColors.
 */
#include "battle/entity/tower_controller.h"

#include "battle/entity/entity_manager.h"
#include "battle_scene/world_hud/hud_controller.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "engine/render/mesh_renderer.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr int kTowerKey = 5301;

/// How a tower shows whose it is.
struct Livery {
    Color tint1, tint2, emission;
    const char* gaugeBackground;
    const char* gaugeBar;
};
constexpr Livery kNeutral{Rgb(46, 46, 46), Rgb(118, 118, 118), Rgb(32, 32, 32), "White_Gage_Bg",
                          "White_Gage"};
constexpr Livery kRed{Rgb(89, 3, 0), Rgb(226, 74, 61), Rgb(255, 15, 0), "Red_Gage_Bg", "Red_Gage"};
constexpr Livery kBlue{Rgb(0, 38, 89), Rgb(47, 119, 255), Rgb(0, 107, 255), "Blue_Gage_Bg", "Blue_Gage"};

const Livery& LiveryOf(ETeam eTeam) {
    if (eTeam == ETeam::Neutral) return kNeutral;
    return eTeam == ETeam::Red ? kRed : kBlue;
}

// Null when the object or its renderer is absent, so the colour code checks before each use.
Material* MaterialIn(Object* object) {
    const Ref<MeshRenderer> renderer = object ? object->GetInTree<MeshRenderer>() : nullptr;
    return renderer ? &renderer->GetMaterial() : nullptr;
}

}  // namespace

TowerController::TowerController() {
    Handle("RpcChangeTower", Sender::Master, &TowerController::RpcChangeTower);
    SetColorsOf(ETeam::Neutral);
}

void TowerController::Initialize() {
    m_BodyMaterial = MaterialIn(&Obj());
    m_Material = MaterialIn(m_TowerCrystal);
    ApplyColors();
    if (!InitBuilding(kTowerKey, ETeam::Neutral)) return;

    // Zero is the middle of the tug of war, so neither side starts ahead.
    m_nHP = 0;
    if (m_Tutorial) m_nMaxHP = 1;
    if (m_eType == ETowerType::Top) m_EntityMgr->TowerTop = this;
    if (m_eType == ETowerType::Bot) m_EntityMgr->TowerBot = this;
    m_tfFirePoint = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_FIRE);
}

void TowerController::ArrowShot() {
    Shoot("BaseArrow", TeamType == ETeam::Red ? "ef_qel_tower_red_fire" : "ef_qel_tower_blue_fire");
}

// A sheltered tower returns 0 before any flash, sound or gauge change. When the hit calls for a
// new owner, tints and gauge are left to RpcChangeTower, so a client that is not the master waits
// for that call.
int TowerController::SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int /*nAtkEff*/,
                                  const std::string& /*strHitEff*/) {
    if (IsShelteredFrom(eAtkType)) return 0;
    if (!m_bColorChanged) StartRoutine(ProcDamageColor());
    PlaySoundHere(Row()._sound_hit);

    const ETeam eOwner = PushGauge(eTeam, nAtkValue);
    if (eOwner != TeamType) {
        ChangeTeam(eOwner);
    } else {
        CalcColor();
        CalcGauge();
    }
    return nAtkValue;
}

// An owned tower loses HP whoever hits it and falls to Neutral at 0, never straight to the
// attacker. A neutral one is pulled both ways: with m_nMaxHP at 100 and m_nHP at -30, a Blue hit
// of 50 gives 20 and it stays neutral; a further 80 gives 100 and calls for Blue.
ETeam TowerController::PushGauge(ETeam eTeam, int nAtkValue) {
    if (TeamType != ETeam::Neutral) {
        m_nHP = Minus(m_nHP, nAtkValue);
        return m_nHP <= 0 ? ETeam::Neutral : TeamType;
    }
    if (eTeam == ETeam::Blue) m_nHP = Plus(m_nHP, nAtkValue);
    if (eTeam == ETeam::Red) m_nHP = Minus(m_nHP, nAtkValue);
    const int nLead = eTeam == ETeam::Blue ? m_nHP : -m_nHP;
    return nLead >= m_nMaxHP ? eTeam : ETeam::Neutral;
}

void TowerController::ChangeTeam(ETeam eTeam) {
    if (IsMaster()) CallAll("RpcChangeTower", eTeam);
}

void TowerController::RpcChangeTower(ETeam eChangeTeam) {
    if (!Accept(IsSide(eChangeTeam), "RpcChangeTower") || !IsInitialized) return;
    // Takes the old side as well as the new one, so it must run before TeamType is overwritten
    // below.
    m_EntityMgr->ChangeTeam(*this, TeamType, eChangeTeam);
    m_Target = nullptr;
    ComUtil::SetLayer(Obj(), eChangeTeam, false);
    ClientManager::Instance().ShakeCamera();
    TeamType = eChangeTeam;
    if (m_HUD_HP) {
        m_HUD_HP->SetGauge(1);
        m_HUD_HP->ChangeGaugeSprite(LiveryOf(TeamType).gaugeBackground, LiveryOf(TeamType).gaugeBar);
    }
    CEventManager::Instance().ExcuteEvent(CEventTowerOccupation(TeamType, m_eType));

    // Any excess from the last hit is dropped: a captured tower starts at full HP, a lost one
    // midway between the sides.
    m_nHP = TeamType == ETeam::Neutral ? 0 : MaxHP();
    SetColorsOf(TeamType);
    ApplyColors();
}

float TowerController::HeldShare() const {
    // Once owned, a tutorial tower has full HP like any other, far above what captured it.
    const int nFull = TeamType == ETeam::Neutral ? m_nMaxHP : MaxHP();
    return static_cast<float>(std::abs(m_nHP)) / static_cast<float>(nFull);
}

void TowerController::CalcColor() {
    if (m_nHP == 0 && TeamType == ETeam::Neutral) return;
    const ETeam eLeader = m_nHP > 0 ? ETeam::Blue : ETeam::Red;
    const ETeam eShown = TeamType == ETeam::Neutral ? eLeader : TeamType;
    const Livery& livery = LiveryOf(eShown);

    const float fGreen = m_Tint2.g;
    m_Tint1 = Lerp(kNeutral.tint1, livery.tint1, HeldShare());
    m_Tint2 = Lerp(kNeutral.tint2, livery.tint2, HeldShare());
    m_Emission = Lerp(kNeutral.emission, livery.emission, HeldShare());
    if (eShown == ETeam::Blue) m_Tint2.g = fGreen;
    ApplyColors();
}

void TowerController::CalcGauge() {
    // While neutral, the bar empties as a side gains: with a limit of 200, m_nHP at -50 is a share
    // of 0.25 and shows 0.75. Once owned, it shows the HP left.
    if (m_HUD_HP) m_HUD_HP->SetGauge(TeamType == ETeam::Neutral ? 1 - HeldShare() : HeldShare());
}

void TowerController::SetColorsOf(ETeam eTeam) {
    m_Tint1 = LiveryOf(eTeam).tint1;
    m_Tint2 = LiveryOf(eTeam).tint2;
    m_Emission = LiveryOf(eTeam).emission;
}

void TowerController::ApplyColors() {
    if (!m_Material) return;
    m_Material->SetColor("_ColorTint1", m_Tint1);
    m_Material->SetColor("_ColorTint2", m_Tint2);
    m_Material->SetColor("_EmissionColor", m_Emission);
}

Routine TowerController::ProcDamageColor() {
    m_bColorChanged = true;
    if (m_BodyMaterial) m_BodyMaterial->SetColor("_AmbientColor", m_DamageColor);
    co_await Seconds(0.1f);
    EndFlash();
}

// Also runs when routines are stopped: a flash cut short would otherwise leave the body tinted and
// m_bColorChanged set, and SetRpcHitted would start no further flash.
void TowerController::EndFlash() {
    if (m_BodyMaterial) m_BodyMaterial->SetColor("_AmbientColor", kBlack);
    m_bColorChanged = false;
}

}  // namespace wl
