#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/framework/base_singleton.h"
#include "core/ui/ui_base.h"
#include "core/ui/ui_ids.h"
#include "engine/world/callback.h"
#include "engine/world/templates.h"

namespace wl {

class ResourceManager;

/// The pages and popups of the current scene: one of each kind, created on first use.
/// Whatever returns one gives an empty `Ref` when the template is missing or the class is another. That has
/// been logged where it was looked for, and the caller checks the `Ref`: the button or answer that wanted the
/// dialog then does nothing.
class UIManager : public BaseSingleton<UIManager> {
public:
    void Init() override { Clear(); }
    /// Forgets every page and popup; their objects leave with the scene.
    void Clear() override;
    /// Clears, then finds or makes the scene's UI root.
    void InitUIRoot();

    // Pages

    EUIDialog GetCurPage() const { return m_eCurPage; }
    /// Always a new page, which replaces the registered one.
    Ref<UIBase> LoadPage(EUIDialog ePage);
    Ref<UIBase> GetPage(EUIDialog ePage);
    template <class T>
    Ref<T> GetPage(EUIDialog ePage) {
        return GetPage(ePage).As<T>();
    }
    void HidePage(EUIDialog ePage);
    void HideAll(bool bClearStack);

    /// Closes the current page and opens this one, unless it is the current one.
    void OpenStackPage(EUIDialog ePage);
    /// The same, but the current page is opened again.
    template <class T>
    Ref<T> OpenStackPage(EUIDialog ePage) {
        return PushPage(ePage).As<T>();
    }
    /// Goes back to the page below; the last page stays shown.
    void CloseStackPage(EUIDialog ePage);

    // Popups

    Ref<UIBase> LoadPopup(EUIDialog ePopup);
    Ref<UIBase> GetPopup(EUIDialog ePopup) { return LoadPopup(ePopup); }
    template <class T>
    Ref<T> GetPopup(EUIDialog ePopup) {
        return GetPopup(ePopup).As<T>();
    }
    void HidePopup(EUIDialog ePopup);

    void OpenPopup(EUIDialog ePopup) {
        if (const Ref<UIBase> popup = GetPopup(ePopup)) popup->Open();
    }

    void OpenStackPopup(EUIDialog ePopup) { PushPopup(ePopup); }
    template <class T>
    Ref<T> OpenStackPopup(EUIDialog ePopup) {
        return PushPopup(ePopup).As<T>();
    }
    void CloseStackPopup(EUIDialog ePopup);

    /// Puts a popup that is being opened in front of the others. Nothing for a page.
    void RaisePopup(UIBase& popup);
    /// The back key: closes every open popup. True when none was open.
    bool IsOpenEscapePopup();

    void ActiveWaitPopup(bool bActive);
    void OpenToastMsg(const std::string& strMsg);
    void SetErrorMessage(const std::string& strMsg, Callback<> callBack = {});

    // Rows and gauges

    /// The template, for the caller to copy; null when it is missing.
    const Template* LoadComponent(EUIComponent eCompo);
    /// A new copy of that row below `parent`; none when the template is missing or lacks the class `T`, and
    /// the caller leaves the row out. A template without its class is logged once and not copied again.
    template <class T>
    Ref<T> AddComponentTo(Object& parent, EUIComponent eCompo) {
        const Template* source = m_setRefusedCompo.contains(eCompo) ? nullptr : LoadComponent(eCompo);
        if (!source) return nullptr;
        Object& made = Instantiate(*source, {.parent = &parent});
        const Ref<T> row = made.Get<T>();
        if (!row) RefuseComponent(made, eCompo);
        return row;
    }
    /// A new gauge on every call.
    Ref<Object> LoadHUD(EUIHUD eHUD);

protected:
    void OnCreate() override;

private:
    using Dialogs = std::map<EUIDialog, Ref<UIBase>>;

    Ref<UIBase> CreateDialog(EUIDialog eDialog, Object* parent, Dialogs& registry);
    /// Takes back a row whose template lacks the class that its caller works with.
    void RefuseComponent(Object& made, EUIComponent eCompo);
    Ref<UIBase> PushPage(EUIDialog ePage);
    Ref<UIBase> PushPopup(EUIDialog ePopup);

    Dialogs m_dicUIPage;
    Dialogs m_dicUIPopup;
    std::map<EUIComponent, const Template*> m_dicUICompo;
    std::set<EUIDialog> m_setRefusedDialog;    ///< Templates without a page class, until the next `Clear`.
    std::set<EUIComponent> m_setRefusedCompo;  ///< Row templates without their class, until the next `Clear`.
    std::vector<EUIDialog> m_listUIPage;
    std::vector<EUIDialog> m_listUIPopup;
    Ref<Object> m_goUIRoot;
    Ref<Object> m_goRootHUD;
    Ref<Object> m_goRootPage;
    Ref<Object> m_goRootPopup;
    Ref<UIBase> m_Blind;
    EUIDialog m_eCurPage = EUIDialog::End;
    EUIDialog m_eCurPopup = EUIDialog::End;
    Ref<ResourceManager> m_ResourceMgr;
};

}  // namespace wl
