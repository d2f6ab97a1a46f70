// One fixed step: Bullet's step, writing dynamic bodies back, finding trigger and collision
// pairs, and telling listeners.

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_scene.h"

namespace engine::detail {
namespace {

// Bullet keeps contact points a little apart before it drops them; closer than this counts as
// touching, so a resting body keeps its collision pair.
constexpr float kContactSlop = 0.01f;
// Broadphase boxes may be a rounding error smaller than the shapes (see physics_queries.cpp).
constexpr float kBroadphaseSlop = 0.01f;

// Only asks whether two shapes touch; Bullet's algorithms report points through this.
struct OverlapResult : btManifoldResult {
  using btManifoldResult::btManifoldResult;
  void addContactPoint(const btVector3& /*normal*/, const btVector3& /*point*/,
                       btScalar depth) override {
    if (depth <= 0.0f) touching = true;
  }
  bool touching = false;
};

struct CollectObjects : btBroadphaseAabbCallback {
  explicit CollectObjects(std::vector<const btCollisionObject*>& o) : out(o) {}
  bool process(const btBroadphaseProxy* proxy) override {
    out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*>& out;
};

// Whether components of this class take physics callbacks. Most components on physics objects
// (transforms, colliders, bodies) do not, and a failed cross-cast walks the whole class graph.
bool MayListen(const Component& component) {
  static std::unordered_map<std::type_index, bool> known;
  const std::type_index type(typeid(component));
  auto it = known.find(type);
  if (it == known.end())
    it = known.emplace(type, dynamic_cast<const PhysicsListener*>(&component) != nullptr).first;
  return it->second;
}

void AddListeners(const GameObject& object, bool screen, Listeners& out) {
  for (const auto& c : object.components()) {
    if (screen && !MayListen(*c)) continue;
    if (auto* l = dynamic_cast<PhysicsListener*>(c.get())) out.emplace_back(c.get(), l);
  }
}

// The other object whose listeners hear a collider: its body's, when that is another one.
const GameObject* BodyObjectOf(const Collider& collider, const Rigidbody* body) {
  return body != nullptr && &body->gameObject() != &collider.gameObject() ? &body->gameObject()
                                                                          : nullptr;
}

// Listeners of one side: the collider's object, then its body's object when that is another.
void ListenersOf(const Collider& collider, const Rigidbody* body, bool screen, Listeners& out) {
  out.clear();
  AddListeners(collider.gameObject(), screen, out);
  if (const GameObject* other = BodyObjectOf(collider, body)) AddListeners(*other, screen, out);
}

ComponentsMark MarkOf(const GameObject* object) {
  if (object == nullptr || object->components().empty()) return {};
  return {object->components().size(), object->components().back()->id()};
}

// Returns whether anyone was told.
template <class Call>
bool Tell(const Listeners& listeners, Call&& call) {
  bool told = false;
  for (const auto& [ref, listener] : listeners) {
    Component* c = ref.Get();
    // An object being deactivated or destroyed may still have components not yet disabled.
    if (c == nullptr || !c->isActiveAndEnabled() || !c->gameObject().activeInHierarchy()) continue;
    call(*listener);
    told = true;
  }
  return told;
}

// Pairs in `now` but not in `before` go to `added`, the reverse to `removed`, both to `kept`.
void Diff(const std::vector<PairState>& before, const std::vector<PairState>& now,
          std::vector<size_t>& added, std::vector<size_t>& removed, std::vector<size_t>& kept) {
  size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (j == now.size() || (i < before.size() && before[i] < now[j])) {
      removed.push_back(i++);
    } else if (i == before.size() || now[j] < before[i]) {
      added.push_back(j++);
    } else {
      kept.push_back(j);
      ++i;
      ++j;
    }
  }
}

Event MakeEvent(EventKind kind, const PairState& pair) {
  Event e;
  e.kind = kind;
  e.pair = pair;
  return e;
}

}  // namespace

void PhysicsScene::FixedStep(float dt) {
  if (!(dt > 0.0f)) return;
  Sync(true);
  for (auto& b : bodies_)
    if (b->body) {
      b->preStepVelocity = b->body->getLinearVelocity();
      b->awakeBeforeStep = b->body->isActive();
    }
  world_->stepSimulation(dt, 0);
  WriteBack();
  if (options_.narrowResync) {
    SyncAfterStep();
  } else {
    Sync(false);
  }

  // Last step's buffers are reused; this step's lists become the scene's at the end.
  std::vector<PairState> triggers = std::move(spareTriggers_);
  std::vector<PairState> collisions = std::move(spareCollisions_);
  std::vector<Event> events = std::move(spareEvents_);
  triggers.clear();
  collisions.clear();
  events.clear();
  FindTriggerPairs(triggers);
  FindCollisionPairs(collisions);

  std::vector<size_t> added, removed, kept;
  Diff(triggerPairs_, triggers, added, removed, kept);
  for (size_t i : removed) events.push_back(MakeEvent(EventKind::TriggerExit, triggerPairs_[i]));
  for (size_t i : added) events.push_back(MakeEvent(EventKind::TriggerEnter, triggers[i]));
  for (size_t i : kept) events.push_back(MakeEvent(EventKind::TriggerStay, triggers[i]));
  added.clear();
  removed.clear();
  kept.clear();
  Diff(collisionPairs_, collisions, added, removed, kept);
  for (size_t i : removed)
    events.push_back(MakeEvent(EventKind::CollisionExit, collisionPairs_[i]));
  auto withContacts = [&](EventKind kind, size_t i) {
    Event e = MakeEvent(kind, collisions[i]);
    e.contactsBegin = pairContacts_[i].first;
    e.contactsEnd = pairContacts_[i].second;
    e.relativeVelocity = pairVelocity_[i];
    events.push_back(std::move(e));
  };
  for (size_t i : added) withContacts(EventKind::CollisionEnter, i);
  for (size_t i : kept) withContacts(EventKind::CollisionStay, i);

  triggerPairs_.swap(triggers);
  collisionPairs_.swap(collisions);
  spareTriggers_ = std::move(triggers);
  spareCollisions_ = std::move(collisions);
  Deliver(events);
  spareEvents_ = std::move(events);
}

// A sleeping body has not moved, and nothing moves its object from above: its transform already
// says where it is.
bool PhysicsScene::Resting(const BodyRec& rec) {
  return !rec.body->isActive() && !rec.underBody;
}

void PhysicsScene::WriteBack() {
  // Parents first, so a child body's world pose is set after its parent has moved.
  for (BodyRec* b : writeOrder_) {
    if (!b->inWorld || Resting(*b)) continue;
    const btTransform& frame = b->body->getWorldTransform();
    const glm::quat rotation = ToGlm(frame.getRotation());
    const glm::vec3 position = ToGlm(frame.getOrigin()) - rotation * b->com;
    b->rb->transform().SetPositionAndRotation(position, rotation);
  }
  // Their boxes in the broadphase are still where the step began; Bullet refreshes those of awake
  // bodies at the start of its next step, and RefreshBoxes does it before anything else reads them.
  boxesBehind_ = true;
  // What the transforms read now is what the simulation wrote, not a teleport.
  for (BodyRec* b : writeOrder_) {
    if (b->inWorld && !Resting(*b)) b->seen = ComposePose(b->rb->gameObject(), nullptr, nullptr);
  }
}

void PhysicsScene::RefreshBoxes(bool onlyAsleep) {
  if (!boxesBehind_) return;
  for (auto& b : bodies_) {
    // Only dynamic bodies are moved by the step (kinematic ones by the sync, which refreshes them).
    if (!b->inWorld || b->bulletMode != 0 || !b->awakeBeforeStep) continue;
    if (onlyAsleep && b->body->isActive()) continue;
    world_->updateSingleAabb(b->body.get());
  }
  if (!onlyAsleep) boxesBehind_ = false;
}

void PhysicsScene::SyncAfterStep() {
  // Between the step's sync and here only WriteBack ran: what it can have moved are colliders
  // that follow a body without being part of its shape (triggers, concave meshes) and bodies
  // whose objects hang below a dynamic body.
  for (auto& c : colliders_)
    if (c->body != nullptr && !c->inCompound) SyncCollider(*c);
  for (auto& b : bodies_)
    if (b->underBody) SyncBody(*b, false);
  for (auto& b : bodies_)
    if (b->compoundDirty) RebuildCompound(*b);
  retired_.clear();
  if (writeOrderDirty_) UpdateWriteOrder();
  SyncJoints();
}

PairState PhysicsScene::MakePair(const ColliderRec& a, const ColliderRec& b) const {
  const ColliderRec& lo = a.order < b.order ? a : b;
  const ColliderRec& hi = a.order < b.order ? b : a;
  PairState p;
  p.a = lo.order;
  p.b = hi.order;
  p.ca = lo.collider;
  p.cb = hi.collider;
  p.ba = lo.body != nullptr ? lo.body->rb : nullptr;
  p.bb = hi.body != nullptr ? hi.body->rb : nullptr;
  return p;
}

void PhysicsScene::FindTriggerPairs(std::vector<PairState>& out) {
  std::vector<const btCollisionObject*> candidates;
  CollectObjects collect(candidates);
  for (const auto& up : colliders_) {
    const ColliderRec& t = *up;
    if (!t.isTrigger || !t.present || !t.inWorld) continue;
    RefreshBoxes(false);
    btVector3 min, max;
    DimsAabb(t.dims, FrameOf(t), min, max);
    const btVector3 slop(kBroadphaseSlop, kBroadphaseSlop, kBroadphaseSlop);
    min -= slop;
    max += slop;
    candidates.clear();
    broadphase_->aabbTest(min, max, collect);
    for (const btCollisionObject* object : candidates) {
      ForEachRecOf(object, [&](const ColliderRec& o) {
        if (&o == &t || !o.present) return;
        if (o.isTrigger && o.order < t.order) return;  // that trigger's own pass has it
        if (t.body == nullptr && o.body == nullptr) return;
        if (t.body != nullptr && t.body == o.body) return;
        if (!LayersCollide(t.layer, o.layer)) return;
        if (ShapesOverlap(t, o)) out.push_back(MakePair(t, o));
      });
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(),
                        [](const PairState& x, const PairState& y) { return x.SameKey(y); }),
            out.end());
}

bool PhysicsScene::ShapesOverlap(const ColliderRec& a, const ColliderRec& b) const {
  const btTransform fa = FrameOf(a);
  const btTransform fb = FrameOf(b);
  const btCollisionObject* oa = a.inCompound ? a.body->body.get() : a.object.get();
  const btCollisionObject* ob = b.inCompound ? b.body->body.get() : b.object.get();
  const btCollisionObjectWrapper wa(nullptr, a.shape.get(), oa, fa, -1, -1);
  const btCollisionObjectWrapper wb(nullptr, b.shape.get(), ob, fb, -1, -1);
  btCollisionAlgorithm* algorithm =
      dispatcher_->findAlgorithm(&wa, &wb, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
  if (algorithm == nullptr) return false;
  OverlapResult result(&wa, &wb);
  algorithm->processCollision(&wa, &wb, world_->getDispatchInfo(), &result);
  algorithm->~btCollisionAlgorithm();
  dispatcher_->freeCollisionAlgorithm(algorithm);
  return result.touching;
}

namespace {

const ColliderRec* RecFor(const btCollisionObject* object, int index) {
  if (object->getUserIndex() != static_cast<int>(RecKind::Body))
    return static_cast<const ColliderRec*>(object->getUserPointer());
  const auto* body = static_cast<const BodyRec*>(object->getUserPointer());
  if (body->children.empty()) return nullptr;
  // Compound contacts carry the child index; anything else means the body's first shape.
  if (index >= 0 && static_cast<size_t>(index) < body->children.size())
    return body->children[static_cast<size_t>(index)];
  return body->children.front();
}

// Whether Bullet left this object out of the step: asleep (or static) before and after it. A pair
// whose two sides both were is not tested, and its manifold keeps its contacts as they were.
bool RestedThroughStep(const btCollisionObject* object) {
  if (object->isActive()) return false;
  if (object->getUserIndex() != static_cast<int>(RecKind::Body)) return true;
  return !static_cast<const BodyRec*>(object->getUserPointer())->awakeBeforeStep;
}

}  // namespace

void PhysicsScene::GatherContacts(const btPersistentManifold& m) {
  for (int j = 0; j < m.getNumContacts(); ++j) {
    const btManifoldPoint& pt = m.getContactPoint(j);
    if (pt.getDistance() > kContactSlop) continue;
    const ColliderRec* r0 = RecFor(m.getBody0(), pt.m_index0);
    const ColliderRec* r1 = RecFor(m.getBody1(), pt.m_index1);
    if (r0 == nullptr || r1 == nullptr || r0 == r1 || r0->isTrigger || r1->isTrigger) continue;
    const bool swap = r1->order < r0->order;
    FoundContact f{swap ? r1 : r0, swap ? r0 : r1, {}};
    f.contact.point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
    // Bullet's normal points from body 1 towards body 0.
    f.contact.normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
    f.contact.separation = pt.getDistance();
    found_.push_back(f);
  }
}

void PhysicsScene::FindCollisionPairs(std::vector<PairState>& out) {
  // Contacts are gathered in manifold order as runs of one collider pair; sorting the runs (and
  // not each point) by pair, with ties in gathering order, groups every pair's points in the
  // order they were found.
  found_.swap(lastFound_);
  spans_.swap(lastSpans_);
  found_.clear();
  spans_.clear();
  runs_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    ManifoldSpan span{m, m->getBody0(), m->getBody1(), static_cast<uint32_t>(found_.size()), 0};
    // Manifolds keep their places in Bullet's list unless one is added or dropped.
    const auto index = static_cast<size_t>(i);
    const bool unchanged =
        options_.sleeping && index < lastSpans_.size() && lastSpans_[index].manifold == m &&
        lastSpans_[index].body0 == span.body0 && lastSpans_[index].body1 == span.body1 &&
        RestedThroughStep(span.body0) && RestedThroughStep(span.body1);
    if (unchanged) {
      found_.insert(found_.end(), lastFound_.begin() + lastSpans_[index].begin,
                    lastFound_.begin() + lastSpans_[index].end);
    } else {
      GatherContacts(*m);
    }
    span.end = static_cast<uint32_t>(found_.size());
    spans_.push_back(span);
    for (uint32_t k = span.begin; k < span.end; ++k) {
      const FoundContact& f = found_[k];
      if (!runs_.empty() && found_[runs_.back().begin].a == f.a &&
          found_[runs_.back().begin].b == f.b) {
        runs_.back().end = k + 1;
      } else {
        runs_.push_back({f.a->order, f.b->order, k, k + 1});
      }
    }
  }
  if (!std::is_sorted(runs_.begin(), runs_.end())) std::sort(runs_.begin(), runs_.end());
  contacts_.clear();
  pairContacts_.clear();
  pairVelocity_.clear();
  auto velocityOf = [](const ColliderRec* r) {
    return r->body != nullptr ? r->body->preStepVelocity : btVector3(0, 0, 0);
  };
  for (size_t i = 0; i < runs_.size();) {
    const size_t begin = contacts_.size();
    size_t j = i;
    for (; j < runs_.size() && runs_[j].a == runs_[i].a && runs_[j].b == runs_[i].b; ++j)
      for (uint32_t k = runs_[j].begin; k < runs_[j].end; ++k)
        contacts_.push_back(found_[k].contact);
    const FoundContact& first = found_[runs_[i].begin];
    out.push_back(MakePair(*first.a, *first.b));
    pairContacts_.emplace_back(begin, contacts_.size());
    pairVelocity_.push_back(velocityOf(first.b) - velocityOf(first.a));
    i = j;
  }
}

void PhysicsScene::EndPairsOf(const ColliderRec& rec, std::vector<Event>& exits) {
  auto end = [&](std::vector<PairState>& pairs, EventKind kind) {
    for (const PairState& p : pairs)
      if (p.a == rec.order || p.b == rec.order) exits.push_back(MakeEvent(kind, p));
    std::erase_if(pairs, [&](const PairState& p) { return p.a == rec.order || p.b == rec.order; });
  };
  end(triggerPairs_, EventKind::TriggerExit);
  end(collisionPairs_, EventKind::CollisionExit);
}

void PhysicsScene::Deliver(std::vector<Event>& events) {
  if (events.empty()) return;
  const bool outer = !delivering_;
  delivering_ = true;
  ++listenerEpoch_;  // scripts ran since the last delivery
  for (const Event& e : events) DeliverOne(e);
  if (outer) {
    // Colliders that left during the callbacks end their pairs after this step's news.
    while (!queuedExits_.empty()) {
      std::vector<Event> queued = std::move(queuedExits_);
      queuedExits_.clear();
      for (const Event& e : queued) DeliverOne(e);
    }
    delivering_ = false;
  }
}

void PhysicsScene::DeliverOne(const Event& e) {
  Collider* a = e.pair.ca.Get();
  Collider* b = e.pair.cb.Get();
  if (a == nullptr || b == nullptr) return;
  Listeners scratchA, scratchB;
  const Listeners& la = ListenersFor(*a, e.pair.ba.Get(), scratchA);
  const Listeners& lb = ListenersFor(*b, e.pair.bb.Get(), scratchB);
  if (la.empty() && lb.empty()) return;
  using TriggerCall = void (PhysicsListener::*)(Collider&);
  using CollisionCall = void (PhysicsListener::*)(const Collision&);
  TriggerCall trigger = nullptr;
  CollisionCall collision = nullptr;
  switch (e.kind) {
    case EventKind::TriggerEnter:
      trigger = &PhysicsListener::OnTriggerEnter;
      break;
    case EventKind::TriggerStay:
      trigger = &PhysicsListener::OnTriggerStay;
      break;
    case EventKind::TriggerExit:
      trigger = &PhysicsListener::OnTriggerExit;
      break;
    case EventKind::CollisionEnter:
      collision = &PhysicsListener::OnCollisionEnter;
      break;
    case EventKind::CollisionStay:
      collision = &PhysicsListener::OnCollisionStay;
      break;
    case EventKind::CollisionExit:
      collision = &PhysicsListener::OnCollisionExit;
      break;
  }
  // Both lists are copied: a callback may add components, which renews the cache they live in,
  // or make the collider leave with its record.
  const Listeners tellA = la, tellB = lb;
  bool told = false;
  if (trigger != nullptr) {
    told |= Tell(tellA, [&](PhysicsListener& l) { (l.*trigger)(*b); });
    told |= Tell(tellB, [&](PhysicsListener& l) { (l.*trigger)(*a); });
  } else {
    const Collision forA = ViewOf(e, *a, *b, e.pair.bb.Get(), 1.0f);
    const Collision forB = ViewOf(e, *b, *a, e.pair.ba.Get(), -1.0f);
    told |= Tell(tellA, [&](PhysicsListener& l) { (l.*collision)(forA); });
    told |= Tell(tellB, [&](PhysicsListener& l) { (l.*collision)(forB); });
  }
  // A callback may have added or removed components anywhere: caches are checked again.
  if (told) ++listenerEpoch_;
}

const Listeners& PhysicsScene::ListenersFor(const Collider& collider, const Rigidbody* body,
                                            Listeners& scratch) {
  ColliderRec* rec = collider.record_;
  if (rec == nullptr || !options_.cachedListeners) {
    ListenersOf(collider, body, options_.cachedListeners, scratch);
    return scratch;
  }
  // Within one delivery, a cache checked since the last callback ran is still right; otherwise
  // the marks tell whether components came or went.
  ListenerCache& cache = rec->listeners;
  if (cache.valid && cache.checkedAt == listenerEpoch_ && cache.body == body)
    return cache.listeners;
  cache.checkedAt = listenerEpoch_;
  const ComponentsMark own = MarkOf(&collider.gameObject());
  const ComponentsMark ofBody = MarkOf(BodyObjectOf(collider, body));
  if (!cache.valid || cache.body != body || !(cache.own == own) || !(cache.ofBody == ofBody)) {
    ListenersOf(collider, body, true, cache.listeners);
    cache.body = body;
    cache.own = own;
    cache.ofBody = ofBody;
    cache.valid = true;
  }
  return cache.listeners;
}

Collision PhysicsScene::ViewOf(const Event& e, Collider& self, Collider& other,
                               Rigidbody* otherBody, float sign) const {
  // Each side sees the other as `collider`, with normals pointing at itself.
  Collision c;
  c.collider = &other;
  c.rigidbody = otherBody;
  c.gameObject = &other.gameObject();
  c.relativeVelocity = ToGlm(e.relativeVelocity) * sign;
  for (size_t i = e.contactsBegin; i < e.contactsEnd; ++i) {
    const RawContact& raw = contacts_[i];
    c.contacts.push_back(
        {ToGlm(raw.point), ToGlm(raw.normal) * sign, raw.separation, &self, &other});
  }
  return c;
}

}  // namespace engine::detail
