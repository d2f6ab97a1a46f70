// The collection book's designer file: the shipped file reads whole, and each kind of damage
// is refused with a message naming the file and the field, the book then listing every animal.

#include "game/progression/book_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::BookEntries;
using game::MutatedParts;

TEST(BookEntriesTest, TheShippedFileListsEveryAnimalWithTheFreeOnesFirst) {
  const BookEntries book = BookEntries::Load(BookEntries::DefaultPath());
  ASSERT_EQ(book.entries.size(), 24u);
  EXPECT_EQ(book.initialPrice, 150);
  EXPECT_EQ(book.entries[0].animal, MutatedParts::IRONMAN);
  EXPECT_EQ(book.entries[1].animal, MutatedParts::HULK);
  // The three entries past 20 are the tournament's.
  EXPECT_EQ(book.entries[21].animal, MutatedParts::MARVEL);
  EXPECT_EQ(book.entries[23].animal, MutatedParts::THANOS);
}

struct Damage {
  const char* text;
  const char* field;  // what the message must name
};

TEST(BookEntriesTest, DamagedFilesAreRefusedNamingTheField) {
  const std::vector<Damage> cases = {
      {"not json", "(file)"},
      {R"({"entries": []})", "entries"},
      {R"({"entries": 3})", "entries"},
      {R"({"initialPrice": -5, "entries": [{"animal": "HULK"}]})", "initialPrice"},
      {R"({"initialPrice": 1.5, "entries": [{"animal": "HULK"}]})", "initialPrice"},
      {R"({"entries": [{"animal": "DRAGON"}]})", "entries[0].animal"},
      {R"({"entries": [{"animal": "HULK"}, {"animal": "HULK"}]})", "entries[1].animal"},
      {R"({"entries": [{"animal": "HULK", "color": "#12345"}]})", "entries[0].color"},
      {R"({"entries": [7]})", "entries[0]"},
  };
  for (const Damage& c : cases) {
    std::string error;
    EXPECT_FALSE(BookEntries::Parse(c.text, "book.json", error).has_value()) << c.text;
    EXPECT_NE(error.find("book.json: " + std::string(c.field)), std::string::npos)
        << c.text << " gave: " << error;
  }
}

TEST(BookEntriesTest, AMissingFileFallsBackToEveryAnimalAtTheDefaultPrice) {
  const BookEntries book = BookEntries::Load("/nonexistent/book.json");
  ASSERT_EQ(book.entries.size(), 24u);
  EXPECT_EQ(book.initialPrice, 150);
  EXPECT_EQ(book.entries[7].animal, MutatedParts::IRONMAN);
}

}  // namespace
