#pragma once
// The enumerations every subsystem shares about a mutant body: the four body parts, the
// weapons, and the 24 animals and heroes whose parts a body can take. Their numbers are stored
// in designer data and used as array indexes; their names form saved keys and event texts.

#include <array>
#include <optional>
#include <string_view>

namespace game {

// A body part; the index of every four-slot array of a body.
enum class BodyType { HEAD = 0, BODY = 1, ARMS = 2, LEGS = 3 };
inline constexpr int kBodyTypeCount = 4;
inline constexpr std::array<BodyType, kBodyTypeCount> kBodyTypes = {BodyType::HEAD, BodyType::BODY,
                                                                    BodyType::ARMS, BodyType::LEGS};

// The weapon a body carries. A weapon's model row on the body is its value minus 1.
enum class WeaponType { NONE = 0, HAMMER = 1, SPEAR = 2, SHIELD = 3 };

// The animal or hero whose part a body part takes. The same values name the kinds of
// finishing move (only thirteen of them are ever used as such, see FinisherKind).
enum class MutatedParts {
  BUNNY = 0,
  ZEBRA = 1,
  BEAR = 2,
  SHARK = 3,
  KITTY = 4,
  KANGAROO = 5,
  KONG = 6,
  IRONMAN = 7,
  HULK = 8,
  BLACKPANTHER = 9,
  SPIDERMAN = 10,
  THANOS = 11,
  BATMAN = 12,
  THOR = 13,
  CAPTAIN = 14,
  WONDER = 15,
  HARLEY = 16,
  MARVEL = 17,
  SUPERMAN = 18,
  VENOM = 19,
  JOKER = 20,
  BEN = 21,
  LIZARD = 22,
  HUMANTORCH = 23,
};
inline constexpr int kMutatedPartsCount = 24;

[[nodiscard]] constexpr int Index(BodyType type) {
  return static_cast<int>(type);
}
[[nodiscard]] constexpr int Index(MutatedParts animal) {
  return static_cast<int>(animal);
}
// Whether the value is one of the 24 animals (a value cast from bad data may not be).
[[nodiscard]] constexpr bool IsAnimal(MutatedParts animal) {
  return Index(animal) >= 0 && Index(animal) < kMutatedPartsCount;
}
[[nodiscard]] constexpr bool IsBodyType(BodyType type) {
  return Index(type) >= 0 && Index(type) < kBodyTypeCount;
}
[[nodiscard]] constexpr MutatedParts AnimalAt(int index) {
  return static_cast<MutatedParts>(index);
}

// The upper-case name as listed ("BUNNY" ... "HUMANTORCH"); it forms the "POKE_" keys, the
// rewarded placements and the potion analytics text. Empty for a value out of range.
[[nodiscard]] std::string_view ToString(MutatedParts animal);
// "HEAD", "BODY", "ARMS", "LEGS"; empty for a value out of range.
[[nodiscard]] std::string_view ToString(BodyType type);
// The value with exactly this name, or none.
[[nodiscard]] std::optional<MutatedParts> MutatedPartsFromName(std::string_view name);

// The finishing-move kind a part of this animal adds to a body's finisher list: BUNNY and
// KITTY give KITTY; SHARK, VENOM, LIZARD give SHARK; IRONMAN, HUMANTORCH give IRONMAN; HULK,
// WONDER, SUPERMAN, BEN give HULK; BATMAN, THOR, CAPTAIN, MARVEL give MARVEL; HARLEY, JOKER give
// HARLEY; every other animal gives itself. Only called with one of the 24 values.
[[nodiscard]] MutatedParts FinisherKind(MutatedParts animal);

}  // namespace game
