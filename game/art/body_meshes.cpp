/*
 * Builds the low-poly mesh of each body part from a BodyLook, and three hand-held props from fixed
 * shapes. PartMesh sets how the part shrinks, then lets the builder for that part add ellipsoids,
 * tubes, boxes and wedges to one MeshBuilder, with PatternPaint choosing the surface colours.
 * Coordinates are relative to the part's own pivot, with the face toward -z and paired pieces
 * mirrored in x. PartPivot gives the heights at which the separately built parts line up. The
 * bones used for shrinking repeat the limb positions, so the two must change together.
 */
#include "game/art/body_meshes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/art/mesh_builder.h"

namespace game::art {
namespace {

constexpr glm::vec4 kDark{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kWhite{0.97f, 0.97f, 0.97f, 1.0f};
constexpr glm::vec4 kClaw{0.93f, 0.9f, 0.82f, 1.0f};

// Uses floor, not truncation, so the patterns repeat evenly across zero: -0.25 gives 0.75.
[[nodiscard]] float Fract(float v) {
  return v - std::floor(v);
}

// Scales the colour only and leaves alpha as it is; a factor above 1 is not clamped.
[[nodiscard]] glm::vec4 Shade(const glm::vec4& c, float f) {
  return {c.x * f, c.y * f, c.z * f, c.w};
}

// The look's surface pattern over a part; `base` is the colour the pattern starts from.
Paint PatternPaint(const BodyLook& look, const glm::vec4& base) {
  // Copied so that the returned lambdas, which capture by value, do not depend on `look` outliving
  // them.
  const glm::vec4 second = look.second;
  switch (look.pattern) {
    case Pattern::Plain:
      return Solid(base);
    case Pattern::Stripes:
      return [=](const glm::vec3& p) {
        // Bands are 1/14 high, slanted by the x term. At x 0, y 0.05 gives floor(0.7) = 0 and the
        // base colour, y 0.1 gives 1 and the second. Comparing with 0 also suits negative values,
        // where an odd remainder is -1.
        return static_cast<int>(std::floor(p.y * 14.0f + p.x * 3.0f)) % 2 == 0 ? base : second;
      };
    case Pattern::Belly:
      // The patch lies on the front only, as -z is forward, and within 0.17 of the middle.
      return
          [=](const glm::vec3& p) { return p.z < -0.06f && std::abs(p.x) < 0.17f ? second : base; };
    case Pattern::Split:
      return [=](const glm::vec3& p) { return p.x < 0.0f ? base : second; };
    case Pattern::Web:
      return [=](const glm::vec3& p) {
        // Lines repeat every 1/9 and take 14% of that step, about 0.016 wide. At x 0.12 the
        // fraction is 0.08, so the point is on a line; at x 0.05 it is 0.45, and only y can put it
        // on one.
        return Fract(p.x * 9.0f) < 0.14f || Fract(p.y * 9.0f) < 0.14f ? second : base;
      };
    case Pattern::Scales:
      return [=](const glm::vec3& p) {
        // Tested before the checkerboard, so the belly stays one plain colour.
        if (p.z < -0.08f && std::abs(p.x) < 0.14f) return second;
        // Cells of 1/14 alternate by the parity of their summed indices: (0.1, 0.1) gives 1 + 1 =
        // 2 and the base colour, (0.1, 0.05) gives 1 + 0 = 1 and the darker shade.
        const int cell = static_cast<int>(std::floor(p.x * 14.0f) + std::floor(p.y * 14.0f));
        return cell % 2 == 0 ? base : Shade(base, 0.78f);
      };
    case Pattern::Flames:
      return [=](const glm::vec3& p) {
        // Using |x| mirrors the bands about the middle, and each band is highest at x 0, which
        // gives it a pointed top.
        const float t = Fract(p.y * 4.0f + std::abs(p.x) * 2.0f);
        return t < 0.5f ? base : second;
      };
    case Pattern::Spots:
      return [=](const glm::vec3& p) {
        // A hash of the cell's indices, with cells 1/8 wide. It uses no random state, so a look
        // gets the same spots on every build; about three cells in ten fall under the 0.3 limit.
        const float h =
            Fract(std::sin(std::floor(p.x * 8.0f) * 12.9898f + std::floor(p.y * 8.0f) * 78.233f) *
                  43758.5453f);
        return h < 0.3f ? second : base;
      };
  }
  // Reached only by a value outside the enumerators; it then paints like Plain.
  return Solid(base);
}

// ---- Head --------------------------------------------------------------------------------

void AddEars(MeshBuilder& b, const BodyLook& look) {
  const Paint skin = Solid(look.skin);
  const Paint inner = Solid(look.accent);
  // The sign s mirrors each ear in x. Each side begins its own feature at its own root, so the
  // ears are two features and not one.
  for (float s : {-1.0f, 1.0f}) {
    switch (look.ears) {
      case Ears::None:
        break;
      case Ears::Long:
        b.BeginFeature({s * 0.07f, 0.19f, 0.0f});
        b.Ellipsoid({s * 0.08f, 0.36f, 0.01f}, {0.05f, 0.19f, 0.035f}, skin, 6, 4);
        // Placed a little toward -z so that it shows in front of the ear: it reaches z -0.04,
        // while the outer shape stops at -0.025.
        b.Ellipsoid({s * 0.08f, 0.35f, -0.02f}, {0.028f, 0.14f, 0.02f}, inner, 5, 3);
        break;
      case Ears::Round:
        b.BeginFeature({s * 0.13f, 0.15f, 0.0f});
        b.Ellipsoid({s * 0.16f, 0.19f, 0.0f}, {0.07f, 0.07f, 0.035f}, skin, 6, 4);
        b.Ellipsoid({s * 0.16f, 0.19f, -0.025f}, {0.04f, 0.04f, 0.02f}, inner, 5, 3);
        break;
      case Ears::Pointed:
        b.BeginFeature({s * 0.11f, 0.17f, 0.0f});
        // An end radius of 0 brings the tube to a point.
        b.Tube({s * 0.11f, 0.14f, 0.0f}, {s * 0.16f, 0.33f, 0.0f}, 0.065f, 0.0f, skin, 4);
        break;
      case Ears::Tall:
        b.BeginFeature({s * 0.09f, 0.19f, 0.0f});
        b.Tube({s * 0.09f, 0.16f, 0.0f}, {s * 0.16f, 0.45f, 0.02f}, 0.06f, 0.0f, skin, 4);
        break;
      case Ears::Bat:
        b.BeginFeature({s * 0.1f, 0.18f, 0.0f});
        b.Tube({s * 0.1f, 0.16f, 0.0f}, {s * 0.12f, 0.36f, 0.0f}, 0.04f, 0.0f, skin, 4);
        break;
      case Ears::Small:
        b.BeginFeature({s * 0.19f, 0.02f, 0.0f});
        b.Ellipsoid({s * 0.21f, 0.03f, 0.0f}, {0.035f, 0.05f, 0.03f}, skin, 5, 3);
        break;
    }
    // Also runs for Ears::None, where no feature was begun.
    b.EndFeature();
  }
}

void AddCrest(MeshBuilder& b, const BodyLook& look) {
  const Paint accent = Solid(look.accent);
  const Paint hair = Solid(look.hair);
  // Unlike the ears, a crest is a single feature even when it has several pieces: each case begins
  // it once and the call after the switch ends it.
  switch (look.crest) {
    case Crest::None:
      break;
    case Crest::Fin:
      b.BeginFeature({0.0f, 0.2f, 0.05f});
      b.Wedge({0.0f, 0.17f, -0.02f}, {0.0f, 0.45f, 0.16f}, {0.0f, 0.14f, 0.19f}, 0.04f, accent);
      break;
    case Crest::Mane:
      b.BeginFeature({0.0f, 0.18f, 0.08f});
      for (int i = 0; i < 4; ++i) {
        // Runs from 0 to 1, stepping the boxes from the top of the head (y 0.24, z 0.02) down its
        // back (y 0.16, z 0.19).
        const float t = static_cast<float>(i) / 3.0f;
        b.Box({0.0f, 0.24f - 0.08f * t, 0.02f + 0.17f * t}, {0.02f, 0.06f, 0.03f}, accent);
      }
      break;
    case Crest::Hair:
      b.BeginFeature({0.0f, 0.16f, 0.02f});
      b.Ellipsoid({0.0f, 0.13f, 0.03f}, {0.215f, 0.13f, 0.2f}, hair, 8, 4);
      break;
    case Crest::Flames:
      b.BeginFeature({0.0f, 0.18f, 0.0f});
      for (int i = 0; i < 5; ++i) {
        // Five spikes from x -0.12 to 0.12. The even ones are 0.36 high in the second colour and
        // the odd ones 0.42 in the accent; the factor 1.3 on x makes the tips lean outward.
        const float x = -0.12f + 0.06f * static_cast<float>(i);
        const float h = 0.36f + 0.06f * static_cast<float>(i % 2);
        b.Tube({x, 0.14f, 0.0f}, {x * 1.3f, h, 0.04f}, 0.055f, 0.0f,
               Solid(i % 2 == 0 ? look.second : look.accent), 4);
      }
      break;
    case Crest::Horns:
      b.BeginFeature({0.0f, 0.18f, 0.0f});
      for (float s : {-1.0f, 1.0f})
        b.Tube({s * 0.12f, 0.14f, 0.0f}, {s * 0.24f, 0.34f, 0.02f}, 0.045f, 0.0f, accent, 5);
      b.Ellipsoid({0.0f, 0.12f, 0.02f}, {0.21f, 0.12f, 0.2f}, accent, 8, 4);
      break;
    case Crest::Tiara:
      b.BeginFeature({0.0f, 0.14f, -0.1f});
      b.Box({0.0f, 0.12f, -0.17f}, {0.12f, 0.02f, 0.02f}, accent);
      b.Wedge({-0.04f, 0.13f, -0.2f}, {0.0f, 0.22f, -0.2f}, {0.04f, 0.13f, -0.2f}, 0.02f,
              Solid({0.85f, 0.1f, 0.15f, 1.0f}));
      b.Ellipsoid({0.0f, 0.14f, 0.06f}, {0.21f, 0.12f, 0.18f}, hair, 8, 4);
      break;
    case Crest::WingedHelmet:
      b.BeginFeature({0.0f, 0.17f, 0.0f});
      b.Ellipsoid({0.0f, 0.1f, 0.0f}, {0.215f, 0.14f, 0.21f}, Solid(look.skin), 8, 4);
      for (float s : {-1.0f, 1.0f})
        b.Wedge({s * 0.2f, 0.1f, 0.0f}, {s * 0.3f, 0.32f, 0.06f}, {s * 0.22f, 0.16f, 0.12f}, 0.02f,
                Solid(kWhite));
      break;
    case Crest::Pigtails:
      b.BeginFeature({0.0f, 0.15f, 0.04f});
      b.Ellipsoid({0.0f, 0.13f, 0.03f}, {0.215f, 0.12f, 0.2f}, hair, 8, 4);
      for (float s : {-1.0f, 1.0f}) {
        b.Ellipsoid({s * 0.25f, 0.05f, 0.04f}, {0.06f, 0.12f, 0.06f}, hair, 6, 4);
        b.Ellipsoid({s * 0.27f, -0.07f, 0.04f}, {0.045f, 0.05f, 0.045f},
                    Solid(s < 0.0f ? look.skin : look.second), 5, 3);
      }
      break;
    case Crest::Mohawk:
      b.BeginFeature({0.0f, 0.19f, 0.02f});
      for (int i = 0; i < 4; ++i) {
        // Each fin runs from z - 0.04 to z + 0.05, which equals the 0.09 step, so every fin starts
        // where the one before it ends.
        const float z = -0.12f + 0.09f * static_cast<float>(i);
        b.Wedge({0.0f, 0.18f, z - 0.04f}, {0.0f, 0.34f, z + 0.02f}, {0.0f, 0.18f, z + 0.05f}, 0.05f,
                hair);
      }
      break;
  }
  b.EndFeature();
}

void AddFace(MeshBuilder& b, const BodyLook& look) {
  const Paint dark = Solid(kDark);
  // The face is built in two passes: this switch adds the eyes and what surrounds them, the next
  // one the nose or mouth. A new Face value needs a place here, and one below if it has either.
  switch (look.face) {
    case Face::Plain:
    case Face::Grin:
    case Face::Muzzle:
    case Face::Snout:
      for (float s : {-1.0f, 1.0f})
        b.Box({s * 0.07f, 0.04f, -0.19f}, {0.022f, 0.03f, 0.015f}, dark);
      break;
    case Face::Mask:
      b.Box({0.0f, 0.05f, -0.18f}, {0.17f, 0.045f, 0.03f}, Solid(look.second));
      for (float s : {-1.0f, 1.0f})
        b.Box({s * 0.07f, 0.05f, -0.205f}, {0.03f, 0.018f, 0.01f}, Solid(kWhite));
      break;
    case Face::BigEyes:
      for (float s : {-1.0f, 1.0f})
        b.Wedge({s * 0.02f, 0.02f, -0.2f}, {s * 0.15f, 0.1f, -0.16f}, {s * 0.12f, -0.03f, -0.18f},
                0.02f, Solid(kWhite));
      break;
    case Face::Faceplate:
      b.Box({0.0f, -0.01f, -0.18f}, {0.13f, 0.14f, 0.03f}, Solid(look.second));
      for (float s : {-1.0f, 1.0f})
        b.Box({s * 0.06f, 0.04f, -0.21f}, {0.035f, 0.012f, 0.01f}, Solid(look.accent));
      break;
  }
  switch (look.face) {
    case Face::Muzzle:
      b.Ellipsoid({0.0f, -0.07f, -0.16f}, {0.1f, 0.07f, 0.07f}, Solid(look.second), 6, 4);
      // The nose reaches z -0.24, just past the muzzle's -0.23, so it is not buried in it.
      b.Ellipsoid({0.0f, -0.04f, -0.225f}, {0.03f, 0.02f, 0.015f}, dark, 5, 3);
      break;
    case Face::Snout:
      b.Ellipsoid({0.0f, -0.07f, -0.2f}, {0.085f, 0.075f, 0.13f}, Solid(Shade(look.skin, 0.85f)), 6,
                  4);
      break;
    case Face::Grin:
      b.Box({0.0f, -0.09f, -0.18f}, {0.1f, 0.03f, 0.03f}, Solid(kWhite));
      break;
    // Faces without a separate nose or mouth are complete after the first switch.
    default:
      break;
  }
}

void BuildHead(MeshBuilder& b, const BodyLook& look, bool features) {
  // The head's pivot is its centre, and the pieces of the face, ears and crest are placed around
  // that origin.
  b.Ellipsoid({0.0f, 0.0f, 0.0f}, {0.2f, 0.22f, 0.2f}, PatternPaint(look, look.skin), 10, 6);
  AddFace(b, look);
  if (!features) {
    // The human's hair is part of the head, not a feature that retracts.
    b.Ellipsoid({0.0f, 0.13f, 0.03f}, {0.215f, 0.12f, 0.2f}, Solid(look.hair), 8, 4);
    return;
  }
  // Only ears and crests open features; the face above is added with or without them.
  AddEars(b, look);
  AddCrest(b, look);
}

// ---- Torso -------------------------------------------------------------------------------

void AddEmblem(MeshBuilder& b, const BodyLook& look) {
  const Paint accent = Solid(look.accent);
  // The torso's front is at z -0.17 at its deepest, so emblems sit on the surface and go outward
  // from there.
  const float z = -0.17f;
  switch (look.emblem) {
    case Emblem::None:
      break;
    case Emblem::Reactor:
      b.Tube({0.0f, 0.1f, z + 0.02f}, {0.0f, 0.1f, z - 0.02f}, 0.06f, 0.05f, accent, 8);
      break;
    case Emblem::Star:
      for (int i = 0; i < 5; ++i) {
        // Points are 72 degrees apart, starting straight up: i = 0 gives 90 degrees and a tip at
        // (0, 0.21), i = 1 gives 162 degrees.
        const float a = std::numbers::pi_v<float> * (0.5f + 0.4f * static_cast<float>(i));
        const glm::vec3 tip(0.11f * std::cos(a), 0.1f + 0.11f * std::sin(a), z - 0.015f);
        const glm::vec3 c(0.0f, 0.1f, z - 0.015f);
        // At right angles to the point's direction, so each wedge has a base 0.08 wide across the
        // centre and the five overlap there.
        const glm::vec3 side(-0.04f * std::sin(a), 0.04f * std::cos(a), 0.0f);
        b.Wedge(c - side, tip, c + side, 0.02f, Solid(kWhite));
      }
      break;
    case Emblem::Diamond:
      // The quarter-pi turn about z stands the square on its corner.
      b.Box({0.0f, 0.1f, z - 0.005f}, {0.08f, 0.08f, 0.015f}, accent,
            glm::angleAxis(std::numbers::pi_v<float> / 4.0f, glm::vec3(0, 0, 1)));
      break;
    case Emblem::Spider:
      b.Ellipsoid({0.0f, 0.1f, z - 0.01f}, {0.03f, 0.06f, 0.02f}, accent, 5, 3);
      for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) {
          const float y = 0.04f + 0.04f * static_cast<float>(i);
          // The legs draw together outward: their roots span y 0.05 to 0.17, their tips only 0.085
          // to 0.115.
          b.Tube({s * 0.02f, y + 0.01f, z - 0.015f}, {s * 0.12f, y + 0.03f * (1.5f - i), z - 0.01f},
                 0.008f, 0.004f, accent, 3);
        }
      break;
    case Emblem::Bat:
      for (float s : {-1.0f, 1.0f})
        b.Wedge({0.0f, 0.14f, z - 0.01f}, {s * 0.16f, 0.16f, z - 0.01f},
                {s * 0.05f, 0.06f, z - 0.01f}, 0.02f, accent);
      break;
    case Emblem::Dial:
      b.Tube({0.0f, 0.08f, z + 0.02f}, {0.0f, 0.08f, z - 0.025f}, 0.07f, 0.06f, accent, 8);
      b.Box({0.0f, 0.08f, z - 0.03f}, {0.025f, 0.05f, 0.01f}, Solid(kDark));
      break;
  }
}

void BuildTorso(MeshBuilder& b, const BodyLook& look) {
  // Clothing replaces the pattern with a solid second colour. The neck below is painted
  // separately, so it keeps the skin colour.
  const glm::vec4 base = look.clothed ? look.second : look.skin;
  b.Ellipsoid({0.0f, 0.0f, 0.0f}, {0.27f, 0.36f, 0.17f},
              look.clothed ? Solid(base) : PatternPaint(look, base), 10, 6);
  b.Tube({0.0f, 0.3f, 0.0f}, {0.0f, 0.45f, 0.0f}, 0.07f, 0.065f, Solid(look.skin), 6);
  AddEmblem(b, look);
  // The belt widens upward from 0.215 to 0.235, following the torso, which is also wider there.
  if (look.belt)
    b.Tube({0.0f, -0.24f, 0.0f}, {0.0f, -0.17f, 0.0f}, 0.215f, 0.235f, Solid(look.accent), 10);
  if (look.pouch)
    b.Ellipsoid({0.0f, -0.16f, -0.13f}, {0.14f, 0.1f, 0.06f}, Solid(look.second), 6, 4);
  if (look.cape)
    b.Box({0.0f, -0.12f, 0.2f}, {0.26f, 0.42f, 0.015f}, Solid(look.accent),
          glm::angleAxis(0.12f, glm::vec3(1, 0, 0)));
}

// ---- Arms and legs -----------------------------------------------------------------------

void BuildArms(MeshBuilder& b, const BodyLook& look) {
  // Thickens the shoulders, arms, hands and gauntlets. Their centres are fixed, so bulky arms
  // still match the bone in SetLikeness; fins and claws keep their size.
  const float k = look.armBulk;
  const Paint skin = PatternPaint(look, look.skin);
  for (float s : {-1.0f, 1.0f}) {
    b.Ellipsoid({s * 0.3f, 0.0f, 0.0f}, glm::vec3(0.095f * k), skin, 6, 4);
    b.Tube({s * 0.32f, 0.0f, 0.0f}, {s * 0.4f, -0.5f, 0.0f}, 0.075f * k, 0.062f * k, skin, 6);
    const glm::vec4 hand = look.gauntlets ? look.accent : look.skin;
    b.Ellipsoid({s * 0.41f, -0.58f, 0.0f}, glm::vec3(0.075f * k), Solid(hand), 6, 4);
    // The sleeve starts at radius 0.08 where the arm has thinned to about 0.067, and both scale by
    // k, so the arm stays inside it.
    if (look.gauntlets)
      b.Tube({s * 0.38f, -0.32f, 0.0f}, {s * 0.405f, -0.52f, 0.0f}, 0.08f * k, 0.072f * k,
             Solid(look.accent), 6);
    if (look.fins)
      b.Wedge({s * 0.4f, -0.22f, 0.03f}, {s * 0.52f, -0.3f, 0.08f}, {s * 0.42f, -0.45f, 0.03f},
              0.025f, Solid(look.accent));
    // Three claws that spread slightly, 0.025 apart at the root and 0.03 at the tip. They end at y
    // -0.72, while the hand's lowest point is -0.58 - 0.075 * k, so a bulk above about 1.86 would
    // reach past them.
    if (look.claws)
      for (int i = -1; i <= 1; ++i)
        b.Tube({s * 0.41f + 0.025f * static_cast<float>(i), -0.63f, -0.04f},
               {s * 0.41f + 0.03f * static_cast<float>(i), -0.72f, -0.07f}, 0.014f, 0.0f,
               Solid(kClaw), 4);
  }
}

void BuildLegs(MeshBuilder& b, const BodyLook& look) {
  const float k = look.legBulk;
  const Paint skin = PatternPaint(look, look.skin);
  // The hips join the two legs, and their width grows with the bulk as the thighs do.
  b.Box({0.0f, 0.0f, 0.0f}, {0.23f * k, 0.09f, 0.13f}, look.shorts ? Solid(look.second) : skin);
  for (float s : {-1.0f, 1.0f}) {
    b.Tube({s * 0.13f, 0.0f, 0.0f}, {s * 0.145f, -0.78f, 0.0f}, 0.1f * k, 0.075f * k, skin, 6);
    // Wider than the leg by the same factor at any bulk (0.112 against 0.1 at the top), so the leg
    // does not show through.
    if (look.shorts)
      b.Tube({s * 0.13f, 0.04f, 0.0f}, {s * 0.135f, -0.3f, 0.0f}, 0.112f * k, 0.1f * k,
             Solid(look.second), 6);
    const glm::vec3 foot =
        look.bigFeet ? glm::vec3(0.075f, 0.045f, 0.19f) : glm::vec3(0.06f, 0.04f, 0.11f);
    // Shifted toward -z in proportion to its length, so the longer part of the foot is ahead of
    // the ankle.
    b.Box({s * 0.145f, -0.82f, -foot.z * 0.45f}, foot,
          Solid(look.bigFeet ? look.second : Shade(look.skin, 0.7f)));
  }
  // The tail belongs to the legs' mesh, not the torso's, so it comes and goes with that part.
  if (look.tail)
    b.Tube({0.0f, -0.02f, 0.12f}, {0.0f, -0.32f, 0.5f}, 0.065f, 0.015f, Solid(look.skin), 5);
}

// ---- Shrunk likenesses ---------------------------------------------------------------------
// A part that morphs out shrinks onto a thin likeness of itself, and the part that replaces it
// grows out of the same likeness: limbs thin onto their bones, the torso onto a narrow column
// from the neck to the hips, the head to a small head. So a morph never shows a lone blob, and
// the short moment between the old part going and the new one coming leaves no visible hole.

// The share of its distance from the bone a vertex keeps in the likeness.
constexpr float kLikenessThickness = 0.25f;

[[nodiscard]] glm::vec3 NearestOnSegment(const glm::vec3& p, const glm::vec3& a,
                                         const glm::vec3& b) {
  // The ends must differ, as equal ones would divide by zero; the bones passed below do.
  const glm::vec3 ab = b - a;
  // Clamped to the segment, so vertices beyond a joint shrink toward the joint itself and not
  // along an extended line.
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return a + ab * t;
}

// A vertex of a limb pair moved toward the bone of its own side, from `top` to `bottom` on
// the right (+x) and mirrored on the left.
[[nodiscard]] MeshBuilder::ShrinkCore OntoBones(glm::vec3 top, glm::vec3 bottom) {
  return [top, bottom](const glm::vec3& p) {
    // The sign of x picks the side, and x 0 counts as right. Hips and tail cross the middle, so
    // their vertices are divided between the two leg bones.
    const glm::vec3 side(p.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f);
    const glm::vec3 bone = NearestOnSegment(p, top * side, bottom * side);
    // A hip vertex at (0.23, 0, 0) is 0.1 from the bone's top at x 0.13 and ends up near x 0.155.
    return bone + (p - bone) * kLikenessThickness;
  };
}

void SetLikeness(MeshBuilder& b, BodyType type) {
  switch (type) {
    case BodyType::HEAD:
      b.SetShrinkCore([](const glm::vec3& p) { return p * 0.45f; });
      return;
    case BodyType::BODY:
      // Keeps most of the height but narrows the rest: the half-width goes from 0.27 to about
      // 0.095, the neck's top only from 0.45 to 0.405.
      b.SetShrinkCore([](const glm::vec3& p) { return p * glm::vec3(0.35f, 0.9f, 0.45f); });
      return;
    case BodyType::ARMS:
      // These ends are the centres of the shoulder and the hand in BuildArms.
      b.SetShrinkCore(OntoBones({0.3f, 0.0f, 0.0f}, {0.41f, -0.58f, 0.0f}));
      return;
    case BodyType::LEGS:
      // From the top of the leg to the height of the foot's centre in BuildLegs.
      b.SetShrinkCore(OntoBones({0.13f, 0.0f, 0.0f}, {0.145f, -0.82f, 0.0f}));
      return;
  }
}

}  // namespace

glm::vec3 PartPivot(BodyType type) {
  // The heights make neighbouring parts overlap: the neck ends at 1.22 + 0.45 = 1.67, inside a
  // head that starts at 1.8 - 0.22 = 1.58. The legs' 0.86 puts the centre of a foot at 0.04, so
  // ordinary soles rest at y 0.
  switch (type) {
    case BodyType::HEAD:
      return {0.0f, 1.8f, 0.0f};
    case BodyType::BODY:
      return {0.0f, 1.22f, 0.0f};
    case BodyType::ARMS:
      return {0.0f, 1.46f, 0.0f};
    case BodyType::LEGS:
      break;
  }
  return {0.0f, 0.86f, 0.0f};
}

std::shared_ptr<engine::Mesh> PartMesh(const BodyLook& look, BodyType type, bool features,
                                       const char* name) {
  MeshBuilder b;
  // Set before any shape is added, and needed for all four parts, since each one can morph.
  SetLikeness(b, type);
  switch (type) {
    case BodyType::HEAD:
      // The head is the only part that `features` changes.
      BuildHead(b, look, features);
      break;
    case BodyType::BODY:
      BuildTorso(b, look);
      break;
    case BodyType::ARMS:
      BuildArms(b, look);
      break;
    case BodyType::LEGS:
      BuildLegs(b, look);
      break;
  }
  // The shapes are written at body size and divided by kPartScale here, so a part has to be shown
  // at that scale to fit the pivots. The props below use Build's default scale.
  return b.Build(name, 1.0f / kPartScale);
}

std::shared_ptr<engine::Mesh> HammerMesh() {
  MeshBuilder b;
  // The origin lies on the handle, 0.12 above its lower end, and the handle's top goes into the
  // head, which starts at 0.515.
  b.Tube({0.0f, -0.12f, 0.0f}, {0.0f, 0.55f, 0.0f}, 0.028f, 0.028f, Solid({0.55f, 0.35f, 0.2f, 1}));
  b.Box({0.0f, 0.6f, 0.0f}, {0.15f, 0.085f, 0.085f}, Solid({0.6f, 0.62f, 0.68f, 1}));
  return b.Build("Hammer");
}

std::shared_ptr<engine::Mesh> SpearMesh() {
  MeshBuilder b;
  b.Tube({0.0f, -0.45f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.022f, 0.022f, Solid({0.5f, 0.32f, 0.18f, 1}));
  // Starts where the shaft ends but wider, 0.05 against 0.022, and narrows to a point.
  b.Tube({0.0f, 1.0f, 0.0f}, {0.0f, 1.22f, 0.0f}, 0.05f, 0.0f, Solid({0.82f, 0.84f, 0.9f, 1}), 4);
  return b.Build("Spear");
}

std::shared_ptr<engine::Mesh> ShieldMesh() {
  MeshBuilder b;
  // The layers stack toward -z, each reaching further out than the last: the disc to -0.04, the
  // inner ring to -0.05 and the boss to -0.1.
  b.Tube({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.04f}, 0.3f, 0.3f, Solid({0.8f, 0.15f, 0.15f, 1}), 12);
  b.Tube({0.0f, 0.0f, -0.04f}, {0.0f, 0.0f, -0.05f}, 0.2f, 0.2f, Solid({0.95f, 0.95f, 0.95f, 1}),
         12);
  b.Ellipsoid({0.0f, 0.0f, -0.06f}, {0.08f, 0.08f, 0.04f}, Solid({0.2f, 0.3f, 0.75f, 1}), 6, 4);
  return b.Build("Shield");
}

}  // namespace game::art
