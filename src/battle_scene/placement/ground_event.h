#pragma once

#include <array>
#include <string>

#include "base/team.h"
#include "engine/world/object.h"

namespace wl {

/// On the ground: shows where a unit card may go, lets a skill card be aimed, and posts `CEventCardCall`
/// with the point that the player chose.
class GroundEvent : public Component {
public:
    enum class ESkillStep { None, Ready, Activate };
    /// Indexed by `ETeam`.
    using SideAreas = std::array<Ref<Object>, 2>;

    void Initialize();
    /// Ends any placement, a skill's too.
    void CloseUnitSpawnArea();
    void OpenUnitSpawnArea(int nCardIndex, ETeam eTeam, ETeam eTopOccu, ETeam eBotOccu,
                           const std::string& strPrefName);
    /// Shows the area that the towers now give the side of an open unit placement, if one is open.
    void FollowTowers(ETeam eTopOccu, ETeam eBotOccu);
    /// The effect of that name follows the pointer from the next press on the ground.
    void OpenSkillArea(int nCardIndex, const std::string& strPrefName, ETeam eTeam);

    void OnPress();
    void OnDrag();
    void OnRelease();
    void OnClick() {}
    void OnCallbackUnitSpawn(Vec3 vSpawnPos);
    /// Wires every `GroundSpawnEvent` on the object and below it.
    void SetCallback(Object& obj);

    // By the lane towers that the side holds: neither, the top one, the bottom one, both.
    SideAreas m_SpawnAreaBase;
    SideAreas m_SpawnAreaTop;
    SideAreas m_SpawnAreaBot;
    SideAreas m_SpawnAreaTotal;

private:
    void OnCreate() override;
    std::array<Ref<Object>, 4> AreasOf(ETeam eTeam) const;
    void HideAreas(ETeam eTeam);
    void PlayCard(const Vec3& vPos);

    Ref<Object> m_tObject;
    std::string m_strPrefName;
    int m_nIndex = 0;
    ETeam m_eTeam = ETeam::Neutral;
    ETeam m_eUnitTeam = ETeam::End;  ///< The side whose unit area is open, if any.
    ESkillStep m_eSkillStep = ESkillStep::None;
};

}  // namespace wl
