#pragma once
// The runner course's looks and pieces, built procedurally in the current world:
//   - a track: an object with the Spline through the designer's points, a causeway road along
//     it (checkered surface, red-and-white curbs, a skirt down to the water) that runs on
//     through the duel area, and SpawnPoint children spaced along it;
//   - the segment templates (medium, large, coin), kept inactive under one holder: good
//     pick-ups (green serum vials), bad ones (purple spiked balls), coins, striped barriers
//     ("Obstacle"), brick walls that break, and camera boxes that pop a confetti arch;
//   - a star icon for the heads-up display.
// Segments are authored in their own frame: +z along the track from the spawn point, +x to
// the right, lanes within ±kLaneHalfWidth.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/spline/spline.h"
#include "game/fight/course_data.h"

namespace game::art {

// Half the width the fighter steers within, in world units (steering limit × lane scale).
inline constexpr float kLaneHalfWidth = 2.4f;
// Half the road's width: the lane plus room for the fighter's shoulders.
inline constexpr float kRoadHalfWidth = 3.3f;
// The physics layer of everything the runners meet on the course, and the layer of the runners'
// sensors (the fighter's and the run camera's). The two meet each other only: pieces never
// test against pieces, nor the course against the fighters' hurtboxes, limbs or the ground.
[[nodiscard]] int CourseLayer();
[[nodiscard]] int RunnerLayer();

struct CourseTemplates {
  std::vector<engine::Ref<engine::GameObject>> medium;
  std::vector<engine::Ref<engine::GameObject>> large;
  std::vector<engine::Ref<engine::GameObject>> coin;
};

// A track object (active) with its spline, road and spawn points. The road's renderer is
// the returned track's child "Road".
engine::Spline* BuildTrack(const CourseTrack& track, float spawnSpacing);

// The three sets of segment templates under an inactive holder "CourseTemplates".
CourseTemplates BuildSegmentTemplates();

}  // namespace game::art
