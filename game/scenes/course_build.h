#pragma once
// The fight scene's runner course: the four tracks and their segments, the spawn manager that
// draws one and fills it, the two riders (the fighter's and the run camera's), the steering
// (a transparent touch pad feeding "Horizontal" to the InputController), the fighter's course
// pieces (sensor, pick-up effects, sounds, star icons, end-of-run feedback, weapons' bonus),
// and the run's bindings:
//   LevelManagement._start  -> the fighter's run clip, both riders ride, the run camera and
//                              the steering pad come on, the duel's interface goes
//   LevelManagement._Tutorial -> the riders and the run camera go off (the fighter goes to the
//                              duel spot under the duel camera)
//   the fighter's rider's end -> the pad and the run camera go (the duel camera takes over),
//                              the duel's interface is back,
//                              the fighter steps onto the duel spot, the taunt (which stores
//                              the run's coins), the size level's feedback, the frame's
//                              runner-complete step, then `openDuel`.

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/spline/path_follower.h"
#include "game/fight/character.h"
#include "game/fight/course_data.h"
#include "game/fight/input_controller.h"
#include "game/fight/level_management.h"
#include "game/fight/spawn_manager.h"
#include "game/frame/game_controller.h"
#include "game/presentation/canvas_controller.h"

namespace game::scenes {

struct CourseHooks {
  LevelManagement& level;
  GameController& controller;
  Character& player;
  CanvasController& hud;
  engine::GameObject& duelSpot;
  std::function<void()> openDuel;  // the versus banner that opens the duel
  // The duel's interface (blow buttons, health bars, fever gauge): out of the way of the
  // steering finger while the run is on, back when it ends.
  std::vector<engine::GameObject*> duelInterface;
  // The opponent's move chooser: the play state the laboratory left is already PLAYING, and an
  // opponent swinging at a fighter far down the track would only pop "DODGE!" over the run.
  engine::Component* opponentChooser = nullptr;
  // The pick-up bar reads only while there is something to pick up: it shows for the run (not
  // on a boss level, which keeps it hidden) and goes when the run ends.
  engine::GameObject* pickUpBar = nullptr;
};

struct CourseScene {
  SpawnManager* spawn = nullptr;
  InputController* steering = nullptr;
  engine::PathFollower* runner = nullptr;       // the fighter's rider
  engine::PathFollower* cameraRider = nullptr;  // the run camera's rider
  engine::GameObject* runShot = nullptr;        // the run camera (off on a level without a run)
  engine::GameObject* steeringPad = nullptr;    // the touch pad (inactive until the run)
};

// data/course.json, validated.
[[nodiscard]] CourseDesign LoadCourse();
// Replaces each table that falls short (tracks, sizes, weapon rows) or a pick-up count that
// cannot fill the bar by the built-in one, with a message naming it; false when any was.
bool ValidateCourseDesign(CourseDesign& design);

// Builds the course into the scene being built (the fighters and the display exist) and
// binds the run.
CourseScene BuildCourse(CourseDesign design, const CourseHooks& hooks);

}  // namespace game::scenes
