#pragma once

#include <array>
#include <optional>

#include "engine/world/callback.h"
#include "engine/world/object.h"
#include "net/records/mission.h"

namespace wl {

class Label;
class Sprite;

/// One mission: locked, open, or cleared with its stars.
class UIMissionSlot : public Component {
public:
    void Init(int key, Callback<int> callback);
    void DisplayKey();
    /// Marks the mission as cleared, which also opens it.
    void UpdateKey(const MissionVo& cleared);
    void Open();
    bool IsOpen() const { return m_Open; }
    int GetKey() const { return m_Key; }
    void OnClickSlot();

    Ref<Sprite> m_Title;
    Ref<Label> m_Name;
    /// The lock.
    Ref<Object> m_Dim;
    Ref<Object> m_RootReward;
    Ref<Sprite> m_RewardIcon;
    Ref<Label> m_RewardValue;
    Ref<Object> m_RootStar;
    std::array<Ref<Object>, 3> m_Star;
    Ref<Sprite> m_sprComplete;

private:
    void OnStart() override;

    Callback<int> CB;
    int m_Key = 0;
    std::optional<MissionVo> vo;
    bool m_Open = false;
};

}  // namespace wl
