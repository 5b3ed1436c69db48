#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_def.h"
#include "engine/world/component.h"

namespace wl {

struct AnimStateInfo {
    int nameHash = 0;  ///< `AnimHash` of the state's name.
    int tagHash = 0;   ///< `AnimHash` of its tag.
};

/// Plays an `AnimatorDef` on the named objects below its own, on scaled time, drawn or not. Their rest
/// pose is the one they have at the creation call. Clip events go to the components of the animator's
/// own object that declared the message "OnAnimEvent".
class Animator : public Component {
public:
    /// Without a definition it only keeps parameters.
    explicit Animator(std::shared_ptr<const AnimatorDef> def = nullptr);
    ~Animator() override;

    // A parameter that the definition does not use is kept and has no effect.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetInt(name, value); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    /// A state is current from the start of the fade into it.
    AnimStateInfo CurrentState() const;
    std::string_view CurrentStateName() const;

    /// Jumps to that moment of a state and poses the parts at once, as for a portrait.
    void Play(std::string_view state, float time = 0);

private:
    friend class AnimSystem;
    class Rig;

    struct Parameter {
        std::string name;
        float value;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Animate(float seconds);
    void TakeTransition();
    bool Applies(const AnimTransition& transition) const;
    void Enter(std::string_view state, float fade);
    void Advance(float seconds);
    void SendEvents(float from, float to);
    const Parameter* FindParameter(std::string_view name) const;
    const AnimState& State() const { return m_def->states[m_state]; }

    std::shared_ptr<const AnimatorDef> m_def;
    std::unique_ptr<Rig> m_rig;
    std::vector<std::unique_ptr<StateBehaviour>> m_behaviours;  // By state; empty where it has none.
    std::vector<Parameter> m_parameters;
    std::size_t m_state = 0;
    float m_time = 0;
    bool m_playedThrough = false;
    unsigned m_entries = 0;  // Tells whether an event's receiver changed the state.
};

}  // namespace wl
