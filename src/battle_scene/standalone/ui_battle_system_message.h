#pragma once

#include <deque>
#include <string>

#include "engine/world/component.h"

namespace wl {

class Label;
class Sprite;

/// One message: either who killed whom, or a line of text.
class UIBattleSystemMessageInfo : public Component {
public:
    Ref<Object> m_RootKillMsg;
    Ref<Object> m_RootInfoMsg;
    Ref<Sprite> m_sprKiller;
    Ref<Sprite> m_sprDeath;
    Ref<Label> m_lbInfoMsg;

    // Shown from the first frame on.
    bool isKillMsg = false;
    std::string sprKiller;
    std::string sprDeath;
    std::string sprInfoIcon;
    std::string lbMsg;

private:
    void OnStart() override;
};

/// Shows messages one at a time, in the order they came.
class UIBattleSystemMessage : public Component {
public:
    void ShowMsg(bool isKillMsg, std::string sprKiller, std::string sprDeath, std::string sprInfoIcon,
                 std::string lbMsg);
    void DisplayOpenTower() { ShowMsg(false, "", "", "", "Tower Open"); }
    void DisplayOccuTower() { ShowMsg(false, "", "", "", "msg"); }

private:
    void OnStart() override { StartRoutine("CoRun", CoRun()); }
    Routine CoRun();

    std::deque<Ref<UIBattleSystemMessageInfo>> m_MsgQueue;
};

}  // namespace wl
