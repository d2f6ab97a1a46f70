/*
 * Builds the fighter's clips and hands them out as one shared, read-only set. Small helpers make
 * the repeated kinds (blow, idle, run, hit reaction) from a few numbers, and Build fills the set
 * and keys the one-off clips by hand. Curves on the empty path move the model's root and curves on
 * a limb name move that limb's hitbox object, so the two motions add up. Curve keys are in
 * seconds, while event times are fractions of the clip's length. A clip that is cut short never
 * reaches its later events, which is why several clips start by resetting hitboxes or hurtboxes.
 */
#include "game/art/fight_clips.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/art/fight_rig_layout.h"

namespace game::art {
namespace {

using Keys = std::vector<std::pair<float, glm::vec3>>;
using engine::Clip;

// The clip is still mutable here; once stored in FighterClips it is reached through a pointer to
// const, so curves, events and fades must be set before that.
std::shared_ptr<Clip> NewClip(std::string name, float length, bool loop = false) {
  return std::make_shared<Clip>(std::move(name), length, loop);
}

// A blow: the root lunges `lunge` forward, the striking limb travels from its rest to `reach`
// and back, and its hitbox is on between 0.3 and 0.6 of the clip.
std::shared_ptr<Clip> Blow(std::string name, float length, const char* limb, glm::vec3 rest,
                           glm::vec3 reach, float lunge, float hop, const char* event) {
  auto clip = NewClip(std::move(name), length);
  // For the 0.6 s punch, full reach comes at 0.24 s, the hitbox is on from 0.18 s to 0.36 s, the
  // limb is back at rest by 0.45 s and the root by 0.6 s. `limb`, `rest` and `event` are separate
  // arguments but must belong to the same limb, or the hitbox switched on is not the one that
  // travels.
  const float strike = 0.4f * length;
  clip->AddPositionCurve(limb, {{0.0f, rest}, {strike, reach}, {0.75f * length, rest}});
  clip->AddPositionCurve(
      "",
      {{0.0f, glm::vec3(0.0f)}, {strike, glm::vec3(0.0f, hop, lunge)}, {length, glm::vec3(0.0f)}});
  // The body turns into the blow, away from the striking side.
  const float turn = std::string_view(limb).back() == 'R' ? -18.0f : 18.0f;
  // The turn is chosen by the last letter of the limb's name, so a limb name must not be empty and
  // a right limb's must end in 'R'; any other ending turns the body the other way.
  clip->AddEulerCurve(
      "",
      {{0.0f, glm::vec3(0.0f)}, {strike, glm::vec3(8.0f, turn, 0.0f)}, {length, glm::vec3(0.0f)}});
  // A dodge cut short before its own end must not leave the hurtboxes off.
  clip->AddEvent(0.0f, kDodgeEvent, true);
  // The strike key at 0.4 has to stay between these two fractions, or the hitbox would be off at
  // full reach.
  clip->AddEvent(0.3f, event, true);
  clip->AddEvent(0.6f, event, false);
  return clip;
}

// The root sinks by `bob` and turns from -sway to +sway degrees over the first half, then goes
// back. First and last keys are equal, so the loop has no jump.
std::shared_ptr<Clip> Idle(std::string name, float length, float bob, float sway) {
  auto clip = NewClip(std::move(name), length, true);
  clip->AddPositionCurve("", {{0.0f, glm::vec3(0.0f)},
                              {0.5f * length, glm::vec3(0.0f, -bob, 0.0f)},
                              {length, glm::vec3(0.0f)}});
  clip->AddEulerCurve("", {{0.0f, glm::vec3(0.0f, -sway, 0.0f)},
                           {0.5f * length, glm::vec3(0.0f, sway, 0.0f)},
                           {length, glm::vec3(0.0f, -sway, 0.0f)}});
  // Returning to idle also restores the hurtboxes if a dodge was interrupted before its closing
  // event.
  clip->AddEvent(0.0f, kDodgeEvent, true);
  // A guard: both fists up in front of the chest.
  clip->AddPositionCurve(rig::kFistL, {{0.0f, rig::kFistLRest + glm::vec3(0.1f, 0.25f, 0.1f)}});
  clip->AddPositionCurve(rig::kFistR, {{0.0f, rig::kFistRRest + glm::vec3(-0.1f, 0.3f, 0.15f)}});
  return clip;
}

// One loop is two steps: the root rises twice, at a quarter and three quarters, while the feet
// swing in opposite phase, 0.25 ahead of and behind their rest. The last keys repeat the first, so
// the stride joins up when it loops.
std::shared_ptr<Clip> Run(std::string name, float length, float lean) {
  auto clip = NewClip(std::move(name), length, true);
  clip->AddPositionCurve("", {{0.0f, glm::vec3(0.0f)},
                              {0.25f * length, glm::vec3(0.0f, 0.08f, 0.0f)},
                              {0.5f * length, glm::vec3(0.0f)},
                              {0.75f * length, glm::vec3(0.0f, 0.08f, 0.0f)},
                              {length, glm::vec3(0.0f)}});
  // A single key holds the forward lean, in degrees, for the whole clip.
  clip->AddEulerCurve("", {{0.0f, glm::vec3(lean, 0.0f, 0.0f)}});
  clip->AddPositionCurve(rig::kFootL, {{0.0f, rig::kFootLRest + glm::vec3(0, 0, 0.25f)},
                                       {0.5f * length, rig::kFootLRest - glm::vec3(0, 0, 0.25f)},
                                       {length, rig::kFootLRest + glm::vec3(0, 0, 0.25f)}});
  clip->AddPositionCurve(rig::kFootR, {{0.0f, rig::kFootRRest - glm::vec3(0, 0, 0.25f)},
                                       {0.5f * length, rig::kFootRRest + glm::vec3(0, 0, 0.25f)},
                                       {length, rig::kFootRRest - glm::vec3(0, 0, 0.25f)}});
  return clip;
}

// A hit reaction: the root jolts by `euler` (degrees) and `shift`, then settles.
std::shared_ptr<Clip> HitReaction(std::string name, glm::vec3 euler, glm::vec3 shift) {
  // Key times are fixed seconds for a 0.45 s clip: the jolt peaks at 0.1 s and takes the remaining
  // 0.35 s to settle. Changing the length means moving the last keys as well.
  auto clip = NewClip(std::move(name), 0.45f);
  clip->AddEulerCurve("", {{0.0f, glm::vec3(0.0f)}, {0.1f, euler}, {0.45f, glm::vec3(0.0f)}});
  clip->AddPositionCurve("", {{0.0f, glm::vec3(0.0f)}, {0.1f, shift}, {0.45f, glm::vec3(0.0f)}});
  // A hit cuts any blow short: its hitboxes must not linger.
  clip->AddEvent(0.0f, kHideHitboxes);
  return clip;
}

// Fills every field of the set; a field added to FighterClips stays null until it is assigned
// here.
FighterClips Build() {
  FighterClips c;
  auto beginIdle = Idle("BeginIdle", 1.6f, 0.02f, 6.0f);
  // The fade is set through the local pointer because the set's own pointers are to const clips.
  // The low kick below does the same.
  beginIdle->defaultFade = 0.3f;
  c.beginIdle = beginIdle;
  c.idle = Idle("Idle", 1.2f, 0.03f, 3.0f);

  auto taunt = NewClip("Taunt", 1.0f);
  taunt->AddEulerCurve("", {{0.0f, glm::vec3(0.0f)},
                            {0.25f, glm::vec3(0, 25, 0)},
                            {0.5f, glm::vec3(0, -25, 0)},
                            {1.0f, glm::vec3(0.0f)}});
  taunt->AddPositionCurve(
      "", {{0.0f, glm::vec3(0.0f)}, {0.35f, glm::vec3(0, 0.25f, 0)}, {0.6f, glm::vec3(0.0f)}});
  taunt->AddPositionCurve(rig::kFistR, {{0.0f, rig::kFistRRest},
                                        {0.3f, rig::kFistRRest + glm::vec3(0.1f, 0.8f, 0.0f)},
                                        {0.9f, rig::kFistRRest}});
  c.taunt = taunt;
  // The three runs get faster and lean further: 0.5 s at 10 degrees, 0.45 s at 14 and 0.4 s at 18.
  c.run = Run("Run", 0.5f, 10.0f);
  c.run1 = Run("RunMedium", 0.45f, 14.0f);
  c.run2 = Run("RunBig", 0.4f, 18.0f);

  auto knocked = NewClip("Knocked", 1.0f);
  // Unlike the hit reactions, no key brings the root back to zero: the fall ends at 0.6 s with the
  // body tipped back 85 degrees and 0.8 behind its start.
  knocked->AddEulerCurve("", {{0.0f, glm::vec3(0.0f)}, {0.6f, glm::vec3(-85, 0, 0)}});
  knocked->AddPositionCurve("", {{0.0f, glm::vec3(0.0f)},
                                 {0.3f, glm::vec3(0, 0.2f, -0.4f)},
                                 {0.6f, glm::vec3(0, 0.1f, -0.8f)}});
  // Falling can interrupt a blow, so the hitboxes go off at the first moment.
  knocked->AddEvent(0.0f, kHideHitboxes);
  c.knocked = knocked;

  auto win = NewClip("Win", 0.8f, true);
  win->AddPositionCurve(
      "", {{0.0f, glm::vec3(0.0f)}, {0.4f, glm::vec3(0, 0.3f, 0)}, {0.8f, glm::vec3(0.0f)}});
  win->AddPositionCurve(rig::kFistL, {{0.0f, rig::kFistLRest + glm::vec3(0, 0.9f, 0)}});
  win->AddPositionCurve(rig::kFistR, {{0.0f, rig::kFistRRest + glm::vec3(0, 0.9f, 0)}});
  win->AddEvent(0.0f, kHideHitboxes);
  c.win = win;

  // Straight jab to the body; uppercut to the head; the short-handed hop kick; the weapon's
  // overhead smash to the head and side swing to the body; the front kick to the body and the
  // low kick to the legs.
  c.punch = Blow("Punch", 0.6f, rig::kFistR, rig::kFistRRest, {0.2f, 1.0f, 0.75f}, 0.15f, 0.0f,
                 kActiveRightHand);
  c.punchSpiderman = Blow("PunchSpiderman", 0.7f, rig::kFistL, rig::kFistLRest,
                          {-0.1f, 1.45f, 0.7f}, 0.1f, 0.15f, kActiveLeftHand);
  c.punchBunny = Blow("PunchBunny", 0.6f, rig::kFootR, rig::kFootRRest, {0.1f, 0.9f, 0.7f}, 0.2f,
                      0.25f, kActiveRightLeg);
  c.weaponAttack1 = Blow("WeaponAttack1", 0.7f, rig::kFistR, rig::kFistRRest, {0.15f, 1.3f, 0.75f},
                         0.15f, 0.05f, kActiveRightHand);
  c.weaponAttack2 = Blow("WeaponAttack2", 0.7f, rig::kFistR, rig::kFistRRest, {-0.1f, 1.0f, 0.75f},
                         0.15f, 0.0f, kActiveRightHand);
  c.kick = Blow("Kick", 0.7f, rig::kFootR, rig::kFootRRest, {0.1f, 0.9f, 0.75f}, 0.1f, 0.0f,
                kActiveRightLeg);
  auto kickZebra = Blow("KickZebra", 0.7f, rig::kFootL, rig::kFootLRest, {-0.05f, 0.35f, 0.8f},
                        0.1f, 0.0f, kActiveLeftLeg);
  kickZebra->defaultFade = 0.15f;
  c.kickZebra = kickZebra;

  auto dodge = NewClip("Dodge", 0.6f);
  dodge->AddPositionCurve(
      "",
      {{0.0f, glm::vec3(0.0f)}, {0.2f, glm::vec3(-0.15f, -0.1f, -0.4f)}, {0.6f, glm::vec3(0.0f)}});
  dodge->AddEulerCurve(
      "", {{0.0f, glm::vec3(0.0f)}, {0.2f, glm::vec3(-20, 0, 10)}, {0.6f, glm::vec3(0.0f)}});
  // As fractions of 0.6 s, the hurtboxes are off from 0.03 s to 0.48 s, and back on before the
  // clip ends.
  dodge->AddEvent(0.05f, kDodgeEvent, false);
  dodge->AddEvent(0.8f, kDodgeEvent, true);
  c.dodge = dodge;

  // The sign of the pitch tells the hits apart: -20 throws the body back, +25 folds it forward,
  // and the leg hit rolls it 12 degrees sideways instead.
  c.headHit = HitReaction("HeadHit", {-20, 0, 0}, {0, 0, -0.1f});
  c.bellyHit = HitReaction("BellyHit", {25, 0, 0}, {0, -0.05f, -0.15f});
  c.legHit = HitReaction("LegHit", {0, 0, 12}, {0, -0.1f, -0.05f});

  // The laser: both fists forward at the chest, the body braced.
  auto ironman = NewClip("IronmanLaser", 2.2f);
  ironman->AddPositionCurve(rig::kFistL, {{0.0f, rig::kFistLRest},
                                          {0.3f, glm::vec3(-0.1f, 1.1f, 0.7f)},
                                          {2.0f, glm::vec3(-0.1f, 1.1f, 0.7f)},
                                          {2.2f, rig::kFistLRest}});
  ironman->AddPositionCurve(rig::kFistR, {{0.0f, rig::kFistRRest},
                                          {0.3f, glm::vec3(0.1f, 1.1f, 0.7f)},
                                          {2.0f, glm::vec3(0.1f, 1.1f, 0.7f)},
                                          {2.2f, rig::kFistRRest}});
  // The fists hold their aim from 0.3 s to 2.0 s, and the root stays 0.1 back up to the end of the
  // clip.
  ironman->AddPositionCurve(
      "",
      {{0.0f, glm::vec3(0.0f)}, {0.3f, glm::vec3(0, 0, -0.1f)}, {2.2f, glm::vec3(0, 0, -0.1f)}});
  c.ironman = ironman;

  // The panther: a crouch, the suit dissolving in, and a pounce.
  auto panther = NewClip("BlackPanther", 2.0f);
  panther->AddPositionCurve("", {{0.0f, glm::vec3(0.0f)},
                                 {0.4f, glm::vec3(0, -0.3f, 0)},
                                 {0.8f, glm::vec3(0, 0.6f, 0.6f)},
                                 {1.2f, glm::vec3(0, 0, 0.4f)},
                                 {2.0f, glm::vec3(0.0f)}});
  panther->AddEulerCurve("", {{0.0f, glm::vec3(0.0f)},
                              {0.4f, glm::vec3(30, 0, 0)},
                              {1.0f, glm::vec3(-10, 0, 0)},
                              {2.0f, glm::vec3(0.0f)}});
  // Raised 0.1 s into the 2 s clip, during the crouch, so the suit starts to appear before the
  // leap that peaks at 0.8 s.
  panther->AddEvent(0.05f, kSuitEvent);
  c.blackPanther = panther;
  return c;
}

}  // namespace

// The set is built on the first call and lives until the program ends. The clips are const, so one
// fighter cannot alter what another plays.
const FighterClips& FighterClipSet() {
  static const FighterClips kClips = Build();
  return kClips;
}

}  // namespace game::art
