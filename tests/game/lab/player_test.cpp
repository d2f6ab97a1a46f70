#include "game/lab/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/art/body_template.h"
#include "game/body/mutations_data.h"
#include "game/frame/game_controller.h"
#include "game/frame/on_launch.h"
#include "game/frame/update_manager.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "game/lab/glass_manager.h"
#include "game/lab/input_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/poison.h"
#include "game/lab/status_system.h"

namespace {

using game::BodyType;
using game::InputManager;
using game::InputType;
using game::MutatedParts;
using game::Player;

// Built once for the program, as the game builds it once per run.
const engine::GameObject& Template() {
  static const std::unique_ptr<engine::GameObject> kTemplate = game::art::BuildBodyTemplate();
  return *kTemplate;
}
const game::MutationsData& Mutations() {
  static const game::MutationsData kData =
      game::MutationsData::Load(game::MutationsData::DefaultPath());
  return kData;
}

// The laboratory's mutant with the frame, the template holder, the input and the syringe drag.
// Waits per body part: head 0.1 s, body 0.2 s, arms 0.3 s, legs 0.5 s.
class PlayerTest : public ::testing::Test {
 protected:
  explicit PlayerTest(int level = 3) : h({{"level", level}}) {}

  void SetUp() override {
    h.AddScene("Lab", [this](engine::Scene&) { Build(); });
    h.Load("Lab");
    h.Frame();
  }
  // A scene build, so every creation step runs after the designer values are in.
  void Build() {
    auto& w = h.world();
    auto* frame = w.CreateObject("GameController")->AddComponent<game::GameController>();
    frame->_core = &core;
    frame->_MutationsData = Mutations().table();
    w.CreateObject("OnLaunch")->AddComponent<game::OnLaunch>()->bodyTemplate =
        const_cast<engine::GameObject*>(&Template());
    w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();
    fight = w.CreateObject("Fight")->AddComponent<engine::Button>();
    fightImage = fight->gameObject().AddComponent<engine::Image>();
    panel = w.CreateObject("Stars")->AddComponent<game::StatusSystem>();
    shelf = w.CreateObject("Shelf")->AddComponent<game::GlassManager>();
    shelf->button = fight;
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    input->_button = fight;
    drag = w.CreateObject("Drag")->AddComponent<game::InjectionController>();
    hints = w.CreateObject("Hints")->AddComponent<game::Introduction>();
    start = w.CreateObject("BodySpot");
    start->transform().SetPosition({0.5f, -1.0f, 4.0f});
    record.head = Mutations().table()[0]._Parts[0];  // left over from an earlier visit
    auto* p = w.CreateObject("Player")->AddComponent<Player>();
    p->_injectionController = drag;
    p->_body = &record;
    p->startPosition = start;
    p->headDuration = 0.1f;
    p->chestDuration = 0.2f;
    p->armsDuration = 0.3f;
    p->legsDuration = 0.5f;
    p->defaultColor = {0.9f, 0.8f, 0.7f, 1.0f};
    player = p;
  }
  void TearDown() override {
    Player::WeaponShow.UnsubscribeAll(this);
    Player::WeaponHide.UnsubscribeAll(this);
  }

  [[nodiscard]] game::BodyDataController& Body() const { return *player->GetBody(); }
  [[nodiscard]] engine::GameObject* Human(BodyType t) const {
    return Body()._bodyParts[static_cast<size_t>(t)].Get();
  }
  [[nodiscard]] engine::GameObject* Animal(MutatedParts m, BodyType t) const {
    return Body().mutatedData().at(m)._parts[static_cast<size_t>(t)].Get();
  }
  // The largest blend-shape weight: 0 when the part shows in full, rising as it morphs out.
  static float Weight(engine::GameObject* part) {
    float most = 0.0f;
    for (float w : part->GetComponent<engine::SkinnedMeshRenderer>()->blendShapeWeights)
      most = std::max(most, w);
    return most;
  }
  // Starts a morph as the syringe drag does: without awaiting it.
  engine::Task<> Inject(BodyType part, MutatedParts animal, engine::CancellationToken ct = {}) {
    input->SetType(InputType::NONE);
    return player->Morphing(part, animal, nullptr, ct);
  }
  // Runs a morph or an undo to its end.
  void Finish(engine::Task<>& task) {
    ASSERT_TRUE(h.FramesUntil([&] { return task.IsCompleted(); }));
  }

  engine::testing::Harness h;
  game::CoreOptions core;
  game::BodyData record;
  // A vial of `animal` with its undo button, as the shelf holds it.
  game::Poison* Vial(MutatedParts animal, bool infinite = false) {
    auto* vial = h.world().CreateObject("Vial")->AddComponent<game::Poison>();
    game::PotionDataSetter potion;
    potion.mutated = animal;
    vial->SetPoison(potion);
    vial->SetIsInfinite(infinite);
    engine::GameObject* undo = vial->gameObject().AddChild("UndoHolder")->AddChild("Undo");
    undo->SetActive(false);
    vial->_undoButton = undo;
    vial->SetSelect(true);  // its liquid is in the syringe
    return vial;
  }
  [[nodiscard]] float Stars(game::StatusType row) const { return panel->Total(row); }
  [[nodiscard]] float Damage(MutatedParts animal, BodyType part) const {
    return Mutations().part(animal, part).damage;
  }

  engine::Button* fight = nullptr;
  engine::Image* fightImage = nullptr;
  game::StatusSystem* panel = nullptr;
  game::GlassManager* shelf = nullptr;
  InputManager* input = nullptr;
  game::InjectionController* drag = nullptr;
  game::Introduction* hints = nullptr;
  engine::GameObject* start = nullptr;
  Player* player = nullptr;
};

TEST_F(PlayerTest, TheBodyIsMadeAtTheStartSpotAndTheRecordEmptied) {
  ASSERT_NE(player->GetBody(), nullptr);
  EXPECT_EQ(Body().transform().position(), start->transform().position());
  EXPECT_EQ(player->GetCountPotionUsed(), 0);
  EXPECT_EQ(record.head.Get(), nullptr);
  for (BodyType t : game::kBodyTypes) EXPECT_NE(player->humanPart(t), nullptr);
}

// With the arms' wait W = 0.3 s: the human arm starts morphing out at once, the new part morphs
// in at W, the weapon leaves at W and comes back at W + 0.4 s, where the record is written and
// the shelf opens again.
TEST_F(PlayerTest, TheFirstInjectionTimeline) {
  float hiddenAt = -1, shownAt = -1;
  Player::WeaponHide.Subscribe([&] { hiddenAt = engine::Time::time(); }, this);
  Player::WeaponShow.Subscribe([&] { shownAt = engine::Time::time(); }, this);
  const float t0 = engine::Time::time();
  engine::Task<> morph = Inject(BodyType::ARMS, MutatedParts::SHARK);
  EXPECT_FALSE(fight->interactable);
  engine::GameObject* shark = Animal(MutatedParts::SHARK, BodyType::ARMS);
  h.Frame(2);
  EXPECT_GT(Weight(Human(BodyType::ARMS)), 0.0f) << "the human arm morphs out at once";
  h.Seconds(0.25f);
  EXPECT_FALSE(shark->activeSelf());
  h.Seconds(0.1f);
  EXPECT_TRUE(shark->activeSelf());
  EXPECT_EQ(record.arms.Get(), nullptr) << "written only at the end";
  Finish(morph);
  EXPECT_FALSE(morph.IsCanceled());
  EXPECT_NEAR(hiddenAt - t0, 0.3f, 0.02f);
  EXPECT_NEAR(shownAt - t0, 0.7f, 0.02f);
  ASSERT_NE(record.arms.Get(), nullptr);
  EXPECT_EQ(record.arms->bodyType.animal, MutatedParts::SHARK);
  EXPECT_EQ(record.arms->bodyType.type, BodyType::ARMS);
  EXPECT_EQ(player->GetCountPotionUsed(), 1);
  EXPECT_TRUE(fight->interactable);
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
  h.Seconds(1.2f);
  EXPECT_FALSE(Human(BodyType::ARMS)->activeSelf());
  EXPECT_EQ(player->lastAnimator(BodyType::ARMS), shark->GetComponent<game::BodyPartAnimate>());
}

TEST_F(PlayerTest, EachBodyPartWaitsItsOwnDuration) {
  struct Case {
    BodyType part;
    float wait;
  };
  for (const Case c :
       {Case{BodyType::HEAD, 0.1f}, Case{BodyType::BODY, 0.2f}, Case{BodyType::LEGS, 0.5f}}) {
    engine::GameObject* bear = Animal(MutatedParts::BEAR, c.part);
    engine::Task<> morph = Inject(c.part, MutatedParts::BEAR);
    h.Seconds(c.wait - 0.05f);
    EXPECT_FALSE(bear->activeSelf()) << static_cast<int>(c.part);
    h.Seconds(0.06f);
    EXPECT_TRUE(bear->activeSelf()) << static_cast<int>(c.part);
    Finish(morph);
  }
  EXPECT_EQ(player->GetCountPotionUsed(), 3);
}

// An infinite vial's animal on the same part again is not morphed out: it replays its morph.
TEST_F(PlayerTest, TheSameAnimalAgainOnTheSamePartReplaysItsMorph) {
  engine::Task<> first = Inject(BodyType::HEAD, MutatedParts::KONG);
  Finish(first);
  h.Seconds(1.5f);
  engine::GameObject* kong = Animal(MutatedParts::KONG, BodyType::HEAD);
  ASSERT_FLOAT_EQ(Weight(kong), 0.0f);
  engine::Task<> again = Inject(BodyType::HEAD, MutatedParts::KONG);
  h.Seconds(0.05f);
  EXPECT_TRUE(kong->activeSelf());
  EXPECT_FLOAT_EQ(Weight(kong), 0.0f) << "not morphing out";
  h.Seconds(0.1f);
  EXPECT_GT(Weight(kong), 40.0f) << "back to its start weights, morphing in again";
  Finish(again);
}

TEST_F(PlayerTest, APotionOnAMutatedPartMorphsTheOldAnimalOutBeforeTheWait) {
  engine::Task<> first = Inject(BodyType::LEGS, MutatedParts::ZEBRA);
  Finish(first);
  h.Seconds(1.5f);
  engine::GameObject* zebra = Animal(MutatedParts::ZEBRA, BodyType::LEGS);
  engine::Task<> second = Inject(BodyType::LEGS, MutatedParts::KITTY);
  h.Frame(2);
  EXPECT_GT(Weight(zebra), 0.0f);
  Finish(second);
  EXPECT_EQ(record.legs->bodyType.animal, MutatedParts::KITTY);
  h.Seconds(1.2f);
  EXPECT_FALSE(zebra->activeSelf());
}

// A cancellation during the first wait: the old part is already on its way out, the new one is
// never shown, and the record is not written.
TEST_F(PlayerTest, ACancelledMorphStopsAtItsNextWait) {
  engine::CancellationTokenSource source;
  engine::Task<> morph = Inject(BodyType::BODY, MutatedParts::HULK, source.Token());
  h.Frame(3);
  source.Cancel();
  h.Frame();
  EXPECT_TRUE(morph.IsCanceled());
  h.Seconds(1.5f);
  EXPECT_FALSE(Animal(MutatedParts::HULK, BodyType::BODY)->activeSelf());
  EXPECT_FALSE(Human(BodyType::BODY)->activeSelf());
  EXPECT_EQ(record.body.Get(), nullptr);
  EXPECT_FALSE(fight->interactable) << "the end that gives the button back never came";
}

// The undo waits legsDuration whatever the part, then the human part comes back in its base
// colour and the slot is emptied.
TEST_F(PlayerTest, AnUndoBringsTheHumanPartBackAfterTheLegsWait) {
  engine::Task<> morph = Inject(BodyType::HEAD, MutatedParts::SHARK);
  Finish(morph);
  h.Seconds(1.5f);
  engine::GameObject* shark = Animal(MutatedParts::SHARK, BodyType::HEAD);
  engine::Task<> undo = player->UndoMutation(MutatedParts::SHARK, {});
  h.Seconds(0.45f);
  EXPECT_FALSE(Human(BodyType::HEAD)->activeSelf()) << "the legs' 0.5 s, not the head's 0.1 s";
  Finish(undo);
  EXPECT_TRUE(Human(BodyType::HEAD)->activeSelf());
  EXPECT_EQ(record.head.Get(), nullptr);
  EXPECT_EQ(player->GetCountPotionUsed(), 0);
  EXPECT_EQ(player->lastAnimator(BodyType::HEAD), player->humanPart(BodyType::HEAD));
  const auto own = Human(BodyType::HEAD)->GetComponent<engine::SkinnedMeshRenderer>()->material();
  EXPECT_EQ(own->GetColor("_BaseColor"), glm::vec4(0.9f, 0.8f, 0.7f, 1.0f));
  h.Seconds(1.2f);
  EXPECT_FALSE(shark->activeSelf());
}

// A cancellation during the undo's wait: the animal part is already on its way out, so the undo
// ends at once in the one state an undo ends in: human part back, slot and stars emptied.
TEST_F(PlayerTest, ACancelledUndoStillEndsWithTheHumanPartBackAndTheSlotEmpty) {
  engine::Task<> first = Inject(BodyType::HEAD, MutatedParts::SHARK);
  Finish(first);
  engine::Task<> second = Inject(BodyType::LEGS, MutatedParts::ZEBRA);
  Finish(second);
  h.Seconds(1.5f);
  const float health = Stars(game::StatusType::HEALTH);
  ASSERT_TRUE(fightImage->raycastTarget);
  engine::CancellationTokenSource source;
  engine::Task<> undo = player->UndoMutation(MutatedParts::SHARK, source.Token());
  h.Seconds(0.2f);
  source.Cancel();
  h.Frame();
  EXPECT_TRUE(undo.IsCanceled());
  h.Seconds(1.5f);
  EXPECT_TRUE(Human(BodyType::HEAD)->activeSelf());
  EXPECT_FALSE(Animal(MutatedParts::SHARK, BodyType::HEAD)->activeSelf());
  EXPECT_EQ(record.head.Get(), nullptr);
  EXPECT_EQ(player->GetCountPotionUsed(), 1);
  EXPECT_LT(Stars(game::StatusType::HEALTH), health) << "the shark's stars are taken away";
  EXPECT_FALSE(fightImage->raycastTarget) << "one mutated part left";
  EXPECT_EQ(player->lastAnimator(BodyType::HEAD), player->humanPart(BodyType::HEAD));
}

TEST_F(PlayerTest, AnUndoOfAnAnimalNeverInjectedChangesNothing) {
  engine::Task<> morph = Inject(BodyType::ARMS, MutatedParts::THOR);
  Finish(morph);
  engine::Task<> undo = player->UndoMutation(MutatedParts::VENOM, {});
  EXPECT_TRUE(undo.IsCompleted());
  EXPECT_EQ(record.arms->bodyType.animal, MutatedParts::THOR);
}

// The undo button shows 0.2 s before the record is written; an undo in that window must not
// fall over the empty slot.
TEST_F(PlayerTest, AnUndoBeforeTheSlotIsWrittenDoesNotCrash) {
  engine::Task<> morph = Inject(BodyType::ARMS, MutatedParts::BEAR);
  h.Seconds(0.55f);
  ASSERT_EQ(record.arms.Get(), nullptr);
  engine::Task<> undo = player->UndoMutation(MutatedParts::BEAR, {});
  Finish(undo);
  Finish(morph);
  EXPECT_TRUE(undo.IsCompleted());
}

// An undo whose human part comes back before the morph has written its record ends that morph:
// the record, the stars and the fight button stay with what the body shows, the human part.
// With an arms' wait of 1.2 s (the human arm has morphed out by then) the animal part shows at
// 1.2 s, its undo button at 1.4 s and its record at 1.6 s; the last case's undo lands after the
// record and takes it away again.
TEST_F(PlayerTest, AnUndoThatOvertakesTheRecordEndsTheMorph) {
  struct Case {
    const char* name;
    float undoAt;    // seconds after the morph started
    float undoWait;  // the undo's wait (legsDuration)
  };
  const Case cases[] = {
      {"back before the undo button", 1.25f, 0.1f},
      {"back between the undo button and the record", 1.45f, 0.1f},
      {"back after the record", 1.45f, 0.5f},
  };
  player->armsDuration = 1.2f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int hides = 0, shows = 0;
    Player::WeaponHide.Subscribe([&hides] { ++hides; }, this);
    Player::WeaponShow.Subscribe([&shows] { ++shows; }, this);
    player->legsDuration = c.undoWait;
    const float armsBefore = Stars(game::StatusType::ARM_STRENGTH);
    engine::Task<> morph = Inject(BodyType::ARMS, MutatedParts::BEAR);
    h.Seconds(c.undoAt);
    ASSERT_FALSE(morph.IsCompleted());
    engine::Task<> undo = player->UndoMutation(MutatedParts::BEAR, {});
    Finish(undo);
    Finish(morph);
    h.Seconds(1.5f);
    EXPECT_FALSE(morph.IsCanceled());
    EXPECT_EQ(record.arms.Get(), nullptr);
    EXPECT_EQ(player->GetCountPotionUsed(), 0);
    EXPECT_FLOAT_EQ(Stars(game::StatusType::ARM_STRENGTH), armsBefore);
    EXPECT_TRUE(Human(BodyType::ARMS)->activeSelf());
    EXPECT_EQ(player->lastAnimator(BodyType::ARMS), player->humanPart(BodyType::ARMS));
    EXPECT_EQ(shows, hides) << "the weapon is back on the body";
    Player::WeaponHide.UnsubscribeAll(this);
    Player::WeaponShow.UnsubscribeAll(this);
  }
}

// An overtaken morph does not offer the undo of a vial already taken back.
TEST_F(PlayerTest, AnOvertakenMorphOffersNoUndoButton) {
  game::Poison* bear = Vial(MutatedParts::BEAR);
  player->armsDuration = 1.2f;
  player->legsDuration = 0.1f;
  input->SetType(InputType::NONE);
  engine::Task<> morph = player->Morphing(BodyType::ARMS, MutatedParts::BEAR, bear, {});
  h.Seconds(1.25f);
  engine::Task<> undo = player->UndoMutation(MutatedParts::BEAR, {});
  Finish(undo);
  Finish(morph);
  EXPECT_FALSE(bear->_undoButton->activeSelf());
  EXPECT_EQ(player->lastPoison(BodyType::ARMS), nullptr);
}

// The collection book's level of the potion's animal adds to the arm and leg rows; the undo
// takes away exactly what the injection added.
TEST_F(PlayerTest, BookLevelsAddToArmsAndLegsAndTheUndoTakesTheSameAway) {
  struct Case {
    BodyType part;
    int bookLevel;
    float bonus;
  };
  const Case cases[] = {
      {BodyType::ARMS, 0, 0.0f}, {BodyType::ARMS, 1, 0.5f}, {BodyType::ARMS, 2, 0.5f},
      {BodyType::ARMS, 3, 1.0f}, {BodyType::ARMS, 4, 1.0f}, {BodyType::LEGS, 1, 0.0f},
      {BodyType::LEGS, 2, 0.5f}, {BodyType::LEGS, 3, 0.5f}, {BodyType::LEGS, 4, 1.0f},
  };
  for (const Case& c : cases) {
    engine::Store().SetInt("POKE_BEAR", c.bookLevel);
    const game::StatusType row = c.part == BodyType::ARMS ? game::StatusType::ARM_STRENGTH
                                                          : game::StatusType::LEG_STRENGTH;
    engine::Task<> morph = Inject(c.part, MutatedParts::BEAR);
    Finish(morph);
    EXPECT_FLOAT_EQ(Stars(row), 0.5f + Damage(MutatedParts::BEAR, c.part) + c.bonus)
        << game::ToString(c.part) << " at book level " << c.bookLevel;
    engine::Task<> undo = player->UndoMutation(MutatedParts::BEAR, {});
    Finish(undo);
    EXPECT_FLOAT_EQ(Stars(row), 0.5f) << game::ToString(c.part) << " at book level " << c.bookLevel;
    h.Seconds(1.2f);
  }
}

TEST_F(PlayerTest, HeadAndBodyGoIntoTheHealthRow) {
  engine::Task<> head = Inject(BodyType::HEAD, MutatedParts::KONG);
  Finish(head);
  engine::Task<> chest = Inject(BodyType::BODY, MutatedParts::SHARK);
  Finish(chest);
  EXPECT_FLOAT_EQ(Stars(game::StatusType::HEALTH),
                  0.5f + Mutations().part(MutatedParts::KONG, BodyType::HEAD).health +
                      Mutations().part(MutatedParts::SHARK, BodyType::BODY).health);
  EXPECT_FLOAT_EQ(Stars(game::StatusType::ARM_STRENGTH), 0.5f);
}

// One mutated part: the inactive look; two: the active one; an undo back to one: inactive.
TEST_F(PlayerTest, TheFightButtonLooksActiveFromTwoMutatedParts) {
  engine::Task<> first = Inject(BodyType::HEAD, MutatedParts::KONG);
  Finish(first);
  EXPECT_FALSE(fightImage->raycastTarget);
  engine::Task<> second = Inject(BodyType::LEGS, MutatedParts::ZEBRA);
  Finish(second);
  EXPECT_TRUE(fightImage->raycastTarget);
  engine::Task<> undo = player->UndoMutation(MutatedParts::ZEBRA, {});
  Finish(undo);
  EXPECT_FALSE(fightImage->raycastTarget);
}

// The vial whose potion a new one replaces comes back (before the wait); the new vial offers its
// undo 0.2 s after its part shows, unless it is infinite.
TEST_F(PlayerTest, AReplacedVialComesBackAndOnlyAnOrdinaryVialOffersItsUndo) {
  game::Poison* zebra = Vial(MutatedParts::ZEBRA);
  input->SetType(InputType::NONE);
  engine::Task<> first = player->Morphing(BodyType::LEGS, MutatedParts::ZEBRA, zebra, {});
  Finish(first);
  EXPECT_TRUE(zebra->_undoButton->activeSelf());
  EXPECT_EQ(player->lastPoison(BodyType::LEGS), zebra);

  game::Poison* kitty = Vial(MutatedParts::KITTY, true);
  input->SetType(InputType::NONE);
  engine::Task<> second = player->Morphing(BodyType::LEGS, MutatedParts::KITTY, kitty, {});
  h.Frame();
  EXPECT_FALSE(zebra->IsSelected()) << "the replaced vial can be taken again";
  EXPECT_FALSE(zebra->_undoButton->activeSelf());
  Finish(second);
  EXPECT_FALSE(kitty->_undoButton->activeSelf()) << "an infinite vial has no undo";
  EXPECT_EQ(player->lastPoison(BodyType::LEGS), kitty);
}

// At level indices 0, 2 and 4 every injection moves the hints on as it starts, before its
// part's wait; at the other levels the hints have no steps to move through.
class PlayerHintsTest : public PlayerTest, public ::testing::WithParamInterface<int> {
 protected:
  PlayerHintsTest() : PlayerTest(GetParam()) {}
};

TEST_P(PlayerHintsTest, EachInjectionMovesTheHintsOnAtLevelsZeroTwoAndFour) {
  const int level = GetParam();
  const int perInjection = level == 0 || level == 2 || level == 4 ? 1 : 0;
  ASSERT_EQ(game::GameController::Level(), level);
  ASSERT_EQ(hints->OrderIndex(), 0);
  engine::Task<> first = Inject(BodyType::HEAD, MutatedParts::KONG);
  EXPECT_EQ(hints->OrderIndex(), perInjection) << "at once";
  Finish(first);
  engine::Task<> second = Inject(BodyType::LEGS, MutatedParts::ZEBRA);
  EXPECT_EQ(hints->OrderIndex(), 2 * perInjection);
  Finish(second);
  EXPECT_EQ(hints->OrderIndex(), 2 * perInjection) << "nothing more at the morph's end";
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerHintsTest, ::testing::Values(0, 1, 2, 3, 4, 5));

TEST(PlayerWithoutTemplate, NoBodyIsMade) {
  engine::testing::Harness h;
  game::BodyData record;
  auto* p = h.world().CreateObject("Player")->AddComponent<Player>();
  p->_body = &record;
  h.Frame();
  EXPECT_EQ(p->GetBody(), nullptr);
  EXPECT_EQ(p->GetCountPotionUsed(), 0);
}

}  // namespace
