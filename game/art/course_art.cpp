/*
 * Builds the running course in two independent halves: the track in the world, and the inactive
 * segment templates to be placed along it. BuildTrack turns a design's points into a spline,
 * samples that spline into a road mesh and sets spawn points on it. BuildSegmentTemplates walks
 * tables of pieces, and BuildSegment turns every entry into a pick-up, barrier, brick wall or
 * arch. Their triggers go through AddSensorBox and rely on the course layer, whose collision rules
 * DefineCourseLayers sets up. Pick-up and brick meshes are cached in statics, so repeated pieces
 * share them.
 */
#include "game/art/course_art.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "game/art/fight_meshes.h"
#include "game/art/mesh_builder.h"
#include "game/art/particle_burst.h"
#include "game/fight/brick.h"
#include "game/fight/course_records.h"
#include "game/fight/instantiate_trigger.h"
#include "game/fight/item.h"
#include "game/fight/spawn_point.h"
#include "game/frame/delay_destroy.h"

namespace game::art {
namespace {

constexpr int kCourseLayer = 11;
constexpr int kRunnerLayer = 12;
constexpr float kDuelAreaEnd = 9.0f;  // the road runs on through the duel area to here (x)
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

const glm::vec4 kRoadLight{0.93f, 0.86f, 0.72f, 1.0f};
const glm::vec4 kRoadDark{0.84f, 0.76f, 0.62f, 1.0f};
const glm::vec4 kCurbRed{0.9f, 0.25f, 0.25f, 1.0f};
const glm::vec4 kCurbWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kSkirt{0.55f, 0.45f, 0.38f, 1.0f};
const glm::vec4 kBrickRed{0.78f, 0.33f, 0.22f, 1.0f};

// The colours sit in the mesh vertices, so the material stays white to leave them untinted.
std::shared_ptr<engine::Material> Plain(const std::string& name) {
  auto material = std::make_shared<engine::Material>("Standard", name);
  material->SetColor(glm::vec4(1.0f));
  return material;
}

// ---- Road ------------------------------------------------------------------------------------

// A flat-shaded strip mesh: quads given by their four corners, wound clockwise from above.
class StripBuilder {
 public:
  // Splits into the triangles (backLeft, frontLeft, frontRight) and (backLeft, frontRight,
  // backRight). The six vertices are not shared with any other quad, which lets RecalculateNormals
  // give hard edges and keeps colours from blending.
  void Quad(const glm::vec3& backLeft, const glm::vec3& frontLeft, const glm::vec3& frontRight,
            const glm::vec3& backRight, const glm::vec4& color) {
    positions_.insert(positions_.end(),
                      {backLeft, frontLeft, frontRight, backLeft, frontRight, backRight});
    colors_.insert(colors_.end(), 6, color);
  }
  [[nodiscard]] std::shared_ptr<engine::Mesh> Build(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(positions_);
    mesh->SetColors(colors_);
    std::vector<uint32_t> indices(positions_.size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
  }

 private:
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec4> colors_;
};

struct RoadSample {
  glm::vec3 centre;
  glm::vec3 right;
};

// Takes a sample every metre and then one at the exact end: a length of 10.4 gives 0, 1, ... 10
// and 10.4, a length of 10 gives 0 to 9 and 10, with no double.
std::vector<RoadSample> SampleRoad(const engine::Spline& spline) {
  std::vector<RoadSample> samples;
  const float length = spline.Length();
  const auto add = [&](const glm::vec3& at, glm::vec3 along) {
    // Dropping the slope keeps `right` level, so the road never tilts sideways. A direction that
    // is almost vertical leaves nothing to normalize and falls back to +x.
    along.y = 0.0f;
    along = glm::length(along) > 1e-5f ? glm::normalize(along) : glm::vec3(1, 0, 0);
    samples.push_back({at, glm::cross(kUp, along)});
  };
  for (float d = 0.0f; d < length; d += 1.0f) add(spline.PointAt(d), spline.DirectionAt(d));
  add(spline.PointAt(length), spline.DirectionAt(length));
  // Straight on through the duel area, so the fighters stand on the track they came by.
  const glm::vec3 end = spline.PointAt(length);
  // Starts at the first whole x at least half a metre past the end, which avoids a sliver: an end
  // at 2.3 continues from 3, one at 2.7 from 4. Nothing is added when the end lies beyond 8.5.
  for (float x = std::ceil(end.x + 0.5f); x <= kDuelAreaEnd; x += 1.0f)
    add({x, end.y, end.z}, spline.DirectionAt(length));
  return samples;
}

std::shared_ptr<engine::Mesh> RoadMesh(const std::vector<RoadSample>& s, const std::string& name) {
  StripBuilder b;
  constexpr float kCurb = 0.35f;
  constexpr float kSkirtBottom = -0.6f;
  // Joins neighbouring samples. Writing `i + 1 < size` keeps an empty list from wrapping the
  // unsigned size, and fewer than two samples give an empty mesh.
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const RoadSample& a = s[i];
    const RoadSample& c = s[i + 1];
    // The road changes shade every three steps and the curb every two: steps 0-2 are light and 3-5
    // dark, while curb steps 0-1 are red and 2-3 white.
    const bool band = (i / 3) % 2 == 0;
    const auto at = [](const RoadSample& r, float side, float lift) {
      return r.centre + r.right * side + kUp * lift;
    };
    const float inner = kRoadHalfWidth - kCurb;
    b.Quad(at(a, -inner, 0), at(c, -inner, 0), at(c, inner, 0), at(a, inner, 0),
           band ? kRoadLight : kRoadDark);
    const glm::vec4 curb = (i / 2) % 2 == 0 ? kCurbRed : kCurbWhite;
    b.Quad(at(a, -kRoadHalfWidth, 0.06f), at(c, -kRoadHalfWidth, 0.06f), at(c, -inner, 0.06f),
           at(a, -inner, 0.06f), curb);
    b.Quad(at(a, inner, 0.06f), at(c, inner, 0.06f), at(c, kRoadHalfWidth, 0.06f),
           at(a, kRoadHalfWidth, 0.06f), curb);
    // The causeway's sides, down into the water.
    const glm::vec3 dropA{0.0f, kSkirtBottom - a.centre.y, 0.0f};
    // Both drops are measured from their own sample's height, so the skirt ends at y = -0.6
    // however the road climbs: a centre at 0.4 drops by 1.0.
    const glm::vec3 dropC{0.0f, kSkirtBottom - c.centre.y, 0.0f};
    b.Quad(at(a, -kRoadHalfWidth, 0) + dropA, at(c, -kRoadHalfWidth, 0) + dropC,
           at(c, -kRoadHalfWidth, 0.06f), at(a, -kRoadHalfWidth, 0.06f), kSkirt);
    // The corners run in the reverse order of the left skirt, so this side also faces outwards.
    b.Quad(at(a, kRoadHalfWidth, 0.06f), at(c, kRoadHalfWidth, 0.06f),
           at(c, kRoadHalfWidth, 0) + dropC, at(a, kRoadHalfWidth, 0) + dropA, kSkirt);
  }
  return b.Build(name);
}

// Turns local +z onto `direction`, which must have unit length. Pitch is applied first, then yaw
// about the up axis; +x gives a yaw of 90 degrees. Pitch is negated because a positive turn about
// x tips +z downwards. The clamp keeps a y that rounding pushed past 1 from making asin return
// NaN.
glm::quat AlongTrack(const glm::vec3& direction) {
  const float yaw = std::atan2(direction.x, direction.z);
  const float pitch = std::asin(std::clamp(direction.y, -1.0f, 1.0f));
  return glm::angleAxis(yaw, kUp) * glm::angleAxis(-pitch, glm::vec3(1, 0, 0));
}

// ---- Pieces ----------------------------------------------------------------------------------

// A trigger the runner's sensor meets: on the course layer with a kinematic body of its own,
// so the fighter needs none.
engine::BoxCollider* AddSensorBox(engine::GameObject& object, const glm::vec3& center,
                                  const glm::vec3& size) {
  // The layer is what narrows down who can set the trigger off, so DefineCourseLayers must have
  // run for it to have effect.
  object.SetLayer(kCourseLayer);
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->center = center;
  box->size = size;
  auto* body = object.AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  return box;
}

std::shared_ptr<engine::Mesh> VialMesh() {
  static const auto mesh = [] {
    MeshBuilder b;
    const glm::vec4 glass{0.35f, 0.95f, 0.45f, 1.0f};
    b.Tube({0, 0.0f, 0}, {0, 0.55f, 0}, 0.22f, 0.22f, Solid(glass), 8);
    b.Tube({0, 0.55f, 0}, {0, 0.75f, 0}, 0.22f, 0.09f, Solid(glass), 8);
    b.Tube({0, 0.75f, 0}, {0, 0.9f, 0}, 0.1f, 0.1f, Solid({0.95f, 0.95f, 1.0f, 1.0f}), 8);
    b.Ellipsoid({0, 0.3f, 0}, {0.12f, 0.12f, 0.12f}, Solid({0.8f, 1.0f, 0.6f, 1.0f}), 6, 4);
    return b.Build("GoodPickUp");
  }();
  return mesh;
}

// The spikes start at 0.22, inside the ball's radius of 0.3, so no gap shows at their base. They
// reach 0.5 from the centre.
std::shared_ptr<engine::Mesh> SpikeMesh() {
  static const auto mesh = [] {
    MeshBuilder b;
    const glm::vec4 body{0.55f, 0.2f, 0.7f, 1.0f};
    const glm::vec4 spike{0.95f, 0.3f, 0.35f, 1.0f};
    b.Ellipsoid({0, 0.45f, 0}, {0.3f, 0.3f, 0.3f}, Solid(body), 8, 5);
    const glm::vec3 centre{0, 0.45f, 0};
    const glm::vec3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& d : dirs)
      b.Tube(centre + d * 0.22f, centre + d * 0.5f, 0.1f, 0.0f, Solid(spike), 5);
    return b.Build("BadPickUp");
  }();
  return mesh;
}

// A disc with its axis along x, centred on the origin. The inner disc is 0.02 thicker on either
// side, so its faces stand proud of the outer ones and don't coincide with them.
std::shared_ptr<engine::Mesh> CoinMesh() {
  static const auto mesh = [] {
    MeshBuilder b;
    b.Tube({-0.05f, 0, 0}, {0.05f, 0, 0}, 0.32f, 0.32f, Solid({1.0f, 0.82f, 0.15f, 1.0f}), 12);
    b.Tube({-0.07f, 0, 0}, {0.07f, 0, 0}, 0.16f, 0.16f, Solid({1.0f, 0.93f, 0.45f, 1.0f}), 8);
    return b.Build("CoinPickUp");
  }();
  return mesh;
}

void AddPickUp(engine::GameObject& segment, ItemType type, float x, float z) {
  // Indexed by the ItemType value, so the order must match the enum.
  static const char* const kNames[] = {"Good", "Bad", "Coin"};
  engine::GameObject* object = segment.AddChild(kNames[static_cast<int>(type)]);
  object->SetTag("Item");
  // The coin mesh is centred on its origin while the other two are centred about 0.45 above
  // theirs. The heights even this out: sensor centres land at 0.9 for a coin and 0.35 + 0.45 = 0.8
  // for the rest.
  object->transform().SetLocalPosition({x, type == ItemType::Coin ? 0.9f : 0.35f, z});
  object->AddComponent<Item>()->ItemType = type;
  const auto mesh =
      type == ItemType::GOOD ? VialMesh() : (type == ItemType::BAD ? SpikeMesh() : CoinMesh());
  AddMesh(*object, mesh, Plain(std::string("PickUp") + kNames[static_cast<int>(type)]));
  const glm::vec3 centre = type == ItemType::Coin ? glm::vec3(0.0f) : glm::vec3(0, 0.45f, 0);
  AddSensorBox(*object, centre, {0.9f, 0.9f, 0.9f});
}

void AddObstacle(engine::GameObject& segment, float x, float z) {
  engine::GameObject* object = segment.AddChild("Barrier");
  object->SetTag("Obstacle");
  object->transform().SetLocalPosition({x, 0.0f, z});
  object->AddComponent<Obstacle>();
  FightMeshBuilder b;
  for (int i = 0; i < 4; ++i)
    b.Box({-0.6f + 0.4f * static_cast<float>(i), 0.55f, 0}, {0.2f, 0.2f, 0.1f},
          i % 2 == 0 ? glm::vec4(1.0f, 0.55f, 0.1f, 1.0f) : glm::vec4(1.0f));
  b.Box({-0.7f, 0.3f, 0}, {0.06f, 0.3f, 0.06f}, {0.3f, 0.3f, 0.35f, 1.0f});
  b.Box({0.7f, 0.3f, 0}, {0.06f, 0.3f, 0.06f}, {0.3f, 0.3f, 0.35f, 1.0f});
  AddMesh(*object, b.Build("Barrier"), Plain("Barrier"));
  // Sensor sizes are full extents, twice the half extents Box takes: four planks 0.4 wide cover
  // -0.8 to 0.8, which is the 1.6 here.
  AddSensorBox(*object, {0, 0.5f, 0}, {1.6f, 1.0f, 0.4f});
}

// One template serves every brick. A copy throws its chips as soon as it awakes, and DelayDestroy
// holds the time it stays, 1.5.
engine::GameObject* BrokenBrickTemplate(engine::GameObject& holder) {
  engine::GameObject* broken = holder.AddChild("BrokenBrick");
  broken->AddComponent<DelayDestroy>()->duration = 1.5f;
  BurstDef chips;
  chips.color = kBrickRed;
  chips.count = 10;
  chips.size = {0.12f, 0.22f};
  chips.gravity = 1.5f;
  chips.playOnAwake = true;
  AddBurst(*broken, "Chips", chips);
  return broken;
}

void AddBrickWall(engine::GameObject& segment, engine::GameObject& broken, float z) {
  engine::GameObject* wall = segment.AddChild("BrickWall");
  wall->transform().SetLocalPosition({0.0f, 0.0f, z});
  static const auto brickMesh =
      FightMeshBuilder()
          .Box({0, 0, 0}, {0.4f, 0.17f, 0.2f}, kBrickRed)
          .Box({0, 0.17f, 0}, {0.38f, 0.015f, 0.18f}, {0.92f, 0.85f, 0.75f, 1.0f})
          .Build("Brick");
  const auto material = Plain("Brick");
  for (int row = 0; row < 3; ++row) {
    // Odd rows move by about half the 0.82 spacing, so the joints are staggered.
    const float shift = row % 2 == 0 ? 0.0f : 0.4f;
    for (int col = -3; col <= 3; ++col) {
      const float x = static_cast<float>(col) * 0.82f + shift;
      // Leaves out a brick whose outer edge, 0.4 from its centre, would pass the road's edge.
      // Column 3 of a shifted row sits at 2.46 + 0.4 = 2.86 and needs a half width of at least
      // 3.26.
      if (std::abs(x) > kRoadHalfWidth - 0.4f) continue;
      engine::GameObject* brick = wall->AddChild("Brick");
      // Rows are 0.36 apart and bricks 0.34 high; the pale strip on top of the brick mesh fills
      // most of the gap.
      brick->transform().SetLocalPosition({x, 0.2f + 0.36f * static_cast<float>(row), 0.0f});
      AddMesh(*brick, brickMesh, material);
      brick->AddComponent<Brick>()->_prefab = &broken;
      AddSensorBox(*brick, {0, 0, 0}, {0.8f, 0.34f, 0.4f});
    }
  }
}

// A camera box under a light arch: when the run's camera passes, the arch bounces and
// throws confetti.
void AddCameraBox(engine::GameObject& segment, float z) {
  engine::GameObject* arch = segment.AddChild("Arch");
  arch->transform().SetLocalPosition({0.0f, 0.0f, z});
  FightMeshBuilder b;
  const glm::vec4 post{0.25f, 0.55f, 0.95f, 1.0f};
  b.Box({-kRoadHalfWidth, 1.4f, 0}, {0.12f, 1.4f, 0.12f}, post);
  b.Box({kRoadHalfWidth, 1.4f, 0}, {0.12f, 1.4f, 0.12f}, post);
  b.Box({0, 2.9f, 0}, {kRoadHalfWidth + 0.2f, 0.15f, 0.15f}, {1.0f, 0.85f, 0.2f, 1.0f});
  AddMesh(*arch, b.Build("Arch"), Plain("Arch"));
  BurstDef sparks;
  sparks.color = {1.0f, 0.5f, 0.8f, 1.0f};
  sparks.count = 30;
  sparks.at = {0.0f, 2.9f, 0.0f};
  engine::ParticleSystem* confetti = AddBurst(*arch, "Confetti", sparks);
  engine::GameObject* box = arch->AddChild("CameraBox");
  // Spans the whole road between the posts and reaches from the ground to 4.0, so a pass in any
  // lane meets it.
  AddSensorBox(*box, {0, 2.0f, 0}, {2.0f * kRoadHalfWidth, 4.0f, 0.6f});
  auto* trigger = box->AddComponent<InstantiateTrigger>();
  trigger->_event.AddListener([a = engine::Ref<engine::GameObject>(arch),
                               c = engine::Ref<engine::ParticleSystem>(confetti)] {
    if (engine::GameObject* o = a.Get())
      engine::DOPunchScale(o->transform(), glm::vec3(0.15f), 0.4f, 2, 1.0f);
    if (engine::ParticleSystem* p = c.Get()) p->Play();
  });
}

// ---- Segments --------------------------------------------------------------------------------

// One piece of a segment: G good, B bad, C coin, O barrier, W brick wall (x unused), K camera
// box under an arch (x unused).
struct Piece {
  char kind;
  float x;
  // Distance along the segment. BuildTrack keeps 20 of room per segment, so a larger z could run
  // past it; the furthest pieces in the tables are at 19.
  float z;
};
using Layout = std::vector<Piece>;

// The three lanes, left to right. At 1.6 apart, the 0.9 wide pick-up sensors of neighbouring lanes
// leave 0.7 between them, and a 1.6 wide barrier blocks just its own lane.
constexpr float L = -1.6f;
constexpr float M = 0.0f;
constexpr float R = 1.6f;

// Entries need not be sorted by z, as every piece carries its own position. Pieces at the same z
// in different lanes make the runner choose: the third layout has a good one in the middle at 3
// with bad ones on both sides.
const std::vector<Layout>& MediumLayouts() {
  static const std::vector<Layout> k = {
      {{'K', M, 0},
       {'G', L, 3},
       {'G', L, 6},
       {'G', L, 9},
       {'B', R, 4},
       {'B', R, 8},
       {'C', M, 3},
       {'C', M, 5},
       {'C', M, 7},
       {'O', R, 12}},
      {{'K', M, 0},
       {'G', R, 3},
       {'G', R, 6},
       {'G', M, 10},
       {'B', L, 5},
       {'B', M, 7},
       {'C', L, 9},
       {'C', L, 11},
       {'W', M, 14}},
      {{'K', M, 0},
       {'G', M, 3},
       {'G', L, 7},
       {'G', R, 11},
       {'B', R, 3},
       {'B', L, 3},
       {'O', M, 7},
       {'C', M, 11},
       {'C', M, 13}},
      {{'K', M, 0},
       {'G', L, 4},
       {'G', M, 8},
       {'G', R, 12},
       {'B', M, 4},
       {'B', R, 8},
       {'C', L, 12},
       {'C', L, 14},
       {'W', M, 15}},
      {{'K', M, 0},
       {'G', R, 3},
       {'G', R, 7},
       {'G', L, 11},
       {'B', L, 4},
       {'B', M, 11},
       {'O', L, 7},
       {'C', M, 2},
       {'C', M, 14}},
  };
  return k;
}

// Longer than the medium layouts, with four good pick-ups instead of three and pieces out to 18 or
// 19.
const std::vector<Layout>& LargeLayouts() {
  static const std::vector<Layout> k = {
      {{'K', M, 0},
       {'G', L, 3},
       {'G', L, 6},
       {'G', M, 10},
       {'G', R, 14},
       {'B', R, 4},
       {'B', M, 6},
       {'B', L, 14},
       {'C', R, 8},
       {'C', R, 10},
       {'W', M, 18}},
      {{'K', M, 0},
       {'G', R, 3},
       {'G', M, 7},
       {'G', L, 11},
       {'G', L, 15},
       {'B', L, 4},
       {'B', R, 10},
       {'O', M, 13},
       {'C', M, 2},
       {'C', R, 16},
       {'W', M, 19}},
      {{'K', M, 0},
       {'G', M, 4},
       {'G', R, 8},
       {'G', R, 12},
       {'G', M, 16},
       {'B', L, 6},
       {'B', L, 10},
       {'B', M, 12},
       {'O', L, 16},
       {'C', L, 2},
       {'C', M, 18}},
      {{'K', M, 0},
       {'G', L, 4},
       {'G', R, 8},
       {'G', L, 12},
       {'G', R, 16},
       {'B', M, 6},
       {'B', M, 14},
       {'O', R, 4},
       {'O', L, 8},
       {'C', M, 10},
       {'W', M, 19}},
  };
  return k;
}

// Every layout has six coins, 2 apart from z = 2 to 12, and a single good pick-up; the lane
// changes between coins set the line to run.
const std::vector<Layout>& CoinLayouts() {
  static const std::vector<Layout> k = {
      {{'K', M, 0},
       {'C', M, 2},
       {'C', M, 4},
       {'C', M, 6},
       {'C', M, 8},
       {'C', L, 10},
       {'C', L, 12},
       {'G', R, 6},
       {'B', L, 4},
       {'W', M, 15}},
      {{'K', M, 0},
       {'C', L, 2},
       {'C', L, 4},
       {'C', R, 6},
       {'C', R, 8},
       {'C', M, 10},
       {'C', M, 12},
       {'G', M, 5},
       {'O', L, 9}},
      {{'K', M, 0},
       {'C', R, 2},
       {'C', R, 4},
       {'C', R, 6},
       {'C', M, 8},
       {'C', L, 10},
       {'C', L, 12},
       {'G', L, 5},
       {'B', M, 4},
       {'W', M, 15}},
      {{'K', M, 0},
       {'C', M, 2},
       {'C', L, 4},
       {'C', M, 6},
       {'C', R, 8},
       {'C', M, 10},
       {'C', L, 12},
       {'G', R, 10},
       {'O', R, 4}},
  };
  return k;
}

// An unknown kind adds nothing and raises no error, so a new letter in the tables needs its own
// case here.
engine::GameObject* BuildSegment(engine::GameObject& holder, engine::GameObject& broken,
                                 const std::string& name, const Layout& layout) {
  engine::GameObject* segment = holder.AddChild(name);
  for (const Piece& p : layout) {
    switch (p.kind) {
      case 'G':
        AddPickUp(*segment, ItemType::GOOD, p.x, p.z);
        break;
      case 'B':
        AddPickUp(*segment, ItemType::BAD, p.x, p.z);
        break;
      case 'C':
        AddPickUp(*segment, ItemType::Coin, p.x, p.z);
        break;
      case 'O':
        AddObstacle(*segment, p.x, p.z);
        break;
      case 'W':
        AddBrickWall(*segment, broken, p.z);
        break;
      case 'K':
        AddCameraBox(*segment, p.z);
        break;
      default:
        break;
    }
  }
  return segment;
}

std::vector<engine::Ref<engine::GameObject>> BuildSet(engine::GameObject& holder,
                                                      engine::GameObject& broken,
                                                      const std::string& name,
                                                      const std::vector<Layout>& layouts) {
  std::vector<engine::Ref<engine::GameObject>> set;
  for (size_t i = 0; i < layouts.size(); ++i)
    set.push_back(BuildSegment(holder, broken, name + std::to_string(i), layouts[i]));
  return set;
}

// May be called repeatedly: names are defined only while missing, and the collision rules are set
// to the same values again. The loop ignores every pair except course with runner. For `other` 12
// the first call allows course-runner and the second ignores runner-runner; for 11 it is the other
// way round.
void DefineCourseLayers() {
  if (engine::LayerMask::NameToLayer("Course") < 0)
    engine::LayerMask::Define(kCourseLayer, "Course");
  if (engine::LayerMask::NameToLayer("Runner") < 0)
    engine::LayerMask::Define(kRunnerLayer, "Runner");
  for (int other = 0; other < engine::LayerMask::kLayerCount; ++other) {
    engine::Physics::IgnoreLayerCollision(kCourseLayer, other, other != kRunnerLayer);
    engine::Physics::IgnoreLayerCollision(kRunnerLayer, other, other != kCourseLayer);
  }
}

}  // namespace

// Sets up the layers before handing out the number, so a caller can use it at once.
int CourseLayer() {
  DefineCourseLayers();
  return kCourseLayer;
}

int RunnerLayer() {
  DefineCourseLayers();
  return kRunnerLayer;
}

engine::Spline* BuildTrack(const CourseTrack& design, float spawnSpacing) {
  engine::World& world = engine::World::Current();
  engine::GameObject* track = world.CreateObject("Track_" + design.name);
  auto* spline = track->AddComponent<engine::Spline>();
  std::vector<engine::SplinePoint> points;
  // The zero tangents are placeholders for AutoTangents, which must run before the spline is
  // sampled or measured below.
  for (const glm::vec3& p : design.points) points.push_back({p, glm::vec3(0.0f)});
  spline->points = std::move(points);
  spline->AutoTangents();

  engine::GameObject* road = track->AddChild("Road");
  // Spline positions serve as local vertices here and as world positions for the spawn points. The
  // two agree because the track object is not moved from where it was created.
  AddMesh(*road, RoadMesh(SampleRoad(*spline), "Road_" + design.name),
          Plain("Road_" + design.name));

  // Segments start past a run-up and end before the straight into the duel.
  constexpr float kRunUp = 12.0f;
  constexpr float kSegmentRoom = 20.0f;
  constexpr float kDuelApproach = 12.0f;
  int n = 0;
  // A segment fits while d + 20 stays within the length minus 12. With a length of 100 and a
  // spacing of 25, points land at 12, 37 and 62; below a length of 44 there are none.
  // `spawnSpacing` must be above zero for the loop to end.
  for (float d = kRunUp; d + kSegmentRoom <= spline->Length() - kDuelApproach; d += spawnSpacing) {
    engine::GameObject* point = track->AddChild("SpawnPoint" + std::to_string(n++));
    point->transform().SetPositionAndRotation(spline->PointAt(d),
                                              AlongTrack(spline->DirectionAt(d)));
    point->AddComponent<SpawnPoint>();
  }
  return spline;
}

CourseTemplates BuildSegmentTemplates() {
  // Called for its side effect: the layers have to exist before sensor boxes are put on them.
  static_cast<void>(CourseLayer());
  engine::GameObject* holder = engine::World::Current().CreateObject("CourseTemplates");
  // Switched off before anything is added, so the templates under it don't take part in the world
  // themselves.
  holder->SetActive(false);
  // Has to come before the sets, because their brick walls point to it.
  engine::GameObject* broken = BrokenBrickTemplate(*holder);
  CourseTemplates t;
  t.medium = BuildSet(*holder, *broken, "Medium", MediumLayouts());
  t.large = BuildSet(*holder, *broken, "Large", LargeLayouts());
  t.coin = BuildSet(*holder, *broken, "Coin", CoinLayouts());
  return t;
}

}  // namespace game::art
