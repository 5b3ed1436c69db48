#pragma once

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/world.h"

namespace wl {

/// Base of the process-wide managers: one registered instance of `T`, made on first use.
template <class T>
class BaseSingleton : public Component {
public:
    static T& Instance() {
        if (!_Instance) _Instance = World::FindComponent<T>();
        if (!_Instance) {
            Object& object = World::Create("Singleton_" + ClassName());
            object.KeepAcrossScenes();
            _Instance = object.Add<T>();
            _Instance->m_bMadeOnDemand = true;
        }
        return *_Instance;
    }

    /// Runs when the instance registers.
    virtual void Init() {}
    /// Runs when it is destroyed, but not at quit.
    virtual void Clear() {}

protected:
    void OnCreate() override {
        // One that was asked for while a template was being wired is registered before this call.
        if (_Instance && !m_bMadeOnDemand) return;
        _Instance = static_cast<T*>(this);
        Init();
    }
    void OnDestroy() override {
        if (_Instance) _Instance->Clear();
        _Instance = nullptr;
    }
    void OnQuit() override { _Instance = nullptr; }

private:
    static std::string ClassName() {
        std::string_view name = __PRETTY_FUNCTION__;
        name.remove_prefix(name.find("T = "));
        name = name.substr(0, name.find_first_of(";]"));
        return std::string(name.substr(name.find_last_of(": ") + 1));
    }

    static inline Ref<T> _Instance;
    bool m_bMadeOnDemand = false;
};

}  // namespace wl
