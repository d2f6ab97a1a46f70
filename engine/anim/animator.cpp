/*
 * Plays the states of a shared, read-only controller on one object, keeping the changing part
 * here: per layer a current state with its time and, while blending, a next one, plus layer
 * weights and parameter values. Operations that change this data call EnsureBound first, while
 * const queries fall back to the controller's defaults when it isn't bound. Once a frame Advance
 * moves the times, fires events, finishes or takes transitions, and then WritePose blends the
 * clips onto the object. Event handlers may call back in here, and playSerial_ tells Advance that
 * one of them changed a state.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_service.h"
#include "engine/anim/clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Normalized time counts passes: 0.5 seconds of a 2 second state at speed 1 adds 0.25. The result
// isn't wrapped for looping states, because ExitTimeReached needs the whole passes.
float StepTime(const AnimatorState& s, float normalizedTime, float seconds) {
  // A state without length is over as soon as it is entered.
  if (s.length <= 0.0f) return s.loop ? 0.0f : 1.0f;
  return normalizedTime + seconds * s.speed / s.length;
}

float PoseFraction(bool loop, float normalizedTime) {
  if (!loop) return std::clamp(normalizedTime, 0.0f, 1.0f);
  // Floor rather than truncation keeps the fraction in range for backward play too: 2.25 gives
  // 0.25, and -0.25 gives 0.75.
  return normalizedTime - std::floor(normalizedTime);
}

// An exit time below 1 on a looping state is tested in every pass, while one of 1 or more counts
// whole passes from entry, so 1.5 is halfway through the second. The test stays true after the
// point is reached, so a condition that comes true later in the pass can still use it.
bool ExitTimeReached(const AnimatorState& s, float before, float now, float exitTime) {
  if (!s.loop || exitTime >= 1.0f) return now >= exitTime;
  // The second half catches a step that jumps over the point: with exit time 0.75, going from 0.7
  // to 1.1 leaves a fraction of only 0.1, but the floor rose from 0 to 1.
  return now - std::floor(now) >= exitTime || std::floor(now) > std::floor(before);
}

}  // namespace

float AnimatorStateInfo::poseTime() const {
  return PoseFraction(loop, normalizedTime);
}

// ---- Binding to the controller ----

void Animator::EnsureBound() {
  const auto current = bound_.lock();
  // The second test covers a bound controller that was destroyed while none is assigned: both
  // pointers are null and compare equal, yet the old layers must still go.
  if (current != runtimeAnimatorController || (current == nullptr && !layers_.empty())) {
    bound_ = runtimeAnimatorController;
    layers_.clear();
    layerWeights_.clear();
    parameters_.clear();
    ++playSerial_;
  }
  // Layers and parameters added to the controller since (or all of them, after a reset)
  // start at their defaults.
  if (runtimeAnimatorController == nullptr) return;
  const AnimatorController& c = *runtimeAnimatorController;
  // Starts after the layers already held, so those keep their state and time when the controller
  // grows.
  for (int l = static_cast<int>(layers_.size()); l < c.layerCount(); ++l) {
    LayerState s;
    s.state = c.layer(l).defaultState;
    layers_.push_back(s);
    layerWeights_.push_back(c.layer(l).defaultWeight);
  }
  const auto& params = c.parameters();
  // A trigger starts unset whatever its defaultBool says.
  for (size_t i = parameters_.size(); i < params.size(); ++i)
    parameters_.push_back({params[i].defaultFloat, params[i].defaultInt,
                           params[i].defaultBool && params[i].type == AnimatorParameterType::Bool});
}

bool Animator::IsBound() const {
  return runtimeAnimatorController != nullptr && bound_.lock() == runtimeAnimatorController;
}

void Animator::EnterDefaults() {
  // Dropping the binding makes EnsureBound see a different controller, so it rebuilds parameters
  // and layer weights as well as states.
  bound_.reset();
  layers_.clear();
  EnsureBound();
}

// Before binding, this reports the layer's default state at time 0. The pointer refers into the
// controller's own state list, so it is for immediate use and not for keeping.
std::pair<const AnimatorState*, float> Animator::Current(int layer) const {
  const AnimatorController* c = runtimeAnimatorController.get();
  if (c == nullptr || layer < 0 || layer >= c->layerCount()) return {nullptr, 0.0f};
  const auto& states = c->layer(layer).states;
  int state = c->layer(layer).defaultState;
  float time = 0.0f;
  // The size check matters when the controller has gained a layer since the last EnsureBound.
  if (IsBound() && static_cast<size_t>(layer) < layers_.size()) {
    state = layers_[static_cast<size_t>(layer)].state;
    time = layers_[static_cast<size_t>(layer)].normalizedTime;
  }
  if (state < 0 || state >= static_cast<int>(states.size())) return {nullptr, 0.0f};
  return {&states[static_cast<size_t>(state)], time};
}

// ---- States ----

bool Animator::ResolveLayer(int32_t stateNameHash, int& layer, int& state) const {
  // The caller must have checked that a controller is assigned. A negative layer means search them
  // all, and the first one that has the state is handed back through the reference.
  const AnimatorController& c = *runtimeAnimatorController;
  if (layer >= 0) {
    state = c.FindState(stateNameHash, layer);
    return state >= 0;
  }
  for (layer = 0; layer < c.layerCount(); ++layer)
    if ((state = c.FindState(stateNameHash, layer)) >= 0) return true;
  return false;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  return Play(AnimatorStringToHash(stateName), layer, normalizedTime);
}

bool Animator::Play(int32_t stateNameHash, int layer, float normalizedTime) {
  EnsureBound();
  if (runtimeAnimatorController == nullptr) return false;
  int state = -1;
  if (!ResolveLayer(stateNameHash, layer, state)) return false;
  // Replacing the whole record also drops a transition in progress on this layer.
  LayerState s;
  s.state = state;
  s.normalizedTime = normalizedTime;
  layers_[static_cast<size_t>(layer)] = s;
  ++playSerial_;
  return true;
}

bool Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
  EnsureBound();
  if (runtimeAnimatorController == nullptr) return false;
  int state = -1;
  if (!ResolveLayer(AnimatorStringToHash(stateName), layer, state)) return false;
  const AnimatorState* from = Current(layer).first;
  // The duration is a fraction of the state being left: 0.25 of a 2 second state blends for 0.5
  // seconds. With no state to leave it is 0, which makes StartTransition switch at once.
  const float seconds = from ? normalizedDuration * from->length : 0.0f;
  StartTransition(layer, state, seconds, normalizedTimeOffset);
  ++playSerial_;
  return true;
}

bool Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTimeOffset) {
  EnsureBound();
  if (runtimeAnimatorController == nullptr) return false;
  int state = -1;
  if (!ResolveLayer(AnimatorStringToHash(stateName), layer, state)) return false;
  StartTransition(layer, state, seconds, normalizedTimeOffset);
  ++playSerial_;
  return true;
}

// Doesn't touch playSerial_: CrossFade and CrossFadeInFixedTime raise it themselves, while
// transitions taken by Advance must not look like a handler's call.
void Animator::StartTransition(int layer, int toState, float seconds, float offset) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  // With no time to blend or nothing to blend from, the target becomes the current state
  // immediately.
  if (seconds <= 0.0f || ls.state < 0) {
    LayerState s;
    s.state = toState;
    s.normalizedTime = offset;
    ls = s;
    return;
  }
  // Cut into a transition in progress: blend on from whichever side dominates by now.
  if (ls.next >= 0 && ls.elapsed >= 0.5f * ls.duration) {
    // In a 0.4 second blend, a cut at 0.3 seconds makes the incoming state the one to leave, while
    // a cut at 0.1 seconds keeps the old one and discards the incoming.
    ls.state = ls.next;
    ls.normalizedTime = ls.nextTime;
  }
  ls.next = toState;
  ls.nextTime = offset;
  ls.elapsed = 0.0f;
  ls.duration = seconds;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // During a blend this is still the state being left; the target becomes current when the blend
  // ends.
  const auto [s, time] = Current(layer);
  if (s == nullptr) return {};
  return {s->name, s->nameHash, time, s->length, s->speed, s->loop};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  // A true answer also means the animator is bound and the layer is in range, which the indexing
  // below relies on.
  if (!IsInTransition(layer)) return {};
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimatorState& s =
      runtimeAnimatorController->layer(layer).states[static_cast<size_t>(ls.next)];
  return {s.name, s.nameHash, ls.nextTime, s.length, s.speed, s.loop};
}

bool Animator::IsInTransition(int layer) const {
  return IsBound() && layer >= 0 && static_cast<size_t>(layer) < layers_.size() &&
         layers_[static_cast<size_t>(layer)].next >= 0;
}

const std::string& Animator::currentStateName(int layer) const {
  // Static because the function returns a reference, which must outlive the call when there is no
  // state.
  static const std::string kNone;
  const AnimatorState* s = Current(layer).first;
  return s ? s->name : kNone;
}

float Animator::normalizedTime(int layer) const {
  return Current(layer).second;
}

bool Animator::HasState(int layer, int32_t stateNameHash) const {
  return runtimeAnimatorController != nullptr &&
         runtimeAnimatorController->FindState(stateNameHash, layer) >= 0;
}

int Animator::layerCount() const {
  return runtimeAnimatorController ? runtimeAnimatorController->layerCount() : 0;
}

float Animator::GetLayerWeight(int layer) const {
  // The base layer has full weight whatever the controller says; SetLayerWeight ignores it and
  // WritePose applies the same rule.
  if (layer == 0) return 1.0f;
  if (runtimeAnimatorController == nullptr || layer < 0 || layer >= layerCount()) return 0.0f;
  if (IsBound() && static_cast<size_t>(layer) < layerWeights_.size())
    return layerWeights_[static_cast<size_t>(layer)];
  return runtimeAnimatorController->layer(layer).defaultWeight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureBound();
  if (layer <= 0 || static_cast<size_t>(layer) >= layerWeights_.size()) return;
  layerWeights_[static_cast<size_t>(layer)] = std::clamp(weight, 0.0f, 1.0f);
}

// ---- Parameters ----

Animator::ParameterValue* Animator::Parameter(int32_t nameHash, AnimatorParameterType type) {
  // Binding first keeps parameters_ as long as the controller's list, so an index found there fits
  // here. An unknown name or another type gives null, and the setters then do nothing: SetBool on
  // a trigger has no effect.
  EnsureBound();
  if (runtimeAnimatorController == nullptr) return nullptr;
  const int index = runtimeAnimatorController->FindParameter(nameHash);
  if (index < 0 || runtimeAnimatorController->parameters()[static_cast<size_t>(index)].type != type)
    return nullptr;
  return &parameters_[static_cast<size_t>(index)];
}

// Reads without binding, so a value asked for before the first step is the controller's default,
// with triggers unset.
bool Animator::ValueOf(int32_t nameHash, ParameterValue& value, AnimatorParameterType& type) const {
  if (runtimeAnimatorController == nullptr) return false;
  const int index = runtimeAnimatorController->FindParameter(nameHash);
  if (index < 0) return false;
  const AnimatorParameter& p = runtimeAnimatorController->parameters()[static_cast<size_t>(index)];
  type = p.type;
  if (IsBound() && static_cast<size_t>(index) < parameters_.size())
    value = parameters_[static_cast<size_t>(index)];
  else
    value = {p.defaultFloat, p.defaultInt, p.defaultBool && p.type == AnimatorParameterType::Bool};
  return true;
}

void Animator::SetFloat(int32_t nameHash, float value) {
  if (ParameterValue* p = Parameter(nameHash, AnimatorParameterType::Float)) p->f = value;
}

void Animator::SetInteger(int32_t nameHash, int value) {
  if (ParameterValue* p = Parameter(nameHash, AnimatorParameterType::Int)) p->i = value;
}

void Animator::SetBool(int32_t nameHash, bool value) {
  if (ParameterValue* p = Parameter(nameHash, AnimatorParameterType::Bool)) p->b = value;
}

void Animator::SetTrigger(int32_t nameHash) {
  // The trigger stays set across frames until a transition that names it is taken or ResetTrigger
  // clears it.
  if (ParameterValue* p = Parameter(nameHash, AnimatorParameterType::Trigger)) p->b = true;
}

void Animator::ResetTrigger(int32_t nameHash) {
  if (ParameterValue* p = Parameter(nameHash, AnimatorParameterType::Trigger)) p->b = false;
}

float Animator::GetFloat(int32_t nameHash) const {
  ParameterValue v;
  AnimatorParameterType type{};
  return ValueOf(nameHash, v, type) && type == AnimatorParameterType::Float ? v.f : 0.0f;
}

int Animator::GetInteger(int32_t nameHash) const {
  ParameterValue v;
  AnimatorParameterType type{};
  return ValueOf(nameHash, v, type) && type == AnimatorParameterType::Int ? v.i : 0;
}

bool Animator::GetBool(int32_t nameHash) const {
  ParameterValue v;
  AnimatorParameterType type{};
  if (!ValueOf(nameHash, v, type)) return false;
  // Reads triggers as well as bools, although SetBool writes bools alone.
  return (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) && v.b;
}

// ---- Transitions ----

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // Every condition must hold. An empty list passes, which leaves such a transition to its exit
  // time.
  for (const AnimatorCondition& c : t.conditions) {
    const ParameterValue& v = parameters_[static_cast<size_t>(c.parameterIndex)];
    const bool isInt =
        runtimeAnimatorController->parameters()[static_cast<size_t>(c.parameterIndex)].type ==
        AnimatorParameterType::Int;
    // Greater and Less compare as floats, so an int 3 is greater than a threshold of 2.5.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Equality works on the int value with the threshold cut to a whole number, so 2.9 matches
        // 2.
        holds = v.i == static_cast<int>(c.threshold);
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v.i != static_cast<int>(c.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::TakeTransitions(int layer, float before) {
  const AnimatorControllerLayer& def = runtimeAnimatorController->layer(layer);
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimatorState& current = def.states[static_cast<size_t>(ls.state)];
  // Transitions from any state (negative fromState) come first, then those of the current state,
  // each in list order. The first that passes wins.
  for (const bool anyState : {true, false}) {
    for (const AnimatorTransition& t : def.transitions) {
      if (anyState != (t.fromState < 0)) continue;
      if (!anyState && t.fromState != ls.state) continue;
      // Without this, a condition that stays true would enter the same state again each time its
      // blend ended.
      if (anyState && t.toState == ls.state && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitTimeReached(current, before, ls.normalizedTime, t.exitTime))
        continue;
      if (!ConditionsHold(t)) continue;
      // Triggers are used up by the transition taken, not by ones merely tested, so a trigger can
      // wait for an exit time. Parameters are shared between layers: once a lower layer uses a
      // trigger, higher ones see it unset in the same step.
      for (const AnimatorCondition& c : t.conditions) {
        const auto& p =
            runtimeAnimatorController->parameters()[static_cast<size_t>(c.parameterIndex)];
        if (p.type == AnimatorParameterType::Trigger)
          parameters_[static_cast<size_t>(c.parameterIndex)].b = false;
      }
      const float seconds = t.hasFixedDuration ? t.duration : t.duration * current.length;
      StartTransition(layer, t.toState, seconds, t.offset);
      // One transition per layer and step; ls and current no longer describe the situation the
      // loop was testing.
      return;
    }
  }
}

// ---- Frame ----

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
  // Leaves before binding the clip when there is nothing to fire.
  if (state.motion == nullptr || state.motion->events().empty()) return;
  bindings_.SetRoot(&gameObject());
  bindings_.FireEvents(bindings_.Bind(state.motion), from, to);
}

void Animator::Advance(float seconds) {
  EnsureBound();
  if (runtimeAnimatorController == nullptr) return;
  // Held for the step: an event handler may swap the controller, which ends the step.
  const std::shared_ptr<const AnimatorController> controller = runtimeAnimatorController;
  // The animator's speed scales state times and blend progress alike; a state's own speed, applied
  // in StepTime, changes that state's time alone. At speed 2 a 0.5 second blend lasts 0.25
  // seconds.
  const float dt = seconds * speed;
  for (size_t l = 0; l < layers_.size(); ++l) {
    if (runtimeAnimatorController != controller) return;
    const auto& states = controller->layer(static_cast<int>(l)).states;
    LayerState& ls = layers_[l];
    if (ls.state < 0 || static_cast<size_t>(ls.state) >= states.size()) continue;
    const AnimatorState& current = states[static_cast<size_t>(ls.state)];
    const float before = ls.normalizedTime;
    ls.normalizedTime = StepTime(current, before, dt);
    // Copied out because a handler may change the layer record before the later uses.
    const float after = ls.normalizedTime;
    const AnimatorState* next = nullptr;
    float nextBefore = 0.0f;
    float nextAfter = 0.0f;
    if (ls.next >= 0) {
      next = &states[static_cast<size_t>(ls.next)];
      nextBefore = ls.nextTime;
      ls.nextTime = nextAfter = StepTime(*next, nextBefore, dt);
      // Backward play rewinds the states but doesn't undo the blend.
      ls.elapsed += std::max(dt, 0.0f);
    }
    // Handlers may Play or CrossFade: then this layer's step is over.
    const uint64_t serial = playSerial_;
    FireEvents(current, before, after);
    // Ends this layer only; the remaining layers still take their step, and the pose is written
    // with whatever the handler set.
    if (playSerial_ != serial) continue;
    if (next != nullptr) FireEvents(*next, nextBefore, nextAfter);
    if (playSerial_ != serial) continue;
    // Fetched again, as handlers may have made layers_ grow and move.
    LayerState& now = layers_[l];
    if (now.next >= 0) {
      if (now.elapsed >= now.duration) {
        // The target keeps the time it reached during the blend, so its clip doesn't jump. Its own
        // transitions are first looked at in the next step, since none are tested while a blend
        // runs.
        LayerState done;
        done.state = now.next;
        done.normalizedTime = now.nextTime;
        now = done;
      }
    } else {
      TakeTransitions(static_cast<int>(l), before);
    }
  }
  // Written once, after all layers have moved.
  if (runtimeAnimatorController == controller) WritePose();
}

void Animator::WritePose() {
  const AnimatorController& c = *runtimeAnimatorController;
  bindings_.SetRoot(&gameObject());
  for (size_t l = 0; l < layers_.size(); ++l) {
    const float weight = l == 0 ? 1.0f : layerWeights_[l];
    const LayerState& ls = layers_[l];
    const auto& states = c.layer(static_cast<int>(l)).states;
    if (weight <= 0.0f || ls.state < 0) continue;
    const AnimatorState& current = states[static_cast<size_t>(ls.state)];
    const AnimatorState* next = ls.next >= 0 ? &states[static_cast<size_t>(ls.next)] : nullptr;
    // A layer with no clip on either side writes nothing and leaves the result of the layers
    // below.
    if (current.motion == nullptr && (next == nullptr || next->motion == nullptr)) continue;
    // At 0.1 seconds into a 0.4 second blend progress is 0.25. On a layer of weight 0.5 the
    // current clip then gets 0.375 and the next 0.125, leaving 0.5 to PoseRemainder::Current.
    const float progress =
        next ? std::clamp(ls.duration > 0.0f ? ls.elapsed / ls.duration : 1.0f, 0.0f, 1.0f) : 0.0f;
    // Each layer is its own pose, applied before the next begins, so higher layers go on top of
    // lower ones. Clip times use the motion's length, which may differ from the state's.
    bindings_.BeginPose();
    if (current.motion != nullptr)
      bindings_.AddPose(bindings_.Bind(current.motion),
                        PoseFraction(current.loop, ls.normalizedTime) * current.motion->length(),
                        (1.0f - progress) * weight);
    if (next != nullptr && next->motion != nullptr)
      bindings_.AddPose(bindings_.Bind(next->motion),
                        PoseFraction(next->loop, ls.nextTime) * next->motion->length(),
                        progress * weight);
    bindings_.ApplyPose(PoseRemainder::Current);
  }
}

void Animator::OnEnable() {
  // The reset waits until the object is enabled again, so the last state and parameters can still
  // be read while it is disabled.
  if (resetOnEnable_) EnterDefaults();
  resetOnEnable_ = false;
  World::Current().Service<AnimationService>().Register(*this);
}

void Animator::OnDisable() {
  // The null check lets an animator be disabled when the world has no animation service.
  if (auto* service = World::Current().TryService<AnimationService>()) service->Unregister(*this);
  resetOnEnable_ = !keepAnimatorStateOnDisable;
}

}  // namespace engine
