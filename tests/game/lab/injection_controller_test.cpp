/*
 * Drives scripted finger gestures through a simulated world and checks how far the syringe moves,
 * when a release injects, and what ends a running sequence. The first fixture wires just the input
 * mode, the drag and the tip sensor, so movement can be checked without sounds or a body. The
 * second builds a whole laboratory scene in which a release passes from the drag to the sensor,
 * then to the emptying plunger and the player's morph. Both run a frame before choosing INJECTION,
 * and results are read from world positions, the shared input mode and the engine's recording
 * services.
 */
#include "game/lab/injection_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/box_collider.h"
#include "engine/sdk/analytics.h"
#include "engine/testing/harness.h"
#include "game/art/sounds.h"
#include "game/body/body_getter.h"
#include "game/body/mutations_data.h"
#include "game/frame/audio_manager.h"
#include "game/frame/game_controller.h"
#include "game/frame/update_manager.h"
#include "game/lab/input_manager.h"
#include "game/lab/player.h"

namespace {

using game::InjectionController;
using game::InputManager;
using game::InputType;
using game::MutatedParts;

// Gesture points are given in pixels of the reference screen, so a path from 0 to kW is a travel
// of exactly one screen width.
constexpr float kW = static_cast<float>(engine::Screen::kReferenceWidth);
constexpr float kH = static_cast<float>(engine::Screen::kReferenceHeight);

// There is no GameController here, so neither a debug panel nor a tutorial gesture can hold the
// syringe. The drag component sits on an object of its own, apart from the syringe it moves, which
// lets a test destroy the one and still inspect the other.
class InjectionControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& w = h.world();
    w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    syringe = w.CreateObject("Syringe");
    syringe->transform().SetPosition({0, 0, -3});
    sensor = syringe->AddChild("Tip")->AddComponent<game::InjectionDetector>();
    sensor->startPosition = {0, -0.5f, -3};
    sensor->transform().SetPosition(sensor->startPosition);
    drag = w.CreateObject("Drag")->AddComponent<InjectionController>();
    drag->injection = syringe;
    drag->_detector = sensor;
    // With 10, a full screen of travel moves the syringe 1 * 10 / 10 = 1 unit, so expected
    // distances equal the screen fraction.
    drag->_sensitivity = 10.0f;
    drag->moveLimitsX = {-5, 5};
    drag->moveLimitsY = {-5, 5};
    // After its first frame the input manager stands in SLIDE, so INJECTION has to be chosen after
    // this frame, not before it.
    h.Frame();
    input->SetType(InputType::INJECTION);
  }
  [[nodiscard]] glm::vec3 At() const { return syringe->transform().position(); }

  engine::testing::Harness h;
  InputManager* input = nullptr;
  engine::GameObject* syringe = nullptr;
  game::InjectionDetector* sensor = nullptr;
  InjectionController* drag = nullptr;
};

// The finger's whole travel, in screen fractions times the sensitivity, moves the syringe by a
// tenth of it; z never changes.
TEST_F(InjectionControllerTest, TheSyringeFollowsATenthOfTheScaledFinger) {
  struct Case {
    std::vector<glm::vec2> path;
    glm::vec3 moved;
  };
  // In the last row half the width gives 0.5 * 10 / 10 = 0.5 in x and a quarter of the height
  // gives 0.25 in y, which shows that the two axes are scaled by their own screen sizes.
  const Case cases[] = {
      {{{0, kH / 2}, {kW, kH / 2}}, {1.0f, 0, 0}},
      {{{kW / 2, kH}, {kW / 2, 0}}, {0, -1.0f, 0}},
      {{{0, 0}, {kW / 2, kH / 4}}, {0.5f, 0.25f, 0}},
  };
  for (const Case& c : cases) {
    // The syringe stays where the previous case left it, so the case measures a difference. The
    // positions run through (1, 0), (1, -1) and (1.5, -0.75), well inside the limits of 5; a
    // longer table must stay inside them too.
    const glm::vec3 from = At();
    h.Drag(c.path, 12);
    const glm::vec3 d = At() - from;
    EXPECT_NEAR(d.x, c.moved.x, 1e-4f);
    EXPECT_NEAR(d.y, c.moved.y, 1e-4f);
    EXPECT_FLOAT_EQ(d.z, 0.0f);
    EXPECT_FALSE(drag->dragged());
  }
}

TEST_F(InjectionControllerTest, MovementPastALimitIsLostSoTheWayBackStartsAtOnce) {
  drag->moveLimitsX = {-0.5f, 0.5f};
  engine::Input& in = engine::Input::Get();
  // The final false keeps the finger down, so the next script continues this same drag instead of
  // starting a new one.
  in.ScriptDrag({{0, kH / 2}, {kW, kH / 2}}, 10, false);  // would be +1
  h.PlayScript();
  EXPECT_FLOAT_EQ(At().x, 0.5f);
  // The way back is 0.25 * 10 / 10 = 0.25, counted from the limit: 0.5 - 0.25 = 0.25. Had the lost
  // half unit been remembered, the target would be 1 - 0.25 = 0.75 and the syringe would still
  // stick at 0.5.
  in.ScriptDrag({{kW, kH / 2}, {kW * 0.75f, kH / 2}}, 5);  // a quarter back
  h.PlayScript();
  EXPECT_NEAR(At().x, 0.25f, 1e-5f);
}

// With a return time set, a refused release glides the syringe back to its rest: not a jump, and
// all the way; a press during the glide takes the syringe where it is and drags it on from there.
TEST_F(InjectionControllerTest, ARefusedReleaseGlidesTheSyringeBackToItsRest) {
  const glm::vec3 rest = At();
  drag->returnSeconds = 0.3f;
  h.Drag({{0, kH / 2}, {kW, kH / 2}}, 10);  // +1 in x, let go over nothing
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION) << "refused";
  const float away = At().x - rest.x;
  // The bound is below the full 1.0 because the glide may already have begun by the time the
  // script ends.
  EXPECT_GT(away, 0.8f) << "the syringe jumped back";
  h.Frame(3);
  EXPECT_LT(At().x - rest.x, away) << "it glides back";
  EXPECT_GT(At().x - rest.x, 0.0f);

  engine::Input& in = engine::Input::Get();
  in.ScriptDrag({{kW / 2, kH / 2}, {kW / 2, kH / 2}}, 1, false);  // a press stops the glide
  h.PlayScript();
  const float caught = At().x;
  // Longer than the 0.3 s return, so a glide that the press had failed to stop would have reached
  // the rest by now.
  h.Seconds(0.5f);
  EXPECT_FLOAT_EQ(At().x, caught) << "the held syringe stays in the hand";
  in.ScriptDrag({{kW / 2, kH / 2}, {kW, kH / 2}}, 6);  // +0.5 from where it was caught
  h.PlayScript();
  // The travel adds 0.5, and the margin down to 0.3 leaves room for the new glide that starts with
  // this release.
  EXPECT_GT(At().x, caught + 0.3f);
  h.Seconds(0.5f);
  EXPECT_NEAR(At().x, rest.x, 1e-4f) << "back at its rest";
  EXPECT_NEAR(At().y, rest.y, 1e-4f);
  EXPECT_FLOAT_EQ(At().z, rest.z);
}

TEST_F(InjectionControllerTest, OutsideTheInjectionModeTheSyringeStays) {
  for (InputType mode : {InputType::NONE, InputType::SLIDE}) {
    input->SetType(mode);
    h.Drag({{0, 0}, {kW, kH}}, 10);
    EXPECT_EQ(At(), glm::vec3(0, 0, -3));
  }
}

// Only the finger's travel after the syringe is full counts.
TEST_F(InjectionControllerTest, AFingerAlreadyDownStartsTheDragWithoutAJump) {
  input->SetType(InputType::SLIDE);
  engine::Input& in = engine::Input::Get();
  in.ScriptDrag({{0, kH / 2}, {kW / 2, kH / 2}}, 6, false);
  h.PlayScript();
  // The mode changes while the finger rests at mid-screen. If the drag measured from the original
  // press at x = 0, the syringe would jump by 0.5 here and end at 1.0 instead of 0.5.
  input->SetType(InputType::INJECTION);
  in.ScriptHold({kW / 2, kH / 2}, 2);
  h.PlayScript();
  EXPECT_EQ(At(), glm::vec3(0, 0, -3));
  EXPECT_TRUE(drag->dragged());
  in.ScriptHold({kW, kH / 2}, 1);
  h.PlayScript();
  EXPECT_NEAR(At().x, 0.5f, 1e-5f);
}

TEST_F(InjectionControllerTest, AfterAMorphTheShelfOpensAtOnceAndTheSensorComesBackLater) {
  drag->ReUse();
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
  EXPECT_FALSE(drag->dragged());
  // A quarter of a second in, the sensor is caught between its start height and kFlyUpY. By 0.55 s
  // in total it must stand exactly on startPosition.
  h.Seconds(0.25f);
  EXPECT_GT(sensor->transform().position().y, -0.5f);
  EXPECT_LT(sensor->transform().position().y, InjectionController::kFlyUpY);
  h.Seconds(0.3f);
  EXPECT_EQ(sensor->transform().position(), sensor->startPosition);
}

TEST_F(InjectionControllerTest, ThePendingSensorResetGoesWithTheSyringeDrag) {
  drag->ReUse();
  h.Frame();
  // The sensor hangs under the syringe, not under the drag's object, so it outlives this call and
  // can still be read. The frame before has already moved it off its start, otherwise the final
  // comparison would prove nothing.
  h.world().DestroyImmediate(&drag->gameObject());
  h.Seconds(1.0f);
  EXPECT_NE(sensor->transform().position(), sensor->startPosition);  // killed mid-flight, kept
}

// The debug panel and the tutorial gestures hold the syringe still.
class InjectionControllerWithFrameTest : public InjectionControllerTest {
 protected:
  void SetUp() override {
    // The controller and its options must exist before the base SetUp, because that one already
    // runs a frame.
    auto* c = h.world().CreateObject("GameController")->AddComponent<game::GameController>();
    c->_core = &core;
    controller = c;
    InjectionControllerTest::SetUp();
  }
  game::CoreOptions core;
  game::GameController* controller = nullptr;
};

TEST_F(InjectionControllerWithFrameTest, TheDebugPanelAndTutorialGesturesHoldTheSyringe) {
  controller->Visible(true);
  h.Drag({{0, 0}, {kW, kH}}, 10);
  EXPECT_EQ(At(), glm::vec3(0, 0, -3));
  controller->Visible(false);
  controller->SetTutorial(game::TutorialType::TAP);
  h.Drag({{0, 0}, {kW, kH}}, 10);
  EXPECT_EQ(At(), glm::vec3(0, 0, -3));
  controller->SetTutorial(game::TutorialType::NONE);
  // The same syringe moves again once both holds are lifted, which proves that it was the holds,
  // not a broken setup, that kept it still above.
  h.Drag({{0, 0}, {kW, 0}}, 10);
  EXPECT_NEAR(At().x, 1.0f, 1e-4f);
}

}  // namespace

namespace {

// A whole injection: a filled syringe over a body part (a marked collider in front of the tip),
// the mutant (without a body: its record still follows), the frame and the sounds.
class InjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Build runs again on each load and reassigns the object pointers below. Pointers copied
    // before a Reload must not be used after it.
    h.AddScene("Lab", [this](engine::Scene&) { Build(); });
    Reload();
  }
  // A fresh laboratory for the next case of a table.
  void Reload() {
    h.Load("Lab");
    h.Frame();
    drag->SetMutation(MutatedParts::SHARK, nullptr);
    input->SetType(InputType::INJECTION);
    // A cast is scheduled in one frame and read in the next, so a single frame would leave the
    // sensor without a hit and the first release would be refused.
    h.Frame(2);  // the tip's first cast is read
  }
  void Build() {
    auto& w = h.world();
    auto* frame = w.CreateObject("GameController")->AddComponent<game::GameController>();
    frame->_core = &core;
    frame->_MutationsData = mutations.table();
    auto* audio = w.CreateObject("Audio")->AddComponent<game::AudioManager>();
    game::Sound inject;
    inject.name = "Inject";
    inject.clip = game::art::SoundClip("Inject");
    audio->sounds = {inject};
    w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    syringe = w.CreateObject("Syringe");
    tariur = syringe->AddComponent<game::Tariur>();
    plunger = syringe->AddChild("Plunger");
    tariur->_bariul = plunger;
    // The plunger's local y runs from 1 when drawn to 0 when pushed in, so its height tells how
    // far the emptying has got.
    tariur->_inValue = 0.0f;
    tariur->_outValue = 1.0f;
    plunger->transform().SetLocalPosition({0, 1.0f, 0});  // drawn: the syringe is full
    sensor = syringe->AddChild("Tip")->AddComponent<game::InjectionDetector>();
    drag = w.CreateObject("Drag")->AddComponent<InjectionController>();
    drag->injection = syringe;
    drag->_detector = sensor;
    drag->_tariur = tariur;
    drag->_sensitivity = 4.0f;
    // The references go both ways: the drag asks the sensor whether a release counts, and the
    // sensor reports the part it found back to the drag.
    sensor->_injectionController = drag;
    sensor->_tariur = tariur;
    part = w.CreateObject("Legs");
    part->transform().SetPosition({0, 0, 3});
    part->AddComponent<engine::BoxCollider>();
    part->AddComponent<game::BodyGetter>()->_bodyType = game::BodyType::LEGS;
    auto* p = w.CreateObject("Player")->AddComponent<game::Player>();
    p->_injectionController = drag;
    p->_body = &record;
    p->legsDuration = 0.3f;
    player = p;
  }

  engine::testing::Harness h{{{"level", 5}}};
  game::CoreOptions core;
  game::MutationsData mutations = game::MutationsData::Defaults();
  game::BodyData record;
  InputManager* input = nullptr;
  engine::GameObject* syringe = nullptr;
  engine::GameObject* plunger = nullptr;
  game::Tariur* tariur = nullptr;
  game::InjectionDetector* sensor = nullptr;
  InjectionController* drag = nullptr;
  engine::GameObject* part = nullptr;
  game::Player* player = nullptr;
};

TEST_F(InjectionTest, AReleaseOnAPartEmptiesTheSyringeMorphsThePartAndOpensTheShelf) {
  engine::Haptics::Get().Clear();
  // A tap has no travel, so the tip stays over the legs and the release is judged there. Input is
  // frozen at NONE from then until the morph has ended and the shelf opens.
  h.Tap({kW / 2, kH / 2});
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
  EXPECT_EQ(drag->bodyPart(), game::BodyType::LEGS);
  EXPECT_EQ(engine::Audio::Get().playedNames(), (std::vector<std::string>{"Inject"}));
  const auto& felt = engine::Haptics::Get().played();
  ASSERT_EQ(felt.size(), 2u);
  EXPECT_EQ(felt[0].preset, engine::HapticPreset::LightImpact);
  EXPECT_EQ(felt[1].kind, engine::Haptics::Played::Kind::Constant);
  EXPECT_FLOAT_EQ(felt[1].amplitude, 0.15f);
  EXPECT_FLOAT_EQ(felt[1].frequency, 0.15f);
  EXPECT_FLOAT_EQ(felt[1].duration, 0.4f);
  EXPECT_EQ(engine::Haptics::fallbackPreset(), engine::HapticPreset::LightImpact);
  ASSERT_TRUE(h.FramesUntil([&] { return InputManager::Type() == InputType::SLIDE; }, 300));
  EXPECT_FLOAT_EQ(plunger->transform().localPosition().y, 0.0f);  // pushed in
  ASSERT_NE(record.legs.Get(), nullptr);
  EXPECT_EQ(record.legs->bodyType.animal, MutatedParts::SHARK);
  const auto sent = engine::Analytics::Get().designIds();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Design:Parts_Injected_Count:LEGS"), sent.end());
}

TEST_F(InjectionTest, AReleaseOffThePartsIsRefusedAndTheDragGoesOn) {
  part->transform().SetPosition({50, 0, 3});
  // Two frames are needed for a cast made after the move to be read; with fewer, the release could
  // still be judged on the legs' old position.
  h.Frame(2);
  h.Drag({{kW / 2, kH / 2}, {kW, kH / 2}}, 6);
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION);
  const float x = syringe->transform().position().x;
  EXPECT_GT(x, 0.0f);
  // No return time is set, so the refused syringe stays where it was let go and the second drag
  // adds to the first. Each half screen gives 0.5 * 4 / 10 = 0.2.
  h.Drag({{kW / 2, kH / 2}, {kW, kH / 2}}, 6);
  EXPECT_GT(syringe->transform().position().x, x);
  EXPECT_EQ(record.legs.Get(), nullptr);
}

// With the debug panel shown the syringe neither moves nor injects; with a tutorial gesture
// shown it does not move, but a release with the tip on a part still injects.
TEST_F(InjectionTest, TheDebugPanelHoldsTheReleaseATutorialGestureOnlyTheDrag) {
  struct Case {
    const char* name;
    bool debugPanel;
    game::TutorialType tutorial;
    bool injects;
  };
  const Case cases[] = {
      {"debug panel", true, game::TutorialType::NONE, false},
      {"tap gesture", false, game::TutorialType::TAP, true},
      {"injection gesture", false, game::TutorialType::INJECTION, true},
      {"debug panel over a gesture", true, game::TutorialType::TAP, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reload();
    // Fetched after Reload, since the controller belongs to the scene just built.
    game::GameController& frame = *game::GameController::Instance();
    frame.Visible(c.debugPanel);
    frame.SetTutorial(c.tutorial);
    // The audio record is shared between cases; without clearing it, a sound from an earlier case
    // would be counted in this one.
    engine::Audio::Get().Clear();
    const glm::vec3 before = syringe->transform().position();
    h.Drag({{kW / 2, kH / 2}, {kW, kH / 2}}, 6);  // released at the end, the tip on the legs
    EXPECT_EQ(syringe->transform().position(), before) << "the syringe stays";
    EXPECT_EQ(InputManager::Type(), c.injects ? InputType::NONE : InputType::INJECTION);
    EXPECT_EQ(engine::Audio::Get().playedNames().size(), c.injects ? 1u : 0u);
    // Long enough for emptying and morph to finish, and in the held cases for a late injection to
    // show itself. The record is a fixture member that Build does not recreate, so the last case
    // also relies on the legs slot being empty again after a reload that follows two injections.
    h.Seconds(3.0f);
    EXPECT_EQ(record.legs.Get() != nullptr, c.injects);
  }
}

// Leaving the laboratory mid-injection: the plunger stops where it is and the morph never runs.
TEST_F(InjectionTest, DestroyingTheDragStopsARunningInjection) {
  h.Tap({kW / 2, kH / 2});
  h.Frame(5);
  h.world().DestroyImmediate(&drag->gameObject());
  h.Frame();  // the emptying sees the cancellation at its wait
  const float y = plunger->transform().localPosition().y;
  // Above zero means that the emptying was cut off partway; at zero the later comparison would
  // hold even if nothing had been cancelled.
  EXPECT_GT(y, 0.0f);
  h.Seconds(2.0f);
  EXPECT_FLOAT_EQ(plunger->transform().localPosition().y, y);
  EXPECT_EQ(record.legs.Get(), nullptr);
  // The mode stays frozen, because the sequence that would have opened the shelf ended with the
  // drag.
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
}

}  // namespace
