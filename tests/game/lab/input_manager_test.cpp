#include "game/lab/input_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/testing/harness.h"
#include "engine/ui/scroll_view.h"
#include "game/art/body_template.h"
#include "game/art/sounds.h"
#include "game/body/mutations_data.h"
#include "game/debugtools/core_options.h"
#include "game/frame/audio_manager.h"
#include "game/frame/game_controller.h"
#include "game/frame/on_launch.h"
#include "game/lab/glass_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/injection_detector.h"
#include "game/lab/introduction.h"
#include "game/lab/player.h"
#include "game/lab/poison.h"
#include "game/lab/tariur.h"

namespace {

using game::InputManager;
using game::InputType;

class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& w = h.world();
    fight = w.CreateObject("Fight")->AddComponent<engine::Button>();
    weapon = w.CreateObject("Weapon")->AddComponent<engine::Button>();
    shelf = w.CreateObject("Shelf")->AddComponent<engine::ScrollView>();
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    input->_scroller = shelf;
    input->_button = fight;
    input->_weapon = weapon;
    h.Frame();
  }

  engine::testing::Harness h;
  engine::Button* fight = nullptr;
  engine::Button* weapon = nullptr;
  engine::ScrollView* shelf = nullptr;
  InputManager* input = nullptr;
};

TEST_F(InputManagerTest, TheSceneStartsOnTheShelf) {
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
  EXPECT_EQ(InputManager::Instance(), input);
}

// Only the return to the shelf clears the potion flag, lets the shelf scroll and frees the
// weapon button.
TEST_F(InputManagerTest, ReturningToTheShelfClearsTheSelectionAndFreesTheShelfAndWeapon) {
  struct Case {
    InputType to;
    bool freed;
  };
  for (const Case c : {Case{InputType::NONE, false}, Case{InputType::INJECTION, false},
                       Case{InputType::SLIDE, true}}) {
    input->isSelected = true;
    weapon->interactable = false;
    shelf->SetTouchHandling(false);
    input->SetType(c.to);
    EXPECT_EQ(InputManager::Type(), c.to);
    EXPECT_EQ(input->isSelected, !c.freed) << static_cast<int>(c.to);
    EXPECT_EQ(weapon->interactable, c.freed) << static_cast<int>(c.to);
    EXPECT_EQ(shelf->touchHandling(), c.freed) << static_cast<int>(c.to);
  }
}

TEST_F(InputManagerTest, AHiddenWeaponButtonIsLeftAlone) {
  weapon->interactable = false;
  weapon->gameObject().SetActive(false);
  input->SetType(InputType::SLIDE);
  EXPECT_FALSE(weapon->interactable);
  input->_weapon = nullptr;
  input->SetType(InputType::SLIDE);  // no weapon button at all
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
}

TEST_F(InputManagerTest, TheFightButtonIsSwitchedOffAndOn) {
  input->BtnDisabled();
  EXPECT_FALSE(fight->interactable);
  input->BtnEnabled();
  EXPECT_TRUE(fight->interactable);
  input->_button = nullptr;
  input->BtnDisabled();  // without a button: nothing
}

TEST(InputManagerWithoutScene, TheModeIsNone) {
  engine::testing::Harness h;
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
}

}  // namespace

// ---- Taps on the shelf ----------------------------------------------------------------------

namespace taps {

using game::MutatedParts;
using game::Poison;

// A camera looking down +z at one vial (with its video and buy plates below it and its undo
// button above it, laid out as the shelf lays them out), the syringe and the shelf.
class TapTest : public ::testing::Test {
 protected:
  explicit TapTest(int level = 3) : h({{"level", level}, {"coin", 100}}) {}

  void SetUp() override {
    h.AddScene("Lab", [this](engine::Scene&) { Build(); });
    Reload();
  }
  // A fresh laboratory for the next case of a table.
  void Reload() {
    h.Load("Lab");
    h.Frame();
  }
  void Build() {
    auto& w = h.world();
    engine::GameObject* camera = w.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    frame = w.CreateObject("GameController")->AddComponent<game::GameController>();
    frame->_core = &core;
    auto* audio = w.CreateObject("Audio")->AddComponent<game::AudioManager>();
    game::Sound inject;
    inject.name = "Inject";
    inject.clip = game::art::SoundClip("Inject");
    audio->sounds = {inject};
    glasses = w.CreateObject("Glasses")->AddComponent<game::GlassManager>();
    weapon = w.CreateObject("Weapon")->AddComponent<engine::Button>();
    tariur = w.CreateObject("Syringe")->AddComponent<game::Tariur>();
    drag = w.CreateObject("Drag")->AddComponent<game::InjectionController>();
    drag->_tariur = tariur;

    engine::GameObject* slot = w.CreateObject("Slot");
    slot->transform().SetPosition({0, 0, 5});
    engine::GameObject* vialObject = slot->AddChild("Vial");
    vialObject->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.8f, 0.4f};
    vial = vialObject->AddComponent<Poison>();
    game::PotionDataSetter potion;
    potion.mutated = MutatedParts::SHARK;
    potion.colorBase = {0.1f, 0.4f, 0.9f, 1.0f};
    vial->SetPoison(potion);
    // Straight below the vial: a press is judged by how far its object's x is from the vial's.
    video = Plate(*vialObject, "RVwatch", {0.1f, -1.3f, 0});
    buy = Plate(*vialObject, "Buy", {0, -0.8f, 0});
    engine::GameObject* holder = vialObject->AddChild("UndoHolder");
    holder->transform().SetLocalPosition({0, 0.8f, 0});
    undo = Plate(*holder, "Undo", {});
    vial->_undoButton = undo;
    vial->getButton = video;
    vial->getPurchase = buy;

    input = w.CreateObject("Input")->AddComponent<InputManager>();
    input->offset = 0.3f;
    input->_injectionController = drag;
    input->_tariur = tariur;
    input->_weapon = weapon;
  }
  static engine::GameObject* Plate(engine::GameObject& parent, const char* tag, glm::vec3 at) {
    engine::GameObject* plate = parent.AddChild(tag);
    plate->SetTag(tag);
    plate->transform().SetLocalPosition(at);
    plate->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.1f};
    return plate;
  }
  [[nodiscard]] static glm::vec2 OnScreen(const engine::GameObject& o) {
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(o.transform().position());
    return {p.x, p.y};
  }
  // Puts the vial's slot first in a carousel, with a second element beside it, and gives the
  // input that carousel as its shelf; the slot is selected and stays where it is.
  engine::ScrollView* Carousel() {
    engine::GameObject* content = h.world().CreateObject("Content");
    vial->transform().parent()->SetParent(&content->transform());
    content->AddChild("Beside")->transform().SetLocalPosition({2.0f, 0, 5});
    auto* view = h.world().CreateObject("Carousel")->AddComponent<engine::ScrollView>();
    view->content = content;
    view->viewport = nullptr;
    input->_scroller = view;
    view->SelectElement(0, false);
    return view;
  }

  // Whether the tap started a potion sequence (the syringe now holds the vial's potion).
  [[nodiscard]] bool Taken() const { return input->isSelected && drag->poison() == vial; }

  // Constant vibrations played so far.
  [[nodiscard]] static int Constants() {
    int n = 0;
    for (const auto& felt : engine::Haptics::Get().played())
      n += felt.kind == engine::Haptics::Played::Kind::Constant;
    return n;
  }

  engine::testing::Harness h;
  game::CoreOptions core;
  game::GameController* frame = nullptr;
  game::GlassManager* glasses = nullptr;
  engine::Button* weapon = nullptr;
  game::Tariur* tariur = nullptr;
  game::InjectionController* drag = nullptr;
  Poison* vial = nullptr;
  engine::GameObject* video = nullptr;
  engine::GameObject* buy = nullptr;
  engine::GameObject* undo = nullptr;
  InputManager* input = nullptr;
};

TEST_F(TapTest, AVialIsTakenOnlyWhenFreeOrInfiniteAndNotLocked) {
  struct Case {
    const char* name;
    bool taken;
    bool infinite;
    bool locked;
    bool starts;
  };
  const Case cases[] = {
      {"free", false, false, false, true},
      {"taken", true, false, false, false},
      {"taken but infinite", true, true, false, true},
      {"locked", false, false, true, false},
  };
  for (const Case& c : cases) {
    Reload();
    vial->SetSelect(c.taken);
    vial->SetIsInfinite(c.infinite);
    if (c.locked) vial->Locked(false);
    h.Tap(OnScreen(vial->gameObject()));
    EXPECT_EQ(Taken(), c.starts) << c.name;
  }
}

// The potion sequence: the syringe takes the potion's colour at once, the weapon button is off,
// and after the dip, the fill and the rise the syringe can be dragged.
TEST_F(TapTest, TakingAPotionColoursTheSyringeAndEndsReadyToDrag) {
  engine::GameObject* liquidObject = h.world().CreateObject("Liquid");
  auto* liquid = liquidObject->AddComponent<engine::MeshRenderer>();
  liquid->SetSharedMaterial(std::make_shared<engine::Material>("Liquid", "SyringeLiquid"));
  tariur->_tariur = liquid;
  tariur->_bariul = h.world().CreateObject("Plunger");
  tariur->tariurDuration = 0.5f;
  h.Tap(OnScreen(vial->gameObject()));
  ASSERT_TRUE(Taken());
  EXPECT_EQ(liquid->material()->GetColor("_BaseColor"), vial->GetColor());
  EXPECT_FALSE(weapon->interactable);
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE) << "the syringe is still filling";
  h.Seconds(0.3f);
  h.Tap(OnScreen(vial->gameObject()));  // ignored while the sequence runs
  h.Seconds(1.2f);
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
  EXPECT_TRUE(vial->IsSelected()) << "the vial drained into the syringe";
  ASSERT_TRUE(h.FramesUntil([] { return InputManager::Type() == InputType::INJECTION; }, 60));
}

// A light tap and the potion's count at once; after the dip the "Inject" sound and a constant
// vibration, with light taps in its place where a device cannot hold one.
TEST_F(TapTest, TakingAPotionIsFeltHeardAndCounted) {
  engine::Haptics::Get().Clear();
  engine::Analytics::Get().Clear();
  h.Tap(OnScreen(vial->gameObject()));
  ASSERT_TRUE(Taken());
  const auto& felt = engine::Haptics::Get().played();
  ASSERT_EQ(felt.size(), 1u);
  EXPECT_EQ(felt[0].kind, engine::Haptics::Played::Kind::Preset);
  EXPECT_EQ(felt[0].preset, engine::HapticPreset::LightImpact);
  EXPECT_EQ(engine::Analytics::Get().designIds(),
            (std::vector<std::string>{"Design:Potion_Count:4:SHARK"}));
  h.Seconds(0.5f);
  EXPECT_TRUE(engine::Audio::Get().playedNames().empty()) << "not before the dip's end";
  EXPECT_EQ(felt.size(), 1u);
  h.Seconds(0.15f);
  EXPECT_EQ(engine::Audio::Get().playedNames(), (std::vector<std::string>{"Inject"}));
  ASSERT_EQ(felt.size(), 2u);
  EXPECT_EQ(felt[1].kind, engine::Haptics::Played::Kind::Constant);
  EXPECT_FLOAT_EQ(felt[1].amplitude, 0.15f);
  EXPECT_FLOAT_EQ(felt[1].frequency, 0.15f);
  EXPECT_FLOAT_EQ(felt[1].duration, 0.4f);
  EXPECT_EQ(engine::Haptics::fallbackPreset(), engine::HapticPreset::LightImpact);
}

// Should the shelf open from outside while a potion is being taken (the bracket closing), a new
// tap takes the potion anew and the first sequence stops at its next wait: one sound, one
// vibration, one drain.
TEST_F(TapTest, ANewPotionSequenceCancelsTheRunningOne) {
  vial->SetIsInfinite(true);
  engine::Haptics::Get().Clear();
  h.Tap(OnScreen(vial->gameObject()));
  ASSERT_TRUE(Taken());
  h.Seconds(0.3f);
  input->SetType(InputType::SLIDE);
  ASSERT_FALSE(input->isSelected);
  h.Tap(OnScreen(vial->gameObject()));
  ASSERT_TRUE(Taken());
  h.Seconds(0.45f);  // past the first one's dip
  EXPECT_EQ(Constants(), 0);
  EXPECT_TRUE(engine::Audio::Get().playedNames().empty());
  ASSERT_TRUE(h.FramesUntil([] { return InputManager::Type() == InputType::INJECTION; }, 300));
  h.Seconds(1.0f);
  EXPECT_EQ(Constants(), 1);
  EXPECT_EQ(engine::Audio::Get().playedNames(), (std::vector<std::string>{"Inject"}));
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION);
}

TEST_F(TapTest, LeavingTheLaboratoryInThePotionSequenceEndsIt) {
  h.AddScene("Elsewhere", [](engine::Scene&) {});
  // In the dip, while the plunger draws the potion in, and in the rise after it.
  for (const float leaveAt : {0.3f, 0.8f, 1.4f}) {
    SCOPED_TRACE(leaveAt);
    Reload();
    h.Tap(OnScreen(vial->gameObject()));
    ASSERT_TRUE(Taken());
    h.Seconds(leaveAt);
    h.Load("Elsewhere");
    h.Seconds(1.5f);  // the input is gone; its sequence must not come back to it
    EXPECT_EQ(h.activeSceneName(), "Elsewhere");
  }
}

TEST_F(TapTest, TheBuyPlateBuys) {
  vial->Purchased(false, 40);
  h.Tap(OnScreen(*buy));
  EXPECT_TRUE(vial->IsPurchased());
  EXPECT_EQ(game::GameController::Coin(), 60);
  EXPECT_FALSE(Taken());
}

TEST_F(TapTest, TheVideoPlateAsksForThePotionsVideo) {
  vial->Purchased(false, 400);
  video->SetActive(true);
  h.Tap(OnScreen(*video));
  const engine::AdRequest asked{engine::AdRequest::Kind::ShowRewarded,
                                "PotionsRewardedVideo_SHARK"};
  const auto& requests = engine::Ads::Get().requests();
  EXPECT_NE(std::find(requests.begin(), requests.end(), asked), requests.end());
  EXPECT_FALSE(Taken());
}

TEST_F(TapTest, TakingAPotionHoldsTheShelfStillUntilTheSyringeIsBack) {
  engine::ScrollView* view = Carousel();
  h.Tap(OnScreen(vial->gameObject()));
  ASSERT_TRUE(Taken());
  EXPECT_FALSE(view->touchHandling()) << "the shelf cannot be swiped while the potion goes in";
  input->SetType(InputType::SLIDE);
  EXPECT_TRUE(view->touchHandling());
}

TEST_F(TapTest, AVideoOrPriceTapScrollsTheShelfToItsVialAndKeepsItSwipeable) {
  struct Case {
    const char* name;
    bool video;
  };
  for (const Case c : {Case{"video", true}, Case{"price", false}}) {
    Reload();
    engine::ScrollView* view = Carousel();
    vial->Purchased(false, c.video ? 400 : 40);
    video->SetActive(c.video);
    buy->SetActive(!c.video);
    view->SelectElement(1, false);  // the player swiped on; the vial still shows at the side
    ASSERT_EQ(view->selectedIndex(), 1);
    h.Tap(OnScreen(c.video ? *video : *buy));
    EXPECT_EQ(view->selectedIndex(), 0) << c.name;
    EXPECT_TRUE(view->touchHandling()) << c.name;
  }
}

TEST_F(TapTest, AnUndoTapWorksOnlyForATakenVial) {
  undo->SetActive(true);
  engine::Haptics::Get().Clear();
  h.Tap(OnScreen(*undo));
  EXPECT_TRUE(engine::Haptics::Get().played().empty()) << "the vial is not taken: nothing";

  vial->SetSelect(true);
  h.Tap(OnScreen(*undo));
  EXPECT_EQ(engine::Haptics::Get().played().size(), 1u) << "the undo runs";
  EXPECT_FALSE(vial->IsSelected()) << "the vial came back";
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
}

// A held tap is dropped once the vial has slid `offset` (0.3) along x; the test compares the
// magnitudes of x, so a vial that slides from -a to +a is still held.
TEST_F(TapTest, AVialThatSlidesAwayUnderTheFingerIsNotTaken) {
  struct Case {
    float from;
    float to;
    bool starts;
  };
  const Case cases[] = {{0.0f, 0.29f, true}, {0.0f, 0.3f, false}, {-0.2f, 0.2f, true},
                        {0.1f, -0.5f, false}};
  for (const Case& c : cases) {
    Reload();
    engine::Transform& slot = *vial->transform().parent();
    slot.SetPosition({c.from, 0, 5});
    engine::Input& pointer = h.world().Service<engine::Input>();
    pointer.ScriptTap(OnScreen(vial->gameObject()), 2);
    h.Frame();  // the press
    slot.SetPosition({c.to, 0, 5});
    h.PlayScript();  // held, then released
    EXPECT_EQ(Taken(), c.starts) << c.from << " -> " << c.to;
  }
}

TEST_F(TapTest, APressOnNothingOrOutsideTheShelfModeDoesNothing) {
  h.Tap({5.0f, 5.0f});
  EXPECT_FALSE(Taken());
  input->SetType(InputType::INJECTION);
  h.Tap(OnScreen(vial->gameObject()));
  EXPECT_FALSE(Taken());
}

// ---- The tutorial's taps (level index 0) ------------------------------------------------------

// The same shelf with the hints, which expect IRONMAN first; the vial holds `potion`.
class TutorialTapTest : public TapTest {
 protected:
  TutorialTapTest() : TapTest(0) {}

  void SetUp() override {
    h.AddScene("Lab", [this](engine::Scene&) {
      Build();
      hints = h.world().CreateObject("Hints")->AddComponent<game::Introduction>();
      hint = h.world().CreateObject("Swipe");
      hint->SetActive(false);
      hints->swipe = hint;
      input->swipe = hint;
    });
    Reload();
  }
  void Holding(MutatedParts potion) {
    game::PotionDataSetter data;
    data.mutated = potion;
    vial->SetPoison(data);
  }
  [[nodiscard]] int AdsAsked() const {
    return static_cast<int>(engine::Ads::Get().requests().size());
  }

  game::Introduction* hints = nullptr;
  engine::GameObject* hint = nullptr;
};

TEST_F(TutorialTapTest, OnlyThePotionTheHintsExpectIsTaken) {
  struct Case {
    MutatedParts potion;
    bool starts;
  };
  for (const Case c : {Case{MutatedParts::SHARK, false}, Case{MutatedParts::HULK, false},
                       Case{MutatedParts::IRONMAN, true}}) {
    Reload();
    Holding(c.potion);
    h.Tap(OnScreen(vial->gameObject()));
    EXPECT_EQ(Taken(), c.starts) << game::ToString(c.potion);
    EXPECT_EQ(hints->OrderIndex(), c.starts ? 1 : 0) << "the hints move on with the tap";
  }
}

// The video, buy and undo plates of the very potion the hints expect do nothing.
TEST_F(TutorialTapTest, TheVideoBuyAndUndoPlatesDoNothing) {
  for (const char* name : {"video", "buy", "undo"}) {
    SCOPED_TRACE(name);
    Reload();
    Holding(MutatedParts::IRONMAN);
    vial->Purchased(false, 40);
    vial->SetSelect(true);  // taken, so that an undo would have something to take back
    const std::string which = name;
    engine::GameObject* plate = which == "video" ? video : which == "buy" ? buy : undo;
    plate->SetActive(true);
    engine::Haptics::Get().Clear();
    const int asked = AdsAsked();
    h.Tap(OnScreen(*plate));
    h.Seconds(1.0f);
    EXPECT_EQ(AdsAsked(), asked);
    EXPECT_FALSE(vial->IsPurchased());
    EXPECT_EQ(game::GameController::Coin(), 100);
    EXPECT_TRUE(vial->IsSelected()) << "no undo brought the vial back";
    EXPECT_TRUE(engine::Haptics::Get().played().empty());
    EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
    EXPECT_FALSE(input->isSelected);
    EXPECT_EQ(hints->OrderIndex(), 0);
  }
}

// With the swipe hint up, any press moves the hints on and hides it, also one on nothing; a
// press while it is hidden does not.
TEST_F(TutorialTapTest, AnyPressAnswersTheSwipeHint) {
  struct Case {
    const char* name;
    bool onVial;
  };
  for (const Case c : {Case{"on nothing", false}, Case{"on a vial", true}}) {
    SCOPED_TRACE(c.name);
    Reload();
    Holding(MutatedParts::SHARK);
    h.Tap({5.0f, 5.0f});
    EXPECT_EQ(hints->OrderIndex(), 0) << "no hint up: nothing";
    hint->SetActive(true);
    h.Tap(c.onVial ? OnScreen(vial->gameObject()) : glm::vec2{5.0f, 5.0f});
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(hints->OrderIndex(), 1);
    EXPECT_FALSE(Taken());
  }
}

// ---- Undo taps with the lab mutant ------------------------------------------------------------

const engine::GameObject& Template() {
  static const std::unique_ptr<engine::GameObject> kTemplate = game::art::BuildBodyTemplate();
  return *kTemplate;
}
const game::MutationsData& Mutations() {
  static const game::MutationsData kData =
      game::MutationsData::Load(game::MutationsData::DefaultPath());
  return kData;
}

// Level index 2 teaches the shelf again: its first hint step is the first filled syringe.
class ShelfAgainTapTest : public TapTest {
 protected:
  ShelfAgainTapTest() : TapTest(2) {}
  void SetUp() override {
    h.AddScene("Lab", [this](engine::Scene&) {
      Build();
      hints = h.world().CreateObject("Hints")->AddComponent<game::Introduction>();
    });
    Reload();
  }
  game::Introduction* hints = nullptr;
};

TEST_F(ShelfAgainTapTest, TheFilledSyringeIsTheFirstHintStep) {
  h.Tap(OnScreen(vial->gameObject()));
  ASSERT_TRUE(Taken());
  EXPECT_EQ(hints->OrderIndex(), 0) << "not at the tap";
  ASSERT_TRUE(h.FramesUntil([] { return InputManager::Type() == InputType::INJECTION; }, 300));
  EXPECT_EQ(hints->OrderIndex(), 1);
}

// The shelf with a second vial (BEAR) beside the first (SHARK), and the lab mutant with its
// body; every part waits 0.1 s, an undo 0.3 s.
class UndoTapTest : public TapTest {
 protected:
  void SetUp() override {
    h.AddScene("Lab", [this](engine::Scene&) {
      Build();
      auto& w = h.world();
      frame->_MutationsData = Mutations().table();
      w.CreateObject("OnLaunch")->AddComponent<game::OnLaunch>()->bodyTemplate =
          const_cast<engine::GameObject*>(&Template());
      engine::GameObject* slot = w.CreateObject("Slot2");
      slot->transform().SetPosition({1.6f, 0, 5});
      engine::GameObject* vialObject = slot->AddChild("Vial2");
      vialObject->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.8f, 0.4f};
      second = vialObject->AddComponent<Poison>();
      game::PotionDataSetter potion;
      potion.mutated = MutatedParts::BEAR;
      second->SetPoison(potion);
      engine::GameObject* holder = vialObject->AddChild("UndoHolder");
      holder->transform().SetLocalPosition({0, 0.8f, 0});
      secondUndo = Plate(*holder, "Undo", {});
      second->_undoButton = secondUndo;
      player = w.CreateObject("Player")->AddComponent<game::Player>();
      player->_injectionController = drag;
      player->_body = &record;
      player->headDuration = player->chestDuration = player->armsDuration = 0.1f;
      player->legsDuration = 0.3f;
    });
    Reload();
  }
  // The vial's potion on `part`, as a release of the syringe puts it there.
  void Injected(Poison* from, game::BodyType part) {
    from->SetSelect(true);
    input->SetType(InputType::NONE);
    engine::Task<> morph = player->Morphing(part, from->GetMutation(), from, {});
    ASSERT_TRUE(h.FramesUntil([&] { return morph.IsCompleted(); }));
  }

  game::BodyData record;
  Poison* second = nullptr;
  engine::GameObject* secondUndo = nullptr;
  game::Player* player = nullptr;
};

TEST_F(UndoTapTest, AnUndoTapTakesThePotionBack) {
  Injected(vial, game::BodyType::ARMS);
  ASSERT_TRUE(undo->activeSelf());
  h.Tap(OnScreen(*undo));
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
  EXPECT_FALSE(vial->IsSelected());
  h.Seconds(1.0f);
  EXPECT_EQ(record.arms.Get(), nullptr);
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
}

// Should the shelf open from outside while an undo runs, a second undo renews the token: the
// first undo ends at once in a whole state (human arms back, slot empty), the second runs on.
TEST_F(UndoTapTest, ANewUndoCancelsTheRunningOneWhichStillEndsWhole) {
  Injected(vial, game::BodyType::ARMS);
  Injected(second, game::BodyType::LEGS);
  ASSERT_TRUE(secondUndo->activeSelf());
  h.Tap(OnScreen(*undo));
  ASSERT_EQ(InputManager::Type(), InputType::NONE);
  h.Seconds(0.1f);
  input->SetType(InputType::SLIDE);
  h.Tap(OnScreen(*secondUndo));
  h.Seconds(1.5f);
  EXPECT_EQ(record.legs.Get(), nullptr) << "the second undo ran";
  EXPECT_EQ(record.arms.Get(), nullptr) << "the first one emptied its slot";
  const engine::GameObject* humanArms =
      player->GetBody()->_bodyParts[static_cast<size_t>(game::BodyType::ARMS)].Get();
  EXPECT_TRUE(humanArms->activeSelf()) << "the human arms came back";
  EXPECT_FALSE(vial->IsSelected()) << "the first vial can be taken again";
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
}

// The fight button is off while the undo runs, and the syringe's tip sensor is back at its
// start when it ends (the injection left it over the body).
TEST_F(UndoTapTest, AnUndoHoldsTheFightButtonAndResetsTheTipSensor) {
  auto* fight = h.world().CreateObject("FightButton")->AddComponent<engine::Button>();
  input->_button = fight;
  auto* tip = h.world().CreateObject("Tip")->AddComponent<game::InjectionDetector>();
  tip->startPosition = {0, 4, 0};
  drag->_detector = tip;
  Injected(vial, game::BodyType::ARMS);
  input->BtnEnabled();
  tip->transform().SetPosition({0.5f, -1, 3});
  h.Tap(OnScreen(*undo));
  EXPECT_FALSE(fight->interactable) << "no fight while the part goes back";
  ASSERT_TRUE(h.FramesUntil([] { return InputManager::Type() == InputType::SLIDE; }, 120));
  EXPECT_TRUE(fight->interactable);
  EXPECT_EQ(tip->transform().position(), tip->startPosition);
}

}  // namespace taps
