/*
 * Turns the text of the potions file into a ShelfData, or builds one in code when that fails. Load
 * reads the text and hands it to Parse, which reads the potions, then the prices, and stops at the
 * first fault. The readers return that fault as a value carrying the path of the field, such as
 * "potions[3].colorTop", and Parse joins it with the file name into one message. Load reports the
 * message and returns Defaults, so a file is taken whole or not at all. Both routes paint their
 * labels with PaintPotionIcon.
 */
#include "game/lab/shelf_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"
#include "game/frame/html_color.h"
#include "game/lab/json_read.h"

namespace game {
namespace {

using json_read::Fault;
using nlohmann::json;

// Side of the square label texture in pixels; the disc, band and spot in PaintPotionIcon scale
// with it.
constexpr int kIconSize = 32;

// Returns no value on success. `out` is written once the text has parsed, so on a fault it keeps
// its old colour. The type is tested before the text is taken because the JSON library throws when
// a non-string is read as a string.
std::optional<Fault> ReadColor(const json& entry, const char* key, const std::string& where,
                               glm::vec4& out) {
  const auto it = entry.find(key);
  if (it == entry.end()) return Fault{where + "." + key, "is missing"};
  const std::optional<glm::vec4> color =
      it->is_string() ? ParseHtmlColor(it->get<std::string>()) : std::nullopt;
  if (!color) return Fault{where + "." + key, "must be a colour text like \"#FF8800\""};
  out = *color;
  return std::nullopt;
}

// Fills `out` field by field, so after a fault it may be half filled and has to be dropped, as
// ReadPotions does by returning at once.
std::optional<Fault> ReadPotion(const json& entry, const std::string& where,
                                PotionDataSetter& out) {
  if (!entry.is_object()) return Fault{where, "must be an object"};
  const auto name = entry.find("animal");
  if (name == entry.end() || !name->is_string())
    return Fault{where + ".animal", "must name the animal"};
  const std::optional<MutatedParts> animal = MutatedPartsFromName(name->get<std::string>());
  if (!animal) return Fault{where + ".animal", "is not a known animal: " + name->dump()};
  out.mutated = *animal;
  if (auto f = ReadColor(entry, "colorTop", where, out.colorTop)) return f;
  if (auto f = ReadColor(entry, "colorMiddle", where, out.colorMiddle)) return f;
  if (auto f = ReadColor(entry, "colorBase", where, out.colorBase)) return f;
  const auto icon = entry.find("icon");
  if (icon == entry.end() || !icon->is_string() || icon->get<std::string>().empty())
    return Fault{where + ".icon", "must name the label's picture"};
  // Comes last because the painter reads the three colours from `out`; painted earlier, the label
  // would show the white defaults.
  out.icon = PaintPotionIcon(icon->get<std::string>(), out);
  return std::nullopt;
}

std::optional<Fault> ReadPotions(const json& doc, ShelfData& data) {
  const auto list = doc.find("potions");
  if (list == doc.end() || !list->is_array() ||
      list->size() < static_cast<size_t>(ShelfData::kMaxOpenSlots)) {
    return Fault{"potions", "must list at least " + std::to_string(ShelfData::kMaxOpenSlots) +
                                " potions, one per slot"};
  }
  // One flag per animal number finds a repeat without searching the list: a second HULK meets its
  // own flag already set, and the fault names the later entry.
  std::array<bool, kMutatedPartsCount> seen{};
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string where = "potions[" + std::to_string(i) + "]";
    PotionDataSetter potion;
    if (auto f = ReadPotion((*list)[i], where, potion)) return f;
    bool& twice = seen[static_cast<size_t>(Index(potion.mutated))];
    if (twice)
      return Fault{where + ".animal", std::string(ToString(potion.mutated)) + " is listed twice"};
    twice = true;
    data.potions.push_back(std::move(potion));
  }
  // The tutorial opens only slots 0 and 1 and unlocks only these two.
  if (data.potions[0].mutated != MutatedParts::IRONMAN)
    return Fault{"potions[0].animal", "must be IRONMAN: the tutorial takes it from slot 0"};
  if (data.potions[1].mutated != MutatedParts::HULK)
    return Fault{"potions[1].animal", "must be HULK: the tutorial takes it from slot 1"};
  return std::nullopt;
}

std::optional<Fault> ReadPrices(const json& doc, ShelfData& data) {
  const auto list = doc.find("prices");
  if (list == doc.end() || !list->is_array() ||
      list->size() < static_cast<size_t>(ShelfData::kMaxOpenSlots)) {
    return Fault{"prices",
                 "must list at least " + std::to_string(ShelfData::kMaxOpenSlots) + " slot prices"};
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const json& price = (*list)[i];
    // The integer test comes first because get would turn 12.5 into 12. The bounds are checked in
    // 64 bits, so 5000000000 is refused here and the cast to int below cannot lose digits.
    if (!price.is_number_integer() || price.get<int64_t>() < 0 || price.get<int64_t>() > 1000000)
      return Fault{"prices[" + std::to_string(i) + "]",
                   "must be a whole number of coins" + data::Quote(&price)};
    data.prices.push_back(static_cast<int>(price.get<int64_t>()));
  }
  return std::nullopt;
}

// A soft colour wheel for the defaults.
glm::vec4 Hue(float turn, float light) {
  // The cosine is moved into 0 to 1, so a channel runs from `light` up to light + 0.8 * (1 -
  // light). With turn 0 and light 0.1, red gets 0.82 and green and blue 0.28 each.
  const auto channel = [&](float offset) {
    const float c = 0.5f + 0.5f * std::cos(6.2831853f * (turn + offset));
    return light + (1.0f - light) * c * 0.8f;
  };
  return {channel(0.0f), channel(1.0f / 3.0f), channel(2.0f / 3.0f), 1.0f};
}

}  // namespace

ShelfData ShelfData::Defaults() {
  ShelfData data;
  // The two tutorial animals go in first and are skipped in the loop, which lists each animal once
  // and meets the rule for slots 0 and 1 that ReadPotions sets for a file.
  std::vector<MutatedParts> order{MutatedParts::IRONMAN, MutatedParts::HULK};
  for (int a = 0; a < kMutatedPartsCount; ++a) {
    const MutatedParts animal = AnimalAt(a);
    if (animal != MutatedParts::IRONMAN && animal != MutatedParts::HULK) order.push_back(animal);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    PotionDataSetter p;
    p.mutated = order[i];
    // Dividing by the count, not by the count minus one, keeps the last hue short of a full turn,
    // where it would equal the first.
    const float turn = static_cast<float>(i) / static_cast<float>(order.size());
    p.colorTop = Hue(turn, 0.6f);
    p.colorMiddle = Hue(turn, 0.3f);
    p.colorBase = Hue(turn, 0.1f);
    p.icon = PaintPotionIcon("icon_" + std::string(ToString(p.mutated)), p);
    data.potions.push_back(std::move(p));
    // The tutorial slots cost nothing, then prices climb by 50: slot 2 costs 100, slot 3 costs
    // 150.
    data.prices.push_back(i < 2 ? 0 : 100 + 50 * static_cast<int>(i - 2));
  }
  return data;
}

std::optional<ShelfData> ShelfData::Parse(std::string_view text, std::string_view fileName,
                                          std::string& error) {
  const auto fail = [&](const Fault& fault) {
    error = json_read::Describe(fileName, fault);
    return std::nullopt;
  };
  // With exceptions turned off, the parser answers malformed text with a discarded value, which
  // the next line tests.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail({"(file)", "is not a JSON object"});
  ShelfData data;
  if (auto fault = ReadPotions(doc, data)) return fail(*fault);
  if (auto fault = ReadPrices(doc, data)) return fail(*fault);
  return data;
}

ShelfData ShelfData::Load(const std::string& path) {
  const data::LoadingFile loading;
  const std::optional<std::string> text = json_read::ReadText(path);
  if (!text) {
    data::ReportDataError(path + ": cannot be read; the shelf uses its built-in potions");
    return Defaults();
  }
  std::string error;
  if (std::optional<ShelfData> data = Parse(*text, path, error)) return std::move(*data);
  data::ReportDataError(error + "; the shelf uses its built-in potions");
  return Defaults();
}

std::string ShelfData::DefaultPath() {
  return data::DataPath("potions.json");
}

std::shared_ptr<engine::Texture> PaintPotionIcon(const std::string& name,
                                                 const PotionDataSetter& potion) {
  auto icon = std::make_shared<engine::Texture>(kIconSize, kIconSize, name);
  // The middle lies between pixels 15 and 16, at 15.5, so the picture is symmetric on both axes.
  const float centre = (kIconSize - 1) * 0.5f;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const float dx = static_cast<float>(x) - centre;
      const float dy = static_cast<float>(y) - centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r > centre) continue;
      glm::vec4 c = potion.colorBase;
      // The later test wins, so the spot lies over the band. The band takes rows 12 to 19
      // (distance under 3.84) and the spot the pixels within 5.12 of the centre.
      if (std::abs(dy) < kIconSize * 0.12f) c = potion.colorMiddle;
      if (r < kIconSize * 0.16f) c = potion.colorTop;
      icon->SetPixel(x, y, c);
    }
  }
  icon->Apply();
  return icon;
}

}  // namespace game
