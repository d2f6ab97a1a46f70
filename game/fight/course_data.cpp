/*
 * Builds the course design by starting from the built-in tables and laying over them whatever the
 * JSON text supplies in good form. LoadCourseDesign reads the file and passes its text to
 * ParseCourseDesign, which runs one reader per table and then the single numbers. A table reader
 * returns nothing both for an absent key, silently, and for a bad one, after a message; either way
 * the built-in table stays. Tables are therefore replaced whole or not at all, while single
 * numbers stand or fall one by one.
 */
#include "game/fight/course_data.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Every distance, speed and share on the course is far below this; a larger number (or an
// infinite one) is a typo that would throw the runner off the world.
constexpr float kLargest = 100'000.0f;
// A weapon's damage or health bonus is a share of a star row.
constexpr float kLargestBonus = 100.0f;

void Complain(const std::string& source, const std::string& field, const std::string& what) {
  data::ReportDataError(source + ": " + field + ": " + what + "; using the built-in value");
}

// The last two points of each track share y = 0 and z = 0, which makes the final stretch straight;
// keep that when editing. The list must hold kTrackCount tracks, as nothing checks the built-in
// one.
std::vector<CourseTrack> DefaultTracks() {
  // Every track ends on the player's duel spot, running straight along +x into it, so the run
  // hands the fighter to the duel where it stands.
  return {
      {"Bends",
       {{-96, 0, 0}, {-80, 0, 9}, {-60, 0, -8}, {-40, 0, 8}, {-22, 0, 0}, {-12, 0, 0}, {-1, 0, 0}}},
      {"Sweep",
       {{-104, 0, -34}, {-78, 0, -30}, {-52, 0, -16}, {-30, 0, -3}, {-14, 0, 0}, {-1, 0, 0}}},
      {"Hills",
       {{-86, 0, 0}, {-68, 1.6f, 5}, {-50, 0, -4}, {-34, 1.2f, 3}, {-18, 0, 0}, {-1, 0, 0}}},
      {"Zigzag",
       {{-88, 0, 7},
        {-72, 0, -7},
        {-56, 0, 7},
        {-40, 0, -6},
        {-24, 0, 2},
        {-12, 0, 0},
        {-1, 0, 0}}},
  };
}

// The order is part of the file format: ReadWeapons takes both the expected row count and each
// row's type from this list.
std::vector<Weapon> DefaultWeapons() {
  return {{WeaponType::SPEAR, 0.5f, 0.0f},
          {WeaponType::HAMMER, 1.0f, 0.0f},
          {WeaponType::SHIELD, 0.0f, 1.0f}};
}

// One entry per level index, so index 2 is Coin and index 5 is Large. The count has to stay equal
// to kSizedLevels.
std::vector<SpawnSize> DefaultSizes() {
  using S = SpawnSize;
  return {S::Medium, S::Medium, S::Coin,  S::Medium, S::Medium, S::Large,
          S::Coin,   S::Medium, S::Large, S::Large,  S::Coin};
}

// Gives nothing for a missing key as well as for an unusable value, so a caller that must stay
// silent about missing keys tests for the key first.
std::optional<float> Number(const Json& object, const char* key) {
  const auto it = object.find(key);
  float value = 0.0f;
  if (it == object.end() || !data::AsNumber(*it, value, -kLargest, kLargest)) return std::nullopt;
  return value;
}

// A positive number, or the built-in one with a message.
void ReadPositive(const Json& doc, const char* key, float& out, const std::string& source) {
  if (!doc.contains(key)) return;
  const std::optional<float> value = Number(doc, key);
  // Number lets negatives down to -100000 through, so zero and below are turned away here.
  if (!value || !(*value > 0.0f)) {
    Complain(source, key, "needs a number above 0 and at most 100000" + data::Quote(&doc.at(key)));
    return;
  }
  out = *value;
}

// One bad point rejects all four tracks, so a course never mixes tracks from the file with
// built-in ones.
std::optional<std::vector<CourseTrack>> ReadTracks(const Json& doc, const std::string& source) {
  const auto it = doc.find("tracks");
  if (it == doc.end()) return std::nullopt;
  if (!it->is_array() || it->size() != kTrackCount) {
    Complain(source, "tracks", "needs four tracks");
    return std::nullopt;
  }
  std::vector<CourseTrack> tracks;
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& row = (*it)[i];
    const std::string field = "tracks[" + std::to_string(i) + "]";
    // A row that is not an object yields its own end(), so the test below refuses it together with
    // a missing key, and both iterators belong to the same row.
    const auto points = row.is_object() ? row.find("points") : row.end();
    if (points == row.end() || !points->is_array() || points->size() < 2) {
      Complain(source, field + ".points", "needs at least two [x, y, z] points");
      return std::nullopt;
    }
    CourseTrack track{row.value("name", "Track" + std::to_string(i)), {}};
    for (const Json& p : *points) {
      glm::vec3 point{};
      // The size is tested before p[0] to p[2] are read, because indexing a const JSON array past
      // its end is undefined.
      if (!p.is_array() || p.size() != 3 || !data::AsNumber(p[0], point.x, -kLargest, kLargest) ||
          !data::AsNumber(p[1], point.y, -kLargest, kLargest) ||
          !data::AsNumber(p[2], point.z, -kLargest, kLargest)) {
        Complain(source, field + ".points",
                 "a point is not [x, y, z] within 100000 of the origin" + data::Quote(&p));
        return std::nullopt;
      }
      track.points.push_back(point);
    }
    tracks.push_back(std::move(track));
  }
  return tracks;
}

std::optional<std::vector<SpawnSize>> ReadSizes(const Json& doc, const std::string& source) {
  const auto it = doc.find("sizes");
  if (it == doc.end()) return std::nullopt;
  if (!it->is_array() || it->size() != kSizedLevels) {
    Complain(source, "sizes", "needs eleven sizes, one per level index 0 to 10");
    return std::nullopt;
  }
  std::vector<SpawnSize> sizes;
  for (size_t i = 0; i < it->size(); ++i) {
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    // The names below are matched exactly, so "medium" is refused.
    const std::string name = (*it)[i].is_string() ? (*it)[i].get<std::string>() : "";
    if (name == "Medium") {
      sizes.push_back(SpawnSize::Medium);
    } else if (name == "Large") {
      sizes.push_back(SpawnSize::Large);
    } else if (name == "Coin") {
      sizes.push_back(SpawnSize::Coin);
    } else {
      Complain(source, "sizes[" + std::to_string(i) + "]",
               "needs \"Medium\", \"Large\" or \"Coin\"");
      return std::nullopt;
    }
  }
  return sizes;
}

std::optional<std::vector<Weapon>> ReadWeapons(const Json& doc, const std::string& source) {
  const auto it = doc.find("weapons");
  if (it == doc.end()) return std::nullopt;
  const std::vector<Weapon> order = DefaultWeapons();
  if (!it->is_array() || it->size() != order.size()) {
    Complain(source, "weapons", "needs three rows: SPEAR, HAMMER, SHIELD");
    return std::nullopt;
  }
  std::vector<Weapon> rows;
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& row = (*it)[i];
    const std::optional<float> damage = row.is_object() ? Number(row, "damage") : std::nullopt;
    const std::optional<float> health = row.is_object() ? Number(row, "health") : std::nullopt;
    // Both numbers are required, so a weapon without a health bonus must say 0. Number alone would
    // allow 100000, hence the tighter upper limit here.
    if (!damage || !health || *damage < 0.0f || *health < 0.0f || *damage > kLargestBonus ||
        *health > kLargestBonus) {
      Complain(source, "weapons[" + std::to_string(i) + "]",
               "needs numbers damage and health from 0 to 100" + data::Quote(&row));
      return std::nullopt;
    }
    // The type comes from the row's position; one written in the file is not looked at.
    rows.push_back({order[i].type, *damage, *health});
  }
  return rows;
}

// Each value is judged alone: a bad runSpeed keeps the built-in 8 while a good laneScale beside it
// is still taken.
void ReadSteering(const Json& doc, CourseDesign& d, const std::string& source) {
  ReadPositive(doc, "limit", d.steering.limit, source);
  ReadPositive(doc, "cameraLimit", d.steering.cameraLimit, source);
  ReadPositive(doc, "offsetY", d.steering.offsetY, source);
  ReadPositive(doc, "speed", d.steering.speed, source);
  ReadPositive(doc, "laneScale", d.laneScale, source);
  ReadPositive(doc, "runSpeed", d.runSpeed, source);
  ReadPositive(doc, "touchRadius", d.touchRadius, source);
  if (doc.contains("lerpSpeed")) {
    const std::optional<float> lerp = Number(doc, "lerpSpeed");
    // As a share it has an upper limit of 1, which ReadPositive does not enforce: 0.15 and 1 pass,
    // 0 and 1.5 do not.
    if (lerp && *lerp > 0.0f && *lerp <= 1.0f) {
      d.steering.lerpSpeed = *lerp;
    } else {
      Complain(source, "lerpSpeed",
               "needs a share above 0 and at most 1" + data::Quote(&doc.at("lerpSpeed")));
    }
  }
}

}  // namespace

// The single numbers come from the struct's own initialisers; only the tables need filling in.
CourseDesign DefaultCourseDesign() {
  CourseDesign d;
  d.tracks = DefaultTracks();
  d.sizes = DefaultSizes();
  d.weapons = DefaultWeapons();
  return d;
}

CourseDesign ParseCourseDesign(const std::string& text, const std::string& source) {
  CourseDesign d = DefaultCourseDesign();
  // With exceptions turned off, malformed text comes back as a discarded value and is reported
  // below instead of throwing.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    data::ReportDataError(source + ": not a JSON object; using the built-in values");
    return d;
  }
  if (auto tracks = ReadTracks(doc, source)) d.tracks = std::move(*tracks);
  if (auto sizes = ReadSizes(doc, source)) d.sizes = std::move(*sizes);
  if (auto weapons = ReadWeapons(doc, source)) d.weapons = std::move(*weapons);
  if (doc.contains("pickUpTotal")) {
    const std::optional<float> total = Number(doc, "pickUpTotal");
    if (total && IsValidPickUpTotal(*total)) {
      d.pickUpTotal = *total;
    } else {
      Complain(source, "pickUpTotal",
               "needs a whole number of at least 1" + data::Quote(&doc.at("pickUpTotal")));
    }
  }
  ReadSteering(doc, d, source);
  return d;
}

CourseDesign LoadCourseDesign(const std::string& path) {
  // Declared first, so it lives until the function returns and spans the parsing as well as the
  // reading.
  const data::LoadingFile loading;
  std::ifstream in(path);
  if (!in) {
    data::ReportDataError(path + ": cannot be read; using the built-in values");
    return DefaultCourseDesign();
  }
  std::ostringstream text;
  // An empty file leaves no text, which fails to parse and so ends in the built-in values with a
  // message.
  text << in.rdbuf();
  return ParseCourseDesign(text.str(), path);
}

}  // namespace game
