/*
 * Runs a state machine per animator and poses the model's parts from its current clip. Each frame
 * `AnimSystem` has every running animator look for a transition, move its clip time on, send the
 * events passed on the way, and hand state and time to the rig. Entering a state resets the clip
 * time and starts the fade. Game code runs in the middle of this, through events and state
 * behaviours, and may change the state again, so the steps around those calls have to allow for
 * it.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/rig.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "engine/world/system.h"

namespace wl {

/// Gives the running animators their turn in the frame.
class AnimSystem : public System {
public:
    void Add(Animator& animator) { m_animators.emplace_back(animator); }
    void Remove(Animator& animator) { std::erase(m_animators, &animator); }

    void OnAnimate() override {
        m_turn = m_animators;  // Events add and remove animators.
        for (const Ref<Animator>& animator : m_turn) {
            // An event sent earlier in this loop may have destroyed or switched off an animator
            // that is still in the copied list.
            if (animator && animator->IsRunning()) animator->Animate(Clock::Delta());
        }
    }

private:
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<Animator>> m_turn;
};

namespace {

/// Bounds the events of a very short or very fast loop.
constexpr float kMostLapsPerFrame = 8;

bool IsTrigger(const AnimCondition& condition) { return condition.test == AnimCondition::Test::Trigger; }

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorDef> def) : m_def(std::move(def)) {
    // A single default state stands in for a missing or empty definition, so `State()` has an
    // element to return at index 0.
    if (!m_def || m_def->states.empty()) {
        m_def = std::make_shared<AnimatorDef>(AnimatorDef{.states = {AnimState()}});
    }
    for (const AnimState& state : m_def->states) {
        // States without a behaviour get a null entry, which keeps this list in step with the
        // states: `m_state` indexes both.
        m_behaviours.push_back(state.behaviour ? state.behaviour() : nullptr);
    }
}

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    const auto known = std::ranges::find(m_parameters, name, &Parameter::name);
    if (known == m_parameters.end()) {
        m_parameters.push_back({std::string(name), value});
    } else {
        known->value = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    const auto known = std::ranges::find(m_parameters, name, &Parameter::name);
    return known == m_parameters.end() ? nullptr : &*known;
}

AnimStateInfo Animator::CurrentState() const { return {AnimHash(State().name), AnimHash(State().tag)}; }

std::string_view Animator::CurrentStateName() const { return State().name; }

void Animator::Play(std::string_view state, float time) {
    // `Play` may come before the creation call. The rig made here is then kept, together with the
    // rest pose that it took.
    OnCreate();
    Enter(state, 0);
    // The name differs when the state is unknown, or when the behaviour of the state just left has
    // already moved on to another. The time asked for belongs to neither.
    if (State().name != state) return;
    m_time = glm::clamp(time, 0.f, State().clip.length);
    m_rig->Show(m_state, m_time);
}

void Animator::OnCreate() {
    if (!m_rig) m_rig = std::make_unique<Rig>(Obj(), *m_def);
}

void Animator::OnEnable() { GetSystem<AnimSystem>().Add(*this); }

void Animator::OnDisable() { GetSystem<AnimSystem>().Remove(*this); }

void Animator::Animate(float seconds) {
    // The transition is looked for before time moves on, so a clip that ends in this frame still
    // shows its last pose once before an `atClipEnd` transition leaves it.
    TakeTransition();
    Advance(seconds);
    m_rig->AdvanceFade(seconds);
    m_rig->Show(m_state, m_time);
}

void Animator::TakeTransition() {
    for (const AnimTransition& transition : m_def->transitions) {
        if (!Applies(transition)) continue;
        for (const AnimCondition& condition : transition.when) {
            // Triggers are cleared before `Enter`, because the behaviour called there may set one
            // again, and that one must last.
            if (IsTrigger(condition)) SetBool(condition.parameter, false);
        }
        // Without a target the search goes on, and later transitions find these triggers already
        // used up.
        if (!transition.to.empty()) return Enter(transition.to, transition.fade);
    }
}

bool Animator::Applies(const AnimTransition& transition) const {
    if (transition.atClipEnd && !m_playedThrough) return false;
    if (transition.from.empty()) {
        // An any-state transition on a lasting value, such as a bool that stays true, would
        // otherwise restart its own state every frame and hold the clip at its start.
        if (transition.to == State().name && std::ranges::none_of(transition.when, IsTrigger)) return false;
    } else if (transition.from != State().name) {
        return false;
    }
    return std::ranges::all_of(transition.when, [this](const AnimCondition& condition) {
        // Values are compared as ints, so a float parameter of 1.9 equals 1. A trigger is tested
        // like `Equal` with 1, and an empty list of conditions holds.
        const bool equal = GetInt(condition.parameter) == condition.value;
        return condition.test == AnimCondition::Test::NotEqual ? !equal : equal;
    });
}

void Animator::Enter(std::string_view state, float fade) {
    const auto next = std::ranges::find(m_def->states, state, &AnimState::name);
    if (next == m_def->states.end()) {
        return Log::Error("\"{}\" has no animation state named \"{}\"", Obj().Name(), state);
    }
    StateBehaviour* left = m_behaviours[m_state].get();
    m_state = next - m_def->states.begin();
    m_time = 0;
    m_playedThrough = false;
    // Entering the same state again counts too, which a comparison of state indices would miss.
    ++m_entries;
    m_rig->BeginFade(fade);
    // This comes last, since the behaviour may call `Play` and so re-enter this method; by now the
    // new state is fully set up.
    if (left) Guarded([&] { left->OnStateLeft(*this); });
}

void Animator::Advance(float seconds) {
    const AnimClip& clip = State().clip;
    if (m_playedThrough && !clip.loops) return;

    const Parameter* factor = FindParameter(State().speedParameter);
    // The lower bound keeps a clip of length 0 from causing a division by zero here and in
    // `SendEvents`.
    const float length = std::max(clip.length, 1e-3f);
    const float step = seconds * State().speed * (factor ? factor->value : 1);
    // Written this way round, the test also turns away a NaN, besides a zero or negative step.
    if (!(step > 0)) return;

    const float from = m_time;
    const float to = from + std::min(step, kMostLapsPerFrame * length);
    // Once set, this stays true through later laps of a loop until `Enter` clears it, so an
    // `atClipEnd` transition can still apply in any later lap.
    m_playedThrough |= to >= length;
    m_time = clip.loops ? std::fmod(to, length) : std::min(to, length);
    // `to` is passed unwrapped, so that the laps can be counted from it.
    SendEvents(from, to);
}

void Animator::SendEvents(float from, float to) {
    const AnimClip& clip = State().clip;
    const float length = std::max(clip.length, 1e-3f);
    const int wraps = static_cast<int>(to / length);
    const int lastLap = clip.loops ? wraps : 0;
    const unsigned entries = m_entries;

    // With a looping clip of length 1, going from 0.9 by 0.3 gives `to` 1.2 and `m_time` 0.2. Lap
    // 0 sends the events from 0.9 on, and lap 1 those before 0.2.
    for (int lap = 0; lap <= lastLap; ++lap) {
        for (const AnimEvent& event : clip.events) {
            const bool sentBefore = lap == 0 && event.time < from;
            // An event exactly at `m_time` waits for the next frame, where it equals `from`, and
            // so is sent once. When a clip that does not loop ends, `wraps` is at least 1, so an
            // event at its very end is sent as well.
            const bool reached = lap < wraps || event.time < m_time;
            if (sentBefore || !reached) continue;
            Obj().Send("OnAnimEvent", event.text);
            // After a change of state, `m_time` belongs to another clip, so the remaining events
            // of this one are dropped.
            if (entries != m_entries || !IsRunning()) return;
        }
    }
}

}  // namespace wl
