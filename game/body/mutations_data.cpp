/*
 * Builds the animal part table from JSON text, or from uniform defaults when the text cannot be
 * used. Load reads the file and passes its text to Parse, which checks each entry and stops at the
 * first fault, so a partly filled table never leaves it. Both Parse and Defaults fill the table
 * through Set, which stores a record and points the matching cell at it. The accessor follows that
 * pointer without a check, so a table must have all its cells filled before it is handed out.
 */
#include "game/body/mutations_data.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"

namespace game {
namespace {

using nlohmann::json;

// Indexed by BodyType, so the order must match the enum.
constexpr std::array<const char*, kBodyTypeCount> kSlotKeys = {"head", "body", "arms", "legs"};
constexpr float kMinStars = 0.5f;
constexpr float kMaxStars = 5.0f;

// A fault found while reading; `where` is the path of the field inside the file.
struct Fault {
  std::string where;
  std::string what;
};

// Doubling turns half steps into whole numbers: 2.5 gives 5 and passes, 2.3 gives 4.6, which is
// 0.4 from the nearest whole number, and fails.
[[nodiscard]] bool IsHalfStep(double stars) {
  const double doubled = stars * 2.0;
  return std::abs(doubled - std::round(doubled)) < 1e-6;
}

// Reads one star value. Absent: 0 unless required.
std::optional<Fault> ReadStars(const json& part, const char* key, bool required,
                               const std::string& where, float& out) {
  // Cleared first, so an optional value that is absent reads as 0, below the smallest value the
  // file may state.
  out = 0.0f;
  const auto it = part.find(key);
  if (it == part.end()) {
    if (required) return Fault{where + "." + key, "is missing"};
    return std::nullopt;
  }
  if (!it->is_number())
    return Fault{where + "." + key, "must be a number of stars" + data::Quote(&*it)};
  const double stars = it->get<double>();
  if (stars < kMinStars || stars > kMaxStars || !IsHalfStep(stars))
    return Fault{where + "." + key, "must be a half step from 0.5 to 5, not " + it->dump()};
  out = static_cast<float>(stars);
  return std::nullopt;
}

std::optional<Fault> ReadPart(const json& entry, BodyType type, const std::string& where,
                              PartsData& out) {
  const char* key = kSlotKeys[static_cast<size_t>(Index(type))];
  const std::string at = where + "." + key;
  const auto it = entry.find(key);
  if (it == entry.end()) return Fault{at, "is missing"};
  if (!it->is_object()) return Fault{at, "must be an object"};
  // Unknown fields are refused, so a misspelt optional field is reported instead of silently
  // counting as 0.
  for (const auto& [name, value] : it->items()) {
    static_cast<void>(value);
    if (name != "health" && name != "damage") return Fault{at + "." + name, "is not a known field"};
  }
  // Decides which of the two values must be present. The other one may still be given, and then
  // has to pass the same range check: arms with only "damage": 1 end up with health 0 and damage
  // 1.
  const bool countsHealth = type == BodyType::HEAD || type == BodyType::BODY;
  if (auto fault = ReadStars(*it, "health", countsHealth, at, out.health)) return fault;
  if (auto fault = ReadStars(*it, "damage", !countsHealth, at, out.damage)) return fault;
  out.type = type;
  return std::nullopt;
}

}  // namespace

// Fills both values of every part, unlike a parsed file, where the optional one may stay 0.
MutationsData MutationsData::Defaults() {
  MutationsData data;
  for (int a = 0; a < kMutatedPartsCount; ++a) {
    for (BodyType type : kBodyTypes) {
      PartsData part;
      part.type = type;
      part.animal = AnimalAt(a);
      part.health = kMinStars;
      part.damage = kMinStars;
      data.Set(AnimalAt(a), type, part);
    }
  }
  return data;
}

std::optional<MutationsData> MutationsData::Parse(std::string_view text, std::string_view fileName,
                                                  std::string& error) {
  // Writes the message and returns an empty result in one step, for example "mutations.json:
  // animals[3].head.health is missing".
  const auto fail = [&](const Fault& f) {
    error = std::string(fileName) + ": " + f.where + " " + f.what;
    return std::nullopt;
  };
  // With exceptions turned off, malformed text gives a discarded value, which has to be tested
  // before anything else is read from it.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail({"(file)", "is not valid JSON"});
  if (!doc.is_object() || !doc.contains("animals") || !doc["animals"].is_array())
    return fail({"animals", "must be a list of the 24 animals"});

  MutationsData data;
  // Marks the animals already read. It catches a second entry for the same animal here and a
  // missing one after the loop; together the two checks mean exactly one entry per animal, in any
  // order.
  std::array<bool, kMutatedPartsCount> seen{};
  const json& animals = doc["animals"];
  for (size_t i = 0; i < animals.size(); ++i) {
    const json& entry = animals[i];
    const std::string where = "animals[" + std::to_string(i) + "]";
    if (!entry.is_object()) return fail({where, "must be an object"});
    const auto name = entry.find("animal");
    if (name == entry.end() || !name->is_string())
      return fail({where + ".animal", "must name the animal"});
    const std::optional<MutatedParts> animal = MutatedPartsFromName(name->get<std::string>());
    if (!animal) return fail({where + ".animal", "is not a known animal: " + name->dump()});
    if (seen[static_cast<size_t>(Index(*animal))])
      return fail({where + ".animal", name->get<std::string>() + " is listed twice"});
    seen[static_cast<size_t>(Index(*animal))] = true;
    for (BodyType type : kBodyTypes) {
      PartsData part;
      part.animal = *animal;
      if (auto fault = ReadPart(entry, type, where, part)) return fail(*fault);
      data.Set(*animal, type, part);
    }
  }
  // Without this pass an animal left out of the file would keep null cells, and part() would
  // dereference them.
  for (int a = 0; a < kMutatedPartsCount; ++a) {
    if (!seen[static_cast<size_t>(a)])
      return fail(
          {"animals", std::string("has no entry for ") + std::string(ToString(AnimalAt(a)))});
  }
  return data;
}

MutationsData MutationsData::Load(const std::string& path) {
  const data::LoadingFile loading;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    data::ReportDataError(path + ": cannot be read; every animal part counts 0.5 stars");
    return Defaults();
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (std::optional<MutationsData> data = Parse(text.str(), path, error)) return std::move(*data);
  data::ReportDataError(error + "; every animal part counts 0.5 stars");
  return Defaults();
}

std::string MutationsData::DefaultPath() {
  return data::DataPath("mutations.json");
}

// Both arguments must be in range, since they index the table directly.
const PartsData& MutationsData::part(MutatedParts animal, BodyType type) const {
  return table_[static_cast<size_t>(Index(animal))]
      ._Parts[static_cast<size_t>(Index(type))]
      ->bodyType;
}

void MutationsData::Set(MutatedParts animal, BodyType type, const PartsData& data) {
  // Each record has its own heap allocation, so the table's pointers stay valid when the vector
  // grows or the whole object is moved.
  records_.push_back(std::make_unique<BodyPartsData>(data));
  table_[static_cast<size_t>(Index(animal))]._Parts[static_cast<size_t>(Index(type))] =
      records_.back().get();
}

}  // namespace game
