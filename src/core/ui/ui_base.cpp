/*
 * Gives pages and popups their managers on creation and keeps the wanted visibility in
 * `m_bActive`.
 */
#include "core/ui/ui_base.h"

#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "net/client/net_manager.h"

namespace wl {

void UIBase::Initialize() {
    m_bInitialized = true;
    m_UIMgr = UIManager::Instance();
    m_NetMgr = NetManager::Instance();
    m_DataMgr = DataManager::Instance();
    m_bActive = false;
}

void UIBase::Open() {
    m_bActive = true;
    m_UIMgr->RaisePopup(*this);
    Obj().SetActive(true);
}

void UIBase::Close() {
    m_bActive = false;
    Obj().SetActive(false);
}

void UIBase::OnCreate() {
    m_CachedObject = m_CachedTransform = Obj();
    Initialize();
}

// A page opened between creation and start stays visible, because Open has already set
// `m_bActive`.
void UIBase::OnStart() {
    if (m_bInitialized) Obj().SetActive(m_bActive);
}

}  // namespace wl
