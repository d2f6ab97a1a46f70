/*
 * Turns JSON text into the book's entries, all or nothing. Load reads the file and hands its text
 * to Parse, which stops at the first fault and describes it in the error string; Load then reports
 * that text and falls back to Defaults, so its caller gets a filled list either way. Entries keep
 * the order of the file, and an animal the file leaves out is simply not in the book.
 */
#include "game/progression/book_entries.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"
#include "game/frame/html_color.h"

namespace game {
namespace {

constexpr int kMaxInitialPrice = 1000000;

}  // namespace

BookEntries BookEntries::Defaults() {
  BookEntries book;
  // White for each card; the price keeps the struct's own 150.
  for (int a = 0; a < kMutatedPartsCount; ++a) book.entries.push_back({AnimalAt(a), glm::vec4(1)});
  return book;
}

std::optional<BookEntries> BookEntries::Parse(std::string_view text, std::string_view fileName,
                                              std::string& error) {
  const auto fail = [&](const std::string& field, const std::string& why) {
    error = std::string(fileName) + ": " + field + " " + why;
    return std::nullopt;
  };
  // With exceptions turned off, malformed text gives a discarded value, which the next line tests,
  // instead of a throw.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("(file)", "is not a JSON object");
  BookEntries book;
  if (const auto price = root.find("initialPrice"); price != root.end()) {
    // The type is tested before the value is read, and the range is tested as long long before
    // narrowing to int: 3000000000 is refused here rather than wrapped.
    if (!price->is_number_integer() || price->get<long long>() < 0 ||
        price->get<long long>() > kMaxInitialPrice)
      return fail("initialPrice",
                  "must be a whole number from 0 to 1000000" + data::Quote(&*price));
    book.initialPrice = price->get<int>();
  }
  const auto list = root.find("entries");
  if (list == root.end() || !list->is_array() || list->empty())
    return fail("entries", "must be a non-empty list");
  // Marks the animals already taken, by their number, so a second entry for one of them is
  // refused.
  std::array<bool, kMutatedPartsCount> seen{};
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& item = (*list)[i];
    const std::string where = "entries[" + std::to_string(i) + "]";
    if (!item.is_object()) return fail(where, "must be an object");
    const auto name = item.find("animal");
    if (name == item.end() || !name->is_string())
      return fail(where + ".animal", "must name the animal");
    const std::optional<MutatedParts> animal = MutatedPartsFromName(name->get<std::string>());
    if (!animal) return fail(where + ".animal", "is not a known animal: " + name->dump());
    if (seen[static_cast<size_t>(Index(*animal))])
      return fail(where + ".animal", name->get<std::string>() + " is listed twice");
    seen[static_cast<size_t>(Index(*animal))] = true;
    BookEntry entry;
    entry.animal = *animal;
    // The colour is optional: without one the entry stays white, but a colour that is present and
    // not a readable string fails the whole file.
    if (const auto color = item.find("color"); color != item.end()) {
      const std::optional<glm::vec4> parsed =
          color->is_string() ? ParseHtmlColor(color->get<std::string>()) : std::nullopt;
      if (!parsed) return fail(where + ".color", "must be a colour such as \"#E53935\"");
      entry.color = *parsed;
    }
    book.entries.push_back(entry);
  }
  return book;
}

BookEntries BookEntries::Load(const std::string& path) {
  const data::LoadingFile loading;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    data::ReportDataError(path + ": cannot be read; the book lists every animal in number order");
    return Defaults();
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (std::optional<BookEntries> book = Parse(text.str(), path, error)) return std::move(*book);
  data::ReportDataError(error + "; the book lists every animal in number order");
  return Defaults();
}

std::string BookEntries::DefaultPath() {
  return data::DataPath("book.json");
}

}  // namespace game
