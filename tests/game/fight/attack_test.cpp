/*
 * Checks how blows land and how the opponent decides to throw them, with both fighters in a duel
 * built by the shared fight fixture. Hitbox tests place a probe of their own on a hurtbox, run a
 * frame, and follow the damage to health, floating number, hit effect and dodge pop. Chooser tests
 * watch the opponent's timer, where a drop marks a choice, and compare the clip being played with
 * its moves. Fixture values such as the distance and the delay have to be set before `Duel` or
 * `Fight` creates the fighters.
 */
#include "game/fight/attack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "fight_fixture.h"
#include "game/art/fight_rig_layout.h"
#include "game/fight/fight_controller.h"
#include "game/fight/fighter_rules.h"
#include "game/fight/get_hit.h"
#include "game/frame/a.h"
#include "game/presentation/text_floating.h"

namespace fight_test {
namespace {

using game::Attack;
using game::FightController;
using game::FightLayers;
using game::HitPart;

// Hitboxes, hurtboxes and the opponent's chooser. The fighters stand far apart, so only the
// probes a test places land anything.
class HitboxTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // Set after the base set-up and before a test starts its duel, so the opponent's own blows
    // can't reach and disturb the health counts.
    enemyDistance = 50.0f;
  }

  // The opponent's hurtbox of a zone.
  game::GetHit& Hurtbox(Character* fighter, HitPart part) {
    // Anything other than the head or the body falls through to the legs. The search runs under
    // the given fighter's animated model, so it works for either side.
    const char* name = part == HitPart::HEAD   ? game::art::rig::kHurtHead
                       : part == HitPart::BODY ? game::art::rig::kHurtBody
                                               : game::art::rig::kHurtLegs;
    GameObject* model = &fighter->GetAnimate()->gameObject();
    GameObject* box =
        model->transform().Find(name) ? &model->transform().Find(name)->gameObject() : nullptr;
    EXPECT_NE(box, nullptr) << name;
    return *box->GetComponent<game::GetHit>();
  }

  // A hitbox of its own, inactive, striking the given side's hurtboxes for `owner`.
  Attack* Probe(Character* owner, bool strikesEnemy, float radius = 0.45f) {
    GameObject* object = world().CreateObject("Probe");
    // Inactive before the component is added, so the probe can't strike until radius, owner and
    // mask are in place.
    object->SetActive(false);
    auto* attack = object->AddComponent<Attack>();
    attack->radius = radius;
    engine::LayerMask mask;
    // The side to strike is given apart from the owner, which lets a test make a probe that has no
    // fighter at all.
    mask.value = FightLayers::StrikeMask(strikesEnemy);
    attack->SetType(owner, mask);
    return attack;
  }
  // Switches the probe on at a world point and runs a frame.
  void Strike(Attack* probe, const glm::vec3& at) {
    // Moved before it is switched on, since a probe active at its old place could overlap
    // something there.
    probe->transform().SetPosition(at);
    probe->gameObject().SetActive(true);
    h.Frame();
  }
  glm::vec3 HeadOf(Character* c) { return Hurtbox(c, HitPart::HEAD).transform().position(); }
};

// ---- Damage by zone ------------------------------------------------------------------------

struct ZoneCase {
  HitPart part;
  // What a blow of 15 with a minimum of 10 takes off in this zone.
  int dealt;
  glm::vec4 color;  // the body's colour is the frame's own designer orange
  bool orange;
};

TEST_F(HitboxTest, EachHurtboxHandsItsZonesDamageColourAndPlaceToItsFighter) {
  Duel();
  // A colour set by the test, so the body's number must read the controller's current orange and
  // not a constant of its own.
  game::GameController::Instance()->orange = {0.9f, 0.4f, 0.1f, 1.0f};
  // The floating number over the opponent, placed by the main camera.
  GameObject* cameraObject = world().CreateObject("Camera");
  // The tag is what makes this camera the one `Camera::main()` returns.
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 2.0f, -6.0f});
  const engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  GameObject* canvasObject = world().CreateObject("NumberCanvas");
  auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
  canvasRect->SetSizeDelta({1080.0f, 1920.0f});
  GameObject* numberObject = world().CreateObject("Number", &canvasObject->transform());
  auto* numberRect = numberObject->AddComponent<engine::RectTransform>();
  auto* floating = numberObject->AddComponent<game::TextFloating>();
  floating->_text = numberObject->AddComponent<engine::Text>();
  floating->_canvas = canvasRect;
  ASSERT_NE(engine::Camera::main(), nullptr);
  enemy->_textFloating = floating;
  // A second rectangle under the same canvas. The test projects the hurtbox onto it and compares,
  // so the number's place needs no figures worked out by hand.
  GameObject* expectedObject = world().CreateObject("Expected", &canvasObject->transform());
  auto* expected = expectedObject->AddComponent<engine::RectTransform>();

  for (const ZoneCase c :
       {ZoneCase{HitPart::HEAD, 15, {1, 0, 0, 1}, false}, ZoneCase{HitPart::BODY, 12, {}, true},
        ZoneCase{HitPart::LEG, 10, {1, 235.0f / 255, 4.0f / 255, 1}, false}}) {
    SCOPED_TRACE(static_cast<int>(c.part));
    // Read anew for each zone, because the blows add up on the same opponent.
    const float before = enemy->CurrentHealth();
    game::GetHit& hurtbox = Hurtbox(enemy, c.part);
    // The head takes the full 15, the legs the minimum of 10, and the body 12, the midpoint 12.5
    // without its fraction.
    hurtbox.Hit(15.0f, 10);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), before - static_cast<float>(c.dealt));
    EXPECT_EQ(floating->_text->text, std::to_string(c.dealt));
    const glm::vec4 color = c.orange ? game::GameController::Orange() : c.color;
    EXPECT_EQ(floating->_text->color, color);
    game::A::WorldToCanvasPoint(*expected, hurtbox.transform().position(), *canvasRect, *camera);
    EXPECT_EQ(numberRect->anchoredPosition(), expected->anchoredPosition());
  }
  // Guards the comparison above, which would also hold if both rectangles had stayed at the
  // origin.
  EXPECT_NE(numberRect->anchoredPosition(), glm::vec2(0.0f)) << "the number moved to the hit";
}

TEST_F(HitboxTest, ABlowOfSeventeenDealsThirteenOnTheBodyAndAnUnknownZoneNothing) {
  Duel();
  const float full = enemy->CurrentHealth();
  // The midpoint of 10 and 17 is 13.5, and the fraction is dropped, not rounded up.
  Hurtbox(enemy, HitPart::BODY).Hit(17.0f, 10);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), full - 13.0f);
  game::GetHit& legs = Hurtbox(enemy, HitPart::LEG);
  // A zone outside the enumeration must deal nothing, so the health stays at the 13 already lost.
  legs._hitPart = static_cast<HitPart>(3);
  legs.Hit(17.0f, 10);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), full - 13.0f);
}

// ---- Detection -----------------------------------------------------------------------------

TEST_F(HitboxTest, ASphereOverTwoHurtboxesLandsOnTheFirstOnlyAndOnlyOnce) {
  Duel();
  // The damage comes from the probe's owner: 15 at most and 10 at least, so the head costs the
  // full 15. Had the body counted as well, the loss would be 27.
  player->latestDamage = 15.0f;
  player->damageMin = 10;
  Attack* probe = Probe(player, true, 0.5f);
  // Between the head and the body: both overlap, the head was made first.
  const glm::vec3 neck = HeadOf(enemy) - glm::vec3(0.0f, 0.5f, 0.0f);
  const float full = enemy->CurrentHealth();
  Strike(probe, neck);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), full - 15.0f) << "the head's damage, once";
  EXPECT_TRUE(probe->isHit());
  EXPECT_FALSE(probe->gameObject().activeSelf()) << "the first overlap ends the activation";
  // More frames with the probe switched off show that the overlap isn't counted again.
  h.Frame(3);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), full - 15.0f);
  EXPECT_FLOAT_EQ(player->CurrentHealth(), player->defaultHealth) << "its own side is not struck";
}

TEST_F(HitboxTest, AHitboxWithoutAFighterPlaysItsEffectOnceMadeThenMovedButDealsNoDamage) {
  Duel();
  GameObject* spark = world().CreateObject("Spark");
  // With play on awake off, the effect can be playing at the end only because the blow started it.
  spark->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
  Attack* probe = Probe(nullptr, true);
  probe->hit_FX = spark;
  const float full = enemy->CurrentHealth();
  const glm::vec3 head = HeadOf(enemy);
  Strike(probe, head);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), full);
  EXPECT_FALSE(probe->gameObject().activeSelf());
  GameObject* made = probe->_hitParticle.Get();
  ASSERT_NE(made, nullptr);
  // The spark serves as a template: the first blow makes a copy of it and the template itself is
  // not used up.
  EXPECT_NE(made, spark);
  EXPECT_EQ(made->transform().position(), head);
  // The next blow moves and replays the same effect.
  const glm::vec3 legs = Hurtbox(enemy, HitPart::LEG).transform().position();
  // The first hit switched the probe off, so this is a new activation, which may land again. It
  // must reuse the copy, or each blow would leave one more object in the scene.
  Strike(probe, legs);
  EXPECT_EQ(probe->_hitParticle.Get(), made);
  EXPECT_EQ(made->transform().position(), legs);
  EXPECT_TRUE(made->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), full);
}

// ---- The dodge pop -------------------------------------------------------------------------

struct PopCase {
  const char* name;
  bool opponents;  // whose hitbox misses
  bool gameOver;
  // Without a frame in between, the hitbox is switched on and off before it has run at all, and
  // that must not count as a miss.
  bool started;  // the hitbox ran a frame before it was switched off
  bool pop;
};

class DodgePopTest : public HitboxTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(DodgePopTest, OnlyTheOpponentsStartedMissDuringTheDuelShowsThePop) {
  const PopCase& c = GetParam();
  Duel();
  Character* owner = c.opponents ? enemy : player;
  // The probe aims at the side opposite its owner, as the fighters' own hitboxes do.
  Attack* probe = Probe(owner, !c.opponents);
  // Cleared so that the dodge sprite can come only from the miss below.
  popImage->sprite = nullptr;
  // Set after `Duel`, so the fight is fully built and just the state at the moment of the miss
  // differs.
  if (c.gameOver) game::GameController::state = GameState::GAMEOVER;
  probe->transform().SetPosition({20.0f, 0.0f, 20.0f});  // touches nothing
  probe->gameObject().SetActive(true);
  if (c.started) h.Frame();
  probe->gameObject().SetActive(false);
  EXPECT_EQ(popImage->sprite == canvas->_dodge, c.pop);
}

INSTANTIATE_TEST_SUITE_P(Hitbox, DodgePopTest,
                         ::testing::Values(PopCase{"TheOpponentsMiss", true, false, true, true},
                                           PopCase{"ThePlayersMiss", false, false, true, false},
                                           PopCase{"AfterTheDuel", true, true, true, false},
                                           PopCase{"NeverStarted", true, false, false, false}),
                         [](const ::testing::TestParamInfo<PopCase>& p) {
                           // The name becomes part of the test's name, so it may hold only
                           // letters, digits and underscores.
                           return std::string(p.param.name);
                         });

TEST_F(HitboxTest, AHitThatTouchesAnythingCountsAsNoMiss) {
  Duel();
  Attack* probe = Probe(enemy, false);
  popImage->sprite = nullptr;
  // A hit switches the hitbox off just as the end of a missed blow does, so the pop has to depend
  // on whether something was touched.
  Strike(probe, HeadOf(player));
  EXPECT_FALSE(probe->gameObject().activeSelf());
  EXPECT_NE(popImage->sprite, canvas->_dodge);
}

// The fighters face each other at their designer distance: the opponent's fist reaches.
class ReachTest : public FightTest {};

TEST_F(ReachTest, ThePlayerDodgingAnOpponentPunchTakesNothingAndThePopShows) {
  for (const bool dodging : {false, true}) {
    SCOPED_TRACE(dodging ? "dodging" : "standing");
    Duel();
    popImage->sprite = nullptr;
    // The dodge starts before the punch, so the player is already out of the way when the fist
    // arrives.
    if (dodging) Animate(player).Dodge(false);
    Animate(enemy).Punch();
    const float full = player->CurrentHealth();
    // A second and a half, in which the punch must have both struck or missed and ended, since the
    // pop comes when the hitbox is switched off.
    h.Frame(90);
    EXPECT_EQ(player->CurrentHealth() < full, !dodging);
    EXPECT_EQ(popImage->sprite == canvas->_dodge, dodging);
    // An empty scene between the rounds removes the first pair of fighters before the next duel is
    // built.
    h.Load("Blank");
    h.Frame();
  }
}

// ---- The opponent's choices ----------------------------------------------------------------

// Counts the frames on which the chooser made a choice (its timer starts again from zero).
class ChooserTest : public HitboxTest {
 protected:
  void SetUp() override {
    HitboxTest::SetUp();
    // One second, so that the choices can be counted in frames at 60 a second.
    attackTimeDelay = 1.0f;
  }
  FightController& Chooser() { return *enemy->gameObject().GetComponent<FightController>(); }
  // Frame numbers (from 1) of the choices within `frames` frames.
  std::vector<int> Choices(int frames) {
    std::vector<int> at;
    float last = Chooser().time();
    for (int i = 1; i <= frames; ++i) {
      h.Frame();
      const float now = Chooser().time();
      // The timer grows or holds between choices, so a value below the last one means it was
      // restarted on this frame.
      if (now < last) at.push_back(i);
      last = now;
    }
    return at;
  }
};

TEST_F(ChooserTest, ChoicesComeOnTheFirstFrameAfterMoreThanTheDelayOfPlayingTime) {
  Laboratory();
  Fight();
  // Two seconds, twice the delay: a timer that ran before the battle starts would have been seen
  // moving.
  h.Frame(120);
  EXPECT_FLOAT_EQ(Chooser().time(), 0.0f) << "no PLAYING time before the banner";
  battle->BattleStart();
  const std::vector<int> at = Choices(200);
  ASSERT_GE(at.size(), 3u);
  // 60 frames make 1 s: the choice waits until more than that has gathered.
  EXPECT_GE(at[0], 61);
  // One frame of slack, since the sum of many small float steps may fall just short of or just
  // past the second.
  EXPECT_LE(at[0], 62);
  for (size_t i = 1; i < at.size(); ++i) {
    // The gap is the same as the first wait because the timer restarts from zero. With at most 62
    // frames a choice, 200 frames hold the three required.
    EXPECT_GE(at[i] - at[i - 1], 61) << "choice " << i;
    EXPECT_LE(at[i] - at[i - 1], 62) << "choice " << i;
  }
}

TEST_F(ChooserTest, AChoiceStartsAMoveOfTheOpponent) {
  Duel();
  const CharacterAnimate& a = Animate(enemy);
  // Which move is chosen is not fixed, so any clip the opponent can punch, kick or dodge with is
  // accepted.
  std::vector<const engine::Clip*> moves = {a._Punch.get(),      a._PunchSpiderman.get(),
                                            a._PunchBunny.get(), a._Kick.get(),
                                            a._KickZebra.get(),  a._Dodge.get()};
  // Long enough for the first choice, which comes by frame 62, and too short for a second.
  const std::vector<int> at = Choices(64);
  ASSERT_EQ(at.size(), 1u);
  const engine::ClipState* current = a.state();
  ASSERT_NE(current, nullptr);
  EXPECT_NE(std::find(moves.begin(), moves.end(), current->clip().get()), moves.end());
}

TEST_F(ChooserTest, TheFallenOpponentStopsChoosingDuringTheTapPhase) {
  Duel();
  // Half a second on the timer, so that holding it differs from setting it back to zero.
  h.Frame(30);
  enemy->ApplyDamage(10000.0f);
  // The game still counts as playing, so it is the opponent's fall that stops the choices and not
  // the game's state.
  ASSERT_TRUE(game::GameController::isPlaying());
  const float held = Chooser().time();
  // Without the stop, 150 frames would bring two choices.
  EXPECT_TRUE(Choices(150).empty());
  EXPECT_FLOAT_EQ(Chooser().time(), held) << "the timer holds";
}

TEST_F(ChooserTest, TheWinningOpponentKeepsChoosingDuringItsOwnFinishingMove) {
  Duel();
  // A single finishing move in the list makes the battle's pick certain.
  enemy->bodyDataController()->GetFatalities() = {MutatedParts::KONG};
  player->ApplyDamage(10000.0f);
  ASSERT_EQ(battle->lastMove(), static_cast<int>(MutatedParts::KONG));
  const CharacterAnimate& a = Animate(enemy);
  const std::vector<const engine::Clip*> moves = {a._Punch.get(),      a._PunchSpiderman.get(),
                                                  a._PunchBunny.get(), a._Kick.get(),
                                                  a._KickZebra.get(),  a._Dodge.get()};
  bool moved = false;
  float lastTime = Chooser().time();
  int choices = 0;
  for (int i = 0; i < 5 * 60; ++i) {
    // The clip is looked at on every frame, since a later clip may have replaced the move by the
    // end.
    h.Frame();
    if (Chooser().time() < lastTime) ++choices;
    lastTime = Chooser().time();
    const engine::ClipState* current = a.clipPlayer()->currentState();
    if (current != nullptr &&
        std::find(moves.begin(), moves.end(), current->clip().get()) != moves.end())
      moved = true;
  }
  // Four waits of at most 62 frames take 248, which fits into the 300 frames played.
  EXPECT_GE(choices, 4);
  EXPECT_TRUE(moved) << "the choices reach the opponent's animation";
  // The loss is not yet reported, so the choices counted all fell within the finishing move.
  EXPECT_EQ(losses, 0) << "the move is still running";
}

}  // namespace
}  // namespace fight_test
