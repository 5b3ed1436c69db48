#pragma once

#include <cstdint>
#include <functional>

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

enum class Easing { Linear, In, Out, InOut, Overshoot, Bounce };
enum class TweenRepeat { Once, Loop, PingPong };

struct TweenDef {
    float seconds = 0.2f;
    Easing easing = Easing::Linear;
    TweenRepeat repeat = TweenRepeat::Once;
    float delay = 0;
    bool autoPlay = true;  ///< Plays forward as soon as the object is active.
    std::function<float(float)>
        curve;  ///< In place of `easing`: the share of the way at a share of the time.
};

/// Moves something between two values in real time, so it goes on while the game is paused. It plays while
/// the component is enabled, and disables itself at the end. One that repeats for ever is a decoration: it
/// holds still while the topmost dim (see `ScreenCover`), such as a popup's over the page, covers its object,
/// or all that its object holds, and goes on from there once the dim has gone.
///
///     popup.Add<ScaleTween>(Vec3(0.8f), Vec3(1), TweenDef{.easing = Easing::Overshoot});
///     PositionTween::Run(card, 0.2f, target);
class Tween : public Component {
public:
    Signal<> onFinished;

    /// Both go on from where the tween stands.
    void PlayForward();
    void PlayReverse();
    /// Shows the start value and turns forward; whether it is playing does not change.
    void ResetToBeginning();
    /// From the beginning, forward.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled(); }

protected:
    explicit Tween(TweenDef def) : m_def(std::move(def)) {}

    /// The object's tween of that class, added if need be, set to play once and with no listeners.
    template <class T>
    static T& Reuse(Object& object, float seconds, Easing easing) {
        Ref<T> tween = object.Get<T>();
        if (!tween) tween = object.Add<T>(TweenDef{.autoPlay = false});
        tween->m_def = {.seconds = seconds, .easing = easing};
        tween->onFinished.Clear();
        return *tween;
    }

private:
    virtual void Apply(float share) = 0;

    void OnAttach() override;
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void Show();

    TweenDef m_def;
    float m_time = 0;  // As a share of the length.
    float m_waited = 0;
    bool m_forward = true;
    /// The frame in which a dim covers it.
    std::uint64_t m_dimmedInFrame = 0;
    friend class DimmedDecorations;
};

/// What a `ValueTween` can move.
namespace tweened {

struct Position {
    using Value = Vec3;
    static Vec3 Get(Object& object) { return object.LocalPosition(); }
    static void Set(Object& object, const Vec3& value) { object.SetLocalPosition(value); }
};
struct Scale {
    using Value = Vec3;
    static Vec3 Get(Object& object) { return object.LocalScale(); }
    static void Set(Object& object, const Vec3& value) { object.SetLocalScale(value); }
};
/// Angles about x, y and z. A positive z turns counter-clockwise on screen.
struct Rotation {
    using Value = Vec3;
    static Vec3 Get(Object& object);
    static void Set(Object& object, const Vec3& value) { object.SetLocalRotation(Euler(value)); }
};
/// That of the object's widget; an object without one is given a plain widget.
struct Alpha {
    using Value = float;
    static float Get(Object& object);
    static void Set(Object& object, float value);
};

}  // namespace tweened

template <class Property>
class ValueTween : public Tween {
public:
    using Value = typename Property::Value;

    explicit ValueTween(TweenDef def = {}) : Tween(std::move(def)) {}
    ValueTween(const Value& from, const Value& to, TweenDef def = {})
        : Tween(std::move(def)), m_from(from), m_to(to) {}

    /// Plays from the present value to `to`, taking over the object's tween of this kind if it has one.
    static ValueTween& Run(Object& object, float seconds, const Value& to, Easing easing = Easing::Linear) {
        ValueTween& tween = Reuse<ValueTween>(object, seconds, easing);
        tween.m_from = Property::Get(object);
        tween.m_to = to;
        tween.Restart();
        return tween;
    }

    Value m_from{};
    Value m_to{};

private:
    void Apply(float share) override { Property::Set(Obj(), m_from * (1 - share) + m_to * share); }
};

using PositionTween = ValueTween<tweened::Position>;
using ScaleTween = ValueTween<tweened::Scale>;
using RotationTween = ValueTween<tweened::Rotation>;
using AlphaTween = ValueTween<tweened::Alpha>;

}  // namespace wl
