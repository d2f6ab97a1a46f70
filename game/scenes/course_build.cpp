/*
 * Turns a course design into a run that leads into the duel. Loading and building pass the design
 * through the same check, which swaps tables of the wrong length for built-in ones. BuildCourse
 * then dresses the fighter, makes one path follower for it and one for the camera, lays the tracks
 * and adds the steering. BindRun comes last and ties these parts to events: the level's start sets
 * the run going, its tutorial event shuts the run's parts off, and the runner's end brings back
 * the duel's interface and opens the duel.
 */
#include "game/scenes/course_build.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/feedback_player.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_axis.h"
#include "game/art/course_art.h"
#include "game/art/particle_burst.h"
#include "game/art/sounds.h"
#include "game/fight/fight_data.h"
#include "game/fight/weapon_system.h"
#include "game/frame/game_controller.h"
#include "game/scenes/lab_ui_build.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// Spawn points stand this far apart along a track: one segment and a breath between.
constexpr float kSpawnSpacing = 22.0f;
// The run camera rides behind and above the fighter, far enough back that a fighter grown to
// the third size level still leaves the track ahead in view.
constexpr glm::vec3 kRunShotOffset{0.0f, 8.0f, -11.5f};
// Raises the aim 1.5 above the fighter's origin. With the rider level with the fighter, the view
// drops from 8 to 1.5 over 11.5 units, about 29 degrees.
constexpr glm::vec3 kRunLookOffset{0.0f, 1.5f, 0.0f};
constexpr int kRunShotPriority = 30;
// How long the fighter takes from the end of its lane onto the duel spot.
constexpr float kStepOntoSpotSeconds = 0.3f;

// A fighter's burst at its middle.
engine::ParticleSystem* Effect(engine::GameObject& parent, const std::string& name,
                               const glm::vec4& color, int count) {
  art::BurstDef def;
  def.color = color;
  def.count = count;
  def.at = {0.0f, 1.0f, 0.0f};
  def.duration = 0.4f;
  def.lifetime = {0.3f, 0.7f};
  def.speed = {1.5f, 4.0f};
  def.size = {0.06f, 0.14f};
  return art::AddBurst(parent, name, def);
}

// Builds a player with three steps: a scale punch on `target`, the burst and a vibration. The
// burst is only pointed to, so several players can share one particle system.
engine::FeedbackPlayer* Feedback(engine::GameObject& parent, const std::string& label,
                                 engine::GameObject& target, float punch,
                                 engine::ParticleSystem* burst, engine::HapticPreset feel) {
  engine::GameObject* object = parent.AddChild("Feedback_" + label);
  auto* player = object->AddComponent<engine::FeedbackPlayer>();
  player->label = label;
  engine::FeedbackStep scale;
  scale.kind = engine::FeedbackKind::ScalePunch;
  scale.target = &target;
  scale.punch = glm::vec3(punch);
  scale.duration = 0.4f;
  engine::FeedbackStep particles;
  particles.kind = engine::FeedbackKind::Particles;
  particles.particles = burst;
  engine::FeedbackStep vibration;
  vibration.kind = engine::FeedbackKind::Vibration;
  vibration.vibration = feel;
  player->steps = {scale, particles, vibration};
  return player;
}

engine::GameObject* StarIcon(CanvasController& hud, const std::string& name, glm::vec2 at,
                             float size) {
  engine::GameObject* star = AddElement(hud.gameObject(), name, {0.5f, 1}, {size, size}, at);
  engine::Image* image = AddImage(*star, {1.0f, 0.85f, 0.2f, 1.0f});
  image->sprite = LabSprite("StarFull");
  // White replaces the gold set above, so the sprite shows in its own colours, untinted.
  image->color = glm::vec4(1.0f);
  image->raycastTarget = false;
  star->SetActive(false);
  return star;
}

// Adds to an existing fighter what the run needs. Call it once per fighter: a second call would
// add another collider, another WeaponSystem and a second set of effects and stars.
void DressFighter(Character& player, const CourseDesign& design, CanvasController& hud) {
  engine::GameObject& object = player.gameObject();
  object.SetTag("Player");
  object.SetLayer(art::RunnerLayer());
  // The trigger covers local heights 0.45 to 1.35 (0.9 plus or minus the radius), so it senses
  // around the body without pushing anything.
  auto* sensor = object.AddComponent<engine::SphereCollider>();
  sensor->isTrigger = true;
  sensor->center = {0.0f, 0.9f, 0.0f};
  sensor->radius = 0.45f;

  player.pickUpTotal = design.pickUpTotal;
  player._pickUp = Effect(object, "PickUpFx", {0.3f, 1.0f, 0.45f, 1.0f}, 18);
  player._BadItem = Effect(object, "BadItemFx", {0.7f, 0.2f, 0.8f, 1.0f}, 18);
  player._yellowParticle = Effect(object, "CoinFx", {1.0f, 0.85f, 0.2f, 1.0f}, 12);
  for (const char* name : {"Medium", "Big"}) {
    Sound sound;
    sound.name = name;
    sound.clip = art::SoundClip(name);
    player.sounds.push_back(sound);
  }
  // Beside the pick-up bar's right end: a star for the second level, a bigger one for the third.
  player.medStar = StarIcon(hud, "MedStar", {260, -300}, 56);
  player.bigStar = StarIcon(hud, "BigStar", {318, -296}, 72);

  // One burst serves the three feedbacks below. The level-up feedback reuses the pick-up burst, so
  // _pickUp must be assigned before that call reads it.
  engine::ParticleSystem* cheer = Effect(object, "FinishFx", {1.0f, 0.9f, 0.4f, 1.0f}, 30);
  using engine::HapticPreset;
  player.small = Feedback(object, "small", object, 0.1f, cheer, HapticPreset::LightImpact);
  player.medium = Feedback(object, "medium", object, 0.2f, cheer, HapticPreset::MediumImpact);
  player.big = Feedback(object, "big", object, 0.3f, cheer, HapticPreset::HeavyImpact);
  player.levelUPFeedback =
      Feedback(object, "levelUP", object, 0.25f, player._pickUp.Get(), HapticPreset::Success);

  auto* weapons = object.AddComponent<WeaponSystem>();
  // Rows keep the design's order, so a row's index is the same in both tables.
  for (const Weapon& row : design.weapons) weapons->WeaponsData.emplace_back(row);
}

// Plain pointers for passing around during the build; BindRun wraps them in Refs before its
// listeners keep them.
struct Riders {
  engine::PathFollower* runner = nullptr;
  engine::PathFollower* camera = nullptr;
  engine::GameObject* shot = nullptr;
};

// Makes the two followers with equal speed and lane scale, so that the camera keeps pace with the
// fighter. Neither gets a path here; the spawn manager receives both as its followers.
Riders AddRiders(Character& player, const CourseDesign& design) {
  engine::World& w = engine::World::Current();
  Riders r;
  r.runner = player.gameObject().AddComponent<engine::PathFollower>();
  r.runner->speed = design.runSpeed;
  r.runner->offsetScale = design.laneScale;

  engine::GameObject* rider = w.CreateObject("RunCameraRider");
  rider->SetTag("MainCamera");
  rider->SetLayer(art::RunnerLayer());
  auto* sensor = rider->AddComponent<engine::SphereCollider>();
  sensor->isTrigger = true;
  sensor->radius = 0.5f;
  sensor->center = {0.0f, 1.0f, 0.0f};
  r.camera = rider->AddComponent<engine::PathFollower>();
  r.camera->speed = design.runSpeed;
  r.camera->offsetScale = design.laneScale;

  // The shot is a child of the rider, so it travels along the track at a fixed offset while still
  // aiming at the fighter itself.
  r.shot = rider->AddChild("RunShot");
  r.shot->transform().SetLocalPosition(kRunShotOffset);
  auto* shot = r.shot->AddComponent<engine::VirtualCamera>();
  shot->priority = kRunShotPriority;
  shot->lookAt = &player.gameObject();
  shot->lookAtOffset = kRunLookOffset;
  return r;
}

// A transparent pad over the whole display, under the fight's buttons: one finger's drag on
// it is the steering.
engine::GameObject* AddSteeringPad(CanvasController& hud, float radius) {
  engine::GameObject* pad = AddStretched(hud.gameObject(), "SteeringPad");
  // First among its siblings, the pad lies beneath the rest of the HUD, so buttons above it get
  // their touches before it does.
  pad->transform().SetSiblingIndex(0);
  AddImage(*pad, {1.0f, 1.0f, 1.0f, 0.0f});
  auto* axis = pad->AddComponent<engine::TouchAxis>();
  axis->axis = "Horizontal";
  axis->style = engine::TouchAxisStyle::Joystick;
  axis->radius = radius;
  // Steering is off until the level's start shows the pad; the runner's end hides it again.
  pad->SetActive(false);
  return pad;
}

// Needs `c.runner` set and the other parts of `c` already filled in, because their pointers are
// copied now and later changes to `c` would not reach the listeners.
void BindRun(const CourseScene& c, const CourseHooks& hooks) {
  Character& player = hooks.player;
  // The listeners capture these Refs by value and test each one when they fire, so an object
  // destroyed in the meantime is skipped. Neither `c` nor `hooks` has to outlive this call.
  const engine::Ref<Character> fighter(&player);
  const engine::Ref<engine::PathFollower> runner(c.runner);
  const engine::Ref<engine::PathFollower> camera(c.cameraRider);
  const engine::Ref<engine::GameObject> shot(c.runShot);
  const engine::Ref<engine::GameObject> pad(c.steeringPad);
  const engine::Ref<engine::GameObject> seat(
      player.transform().childCount() > 0 ? &player.transform().GetChild(0).gameObject() : nullptr);

  // Only what the run hid comes back: a debug request may have hidden the rest for good.
  auto hidden = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
  // The list above is shared through a pointer because the start listener fills it and the end
  // listener reads it; captured by value, each would hold its own copy.
  std::vector<engine::Ref<engine::GameObject>> duelInterface;
  for (engine::GameObject* object : hooks.duelInterface) duelInterface.emplace_back(object);
  const engine::Ref<engine::Component> chooser(hooks.opponentChooser);
  const engine::Ref<engine::GameObject> pickUpBar(hooks.pickUpBar);
  if (engine::GameObject* b = pickUpBar.Get()) b->SetActive(false);
  hooks.level._start.AddListener([=] {
    if (engine::GameObject* b = pickUpBar.Get(); b != nullptr && !GameController::IsBonusLevel())
      b->SetActive(true);
    if (engine::Component* moves = chooser.Get()) moves->SetEnabled(false);
    // Of three objects with one already inactive, two are hidden and recorded, and only those two
    // return. A repeated start finds them inactive and records no duplicates.
    for (const engine::Ref<engine::GameObject>& ref : duelInterface)
      if (engine::GameObject* o = ref.Get(); o != nullptr && o->activeSelf()) {
        o->SetActive(false);
        hidden->push_back(ref);
      }
    if (Character* f = fighter.Get()) f->Run();
    if (engine::PathFollower* r = runner.Get()) r->Follow();
    if (engine::PathFollower* r = camera.Get()) r->Follow();
    if (engine::GameObject* s = shot.Get()) s->SetActive(true);
    if (engine::GameObject* p = pad.Get()) p->SetActive(true);
  });
  // Without a run the riders keep their objects where they are: the fighter stands on the
  // duel spot the tutorial start put it on.
  const engine::Ref<SpawnManager> spawn(c.spawn);
  // Disabling the followers, rather than moving anything, is what leaves the fighter on its spot.
  hooks.level._Tutorial.AddListener([=] {
    if (SpawnManager* s = spawn.Get()) s->SwitchOffSensors();
    if (engine::GameObject* s = shot.Get()) s->SetActive(false);
    if (engine::PathFollower* r = runner.Get()) r->SetEnabled(false);
    if (engine::PathFollower* r = camera.Get()) r->SetEnabled(false);
  });

  const engine::Ref<engine::GameObject> spot(&hooks.duelSpot);
  const engine::Ref<GameController> frame(&hooks.controller);
  // Copied so that the end listener owns its callback; it may be empty.
  const std::function<void()> openDuel = hooks.openDuel;
  // Runs when the fighter's follower reaches its end: first undoes what the start listener did,
  // then settles the fighter and hands over to the duel.
  c.runner->onEnd.AddListener([=] {
    for (const engine::Ref<engine::GameObject>& ref : *hidden)
      if (engine::GameObject* o = ref.Get()) o->SetActive(true);
    // Emptied so that a later end does not bring back objects hidden by something else since.
    hidden->clear();
    if (SpawnManager* s = spawn.Get()) s->SwitchOffSensors();
    if (engine::GameObject* b = pickUpBar.Get()) b->SetActive(false);
    if (engine::Component* moves = chooser.Get()) moves->SetEnabled(true);
    if (engine::GameObject* p = pad.Get()) p->SetActive(false);
    if (engine::GameObject* s = shot.Get()) s->SetActive(false);
    if (engine::PathFollower* r = camera.Get()) r->Stop();
    // Turns the fighter's first child, the one the steering is given, back to the identity
    // rotation (glm takes w first).
    if (engine::GameObject* s = seat.Get())
      engine::DOLocalRotateQuaternion(s->transform(), glm::quat(1, 0, 0, 0), kStepOntoSpotSeconds);
    // Without a fighter there is no duel: the interface is already restored, but the controller is
    // not told and the duel is not opened.
    Character* f = fighter.Get();
    if (f == nullptr) return;
    if (const engine::GameObject* at = spot.Get()) {
      // The tweens only start here. The calls below run at once, while the fighter is still moving
      // onto the spot.
      engine::DOMove(f->transform(), at->transform().position(), kStepOntoSpotSeconds);
      engine::DORotateQuaternion(f->transform(), at->transform().rotation(), kStepOntoSpotSeconds);
    }
    f->TauntToIdle();
    f->LevelBasedDestination();
    if (GameController* g = frame.Get()) g->RunnerComplete();
    // The test matters because calling an empty std::function throws.
    if (openDuel) openDuel();
  });
}

// Returns the manager with `paths` still unset; BuildCourse adds one spline per track afterwards.
SpawnManager* AddSpawnManager(const CourseDesign& design, const art::CourseTemplates& templates,
                              const Riders& riders) {
  auto* spawn = engine::World::Current().CreateObject("SpawnManager")->AddComponent<SpawnManager>();
  spawn->followers = {riders.runner, riders.camera};
  spawn->mediumList = templates.medium;
  spawn->largeList = templates.large;
  spawn->coinList = templates.coin;
  spawn->sizes = design.sizes;
  return spawn;
}

// Checks the row count only, not what the rows hold. `fallback` is taken by value, so moving from
// it leaves the caller's defaults intact for later use.
template <class T>
bool Keep(std::vector<T>& table, size_t need, const char* name, std::vector<T> fallback) {
  if (table.size() == need) return true;
  std::cerr << "course: " << name << " holds " << table.size() << " rows, needs " << need
            << "; using the built-in " << name << "\n";
  table = std::move(fallback);
  return false;
}

}  // namespace

// The check's result is dropped on purpose of no caller needing it here: the design has been
// repaired in place either way.
CourseDesign LoadCourse() {
  CourseDesign design = LoadCourseDesign(FightDataPath("course.json"));
  ValidateCourseDesign(design);
  return design;
}

// Repairs the design in place and returns false if anything was replaced. Each table is judged
// alone, so a wrong weapons table leaves good tracks and sizes untouched.
bool ValidateCourseDesign(CourseDesign& design) {
  const CourseDesign defaults = DefaultCourseDesign();
  bool ok = Keep(design.tracks, kTrackCount, "tracks", defaults.tracks);
  for (const CourseTrack& track : design.tracks) {
    if (track.points.size() >= 2) continue;
    // One short track replaces the whole set. The message comes first because the assignment
    // invalidates `track`, and the break is needed because it invalidates the loop's iterators
    // too.
    std::cerr << "course: track " << track.name << " has fewer than two points; using the "
              << "built-in tracks\n";
    design.tracks = defaults.tracks;
    ok = false;
    break;
  }
  // Keep stands left of && so that it runs even when `ok` is already false; the other way round,
  // bad tracks would leave a bad sizes table unrepaired.
  ok = Keep(design.sizes, kSizedLevels, "sizes", defaults.sizes) && ok;
  ok = Keep(design.weapons, kWeaponRows, "weapons", defaults.weapons) && ok;
  if (!IsValidPickUpTotal(design.pickUpTotal)) {
    std::cerr << "course: pickUpTotal " << design.pickUpTotal
              << " is not a whole number of at least 1; using " << defaults.pickUpTotal << "\n";
    design.pickUpTotal = defaults.pickUpTotal;
    ok = false;
  }
  return ok;
}

// Takes the design by value, so repairs here never reach the caller's copy, and a design that did
// not come from LoadCourse gets the same check.
CourseScene BuildCourse(CourseDesign design, const CourseHooks& hooks) {
  ValidateCourseDesign(design);
  CourseScene c;
  DressFighter(hooks.player, design, hooks.hud);
  const Riders riders = AddRiders(hooks.player, design);
  c.runner = riders.runner;
  c.cameraRider = riders.camera;
  c.runShot = riders.shot;

  const art::CourseTemplates templates = art::BuildSegmentTemplates();
  c.spawn = AddSpawnManager(design, templates, riders);
  std::vector<engine::Ref<engine::Renderer>> roads;
  for (const CourseTrack& track : design.tracks) {
    engine::Spline* spline = art::BuildTrack(track, kSpawnSpacing);
    c.spawn->paths.push_back(spline);
    if (auto* road = spline->transform().Find("Road"))
      roads.push_back(road->gameObject().GetComponent<engine::MeshRenderer>());
  }
  // The tracks' roads run through the duel area; the chosen one wears the level's theme.
  if (!hooks.level.roads.empty())
    if (engine::Renderer* duelRoad = hooks.level.roads.front().Get())
      duelRoad->gameObject().SetActive(false);
  // Replaces the level's list only after its old front road has been hidden, since that entry is
  // lost here.
  hooks.level.roads = roads;

  c.steeringPad = AddSteeringPad(hooks.hud, design.touchRadius);
  c.steering =
      engine::World::Current().CreateObject("InputController")->AddComponent<InputController>();
  c.steering->speed = design.steering.speed;
  c.steering->limit = design.steering.limit;
  c.steering->cameraLimit = design.steering.cameraLimit;
  c.steering->offsetY = design.steering.offsetY;
  c.steering->lerpSpeed = design.steering.lerpSpeed;
  // Mind the names: `_path` takes the fighter's follower and `_pathFollower` the camera's.
  c.steering->_path = riders.runner;
  c.steering->_pathFollower = riders.camera;
  if (hooks.player.transform().childCount() > 0)
    c.steering->_player = &hooks.player.transform().GetChild(0).gameObject();
  BindRun(c, hooks);
  return c;
}

}  // namespace game::scenes
