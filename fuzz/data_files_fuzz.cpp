// Feeds arbitrary text to every designer-data parser: each must fall back to its built-in values
// with a message, never crash, hang or overflow. The first byte picks the parser.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/body/mutations_data.h"
#include "game/fight/course_data.h"
#include "game/fight/fight_data.h"
#include "game/lab/shelf_data.h"
#include "game/lab/weapons_data.h"
#include "game/presentation/coin_table.h"
#include "game/progression/book_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  std::string error;
  switch (bytes[0] % 9) {
    case 0:
      (void)game::ParseEnemyTables(text, "enemies.json");
      break;
    case 1:
      (void)game::ParseFightTuning(text, "fight.json");
      break;
    case 2:
      (void)game::ParseEnvironmentThemes(text, "environments.json");
      break;
    case 3:
      (void)game::ParseCourseDesign(text, "course.json");
      break;
    case 4:
      (void)game::MutationsData::Parse(text, "mutations.json", error);
      break;
    case 5:
      (void)game::ShelfData::Parse(text, "potions.json", error);
      break;
    case 6:
      (void)game::WeaponsData::Parse(text, "weapons.json", error);
      break;
    case 7:
      (void)game::ParseCoinTable(text, "coins.json", error);
      break;
    default:
      (void)game::BookEntries::Parse(text, "book.json", error);
      break;
  }
  return 0;
}
