#pragma once

#include "battle/skills/skill_card.h"

namespace wl {

/// Heals the allies around it every second. Values: radius, amount, pulses after the first.
class SkillHealArea : public SkillCard {
    int PulseCount() const { return Truncate(Value(3)) + 1; }

    void Initialize() override {
        SkillCard::Initialize();
        ShowLook(Value(1), static_cast<float>(PulseCount()));
        PlayStartSound();
    }

    void UpdatePerFrame() override {
        SkillCard::UpdatePerFrame();
        if (Outlasts(1)) {
            m_fProcTime = 0;
            if (Room::IsMaster()) HealAround(Obj().Position(), m_eTeam, Value(1), Value(2));
            ++m_nHealCount;
        }
        if (m_nHealCount >= PulseCount()) Clear();
    }

    int m_nHealCount = 0;
};

}  // namespace wl
