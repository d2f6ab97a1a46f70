/*
 * Checks the fight's animation clips by reading their data: event times, curves and loop flags,
 * with no animator running. The blow test is driven by a table that pairs each clip with the event
 * that switches its hitbox and the limb that carries it. The remaining tests scan the events of
 * the dodge and suit clips and compare loop flags. All of them read the one set that
 * FighterClipSet returns by reference.
 */
#include "game/art/fight_clips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/art/fight_rig_layout.h"

namespace {

using game::art::FighterClips;

struct BlowCase {
  const char* name;
  // Pointer to member, so the table names a clip without holding one; it is applied to the shared
  // set inside the loop.
  std::shared_ptr<const engine::Clip> FighterClips::*clip;
  const char* event;
  const char* limb;
};

// Every blow switches exactly one hitbox on and off again, inside the strike window, and the
// limb reaches well forward while it is on.
TEST(FighterClipsTest, EveryBlowSwitchesItsHitboxOnAtTheStrikeAndOffAfterIt) {
  const FighterClips& clips = game::art::FighterClipSet();
  const BlowCase cases[] = {
      {"punch", &FighterClips::punch, game::art::kActiveRightHand, game::art::rig::kFistR},
      {"spider", &FighterClips::punchSpiderman, game::art::kActiveLeftHand, game::art::rig::kFistL},
      {"bunny", &FighterClips::punchBunny, game::art::kActiveRightLeg, game::art::rig::kFootR},
      {"weapon1", &FighterClips::weaponAttack1, game::art::kActiveRightHand,
       game::art::rig::kFistR},
      {"weapon2", &FighterClips::weaponAttack2, game::art::kActiveRightHand,
       game::art::rig::kFistR},
      {"kick", &FighterClips::kick, game::art::kActiveRightLeg, game::art::rig::kFootR},
      {"zebra", &FighterClips::kickZebra, game::art::kActiveLeftLeg, game::art::rig::kFootL},
  };
  for (const BlowCase& c : cases) {
    const engine::Clip& clip = *(clips.*c.clip);
    EXPECT_FALSE(clip.loop()) << c.name;
    // Keeps the order of clip.events(), so index 0 must be the switch on and index 1 the switch
    // off.
    std::vector<std::pair<float, bool>> switches;
    for (const engine::ClipEvent& e : clip.events())
      if (e.function == c.event)
        switches.push_back({e.normalizedTime, engine::EventArgAsBool(e.argument)});
    ASSERT_EQ(switches.size(), 2u) << c.name;
    EXPECT_TRUE(switches[0].second) << c.name;
    EXPECT_FALSE(switches[1].second) << c.name;
    EXPECT_GE(switches[0].first, 0.3f) << c.name;
    EXPECT_LE(switches[1].first, 0.6f) << c.name << ": the 0.7 gate must find the blow over";

    // Stays null if no position curve drives the limb, and the assertion then stops before the
    // curve is sampled.
    const engine::ClipCurve* limb = nullptr;
    for (const auto& curve : clip.curves())
      if (curve.path == c.limb && curve.target == engine::CurveTarget::Position) limb = &curve;
    ASSERT_NE(limb, nullptr) << c.name;
    // Event times are fractions of the clip while Sample is given seconds: switches at 0.3 and 0.5
    // of a 2 s clip give 0.8 s.
    const float mid = clip.length() * 0.5f * (switches[0].first + switches[1].first);
    EXPECT_GT(limb->Sample(mid).z, 0.55f) << c.name;
  }
}

TEST(FighterClipsTest, TheDodgeSwitchesTheHurtboxesOffThenOnAndIdlesLoop) {
  const FighterClips& clips = game::art::FighterClipSet();
  std::vector<bool> dodge;
  for (const engine::ClipEvent& e : clips.dodge->events())
    if (e.function == game::art::kDodgeEvent) dodge.push_back(engine::EventArgAsBool(e.argument));
  // Comparing the whole list also rejects a repeated or missing switch.
  EXPECT_EQ(dodge, (std::vector<bool>{false, true}));
  for (const auto* clip :
       {&clips.idle, &clips.beginIdle, &clips.run, &clips.run1, &clips.run2, &clips.win})
    EXPECT_TRUE((*clip)->loop()) << (*clip)->name();
  for (const auto* clip : {&clips.taunt, &clips.knocked, &clips.headHit, &clips.bellyHit,
                           &clips.legHit, &clips.ironman, &clips.blackPanther})
    EXPECT_FALSE((*clip)->loop()) << (*clip)->name();
}

TEST(FighterClipsTest, ThePantherClipDissolvesTheSuitIn) {
  bool suit = false;
  for (const engine::ClipEvent& e : game::art::FighterClipSet().blackPanther->events())
    suit = suit || e.function == game::art::kSuitEvent;
  EXPECT_TRUE(suit);
}

}  // namespace
