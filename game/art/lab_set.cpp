#include "game/art/lab_set.h"

#include "game/art/mesh_builder.h"

namespace game::art {
namespace {

// The wall's front face stands at this depth; everything else is laid against it.
constexpr float kWallZ = 12.0f;
constexpr float kFloorY = -3.0f;
constexpr float kWallTop = 7.5f;     // past the top of the view
constexpr float kHalfWidth = 14.0f;  // wide enough for a landscape window

constexpr glm::vec4 kWall{0.66f, 0.78f, 0.86f, 1.0f};
constexpr glm::vec4 kBase{0.42f, 0.48f, 0.64f, 1.0f};
constexpr glm::vec4 kTrim{0.86f, 0.9f, 0.95f, 1.0f};
constexpr glm::vec4 kFloor{0.5f, 0.46f, 0.62f, 1.0f};
constexpr glm::vec4 kFloorTile{0.62f, 0.58f, 0.74f, 1.0f};
// The floor comes forward to just behind the potion shelf, which stands in front of it.
constexpr float kFloorFront = 8.0f;
constexpr glm::vec4 kWood{0.62f, 0.45f, 0.32f, 1.0f};
constexpr glm::vec4 kCounter{0.34f, 0.36f, 0.52f, 1.0f};
constexpr glm::vec4 kCounterDoor{0.4f, 0.43f, 0.6f, 1.0f};
constexpr glm::vec4 kMetal{0.62f, 0.66f, 0.72f, 1.0f};
constexpr glm::vec4 kGlass{0.85f, 0.93f, 0.97f, 1.0f};

// A round flask standing on `foot`: a bulb of liquid with a glass neck.
void Flask(MeshBuilder& b, glm::vec3 foot, float size, const glm::vec4& liquid) {
  b.Ellipsoid(foot + glm::vec3(0.0f, size, 0.0f), glm::vec3(size, size, size * 0.8f), Solid(liquid),
              8, 5);
  b.Tube(foot + glm::vec3(0.0f, 1.7f * size, 0.0f), foot + glm::vec3(0.0f, 2.6f * size, 0.0f),
         0.3f * size, 0.26f * size, Solid(kGlass), 6);
}

// A tall bottle: a box of liquid with a cap.
void Bottle(MeshBuilder& b, glm::vec3 foot, float height, const glm::vec4& liquid) {
  b.Box(foot + glm::vec3(0.0f, height / 2.0f, 0.0f), glm::vec3(0.13f, height / 2.0f, 0.1f),
        Solid(liquid));
  b.Tube(foot + glm::vec3(0.0f, height, 0.0f), foot + glm::vec3(0.0f, height + 0.1f, 0.0f), 0.06f,
         0.06f, Solid(kTrim), 6);
}

// A rack of test tubes of the given colours.
void TubeRack(MeshBuilder& b, glm::vec3 foot) {
  b.Box(foot + glm::vec3(0.0f, 0.08f, 0.0f), {0.42f, 0.08f, 0.12f}, Solid(kWood));
  const glm::vec4 liquids[4] = {{0.95f, 0.45f, 0.55f, 1.0f},
                                {0.45f, 0.8f, 0.45f, 1.0f},
                                {0.95f, 0.8f, 0.3f, 1.0f},
                                {0.45f, 0.6f, 0.95f, 1.0f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 x(-0.3f + 0.2f * static_cast<float>(i), 0.0f, 0.0f);
    b.Tube(foot + x + glm::vec3(0.0f, 0.05f, 0.0f), foot + x + glm::vec3(0.0f, 0.3f, 0.0f), 0.05f,
           0.05f, Solid(liquids[i]), 6);
    b.Tube(foot + x + glm::vec3(0.0f, 0.3f, 0.0f), foot + x + glm::vec3(0.0f, 0.5f, 0.0f), 0.05f,
           0.05f, Solid(kGlass), 6);
  }
}

// A shelf plank against the wall, centred at x, its top at y; with its two brackets.
void Shelf(MeshBuilder& b, float x, float y) {
  b.Box({x, y - 0.05f, kWallZ - 0.3f}, {1.1f, 0.05f, 0.3f}, Solid(kWood));
  for (float s : {-0.8f, 0.8f})
    b.Wedge({x + s, y - 0.1f, kWallZ}, {x + s, y - 0.1f, kWallZ - 0.5f}, {x + s, y - 0.5f, kWallZ},
            0.05f, Solid(kMetal));
}

}  // namespace

std::shared_ptr<engine::Mesh> LabWallMesh() {
  MeshBuilder b;
  const float height = kWallTop - kFloorY;
  b.Box({0.0f, kFloorY + height / 2.0f, kWallZ + 0.3f}, {kHalfWidth, height / 2.0f, 0.3f},
        Solid(kWall));
  // A panelled base and a light trim over it, and the floor strip in front.
  b.Box({0.0f, kFloorY + 1.0f, kWallZ - 0.04f}, {kHalfWidth, 1.0f, 0.04f}, Solid(kBase));
  b.Box({0.0f, kFloorY + 2.0f, kWallZ - 0.06f}, {kHalfWidth, 0.06f, 0.06f}, Solid(kTrim));
  // Checkered floor tiles from the wall to the front.
  constexpr float kTile = 1.0f;
  int row = 0;
  for (float z = kFloorFront; z < kWallZ - 0.01f; z += kTile, ++row) {
    int column = 0;
    for (float x = -kHalfWidth; x < kHalfWidth - 0.01f; x += kTile, ++column)
      b.Box({x + kTile / 2.0f, kFloorY - 0.1f, z + kTile / 2.0f},
            {kTile / 2.0f, 0.1f, kTile / 2.0f},
            Solid((row + column) % 2 == 0 ? kFloor : kFloorTile));
  }
  // A light lip along the floor's front edge, and under it the front of the potion counter,
  // down past the bottom of the view: panelled cabinet doors with round knobs.
  b.Box({0.0f, kFloorY - 0.12f, kFloorFront}, {kHalfWidth, 0.14f, 0.08f}, Solid(kTrim));
  constexpr float kCounterDepth = 6.0f;
  b.Box({0.0f, kFloorY - 0.26f - kCounterDepth / 2.0f, kFloorFront},
        {kHalfWidth, kCounterDepth / 2.0f, 0.06f}, Solid(kCounter));
  constexpr float kDoor = 1.6f;
  for (float x = -kHalfWidth + kDoor / 2.0f; x < kHalfWidth; x += kDoor) {
    b.Box({x, kFloorY - 0.5f - kCounterDepth / 2.0f, kFloorFront - 0.07f},
          {kDoor / 2.0f - 0.12f, kCounterDepth / 2.0f - 0.2f, 0.02f}, Solid(kCounterDoor));
    b.Ellipsoid({x + kDoor / 2.0f - 0.3f, kFloorY - 0.75f, kFloorFront - 0.1f}, glm::vec3(0.07f),
                Solid(kMetal), 6, 3);
  }
  return b.Build("LabWall");
}

std::shared_ptr<engine::Mesh> LabPropsMesh() {
  MeshBuilder b;
  // Shelves on both sides, leaving the wall behind the body bare.
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * 2.7f;
    Shelf(b, x, 0.9f);
    Shelf(b, x, 2.5f);
  }
  const float z = kWallZ - 0.35f;
  Flask(b, {-3.3f, 0.9f, z}, 0.22f, {0.85f, 0.4f, 0.6f, 1.0f});
  Flask(b, {-2.7f, 0.9f, z}, 0.16f, {0.5f, 0.78f, 0.5f, 1.0f});
  Bottle(b, {-2.1f, 0.9f, z}, 0.55f, {0.55f, 0.55f, 0.9f, 1.0f});
  TubeRack(b, {-2.7f, 2.5f, z});
  TubeRack(b, {2.6f, 0.9f, z});
  Bottle(b, {2.2f, 2.5f, z}, 0.45f, {0.9f, 0.7f, 0.35f, 1.0f});
  Flask(b, {2.8f, 2.5f, z}, 0.2f, {0.4f, 0.7f, 0.9f, 1.0f});
  Flask(b, {3.35f, 2.5f, z}, 0.14f, {0.9f, 0.5f, 0.4f, 1.0f});
  // Further out, seen on wider screens: a second pair of shelves.
  for (float side : {-1.0f, 1.0f}) {
    Shelf(b, side * 6.6f, 1.6f);
    Flask(b, {side * 6.1f, 1.6f, z}, 0.2f, {0.6f, 0.85f, 0.55f, 1.0f});
    Bottle(b, {side * 6.7f, 1.6f, z}, 0.5f, {0.85f, 0.5f, 0.75f, 1.0f});
    TubeRack(b, {side * 7.1f, 1.6f, z});
  }
  // Pipes up both sides and one across the top.
  for (float side : {-1.0f, 1.0f}) {
    b.Tube({side * 4.4f, kFloorY, kWallZ - 0.2f}, {side * 4.4f, 4.3f, kWallZ - 0.2f}, 0.14f, 0.14f,
           Solid(kMetal), 8);
    b.Ellipsoid({side * 4.4f, 4.3f, kWallZ - 0.2f}, glm::vec3(0.18f), Solid(kMetal), 8, 4);
  }
  b.Tube({-4.4f, 4.3f, kWallZ - 0.2f}, {4.4f, 4.3f, kWallZ - 0.2f}, 0.12f, 0.12f, Solid(kMetal), 8);
  return b.Build("LabProps");
}

}  // namespace game::art
