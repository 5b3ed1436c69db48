#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/ref.h"
#include "engine/world/routine.h"

namespace wl {

class Object;

/// A behaviour on a scene object. Add one with `Object::Add<T>()` and override the calls it needs.
/// `Obj()` is available from `OnAttach` on, not in the constructor.
class Component : public Referable {
public:
    Component();
    ~Component() override;

    Object& Obj() const { return *m_object; }

    /// A disabled component gets no first-frame, per-frame or fixed-step calls; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsRunning() const { return m_running; }
    bool HasStarted() const { return m_started; }

    /// Removes the component at the end of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);

    /// Runs the routine's first step at once. It stops when the object is deactivated or the component
    /// destroyed. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    /// The same, under a name for `StopRoutine`.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    /// Starts the routine that was declared under that name; logs an error when none was.
    RoutineHandle StartRoutine(std::string_view name);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls after `seconds` of scaled time, active or not, unless the component is gone by then.
    void CallAfter(float seconds, std::function<void()> call);
    /// The same for the handler of a message.
    void CallAfter(float seconds, std::string_view message);
    void CancelCalls();

protected:
    /// Makes this component a receiver of `Object::Send(message)`.
    void DeclareMessage(std::string_view message, std::function<void()> handler);
    void DeclareMessage(std::string_view message, std::function<void(std::string_view)> handler);
    void DeclareRoutine(std::string_view name, std::function<Routine()> make);

    /// Inside `Object::Add`, while a template may still be half wired. Meant for the engine's components.
    virtual void OnAttach() {}
    /// The creation call: once the template is wholly wired and the object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The first-frame call: once, before the component's first frame and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that had its creation call. `Ref`s to the dying tree still hold.
    virtual void OnDestroy() {}
    /// Before the engine shuts down and destroys everything.
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class WorldState;

    // The defaults take the component off the list, which is why an override cannot call them.
    /// Before each physics step.
    virtual void OnFixedStep() { m_idle |= kNoFixedStep; }
    /// The per-frame call.
    virtual void OnFrame() { m_idle |= kNoFrame; }
    /// After animation and agents have moved things, before drawing.
    virtual void OnLateFrame() { m_idle |= kNoLateFrame; }

    /// Makes the creation, enable or disable calls that the present state asks for.
    void Refresh();
    void Start();
    void NotifyDestroy();
    bool Receive(std::string_view message, std::string_view argument);

    enum Idle : unsigned char { kNoFixedStep = 1, kNoFrame = 2, kNoLateFrame = 4 };
    struct Declared;

    Object* m_object = nullptr;
    std::unique_ptr<Declared> m_declared;
    unsigned char m_idle = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_doomed = false;  ///< Goes at the end of this frame.
    bool m_hadRoutines = false;
};

}  // namespace wl
