// The star panel: its running totals with the cap, how it draws shown rows and predictions
// (each prediction row over its own places), the weapon reward, and the fight button's way
// into the fight through the in-level interstitial rule, once however often it is pressed.

#include "game/lab/status_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/remote_config.h"
#include "engine/sdk/sdk_clock.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/art/body_template.h"
#include "game/frame/on_launch.h"
#include "game/frame/saved_values.h"
#include "game/lab/glass_manager.h"
#include "game/scenes/lab_ui_build.h"
#include "game/scenes/scenes.h"
#include "tests/game/lab/lab_fixture.h"

namespace {

using game::BodyType;
using game::StatusSystem;
using game::StatusType;

// A laboratory with the star panel, a body and the lab mutant, at `level`.
class Panel {
 public:
  // `extra` builds more of the scene; `beforeOpen` runs once the save and the remote values
  // are fresh, before the scene is built.
  explicit Panel(int level = 5, std::vector<game::WeaponData> weapons = {},
                 std::function<void()> extra = {}, const std::function<void()>& beforeOpen = {})
      : lab(level, 0, [this, weapons, extra] {
          // An empty `weapons` list keeps the defaults. This lambda runs inside `lab.Open()`, not
          // while `lab` is constructed, so it may fill members that are declared after `lab`.
          game::WeaponsData data = game::WeaponsData::Defaults();
          if (!weapons.empty()) data.weapons = weapons;
          parts = game::scenes::BuildStarPanel(data);
          status = parts.status;
          engine::World& w = lab.h.world();
          // Another body in the scene before the mutant's own (under a stand, so the
          // mutant's body does not take it for a body left from an earlier visit): the panel
          // must take the mutant's.
          decoy = w.CreateObject("Stand")->AddChild("Decoy")
                      ->AddComponent<game::BodyDataController>();
          // `bodyTemplate` takes a non-const pointer, hence the cast. The template is one static
          // object shared by every Panel of the run, so a change made through this pointer would
          // carry over into later tests.
          w.CreateObject("OnLaunch")->AddComponent<game::OnLaunch>()->bodyTemplate =
              const_cast<engine::GameObject*>(&Template());
          player = w.CreateObject("Player")->AddComponent<game::Player>();
          // The panel reaches the mutant's body through `_player`.
          // WithoutTheMutantThePanelStillLeadsIntoTheFight leaves it unset and expects no weapon
          // on any body.
          status->_player = player;
          if (extra) extra();
        }) {
    // Both steps belong in the constructor's body. `lab` is initialised first and the pointers
    // below it get their nullptr afterwards, so a scene built from the initialiser list would have
    // its pointers wiped again.
    if (beforeOpen) beforeOpen();
    lab.Open();
    // Read after Open, because the mutant makes its body while the scene opens.
    body = player->GetBody();
  }

  // Built once for the program, as the game builds it once per run.
  static const engine::GameObject& Template() {
    static const std::unique_ptr<engine::GameObject> kTemplate = game::art::BuildBodyTemplate();
    return *kTemplate;
  }

  // A row as the player sees it, place by place: '.' nothing, 'F'/'H' a shown full or half
  // star, 'G'/'g' green ones, 'R'/'r' red ones.
  [[nodiscard]] std::string Row(const game::StarRow& row) const {
    // Gives one character per place, so the string's length is the row's length. A missing image
    // and a disabled one read the same. A sprite that is none of the panel's six becomes '?',
    // which no expected string contains, so a wrong sprite fails the comparison instead of passing
    // as empty.
    std::string seen;
    for (const auto& image : row) {
      const engine::Image* i = image.Get();
      if (i == nullptr || !i->enabled()) {
        seen += '.';
      } else if (i->sprite == status->fullStar) {
        seen += 'F';
      } else if (i->sprite == status->halfStar) {
        seen += 'H';
      } else if (i->sprite == status->greenStar) {
        seen += 'G';
      } else if (i->sprite == status->greenHalfStar) {
        seen += 'g';
      } else if (i->sprite == status->redStar) {
        seen += 'R';
      } else if (i->sprite == status->redHalfStar) {
        seen += 'r';
      } else {
        seen += '?';
      }
    }
    return seen;
  }
  // Any value other than the arm and leg rows reads the health row, StatusType::NONE included.
  [[nodiscard]] std::string Shown(StatusType row) const {
    return Row(row == StatusType::ARM_STRENGTH   ? status->_armStrength
               : row == StatusType::LEG_STRENGTH ? status->_legStrength
                                                 : status->_health);
  }
  // Green and red are separate rows of images laid over the shown one, so a test can check that
  // one colour is drawn while the other stays empty.
  [[nodiscard]] std::string Prediction(StatusType row, bool green) const {
    if (row == StatusType::ARM_STRENGTH)
      return Row(green ? status->_GreenarmStrength : status->_RedarmStrength);
    if (row == StatusType::LEG_STRENGTH)
      return Row(green ? status->_GreenlegStrength : status->_RedlegStrength);
    return Row(green ? status->_Greenhealth : status->_Redealth);
  }
  // Looks at all six prediction rows, so a hide that clears just the row in use, or just one
  // colour, is still noticed.
  [[nodiscard]] bool AnyPrediction() const {
    for (const StatusType row :
         {StatusType::ARM_STRENGTH, StatusType::LEG_STRENGTH, StatusType::HEALTH}) {
      for (const bool green : {true, false})
        if (Prediction(row, green).find_first_not_of('.') != std::string::npos) return true;
    }
    return false;
  }

  // Declared first and so destroyed last: the scene that the pointers below lead into outlives
  // them.
  lab_test::LabScene lab;
  game::scenes::StarPanelParts parts;
  StatusSystem* status = nullptr;
  game::Player* player = nullptr;
  game::BodyDataController* body = nullptr;   // the mutant's
  game::BodyDataController* decoy = nullptr;  // made first, belongs to nobody
};

// ---- Arithmetic and drawing of the shown rows --------------------------------------------

struct Op {
  // Add and Take read `row` and ignore `part`; AddHealth and TakeHealth do the reverse. The
  // helpers below leave the ignored field at its default.
  enum Kind { Add, AddHealth, Take, TakeHealth } kind;
  float point;
  StatusType row = StatusType::NONE;
  BodyType part = BodyType::HEAD;
};

void Apply(StatusSystem& s, const Op& op) {
  switch (op.kind) {
    case Op::Add:
      s.Increment(op.point, op.row);
      break;
    case Op::AddHealth:
      s.IncrementHealth(op.point, op.part);
      break;
    case Op::Take:
      s.Decrease(op.point, op.row);
      break;
    case Op::TakeHealth:
      s.DecreaseHealth(op.point, op.part);
      break;
  }
}

Op Arm(float p) { return {Op::Add, p, StatusType::ARM_STRENGTH}; }
Op Leg(float p) { return {Op::Add, p, StatusType::LEG_STRENGTH}; }
Op UndoArm(float p) { return {Op::Take, p, StatusType::ARM_STRENGTH}; }
Op Health(float p, BodyType part) { return {Op::AddHealth, p, StatusType::NONE, part}; }
Op UndoHealth(float p, BodyType part) { return {Op::TakeHealth, p, StatusType::NONE, part}; }

// `total` and `shown` are given separately because they can part ways: a total of 6 still draws
// five full stars, and a total of -2 still draws a half star.
struct RowCase {
  const char* name;
  std::vector<Op> ops;
  StatusType row;
  float total;
  const char* shown;
};

// Each row starts at 0.5, one half star. An add first takes away what the same part added last,
// then adds the new points: arm 1 gives 1.5, and arm 2 after it gives 1.5 - 1 + 2 = 2.5. Health
// keeps such a record per body part, so head 2 and body 2 add up to 4.5, and a new head of 1 gives
// 4.5 - 2 + 1 = 3.5.
TEST(StatusSystemTest, RunningTotalsAndTheShownRows) {
  const RowCase cases[] = {
      {"an arm part of 1", {Arm(1)}, StatusType::ARM_STRENGTH, 1.5f, "FH..."},
      {"replaced by one of 2", {Arm(1), Arm(2)}, StatusType::ARM_STRENGTH, 2.5f, "FFH.."},
      {"then undone", {Arm(1), Arm(2), UndoArm(2)}, StatusType::ARM_STRENGTH, 0.5f, "H...."},
      // Damage 1 at book level 3 comes in as 2, and its undo takes the same 2 away.
      {"book level 3 arm", {Arm(2)}, StatusType::ARM_STRENGTH, 2.5f, "FFH.."},
      {"book level 3 arm undone", {Arm(2), UndoArm(2)}, StatusType::ARM_STRENGTH, 0.5f, "H...."},
      {"leg at book level 2", {Leg(1.5f)}, StatusType::LEG_STRENGTH, 2.0f, "FF..."},
      {"head 2 and body 2",
       {Health(2, BodyType::HEAD), Health(2, BodyType::BODY)},
       StatusType::HEALTH,
       4.5f,
       "FFFFH"},
      {"then a second head of 1",
       {Health(2, BodyType::HEAD), Health(2, BodyType::BODY), Health(1, BodyType::HEAD)},
       StatusType::HEALTH,
       3.5f,
       "FFFH."},
      // At 5 a body part is recorded but not added; replacing it takes away what never came.
      {"capped row takes nothing",
       {Health(4.5f, BodyType::HEAD), Health(1, BodyType::BODY)},
       StatusType::HEALTH,
       5.0f,
       "FFFFF"},
      {"capped row, part replaced",
       {Health(4.5f, BodyType::HEAD), Health(1, BodyType::BODY), Health(2, BodyType::BODY)},
       StatusType::HEALTH,
       6.0f,
       "FFFFF"},
      {"one add carries past 5", {Arm(4), Arm(1)}, StatusType::ARM_STRENGTH, 1.5f, "FH..."},
      {"a long add past the cap", {Leg(3), Leg(3), Leg(3)}, StatusType::LEG_STRENGTH, 3.5f,
       "FFFH."},
      {"an undo at the start total changes nothing", {UndoArm(1)}, StatusType::ARM_STRENGTH,
       0.5f, "H...."},
      {"driven below zero keeps a half star", {Arm(0.5f), UndoArm(3)}, StatusType::ARM_STRENGTH,
       -2.0f, "H...."},
      {"health undo of the head", {Health(2, BodyType::HEAD), UndoHealth(2, BodyType::HEAD)},
       StatusType::HEALTH, 0.5f, "H...."},
      {"arms and legs leave the health row", {Health(3, BodyType::ARMS), Health(3, BodyType::LEGS)},
       StatusType::HEALTH, 0.5f, "H...."},
      {"the health row is not an arm row", {{Op::Add, 2, StatusType::HEALTH}}, StatusType::HEALTH,
       0.5f, "H...."},
  };
  // The capped cases in numbers: head 4.5 brings the row to 5, so body 1 is recorded but not
  // added. Body 2 then takes away that recorded 1 and adds its own 2, which gives 5 - 1 + 2 = 6,
  // because the cap is tested on the total after the old part is taken off.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel for each case, since totals and part records build up from one call to the next.
    Panel p;
    for (const Op& op : c.ops) Apply(*p.status, op);
    EXPECT_FLOAT_EQ(p.status->Total(c.row), c.total);
    EXPECT_EQ(p.Shown(c.row), c.shown);
  }
}

TEST(StatusSystemTest, AReplacedArmAfterAnUndoCountsFromTheRestOfTheRow) {
  // After an undo the part's record is 0, so the next add does not take it away again.
  Panel p;
  // Traced: 0.5 + 2 = 2.5, the undo returns it to 0.5, and arm 1 gives 1.5. If the record of 2
  // survived the undo, the last add would end at -0.5.
  for (const Op& op : {Arm(2), UndoArm(2), Arm(1)}) Apply(*p.status, op);
  EXPECT_FLOAT_EQ(p.status->Total(StatusType::ARM_STRENGTH), 1.5f);
}

TEST(StatusSystemTest, EveryRedrawPopsEveryFullStarOfTheRow) {
  Panel p;
  p.status->Increment(1.0f, StatusType::ARM_STRENGTH);
  // Lets the first pop run out. The start scale seen after the second add can then come only from
  // the second redraw, although this star was already full before it.
  p.lab.h.Seconds(1.0f);
  p.status->Increment(2.0f, StatusType::ARM_STRENGTH);
  const engine::Transform& first = p.status->_armStrength[0]->transform();
  EXPECT_NEAR(first.localScale().x, StatusSystem::kStarPopFrom, 1e-4f);
  // The pop has to end at normal scale, or the star would stay at the wrong size after a redraw.
  p.lab.h.Seconds(1.0f);
  EXPECT_NEAR(first.localScale().x, 1.0f, 1e-4f);
}

// ---- Prediction --------------------------------------------------------------------------

struct PredictCase {
  const char* name;
  std::vector<Op> before;
  float point;
  BodyType part;
  StatusType row;
  bool green;
  const char* drawn;
};

// A prediction works out the total the injection would leave and compares it with the present one.
// An equal result counts as a gain: arm 1 over arm 1 stays at 1.5 and is drawn green. Red marks
// the whole stars that would go, not a trailing half. Leg 4 shows 4.5, a leg of 0.5 would leave 1,
// so places two to four turn red and the half star in the fifth does not.
TEST(StatusSystemTest, PredictionShowsTheGainInGreenAndTheLossInRed) {
  const PredictCase cases[] = {
      {"a first arm of 1", {}, 1, BodyType::ARMS, StatusType::ARM_STRENGTH, true, "FH..."},
      {"a leg at book level 4", {}, 2.5f, BodyType::LEGS, StatusType::LEG_STRENGTH, true,
       "FFF.."},
      {"the same arm again", {Arm(1)}, 1, BodyType::ARMS, StatusType::ARM_STRENGTH, true,
       "FH..."},
      {"a body that adds", {Health(1, BodyType::HEAD)}, 2, BodyType::BODY, StatusType::HEALTH,
       true, "FFFH."},
      // 3.5 shown with 3 whole stars; a head of 1 for one of 3 would leave 1.5.
      {"a weaker head", {Health(3, BodyType::HEAD)}, 1, BodyType::HEAD, StatusType::HEALTH, false,
       ".rR.."},
      {"a weaker leg", {Leg(4)}, 0.5f, BodyType::LEGS, StatusType::LEG_STRENGTH, false, ".RRR."},
  };
  for (const PredictCase& c : cases) {
    SCOPED_TRACE(c.name);
    Panel p;
    for (const Op& op : c.before) Apply(*p.status, op);
    // Kept to show that Predict draws on its own rows and does not touch the injected total's row.
    const std::string shownBefore = p.Shown(c.row);
    p.status->Predict(c.point, c.part);
    // Green rows read G/g where the shown rows read F/H.
    std::string drawn = p.Prediction(c.row, c.green);
    if (c.green) {
      // Translates green letters into those of the shown rows, so that the expected strings of
      // gains read like the row the injection would produce.
      for (char& ch : drawn) ch = ch == 'G' ? 'F' : ch == 'g' ? 'H' : ch;
    }
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(p.Prediction(c.row, !c.green), ".....");
    EXPECT_EQ(p.Shown(c.row), shownBefore) << "a prediction leaves the shown row alone";
    // Hiding is checked over every row and both colours, not just the one this case drew.
    p.status->HidePredict();
    EXPECT_FALSE(p.AnyPrediction());
  }
}

TEST(StatusSystemTest, PredictionCountsTheGrantedWeaponsBonus) {
  // Every weapon gives half an arm star, so the draw does not matter.
  Panel p(5, {{0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}});
  // The bonus is kept apart from the total: the total becomes 1.5 here, and the row then draws 1.5
  // + 0.5 = 2 stars once the weapon is granted.
  p.status->Increment(1.0f, StatusType::ARM_STRENGTH);
  p.status->WeaponReward();
  EXPECT_EQ(p.Shown(StatusType::ARM_STRENGTH), "FF...");
  // The same arm again: total 1.5 + 1 + 0.5 - 1 = 2, a gain over the total without the weapon.
  p.status->Predict(1.0f, BodyType::ARMS);
  EXPECT_EQ(p.Prediction(StatusType::ARM_STRENGTH, true), "GG...");
}

TEST(StatusSystemTest, ANewInjectionHidesThePrediction) {
  Panel p;
  p.status->Predict(2.0f, BodyType::LEGS);
  ASSERT_TRUE(p.AnyPrediction());
  // No HidePredict call stands between the two, so the add itself has to clear the prediction.
  p.status->Increment(2.0f, StatusType::LEG_STRENGTH);
  EXPECT_FALSE(p.AnyPrediction());
}

TEST(StatusSystemTest, EachPredictionRowIsHiddenOverItsOwnPlaces) {
  Panel p;
  // The health row's green prediction has fewer places than the others.
  p.status->_Greenhealth.resize(2);
  // Total 4.5 against a predicted 1 draws red in places two to four. A hide that ran over the two
  // places of the green health row would leave the third and fourth on screen.
  p.status->Increment(4.0f, StatusType::ARM_STRENGTH);
  p.status->Predict(0.5f, BodyType::ARMS);
  ASSERT_EQ(p.Prediction(StatusType::ARM_STRENGTH, false), ".RRR.");
  p.status->HidePredict();
  EXPECT_EQ(p.Prediction(StatusType::ARM_STRENGTH, false), ".....");
  // And a row shorter than the green health row is cleared without reading past its end.
  p.status->_Greenhealth = p.parts.status->_Greenhealth;
  // A leg of 3 predicts 3.5, which needs four places where the row now has one. Drawing as well as
  // hiding must therefore stop at the row's own end.
  p.status->_GreenlegStrength.resize(1);
  p.status->Predict(3.0f, BodyType::LEGS);
  p.status->HidePredict();
  EXPECT_FALSE(p.AnyPrediction());
}

TEST(StatusSystemTest, HideStarLeavesAHalfStarInTheFirstPlace) {
  Panel p;
  // Brings the row to 3.5, drawn over four places, so HideStar has both full stars and a half star
  // to clear.
  p.status->Increment(3.0f, StatusType::ARM_STRENGTH);
  p.status->HideStar(StatusType::ARM_STRENGTH);
  EXPECT_EQ(p.Shown(StatusType::ARM_STRENGTH), "H....");
}

// ---- Weapon ------------------------------------------------------------------------------

int Rewarded(lab_test::LabScene& lab, const std::string& placement) {
  int n = 0;
  for (const auto& r : lab.ads().requests())
    n += r.kind == engine::AdRequest::Kind::ShowRewarded && r.placement == placement;
  return n;
}

// Each weapon raises a different row, so the row that changes shows which weapon was drawn. The
// test does not fix the weapon per seed; it checks that body, bonus and drawn row agree on
// whichever came up.
TEST(StatusSystemTest, TheGrantedWeaponGoesOnTheBodyWithItsBonus) {
  for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Panel p(5, {{1.0f, 0, 0}, {0, 1.5f, 0}, {0, 0, 2.0f}});
    // Seeded after the scene is built, so that random draws taken while building cannot shift the
    // weapon's draw.
    engine::Random::InitState(seed);
    int shows = 0;
    // WeaponShow is static and outlives this loop pass, while the listener writes to a local. It
    // is removed before the first ASSERT below, because a failing ASSERT returns at once and would
    // leave the event with a dangling reference.
    game::Player::WeaponShow.Subscribe([&shows] { ++shows; }, &shows);
    p.status->WeaponReward();
    p.status->WeaponReward();
    game::Player::WeaponShow.UnsubscribeAll(&shows);
    const game::WeaponType type = p.body->GetWeaponType();
    ASSERT_NE(type, game::WeaponType::NONE);
    EXPECT_EQ(shows, 1) << "granted once";
    // Weapon types count from 1 in the order of `_weapons`, so the index is one less. The ASSERT
    // above keeps NONE from being used as an index.
    const game::WeaponData& w = p.status->_weapons[static_cast<size_t>(type) - 1];
    EXPECT_FLOAT_EQ(p.status->WeaponBonus(StatusType::ARM_STRENGTH), w.armStrength);
    EXPECT_FLOAT_EQ(p.status->WeaponBonus(StatusType::LEG_STRENGTH), w.legStrength);
    EXPECT_FLOAT_EQ(p.status->WeaponBonus(StatusType::HEALTH), w.health);
    // Only the weapon's row is drawn again, on top of its total.
    const std::string expected[] = {"FH...", "FF...", "FFH.."};
    const StatusType rows[] = {StatusType::ARM_STRENGTH, StatusType::LEG_STRENGTH,
                               StatusType::HEALTH};
    // Every row starts at 0.5: the arm weapon gives 0.5 + 1 = 1.5, the leg weapon 0.5 + 1.5 = 2,
    // the health weapon 0.5 + 2 = 2.5. The two other rows keep their half star.
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(p.Shown(rows[r]), r == static_cast<int>(type) - 1 ? expected[r] : "H....");
  }
}

// The weapon and the way out go to the body the mutant made, not to whichever body the scene
// holds first.
TEST(StatusSystemTest, ThePanelWorksOnTheMutantsOwnBody) {
  // The decoy is created before the mutant, so a panel that took the first body in the scene would
  // pass its weapon to the decoy and fail here.
  Panel p(5, {{1.0f, 0, 0}, {0, 1.5f, 0}, {0, 0, 2.0f}});
  ASSERT_NE(p.body, nullptr);
  ASSERT_NE(p.body, p.decoy);
  p.status->WeaponReward();
  EXPECT_NE(p.body->GetWeaponType(), game::WeaponType::NONE);
  EXPECT_EQ(p.decoy->GetWeaponType(), game::WeaponType::NONE);
  // One frame later the body must already be in its start state; the cut-out closes after that.
  p.status->GoToFight();
  p.lab.h.Frame();
  const engine::Animator* animator = p.body->GetAnimator();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->currentStateName(), "Start");
}

// A panel without the mutant grants no weapon to any body and still leads into the fight.
TEST(StatusSystemTest, WithoutTheMutantThePanelStillLeadsIntoTheFight) {
  // These locals are captured by reference and filled when the scene opens, so they must be
  // declared before `lab`.
  StatusSystem* status = nullptr;
  game::BodyDataController* stray = nullptr;
  game::CutOut* transition = nullptr;
  int fights = 0;
  lab_test::LabScene lab(4, 0, [&] {
    status = game::scenes::BuildStarPanel(game::WeaponsData::Defaults()).status;
    stray = lab.h.world().CreateObject("Body")->AddComponent<game::BodyDataController>();
    transition = game::scenes::AddTransition();
    transition->onComplete.AddListener([&fights] { ++fights; });
  });
  lab.Open();
  status->_CutOut = transition;
  status->WeaponReward();
  EXPECT_EQ(stray->GetWeaponType(), game::WeaponType::NONE);
  status->GoToFight();
  // Long enough for the body's start delay and the whole cut-out to pass, so a fight that is still
  // missing now will not come.
  lab.h.Seconds(3.0f);
  EXPECT_EQ(fights, 1);
}

TEST(StatusSystemTest, AtLevelIndexFourTheWeaponIsFreeAndAdvancesTheHints) {
  // Filled by the extra scene step during Panel's constructor, so it is valid once `p` exists.
  game::Introduction* hints = nullptr;
  Panel p(4, {}, [&hints] { hints = game::scenes::BuildHints().hints; });
  // No frame passes between the press and the check: at this level the weapon is granted within
  // the call, with no video requested.
  p.status->Weapon();
  EXPECT_TRUE(p.status->WeaponGranted());
  EXPECT_EQ(Rewarded(p.lab, "RechargeRewardedVideo"), 0);
  EXPECT_EQ(hints->OrderIndex(), 1);
}

TEST(StatusSystemTest, ElsewhereTheWeaponComesWithItsRewardedVideo) {
  Panel p(5);
  // The button is optional. The presses below must work without an image to colour.
  engine::Image* button = p.status->weaponButton.Get();
  ASSERT_EQ(button, nullptr) << "this panel has no weapon button";
  p.status->Weapon();
  EXPECT_FALSE(p.status->WeaponGranted()) << "not before the reward arrives";
  // Pressed again while the first video is still unanswered; this must not ask for a second one.
  p.status->Weapon();
  EXPECT_EQ(Rewarded(p.lab, "RechargeRewardedVideo"), 1) << "only the first press counts";
  // The reward arrives with the next frame, not inside the call that asks for the video.
  p.lab.h.Frame();
  EXPECT_TRUE(p.status->WeaponGranted());
}

// The press is locked while its video runs, and a failed or closed video has to unlock it, or the
// player could not try again. In between, a video watched for another placement must not be taken
// for the weapon's.
TEST(StatusSystemTest, AClosedOrFailedWeaponVideoGivesThePressBackAndNoOtherVideoPaysIt) {
  for (const engine::AdOutcome outcome :
       {engine::AdOutcome::Failed, engine::AdOutcome::ClosedEarly}) {
    Panel p(5);
    engine::Image* image =
        game::scenes::BuildWeaponOffer().button->gameObject().GetComponent<engine::Image>();
    // Taken before the press changes the image's colour, for the comparison after the video has
    // failed.
    const glm::vec4 own = image->color;
    p.status->weaponButton = image;
    // The scripted answer serves the next video only; the two later ones are watched to the end
    // and pay out.
    p.lab.ads().ScriptRewarded({true, outcome});
    p.status->Weapon();
    p.lab.h.Frame(2);
    EXPECT_FALSE(p.status->WeaponGranted()) << static_cast<int>(outcome);
    EXPECT_EQ(image->color, own) << "the button shows it can be pressed again";
    p.lab.ads().ShowRewardedVideo("PotionsRewardedVideo_SHARK");
    p.lab.h.Frame();
    EXPECT_FALSE(p.status->WeaponGranted()) << "another placement's reward pays no weapon";
    p.status->Weapon();
    // Two requests in all: the one that paid nothing and this new one. The potion's video has
    // another placement and is not counted.
    EXPECT_EQ(Rewarded(p.lab, "RechargeRewardedVideo"), 2) << "the button is not left dead";
    p.lab.h.Frame();
    EXPECT_TRUE(p.status->WeaponGranted()) << static_cast<int>(outcome);
  }
}

TEST(StatusSystemTest, TheWeaponButtonTakesItsPressedColour) {
  Panel p(5);
  engine::Image* image = game::scenes::BuildWeaponOffer().button->gameObject().GetComponent<engine::Image>();
  p.status->weaponButton = image;
  // Differs from the image's own colour in a way that a default could not match by chance.
  p.status->clickedWeaponButton = {0.2f, 0.3f, 0.4f, 1.0f};
  p.status->Weapon();
  EXPECT_EQ(image->color, p.status->clickedWeaponButton);
}

// ---- The in-level interstitial rule ------------------------------------------------------

TEST(StatusSystemTest, TheInLevelInterstitialRule) {
  struct Case {
    const char* name;
    game::InLevelInterstitialInputs in;
    bool due;
  };
  // presence, timer, start level, injections, level index, seconds since, mutated parts
  const Case cases[] = {
      {"defaults, level index 3", {true, 0, 5, 4, 3, 0, 4}, false},
      {"defaults, level index 4", {true, 0, 5, 4, 4, 0, 4}, true},
      {"defaults, three parts", {true, 0, 5, 4, 4, 0, 3}, false},
      {"switched off", {false, 0, 5, 4, 9, 999, 4}, false},
      {"too soon after the last", {true, 60, 1, 0, 6, 59, 4}, false},
      {"long enough after the last", {true, 60, 1, 0, 6, 60, 4}, true},
      {"level index 1 ignores the timer", {true, 60, 1, 0, 1, 0, 0}, true},
      {"never in the tutorial", {true, 0, 0, 0, 0, 0, 4}, false},
      {"a start level between levels", {true, 0, 4.5, 0, 3, 0, 4}, false},
      {"reached past it", {true, 0, 4.5, 0, 4, 0, 4}, true},
      {"injections between counts", {true, 0, 1, 2.5, 4, 0, 2}, false},
      {"counted past it", {true, 0, 1, 2.5, 4, 0, 3}, true},
      {"a timer between seconds", {true, 30.5, 1, 0, 4, 30, 2}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatusSystem::InLevelInterstitialDue(c.in), c.due) << c.name;
}

// A laboratory whose fight button leads through a real cut-out, with a body record of
// `parts` mutated slots.
class FightStep {
 public:
  // Defaults ask for level index 4 and four parts, so `level` and `parts` decide whether an
  // interstitial is due.
  explicit FightStep(int level, int parts, const std::function<void()>& beforeOpen = {})
      : panel(
            level, {},
            [this, parts] {
              // All slots point at the same part record. That is enough here, because the rule
              // counts filled slots and does not look at their contents.
              for (int i = 0; i < parts; ++i)
                record.Slot(static_cast<BodyType>(i)) = &partRecord;
              transition = game::scenes::AddTransition();
              transition->onComplete.AddListener([this] { ++fights; });
            },
            beforeOpen) {
    // The mutant's start step has emptied its record; the parts come in afterwards.
    panel.player->_body = &record;
    panel.status->_CutOut = transition;
  }

  // Counts interstitials actually asked to show. One that is not available leaves no such request,
  // so it counts as 0.
  [[nodiscard]] int Interstitials() {
    int n = 0;
    for (const auto& r : panel.lab.ads().requests())
      n += r.kind == engine::AdRequest::Kind::ShowInterstitial && r.placement == "Interstitial";
    return n;
  }

  // Stands before `panel`, so the time already reads 1000 when the scene opens.
  engine::FakeSdkClock clock{1000.0};
  game::BodyPartsData partRecord;
  game::BodyData record;
  game::CutOut* transition = nullptr;
  int fights = 0;
  // Must stay last. Its constructor builds the scene, which writes to `record` and `transition`,
  // so these have to be initialised by then. It is also destroyed first, while the record the
  // player points to and the counter the listener raises still exist.
  Panel panel;
};

TEST(StatusSystemTest, TheFightButtonLeadsStraightOnWhenNoInterstitialIsDue) {
  // All four parts are there, but index 3 is level 4, below the default start level of 5.
  FightStep f(3, 4);
  f.panel.status->GoToFight();
  EXPECT_EQ(f.Interstitials(), 0);
  f.panel.lab.h.Seconds(3.0f);
  EXPECT_EQ(f.fights, 1);
}

// The time of the last interstitial is stored only when one was shown to its end. After a failed
// or closed one the key stays absent, yet the fight still begins.
TEST(StatusSystemTest, TheFightStepRunsOnceHoweverOftenItIsPressed) {
  struct Case {
    const char* name;
    int level;
    engine::AdOutcome outcome;
    int interstitials;
    bool timeStored;
  };
  const Case cases[] = {
      {"no interstitial due", 3, engine::AdOutcome::Completed, 0, false},
      {"an interstitial shown", 4, engine::AdOutcome::Completed, 1, true},
      {"an interstitial that failed", 4, engine::AdOutcome::Failed, 1, false},
      {"an interstitial closed early", 4, engine::AdOutcome::ClosedEarly, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightStep f(c.level, 4);
    // Set as the default answer, not for one showing, so a wrongly repeated request would be
    // answered as well and show up in the counts.
    f.panel.lab.ads().SetDefaultInterstitialAnswer({true, c.outcome});
    // Frames between the presses let them fall into different stages: before the answer, after it,
    // and below, half a second later, while the way out is under way.
    for (int press = 0; press < 4; ++press) {
      f.panel.status->GoToFight();
      f.panel.lab.h.Frame();
    }
    f.panel.lab.h.Seconds(0.5f);
    f.panel.status->GoToFight();
    f.panel.lab.h.Seconds(3.0f);
    EXPECT_EQ(f.Interstitials(), c.interstitials);
    EXPECT_EQ(f.fights, 1);
    EXPECT_EQ(f.panel.lab.h.save().HasKey(game::saved::kInjectionTimer), c.timeStored);
  }
}

TEST(StatusSystemTest, WithoutAnAvailableInterstitialTheFightGoesOnAtOnce) {
  FightStep f(4, 4);
  // Level and parts make the interstitial due; only its availability is missing. Leaving must be
  // set within the same call, without waiting for an answer that never comes.
  f.panel.lab.ads().ScriptInterstitial({false, engine::AdOutcome::Failed});
  f.panel.status->GoToFight();
  EXPECT_EQ(f.Interstitials(), 0);
  EXPECT_TRUE(f.panel.status->Leaving());
  f.panel.lab.h.Seconds(3.0f);
  EXPECT_EQ(f.fights, 1);
}

TEST(StatusSystemTest, TheCutOutClosesAFifthOfASecondAfterTheBodysStart) {
  FightStep f(3, 0);
  f.panel.status->GoToFight();
  // At 0.1 s the cut-out is still open, at 0.3 s it is closing; the delay of 0.2 s lies between
  // the two checks.
  f.panel.lab.h.Seconds(0.1f);
  EXPECT_EQ(f.transition->phase(), game::CutOut::Phase::Open);
  f.panel.lab.h.Seconds(0.2f);
  EXPECT_EQ(f.transition->phase(), game::CutOut::Phase::Closing);
}

TEST(StatusSystemTest, TheRuleReadsTheRemoteValuesAndTheTimeSinceTheLastInterstitial) {
  // Two parts are enough from level index 2 on, once 30 s have passed since the last one.
  struct Case {
    const char* stored;  // the gameplay second of the last interstitial; the clock is at 1000
    int interstitials;
  };
  // At second 1000, a stored 990 is 10 s ago and too soon, while 970 is exactly 30 s ago and
  // enough. With no time stored, none is shown either: a missing time does not count as long ago.
  for (const Case c : {Case{"990", 0}, Case{"970", 1}, Case{"", 0}}) {
    SCOPED_TRACE(c.stored);
    // Passed as `beforeOpen`, so these values are in place before the scene is built and are not
    // reset by the opening.
    const auto remote = [&c] {
      engine::RemoteConfig::StartFetchOf(nlohmann::json{{"F_INLEVEL_IS_INJECTIONS", 2.0},
                                                        {"F_INLEVEL_IS_STARTLEVEL", 3.0},
                                                        {"F_INLEVEL_IS_TIMER", 30.0}},
                                         0.0);
      if (*c.stored != '\0') engine::Store().SetString(game::saved::kInjectionTimer, c.stored);
    };
    FightStep f(2, 2, remote);
    f.panel.status->GoToFight();
    EXPECT_EQ(f.Interstitials(), c.interstitials);
  }
}

}  // namespace

// ---- The shelf and the panel share one reward event ----------------------------------------

namespace {

// Weapon and potion listen to the same reward event. Each asks for a video in turn, the first is
// closed early, and the second one's reward must not pay the first.
TEST(RewardedRoutingTest, AVideoPaysOnlyThePlacementThatAskedForIt) {
  struct Case {
    const char* name;
    bool potionFirst;  // the potion's video is closed early, then the weapon's is watched
  };
  for (const Case c : {Case{"potion closed, weapon watched", true},
                       Case{"weapon closed, potion watched", false}}) {
    game::GlassManager* shelf = nullptr;
    Panel p(5, {}, [&shelf] {
      shelf = game::scenes::BuildShelf(game::ShelfData::Load(game::ShelfData::DefaultPath())).shelf;
    });
    ASSERT_NE(shelf, nullptr);
    game::Poison& vial = *shelf->Glasses()[3].Get();
    // The vial has to start locked, otherwise its state at the end would say nothing about who was
    // paid.
    ASSERT_TRUE(vial.IsLocked());
    // Applies to whichever video is asked for first; the second one is watched to the end.
    p.lab.ads().ScriptRewarded({true, engine::AdOutcome::ClosedEarly});
    if (c.potionFirst) {
      vial.WatchRV();
      p.lab.h.Frame();
      p.status->Weapon();
    } else {
      p.status->Weapon();
      p.lab.h.Frame();
      vial.WatchRV();
    }
    p.lab.h.Frame(2);
    EXPECT_EQ(p.status->WeaponGranted(), c.potionFirst) << c.name;
    EXPECT_EQ(vial.IsLocked(), c.potionFirst) << c.name;
    // The saved unlock must agree with the vial: 1 when its video paid, -1 when nothing was
    // stored.
    EXPECT_EQ(p.lab.Saved(game::saved::UnlockKey(game::Index(vial.GetMutation()))),
              c.potionFirst ? -1 : 1)
        << c.name;
  }
}

}  // namespace
