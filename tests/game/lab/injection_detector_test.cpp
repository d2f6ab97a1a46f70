#include "game/lab/injection_detector.h"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/body/body_getter.h"
#include "game/body/material_changer.h"
#include "game/body/mutations_data.h"
#include "game/frame/game_controller.h"
#include "game/frame/update_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/input_manager.h"
#include "game/lab/status_system.h"
#include "game/lab/weapons_data.h"
#include "game/scenes/lab_ui_build.h"

namespace {

using game::BodyType;
using game::InjectionDetector;
using game::InputManager;
using game::InputType;
using game::MutatedParts;
using game::StatusType;

constexpr glm::vec4 kTo{1.0f, 0.4f, 0.4f, 1.0f};
constexpr glm::vec4 kFrom{1.0f, 1.0f, 1.0f, 1.0f};

// A syringe over one body part, at a level outside the tutorial (`Level` in the save).
class InjectionDetectorTest : public ::testing::Test {
 protected:
  explicit InjectionDetectorTest(int level = 3) : h({{"level", level}}) {}

  void SetUp() override {
    auto& w = h.world();
    auto* frame = w.CreateObject("GameController")->AddComponent<game::GameController>();
    frame->_core = &core;
    w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    engine::GameObject* syringe = w.CreateObject("Syringe");
    tariur = syringe->AddComponent<game::Tariur>();
    drip = syringe->AddChild("Drip")->AddComponent<engine::ParticleSystem>();
    tariur->_drip = {drip};
    pivot = syringe->AddChild("Pivot");
    pivot->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 20))));
    needle = pivot->AddChild("Needle");
    sensor = syringe->AddChild("Tip")->AddComponent<InjectionDetector>();
    sensor->_tariur = tariur;
    sensor->injection = needle;
    sensor->_rotation = pivot;
    sensor->rotationSpeed = 120.0f;  // the needle reaches its target in one frame
    sensor->startPosition = {0, 0, 0};
    sensor->colorTo = kTo;
    sensor->colorFrom = kFrom;
    drag = w.CreateObject("Drag")->AddComponent<game::InjectionController>();
    sensor->_injectionController = drag;
    part = AddPart("Arms", {0, 0, 3}, BodyType::ARMS);
    h.Frame();
    input->SetType(InputType::INJECTION);
  }

  // A body part as the body template makes one: a tinted renderer, the part marker and (unless
  // asked otherwise) the colour keeper.
  engine::GameObject* AddPart(const std::string& name, const glm::vec3& at, BodyType type,
                              bool tinted = true) {
    engine::GameObject* o = h.world().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>();
    o->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(skin);
    o->AddComponent<game::BodyGetter>()->_bodyType = type;
    if (tinted) o->AddComponent<game::MaterialChanger>();
    return o;
  }
  static glm::vec4 Colour(engine::GameObject* o) {
    return o->GetComponent<engine::SkinnedMeshRenderer>()->material()->color();
  }
  void MoveAway(engine::GameObject* o) { o->transform().SetPosition({50, 0, 3}); }

  engine::testing::Harness h;
  game::CoreOptions core;
  std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Standard", "skin");
  game::InjectionController* drag = nullptr;
  InputManager* input = nullptr;
  game::Tariur* tariur = nullptr;
  engine::ParticleSystem* drip = nullptr;
  engine::GameObject* pivot = nullptr;
  engine::GameObject* needle = nullptr;
  InjectionDetector* sensor = nullptr;
  engine::GameObject* part = nullptr;
};

// Each frame reads the cast the frame before scheduled: the sensor sees one frame late.
TEST_F(InjectionDetectorTest, TheCastIsReadOneFrameLater) {
  h.Frame();  // schedules
  EXPECT_EQ(sensor->HitObject(), nullptr);
  h.Frame();  // reads it
  EXPECT_EQ(sensor->HitObject(), part);
  MoveAway(part);
  h.Frame();  // still the cast made with the part in place
  EXPECT_EQ(sensor->HitObject(), part);
  h.Frame();
  EXPECT_EQ(sensor->HitObject(), nullptr);
}

TEST_F(InjectionDetectorTest, APendingCastIsDroppedWhenTheSensorIsReset) {
  h.Frame();
  sensor->ResUse();
  h.Frame();
  EXPECT_EQ(sensor->HitObject(), nullptr);
  h.Frame();  // the cast of the frame after the reset
  EXPECT_EQ(sensor->HitObject(), part);
}

TEST_F(InjectionDetectorTest, AfterAResetTheSamePartIsReachedAnew) {
  h.Frame(2);
  ASSERT_FALSE(drip->isEmitting()) << "the tip is on the part";
  sensor->ResUse();
  tariur->StartPartilce();  // the next potion's drip
  ASSERT_TRUE(drip->isEmitting());
  h.Frame(3);
  EXPECT_FALSE(drip->isEmitting()) << "the part is reached again, not taken as already known";
}

TEST_F(InjectionDetectorTest, AColliderWithoutAPartMarkerCountsAsNoHit) {
  MoveAway(part);
  engine::GameObject* wall = h.world().CreateObject("Wall");
  wall->transform().SetPosition({0, 0, 2});
  wall->AddComponent<engine::BoxCollider>();
  h.Frame(3);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_TRUE(drip->isEmitting());
  EXPECT_FALSE(sensor->isDetected());
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION);
}

TEST_F(InjectionDetectorTest, AColliderDestroyedSinceTheCastCountsAsNoHit) {
  h.Frame();
  h.world().DestroyImmediate(part);
  h.Frame();
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_TRUE(drip->isEmitting());
}

TEST_F(InjectionDetectorTest, TheDripStopsOnAPartAndRestartsWhenTheTipLeavesIt) {
  ASSERT_TRUE(drip->isEmitting());
  h.Frame(2);
  EXPECT_FALSE(drip->isEmitting());
  h.Frame(5);  // staying on the part changes nothing
  EXPECT_FALSE(drip->isEmitting());
  MoveAway(part);
  h.Frame(2);
  EXPECT_TRUE(drip->isEmitting());
}

TEST_F(InjectionDetectorTest, TheNeedleTurnsTowardTheSurfaceAndBackToRest) {
  sensor->defaultRotation = {0, 0, -30};
  h.Frame(2);
  const glm::vec3 up = needle->transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(up, glm::vec3(0, 0, -1)), 1.0f, 1e-4f);  // the face toward the tip
  MoveAway(part);
  h.Frame(2);
  const glm::quat rest = glm::quat(glm::radians(glm::vec3(0, 0, -30)));
  EXPECT_NEAR(std::abs(glm::dot(needle->transform().rotation(), rest)), 1.0f, 1e-4f);
}

TEST_F(InjectionDetectorTest, TheNeedleTurnsByFrameTimeTimesItsSpeed) {
  sensor->rotationSpeed = 6.0f;  // a tenth of the way per frame
  h.Frame(2);
  const glm::quat from = glm::quat(glm::radians(glm::vec3(0, 0, 20)));
  const glm::quat target = glm::rotation(glm::vec3(0, 1, 0), glm::vec3(0, 0, -1));
  // The first frame has no hit yet and turns toward the rest orientation.
  const glm::quat afterFirst = glm::slerp(from, glm::quat(1, 0, 0, 0), 0.1f);
  const glm::quat expected = glm::slerp(afterFirst, target, 0.1f);
  EXPECT_NEAR(std::abs(glm::dot(needle->transform().rotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(InjectionDetectorTest, OutsideTheInjectionModeNothingIsCastOrChanged) {
  input->SetType(InputType::SLIDE);
  const glm::quat before = needle->transform().rotation();
  h.Frame(5);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_TRUE(drip->isEmitting());
  EXPECT_EQ(needle->transform().rotation(), before);
}

TEST_F(InjectionDetectorTest, TheResetPutsTheSensorAndPivotBack) {
  sensor->transform().SetPosition({1, 2, -1});
  pivot->transform().SetLocalPosition({0.3f, 0, 0});
  pivot->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  sensor->ResUse();
  EXPECT_EQ(sensor->transform().position(), glm::vec3(0.0f));
  EXPECT_EQ(pivot->transform().localPosition(), glm::vec3(0.0f));
  const glm::quat start = glm::quat(glm::radians(glm::vec3(0, 0, 20)));
  EXPECT_NEAR(std::abs(glm::dot(pivot->transform().localRotation(), start)), 1.0f, 1e-5f);
}

// The highlight follows the tip: the part left goes back, the part reached lights up, and the
// prediction of the part reached would be shown in the same frame.
TEST_F(InjectionDetectorTest, TheTipPassingStraightToAnotherPartSwitchesTheHighlight) {
  engine::GameObject* legs = AddPart("Legs", {50, 0, 3}, BodyType::LEGS);
  h.Frame(2);
  h.Seconds(0.5f);
  EXPECT_EQ(Colour(part), kTo);
  MoveAway(part);
  legs->transform().SetPosition({0, 0, 3});
  h.Frame(2);
  EXPECT_EQ(sensor->HitObject(), legs);
  EXPECT_FALSE(drip->isEmitting());  // never between the two: the tip stayed on a part
  h.Seconds(0.5f);
  EXPECT_EQ(Colour(part), kFrom);
  EXPECT_EQ(Colour(legs), kTo);
}

TEST_F(InjectionDetectorTest, StayingOnAPartStartsNoNewTween) {
  h.Frame(2);
  h.Seconds(0.5f);
  const auto own = part->GetComponent<engine::SkinnedMeshRenderer>()->material();
  h.Frame(10);
  EXPECT_FALSE(engine::Tweens::IsTweening(own.get()));
  EXPECT_EQ(Colour(part), kTo);
}

TEST_F(InjectionDetectorTest, APartWithoutAColourKeeperIsSensedButNotTinted) {
  MoveAway(part);
  engine::GameObject* plain = AddPart("Head", {0, 0, 3}, BodyType::HEAD, false);
  h.Frame(2);
  h.Seconds(0.5f);
  EXPECT_EQ(sensor->HitObject(), plain);
  EXPECT_EQ(Colour(plain), glm::vec4(1.0f));
  EXPECT_FALSE(drip->isEmitting());
}

TEST_F(InjectionDetectorTest, AReleaseOnAPartFreezesTheInputAndNamesThePart) {
  h.Frame(2);
  ASSERT_TRUE(sensor->isDetected());
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
  EXPECT_EQ(drag->bodyPart(), BodyType::ARMS);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  h.Seconds(0.5f);
  EXPECT_EQ(Colour(part), kTo);  // the part stays lit: the morph replaces it
}

// The release in the frame the tip first reaches a part is judged on the cast before it.
TEST_F(InjectionDetectorTest, AReleaseOnTheFrameTheTipArrivesIsRefused) {
  MoveAway(part);
  h.Frame(2);
  part->transform().SetPosition({0, 0, 3});
  h.Frame();
  EXPECT_FALSE(sensor->isDetected());
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION);
  h.Frame();
  EXPECT_TRUE(sensor->isDetected());
}

// ---- Prediction on the star panel ----------------------------------------------------------

const game::MutationsData& Mutations() {
  static const game::MutationsData kData =
      game::MutationsData::Load(game::MutationsData::DefaultPath());
  return kData;
}

// The syringe holding `kPotion` over the arms, with the laboratory's star panel (every row at
// its start total of 0.5) and the frame's mutation records.
class InjectionDetectorPredictionTest : public InjectionDetectorTest {
 protected:
  static constexpr MutatedParts kPotion = MutatedParts::BEAR;

  explicit InjectionDetectorPredictionTest(int level = 3) : InjectionDetectorTest(level) {}

  void SetUp() override {
    InjectionDetectorTest::SetUp();
    game::GameController::Instance()->_MutationsData = Mutations().table();
    panel = game::scenes::BuildStarPanel(game::WeaponsData::Defaults()).status;
    drag->SetMutation(kPotion, nullptr);
  }

  // The prediction rows as the player sees them: for each row with anything shown, its name
  // and its places ('G'/'g' green full/half star, 'R'/'r' red ones, '.' nothing), e.g.
  // "arms GGg..". Empty when no prediction shows.
  [[nodiscard]] std::string Predicted() const {
    std::string seen;
    const struct {
      const char* name;
      const game::StarRow* green;
      const game::StarRow* red;
    } rows[] = {{"arms", &panel->_GreenarmStrength, &panel->_RedarmStrength},
                {"legs", &panel->_GreenlegStrength, &panel->_RedlegStrength},
                {"health", &panel->_Greenhealth, &panel->_Redealth}};
    for (const auto& row : rows) {
      for (const game::StarRow* images : {row.green, row.red}) {
        std::string places;
        bool any = false;
        for (const auto& image : *images) {
          const engine::Image* i = image.Get();
          char c = '.';
          if (i != nullptr && i->enabled()) {
            any = true;
            c = i->sprite == panel->greenStar       ? 'G'
                : i->sprite == panel->greenHalfStar ? 'g'
                : i->sprite == panel->redStar       ? 'R'
                : i->sprite == panel->redHalfStar   ? 'r'
                                                    : '?';
          }
          places += c;
        }
        if (!any) continue;
        if (!seen.empty()) seen += ' ';
        seen += std::string(row.name) + ' ' + places;
      }
    }
    return seen;
  }
  // The green row of a gain to `v` stars on a fresh panel, in five places.
  [[nodiscard]] static std::string Gain(const char* row, float v) {
    std::string places(5, '.');
    int i = 0;
    for (; i < 5 && static_cast<float>(i + 1) <= v; ++i) places[static_cast<size_t>(i)] = 'G';
    if (i < 5 && v > static_cast<float>(i)) places[static_cast<size_t>(i)] = 'g';
    return std::string(row) + ' ' + places;
  }
  [[nodiscard]] static float Value(BodyType type) {
    const game::PartsData& r = Mutations().part(kPotion, type);
    return type == BodyType::HEAD || type == BodyType::BODY ? r.health : r.damage;
  }

  game::StatusSystem* panel = nullptr;
};

// What the panel predicts is the potion's record for the part under the tip, arms and legs with
// the collection book's bonus for the potion's animal ("POKE_" level), health rows without.
TEST_F(InjectionDetectorPredictionTest, ThePredictionIsThePartsRecordWithTheBookBonus) {
  struct Case {
    BodyType part;
    int bookLevel;
    float bonus;
  };
  const Case cases[] = {
      {BodyType::ARMS, 0, 0.0f}, {BodyType::ARMS, 1, 0.5f}, {BodyType::ARMS, 4, 1.0f},
      {BodyType::LEGS, 0, 0.0f}, {BodyType::LEGS, 1, 0.0f}, {BodyType::LEGS, 4, 1.0f},
      {BodyType::HEAD, 4, 0.0f}, {BodyType::BODY, 1, 0.0f}, {BodyType::BODY, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::ToString(c.part)) + " at book level " +
                 std::to_string(c.bookLevel));
    MoveAway(part);
    h.Frame(2);
    ASSERT_EQ(sensor->HitObject(), nullptr);
    engine::Store().SetInt("POKE_BEAR", c.bookLevel);
    part->GetComponent<game::BodyGetter>()->_bodyType = c.part;
    part->transform().SetPosition({0, 0, 3});
    h.Frame(2);
    ASSERT_EQ(sensor->HitObject(), part);
    const char* row = c.part == BodyType::ARMS   ? "arms"
                      : c.part == BodyType::LEGS ? "legs"
                                                 : "health";
    EXPECT_EQ(Predicted(), Gain(row, 0.5f + Value(c.part) + c.bonus));
  }
}

// From the arms straight onto the legs: the frame that reads the legs predicts the legs, and
// the arms' prediction is gone in that same frame; leaving the legs hides the prediction.
TEST_F(InjectionDetectorPredictionTest, ThePredictionFollowsTheTipFromPartToPartAndLeavesWithIt) {
  engine::GameObject* legs = AddPart("Legs", {50, 0, 3}, BodyType::LEGS);
  h.Frame(2);
  const std::string onArms = Gain("arms", 0.5f + Value(BodyType::ARMS));
  ASSERT_EQ(Predicted(), onArms);
  MoveAway(part);
  legs->transform().SetPosition({0, 0, 3});
  h.Frame();  // reads the cast made with the arms still in place
  EXPECT_EQ(sensor->HitObject(), part);
  EXPECT_EQ(Predicted(), onArms);
  h.Frame();
  ASSERT_EQ(sensor->HitObject(), legs);
  EXPECT_EQ(Predicted(), Gain("legs", 0.5f + Value(BodyType::LEGS)));
  h.Frame(5);  // staying on the legs predicts nothing new
  EXPECT_EQ(Predicted(), Gain("legs", 0.5f + Value(BodyType::LEGS)));
  MoveAway(legs);
  h.Frame(2);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_EQ(Predicted(), "");
}

// The tutorial: no highlight and no drip stop; the tip still finds the part.
class InjectionDetectorTutorialTest : public InjectionDetectorPredictionTest {
 protected:
  InjectionDetectorTutorialTest() : InjectionDetectorPredictionTest(0) {}
};

TEST_F(InjectionDetectorTutorialTest, TheTipFindsThePartButNeitherTintsItNorStopsTheDrip) {
  h.Frame(2);
  h.Seconds(0.5f);
  EXPECT_EQ(sensor->HitObject(), part);
  EXPECT_EQ(Colour(part), glm::vec4(1.0f));
  EXPECT_TRUE(drip->isEmitting());
  EXPECT_EQ(Predicted(), "") << "no prediction in the tutorial";
  const glm::vec3 up = needle->transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(up, glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
}

}  // namespace
