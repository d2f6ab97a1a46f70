#pragma once
// The fighter's clips: idles, taunt, runs, blows, dodge, hit reactions, knock-down, win and
// the two finishing clips. They key the model's root (lunges, hops, leans) and the limb
// hitboxes (see fight_rig_layout.h), and raise the events that switch the hitboxes on at the
// strike and off after it, and the hurtboxes off and on in the dodge.
//
// Blow timing: every blow strikes between 0.3 and 0.6 of its length, so a blow pressed after
// the 0.7 gate never overlaps the strike of the one before.

#include <memory>

#include "engine/anim/clip.h"

namespace game::art {

// The names of the events the clips raise, bound on the model's event receiver.
inline constexpr const char* kActiveRightHand = "ActiveRightHand";
inline constexpr const char* kActiveLeftHand = "ActiveLeftHand";
inline constexpr const char* kActiveRightLeg = "ActiveRightLeg";
inline constexpr const char* kActiveLeftLeg = "ActiveLeftLeg";
inline constexpr const char* kActiveHands = "ActiveHands";
inline constexpr const char* kHideHitboxes = "Hide";
inline constexpr const char* kDodgeEvent = "Dodge";
inline constexpr const char* kSuitEvent = "Suit";

struct FighterClips {
  using ClipRef = std::shared_ptr<const engine::Clip>;
  ClipRef beginIdle, idle, taunt, run, run1, run2, knocked, win;
  ClipRef punch, punchSpiderman, punchBunny, weaponAttack1, weaponAttack2, kick, kickZebra;
  ClipRef dodge, headHit, bellyHit, legHit, ironman, blackPanther;
};

// The clip set, built once and shared by every fighter.
[[nodiscard]] const FighterClips& FighterClipSet();

}  // namespace game::art
