#pragma once
// How each animal's four parts look: colours, a surface pattern and a few features per part.
// The body template builds its low-poly part meshes from these.

#include <glm/glm.hpp>

#include "game/body/body_types.h"

namespace game::art {

enum class Pattern { Plain, Stripes, Belly, Split, Web, Scales, Flames, Spots };
enum class Ears { None, Long, Round, Pointed, Tall, Bat, Small };
enum class Crest { None, Fin, Mane, Hair, Flames, Horns, Tiara, WingedHelmet, Pigtails, Mohawk };
enum class Face { Plain, Muzzle, Snout, Mask, BigEyes, Faceplate, Grin };
enum class Emblem { None, Reactor, Star, Diamond, Spider, Bat, Dial };

struct BodyLook {
  glm::vec4 skin{1.0f};    // main colour
  glm::vec4 second{1.0f};  // the pattern's other colour
  glm::vec4 accent{1.0f};  // features: ears' insides, crests, emblems, belts
  glm::vec4 hair{0.12f, 0.1f, 0.1f, 1.0f};
  Pattern pattern = Pattern::Plain;
  Ears ears = Ears::None;
  Crest crest = Crest::None;
  Face face = Face::Plain;
  Emblem emblem = Emblem::None;
  bool cape = false;       // a cape of the accent colour behind the body
  bool belt = false;       // a belt of the accent colour
  bool pouch = false;      // a pouch on the belly
  bool fins = false;       // fins on the forearms
  bool claws = false;      // claws on the hands
  bool gauntlets = false;  // accent-coloured forearms
  bool bigFeet = false;
  bool tail = false;
  bool shorts = false;   // second-coloured shorts over the legs
  bool clothed = false;  // a second-coloured shirt over the torso
  float armBulk = 1.0f;  // thickness of arms and hands
  float legBulk = 1.0f;
};

[[nodiscard]] const BodyLook& LookOf(MutatedParts animal);
// The plain human of the laboratory.
[[nodiscard]] const BodyLook& HumanLook();

}  // namespace game::art
