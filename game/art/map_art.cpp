/*
 * Builds the world map's meshes, materials and token animator in code and hangs them on game
 * objects passed in by the caller. Profiles, the animator controller and most meshes sit in
 * function-local statics, so they are built on first use and then shared by every later caller.
 * The scenery is placed by a fixed hash rather than a random generator, so it needs no stored
 * layout. The token is different: its meshes are rebuilt on each call, and its part names and rest
 * positions must agree with the curves in its clips.
 */
#include "game/art/map_art.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "game/art/fight_meshes.h"
#include "game/art/mesh_builder.h"

namespace game::art {
namespace {

using Keys = std::vector<std::pair<float, glm::vec3>>;

// Sets no tint, since the colours come from the mesh's vertices. Each call makes a separate
// material, so callers who want one shared must keep it.
std::shared_ptr<engine::Material> VertexColoured(const std::string& name) {
  return std::make_shared<engine::Material>("Standard", name);
}

// A small fixed sequence, so every block looks the same on every run.
float Hash(int i, int salt) {
  // The result is the fractional part, between 0 and 1. A different salt gives an unrelated value
  // for the same index, so position, kind and size do not vary together.
  const float s = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f);
  return s * 43758.5453f - std::floor(s * 43758.5453f);
}

void Tree(FightMeshBuilder& b, glm::vec3 at, float size, int kind) {
  const glm::vec4 trunk{0.5f, 0.33f, 0.2f, 1.0f};
  b.Cone(at, 0.12f * size, 0.6f * size, trunk, 5, 0.08f * size);
  if (kind == 0) {  // a round, bright tree
    const glm::vec4 leaf{0.3f, 0.78f, 0.32f, 1.0f};
    // The crown starts at 0.45 of the size, below the trunk's top at 0.6, so no gap shows. Its
    // upper cone begins where the lower one ends, 0.45 + 0.5 = 0.95, with the same radius of 0.4.
    b.Cone(at + glm::vec3(0, 0.45f * size, 0), 0.55f * size, 0.5f * size, leaf, 7, 0.4f * size);
    b.Cone(at + glm::vec3(0, 0.95f * size, 0), 0.4f * size, 0.45f * size, leaf * 1.1f, 7);
  } else {  // a fir
    const glm::vec4 leaf{0.12f, 0.55f, 0.35f, 1.0f};
    b.Cone(at + glm::vec3(0, 0.4f * size, 0), 0.5f * size, 0.8f * size, leaf, 6);
    b.Cone(at + glm::vec3(0, 0.85f * size, 0), 0.36f * size, 0.65f * size, leaf * 1.15f, 6);
  }
}

void Rock(FightMeshBuilder& b, glm::vec3 at, float size) {
  b.Cone(at, 0.45f * size, 0.4f * size, {0.62f, 0.6f, 0.66f, 1.0f}, 5, 0.2f * size);
  b.Cone(at + glm::vec3(0.35f * size, 0, 0.2f * size), 0.25f * size, 0.25f * size,
         {0.72f, 0.7f, 0.75f, 1.0f}, 4, 0.1f * size);
}

// The colour may be any number from 0 up, as it wraps round the three petals; a negative one would
// index before the table.
void Flower(FightMeshBuilder& b, glm::vec3 at, int colour) {
  static const glm::vec4 kPetals[] = {
      {1.0f, 0.45f, 0.6f, 1.0f}, {1.0f, 0.85f, 0.25f, 1.0f}, {0.6f, 0.5f, 1.0f, 1.0f}};
  b.Cone(at, 0.02f, 0.14f, {0.2f, 0.6f, 0.2f, 1.0f}, 3);
  b.Cone(at + glm::vec3(0, 0.12f, 0), 0.08f, 0.04f, kPetals[colour % 3], 5, 0.05f);
}

void Ground(FightMeshBuilder& b) {
  // Sand under grass, each edge in short zig-zag runs so the island does not read as a strip.
  constexpr float kFrom = -14.0f;
  constexpr float kTo = 52.0f;
  constexpr float kStep = 2.0f;
  // Rows start at -14, -12 and so on to 50, the last one ending at 52. Both bounds are whole
  // multiples of the step, so the rows cover the range exactly.
  for (float z = kFrom; z < kTo; z += kStep) {
    const int row = static_cast<int>(z);
    // Sand and grass share the row's wobble, which keeps a beach 0.8 wide on either side: the sand
    // reaches 7.6 to 8.2 from the middle, the grass 6.8 to 7.4. The grass also lies 0.03 higher,
    // so the two never share a plane.
    const float wobble = 0.6f * Hash(row, 1);
    b.Quad(-0.06f, {-7.6f - wobble, z}, {7.6f + wobble, z + kStep}, {0.98f, 0.88f, 0.6f, 1.0f});
    b.Quad(-0.03f, {-6.8f - wobble, z}, {6.8f + wobble, z + kStep}, {0.55f, 0.85f, 0.4f, 1.0f});
  }
}

}  // namespace

std::shared_ptr<const engine::SpriteShapeProfile> MapPathProfile() {
  static const auto kProfile = [] {
    auto p = std::make_shared<engine::SpriteShapeProfile>();
    p->name = "MapPath";
    // The order is the meaning: users pick a look by its index, so a new variant belongs at the
    // end.
    p->variants = {
        {{1.0f, 0.97f, 0.88f, 1.0f}, {0.78f, 0.62f, 0.45f, 1.0f}, 0.56f, 0.08f},
        {{1.0f, 0.76f, 0.2f, 1.0f}, {0.85f, 0.45f, 0.1f, 1.0f}, 0.6f, 0.09f},
    };
    p->material = VertexColoured("MapPath");
    return p;
  }();
  return kProfile;
}

std::shared_ptr<const engine::SpriteShapeProfile> BossConnectorProfile() {
  static const auto kProfile = [] {
    auto p = std::make_shared<engine::SpriteShapeProfile>();
    p->name = "BossConnector";
    p->variants = {{{0.95f, 0.35f, 0.45f, 1.0f}, {0.55f, 0.1f, 0.25f, 1.0f}, 0.22f, 0.05f}};
    p->material = VertexColoured("BossConnector");
    return p;
  }();
  return kProfile;
}

// The vector is returned by value but its material is the one shared instance, so recolouring it
// changes every boss point.
std::vector<std::shared_ptr<engine::Material>> BossPointMaterials() {
  static const auto kMaterials = [] {
    auto m = std::make_shared<engine::Material>("Standard", "BossPoint");
    m->SetColor({1.0f, 0.42f, 0.5f, 1.0f});
    return std::vector<std::shared_ptr<engine::Material>>{m};
  }();
  return kMaterials;
}

void AddLevelPointMesh(engine::GameObject& object) {
  // The white top starts at 0.06, where the dark rim's height ends. Mesh and material are both
  // shared by all level points.
  static const auto kMesh = [] {
    FightMeshBuilder b;
    b.Cone({0, 0.0f, 0}, 0.36f, 0.06f, {0.25f, 0.2f, 0.45f, 1.0f}, 12, 0.36f);
    b.Cone({0, 0.06f, 0}, 0.3f, 0.05f, {1.0f, 1.0f, 1.0f, 1.0f}, 12, 0.28f);
    return b.Build("LevelPoint");
  }();
  static const auto kMaterial = [] {
    auto m = std::make_shared<engine::Material>("Standard", "LevelPoint");
    m->SetColor({0.35f, 0.8f, 1.0f, 1.0f});
    return m;
  }();
  AddMesh(object, kMesh, kMaterial);
}

void AddBossStandMesh(engine::GameObject& object) {
  static const auto kMesh = [] {
    FightMeshBuilder b;
    b.Cone({0, -0.05f, 0}, 0.62f, 0.12f, {0.35f, 0.18f, 0.4f, 1.0f}, 10, 0.56f);
    b.Cone({0, 0.07f, 0}, 0.5f, 0.05f, {0.95f, 0.8f, 0.3f, 1.0f}, 10, 0.48f);
    return b.Build("BossStand");
  }();
  // The mesh is shared, but each stand gets its own material.
  AddMesh(object, kMesh, VertexColoured("BossStand"));
}

void BuildMapScenery(engine::GameObject& root) {
  static const auto kMesh = [] {
    FightMeshBuilder b;
    Ground(b);
    for (int i = 0; i < 34; ++i) {
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      // Items are 50 / 34, about 1.47, apart and the jitter stays within 1.2, so they keep their
      // order along z. The last, i = 33, starts at 48.5 and lands before 50.
      const float z = 50.0f * static_cast<float>(i) / 34.0f + 1.2f * Hash(i, 2);
      // Centres fall 3.3 to 6.5 from the middle line, inside the grass's narrowest half-width of
      // 6.8. Even items go left and odd ones right.
      const float x = side * (3.3f + 3.2f * Hash(i, 3));
      const float pick = Hash(i, 4);
      // One value picks the kind: below 0.3 a round tree, below 0.55 a fir, below 0.75 a rock, and
      // otherwise flowers.
      if (pick < 0.55f) {
        Tree(b, {x, -0.03f, z}, 0.9f + 0.6f * Hash(i, 5), pick < 0.3f ? 0 : 1);
      } else if (pick < 0.75f) {
        Rock(b, {x, -0.03f, z}, 0.8f + 0.6f * Hash(i, 6));
      } else {
        // A clump of four takes consecutive colours, so the first one comes up twice: for i = 4
        // the petals are 1, 2, 0, 1.
        for (int f = 0; f < 4; ++f)
          Flower(b,
                 {x + 0.3f * static_cast<float>(f % 2), -0.03f, z + 0.25f * static_cast<float>(f)},
                 i + f);
      }
    }
    return b.Build("MapScenery");
  }();
  AddMesh(*root.AddChild("Scenery"), kMesh, VertexColoured("MapScenery"));
}

void BuildMapSea(engine::GameObject& root) {
  // The sea lies at -0.35, under the sand at -0.06, and reaches far past the island on every side.
  // Its vertices are white; the blue is set on the material.
  static const auto kMesh = FightMeshBuilder()
                                .Quad(-0.35f, {-60.0f, -40.0f}, {60.0f, 80.0f}, glm::vec4(1.0f))
                                .Build("MapSea");
  auto sea = std::make_shared<engine::Material>("Water", "MapSea");
  sea->SetColor("_WaterColor", {0.25f, 0.7f, 0.95f, 1.0f});
  AddMesh(*root.AddChild("Sea"), kMesh, sea);
}

// Curves with an empty path move the object that holds the animator, "Model"; the others name one
// of its children. Each clip's position and rotation curves end on the values they start from, so
// the idle loops without a jump and the one-shots end in the rest pose.
std::shared_ptr<const engine::AnimatorController> TokenAnimatorController() {
  static const std::shared_ptr<const engine::AnimatorController> kController = [] {
    auto idle = std::make_shared<engine::Clip>("TokenIdle", 1.2f, true);
    idle->AddPositionCurve("",
                           {{0.0f, glm::vec3(0)}, {0.6f, {0, 0.025f, 0}}, {1.2f, glm::vec3(0)}});
    auto jump = std::make_shared<engine::Clip>("TokenJump", 0.7f);
    jump->AddPositionCurve("",
                           {{0.0f, glm::vec3(0)}, {0.35f, {0, 0.45f, 0}}, {0.7f, glm::vec3(0)}});
    // Squashed at take-off, stretched while rising, back to normal at 0.6 and squashed again on
    // landing.
    jump->AddScaleCurve("", Keys{{0.0f, {1.1f, 0.85f, 1.1f}},
                                 {0.2f, {0.9f, 1.15f, 0.9f}},
                                 {0.6f, glm::vec3(1)},
                                 {0.7f, {1.1f, 0.85f, 1.1f}}});
    auto kick = std::make_shared<engine::Clip>("TokenKick", 0.5f);
    // A negative turn about x swings the foot towards +z, the way the figure faces, while the
    // whole body leans back a little.
    kick->AddEulerCurve("LegR", {{0.0f, glm::vec3(0)}, {0.2f, {-80, 0, 0}}, {0.5f, glm::vec3(0)}});
    kick->AddEulerCurve("", {{0.0f, glm::vec3(0)}, {0.2f, {-10, 0, 0}}, {0.5f, glm::vec3(0)}});
    auto punch = std::make_shared<engine::Clip>("TokenPunch", 0.4f);
    // Position keys are absolute, not offsets: the first and last must equal the place
    // BuildMapToken gives "ArmR", or the arm would jump when a punch starts.
    punch->AddPositionCurve(
        "ArmR",
        {{0.0f, {0.16f, 0.2f, 0}}, {0.15f, {0.12f, 0.24f, 0.2f}}, {0.4f, {0.16f, 0.2f, 0}}});
    punch->AddEulerCurve("", {{0.0f, glm::vec3(0)}, {0.15f, {8, -20, 0}}, {0.4f, glm::vec3(0)}});

    auto c = std::make_shared<engine::AnimatorController>("Token");
    c->AddState("Idle", idle);
    c->AddState("Jump", jump);
    c->AddState("Kick", kick);
    c->AddState("Punch", punch);
    c->SetDefaultState("Idle");
    for (const char* trigger : {"ToIdle", "Jump", "Kick", "Punch"}) c->AddTrigger(trigger);
    // Leaves the source state unset, unlike the way back below, and fires on the trigger alone.
    const auto on = [&](const char* trigger, const char* to) {
      engine::AnimatorTransition t;
      t.to = to;
      t.conditions = {{engine::AnimatorConditionMode::If, trigger, 0.0f}};
      t.duration = 0.08f;
      c->AddTransition(t);
    };
    on("ToIdle", "Idle");
    on("Jump", "Jump");
    on("Kick", "Kick");
    on("Punch", "Punch");
    // The way back has no condition: an exit time of 1 lets the one-shot play through once before
    // it blends into "Idle".
    for (const char* from : {"Jump", "Kick", "Punch"}) {
      engine::AnimatorTransition back;
      back.from = from;
      back.to = "Idle";
      back.hasExitTime = true;
      back.exitTime = 1.0f;
      back.duration = 0.1f;
      c->AddTransition(back);
    }
    return c;
  }();
  return kController;
}

// The animator goes on "Model" rather than on the root, so the clips' position curves leave the
// root's own position to whoever moves the token.
void BuildMapToken(engine::GameObject& root) {
  const glm::vec4 suit{0.2f, 0.55f, 1.0f, 1.0f};
  const glm::vec4 skin{1.0f, 0.8f, 0.65f, 1.0f};
  const glm::vec4 boots{0.95f, 0.3f, 0.3f, 1.0f};
  auto material = VertexColoured("Token");
  engine::GameObject* model = root.AddChild("Model");
  // Each mesh is built around its part's own origin, which makes that origin the joint the clips
  // turn it about. The name must match the curve paths. The builder function runs before this
  // returns, so its captures by reference stay valid.
  const auto part = [&](const char* name, glm::vec3 at,
                        const std::function<void(MeshBuilder&)>& make) {
    engine::GameObject* o = model->AddChild(name);
    o->transform().SetLocalPosition(at);
    MeshBuilder b;
    make(b);
    AddMesh(*o, b.Build(std::string("Token") + name), material);
  };
  part("Body", {0, 0.2f, 0}, [&](MeshBuilder& b) {
    b.Ellipsoid({0, 0, 0}, {0.12f, 0.12f, 0.1f}, Solid(suit));
  });
  part("Head", {0, 0.38f, 0}, [&](MeshBuilder& b) {
    b.Ellipsoid({0, 0, 0}, {0.11f, 0.1f, 0.1f}, Solid(skin));
    b.Ellipsoid({0, 0.05f, -0.01f}, {0.115f, 0.06f, 0.105f}, Solid({0.35f, 0.2f, 0.1f, 1.0f}));
    // The eyes reach z = 0.1, just beyond the head's surface there, about 0.093; set further back
    // they would sink into it.
    b.Ellipsoid({-0.04f, 0.0f, 0.09f}, {0.015f, 0.02f, 0.01f}, Solid({0.1f, 0.1f, 0.15f, 1.0f}), 5,
                3);
    b.Ellipsoid({0.04f, 0.0f, 0.09f}, {0.015f, 0.02f, 0.01f}, Solid({0.1f, 0.1f, 0.15f, 1.0f}), 5,
                3);
  });
  part("ArmL", {-0.16f, 0.2f, 0}, [&](MeshBuilder& b) {
    b.Ellipsoid({0, 0, 0}, {0.04f, 0.07f, 0.04f}, Solid(suit), 6, 4);
    b.Ellipsoid({0, -0.07f, 0}, {0.035f, 0.035f, 0.035f}, Solid(skin), 6, 4);
  });
  part("ArmR", {0.16f, 0.2f, 0}, [&](MeshBuilder& b) {
    b.Ellipsoid({0, 0, 0}, {0.04f, 0.07f, 0.04f}, Solid(suit), 6, 4);
    b.Ellipsoid({0, -0.07f, 0}, {0.035f, 0.035f, 0.035f}, Solid(skin), 6, 4);
  });
  // The boot's sole is at 0.09 - 0.07 - 0.02 = 0, so the figure stands on its root's ground plane.
  part("LegL", {-0.06f, 0.09f, 0}, [&](MeshBuilder& b) {
    b.Box({0, -0.02f, 0}, {0.035f, 0.05f, 0.035f}, Solid(suit));
    b.Box({0, -0.07f, 0.02f}, {0.04f, 0.02f, 0.055f}, Solid(boots));
  });
  part("LegR", {0.06f, 0.09f, 0}, [&](MeshBuilder& b) {
    b.Box({0, -0.02f, 0}, {0.035f, 0.05f, 0.035f}, Solid(suit));
    b.Box({0, -0.07f, 0.02f}, {0.04f, 0.02f, 0.055f}, Solid(boots));
  });
  model->AddComponent<engine::Animator>()->runtimeAnimatorController = TokenAnimatorController();
}

}  // namespace game::art
