/*
 * Holds the table of looks that the part meshes are built from, one entry per animal, plus a
 * separate look for the plain human. The table is filled once, on the first lookup, and after that
 * callers get references to constant entries that stay valid until the program exits. An entry
 * names colours and features only; which colour a feature takes is decided where the meshes are
 * built, so changing one colour here can repaint several features.
 */
#include "game/art/body_looks.h"

#include <array>

namespace game::art {
namespace {

// Maps 0..255 channels to 0..1 with full opacity, so 255 gives 1.0 and 51 gives 0.2. Nothing
// clamps the input.
constexpr glm::vec4 Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

std::array<BodyLook, kMutatedPartsCount> MakeLooks() {
  // Value-initialised, so an entry not assigned below keeps the BodyLook defaults: white, Plain
  // and without features.
  std::array<BodyLook, kMutatedPartsCount> l{};
  // Entries are placed by Index, so the order of the blocks below does not matter.
  auto at = [&](MutatedParts a) -> BodyLook& { return l[static_cast<size_t>(Index(a))]; };

  BodyLook& bunny = at(MutatedParts::BUNNY);
  // The braces fill skin, second and accent in that order and put every other field back to its
  // default. The assignment therefore has to come before the feature lines of the same look.
  bunny = {Rgb(250, 245, 240), Rgb(255, 190, 210), Rgb(255, 150, 185)};
  bunny.pattern = Pattern::Belly;
  bunny.ears = Ears::Long;
  bunny.face = Face::Muzzle;
  bunny.bigFeet = true;
  bunny.tail = true;

  BodyLook& zebra = at(MutatedParts::ZEBRA);
  zebra = {Rgb(245, 245, 245), Rgb(25, 25, 25), Rgb(30, 30, 30)};
  zebra.pattern = Pattern::Stripes;
  zebra.ears = Ears::Pointed;
  zebra.crest = Crest::Mane;
  zebra.face = Face::Snout;
  zebra.tail = true;

  BodyLook& bear = at(MutatedParts::BEAR);
  bear = {Rgb(125, 80, 45), Rgb(195, 150, 105), Rgb(60, 35, 20)};
  bear.pattern = Pattern::Belly;
  bear.ears = Ears::Round;
  bear.face = Face::Muzzle;
  bear.claws = true;
  // Bulk scales thickness, not length: the upper arm's radius of 0.075 becomes 0.0975 at 1.3,
  // while shoulder and hand stay where they are.
  bear.armBulk = 1.3f;
  bear.legBulk = 1.25f;

  BodyLook& shark = at(MutatedParts::SHARK);
  shark = {Rgb(95, 125, 150), Rgb(235, 240, 245), Rgb(70, 95, 120)};
  shark.pattern = Pattern::Belly;
  shark.crest = Crest::Fin;
  shark.face = Face::Grin;
  shark.fins = true;
  shark.tail = true;

  BodyLook& kitty = at(MutatedParts::KITTY);
  kitty = {Rgb(245, 160, 60), Rgb(200, 105, 30), Rgb(255, 200, 200)};
  kitty.pattern = Pattern::Stripes;
  kitty.ears = Ears::Pointed;
  kitty.face = Face::Muzzle;
  kitty.claws = true;
  kitty.tail = true;

  BodyLook& kangaroo = at(MutatedParts::KANGAROO);
  kangaroo = {Rgb(200, 135, 80), Rgb(235, 200, 160), Rgb(160, 100, 60)};
  kangaroo.pattern = Pattern::Belly;
  kangaroo.ears = Ears::Tall;
  kangaroo.face = Face::Snout;
  kangaroo.pouch = true;
  kangaroo.bigFeet = true;
  kangaroo.tail = true;
  // The top of each leg gets a radius of 0.1 * 1.35 = 0.135, more than its 0.13 offset from the
  // middle, so the thighs meet.
  kangaroo.legBulk = 1.35f;

  BodyLook& kong = at(MutatedParts::KONG);
  kong = {Rgb(55, 50, 55), Rgb(160, 160, 165), Rgb(35, 30, 35)};
  kong.pattern = Pattern::Belly;
  kong.ears = Ears::Small;
  kong.face = Face::Muzzle;
  kong.armBulk = 1.6f;
  kong.legBulk = 1.2f;

  BodyLook& ironman = at(MutatedParts::IRONMAN);
  // The second colour makes the faceplate as well as half of the split pattern; the accent makes
  // the eye slits, the emblem and the forearms.
  ironman = {Rgb(185, 25, 30), Rgb(235, 185, 50), Rgb(120, 230, 255)};
  ironman.pattern = Pattern::Split;
  ironman.face = Face::Faceplate;
  ironman.emblem = Emblem::Reactor;
  ironman.gauntlets = true;

  BodyLook& hulk = at(MutatedParts::HULK);
  // The pattern stays Plain, so the second colour shows on the shorts and not on the skin.
  hulk = {Rgb(95, 170, 60), Rgb(110, 60, 140), Rgb(40, 40, 40)};
  hulk.crest = Crest::Hair;
  hulk.hair = Rgb(30, 30, 30);
  hulk.shorts = true;
  hulk.armBulk = 1.7f;
  hulk.legBulk = 1.35f;

  BodyLook& panther = at(MutatedParts::BLACKPANTHER);
  panther = {Rgb(30, 30, 38), Rgb(150, 110, 220), Rgb(190, 190, 205)};
  panther.pattern = Pattern::Web;
  panther.ears = Ears::Small;
  panther.face = Face::Mask;
  panther.emblem = Emblem::Diamond;
  panther.claws = true;

  BodyLook& spider = at(MutatedParts::SPIDERMAN);
  spider = {Rgb(205, 30, 40), Rgb(25, 25, 30), Rgb(30, 60, 160)};
  spider.pattern = Pattern::Web;
  spider.face = Face::BigEyes;
  spider.emblem = Emblem::Spider;

  BodyLook& thanos = at(MutatedParts::THANOS);
  thanos = {Rgb(140, 95, 160), Rgb(60, 80, 150), Rgb(225, 180, 50)};
  thanos.crest = Crest::Horns;
  thanos.gauntlets = true;
  thanos.belt = true;
  thanos.armBulk = 1.35f;

  BodyLook& batman = at(MutatedParts::BATMAN);
  // Emblem, belt and cape all take the accent, so none of them can be recoloured alone.
  batman = {Rgb(70, 70, 80), Rgb(30, 30, 35), Rgb(240, 210, 60)};
  batman.ears = Ears::Bat;
  batman.face = Face::Mask;
  batman.emblem = Emblem::Bat;
  batman.belt = true;
  batman.cape = true;

  BodyLook& thor = at(MutatedParts::THOR);
  thor = {Rgb(150, 155, 170), Rgb(40, 45, 60), Rgb(200, 30, 35)};
  // The helmet's dome is drawn in the skin colour and its wings in white, so the accent does not
  // affect it.
  thor.crest = Crest::WingedHelmet;
  thor.emblem = Emblem::Dial;
  thor.cape = true;
  thor.gauntlets = true;

  BodyLook& captain = at(MutatedParts::CAPTAIN);
  captain = {Rgb(35, 70, 165), Rgb(200, 30, 40), Rgb(245, 245, 245)};
  captain.pattern = Pattern::Stripes;
  captain.crest = Crest::WingedHelmet;
  captain.face = Face::Mask;
  // Star is drawn in white whatever the accent is.
  captain.emblem = Emblem::Star;
  captain.belt = true;

  BodyLook& wonder = at(MutatedParts::WONDER);
  wonder = {Rgb(200, 30, 45), Rgb(30, 60, 160), Rgb(240, 200, 60)};
  // The tiara also draws a cap of hair; no hair colour is set here, so it takes the dark default.
  wonder.crest = Crest::Tiara;
  wonder.emblem = Emblem::Star;
  wonder.gauntlets = true;
  wonder.belt = true;
  wonder.shorts = true;

  BodyLook& harley = at(MutatedParts::HARLEY);
  harley = {Rgb(215, 35, 50), Rgb(25, 25, 30), Rgb(250, 225, 140)};
  harley.pattern = Pattern::Split;
  // The hair ties take the skin colour on the -x side and the second colour on the +x side, the
  // same halves as the Split pattern.
  harley.crest = Crest::Pigtails;
  harley.hair = Rgb(250, 230, 150);
  harley.face = Face::Grin;

  BodyLook& marvel = at(MutatedParts::MARVEL);
  marvel = {Rgb(40, 70, 170), Rgb(200, 30, 45), Rgb(240, 200, 60)};
  marvel.pattern = Pattern::Split;
  marvel.crest = Crest::Mohawk;
  marvel.hair = Rgb(245, 210, 110);
  marvel.emblem = Emblem::Star;
  marvel.gauntlets = true;

  BodyLook& superman = at(MutatedParts::SUPERMAN);
  superman = {Rgb(35, 80, 190), Rgb(210, 30, 35), Rgb(245, 215, 40)};
  superman.crest = Crest::Hair;
  superman.emblem = Emblem::Diamond;
  superman.cape = true;
  superman.belt = true;
  superman.shorts = true;

  BodyLook& venom = at(MutatedParts::VENOM);
  venom = {Rgb(20, 20, 28), Rgb(45, 45, 60), Rgb(250, 250, 250)};
  venom.pattern = Pattern::Spots;
  venom.face = Face::BigEyes;
  venom.emblem = Emblem::Spider;
  venom.claws = true;
  venom.armBulk = 1.4f;

  BodyLook& joker = at(MutatedParts::JOKER);
  joker = {Rgb(120, 60, 150), Rgb(70, 160, 70), Rgb(245, 240, 235)};
  joker.crest = Crest::Hair;
  joker.hair = Rgb(70, 170, 70);
  joker.face = Face::Grin;
  joker.belt = true;

  BodyLook& ben = at(MutatedParts::BEN);
  ben = {Rgb(40, 40, 45), Rgb(90, 220, 80), Rgb(90, 240, 90)};
  ben.pattern = Pattern::Split;
  ben.crest = Crest::Hair;
  ben.hair = Rgb(110, 70, 40);
  ben.emblem = Emblem::Dial;
  ben.gauntlets = true;

  BodyLook& lizard = at(MutatedParts::LIZARD);
  lizard = {Rgb(70, 150, 60), Rgb(220, 210, 110), Rgb(40, 100, 40)};
  lizard.pattern = Pattern::Scales;
  lizard.face = Face::Snout;
  lizard.crest = Crest::Fin;
  lizard.claws = true;
  lizard.tail = true;

  BodyLook& torch = at(MutatedParts::HUMANTORCH);
  torch = {Rgb(245, 120, 30), Rgb(255, 220, 60), Rgb(255, 70, 20)};
  torch.pattern = Pattern::Flames;
  // This crest alternates the second and accent colours between its spikes and ignores the hair
  // colour.
  torch.crest = Crest::Flames;
  torch.emblem = Emblem::Reactor;
  return l;
}

}  // namespace

const BodyLook& LookOf(MutatedParts animal) {
  static const std::array<BodyLook, kMutatedPartsCount> kLooks = MakeLooks();
  // A value that is not an animal gets entry 0 instead of indexing the array, so callers receive a
  // valid reference either way.
  return kLooks[static_cast<size_t>(IsAnimal(animal) ? Index(animal) : 0)];
}

const BodyLook& HumanLook() {
  static const BodyLook kHuman = [] {
    // The second colour serves as clothing here: shirt and shorts both take it.
    BodyLook h{Rgb(240, 195, 160), Rgb(70, 110, 180), Rgb(95, 60, 40)};
    h.crest = Crest::Hair;
    h.hair = Rgb(95, 60, 40);
    h.shorts = true;
    // A clothed torso is painted in one solid colour, so a pattern set on this look would show on
    // the other parts but not there.
    h.clothed = true;
    return h;
  }();
  return kHuman;
}

}  // namespace game::art
