/*
 * Queues messages and shows them one after another. ShowMsg creates each message at once, fills it
 * in, hides it and adds it to the back. CoRun alone takes from the front, shows that message for
 * about three seconds and destroys it.
 */
#include "battle_scene/standalone/ui_battle_system_message.h"

#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

constexpr float kMessageSeconds = 3;

}  // namespace

void UIBattleSystemMessageInfo::OnStart() {
    m_RootKillMsg->SetActive(isKillMsg);
    m_RootInfoMsg->SetActive(!isKillMsg);
    m_sprKiller->SetSprite(sprKiller);
    m_sprDeath->SetSprite(sprDeath);
    m_lbInfoMsg->SetText(lbMsg);
}

void UIBattleSystemMessage::ShowMsg(bool isKillMsg, std::string sprKiller, std::string sprDeath,
                                    std::string sprInfoIcon, std::string lbMsg) {
    const auto message = UIManager::Instance().AddComponentTo<UIBattleSystemMessageInfo>(
        Obj(), EUIComponent::UIBattleSystemMessageInfo);
    if (!message) return;
    message->isKillMsg = isKillMsg;
    message->sprKiller = std::move(sprKiller);
    message->sprDeath = std::move(sprDeath);
    message->sprInfoIcon = std::move(sprInfoIcon);
    message->lbMsg = std::move(lbMsg);
    message->Obj().SetActive(false);
    m_MsgQueue.push_back(message);
}

Routine UIBattleSystemMessage::CoRun() {
    for (;;) {
        // Waiting at the top lets a frame pass even when the queue is empty; otherwise the loop
        // would never yield.
        co_await EndOfFrame();
        if (m_MsgQueue.empty()) continue;
        // A message that went with its parent's children is skipped.
        if (!m_MsgQueue.front()) {
            m_MsgQueue.pop_front();
            continue;
        }

        m_MsgQueue.front()->Obj().SetActive(true);
        // The front is tested each frame because the message may be destroyed while it shows. With
        // frames of 0.5 s the loop waits seven times, for 0 up to 3.
        for (float fShown = 0; fShown <= kMessageSeconds && m_MsgQueue.front(); fShown += Clock::Delta())
            co_await EndOfFrame();
        if (m_MsgQueue.front()) m_MsgQueue.front()->Obj().Destroy();
        m_MsgQueue.pop_front();
    }
}

}  // namespace wl
