/*
 * Resolves clips against one object hierarchy, mixes their sampled values and dispatches their
 * events. Bind turns each curve into a slot holding a channel index, and clips that key the same
 * path share that channel, which is where their weighted values meet. AddPose accumulates into
 * channels and lists the ones it touched; ApplyPose writes those to the objects and resets them.
 * FireEvents works apart from the pose, using event slots cached per clip. Binding indices last
 * until SetRoot changes the root.
 */
#include "engine/anim/clip_bindings.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animatable.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {

// Weights this close to 1 count as full, so float dust from fades never lets the rest pose in.
constexpr float kFullWeight = 1.0f - 1e-5f;

// A huge step (a long hitch at high speed) raises the events of this many passes at most.
constexpr int kMaxPassesPerStep = 64;

// `sum` already holds value times weight, so only the base still needs scaling. A value of 8 at
// weight 0.25 over a base of 4 gives 2 + 0.75 * 4 = 5; at full weight or above, dividing gives the
// weighted average and the base drops out.
glm::vec3 Blend(const glm::vec3& sum, float weight, const glm::vec3& base) {
  return weight >= kFullWeight ? sum / weight : sum + (1.0f - weight) * base;
}

// Unlike Blend, this never divides by the weight, since the final normalisation removes any scale.
glm::quat BlendRotation(const glm::vec4& sum, float weight, const glm::quat& base) {
  glm::vec4 q = sum;
  if (weight < kFullWeight) {
    glm::vec4 b(base.x, base.y, base.z, base.w);
    // The base must lie on the same side as the sum, or the two would partly cancel and skew the
    // blend.
    if (glm::dot(q, b) < 0.0f) b = -b;
    q += (1.0f - weight) * b;
  }
  const float len = glm::length(q);
  // Contributions can cancel to zero length, which cannot be normalised, so the base rotation
  // stands in.
  if (len <= 0.0f) return base;
  q /= len;
  return glm::quat(q.w, q.x, q.y, q.z);
}

}  // namespace

// A null root always clears, and so does a new root after the old one was destroyed. Clearing
// drops the cached rest poses and makes earlier binding indices meaningless, so callers must bind
// their clips again.
void ClipBindings::SetRoot(GameObject* root) {
  if (root != nullptr && root_.Get() == root) return;
  root_ = root;
  receiver_ = nullptr;
  bound_.clear();
  transforms_.clear();
  floats_.clear();
  transformByPath_.clear();
  floatByName_.clear();
  touchedTransforms_.clear();
  touchedFloats_.clear();
}

// Walks one child name per segment and gives null at the first one missing. Empty segments are
// skipped, so "A//B" finds the same object as "A/B", and an empty path returns the root.
GameObject* ClipBindings::FindPath(const std::string& path) const {
  GameObject* o = root_.Get();
  size_t start = 0;
  while (o != nullptr && start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      Transform* child = o->transform().Find(path.substr(start, end - start));
      o = child ? &child->gameObject() : nullptr;
    }
    start = end + 1;
  }
  return o;
}

// Failed lookups are cached as -1 too, so an object added later under that path stays unanimated
// until the root changes. Callers keep indices rather than pointers because transforms_ may
// reallocate as it grows.
int ClipBindings::TransformChannelFor(const std::string& path) {
  if (const auto it = transformByPath_.find(path); it != transformByPath_.end()) return it->second;
  GameObject* o = FindPath(path);
  int index = -1;
  if (o != nullptr) {
    const Transform& t = o->transform();
    TransformChannel c;
    c.object = o;
    // The rest pose is whatever the object holds at this moment, so it should be bound before
    // something else moves it away from its intended rest.
    c.restPosition = t.localPosition();
    c.restRotation = t.localRotation();
    c.restScale = t.localScale();
    transforms_.push_back(c);
    index = static_cast<int>(transforms_.size()) - 1;
  }
  transformByPath_.emplace(path, index);
  return index;
}

int ClipBindings::FloatChannelFor(const std::string& path, const std::string& property) {
  // The separator keeps pairs such as "a" + "bc" and "ab" + "c" from sharing a key.
  const std::string key = path + '\n' + property;
  if (const auto it = floatByName_.find(key); it != floatByName_.end()) return it->second;
  int index = -1;
  if (GameObject* o = FindPath(path)) {
    for (const auto& component : o->components()) {
      auto* animatable = dynamic_cast<AnimatableProperties*>(component.get());
      float* value = animatable ? animatable->FindAnimatableFloat(property) : nullptr;
      // The first component that exposes the property wins; later ones with the same name are not
      // driven.
      if (value == nullptr) continue;
      floats_.push_back({component.get(), value, *value});
      index = static_cast<int>(floats_.size()) - 1;
      break;
    }
  }
  floatByName_.emplace(key, index);
  return index;
}

// Clips are matched by pointer, so two equal clips built separately get separate bindings.
int ClipBindings::Bind(const std::shared_ptr<const Clip>& clip) {
  if (clip == nullptr) return -1;
  for (size_t i = 0; i < bound_.size(); ++i)
    if (bound_[i].clip == clip) return static_cast<int>(i);
  Bound b;
  b.clip = clip;
  b.slots.reserve(clip->curves().size());
  for (const ClipCurve& curve : clip->curves()) {
    const int channel = curve.target == CurveTarget::Float
                            ? FloatChannelFor(curve.path, curve.property)
                            : TransformChannelFor(curve.path);
    // Unresolved curves still get a slot with channel -1, because AddPose pairs slots[i] with
    // curves[i]. For the same reason a clip must not gain curves once bound.
    b.slots.push_back({channel, curve.target});
  }
  bound_.push_back(std::move(b));
  return static_cast<int>(bound_.size()) - 1;
}

// Resets only the channels listed as touched, so the cost follows what was animated rather than
// everything bound.
void ClipBindings::BeginPose() {
  for (const int i : touchedTransforms_) {
    TransformChannel& c = transforms_[static_cast<size_t>(i)];
    c.position = glm::vec3(0.0f);
    c.rotation = glm::vec4(0.0f);
    c.scale = glm::vec3(0.0f);
    c.positionWeight = c.rotationWeight = c.scaleWeight = 0.0f;
    c.touched = false;
  }
  for (const int i : touchedFloats_) {
    FloatChannel& c = floats_[static_cast<size_t>(i)];
    c.sum = c.weight = 0.0f;
    c.touched = false;
  }
  touchedTransforms_.clear();
  touchedFloats_.clear();
}

void ClipBindings::AddPose(int binding, float clipSeconds, float weight) {
  if (binding < 0 || static_cast<size_t>(binding) >= bound_.size() || weight <= 0.0f) return;
  const Bound& b = bound_[static_cast<size_t>(binding)];
  const std::vector<ClipCurve>& curves = b.clip->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const Slot slot = b.slots[i];
    if (slot.channel < 0) continue;
    const glm::vec4 v = curves[i].Sample(clipSeconds);
    if (slot.target == CurveTarget::Float) {
      FloatChannel& c = floats_[static_cast<size_t>(slot.channel)];
      // The flag keeps a channel listed once however many clips contribute to it.
      if (!c.touched) touchedFloats_.push_back(slot.channel);
      c.touched = true;
      c.sum += weight * v.x;
      c.weight += weight;
      continue;
    }
    TransformChannel& c = transforms_[static_cast<size_t>(slot.channel)];
    if (!c.touched) touchedTransforms_.push_back(slot.channel);
    c.touched = true;
    switch (slot.target) {
      case CurveTarget::Position:
        c.position += weight * glm::vec3(v);
        c.positionWeight += weight;
        break;
      case CurveTarget::Rotation:
        // Quaternions q and -q are one rotation: sum them on one side so they never cancel.
        c.rotation += (glm::dot(c.rotation, v) < 0.0f ? -weight : weight) * v;
        // The weight counts in full even when the sign was flipped, as the rotation contributed is
        // the same.
        c.rotationWeight += weight;
        break;
      case CurveTarget::Scale:
        c.scale += weight * glm::vec3(v);
        c.scaleWeight += weight;
        break;
      case CurveTarget::Float:
        break;
    }
  }
}

// Each property is gated by its own weight, so a clip that keys only rotation leaves position and
// scale alone. With Current, the base is read from the object just before it is overwritten.
void ClipBindings::ApplyPose(PoseRemainder remainder) {
  const bool rest = remainder == PoseRemainder::Rest;
  for (const int i : touchedTransforms_) {
    const TransformChannel& c = transforms_[static_cast<size_t>(i)];
    GameObject* o = c.object.Get();
    if (o == nullptr) continue;
    Transform& t = o->transform();
    if (c.positionWeight > 0.0f)
      t.SetLocalPosition(
          Blend(c.position, c.positionWeight, rest ? c.restPosition : t.localPosition()));
    if (c.rotationWeight > 0.0f)
      t.SetLocalRotation(
          BlendRotation(c.rotation, c.rotationWeight, rest ? c.restRotation : t.localRotation()));
    if (c.scaleWeight > 0.0f)
      t.SetLocalScale(Blend(c.scale, c.scaleWeight, rest ? c.restScale : t.localScale()));
  }
  for (const int i : touchedFloats_) {
    const FloatChannel& c = floats_[static_cast<size_t>(i)];
    // `value` points into the component, so the owner must be checked before it is dereferenced.
    if (c.owner.Get() == nullptr) continue;
    const float base = rest ? c.rest : *c.value;
    *c.value = c.weight >= kFullWeight ? c.sum / c.weight : c.sum + (1.0f - c.weight) * base;
  }
  // Leaves the accumulators empty, so a second ApplyPose without new poses writes nothing.
  BeginPose();
}

// An absent or destroyed receiver is looked up again on each call, so one added to the root later
// is picked up.
AnimationEventReceiver* ClipBindings::Receiver() {
  if (AnimationEventReceiver* r = receiver_.Get()) return r;
  GameObject* root = root_.Get();
  receiver_ = root ? root->GetComponent<AnimationEventReceiver>() : nullptr;
  return receiver_.Get();
}

// The window is half-open so that consecutive steps share no event: one exactly at `toNormalized`
// is left to the step that starts there.
void ClipBindings::FireEvents(int binding, float fromNormalized, float toNormalized) {
  if (binding < 0 || static_cast<size_t>(binding) >= bound_.size()) return;
  if (!(toNormalized > fromNormalized)) return;
  Bound& b = bound_[static_cast<size_t>(binding)];
  if (b.clip->events().empty()) return;
  AnimationEventReceiver* receiver = Receiver();
  if (receiver == nullptr) return;
  // Slots belong to one receiver at one table version, so they are resolved again when either
  // changes.
  if (b.eventsReceiver.Get() != receiver || b.eventsVersion != receiver->events.version() ||
      b.eventSlots.size() != b.clip->events().size()) {
    b.eventSlots.clear();
    for (const ClipEvent& e : b.clip->events())
      b.eventSlots.push_back(receiver->events.Resolve(e.function));
    b.eventsReceiver = receiver;
    b.eventsVersion = receiver->events.version();
  }
  // Copies: a handler may play other clips (binding more of them) or rebind the receiver.
  const std::shared_ptr<const Clip> clip = b.clip;
  const std::vector<int> slots = b.eventSlots;
  const Ref<AnimationEventReceiver> target = receiver;
  const uint32_t version = b.eventsVersion;
  const auto& events = clip->events();
  double firstPass = 0.0;
  double lastPass = 0.0;
  // A one-shot only has pass 0, so counting on past 1 raises nothing again. A loop stepping from
  // 0.8 to 2.3 visits passes 0 to 2; an event at 0.5 is tested at 0.5, 1.5 and 2.5 and fires once,
  // at 1.5.
  if (clip->loop()) {
    firstPass = std::floor(static_cast<double>(fromNormalized));
    lastPass =
        std::min(std::floor(static_cast<double>(toNormalized)), firstPass + kMaxPassesPerStep);
  }
  for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
    for (size_t i = 0; i < events.size(); ++i) {
      const double t = pass + static_cast<double>(events[i].normalizedTime);
      if (t < fromNormalized || t >= toNormalized) continue;
      // Fetched anew for each event, because the previous handler may have destroyed the receiver.
      AnimationEventReceiver* r = target.Get();
      if (r == nullptr) return;
      // A handler that rebound names of the table invalidates the resolved slots.
      const int slot =
          r->events.version() == version ? slots[i] : r->events.Resolve(events[i].function);
      r->events.Invoke(slot, events[i].argument);
    }
  }
}

}  // namespace engine
