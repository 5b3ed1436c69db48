#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.h"

namespace wl {

class Animator;

/// The number that stands for a state's name or tag.
constexpr int AnimHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// Game code attached to a state. Every animator has its own instance.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// The state was left, at its end or before it; the animator is already in the next one.
    virtual void OnStateLeft(Animator& animator) = 0;
};

/// For `AnimState::behaviour`: `.behaviour = MakeBehaviour<MyBehaviour>`.
template <class T>
std::unique_ptr<StateBehaviour> MakeBehaviour() {
    return std::make_unique<T>();
}

struct AnimState {
    std::string name;
    std::string tag = {};
    AnimClip clip = {};
    float speed = 1;
    /// A float parameter that multiplies the speed, once it has been set.
    std::string speedParameter = {};
    std::function<std::unique_ptr<StateBehaviour>()> behaviour = {};
};

/// A test of one parameter. Parameters need no declaration: one that was never set is 0, or false.
struct AnimCondition {
    enum class Test { Trigger, Equal, NotEqual };

    std::string parameter;
    Test test;
    int value;

    /// Holds from `SetTrigger` until a transition uses it up.
    static AnimCondition Trigger(std::string name) { return {std::move(name), Test::Trigger, 1}; }
    /// For an int or a bool.
    static AnimCondition Is(std::string name, int value) { return {std::move(name), Test::Equal, value}; }
    static AnimCondition IsNot(std::string name, int value) {
        return {std::move(name), Test::NotEqual, value};
    }
};

struct AnimTransition {
    /// Empty for any state. Such a transition restarts its own state only by a trigger.
    std::string from = {};
    std::string to;                        ///< Empty to stay in the state and only use up the triggers.
    std::vector<AnimCondition> when = {};  ///< All must hold.
    bool atClipEnd = false;                ///< Also waits until the clip has played through once.
    float fade = 0.1f;                     ///< Seconds over which the old pose gives way.
};

/// The states of a kind of model and the ways between them, shared by all its animators.
struct AnimatorDef {
    std::vector<AnimState> states;            ///< It starts in the first.
    std::vector<AnimTransition> transitions;  ///< Each frame takes the first that applies.
};

}  // namespace wl
