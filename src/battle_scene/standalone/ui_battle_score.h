#pragma once

#include <array>
#include <string>

#include "core/common/enums.h"
#include "engine/world/component.h"

namespace wl {

class Label;
class Slider;
class Sprite;

/// The score board: each side's name, level and kills, and who holds the lane towers.
class UIBattleScore : public Component {
public:
    struct UITeamInfo {
        void Reset(const std::string& name);
        void AddKillScore();
        void UpdateExp(int total);

        Ref<Slider> m_barExp;
        Ref<Label> m_lbLevel;
        int m_nLevel = 1;
        Ref<Label> m_lbName;
        Ref<Label> m_lbKillScore;
        int m_nMaxLevel = 0;
        int m_nNextExp = 0;
        int m_nKillCount = 0;
    };

    /// `nNextExp` is what a level takes; without it nobody gains one.
    void Initialize(const std::string& red_name, const std::string& blue_name, float fCurTime,
                    int nNextExp = 0);
    void DisplayKillScore(ETeam eTeam);
    void DisplayExp(int nRed, int nBlue);
    void DisplayTower(ETeam eOccuTeam, ETowerType eType);
    ETeam GetWinTeam() const { return ETeam::Blue; }
    int GetKillScore(ETeam eTeam) const {
        return (eTeam == ETeam::Blue ? m_BlueTeam : m_RedTeam).m_nKillCount;
    }

    Ref<Label> m_lbTime;
    UITeamInfo m_RedTeam;
    UITeamInfo m_BlueTeam;
    std::array<Ref<Sprite>, static_cast<int>(ETowerType::End)> m_sprTower;

private:
    /// This board's clock stands still.
    Routine CoClock() { co_return; }

    int m_nDisplayGameTime = 0;
};

}  // namespace wl
