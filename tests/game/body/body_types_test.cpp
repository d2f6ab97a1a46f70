/*
 * Pins the lookups on the animal and body part enums: the text of each animal, the way back from
 * text to animal, and the animal whose finishing move each one uses. The expected values are
 * written out in full, so a reordered or renamed animal fails here.
 */
#include "game/body/body_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::MutatedParts;
using M = MutatedParts;

TEST(BodyTypes, EveryAnimalsTextIsItsNameAsListedAndReadsBack) {
  // The position in this list is the enum value: AnimalAt(3) must be SHARK.
  const char* kNames[] = {"BUNNY",     "ZEBRA",  "BEAR",    "SHARK",     "KITTY",
                          "KANGAROO",  "KONG",   "IRONMAN", "HULK",      "BLACKPANTHER",
                          "SPIDERMAN", "THANOS", "BATMAN",  "THOR",      "CAPTAIN",
                          "WONDER",    "HARLEY", "MARVEL",  "SUPERMAN",  "VENOM",
                          "JOKER",     "BEN",    "LIZARD",  "HUMANTORCH"};
  for (int i = 0; i < game::kMutatedPartsCount; ++i) {
    EXPECT_EQ(game::ToString(game::AnimalAt(i)), kNames[i]);
    EXPECT_EQ(game::MutatedPartsFromName(kNames[i]), game::AnimalAt(i));
  }
  // Valid values run from 0 to 23, so 24 is the first one past the end and gives empty text.
  EXPECT_EQ(game::ToString(static_cast<M>(24)), "");
  // The lookup is case-sensitive, and an unknown name gives no value.
  EXPECT_EQ(game::MutatedPartsFromName("bunny"), std::nullopt);
  EXPECT_EQ(game::ToString(game::BodyType::LEGS), "LEGS");
  EXPECT_EQ(game::ToString(game::BodyType::HEAD), "HEAD");
}

TEST(BodyTypes, TheTwentyFourAnimalsAddThirteenKindsOfFinishingMove) {
  const std::pair<M, M> kTable[] = {
      {M::BUNNY, M::KITTY},         {M::ZEBRA, M::ZEBRA},
      {M::BEAR, M::BEAR},           {M::SHARK, M::SHARK},
      {M::KITTY, M::KITTY},         {M::KANGAROO, M::KANGAROO},
      {M::KONG, M::KONG},           {M::IRONMAN, M::IRONMAN},
      {M::HULK, M::HULK},           {M::BLACKPANTHER, M::BLACKPANTHER},
      {M::SPIDERMAN, M::SPIDERMAN}, {M::THANOS, M::THANOS},
      {M::BATMAN, M::MARVEL},       {M::THOR, M::MARVEL},
      {M::CAPTAIN, M::MARVEL},      {M::WONDER, M::HULK},
      {M::HARLEY, M::HARLEY},       {M::MARVEL, M::MARVEL},
      {M::SUPERMAN, M::HULK},       {M::VENOM, M::SHARK},
      {M::JOKER, M::HARLEY},        {M::BEN, M::HULK},
      {M::LIZARD, M::SHARK},        {M::HUMANTORCH, M::IRONMAN}};
  // Collected from what FinisherKind returns. Duplicates fall together: BATMAN, THOR, CAPTAIN and
  // MARVEL add one kind between them.
  std::set<M> kinds;
  for (const auto& [animal, kind] : kTable) {
    EXPECT_EQ(game::FinisherKind(animal), kind) << game::ToString(animal);
    kinds.insert(game::FinisherKind(animal));
  }
  const std::set<M> kThirteen = {M::KITTY,  M::ZEBRA,   M::BEAR,  M::SHARK,        M::KANGAROO,
                                 M::KONG,   M::IRONMAN, M::HULK,  M::BLACKPANTHER, M::SPIDERMAN,
                                 M::THANOS, M::MARVEL,  M::HARLEY};
  EXPECT_EQ(kinds, kThirteen);
}

}  // namespace
