/*
 * Passes push messages to the game's screens while the component lives. OnStart subscribes both
 * handlers and keeps the subscription number, which OnDestroy needs to take them off again. A
 * received token goes out in a ReqSetPush request. A received message carries JSON text in its
 * data entry: the key in it is read first, and then the same text is parsed again as the record
 * which that key selects.
 */
#include "net/services/push.h"

#include "base/enum_names.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/ui/ui_manager.h"
#include "engine/services/push_service.h"
#include "engine/world/log.h"
#include "net/api/account.h"
#include "net/client/client_manager.h"
#include "net/records/push.h"

namespace wl {

void Push::OnStart() {
    if (!m_UIMgr) m_UIMgr = UIManager::Instance();
    m_nSubscription =
        PushService::Subscribe({this, &Push::OnTokenReceived}, {this, &Push::OnMessageReceived});
    PushService::CheckPrerequisites([](PushService::Status status) {
        if (status == PushService::Status::Available) return;
        Log::Error("Could not resolve all Kavrel dependencies: {0}", EnumName(status));
    });
}

void Push::OnDestroy() { PushService::Unsubscribe(m_nSubscription); }

void Push::OnTokenReceived(const std::string& token) {
    Log::Info("Received Registration Token: ");
    ReqSetPush({.push_key = token}).SendRequest();
}

void Push::OnMessageReceived(const PushMessage& e) {
    Log::Info("Received a new message from: {}", e.from);
    const auto entry = e.data.find("data");
    if (entry == e.data.end() || entry->second.empty()) return;

    const std::string& strMsg = entry->second;
    Log::Info("RecvPush: {}", strMsg);
    // Text that does not parse counts as a default PushBase and goes through the same key checks.
    const int key = FromJson<PushBase>(strMsg).value_or(PushBase{}).key;
    if (key == kPushNotification) SetNotification(strMsg);
    if (key == kPushFriendlyBattle) SetFriendlyBattle(strMsg);
}

void Push::SetNotification(const std::string& strMsg) {
    if (const auto notice = FromJson<PushNotification>(strMsg)) m_UIMgr->SetErrorMessage(notice->message);
}

void Push::SetFriendlyBattle(const std::string& strMsg) {
    // An invitation that arrives outside the lobby is dropped, not kept for later.
    if (!ClientManager::Instance().IsCurSceneType(ESceneType::Lobby)) return;
    if (const auto invitation = FromJson<PushFriendlyBattle>(strMsg)) {
        CEventManager::Instance().ExcuteEvent(
            CEventConfirmFrieldlyBattle(invitation->room_name, invitation->nickname));
    }
}

}  // namespace wl
