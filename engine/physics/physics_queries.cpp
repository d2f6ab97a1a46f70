// Ray casts and overlap tests against the records. Ray casts walk Bullet's broadphase trees with
// a stack per thread and test each candidate shape exactly (boxes, spheres and capsules
// analytically, meshes through Bullet's triangle tree), so they may run on worker threads.

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_scene.h"

namespace engine::detail {
namespace {

// Longest ray the broadphase is asked about; "infinite" rays stop here.
constexpr float kMaxRayLength = 1e6f;
// Bullet's broadphase boxes may be a rounding error smaller than the shapes; candidates are
// gathered a little beyond the query and the exact tests decide.
constexpr float kBroadphaseSlop = 0.01f;
// Compared with a direction component in RayBox and with a squared length in RayCapsule.
constexpr float kParallel = 1e-12f;

// First entry of a ray (origin p, unit direction d) into a sphere. Origins inside do not hit.
bool RaySphere(const btVector3& p, const btVector3& d, const btVector3& c, float r, float& t) {
  // Solves t² + 2bt + k = 0 for the distance t. From (0, 0, -5) along +Z towards a unit sphere at
  // the origin, b is -5, k is 24 and disc is 1, so t is 4. A positive b means the ray is moving
  // away.
  const btVector3 m = p - c;
  const float b = m.dot(d);
  const float k = m.length2() - r * r;
  if (k < 0.0f || b > 0.0f) return false;
  const float disc = b * b - k;
  if (disc < 0.0f) return false;
  // Rounding can push the root just below zero when the origin lies on the surface.
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

// Slab test against a box centred at the origin with half extents h. The ray is inside the box
// between its last entry into a slab and its first exit from one. From x = -5 along +X with h = 1,
// it enters at 4 and exits at 6.
bool RayBox(const btVector3& p, const btVector3& d, const btVector3& h, float& t, btVector3& n) {
  if (std::abs(p.x()) <= h.x() && std::abs(p.y()) <= h.y() && std::abs(p.z()) <= h.z())
    return false;
  float enter = -SIMD_INFINITY, exit = SIMD_INFINITY;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Dividing by such a component could give infinity or NaN. A ray parallel to a slab is either
    // outside it for good or not limited by it.
    if (std::abs(d[i]) < kParallel) {
      if (std::abs(p[i]) > h[i]) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    float t1 = (-h[i] - p[i]) * inv;
    float t2 = (h[i] - p[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    // The slab entered last holds the face that is hit, so its axis gives the normal.
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    exit = std::min(exit, t2);
  }
  // No usable direction component, slabs left before all were entered, or a box behind the origin.
  if (axis < 0 || enter > exit || enter < 0.0f) return false;
  t = enter;
  n.setValue(0, 0, 0);
  // The face hit looks back against the ray.
  n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

// The capsule is centred at the origin, with its cap centres at -hh and +hh on the given axis. The
// nearest entry into the side or either cap sphere wins.
bool RayCapsule(const btVector3& p, const btVector3& d, int axis, float hh, float r, float& t,
                btVector3& n) {
  btVector3 onSegment(0, 0, 0);
  // The nearest point of the core segment; an origin closer to it than r is inside the capsule and
  // does not hit.
  onSegment[axis] = std::clamp(p[axis], -hh, hh);
  if ((p - onSegment).length2() < r * r) return false;
  float best = SIMD_INFINITY;
  // The side of the cylinder between the caps.
  btVector3 pp = p, dd = d;
  // Without the axis component this is a circle test in the plane across the capsule. dd is no
  // longer of unit length, so its squared length a stays in the quadratic, and t is still measured
  // along the full ray.
  pp[axis] = 0.0f;
  dd[axis] = 0.0f;
  const float a = dd.length2();
  if (a > kParallel) {
    const float b = pp.dot(dd);
    const float disc = b * b - a * (pp.length2() - r * r);
    if (disc >= 0.0f) {
      const float tc = (-b - std::sqrt(disc)) / a;
      // The cylinder is endless in this test, so hits beyond the cap centres are left to the
      // spheres.
      if (tc >= 0.0f && std::abs(p[axis] + tc * d[axis]) <= hh) {
        best = tc;
        n = (pp + dd * tc) / r;
      }
    }
  }
  // Whole spheres can be tested, because their inner halves lie within the cylinder and cannot be
  // entered before it.
  for (const float side : {-1.0f, 1.0f}) {
    btVector3 c(0, 0, 0);
    c[axis] = side * hh;
    float ts = 0.0f;
    if (RaySphere(p, d, c, r, ts) && ts < best) {
      best = ts;
      n = (p + d * ts - c) / r;
    }
  }
  if (best == SIMD_INFINITY) return false;
  t = best;
  return true;
}

struct MeshRay : btTriangleRaycastCallback {
  // The flags are 0, so Bullet does not cull back faces and both sides of a triangle are hit.
  MeshRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, 0) {}
  btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/,
                     int triangleIndex) override {
    // Only nearer hits are reported, so the last one is the nearest.
    hit = true;
    nearest = fraction;
    nearestNormal = normal;
    triangle = triangleIndex;
    // Bullet takes the returned fraction as its new limit. Returning 1 would let farther triangles
    // overwrite this hit.
    return fraction;
  }
  bool hit = false;
  float nearest = 1.0f;
  btVector3 nearestNormal{0, 0, 0};
  int triangle = -1;
};

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c) {
  // Tries the corner and edge regions in turn, each by the signs of dot products, and reaches the
  // face only when p projects inside the triangle.
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const btVector3 bp = p - b;
  const float d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // For a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), d1 is 4 and d3 is -12, so
  // the point lies 4/16 along ab, at (1, 0, 0).
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const float d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // va, vb and vc are the unnormalised weights of a, b and c.
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// The tree holds unscaled vertices. Scaling them here, instead of shrinking the sphere, keeps it a
// true sphere under uneven scale.
struct SphereVsTriangles : btTriangleCallback {
  void processTriangle(btVector3* tri, int /*part*/, int /*index*/) override {
    // The callback cannot stop Bullet's walk, so the remaining triangles are skipped cheaply.
    if (touching) return;
    const btVector3 q = ClosestOnTriangle(center, tri[0] * scale, tri[1] * scale, tri[2] * scale);
    if ((q - center).length2() <= radius * radius) touching = true;
  }
  btVector3 center{0, 0, 0};  // in the shape's frame
  btVector3 scale{1, 1, 1};
  float radius = 0.0f;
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

bool Nearer(const RayResult& a, const RayResult& b) {
  // Equal distances are settled by the record's order, so the result does not depend on how the
  // tree is walked.
  return a.distance != b.distance ? a.distance < b.distance : a.rec->order < b.rec->order;
}

}  // namespace

btTransform PhysicsScene::FrameOf(const ColliderRec& rec) const {
  // A shape inside a compound has only a transform relative to its body, so the two are combined.
  if (rec.inCompound)
    return rec.body->body->getWorldTransform() * rec.body->compound->getChildTransform(rec.child);
  return rec.object->getWorldTransform();
}

bool PhysicsScene::Accepts(const ColliderRec& rec, uint32_t mask, bool hitTriggers) const {
  // The layer must be 0 to 31, since a wider shift of a 32-bit mask is undefined. The default ray
  // mask shifted by 2 has a clear low bit, so layer 2 is refused.
  return rec.present && ((mask >> rec.layer) & 1u) != 0 && (!rec.isTrigger || hitTriggers);
}

// Calls visit for the records of every object whose broadphase box the ray crosses. These are mere
// candidates in no useful order; filtering and exact tests are up to the visitor.
template <class Visit>
void PhysicsScene::ForEachRecOnRay(const RayQuery& query, Visit&& visit) const {
  struct Policy : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    Policy(const PhysicsScene& s, Visit& v) : scene(s), onRec(v) {}
    void Process(const btDbvtNode* leaf) override {
      const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
      scene.ForEachRecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), onRec);
    }
    const PhysicsScene& scene;
    Visit& onRec;
  };
  // One traversal stack per thread: Bullet's own ray test shares one and is not thread-safe.
  thread_local btAlignedObjectArray<const btDbvtNode*> stack;
  const btVector3& d = query.direction;
  btVector3 inverse;
  // A large finite value replaces the division by zero, as infinity times zero would put NaN into
  // the box test.
  for (int i = 0; i < 3; ++i) inverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
  // Tells the tree test which corner of a box is the near one on each axis.
  unsigned int signs[3] = {inverse[0] < 0.0f, inverse[1] < 0.0f, inverse[2] < 0.0f};
  const float length = std::min(query.maxDistance, kMaxRayLength) + kBroadphaseSlop;
  const btVector3 to = query.from + d * length;
  const btVector3 zero(0, 0, 0);
  Policy policy(*this, visit);
  // The broadphase keeps separate trees for moving and settled objects, so both have to be walked.
  for (const btDbvt& tree : broadphase_->m_sets)
    tree.rayTestInternal(tree.m_root, query.from, to, inverse, signs, length, zero, zero, stack,
                         policy);
}

// Moves the ray into the shape's own frame and tests it there. The frame only rotates and moves,
// so a distance found there holds in the world too.
bool PhysicsScene::RayVsRec(const ColliderRec& rec, const RayQuery& q, RayResult& out) const {
  const btTransform frame = FrameOf(rec);
  const btMatrix3x3& basis = frame.getBasis();
  const btVector3 p = frame.invXform(q.from);
  const btVector3 d = q.direction * basis;  // basis transposed times the direction
  const ShapeDims& dims = rec.dims;
  // Cheap rejection first: the ray must pass through the shape's bounding sphere in reach.
  const float along = -p.dot(d);
  // along is where the ray passes closest to the centre. From (0, 3, -10) along +Z it is 10, and
  // 109 - 100 leaves a squared miss distance of 9, so a bound of 2 is rejected.
  const float bound = dims.boundRadius;
  if (p.length2() - along * along > bound * bound || along + bound < 0.0f ||
      along - bound > q.maxDistance)
    return false;
  float t = 0.0f;
  btVector3 n(0, 0, 0);
  int triangle = -1;
  bool hit = false;
  switch (dims.kind) {
    case ShapeKind::Box:
      hit = RayBox(p, d, dims.halfExtents, t, n);
      break;
    case ShapeKind::Sphere:
      if ((hit = RaySphere(p, d, btVector3(0, 0, 0), dims.radius, t)))
        n = (p + d * t) / dims.radius;
      break;
    case ShapeKind::Capsule:
      hit = RayCapsule(p, d, dims.axis, dims.halfHeight, dims.radius, t, n);
      break;
    case ShapeKind::Mesh: {
      const btVector3& s = dims.meshScale;
      const btVector3 lo = ToBt(dims.mesh->min) * s, hi = ToBt(dims.mesh->max) * s;
      // A finite segment for the tree: nothing lies beyond the far side of the mesh's bounds.
      const float reach = (p - (lo + hi) * 0.5f).length() + (hi - lo).length() * 0.5f + 1e-3f;
      // Makes an infinite ray finite, because the tree needs an end point and a fraction of
      // infinity would be useless.
      const float limit = std::min(q.maxDistance, reach);
      if (!(limit > 0.0f)) return false;
      // The tree is unscaled, so both ends are divided by the scale. Fractions along the segment
      // are unchanged by this.
      const btVector3 from = p / s;
      const btVector3 to = (p + d * limit) / s;
      MeshRay ray(from, to);
      dims.mesh->tree->performRaycast(&ray, from, to);
      if ((hit = ray.hit)) {
        // The fraction is of the segment and not of maxDistance: 0.25 of a limit of 8 is a
        // distance of 2.
        t = ray.nearest * limit;
        // Normals take the inverse scale to stay perpendicular to a stretched surface. They are
        // then turned towards the ray's origin, as either side may be hit.
        n = (ray.nearestNormal / s).normalized();
        if (n.dot(d) > 0.0f) n = -n;
        triangle = ray.triangle;
      }
      break;
    }
  }
  // The box, sphere and capsule tests know nothing of maxDistance, so it is applied here.
  if (!hit || t > q.maxDistance) return false;
  out.rec = &rec;
  out.distance = t;
  out.point = q.from + q.direction * t;
  out.normal = (basis * n).normalized();
  out.triangle = triangle;
  return true;
}

bool PhysicsScene::RaycastClosest(const RayQuery& query, RayResult& out) const {
  bool found = false;
  RayQuery narrowed = query;  // each hit shortens the ray for the shapes after it
  ForEachRecOnRay(query, [&](const ColliderRec& rec) {
    if (!Accepts(rec, query.layerMask, query.hitTriggers)) return;
    RayResult r;
    if (!RayVsRec(rec, narrowed, r)) return;
    // A hit at the same distance still passes the shortened ray, so ties are decided here by
    // order.
    if (found && !Nearer(r, out)) return;
    out = r;
    found = true;
    narrowed.maxDistance = r.distance;
  });
  return found;
}

void PhysicsScene::RaycastAll(const RayQuery& query, std::vector<RayResult>& out) const {
  out.clear();
  ForEachRecOnRay(query, [&](const ColliderRec& rec) {
    if (!Accepts(rec, query.layerMask, query.hitTriggers)) return;
    RayResult r;
    // Uses the full query, since a nearer hit must not hide the ones behind it.
    if (RayVsRec(rec, query, r)) out.push_back(r);
  });
  std::sort(out.begin(), out.end(), Nearer);
}

bool PhysicsScene::SphereTouches(const ColliderRec& rec, const btVector3& center,
                                 float radius) const {
  const btTransform frame = FrameOf(rec);
  const btVector3 q = frame.invXform(center);
  const ShapeDims& d = rec.dims;
  switch (d.kind) {
    case ShapeKind::Box: {
      btVector3 closest = q;
      // Clamps the centre to the box. With half extents of 1, (3, 0, 0) becomes (1, 0, 0), so a
      // radius of 2 just touches. A centre inside stays put and gives distance 0.
      closest.setMax(-d.halfExtents);
      closest.setMin(d.halfExtents);
      return (q - closest).length2() <= radius * radius;
    }
    case ShapeKind::Sphere:
      return q.length() <= d.radius + radius;
    case ShapeKind::Capsule: {
      btVector3 onSegment(0, 0, 0);
      onSegment[d.axis] = std::clamp(q[d.axis], -d.halfHeight, d.halfHeight);
      return (q - onSegment).length() <= d.radius + radius;
    }
    case ShapeKind::Mesh: {
      SphereVsTriangles test;
      test.center = q;
      test.scale = d.meshScale;
      test.radius = radius;
      const btVector3 local = q / d.meshScale;
      // The absolute scale keeps the reach positive for a mirrored mesh; otherwise the box's
      // minimum and maximum would swap. Radius 1 at scale 2 reaches 0.5.
      const btVector3 reach = btVector3(radius, radius, radius) / d.meshScale.absolute();
      d.mesh->tree->processAllTriangles(&test, local - reach, local + reach);
      return test.touching;
    }
  }
  return false;
}

void PhysicsScene::OverlapSphere(const glm::vec3& center, float radius, uint32_t mask,
                                 bool hitTriggers, std::vector<Collider*>& out) {
  out.clear();
  // Refuses negative, NaN and infinite input; the caller's buffer is already empty by then.
  if (!(radius >= 0.0f) || !std::isfinite(center.x + center.y + center.z + radius)) return;
  Sync();
  const btVector3 c = ToBt(center);
  // Only the search box is widened; SphereTouches gets the true radius.
  const btVector3 r = btVector3(radius, radius, radius) + btVector3(1, 1, 1) * kBroadphaseSlop;
  std::vector<const btCollisionObject*> candidates;
  CollectObjects collect(candidates);
  broadphase_->aabbTest(c - r, c + r, collect);
  std::vector<const ColliderRec*> found;
  for (const btCollisionObject* object : candidates)
    ForEachRecOf(object, [&](const ColliderRec& rec) {
      if (Accepts(rec, mask, hitTriggers) && SphereTouches(rec, c, radius)) found.push_back(&rec);
    });
  // The tree gives candidates in no fixed order, so sorting makes the result repeatable.
  std::sort(found.begin(), found.end(),
            [](const ColliderRec* a, const ColliderRec* b) { return a->order < b->order; });
  for (const ColliderRec* rec : found) out.push_back(rec->collider);
}

Bounds PhysicsScene::BoundsOf(ColliderRec& rec) {
  Sync();
  // A collider that takes no part has no current shape frame, so its bounds shrink to a point at
  // its transform.
  if (!rec.present) return {rec.collider->transform().position(), glm::vec3(0.0f)};
  btVector3 min, max;
  DimsAabb(rec.dims, FrameOf(rec), min, max);
  return Bounds::FromMinMax(ToGlm(min), ToGlm(max));
}

}  // namespace engine::detail
