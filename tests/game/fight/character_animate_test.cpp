/*
 * Drives two fighters' animation components through a simulated duel and checks which moves start,
 * what a started move changes, and how a fall hands the limbs over to physics. The tests press
 * moves, step time through the fixture and read the result: state() for the last move started,
 * clipPlayer()->currentState() for the clip now playing. A press soon after another move is
 * refused, so a test that needs a second move first steps past that gate. The fever tests fill the
 * gauge with a single hit and then follow the combo by the clock.
 */
#include "game/fight/character_animate.h"

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "fight_fixture.h"
#include "game/art/fight_rig_layout.h"
#include "game/fight/fight_layers.h"

namespace fight_test {
namespace {

enum class Move { Punch, Kick, Dodge };

void Press(CharacterAnimate& a, Move m) {
  if (m == Move::Punch) a.Punch();
  if (m == Move::Kick) a.Kick();
  if (m == Move::Dodge) a.Dodge();
}

// The fighters stand far apart: no blow lands, so the fever never interferes.
class AnimateTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    enemyDistance = 50.0f;
  }
  // Steps until the last started move reaches `t` of its length.
  void UntilMoveAt(CharacterAnimate& a, float t) {
    // The null test covers a fighter that has started no move yet. A failed ASSERT leaves only
    // this helper, so the calling test carries on after it.
    ASSERT_TRUE(h.FramesUntil([&] { return a.state() != nullptr && a.state()->normalizedTime() >= t; }));
  }
};

struct GateCase {
  const char* name;
  Move first;
  // Normalized time of the first move, from 0 to 1, at which the second is pressed; the press
  // comes on the first frame at or past it.
  float at;
  Move second;
  bool starts;
};

class BlowGateTest : public AnimateTest, public ::testing::WithParamInterface<GateCase> {};

// Together the cases bracket two gates: a punch after a punch is refused at 0.5 and starts at
// 0.75, while a dodge is refused at 0.4 and starts at 0.6. The gate of a kick after a dodge lies
// above 0.6.
TEST_P(BlowGateTest, ANewMoveStartsOnlyPastTheGateOfTheLastOne) {
  const GateCase& c = GetParam();
  Duel();
  CharacterAnimate& a = Animate(player);
  Press(a, c.first);
  const engine::ClipState* first = a.state();
  ASSERT_NE(first, nullptr);
  UntilMoveAt(a, c.at);
  const float before = a.state()->normalizedTime();
  Press(a, c.second);
  ASSERT_NE(a.state(), nullptr);
  // The same clip may play again in the same state object, so an equal pointer proves nothing; a
  // replay then shows as time running backwards, for example from 0.75 to 0.
  const bool restarted = a.state() != first || a.state()->normalizedTime() < before;
  EXPECT_EQ(restarted, c.starts);
  if (c.starts && c.second == Move::Dodge) {
    EXPECT_EQ(a.state()->clip(), a._Dodge);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Animate, BlowGateTest,
    ::testing::Values(GateCase{"PunchAtHalfOfAPunch", Move::Punch, 0.5f, Move::Punch, false},
                      GateCase{"PunchPastSevenTenths", Move::Punch, 0.75f, Move::Punch, true},
                      GateCase{"KickAtSevenTenthsIsStillRefused", Move::Kick, 0.69f, Move::Kick, false},
                      GateCase{"DodgeAtSixTenthsOfAPunch", Move::Punch, 0.6f, Move::Dodge, true},
                      GateCase{"DodgeBeforeHalfOfAPunch", Move::Punch, 0.4f, Move::Dodge, false},
                      GateCase{"KickAtSixTenthsOfADodge", Move::Dodge, 0.6f, Move::Kick, false}),
    [](const ::testing::TestParamInfo<GateCase>& p) { return std::string(p.param.name); });

TEST_F(AnimateTest, ARefusedPressIsStillCountedAndOnlyThePlayersKicksAndDodgesAre) {
  Duel(4);
  const int punches = DesignCount("Design:Punch_Count:Punch_Action:5");
  const int kicks = DesignCount("Design:Kick_Count:Kick_Action:5");
  const int dodges = DesignCount("Design:Dodge_Count:Dodge_Action:5");
  Animate(player).Punch();
  Animate(player).Punch();  // refused: the first has only just started
  Animate(enemy).Punch();
  Animate(enemy).Kick();
  Animate(enemy).Dodge();
  // This too comes right after a punch has started and is refused, yet it adds one to the count.
  Animate(player).Dodge();
  // Two presses by the player and one by the opponent: punches are counted for both sides, refused
  // or not.
  EXPECT_EQ(DesignCount("Design:Punch_Count:Punch_Action:5") - punches, 3);
  EXPECT_EQ(DesignCount("Design:Kick_Count:Kick_Action:5") - kicks, 0);
  EXPECT_EQ(DesignCount("Design:Dodge_Count:Dodge_Action:5") - dodges, 1);
}

TEST_F(AnimateTest, NothingMovesOrCountsOutsideTheDuel) {
  Laboratory();
  // Fight() builds the scene but does not start the duel, so presses here are neither played nor
  // counted, unlike a refused press inside a duel.
  Fight(4);
  const int punches = DesignCount("Design:Punch_Count");
  Animate(player).Punch();
  Animate(enemy).Kick();
  EXPECT_EQ(Animate(player).state(), nullptr);
  EXPECT_EQ(Animate(enemy).state(), nullptr);
  EXPECT_EQ(DesignCount("Design:Punch_Count"), punches);
}

TEST_F(AnimateTest, DuringTheFeverThePlayersButtonsStartNothingWhileTheOpponentActs) {
  progressAdd = 1.0f;
  Duel();
  enemy->GetHit(1.0f, game::HitPart::LEG, glm::vec3(0.0f), glm::vec4(1.0f));
  Seconds(0.55f);
  ASSERT_TRUE(battle->hasFever());
  for (Move m : {Move::Punch, Move::Kick, Move::Dodge}) Press(Animate(player), m);
  EXPECT_EQ(Animate(player).state(), nullptr);
  Animate(enemy).Punch();
  EXPECT_NE(Animate(enemy).state(), nullptr);
}

// Presses during the winner's finishing move must not land: a fallen fighter fights no more.
TEST_F(AnimateTest, AFallenFighterStartsNoBlow) {
  for (const bool playerFalls : {true, false}) {
    Duel();
    Character* fallen = playerFalls ? player : enemy;
    Character* standing = playerFalls ? enemy : player;
    fallen->ApplyDamage(10000.0f);
    // With the duel over, presses would be refused for that reason alone and the test would not
    // show the effect of the fall.
    ASSERT_TRUE(game::GameController::isPlaying()) << "the finishing move is still to play";
    const engine::ClipState* before = Animate(fallen).state();
    for (Move m : {Move::Punch, Move::Kick, Move::Dodge}) Press(Animate(fallen), m);
    EXPECT_EQ(Animate(fallen).state(), before) << (playerFalls ? "player" : "opponent");
    // When the player falls, the opponent's finishing move starts at once, so the free punch is
    // tried only for a winning player.
    if (!playerFalls) {
      Animate(standing).Punch();
      EXPECT_NE(Animate(standing).state(), nullptr) << "the winner still moves";
    }
  }
}

struct PunchCase {
  const char* name;
  bool weapon;
  bool shortHand;
};

class PunchChoiceTest : public AnimateTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchChoiceTest, ThePunchClipFollowsTheWeaponThenTheShortHand) {
  const PunchCase& c = GetParam();
  Duel();
  // Set after Duel(), because setting up the fight derives these flags from the body and would
  // overwrite them.
  player->hasWeapon = c.weapon;
  player->hasShortHand = c.shortHand;
  CharacterAnimate& a = Animate(player);
  for (int i = 0; i < 12; ++i) {
    a.Punch();
    const auto& clip = a.state()->clip();
    if (c.weapon) {
      EXPECT_TRUE(clip == a._WeaponAttack1 || clip == a._WeaponAttack2);
    } else if (c.shortHand) {
      EXPECT_EQ(clip, a._PunchBunny);
    } else {
      EXPECT_TRUE(clip == a._Punch || clip == a._PunchSpiderman);
    }
    // Past the gate for a next punch; pressed earlier, it would be refused and state() would still
    // show the old clip.
    UntilMoveAt(a, 0.75f);
  }
}

INSTANTIATE_TEST_SUITE_P(Animate, PunchChoiceTest,
                         ::testing::Values(PunchCase{"Plain", false, false},
                                           PunchCase{"ShortHanded", false, true},
                                           PunchCase{"ShortHandedWithAWeapon", true, true}),
                         [](const ::testing::TestParamInfo<PunchCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(AnimateTest, AStartedBlowSetsItsDamageOnTheFighter) {
  Inject({{BodyType::ARMS, MutatedParts::SHARK, 1.0f, 0}, {BodyType::LEGS, MutatedParts::ZEBRA, 2.0f, 0}});
  Duel();
  Animate(player).Kick();
  // Damage rows are 12 + 2.5 i and 17 + 3.5 i, truncated, and a limb with s stars uses row 2 (s -
  // 1). Two leg stars give row 2, hence 17 to 24 for the kick; one arm star gives row 0, hence 12
  // to 17 for the punch. latestDamage takes the upper end.
  EXPECT_FLOAT_EQ(player->latestDamage, 24.0f);
  EXPECT_EQ(player->damageMin, 17);
  UntilMoveAt(Animate(player), 0.75f);
  Animate(player).Punch();
  EXPECT_FLOAT_EQ(player->latestDamage, 17.0f);
  EXPECT_EQ(player->damageMin, 12);
}

TEST_F(AnimateTest, AMoveReturnsToTheIdleWhenItEnds) {
  Duel();
  CharacterAnimate& a = Animate(player);
  a.Dodge();
  ASSERT_TRUE(h.FramesUntil([&] { return a.clipPlayer()->currentState()->clip() == a._Idle; }, 60));
}

TEST_F(AnimateTest, TheHandEventsOfAShortHandedFighterLeaveItsFistsAlone) {
  Duel();
  CharacterAnimate& a = Animate(player);
  player->hasShortHand = true;
  a.ActiveRightHand(true);
  a.ActiveLeftHand(true);
  a.ActiveHands(true);
  a.ActiveRightLeg(true);
  EXPECT_FALSE(a._RightHand->activeSelf());
  EXPECT_FALSE(a._Lefthand->activeSelf());
  EXPECT_TRUE(a._RightLeg->activeSelf());
  player->hasShortHand = false;
  // The flag is read when the event fires, so the same call now works.
  a.ActiveHands(true);
  EXPECT_TRUE(a._RightHand->activeSelf());
  EXPECT_TRUE(a._Lefthand->activeSelf());
  a.Hide();
  for (const auto* limb : {&a._RightHand, &a._Lefthand, &a._RightLeg, &a._LeftLeg})
    EXPECT_FALSE((*limb)->activeSelf());
}

TEST_F(AnimateTest, TheDodgeSwitchesTheThreeHurtboxesTogether) {
  Duel();
  CharacterAnimate& a = Animate(player);
  // Given a bool, Dodge sets the hurtboxes: false turns all three off, true turns them on again.
  a.Dodge(false);
  EXPECT_FALSE(a._head->enabled());
  EXPECT_FALSE(a._body->enabled());
  EXPECT_FALSE(a._leg->enabled());
  a.Dodge(true);
  EXPECT_TRUE(a._head->enabled() && a._body->enabled() && a._leg->enabled());
}

TEST_F(AnimateTest, TheRagdollStopsTheAnimationAndLetsTheBodiesFall) {
  Duel();
  CharacterAnimate& a = Animate(enemy);
  ASSERT_FALSE(a._rigidbodies.empty());
  EXPECT_TRUE(a._rigidbodies[0]->isKinematic);
  enemy->RagdollState();
  // A body must stop being kinematic before gravity can move it, and the clip player and animator
  // must both stop, or they could go on posing the limbs against the simulation.
  EXPECT_FALSE(a._rigidbodies[0]->isKinematic);
  EXPECT_FALSE(a.clipPlayer()->enabled());
  EXPECT_FALSE(enemy->GetAnimator()->enabled());
}

TEST_F(AnimateTest, TheLimbsMeetTheGroundButNeitherSidesHurtboxes) {
  Duel();
  const int ragdoll = game::FightLayers::RagdollLayer();
  for (Character* c : {player, enemy}) {
    const CharacterAnimate& a = Animate(c);
    // The pelvis is the model itself; every limb under it lies on the ragdoll's layer.
    for (size_t i = 1; i < a._rigidbodies.size(); ++i)
      EXPECT_EQ(a._rigidbodies[i]->gameObject().layer(), ragdoll) << i;
  }
  // Ignoring both sides' hurtbox layers keeps falling limbs from colliding with either fighter's
  // hurtboxes, while layer 0 must stay solid to them or the bodies would drop through the ground.
  for (const bool side : {true, false})
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(
        ragdoll, game::FightLayers::HurtboxLayer(side)));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(ragdoll, 0)) << "the ground";
}

TEST_F(AnimateTest, TheFallHandsEveryLimbToTheSimulationAndItsJointsHoldTheLimbsTogether) {
  Duel();
  GameObject* ground = world().CreateObject("Ground");
  // Centre at -0.5 and height 1 put the top face at y = 0, the level the falls are measured
  // against.
  ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
  // A joint's anchor as the limb holds it, and the same point fixed in the parent limb.
  struct Pair {
    engine::Rigidbody* limb;
    engine::Rigidbody* parent;
    glm::vec3 anchor;          // in the limb's space
    glm::vec3 anchorInParent;  // in the parent's space, at rest
    float scale;
  };
  std::vector<Pair> pairs;
  std::vector<glm::vec3> pelvis;
  for (Character* c : {player, enemy}) {
    SCOPED_TRACE(c == player ? "player" : "opponent");
    const CharacterAnimate& a = Animate(c);
    ASSERT_GE(a._rigidbodies.size(), 10u) << "pelvis, chest, head, upper and lower limbs";
    std::vector<engine::Rigidbody*> bodies;
    for (const auto& ref : a._rigidbodies) {
      ASSERT_NE(ref.Get(), nullptr);
      EXPECT_TRUE(ref->isKinematic);
      EXPECT_TRUE(ref->transform().IsChildOf(c->transform())) << "the fighter's own limbs";
      bodies.push_back(ref.Get());
    }
    int jointed = 0;
    for (engine::Rigidbody* body : bodies) {
      const auto* joint = body->gameObject().GetComponent<engine::Joint>();
      // The root has no joint; the count after the loop makes sure it is the only one.
      if (joint == nullptr) continue;
      engine::Rigidbody* parent = joint->connectedBody.Get();
      // No entry of bodies is null, so this also stops a joint without a connected body before
      // parent is used.
      ASSERT_NE(std::find(bodies.begin(), bodies.end(), parent), bodies.end())
          << body->gameObject().name() << " is jointed into the same ragdoll";
      // A chain: each limb hangs from the limb it sits under.
      EXPECT_EQ(parent, body->transform().parent()->gameObject().GetComponent<engine::Rigidbody>())
          << body->gameObject().name();
      // The anchor goes to world space through the limb and back into the parent's space while
      // both are at rest. After the fall the two stored points must still meet in the world, which
      // is how a parted joint is noticed.
      const glm::vec3 at = body->transform().TransformPoint(joint->anchor);
      pairs.push_back({body, parent, joint->anchor, parent->transform().InverseTransformPoint(at),
                       c->transform().lossyScale().x});
      ++jointed;
    }
    EXPECT_EQ(jointed, static_cast<int>(bodies.size()) - 1) << "one root, every other limb jointed";
    // The visible parts ride on their limbs.
    const engine::Transform* chestLimb = a.transform().Find(game::art::rig::kChest);
    ASSERT_NE(chestLimb, nullptr);
    const engine::Transform* headLimb = chestLimb->Find(game::art::rig::kHead);
    ASSERT_NE(headLimb, nullptr);
    const game::BodyDataController* body = c->bodyDataController();
    EXPECT_TRUE(body->_bodyParts[0]->transform().IsChildOf(*headLimb)) << "the human head";
    pelvis.push_back(c->GetAnimate()->_rigidbodies[0]->worldCenterOfMass());
  }
  player->RagdollState();
  enemy->RagdollState();
  for (Character* c : {player, enemy})
    for (const auto& ref : Animate(c)._rigidbodies) EXPECT_FALSE(ref->isKinematic);
  Seconds(1.0f);
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.limb->gameObject().name());
    const glm::vec3 onLimb = p.limb->transform().TransformPoint(p.anchor);
    const glm::vec3 onParent = p.parent->transform().TransformPoint(p.anchorInParent);
    // Limbs pinned under the body stretch their joints a little; unjointed they would part.
    EXPECT_LT(glm::length(onLimb - onParent), 0.12f * p.scale)
        << "the joint holds the limb to its parent";
  }
  for (int i = 0; i < 2; ++i) {
    const float y = Animate(i == 0 ? player : enemy)._rigidbodies[0]->worldCenterOfMass().y;
    EXPECT_LT(y, pelvis[static_cast<size_t>(i)].y - 0.3f) << "the body fell";
    EXPECT_GT(y, 0.0f) << "onto the ground";
  }
}

// ---- The fever combo ---------------------------------------------------------------------

TEST_F(AnimateTest, TheComboPlaysItsThreeBlowsThenEndsTheFever) {
  struct Step {
    float at;  // seconds since the fever started
    const char* clip;
    float speed;
    bool fever;
  };
  progressAdd = 1.0f;
  Duel();
  enemy->GetHit(1.0f, game::HitPart::LEG, glm::vec3(0.0f), glm::vec4(1.0f));
  // Stops on the frame where the fever begins, so the times in the table count from there to
  // within a frame.
  ASSERT_TRUE(h.FramesUntil([&] { return battle->hasFever(); }, 60));
  CharacterAnimate& a = Animate(player);
  float now = 0.0f;
  for (const Step s : {Step{0.5f, "KickZebra", 1.7f, true}, Step{1.3f, "Kick", 1.7f, true},
                       Step{1.9f, "PunchSpiderman", 1.9f, true}, Step{2.3f, "", 0.0f, false}}) {
    // Seconds() advances from the present, so the gaps are 0.5, 0.8, 0.6 and 0.4 s.
    Seconds(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_EQ(battle->hasFever(), s.fever);
    if (!s.fever) continue;
    const engine::ClipState* current = a.clipPlayer()->currentState();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->clip()->name(), s.clip);
    EXPECT_FLOAT_EQ(current->speed, s.speed);
  }
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.0f);
}

TEST_F(AnimateTest, AFinishingMoveInTheFirstSecondEndsTheComboAfterItsFirstKick) {
  progressAdd = 1.0f;
  Duel();
  enemy->GetHit(1.0f, game::HitPart::LEG, glm::vec3(0.0f), glm::vec4(1.0f));
  ASSERT_TRUE(h.FramesUntil([&] { return battle->hasFever(); }, 60));
  // The player's fall starts the opponent's move at once, and the duel stays PLAYING.
  player->ApplyDamage(1000.0f);
  ASSERT_TRUE(Battle::FatalityStarted());
  ASSERT_TRUE(game::GameController::isPlaying());
  Seconds(1.2f);
  EXPECT_FALSE(battle->hasFever()) << "the fever still ends";
  // currentState() would show only the clip playing now, so the state of the second blow's clip
  // has to be looked up. No state, or one with no weight, means no visible kick.
  const engine::ClipState* kick = Animate(player).clipPlayer()->GetState(*Animate(player)._Kick);
  EXPECT_TRUE(kick == nullptr || kick->weight() == 0.0f) << "the second blow never played";
}

TEST_F(AnimateTest, TheComboEndsWithItsOwner) {
  progressAdd = 1.0f;
  Duel();
  enemy->GetHit(1.0f, game::HitPart::LEG, glm::vec3(0.0f), glm::vec4(1.0f));
  ASSERT_TRUE(h.FramesUntil([&] { return battle->hasFever(); }, 60));
  Seconds(0.3f);
  // The combo is 0.3 s in. The battle's pointer is cleared as well, so it cannot reach the
  // destroyed fighter; from here on player must not be used.
  world().Destroy(&player->gameObject());
  battle->_player = nullptr;
  // A running combo ends its fever by 2.3 s, so 3.3 s in all would be enough for one to finish.
  Seconds(3.0f);  // the sanitizers catch a resumed sequence on the destroyed fighter
  EXPECT_TRUE(battle->hasFever()) << "nothing ended the fever: the sequence stopped with its owner";
}

}  // namespace
}  // namespace fight_test
