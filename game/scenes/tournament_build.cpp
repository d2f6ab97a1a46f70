// The laboratory's tournament pieces: the bracket board, its avatars, the fight emblem and the
// two-way mode switch with its fader.

#include "game/scenes/tournament_build.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip.h"
#include "engine/core/world.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// Board units: the board is 680 x 1000 around its centre; columns run left to right.
constexpr glm::vec2 kBoardSize{680.0f, 1000.0f};
// The connecting lines turn halfway between neighbouring columns, and the zooms focus on those
// midpoints too, so changing one value here moves slots, lines and zooms together.
constexpr float kColumnX[4] = {-280.0f, -140.0f, 20.0f, 210.0f};
// Row 0 is at the top. Eight rows run 385, 275, 165, 55, -55, -165, -275, -385, symmetric about
// zero; the final's frame, the last slot and the last line are written at y = 0 and rely on that.
constexpr float kFirstRowY = 385.0f;
constexpr float kRowStep = 110.0f;
constexpr float kLine = 6.0f;

constexpr glm::vec4 kShade{0.16f, 0.09f, 0.3f, 0.94f};
constexpr glm::vec4 kBoardColor{0.32f, 0.2f, 0.62f, 1.0f};
constexpr glm::vec4 kLineColor{1.0f, 0.84f, 0.3f, 1.0f};
constexpr glm::vec4 kPairColor{0.42f, 0.3f, 0.74f, 1.0f};

// The eight avatars: the player first, then the seven others, each its own bright colour.
constexpr std::array<glm::vec4, Tournament::kEntrants> kEntrantColors{{
    {1.0f, 0.78f, 0.15f, 1.0f},
    {0.95f, 0.35f, 0.4f, 1.0f},
    {0.3f, 0.75f, 0.95f, 1.0f},
    {0.45f, 0.85f, 0.4f, 1.0f},
    {0.95f, 0.55f, 0.2f, 1.0f},
    {0.8f, 0.45f, 0.95f, 1.0f},
    {0.25f, 0.85f, 0.75f, 1.0f},
    {0.95f, 0.5f, 0.75f, 1.0f},
}};
// Entry i goes with colour i above, so both tables must keep the same order.
constexpr std::array<const char*, Tournament::kEntrants> kEntrantCaptions{
    {"YOU", "B", "K", "Z", "S", "P", "H", "T"}};

[[nodiscard]] float FirstRowY(int i) {
  return kFirstRowY - kRowStep * static_cast<float>(i);
}
// Halfway between the two rows of first-round pair k, 0 to 3: pair 0 gives (385 + 275) / 2 = 330,
// the others 110, -110 and -330.
[[nodiscard]] float PairY(int k) {
  return (FirstRowY(2 * k) + FirstRowY(2 * k + 1)) * 0.5f;
}
// The same step one round on, for h 0 or 1: (330 + 110) / 2 = 220, then -220.
[[nodiscard]] float HalfY(int h) {
  return (PairY(2 * h) + PairY(2 * h + 1)) * 0.5f;
}

// `name` is the key FaceSprite looks sprites up by: a call with a known name returns the first
// sprite and ignores the colour, caption and rim given here, so two looks need two names. The
// default 128 x 128 pixels and radius 64 make the face a circle.
engine::SpriteRef Disc(const std::string& name, const glm::vec4& color, const std::string& caption,
                       float rim = 10.0f) {
  FaceStyle style;
  style.color = color;
  style.rim = rim;
  style.shade = 0.2f;
  engine::SpriteCaption text;
  text.text = caption;
  text.outlineColor = {0.15f, 0.08f, 0.3f, 1.0f};
  text.outlineWidth = 3.0f;
  return FaceSprite(name, style, text);
}

engine::SpriteRef Panel(const std::string& name, const glm::vec4& color, float radius,
                        glm::ivec2 pixels) {
  FaceStyle style;
  style.pixels = pixels;
  style.color = color;
  style.radius = radius;
  style.rim = 6.0f;
  style.rimColor = {1.0f, 1.0f, 1.0f, 0.6f};
  return FaceSprite(name, style);
}

// An axis-aligned stroke of the bracket's lines between two board points.
void Line(engine::GameObject& board, glm::vec2 a, glm::vec2 b) {
  // Adding the thickness to both axes gives the stroke its width and carries it 3 units past each
  // end, so strokes meeting at a corner leave no notch. From (-280, 385) to (-210, 385) the size
  // is 76 x 6. Points that differ in both x and y would give a filled box.
  const glm::vec2 size = glm::abs(b - a) + glm::vec2(kLine);
  engine::GameObject* line = AddElement(board, "Line", {0.5f, 0.5f}, size, (a + b) * 0.5f);
  AddImage(*line, kLineColor)->raycastTarget = false;
}

// A hidden red cross on the lower right of whatever it marks.
engine::GameObject* AddLoseMark(engine::GameObject& parent, glm::vec2 size) {
  // For a size of 60 x 60 this is a 36 x 36 cross centred at (21, -21).
  engine::GameObject* mark =
      AddElement(parent, "LoseMark", {0.5f, 0.5f}, size * 0.6f, size * glm::vec2(0.35f, -0.35f));
  engine::Image* image = AddImage(*mark, glm::vec4(1.0f));
  image->sprite = Disc("TourLoseMark", {0.9f, 0.15f, 0.2f, 0.85f}, "X", 0.0f);
  image->raycastTarget = false;
  mark->SetActive(false);
  return mark;
}

// A slot: its frame (child 0) and its lose mark (child 1); an entrant goes between the two.
engine::RectTransform* AddSlot(engine::GameObject& board, const std::string& name, glm::vec2 at,
                               int column) {
  const glm::vec2 size = Contributor::SizeAt(column) + glm::vec2(12.0f);
  engine::GameObject* slot = AddElement(board, name, {0.5f, 0.5f}, size, at);
  // Child indices follow the order of creation, so the frame must be made before the lose mark.
  engine::GameObject* frame = AddElement(*slot, "Frame", {0.5f, 0.5f}, size);
  engine::Image* image = AddImage(*frame, glm::vec4(1.0f));
  image->sprite = Disc("TourSlot", {0.2f, 0.12f, 0.42f, 1.0f}, "", 12.0f);
  image->raycastTarget = false;
  AddLoseMark(*slot, Contributor::SizeAt(column));
  return slot->GetComponent<engine::RectTransform>();
}

// Each join is a stub from both feeding slots to a middle x, a vertical stroke between them, and
// one stub on to the next column. The middle x is -210, then -60, then 115.
void AddLines(engine::GameObject& board) {
  for (int k = 0; k < 4; ++k) {
    const float xm = (kColumnX[0] + kColumnX[1]) * 0.5f;
    Line(board, {kColumnX[0], FirstRowY(2 * k)}, {xm, FirstRowY(2 * k)});
    Line(board, {kColumnX[0], FirstRowY(2 * k + 1)}, {xm, FirstRowY(2 * k + 1)});
    Line(board, {xm, FirstRowY(2 * k)}, {xm, FirstRowY(2 * k + 1)});
    Line(board, {xm, PairY(k)}, {kColumnX[1], PairY(k)});
  }
  for (int h = 0; h < 2; ++h) {
    const float xm = (kColumnX[1] + kColumnX[2]) * 0.5f;
    Line(board, {kColumnX[1], PairY(2 * h)}, {xm, PairY(2 * h)});
    Line(board, {kColumnX[1], PairY(2 * h + 1)}, {xm, PairY(2 * h + 1)});
    Line(board, {xm, PairY(2 * h)}, {xm, PairY(2 * h + 1)});
    Line(board, {xm, HalfY(h)}, {kColumnX[2], HalfY(h)});
  }
  const float xm = (kColumnX[2] + kColumnX[3]) * 0.5f;
  Line(board, {kColumnX[2], HalfY(0)}, {xm, HalfY(0)});
  Line(board, {kColumnX[2], HalfY(1)}, {xm, HalfY(1)});
  Line(board, {xm, HalfY(0)}, {xm, HalfY(1)});
  Line(board, {xm, 0.0f}, {kColumnX[3], 0.0f});
}

// The board's pair frames (the groups) and the final's frame, each with a lose mark.
void AddFrames(engine::GameObject& board, Tournament& bracket) {
  // The pair's rows lie 55 units above and below the frame's centre, so its height of 200 reaches
  // 45 units past each slot's centre. group[k] frames phase1[2k] and phase1[2k + 1].
  for (int k = 0; k < 4; ++k) {
    engine::GameObject* pair = AddElement(board, "Pair" + std::to_string(k), {0.5f, 0.5f},
                                          {96.0f, 200.0f}, {kColumnX[0], PairY(k)});
    AddImage(*pair, glm::vec4(1.0f))->sprite = Panel("TourPair", kPairColor, 40.0f, {96, 200});
    AddLoseMark(*pair, {60.0f, 60.0f});
    bracket.group.emplace_back(pair->GetComponent<engine::RectTransform>());
  }
  engine::GameObject* final =
      AddElement(board, "Final", {0.5f, 0.5f}, {190.0f, 190.0f}, {kColumnX[3], 0.0f});
  AddImage(*final, glm::vec4(1.0f))->sprite =
      Disc("TourFinal", {0.98f, 0.7f, 0.1f, 1.0f}, "", 14.0f);
  AddLoseMark(*final, {80.0f, 80.0f});
  bracket.semiFinal = final->GetComponent<engine::RectTransform>();
}

// The indices carry the bracket's shape: slot i of one round leads to slot i / 2 of the next, so
// first-round slots 4 and 5 meet at slot 2, which leads to slot 1. Filling the lists out of order
// would break this.
void AddSlots(engine::GameObject& board, Tournament& bracket) {
  for (int i = 0; i < Tournament::kEntrants; ++i)
    bracket.phase1.emplace_back(
        AddSlot(board, "Round1Slot" + std::to_string(i), {kColumnX[0], FirstRowY(i)}, 0));
  for (int k = 0; k < 4; ++k)
    bracket.phase2.emplace_back(
        AddSlot(board, "Round2Slot" + std::to_string(k), {kColumnX[1], PairY(k)}, 1));
  for (int h = 0; h < 2; ++h)
    bracket.phase3.emplace_back(
        AddSlot(board, "Round3Slot" + std::to_string(h), {kColumnX[2], HalfY(h)}, 2));
  bracket.semiPhase = AddSlot(board, "LastSlot", {kColumnX[3], 0.0f}, 3);
}

// Avatars are children of the board, not of a slot, and get no position here, so they start at its
// centre. attendance follows the entrant number, with the player at 0.
void AddEntrants(engine::GameObject& board, Tournament& bracket) {
  for (int i = 0; i < Tournament::kEntrants; ++i) {
    const std::string name = "Entrant" + std::to_string(i);
    engine::GameObject* avatar = AddElement(board, name, {0.5f, 0.5f}, Contributor::SizeAt(0));
    engine::Image* image = AddImage(*avatar, glm::vec4(1.0f));
    // The number in the name gives each avatar its own sprite; under one shared name they would
    // all show the first colour and caption.
    image->sprite = Disc("Tour" + name, kEntrantColors[static_cast<size_t>(i)],
                         kEntrantCaptions[static_cast<size_t>(i)]);
    image->raycastTarget = false;
    bracket.attendance.emplace_back(avatar->AddComponent<Contributor>());
  }
}

// Zooms that frame each round's fight on this board: scale s around focus f puts f at the
// screen's centre with the board's anchored position at -s f. Each frame holds the column the
// round's winners glide in from as well as the slots they glide to, below the title.
std::vector<BoardZoom> BoardZooms() {
  // A board point f is drawn at position + s * f, so a position of -s * f brings it to zero, the
  // centre.
  const auto at = [](float s, glm::vec2 f) { return BoardZoom{s, -s * f}; };
  // The first entry focuses on (-210, 330) at scale 3.2, giving the position (672, -1056); the
  // second on (-180, 230) at 2, giving (360, -460). The constants added to the midpoints are board
  // units, so they are scaled too: 30 units at scale 2 shift the picture by 60. The last entry
  // shows the whole board.
  return {at(3.2f, {(kColumnX[0] + kColumnX[1]) * 0.5f, (FirstRowY(0) + FirstRowY(1)) * 0.5f}),
          at(2.0f, {(kColumnX[0] + kColumnX[1]) * 0.5f + 30.0f, PairY(1) + 120.0f}),
          at(1.2f, {(kColumnX[1] + kColumnX[2]) * 0.5f + 40.0f, 40.0f}),
          at(1.8f, {(kColumnX[2] + kColumnX[3]) * 0.5f + 5.0f, HalfY(0) * 0.5f - 20.0f}),
          at(1.0f, {0.0f, 0.0f})};
}

Tournament* BuildBracket(CutOut& transition) {
  engine::GameObject* canvas = AddCanvas("Bracket", 50);
  AddImage(*AddStretched(*canvas, "Shade"), kShade);
  engine::GameObject* board = AddElement(*canvas, "Board", {0.5f, 0.5f}, kBoardSize);
  // The texture is half the board's size on both axes, so corners stay round and the 40-pixel
  // radius comes out as 80 board units.
  AddImage(*board, glm::vec4(1.0f))->sprite = Panel("TourBoard", kBoardColor, 40.0f, {340, 500});
  auto* bracket = canvas->AddComponent<Tournament>();
  bracket->tournament = board->GetComponent<engine::RectTransform>();
  // Lines, frames, slots and avatars are added in this order so that each layer is a later sibling
  // than the one it should cover.
  AddLines(*board);
  AddFrames(*board, *bracket);
  AddSlots(*board, *bracket);
  AddEntrants(*board, *bracket);
  bracket->zooms = BoardZooms();
  bracket->duration = 0.8f;
  engine::Text* title =
      AddText(*AddElement(*canvas, "Title", {0.5f, 1.0f}, {600, 90}, {0, -170}), "TOURNAMENT", 64);
  title->outlineColor = {0.15f, 0.08f, 0.3f, 1.0f};
  title->outlineWidth = 5.0f;
  engine::GameObject* emblem = AddElement(*canvas, "FightEmblem", {0.5f, 0.5f}, {340, 190});
  FaceStyle badge;
  badge.pixels = {340, 190};
  badge.radius = 60.0f;
  badge.color = {0.95f, 0.2f, 0.25f, 1.0f};
  badge.rim = 12.0f;
  badge.shade = 0.25f;
  engine::SpriteCaption caption;
  caption.text = "FIGHT!";
  caption.outlineColor = {0.3f, 0.05f, 0.1f, 1.0f};
  caption.outlineWidth = 4.0f;
  AddImage(*emblem, glm::vec4(1.0f))->sprite = FaceSprite("TourFightEmblem", badge, caption);
  bracket->fight = emblem->GetComponent<engine::RectTransform>();
  bracket->cutOut = &transition;
  // The canvas is hidden only after everything is wired. At order 50 it covers the switch's
  // canvas, which has order 6.
  canvas->SetActive(false);
  return bracket;
}

// The switch's two sides swell in turn: the chosen side stands out.
std::shared_ptr<const engine::AnimatorController> SwitchController() {
  static const std::shared_ptr<const engine::AnimatorController> kController = [] {
    auto c = std::make_shared<engine::AnimatorController>("TourSwitch");
    c->AddBool("IsTournament");
    c->AddTrigger("Switch");
    // Each state animates both sides, so one shrinks while the other grows. `big` and `small` must
    // match the child names Tour and Normal that BuildTournament gives to AddSide.
    const auto side = [&](const char* state, const char* big, const char* small) {
      auto clip = std::make_shared<engine::Clip>(state, 0.35f);
      clip->AddScaleCurve(big, {{0.0f, glm::vec3(0.9f)}, {0.35f, glm::vec3(1.1f)}});
      clip->AddScaleCurve(small, {{0.0f, glm::vec3(1.1f)}, {0.35f, glm::vec3(0.9f)}});
      c->AddState(state, clip);
    };
    side("Tour", "Tour", "Normal");
    side("Norm", "Normal", "Tour");
    for (const bool on : {true, false}) {
      engine::AnimatorTransition t;
      t.to = on ? "Tour" : "Norm";
      // Both transitions wait for the same trigger and the bool picks between them, so
      // IsTournament must already hold the new side when Switch is handled.
      t.conditions = {
          {engine::AnimatorConditionMode::If, "Switch"},
          {on ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot,
           "IsTournament"}};
      c->AddTransition(t);
    }
    c->SetDefaultState("Norm");
    return c;
  }();
  return kController;
}

// The fader: a shade that drops over the screen on "Start" and lifts on "End".
std::shared_ptr<const engine::AnimatorController> FaderController() {
  static const std::shared_ptr<const engine::AnimatorController> kController = [] {
    auto c = std::make_shared<engine::AnimatorController>("TourFader");
    c->AddTrigger("Start");
    c->AddTrigger("End");
    const auto state = [&](const char* name, float from, float to, bool loop) {
      auto clip = std::make_shared<engine::Clip>(name, 0.3f, loop);
      clip->AddScaleCurve("",
                          {{0.0f, glm::vec3(1.0f, from, 1.0f)}, {0.3f, glm::vec3(1.0f, to, 1.0f)}});
      c->AddState(name, clip);
    };
    // Clear keeps the height at 0 until a trigger arrives. Shade ends at 1 and Lift starts at 1,
    // so they join without a jump when End follows a finished Start.
    state("Clear", 0.0f, 0.0f, true);
    state("Shade", 0.0f, 1.0f, false);
    state("Lift", 1.0f, 0.0f, false);
    for (const auto& [trigger, to] : {std::pair{"Start", "Shade"}, std::pair{"End", "Lift"}}) {
      engine::AnimatorTransition t;
      t.to = to;
      t.conditions = {{engine::AnimatorConditionMode::If, trigger}};
      c->AddTransition(t);
    }
    c->SetDefaultState("Clear");
    return c;
  }();
  return kController;
}

// The texture has twice the element's size, and a radius of half its height rounds the ends into
// half circles. `name` serves both as the child's name, which the switch's clips refer to, and as
// part of the sprite's key.
engine::Image* AddSide(engine::GameObject& parent, const char* name, const char* caption,
                       const glm::vec4& color, float x) {
  engine::GameObject* side = AddElement(parent, name, {0.5f, 0.5f}, {118, 72}, {x, 0});
  engine::Image* image = AddImage(*side, glm::vec4(1.0f));
  FaceStyle style;
  style.pixels = {236, 144};
  style.radius = 72.0f;
  style.color = color;
  style.rim = 8.0f;
  style.shade = 0.2f;
  engine::SpriteCaption text;
  text.text = caption;
  text.outlineColor = {0.1f, 0.05f, 0.2f, 1.0f};
  text.outlineWidth = 3.0f;
  image->sprite = FaceSprite(std::string("TourSwitch") + name, style, text);
  // Presses have to reach the button's own image on the parent.
  image->raycastTarget = false;
  return image;
}

}  // namespace

TournamentController* BuildTournament(CutOut& transition) {
  Tournament* bracket = BuildBracket(transition);

  engine::GameObject* canvas = AddCanvas("TourSwitchCanvas", 6);
  engine::GameObject* fader = AddStretched(*canvas, "TourFader");
  AddImage(*fader, {0.1f, 0.05f, 0.2f, 0.55f})->raycastTarget = false;
  // Zero height matches the Clear state, so the shade does not show before the animator first
  // runs.
  fader->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  auto* fade = fader->AddComponent<engine::Animator>();
  fade->runtimeAnimatorController = FaderController();

  engine::GameObject* holder =
      AddElement(*canvas, "TourSwitch", {1.0f, 1.0f}, {220, 84}, {-130, -250});
  // AddButton creates the Image whose sprite is set next, so it has to come first.
  engine::Button* button = AddButton(*holder, glm::vec4(1.0f));
  // A rounded track under the two sides, as the game's other buttons have.
  holder->GetComponent<engine::Image>()->sprite =
      Panel("TourSwitchTrack", {0.2f, 0.12f, 0.4f, 0.85f}, 84.0f, {440, 168});
  // Centred 48 units either side of the middle, faces 118 wide span -107 to 11 and -11 to 107:
  // they overlap by 22 units inside the 220-unit track.
  engine::Image* normal = AddSide(*holder, "Normal", "MAP", {0.3f, 0.75f, 0.95f, 1.0f}, -48.0f);
  engine::Image* tour = AddSide(*holder, "Tour", "CUP", {1.0f, 0.72f, 0.15f, 1.0f}, 48.0f);
  auto* switcher = holder->AddComponent<engine::Animator>();
  switcher->runtimeAnimatorController = SwitchController();

  auto* controller = holder->AddComponent<TournamentController>();
  // Tournament sits on the canvas object, so this is the whole hidden canvas, not just the board.
  controller->TournamentObj = &bracket->gameObject();
  controller->button_T = tour;
  controller->button_N = normal;
  controller->Switcher = switcher;
  controller->_fader = fade;
  button->onClick.AddListener(controller, &TournamentController::Switch);
  return controller;
}

}  // namespace game::scenes
