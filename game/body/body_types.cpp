/*
 * Turns animal and body part values into names and finisher kinds by indexing fixed tables, and
 * finds an animal again by comparing names. A value out of range never reaches a table: the name
 * lookups give an empty view and the finisher lookup hands the value back unchanged.
 */
#include "game/body/body_types.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kMutatedPartsCount> kAnimalNames = {
    "BUNNY",  "ZEBRA",        "BEAR",      "SHARK",  "KITTY",  "KANGAROO", "KONG",    "IRONMAN",
    "HULK",   "BLACKPANTHER", "SPIDERMAN", "THANOS", "BATMAN", "THOR",     "CAPTAIN", "WONDER",
    "HARLEY", "MARVEL",       "SUPERMAN",  "VENOM",  "JOKER",  "BEN",      "LIZARD",  "HUMANTORCH"};

constexpr std::array<std::string_view, kBodyTypeCount> kBodyTypeNames = {"HEAD", "BODY", "ARMS",
                                                                         "LEGS"};

using M = MutatedParts;
// Row n is the finisher of the animal numbered n, so the order must follow the enum: THOR is 13,
// and row 13 holds MARVEL. Rows missing at the end would be zero-filled, which reads as BUNNY.
constexpr std::array<MutatedParts, kMutatedPartsCount> kFinishers = {
    M::KITTY,  M::ZEBRA,   M::BEAR,   M::SHARK,        M::KITTY,     M::KANGAROO,
    M::KONG,   M::IRONMAN, M::HULK,   M::BLACKPANTHER, M::SPIDERMAN, M::THANOS,
    M::MARVEL, M::MARVEL,  M::MARVEL, M::HULK,         M::HARLEY,    M::MARVEL,
    M::HULK,   M::SHARK,   M::HARLEY, M::HULK,         M::SHARK,     M::IRONMAN};

}  // namespace

std::string_view ToString(MutatedParts animal) {
  return IsAnimal(animal) ? kAnimalNames[static_cast<size_t>(Index(animal))] : std::string_view{};
}

std::string_view ToString(BodyType type) {
  return IsBodyType(type) ? kBodyTypeNames[static_cast<size_t>(Index(type))] : std::string_view{};
}

std::optional<MutatedParts> MutatedPartsFromName(std::string_view name) {
  for (int i = 0; i < kMutatedPartsCount; ++i)
    if (kAnimalNames[static_cast<size_t>(i)] == name) return AnimalAt(i);
  return std::nullopt;
}

MutatedParts FinisherKind(MutatedParts animal) {
  return IsAnimal(animal) ? kFinishers[static_cast<size_t>(Index(animal))] : animal;
}

}  // namespace game
