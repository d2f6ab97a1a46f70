/*
 * Turns the weapons JSON into a checked list of three star bonuses, or falls back to built-in
 * ones. Load reads the text and hands it to Parse, which walks the list in order and passes each
 * entry to ReadWeapon, and that to ReadBonus once per bonus. A fault travels back up as a return
 * value and becomes one message. The first fault ends the parse, so a result is either complete or
 * absent; when it is absent, Load reports the message and returns Defaults.
 */
#include "game/lab/weapons_data.h"

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"
#include "game/lab/json_read.h"

namespace game {
namespace {

using json_read::Fault;
using nlohmann::json;

constexpr std::array<const char*, WeaponsData::kWeaponCount> kWeaponNames = {"HAMMER", "SPEAR",
                                                                             "SHIELD"};

std::optional<Fault> ReadBonus(const json& entry, const char* key, const std::string& where,
                               float& out) {
  const auto it = entry.find(key);
  if (it == entry.end()) return Fault{where + "." + key, "is missing"};
  if (!it->is_number())
    return Fault{where + "." + key, "must be a number of stars" + data::Quote(&*it)};
  const double stars = it->get<double>();
  // Both ends of the range are allowed. 5.5 is a half step but fails on the range, while 0.3 is in
  // range but fails on the step. Half steps this small are exact in a float, so the cast below
  // loses nothing.
  if (stars < 0.0 || stars > 5.0 || !json_read::IsHalfStep(stars))
    return Fault{where + "." + key, "must be a half step from 0 to 5, not " + it->dump()};
  out = static_cast<float>(stars);
  return std::nullopt;
}

std::optional<Fault> ReadWeapon(const json& entry, size_t row, WeaponData& out) {
  const std::string where = "weapons[" + std::to_string(row) + "]";
  if (!entry.is_object()) return Fault{where, "must be an object"};
  const auto name = entry.find("weapon");
  // The name must match the row because the panel finds a bonus by position alone; a swapped pair
  // would give one weapon the other's stars. The string test has to come before the get, which
  // throws on any other type.
  if (name == entry.end() || !name->is_string() || name->get<std::string>() != kWeaponNames[row])
    return Fault{where + ".weapon", std::string("must be ") + kWeaponNames[row]};
  if (auto f = ReadBonus(entry, "armStrength", where, out.armStrength)) return f;
  if (auto f = ReadBonus(entry, "legStrength", where, out.legStrength)) return f;
  return ReadBonus(entry, "health", where, out.health);
}

}  // namespace

WeaponsData WeaponsData::Defaults() {
  WeaponsData data;
  data.weapons = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  return data;
}

std::optional<WeaponsData> WeaponsData::Parse(std::string_view text, std::string_view fileName,
                                              std::string& error) {
  const auto fail = [&](const Fault& fault) {
    error = json_read::Describe(fileName, fault);
    return std::nullopt;
  };
  // With exceptions turned off, malformed text yields a discarded value, which the next line turns
  // into a fault.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail({"(file)", "is not a JSON object"});
  const auto list = doc.find("weapons");
  // The exact size also keeps ReadWeapon's index into kWeaponNames in range.
  if (list == doc.end() || !list->is_array() || list->size() != kWeaponNames.size())
    return fail({"weapons", "must list the three weapons HAMMER, SPEAR and SHIELD"});
  WeaponsData data;
  for (size_t row = 0; row < list->size(); ++row) {
    WeaponData weapon;
    if (auto fault = ReadWeapon((*list)[row], row, weapon)) return fail(*fault);
    data.weapons.push_back(weapon);
  }
  return data;
}

WeaponsData WeaponsData::Load(const std::string& path) {
  const data::LoadingFile loading;
  const std::optional<std::string> text = json_read::ReadText(path);
  if (!text) {
    data::ReportDataError(path + ": cannot be read; each weapon gives one star");
    return Defaults();
  }
  std::string error;
  if (std::optional<WeaponsData> data = Parse(*text, path, error)) return std::move(*data);
  data::ReportDataError(error + "; each weapon gives one star");
  return Defaults();
}

std::string WeaponsData::DefaultPath() {
  return data::DataPath("weapons.json");
}

}  // namespace game
