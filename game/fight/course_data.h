#pragma once
// The runner course's designer data, read from data/course.json when the fight scene is built:
// the four tracks (control points, tangents worked out from them), the segment size of level
// indices 0 to 10, the pick-up count per third of the bar, the steering's lane widths, gain and
// turn, the run's speed, the touch control's radius, and the weapons' fight bonus rows (SPEAR,
// HAMMER, SHIELD). A missing or malformed file, or a table that falls short, gets a message on
// stderr naming the file and the field, and the built-in table; the game never stops on it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/fight/course_rules.h"
#include "game/fight/weapon_system.h"

namespace game {

inline constexpr size_t kTrackCount = 4;
inline constexpr size_t kSizedLevels = kLastSizedLevel + 1;

struct CourseTrack {
  std::string name;
  std::vector<glm::vec3> points;  // at least two; the last one is the duel spot
};

struct CourseDesign {
  std::vector<CourseTrack> tracks;  // four
  std::vector<SpawnSize> sizes;     // eleven, by level index
  float pickUpTotal = 3.0f;         // a whole number of at least 1
  SteeringTuning steering{0.38f, 0.15f, 0.08f, 0.02f, 0.15f};
  float laneScale = 16.0f;      // world units per steering unit
  float runSpeed = 8.0f;        // world units per second along the track
  float touchRadius = 80.0f;    // pixels of drag for a full push
  std::vector<Weapon> weapons;  // three rows: SPEAR, HAMMER, SHIELD
};

[[nodiscard]] CourseDesign DefaultCourseDesign();
// Reads `text` (named `source` in messages); what does not read keeps the built-in value.
[[nodiscard]] CourseDesign ParseCourseDesign(const std::string& text, const std::string& source);
[[nodiscard]] CourseDesign LoadCourseDesign(const std::string& path);

}  // namespace game
