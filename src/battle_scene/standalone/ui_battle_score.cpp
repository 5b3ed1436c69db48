/*
 * Keeps each side's level and kills and writes them straight to the labels and bars. Initialize
 * comes first, as its Reset reads the maximum level, without which no level is gained. The Display
 * methods then each update one part of the board.
 */
#include "battle_scene/standalone/ui_battle_score.h"

#include <fmt/core.h>

#include "core/tables/table_unit_level.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

namespace wl {

void UIBattleScore::UITeamInfo::Reset(const std::string& name) {
    m_nLevel = 1;
    m_nKillCount = 0;
    m_nMaxLevel = static_cast<int>(TORVA::TBL::table_unit_level::Data::_list.size());
    m_lbName->SetText(name);
    m_lbKillScore->SetText("00");
    UpdateExp(0);
}

void UIBattleScore::UITeamInfo::AddKillScore() {
    // At least two digits: the seventh kill shows as 07, the hundredth as 100.
    m_lbKillScore->SetText(fmt::format("{:02}", ++m_nKillCount));
}

void UIBattleScore::UITeamInfo::UpdateExp(int total) {
    // With no experience per level the loop would climb to the maximum and the bar would divide by
    // zero, so both are skipped.
    const bool bCanRise = m_nNextExp > 0;
    while (bCanRise && m_nLevel < m_nMaxLevel && total >= m_nNextExp) {
        ++m_nLevel;
        total -= m_nNextExp;
    }
    m_barExp->SetValue(bCanRise ? static_cast<float>(total) / m_nNextExp : 0);
    m_lbLevel->SetText(fmt::format("Lv.{}", m_nLevel));
}

void UIBattleScore::Initialize(const std::string& red_name, const std::string& blue_name, float fCurTime,
                               int nNextExp) {
    m_lbTime->SetText("00:00");
    m_nDisplayGameTime = static_cast<int>(fCurTime);
    m_RedTeam.m_nNextExp = m_BlueTeam.m_nNextExp = nNextExp;
    m_RedTeam.Reset(red_name);
    m_BlueTeam.Reset(blue_name);
    StartRoutine(CoClock());
}

void UIBattleScore::DisplayKillScore(ETeam eTeam) {
    if (eTeam == ETeam::Blue) m_BlueTeam.AddKillScore();
    if (eTeam == ETeam::Red) m_RedTeam.AddKillScore();
}

void UIBattleScore::DisplayExp(int nRed, int nBlue) {
    m_RedTeam.UpdateExp(nRed);
    m_BlueTeam.UpdateExp(nBlue);
}

void UIBattleScore::DisplayTower(ETeam eOccuTeam, ETowerType eType) {
    // at() throws for a type outside the array, ETowerType::End included. A team other than the
    // three below leaves the icon as it was.
    Sprite& icon = *m_sprTower.at(static_cast<int>(eType));
    if (eOccuTeam == ETeam::Red) icon.SetSprite("In_Tower_Icon_Red");
    if (eOccuTeam == ETeam::Blue) icon.SetSprite("In_Tower_Icon_Blue");
    if (eOccuTeam == ETeam::Neutral) icon.SetSprite("In_Tower_Icon_Gray");
}

}  // namespace wl
