/*
 * Paints each animal's portrait in code, pixel by pixel, from its BodyLook. For every pixel centre
 * the painter works out a colour and an alpha by laying soft-edged ellipses and triangles over
 * each other from back to front: badge, ears and outer crest, head with its pattern, cap, then
 * face and eyes. Later layers cover earlier ones, so the order of the calls is part of the
 * picture. Finished textures are kept in a static array, one slot per animal, and shared by later
 * requests.
 */
#include "game/art/unlock_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "game/art/body_looks.h"

namespace game::art {
namespace {

// Coverage (0..1) of an ellipse around `c` with radii `r`, smoothed over about a pixel; all in
// picture units (0..1, y up), `px` is one pixel in those units.
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r, float px) {
  const glm::vec2 q = (p - c) / r;
  // Scaling by the smaller radius turns the normalised distance back into picture units. It is
  // exact for a circle and a close estimate for a mildly stretched ellipse, where the edge along
  // the longer axis comes out slightly softer.
  const float d = (glm::length(q) - 1.0f) * std::min(r.x, r.y);
  // On the outline d is 0 and the coverage 0.5; half a pixel inside gives 1 and half a pixel
  // outside gives 0.
  return std::clamp(0.5f - d / px, 0.0f, 1.0f);
}

// Coverage of a triangle with corners a, b, c (any winding).
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float px) {
  // Signed distance of q from the line p0 to p1, positive on its left. The two points must differ,
  // since the result is divided by their distance.
  auto edge = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
    const glm::vec2 e = p1 - p0;
    return (e.x * (q.y - p0.y) - e.y * (q.x - p0.x)) / glm::length(e);
  };
  // The third corner tells which side is the inside, so the sign makes inner distances positive
  // for either winding. With a (0,0), b (1,0), c (0,1) the edge test gives 1 and s is 1; with b
  // and c swapped it gives -1 and s flips. The smallest of the three distances then belongs to the
  // nearest edge line.
  const float s = edge(a, b, c) > 0.0f ? 1.0f : -1.0f;
  const float d = std::min({s * edge(a, b, p), s * edge(b, c, p), s * edge(c, a, p)});
  return std::clamp(0.5f + d / px, 0.0f, 1.0f);
}

// Blends colour only; the picture's alpha is tracked separately by Behind and At.
glm::vec3 Over(glm::vec3 under, glm::vec3 color, float coverage) {
  return glm::mix(under, color, coverage);
}

glm::vec3 Rgb(const glm::vec4& c) {
  return glm::vec3(c);
}

// The head spans 0.2 to 0.8 across and 0.17 to 0.73 up, sitting below the middle to leave room for
// ears and crests. The feature offsets further down are measured from this centre, so moving it
// moves the whole animal but not the badge.
constexpr glm::vec2 kHead{0.5f, 0.45f};
constexpr glm::vec2 kHeadRadii{0.3f, 0.28f};

// Holds the look by reference, so the look must live as long as the painter. `px` is the width of
// one pixel in picture units and sets how soft the edges are.
struct Painter {
  const BodyLook& look;
  float px;

  // The ears and the crest's parts that stand behind the head.
  [[nodiscard]] float Behind(glm::vec2 p, glm::vec3& color) const {
    // Collects the largest coverage of the shapes painted here, not their sum, so overlaps stay
    // within 1. `color` is changed in place as the shapes are laid down.
    float a = 0.0f;
    const glm::vec3 skin = Rgb(look.skin), inner = Rgb(look.accent), hair = Rgb(look.hair);
    auto pair = [&](glm::vec2 offset, glm::vec2 radii, glm::vec3 outer, float innerShare) {
      for (const float side : {-1.0f, 1.0f}) {
        const glm::vec2 c = kHead + glm::vec2(side * offset.x, offset.y);
        const float out = Ellipse(p, c, radii, px);
        color = Over(color, outer, out);
        color = Over(color, inner, Ellipse(p, c, radii * innerShare, px) * (innerShare > 0.0f));
        a = std::max(a, out);
      }
    };
    switch (look.ears) {
      case Ears::Long:
        pair({0.12f, 0.36f}, {0.06f, 0.2f}, skin, 0.55f);
        break;
      case Ears::Round:
        pair({0.22f, 0.22f}, {0.09f, 0.09f}, skin, 0.55f);
        break;
      case Ears::Pointed:
        for (const float side : {-1.0f, 1.0f}) {
          const float t = Triangle(p, kHead + glm::vec2(side * 0.1f, 0.2f),
                                   kHead + glm::vec2(side * 0.28f, 0.12f),
                                   kHead + glm::vec2(side * 0.24f, 0.38f), px);
          color = Over(color, skin, t);
          a = std::max(a, t);
        }
        break;
      case Ears::Tall:
        pair({0.16f, 0.33f}, {0.07f, 0.16f}, skin, 0.5f);
        break;
      case Ears::Bat:
        for (const float side : {-1.0f, 1.0f}) {
          const float t = Triangle(p, kHead + glm::vec2(side * 0.08f, 0.2f),
                                   kHead + glm::vec2(side * 0.22f, 0.18f),
                                   kHead + glm::vec2(side * 0.2f, 0.42f), px);
          color = Over(color, skin, t);
          a = std::max(a, t);
        }
        break;
      case Ears::Small:
        pair({0.27f, 0.12f}, {0.06f, 0.06f}, skin, 0.5f);
        break;
      case Ears::None:
        break;
    }
    // Painted after the ears, so a crest covers them where the two overlap.
    switch (look.crest) {
      case Crest::Fin: {
        const float t =
            Triangle(p, kHead + glm::vec2(-0.1f, 0.22f), kHead + glm::vec2(0.12f, 0.22f),
                     kHead + glm::vec2(0.06f, 0.46f), px);
        color = Over(color, Rgb(look.skin) * 0.85f, t);
        a = std::max(a, t);
        break;
      }
      case Crest::Pigtails:
        pair({0.3f, 0.12f}, {0.09f, 0.11f}, hair, 0.0f);
        break;
      case Crest::Mane: {
        const float m = Ellipse(p, kHead + glm::vec2(0.0f, 0.06f), {0.36f, 0.34f}, px);
        color = Over(color, hair, m);
        a = std::max(a, m);
        break;
      }
      case Crest::Horns:
        for (const float side : {-1.0f, 1.0f}) {
          const float t = Triangle(p, kHead + glm::vec2(side * 0.14f, 0.18f),
                                   kHead + glm::vec2(side * 0.26f, 0.12f),
                                   kHead + glm::vec2(side * 0.3f, 0.4f), px);
          color = Over(color, Rgb(look.accent), t);
          a = std::max(a, t);
        }
        break;
      // Only the wings are painted here; At adds the metal cap on the head itself.
      case Crest::WingedHelmet:
        for (const float side : {-1.0f, 1.0f}) {
          const float t = Triangle(p, kHead + glm::vec2(side * 0.22f, 0.1f),
                                   kHead + glm::vec2(side * 0.4f, 0.36f),
                                   kHead + glm::vec2(side * 0.26f, 0.22f), px);
          color = Over(color, glm::vec3(0.96f), t);
          a = std::max(a, t);
        }
        break;
      case Crest::Flames:
        for (int i = -2; i <= 2; ++i) {
          // Five tongues stand 0.09 apart, tallest in the middle. Their tips are at 0.4, then
          // 0.364 and 0.328 above the head's centre towards the sides, and the factor 1.3 makes
          // the outer ones lean outwards.
          const float x = 0.09f * static_cast<float>(i);
          const float t =
              Triangle(p, kHead + glm::vec2(x - 0.08f, 0.16f), kHead + glm::vec2(x + 0.08f, 0.16f),
                       kHead + glm::vec2(x * 1.3f, 0.4f - 0.04f * std::abs(x) * 10.0f), px);
          color = Over(color, glm::mix(Rgb(look.accent), glm::vec3(1.0f, 0.9f, 0.3f), 0.4f), t);
          a = std::max(a, t);
        }
        break;
      // Hair, Mohawk and Tiara end up here because At paints them on the head.
      default:
        break;
    }
    return a;
  }

  // The pattern's share of the second colour at a point of the head.
  [[nodiscard]] float Pattern(glm::vec2 p) const {
    // Rescaled so that the head's outline lies at length 1; the pattern numbers below are in these
    // units, not picture units. Each pattern answers plain 0 or 1, so its edges are not smoothed.
    const glm::vec2 q = (p - kHead) / kHeadRadii;
    switch (look.pattern) {
      case Pattern::Stripes:
        // The sine runs through nearly three periods across the head, and the y term slants the
        // stripes. They stop a little below the middle, leaving the chin plain.
        return q.y > -0.2f && std::sin(q.x * 9.0f + q.y * 2.0f) > 0.55f ? 1.0f : 0.0f;
      case Pattern::Split:
        return q.x < 0.0f ? 1.0f : 0.0f;
      case Pattern::Spots: {
        // Cuts the head into square cells about 0.38 wide and measures from each cell's centre.
        // fract rounds down for negative values too, so the cells stay even across the middle.
        const glm::vec2 cell = glm::fract(q * 2.6f) - 0.5f;
        return glm::length(cell) < 0.22f ? 1.0f : 0.0f;
      }
      case Pattern::Web: {
        // The sine is zero every 0.314 of radius, which puts rings at about 0.31, 0.63 and 0.94.
        const float ring = std::abs(std::sin(glm::length(q) * 10.0f));
        // Four times the angle crosses zero every 45 degrees, giving eight spokes.
        const float spoke = std::abs(std::sin(std::atan2(q.y, q.x) * 4.0f));
        return ring < 0.12f || spoke < 0.08f ? 1.0f : 0.0f;
      }
      case Pattern::Scales: {
        const glm::vec2 cell = glm::fract(q * glm::vec2(4.0f, 5.0f)) - 0.5f;
        // Keeps a thin ring between 0.28 and 0.42 from each cell's centre, which draws outlines
        // and leaves the scales unfilled.
        return std::abs(glm::length(cell) - 0.35f) < 0.07f ? 1.0f : 0.0f;
      }
      case Pattern::Flames:
        // The wavy upper edge moves between -0.5 and -0.2, so the flames stay on the lower part of
        // the head.
        return q.y < -0.35f + 0.15f * std::sin(q.x * 12.0f) ? 1.0f : 0.0f;
      default:
        return 0.0f;
    }
  }

  // Paints the chosen feature first and the eyes last, so the eyes show on top of a mask or
  // faceplate. BigEyes has no case of its own in the switch, as it changes only the eyes.
  [[nodiscard]] glm::vec3 Face(glm::vec2 p, glm::vec3 color) const {
    const glm::vec3 second = Rgb(look.second), accent = Rgb(look.accent);
    const glm::vec3 dark{0.12f, 0.08f, 0.1f};
    switch (look.face) {
      case Face::Muzzle:
        color = Over(color, glm::mix(Rgb(look.skin), glm::vec3(1.0f), 0.45f),
                     Ellipse(p, kHead + glm::vec2(0.0f, -0.12f), {0.15f, 0.1f}, px));
        color = Over(color, dark, Ellipse(p, kHead + glm::vec2(0.0f, -0.07f), {0.04f, 0.03f}, px));
        break;
      case Face::Snout:
        color = Over(color, glm::mix(second, Rgb(look.skin), 0.4f),
                     Ellipse(p, kHead + glm::vec2(0.0f, -0.13f), {0.13f, 0.09f}, px));
        for (const float side : {-1.0f, 1.0f})
          color = Over(color, dark,
                       Ellipse(p, kHead + glm::vec2(side * 0.05f, -0.12f), {0.02f, 0.02f}, px));
        break;
      case Face::Mask:
        color = Over(color, glm::mix(second, dark, 0.3f),
                     Ellipse(p, kHead + glm::vec2(0.0f, 0.05f), {0.27f, 0.08f}, px));
        break;
      case Face::Faceplate:
        color = Over(color, accent, Ellipse(p, kHead + glm::vec2(0.0f, -0.02f), {0.19f, 0.2f}, px));
        break;
      case Face::Grin:
        // The white teeth sit 0.01 higher than the dark mouth, leaving a dark edge of 0.01 above
        // them and 0.03 below.
        color = Over(color, dark, Ellipse(p, kHead + glm::vec2(0.0f, -0.13f), {0.16f, 0.05f}, px));
        color = Over(color, glm::vec3(1.0f),
                     Ellipse(p, kHead + glm::vec2(0.0f, -0.12f), {0.14f, 0.03f}, px));
        break;
      default:
        break;
    }
    // The eyes: big and white on a few heroes, bright dots with a shine on the rest.
    const bool big = look.face == Face::BigEyes;
    for (const float side : {-1.0f, 1.0f}) {
      const glm::vec2 eye = kHead + glm::vec2(side * 0.1f, 0.05f);
      if (big) {
        color = Over(color, dark, Ellipse(p, eye, {0.085f, 0.065f}, px));
        color = Over(color, glm::vec3(1.0f), Ellipse(p, eye, {0.07f, 0.05f}, px));
        continue;
      }
      color = Over(color, glm::vec3(1.0f), Ellipse(p, eye, {0.05f, 0.055f}, px));
      color = Over(color, dark, Ellipse(p, eye + glm::vec2(0.0f, -0.005f), {0.03f, 0.035f}, px));
      color = Over(color, glm::vec3(1.0f),
                   Ellipse(p, eye + glm::vec2(0.01f, 0.012f), {0.01f, 0.01f}, px));
    }
    return color;
  }

  [[nodiscard]] glm::vec4 At(glm::vec2 p) const {
    // A round badge tinted by the animal's accent, inside a white rim.
    const float badge = Ellipse(p, {0.5f, 0.5f}, {0.48f, 0.48f}, px);
    // The tint stops at 0.44 while the badge reaches 0.48, so the white rim is about 6 pixels wide
    // in a 160-pixel picture.
    glm::vec3 color = glm::mix(glm::vec3(1.0f), glm::mix(Rgb(look.accent), glm::vec3(1.0f), 0.55f),
                               Ellipse(p, {0.5f, 0.5f}, {0.44f, 0.44f}, px));
    // Alpha becomes the largest coverage of badge, ears, crest and head, so parts that reach past
    // the badge stay visible.
    float alpha = badge;
    // Ears and crests all stand above the head's lower half.
    if (p.y > kHead.y - 0.05f) alpha = std::max(alpha, Behind(p, color));
    // The head with a darker rim.
    const float head = Ellipse(p, kHead, kHeadRadii, px);
    // Outside the head the pixel is finished. Everything below is therefore confined to the head's
    // outline, and a cap ellipse reaching above it is cut off there.
    if (head <= 0.0f) return {glm::clamp(color, 0.0f, 1.0f), alpha};
    // Shrinking both radii by 0.015 leaves a rim of about 2.4 pixels, filled below with darkened
    // skin.
    const float inner = Ellipse(p, kHead, kHeadRadii - glm::vec2(0.015f), px);
    glm::vec3 face = Over(Rgb(look.skin), Rgb(look.second), Pattern(p));
    if (look.crest == Crest::Hair || look.crest == Crest::Mohawk || look.crest == Crest::Tiara ||
        look.crest == Crest::WingedHelmet) {
      const bool helmet = look.crest == Crest::WingedHelmet;
      const glm::vec3 cap = helmet ? glm::vec3(0.75f, 0.78f, 0.82f) : Rgb(look.hair);
      if (look.crest == Crest::Mohawk)
        face = Over(face, cap, Ellipse(p, kHead + glm::vec2(0.0f, 0.24f), {0.06f, 0.14f}, px));
      else
        face = Over(face, cap, Ellipse(p, kHead + glm::vec2(0.0f, 0.2f), {0.31f, 0.14f}, px));
      if (look.crest == Crest::Tiara)
        face = Over(face, Rgb(look.accent),
                    Triangle(p, kHead + glm::vec2(-0.06f, 0.13f), kHead + glm::vec2(0.06f, 0.13f),
                             kHead + glm::vec2(0.0f, 0.23f), px));
    }
    face = Face(p, face);
    // Light from the top left.
    const float shade = 0.9f + 0.15f * std::clamp((p.y - p.x) * 1.5f + 0.5f, 0.0f, 1.0f);
    // The factor runs from 0.9 to 1.05, so bright colours can pass 1 and need the clamp on return.
    face *= shade;
    color = Over(color, Rgb(look.skin) * 0.55f, head);
    color = Over(color, face, inner);
    alpha = std::max(alpha, head);
    return {glm::clamp(color, 0.0f, 1.0f), alpha};
  }
};

}  // namespace

std::string UnlockPictureName(MutatedParts animal) {
  return "Unlock_" + std::string(ToString(animal));
}

std::shared_ptr<engine::Texture> PaintUnlockPicture(MutatedParts animal) {
  const int n = kUnlockPicturePixels;
  auto texture = std::make_shared<engine::Texture>(n, n, UnlockPictureName(animal));
  const Painter painter{LookOf(animal), 1.0f / static_cast<float>(n)};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Samples the pixel's centre: column 0 of 160 is taken at 0.003125, not at 0.
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(n);
      const glm::vec4 c = painter.At(p);
      if (c.w > 0.0f) texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return texture;
}

std::shared_ptr<engine::Texture> UnlockPicture(MutatedParts animal) {
  // Index(animal) must be below kMutatedPartsCount. The array keeps its textures until the program
  // ends, and everyone who asks gets the same object, so a change to one would show wherever that
  // animal's picture is used.
  static std::array<std::shared_ptr<engine::Texture>, kMutatedPartsCount> painted;
  std::shared_ptr<engine::Texture>& picture = painted[static_cast<size_t>(Index(animal))];
  if (picture == nullptr) picture = PaintUnlockPicture(animal);
  return picture;
}

}  // namespace game::art
