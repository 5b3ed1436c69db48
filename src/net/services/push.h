#pragma once

#include <string>

#include "engine/world/component.h"

namespace wl {

class UIManager;
struct PushMessage;

/// While it is in the scene, the server can reach this device with notices and friends' invitations.
class Push : public Component {
public:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& e);

    // Both take the message's JSON text.
    void SetNotification(const std::string& strMsg);
    void SetFriendlyBattle(const std::string& strMsg);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<UIManager> m_UIMgr;
    int m_nSubscription = 0;
};

}  // namespace wl
