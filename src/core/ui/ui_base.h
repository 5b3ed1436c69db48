#pragma once

#include "engine/world/object.h"

namespace wl {

class DataManager;
class NetManager;
class UIManager;

/// Base of every page and popup. One that is created and not opened hides before it is ever drawn.
class UIBase : public Component {
public:
    /// Runs once, when the page is created.
    virtual void Initialize();
    virtual void Open();
    virtual void Close();
    /// Runs when the UI manager forgets the page at a scene change.
    virtual void ProcessClear() {}

    bool IsActivate() const { return m_bActive && Obj().IsActiveSelf(); }

protected:
    void OnCreate() override;
    void OnStart() override;

    // Both are the page's own object, which holds its pose too.
    Ref<Object> m_CachedObject;
    Ref<Object> m_CachedTransform;
    bool m_bInitialized = false;
    bool m_bActive = false;
    Ref<UIManager> m_UIMgr;
    Ref<NetManager> m_NetMgr;
    Ref<DataManager> m_DataMgr;
};

}  // namespace wl
