/*
 * Turns the designer's JSON into tables, with the built-in values underneath. Each Load function
 * reads a file and passes the text to its Parse function, which starts from the Default result and
 * replaces the parts that read. The helpers report a problem themselves and return an empty
 * optional or false, so the Parse functions just keep what they already have. Values are checked
 * for type before they are converted, because nlohmann's get throws on a mismatch.
 */
#include "game/fight/fight_data.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"
#include "game/frame/html_color.h"

namespace game {
namespace {

using Json = nlohmann::json;

// The position here is the index into OpponentBodyRecord::parts, so reordering the names would
// move animals to other body parts; "arms" is 2, the slot DefaultEnemyTables fills.
constexpr std::array<const char*, 4> kSlotNames{"head", "body", "arms", "legs"};

// Bounds of what the numbers mean. A health of 0 would end a duel before it starts; beyond the
// largest, sums of blows and fill fractions lose their meaning (or overflow).
constexpr int kLargestHealth = 1'000'000;
constexpr int kLargestDamage = 100'000;
constexpr float kLargestStarDamage = 100'000.0f;

// The message promises the built-in value, so a caller must leave the default in place after
// reporting.
void Complain(const std::string& source, const std::string& field, const std::string& what) {
  data::ReportDataError(source + ": " + field + ": " + what + "; using the built-in value");
}

// The parsed document, or a discarded value (with a message) when the text is not JSON or
// not an object.
Json ParseObject(const std::string& text, const std::string& source) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    data::ReportDataError(source + ": not a JSON object; using the built-in values");
    // Valid JSON of another kind, such as [1, 2], is turned into a discarded value as well, so
    // callers need a single test.
    return Json(Json::value_t::discarded);
  }
  return doc;
}

// Empty only when the file does not open. An empty file yields an empty text, which ParseObject
// then refuses with its own message.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    data::ReportDataError(path + ": cannot be read; using the built-in values");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ReadInt(const Json& object, const char* key, int& out, int min, int max) {
  // The end test must come first in the chain below, since an end iterator cannot be dereferenced.
  const auto it = object.find(key);
  // Whole numbers only: 5.0 in a health field is a typo the designer should see.
  return it != object.end() && it->is_number_integer() && data::AsWhole(*it, out, min, max);
}

// Writes `out` only on success, so a colour that does not read leaves the caller's built-in one
// untouched.
bool ReadColor(const Json& object, const char* key, glm::vec4& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  const std::optional<glm::vec4> color = ParseHtmlColor(it->get<std::string>());
  if (!color) return false;
  out = *color;
  return true;
}

// Builds the path shown in messages: Field("bodies", 1) gives "bodies[1]", to which ReadBody adds
// parts such as ".health".
std::string Field(const char* table, size_t row, const char* key = nullptr) {
  std::string name = std::string(table) + "[" + std::to_string(row) + "]";
  if (key != nullptr) name += std::string(".") + key;
  return name;
}

// A whole table of rows, or nothing (with a message) when one row does not read: half a table
// would shift every later level.
std::optional<std::vector<EnemyData>> ReadEnemyRows(const Json& doc, const std::string& source) {
  const auto it = doc.find("enemyData");
  // An empty array is refused too, because OpponentStats would have no last row to extrapolate
  // from.
  if (it == doc.end() || !it->is_array() || it->empty()) {
    Complain(source, "enemyData", "missing or empty");
    return std::nullopt;
  }
  std::vector<EnemyData> rows;
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& row = (*it)[i];
    EnemyData data;
    // The order matters: minDamage is read first and becomes the lower bound of maxDamage. A row
    // with minDamage 9 and maxDamage 6 is therefore refused, while equal values pass.
    if (!row.is_object() || !ReadInt(row, "health", data.health, 1, kLargestHealth) ||
        !ReadInt(row, "minDamage", data.minDamage, 0, kLargestDamage) ||
        !ReadInt(row, "maxDamage", data.maxDamage, data.minDamage, kLargestDamage)) {
      Complain(source, Field("enemyData", i),
               "needs whole numbers health (1 to 1000000), minDamage and maxDamage (0 to 100000, "
               "minDamage at most maxDamage)" +
                   data::Quote(&row));
      return std::nullopt;
    }
    rows.push_back(data);
  }
  return rows;
}

// Rows are found by position, through the index StarPointRow gives, so the table is taken whole or
// not at all.
std::optional<std::vector<StarPoint>> ReadStarPoints(const Json& doc, const std::string& source) {
  const auto it = doc.find("starPoint");
  // The star indices run from 0 to 8, so both a shorter and a longer table are refused.
  if (it == doc.end() || !it->is_array() || it->size() != 9) {
    Complain(source, "starPoint", "needs nine rows (1 to 4.5 stars, then 5 or more)");
    return std::nullopt;
  }
  std::vector<StarPoint> rows;
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& row = (*it)[i];
    StarPoint point;
    // As with the enemy rows, damageMin has to be read before it can bound damageMax.
    if (!row.is_object() ||
        !data::ReadNumber(row, "damageMin", point.damageMin, 0.0f, kLargestStarDamage) ||
        !data::ReadNumber(row, "damageMax", point.damageMax, point.damageMin, kLargestStarDamage)) {
      Complain(source, Field("starPoint", i),
               "needs numbers damageMin and damageMax from 0 to 100000, damageMin at most "
               "damageMax" +
                   data::Quote(&row));
      return std::nullopt;
    }
    rows.push_back(point);
  }
  return rows;
}

// Missing keys keep the record's defaults, so {"arms": "BUNNY"} gives health 0, "BUNNY" in
// parts[2] and human parts elsewhere. One key of the wrong kind refuses the whole body. Animal
// names are stored as written, without a check against the known animals.
std::optional<OpponentBodyRecord> ReadBody(const Json& body, const std::string& source,
                                           const std::string& field) {
  OpponentBodyRecord record;
  if (!body.is_object()) {
    Complain(source, field, "not an object");
    return std::nullopt;
  }
  // 0 stands for the opponent's own health (see the record); a negative one means nothing.
  if (body.contains("health") && !ReadInt(body, "health", record.health, 0, kLargestHealth)) {
    Complain(source, field + ".health",
             "needs a whole number from 0 to 1000000" + data::Quote(&body.at("health")));
    return std::nullopt;
  }
  for (size_t slot = 0; slot < kSlotNames.size(); ++slot) {
    const auto it = body.find(kSlotNames[slot]);
    // An absent key and an explicit null mean the same: the optional stays empty.
    if (it == body.end() || it->is_null()) continue;
    if (!it->is_string()) {
      Complain(source, field + "." + kSlotNames[slot], "needs an animal name or null");
      return std::nullopt;
    }
    record.parts[slot] = it->get<std::string>();
  }
  return record;
}

std::optional<std::vector<OpponentBodyRecord>> ReadBodies(const Json& doc,
                                                          const std::string& source) {
  const auto it = doc.find("bodies");
  if (it == doc.end() || !it->is_array() || it->empty()) {
    Complain(source, "bodies", "needs at least one opponent body");
    return std::nullopt;
  }
  std::vector<OpponentBodyRecord> bodies;
  for (size_t i = 0; i < it->size(); ++i) {
    std::optional<OpponentBodyRecord> body = ReadBody((*it)[i], source, Field("bodies", i));
    // ReadBody has already reported the field. The whole list is dropped because bodies are picked
    // by position, and a gap would shift the later levels.
    if (!body) return std::nullopt;
    bodies.push_back(std::move(*body));
  }
  return bodies;
}

}  // namespace

EnemyTables DefaultEnemyTables() {
  EnemyTables tables;
  // Rows for levels 0 to 2; from level 3 on, OpponentStats extrapolates from the third row, {202,
  // 9, 14}.
  tables.enemyData = {{120, 6, 9}, {156, 7, 10}, {202, 9, 14}};
  tables.starPoint = {{12, 17}, {14, 19}, {16, 22}, {18, 25}, {21, 28},
                      {24, 31}, {27, 35}, {30, 39}, {34, 44}};
  OpponentBodyRecord bunnyArms;
  bunnyArms.parts[2] = "BUNNY";
  tables.bodies = {bunnyArms};
  tables.easyBody = bunnyArms;
  return tables;
}

FightTuning DefaultFightTuning() {
  // Just the colour list needs filling here; the other fields take their built-in values from the
  // initialisers in FightTuning.
  FightTuning tuning;
  tuning.healthColors = {{0.27f, 0.84f, 0.35f, 1.0f}, {1.0f, 0.29f, 0.24f, 1.0f}};
  return tuning;
}

std::vector<EnvironmentTheme> DefaultEnvironmentThemes() {
  // The colours come from the initialisers in EnvironmentTheme, so the four built-in themes differ
  // only in name and scenery.
  std::vector<EnvironmentTheme> themes(4);
  const std::array<const char*, 4> names{"palms", "trees", "rocks", "icebergs"};
  for (size_t i = 0; i < themes.size(); ++i) {
    themes[i].name = names[i];
    themes[i].scenery = names[i];
  }
  return themes;
}

// The four parts are independent: a bad starPoint table keeps its built-in rows while enemyData
// from the same text still counts.
EnemyTables ParseEnemyTables(const std::string& text, const std::string& source) {
  EnemyTables tables = DefaultEnemyTables();
  const Json doc = ParseObject(text, source);
  if (doc.is_discarded()) return tables;
  if (auto rows = ReadEnemyRows(doc, source)) tables.enemyData = std::move(*rows);
  if (auto points = ReadStarPoints(doc, source)) tables.starPoint = std::move(*points);
  if (auto bodies = ReadBodies(doc, source)) tables.bodies = std::move(*bodies);
  // A missing easyBody is reported here because ReadBody needs a value to look at.
  if (const auto it = doc.find("easyBody"); it != doc.end()) {
    if (auto body = ReadBody(*it, source, "easyBody")) tables.easyBody = std::move(*body);
  } else {
    Complain(source, "easyBody", "missing");
  }
  return tables;
}

FightTuning ParseFightTuning(const std::string& text, const std::string& source) {
  FightTuning tuning = DefaultFightTuning();
  const Json doc = ParseObject(text, source);
  if (doc.is_discarded()) return tuning;
  const auto colors = doc.find("healthColors");
  std::vector<glm::vec4> read;
  if (colors != doc.end() && colors->is_array() && colors->size() >= 2) {
    for (const Json& c : *colors) {
      const std::optional<glm::vec4> color =
          c.is_string() ? ParseHtmlColor(c.get<std::string>()) : std::nullopt;
      // Stopping early leaves `read` shorter than the list, which is how the test below notices a
      // bad entry.
      if (!color) break;
      read.push_back(*color);
    }
  }
  // All entries must have read: with three colours and a bad second one, `read` holds 1 against 3
  // and the built-in pair stays. Further colours beyond the first two are accepted and kept.
  if (colors != doc.end() && read.size() == colors->size() && read.size() >= 2) {
    tuning.healthColors = std::move(read);
  } else {
    Complain(source, "healthColors", "needs two colours (healthy, wounded)");
  }
  if (!ReadColor(doc, "orange", tuning.orange)) Complain(source, "orange", "needs a colour");
  // The slowest slow motion keeps a finishing move within seconds (and the fixed steps in
  // reach); the shortest delay keeps the opponent from choosing every frame.
  struct Number {
    const char* key;
    // Points into `tuning`, so one loop can fill four different fields.
    float* out;
    float min;
    float max;
    // The limits in words for the message; change it together with min and max.
    const char* range;
  };
  for (const Number& n :
       {Number{"progressAdd", &tuning.progressAdd, 0.001f, 1.0f, "from 0.001 to 1"},
        Number{"attackTimeDelay", &tuning.attackTimeDelay, 0.05f, 60.0f, "from 0.05 to 60"},
        Number{"timeScale", &tuning.timeScale, 0.05f, 1.0f, "from 0.05 to 1"},
        Number{"hitRadius", &tuning.hitRadius, 0.01f, 10.0f, "from 0.01 to 10"}}) {
    // Read into a local first, so that a refused number cannot disturb the built-in one.
    float value = 0.0f;
    if (data::ReadNumber(doc, n.key, value, n.min, n.max)) {
      *n.out = value;
    } else {
      std::string what = "needs a number ";
      const auto it = doc.find(n.key);
      // A missing key passes a null pointer, since the end iterator must not be dereferenced.
      Complain(source, n.key, what + n.range + data::Quote(it != doc.end() ? &*it : nullptr));
    }
  }
  return tuning;
}

std::vector<EnvironmentTheme> ParseEnvironmentThemes(const std::string& text,
                                                     const std::string& source) {
  std::vector<EnvironmentTheme> themes = DefaultEnvironmentThemes();
  const Json doc = ParseObject(text, source);
  if (doc.is_discarded()) return themes;
  const auto list = doc.find("themes");
  // Four is the minimum; a longer list is read and returned in full.
  if (list == doc.end() || !list->is_array() || list->size() < 4) {
    Complain(source, "themes", "needs four themes");
    return themes;
  }
  std::vector<EnvironmentTheme> read;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& t = (*list)[i];
    // Starts from the built-in theme at the same index, so an entry without a name or scenery
    // inherits them. From the fifth entry on there is nothing to inherit, and both stay empty
    // unless given.
    EnvironmentTheme theme = i < themes.size() ? themes[i] : EnvironmentTheme{};
    // The chain stops at the first colour that does not read. Colours already written went into
    // the local `theme`, so nothing half-read escapes.
    const bool ok = t.is_object() && ReadColor(t, "water", theme.water) &&
                    ReadColor(t, "skyTop", theme.skyTop) &&
                    ReadColor(t, "skyBottom", theme.skyBottom) && ReadColor(t, "road", theme.road);
    if (!ok) {
      Complain(source, Field("themes", i), "needs colours water, skyTop, skyBottom and road");
      // One bad theme returns all the built-in ones, including for the entries that had already
      // read.
      return themes;
    }
    // Name and scenery are optional: a missing or non-text value keeps the inherited one without a
    // message.
    if (const auto name = t.find("name"); name != t.end() && name->is_string())
      theme.name = name->get<std::string>();
    if (const auto scenery = t.find("scenery"); scenery != t.end() && scenery->is_string())
      theme.scenery = scenery->get<std::string>();
    read.push_back(std::move(theme));
  }
  return read;
}

EnemyTables LoadEnemyTables(const std::string& path) {
  // Declared before the read so that it lives until the return, covering both reading and parsing.
  const data::LoadingFile loading;
  const std::optional<std::string> text = ReadFile(path);
  // ReadFile has already reported a file that does not open, so the defaults go back without a
  // second message.
  return text ? ParseEnemyTables(*text, path) : DefaultEnemyTables();
}

FightTuning LoadFightTuning(const std::string& path) {
  const data::LoadingFile loading;
  const std::optional<std::string> text = ReadFile(path);
  return text ? ParseFightTuning(*text, path) : DefaultFightTuning();
}

std::vector<EnvironmentTheme> LoadEnvironmentThemes(const std::string& path) {
  const data::LoadingFile loading;
  const std::optional<std::string> text = ReadFile(path);
  return text ? ParseEnvironmentThemes(*text, path) : DefaultEnvironmentThemes();
}

std::string FightDataPath(const std::string& file) {
  return data::DataPath(file);
}

// Extra entries are fine: have 5, need 4 passes, while have 3, need 4 prints both numbers and
// returns false. What to do about a short table is left to the caller.
bool CheckTableSize(const std::string& owner, const std::string& table, size_t have, size_t need) {
  if (have >= need) return true;
  std::cerr << "fight scene: " << owner << "." << table << " holds " << have << " entries, needs "
            << need << "\n";
  return false;
}

}  // namespace game
