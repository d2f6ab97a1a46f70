#pragma once
// The collection book's designer data, read from data/book.json: the coin price of the first
// entry and the entries in book order, each an animal with the colour its carousel card wears.
//
//   { "initialPrice": 150,
//     "entries": [ {"animal": "IRONMAN", "color": "#E53935"}, ... ] }
//
// Every animal appears at most once; the entry's position is its book index, which the unlock
// rule compares with the next level's number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/body/body_types.h"

namespace game {

struct BookEntry {
  MutatedParts animal = MutatedParts::IRONMAN;
  glm::vec4 color{1.0f};
};

struct BookEntries {
  int initialPrice = 150;
  std::vector<BookEntry> entries;

  // Every animal in its number order at the default price: what the book shows when the file
  // cannot be read.
  [[nodiscard]] static BookEntries Defaults();
  // Parses the file's text. On a fault, none, and `error` names the file and the field.
  [[nodiscard]] static std::optional<BookEntries> Parse(std::string_view text,
                                                        std::string_view fileName,
                                                        std::string& error);
  // Reads the file; on any fault a message on stderr and the defaults.
  [[nodiscard]] static BookEntries Load(const std::string& path);
  // data/book.json of the source tree.
  [[nodiscard]] static std::string DefaultPath();
};

}  // namespace game
