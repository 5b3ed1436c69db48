/*
 * Turns input on the battlefield into the placement of a card. For a unit card it opens one of a
 * side's four areas, and a tap on a spot there comes back through `OnCallbackUnitSpawn`. A skill
 * card goes from Ready to Activate on the press, follows the drag and is played on the release.
 * Both ways end in `PlayCard`, which posts the event and resets the state. Skill positions are
 * read from `InputToEvent::inputHitPos`, which must be up to date before a message arrives.
 */
#include "battle_scene/placement/ground_event.h"

#include "battle_scene/placement/ground_spawn_event.h"
#include "battle_scene/placement/input_to_event.h"
#include "battle_scene/placement/placement_area.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/resources/resource_manager.h"

namespace wl {

void GroundEvent::OnCreate() {
    DeclareMessage("OnPress", [this] { OnPress(); });
    DeclareMessage("OnDrag", [this] { OnDrag(); });
    DeclareMessage("OnRelease", [this] { OnRelease(); });
    DeclareMessage("OnClick", [this] { OnClick(); });
}

void GroundEvent::Initialize() {
    CloseUnitSpawnArea();
    for (ETeam eTeam : {ETeam::Red, ETeam::Blue}) {
        for (const Ref<Object>& area : AreasOf(eTeam)) SetCallback(*area);
    }
}

void GroundEvent::SetCallback(Object& obj) {
    // `Initialize` has hidden the areas by now, so a search of active objects alone would miss
    // their spots.
    for (const auto& spot : obj.GetAllInTree<GroundSpawnEvent>(Search::IncludeInactive)) {
        spot->Initialize({this, &GroundEvent::OnCallbackUnitSpawn});
    }
}

std::array<Ref<Object>, 4> GroundEvent::AreasOf(ETeam eTeam) const {
    const auto side = static_cast<std::size_t>(eTeam);
    // Must keep the order of `PlacementArea::EKind`, which `OpenUnitSpawnArea` uses as the index:
    // a side that holds only the top tower has kind Top, index 1. The first `at` throws for a team
    // other than the two sides, before the unchecked accesses.
    return {m_SpawnAreaBase.at(side), m_SpawnAreaTop[side], m_SpawnAreaBot[side], m_SpawnAreaTotal[side]};
}

void GroundEvent::HideAreas(ETeam eTeam) {
    for (const Ref<Object>& area : AreasOf(eTeam)) area->SetActive(false);
}

void GroundEvent::CloseUnitSpawnArea() {
    m_nIndex = 0;
    m_eUnitTeam = ETeam::End;
    m_eSkillStep = ESkillStep::None;
    m_strPrefName.clear();
    if (m_tObject) m_tObject->Destroy();
    m_tObject = nullptr;
    HideAreas(ETeam::Red);
    HideAreas(ETeam::Blue);
}

void GroundEvent::OpenUnitSpawnArea(int nCardIndex, ETeam eTeam, ETeam eTopOccu, ETeam eBotOccu,
                                    const std::string& /*strPrefName*/) {
    m_nIndex = nCardIndex;
    m_eUnitTeam = eTeam;
    HideAreas(eTeam);
    // In the order of the kinds.
    AreasOf(eTeam)
        .at(static_cast<std::size_t>(PlacementArea::KindFor(eTeam, eTopOccu, eBotOccu)))
        ->SetActive(true);
}

void GroundEvent::FollowTowers(ETeam eTopOccu, ETeam eBotOccu) {
    // `End` means that no unit area is open, so a change of towers does not bring one up by
    // itself.
    if (m_eUnitTeam != ETeam::End) OpenUnitSpawnArea(m_nIndex, m_eUnitTeam, eTopOccu, eBotOccu, "");
}

void GroundEvent::OpenSkillArea(int nCardIndex, const std::string& strPrefName, ETeam eTeam) {
    m_strPrefName = strPrefName;
    m_eTeam = eTeam;
    m_nIndex = nCardIndex;
    m_eSkillStep = ESkillStep::Ready;
}

void GroundEvent::OnPress() {
    // Without a skill card in hand the step is None, and a press on the ground does nothing.
    if (m_eSkillStep != ESkillStep::Ready) return;
    m_eSkillStep = ESkillStep::Activate;
    if (m_tObject) return;
    // Made at the press and not when the card is chosen, because only now is there a point to put
    // it at. Blue's effect is turned half round.
    m_tObject = ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, m_strPrefName,
                                                         InputToEvent::inputHitPos,
                                                         YawRotation(m_eTeam == ETeam::Blue ? 180 : 0));
}

void GroundEvent::OnDrag() {
    if (m_eSkillStep == ESkillStep::Activate && m_tObject) m_tObject->SetPosition(InputToEvent::inputHitPos);
}

void GroundEvent::OnRelease() {
    if (m_eSkillStep == ESkillStep::Activate) PlayCard(InputToEvent::inputHitPos);
}

void GroundEvent::OnCallbackUnitSpawn(Vec3 vSpawnPos) { PlayCard(vSpawnPos); }

void GroundEvent::PlayCard(const Vec3& vPos) {
    // Has to come before the reset, which sets `m_nIndex` to 0; the event would otherwise name the
    // first card.
    CEventManager::Instance().ExcuteEvent(CEventCardCall(m_nIndex, vPos));
    CloseUnitSpawnArea();
}

}  // namespace wl
