/*
 * Creates pages and popups on demand, keeps one of each id and shows them through two stacks. A
 * request looks in the registry first, and CreateDialog fills it from a template when nothing is
 * there. PushPage and PushPopup hide the current dialog, open the new one and move its id to the
 * top; the CloseStack methods go back to the id below. InitUIRoot has to run before dialogs are
 * made, as it finds the parents they are placed under.
 */
#include "core/ui/ui_manager.h"

#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/resources/resource_manager.h"
#include "core/ui/toast_message.h"
#include "engine/world/log.h"
#include "lobby/popups/popup_message.h"

namespace wl {
namespace {

using Dialogs = std::map<EUIDialog, Ref<UIBase>>;

// Gives null both for an unknown id and for an entry with an empty reference, so in either case
// GetPage and LoadPopup try to create the dialog again.
Ref<UIBase> Registered(const Dialogs& dialogs, EUIDialog eDialog) {
    const auto found = dialogs.find(eDialog);
    return found == dialogs.end() ? nullptr : found->second;
}

// Walks a copy, since a page may load others or clear the manager when it is called.
template <class F>
void ForEachLiving(Dialogs dialogs, F visit) {
    for (const auto& entry : dialogs) {
        if (entry.second) visit(*entry.second);
    }
}

// Keeps each id in the stack once: pushing A in [A, B] gives [B, A].
void MoveToTop(std::vector<EUIDialog>& stack, EUIDialog eDialog) {
    std::erase(stack, eDialog);
    stack.push_back(eDialog);
}

}  // namespace

void UIManager::OnCreate() {
    BaseSingleton::OnCreate();
    if (!m_ResourceMgr) m_ResourceMgr = ResourceManager::Instance();
}

void UIManager::Clear() {
    m_eCurPage = m_eCurPopup = EUIDialog::End;
    for (Dialogs* dialogs : {&m_dicUIPage, &m_dicUIPopup}) {
        ForEachLiving(*dialogs, [](UIBase& dialog) { dialog.ProcessClear(); });
        dialogs->clear();
    }
    m_dicUICompo.clear();
    // Forgetting the refusals lets each template be tried once more after a clear.
    m_setRefusedDialog.clear();
    m_setRefusedCompo.clear();
    m_listUIPage.clear();
    m_listUIPopup.clear();
}

void UIManager::InitUIRoot() {
    // Drops the registered dialogs first, so that none made under an earlier root is handed out
    // again.
    Clear();
    m_goUIRoot = World::Find(ComType::UI_ROOT_NAME);
    if (!m_goUIRoot) m_goUIRoot = Instantiate(fmt::format("{}/{}", ComType::UI_PATH, ComType::UI_ROOT_NAME));
    if (!m_goUIRoot) return;
    m_goRootHUD = m_goUIRoot->FindChild(ComType::UI_ROOT_HUD);
    m_goRootPage = m_goUIRoot->FindChild(ComType::UI_ROOT_PAGE);
    m_goRootPopup = m_goUIRoot->FindChild(ComType::UI_ROOT_POPUP);
}

// Null means that the id was refused before, that no template was loaded, or that the template has
// no UIBase. Only the last case is remembered as a refusal; a failed load is tried again.
Ref<UIBase> UIManager::CreateDialog(EUIDialog eDialog, Object* parent, Dialogs& registry) {
    if (m_setRefusedDialog.contains(eDialog)) return nullptr;
    const Template* source = m_ResourceMgr->LoadPrefabUIDialog(eDialog);
    if (!source) return nullptr;
    Object& made = Instantiate(*source, {.parent = parent});
    const Ref<UIBase> dialog = made.Get<UIBase>();
    if (!dialog) {
        // Asked again, it would only make another such object.
        Log::Error("The template of {} has no page class", EnumName(eDialog));
        made.Destroy();
        m_setRefusedDialog.insert(eDialog);
        return nullptr;
    }
    return registry[eDialog] = dialog;
}

void UIManager::RefuseComponent(Object& made, EUIComponent eCompo) {
    Log::Error("The template of {} lacks the class that it is used for", EnumName(eCompo));
    made.Destroy();
    m_setRefusedCompo.insert(eCompo);
}

Ref<UIBase> UIManager::LoadPage(EUIDialog ePage) { return CreateDialog(ePage, m_goRootPage, m_dicUIPage); }

Ref<UIBase> UIManager::GetPage(EUIDialog ePage) {
    const Ref<UIBase> page = Registered(m_dicUIPage, ePage);
    return page ? page : LoadPage(ePage);
}

void UIManager::HidePage(EUIDialog ePage) {
    if (const auto page = Registered(m_dicUIPage, ePage)) page->Close();
}

void UIManager::HideAll(bool bClearStack) {
    ForEachLiving(m_dicUIPage, [](UIBase& page) { page.Close(); });
    if (bClearStack) m_listUIPage.clear();
}

void UIManager::OpenStackPage(EUIDialog ePage) {
    if (ePage != m_eCurPage) PushPage(ePage);
}

// Opens the page even if it is already current, which OpenStackPage does not. The page is fetched
// before the old one is hidden, so a failed load leaves the screen as it was.
Ref<UIBase> UIManager::PushPage(EUIDialog ePage) {
    const Ref<UIBase> page = GetPage(ePage);
    if (!page) return nullptr;
    if (ePage != m_eCurPage) HidePage(m_eCurPage);
    m_eCurPage = ePage;
    page->Open();
    MoveToTop(m_listUIPage, ePage);
    return page;
}

// With [A, B] and B current, closing B hides it and opens A, while closing A only removes it from
// the stack.
void UIManager::CloseStackPage(EUIDialog ePage) {
    std::erase(m_listUIPage, ePage);
    if (!m_listUIPage.empty()) OpenStackPage(m_listUIPage.back());
}

Ref<UIBase> UIManager::LoadPopup(EUIDialog ePopup) {
    const Ref<UIBase> popup = Registered(m_dicUIPopup, ePopup);
    return popup ? popup : CreateDialog(ePopup, m_goRootPopup, m_dicUIPopup);
}

void UIManager::HidePopup(EUIDialog ePopup) {
    if (const auto popup = Registered(m_dicUIPopup, ePopup)) popup->Close();
}

Ref<UIBase> UIManager::PushPopup(EUIDialog ePopup) {
    const Ref<UIBase> popup = GetPopup(ePopup);
    if (!popup) return nullptr;
    if (ePopup != m_eCurPopup) HidePopup(m_eCurPopup);
    m_eCurPopup = ePopup;
    popup->Open();
    MoveToTop(m_listUIPopup, ePopup);
    return popup;
}

// The last popup is hidden here, and the current id goes back to End, which stands for none.
void UIManager::CloseStackPopup(EUIDialog ePopup) {
    std::erase(m_listUIPopup, ePopup);
    if (!m_listUIPopup.empty()) return OpenStackPopup(m_listUIPopup.back());
    HidePopup(ePopup);
    m_eCurPopup = EUIDialog::End;
}

// UIBase::Open calls this for pages too, but only direct children of the popup root are moved.
void UIManager::RaisePopup(UIBase& popup) {
    if (m_goRootPopup && popup.Obj().Parent() == m_goRootPopup) {
        popup.Obj().SetSiblingIndex(m_goRootPopup->ChildCount());
    }
}

// Returns true when no popup was open. Otherwise it closes all the open ones and returns false.
bool UIManager::IsOpenEscapePopup() {
    bool bNoneOpen = true;
    ForEachLiving(m_dicUIPopup, [&](UIBase& popup) {
        if (!popup.IsActivate()) return;
        popup.Close();
        bNoneOpen = false;
    });
    return bNoneOpen;
}

void UIManager::ActiveWaitPopup(bool bActive) {
    if (!m_Blind) m_Blind = GetPopup(EUIDialog::ConnectBlind);
    if (m_Blind) bActive ? m_Blind->Open() : m_Blind->Close();
}

void UIManager::OpenToastMsg(const std::string& strMsg) {
    if (const auto toast = GetPopup<ToastMessage>(EUIDialog::ToastMessage)) toast->SetMessage(strMsg);
}

void UIManager::SetErrorMessage(const std::string& strMsg, Callback<> callBack) {
    if (const auto popup = GetPopup<PopupMessage>(EUIDialog::PopupMessage)) {
        popup->SetMessage(strMsg, ComUtil::GetString(ComType::STRING_OK), std::move(callBack));
    }
}

// Caches the template, not an object made from it, and leaves failed loads out of the cache.
const Template* UIManager::LoadComponent(EUIComponent eCompo) {
    if (const auto cached = m_dicUICompo.find(eCompo); cached != m_dicUICompo.end()) return cached->second;
    const Template* source = m_ResourceMgr->LoadPrefabUIComponent(eCompo);
    if (source) m_dicUICompo[eCompo] = source;
    return source;
}

Ref<Object> UIManager::LoadHUD(EUIHUD eHUD) {
    const Template* source = m_ResourceMgr->LoadPrefabUIHUD(eHUD);
    return source ? &Instantiate(*source, {.parent = m_goRootHUD}) : nullptr;
}

}  // namespace wl
