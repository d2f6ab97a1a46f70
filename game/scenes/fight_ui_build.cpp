#include "game/scenes/fight_ui_build.h"

#include <cctype>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rect_transform.h"
#include "game/fight/battle.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

constexpr glm::vec4 kBarBack{0.1f, 0.06f, 0.16f, 0.85f};
constexpr glm::vec4 kWhite{1.0f};

constexpr glm::vec4 kOutline{0.1f, 0.05f, 0.2f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kBossPurple{0.45f, 0.08f, 0.5f, 1.0f};

// A bold word on a dark rim, as every word of the game's interface reads.
engine::Text* AddWord(engine::GameObject& element, const std::string& word, float size,
                      glm::vec4 color = kWhite, float outline = 4.0f) {
  engine::Text* text = AddText(element, "<b>" + word + "</b>", size);
  text->color = color;
  text->outlineColor = kOutline;
  text->outlineWidth = outline;
  return text;
}

// A pill-shaped painted button face of `color` in a white rim.
engine::SpriteRef PillFace(const std::string& name, glm::vec4 color, glm::ivec2 pixels) {
  FaceStyle style;
  style.pixels = pixels;
  style.radius = 0.5f * static_cast<float>(pixels.y);
  style.color = color;
  style.rimColor = kWhite;
  style.rim = 6.0f;
  style.shade = 0.2f;
  return FaceSprite(name, style);
}

engine::Image* AddFill(engine::GameObject& parent, const std::string& name, const glm::vec4& color,
                       int origin) {
  engine::Image* fill = AddImage(*AddStretched(parent, name), color);
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillOrigin = origin;
  fill->raycastTarget = false;
  return fill;
}

// A fighter's health bar at the top of the screen, its fill growing from the outer edge.
FighterUi AddFighterUi(engine::GameObject& canvas, CanvasController& hud, const std::string& side,
                       float anchorX, int origin) {
  FighterUi ui;
  engine::GameObject* bar = AddElement(canvas, side + "Health", {anchorX, 1.0f}, {300, 40},
                                       {anchorX < 0.5f ? 170.0f : -170.0f, -150.0f});
  AddImage(*bar, kBarBack)->raycastTarget = false;
  ui.healthFill = AddFill(*bar, "Fill", kWhite, origin);
  ui.healthNumber = AddWord(*AddStretched(*bar, "Number"), "0", 30, kWhite, 3.0f);
  // Whose bar it is, under its outer end: clear of the level and coin counters above and of
  // the fever gauge between the bars.
  engine::GameObject* name = AddElement(*bar, "Name", {anchorX, 0.0f}, {120, 34},
                                        {anchorX < 0.5f ? 60.0f : -60.0f, -20.0f});
  AddWord(
      *name, side == "Player" ? "YOU" : "RIVAL", 30,
      side == "Player" ? glm::vec4(0.55f, 1.0f, 0.6f, 1.0f) : glm::vec4(1.0f, 0.6f, 0.55f, 1.0f),
      3.0f);

  // The damage number over the fighter's hits, on the heads-up display.
  ui.damage = AddDamageNumber(hud, side + "Damage");
  return ui;
}

// A blow button: a round badge of `color` in a white rim, its word bold on a dark outline.
// The whole square takes the touch.
engine::Button* AddLabelledButton(engine::GameObject& parent, const std::string& name,
                                  glm::vec2 anchor, glm::vec2 position, const glm::vec4& color) {
  engine::GameObject* element = AddElement(parent, name, anchor, {190, 190}, position);
  engine::Button* button = AddButton(*element, kWhite);
  FaceStyle face;
  face.pixels = {192, 192};
  face.radius = 96.0f;
  face.color = color;
  face.rim = 12.0f;
  face.highlight = 0.35f;
  face.shade = 0.25f;
  element->GetComponent<engine::Image>()->sprite = FaceSprite("Blow_" + name, face);
  std::string word = name;
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  engine::Text* label = AddText(*AddStretched(*element, "Label"), "<b>" + word + "</b>", 38);
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1.0f};
  label->outlineWidth = 3.5f;
  return button;
}

// A "BOSS" badge: a deep purple pill in a gold rim, hidden until the boss cue shows it.
engine::GameObject* AddBossBadge(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 size,
                                 glm::vec2 position, float words) {
  engine::GameObject* badge = AddElement(parent, "Boss", anchor, size, position);
  FaceStyle style;
  style.pixels = {static_cast<int>(size.x), static_cast<int>(size.y)};
  style.radius = 0.5f * size.y;
  style.color = kBossPurple;
  style.rimColor = kGold;
  style.rim = 5.0f;
  style.shade = 0.25f;
  engine::Image* face = AddImage(*badge, kWhite);
  face->sprite = FaceSprite("BossBadge" + std::to_string(static_cast<int>(size.x)), style);
  face->raycastTarget = false;
  AddWord(*AddStretched(*badge, "Label"), "BOSS", words, kGold, 4.0f);
  badge->SetActive(false);
  return badge;
}

VSManager* AddVersus(engine::GameObject& canvas) {
  engine::GameObject* versus = AddStretched(canvas, "Versus");
  engine::GameObject* banner = AddElement(*versus, "FightBanner", {0.5f, 0.6f}, {560, 200});
  engine::GameObject* sparks = AddStretched(*banner, "Sparks");
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  particles->looping = false;
  particles->playOnAwake = false;
  particles->duration = 0.5f;
  particles->rateOverTime = 0.0f;
  particles->bursts = {{0.0f, 40}};
  particles->startLifetime = {0.4f, 0.9f};
  particles->startSpeed = {2.0f, 5.0f};
  particles->startSize = {0.05f, 0.15f};
  particles->startColor = {1.0f, 0.85f, 0.2f, 1.0f};
  particles->shape = engine::ParticleShape::Sphere;
  particles->maxParticles = 64;
  particles->material = std::make_shared<engine::Material>("Particle", "VersusSparks");
  AddImage(*banner, {0.95f, 0.25f, 0.45f, 1.0f})->raycastTarget = false;
  engine::Image* face = banner->GetComponent<engine::Image>();
  face->sprite = PillFace("FightBannerFace", {0.95f, 0.25f, 0.45f, 1.0f}, {280, 100});
  face->color = kWhite;
  AddWord(*AddStretched(*banner, "Label"), "FIGHT!", 96, {1.0f, 0.92f, 0.3f, 1.0f}, 6.0f);
  // On a boss level a badge crowns the banner.
  AddBossBadge(*banner, {0.5f, 1.0f}, {240, 84}, {0, 30}, 56);
  banner->SetActive(false);
  auto* manager = versus->AddComponent<VSManager>();
  manager->_fight = banner;
  versus->SetActive(false);
  return manager;
}

TapTap* AddTapPhase(engine::GameObject& canvas, engine::GameObject& controls) {
  engine::GameObject* phase = AddStretched(canvas, "TapTap");
  engine::GameObject* meter = AddElement(*phase, "Meter", {0.5f, 0.2f}, {420, 36});
  AddImage(*meter, kBarBack)->raycastTarget = false;
  auto* bar = phase->AddComponent<engine::ProgressBar>();
  bar->fill = AddFill(*meter, "Fill", {1.0f, 0.8f, 0.1f, 1.0f}, 0);

  // A warm badge whose glow breathes while the word on it throbs (the tap phase's loops).
  engine::GameObject* prompt = AddElement(*phase, "Prompt", {0.5f, 0.4f}, {320, 320});
  engine::Image* glow = AddImage(*AddStretched(*prompt, "Glow"), glm::vec4(1.0f));
  glow->sprite = BadgeSprite("TapBadge", {1.0f, 0.55f, 0.12f, 1.0f});
  glow->raycastTarget = false;
  engine::GameObject* hand = AddElement(*prompt, "Hand", {0.5f, 0.5f}, {260, 140});
  engine::Text* word = AddText(*hand, "<b>TAP!</b>", 84);
  word->outlineColor = {0.35f, 0.1f, 0.0f, 1.0f};
  word->outlineWidth = 5.0f;
  prompt->SetActive(false);

  auto* tap = phase->AddComponent<TapTap>();
  tap->tap2Button = prompt;
  // Any press arms the finishing move: the blow buttons must not catch it.
  tap->disableObjects = {&controls};
  phase->SetActive(false);
  return tap;
}

// The won duel's word, big and gold over the fight, shown by the victory moment.
engine::GameObject* AddVictoryWord(engine::GameObject& canvas) {
  engine::GameObject* victory = AddElement(canvas, "Victory", {0.5f, 0.74f}, {680, 170});
  AddWord(*victory, "VICTORY!", 120, kGold, 8.0f);
  victory->SetActive(false);
  return victory;
}

// The boss level's cue: the badges on the opponent's bar and the banner, and the banner in the
// boss colour (the bar keeps its dark back, so its empty part never reads as health).
BossCue* AddBossCue(engine::GameObject& canvas, engine::GameObject& enemyBar,
                    engine::GameObject& banner) {
  auto* cue = canvas.AddComponent<BossCue>();
  // The opponent's name gives way to the badge, in its place under the bar's outer end.
  engine::GameObject* name = &enemyBar.transform().Find("Name")->gameObject();
  cue->badges = {AddBossBadge(enemyBar, {1.0f, 0.0f}, {130, 42}, {-65, -22}, 30),
                 &banner.transform().Find("Boss")->gameObject()};
  cue->plain = {name};
  cue->tinted = {banner.GetComponent<engine::Image>()};
  cue->bossColor = {0.75f, 0.45f, 1.0f, 1.0f};
  return cue;
}

}  // namespace

FightUi BuildFightUi(CanvasController& hud) {
  FightUi ui;
  ui.canvas = AddCanvas("FightUI", 5);
  engine::GameObject& canvas = *ui.canvas;
  ui.player = AddFighterUi(canvas, hud, "Player", 0.0f, 0);
  ui.enemy = AddFighterUi(canvas, hud, "Enemy", 1.0f, 1);

  engine::GameObject* fever = AddElement(canvas, "Fever", {0.5f, 1.0f}, {420, 28}, {0, -220});
  AddImage(*fever, kBarBack)->raycastTarget = false;
  ui.fever = AddFill(*fever, "Fill", {1.0f, 0.5f, 0.1f, 1.0f}, 0);
  ui.fever->SetFillAmount(0.0f);
  AddWord(*AddElement(*fever, "Label", {0.5f, 0.5f}, {420, 40}), "FEVER", 26,
          {1.0f, 0.85f, 0.4f, 1.0f}, 3.0f);

  ui.controls = AddStretched(canvas, "Controls");
  ui.punch =
      AddLabelledButton(*ui.controls, "Punch", {0.0f, 0.0f}, {130, 150}, {1.0f, 0.35f, 0.3f, 1.0f});
  ui.kick =
      AddLabelledButton(*ui.controls, "Kick", {1.0f, 0.0f}, {-130, 150}, {0.3f, 0.55f, 1.0f, 1.0f});
  ui.dodge =
      AddLabelledButton(*ui.controls, "Dodge", {0.5f, 0.0f}, {0, 110}, {0.4f, 0.9f, 0.5f, 1.0f});

  ui.tapToStart = AddStretched(canvas, "TapToStart");
  ui.startButton = AddButton(*ui.tapToStart, {0.0f, 0.0f, 0.0f, 0.35f});
  AddWord(*AddElement(*ui.tapToStart, "Label", {0.5f, 0.3f}, {600, 100}), "TAP TO START", 64,
          kWhite, 5.0f);

  ui.versus = AddVersus(canvas);
  // The banner's longer sequence would slide the fighters' own bars in; it holds them, and
  // nothing of this interface serves as its icons, target points or overlay.
  ui.versus->_playerHealth = ui.player.healthFill->gameObject().parentObject();
  ui.versus->_enemyHealth = ui.enemy.healthFill->gameObject().parentObject();
  ui.tapTap = AddTapPhase(canvas, *ui.controls);
  ui.victoryWord = AddVictoryWord(canvas);
  ui.bossCue =
      AddBossCue(canvas, *ui.enemy.healthFill->gameObject().parentObject(), *ui.versus->_fight);

  ui.losePanel = AddStretched(canvas, "LosePanel");
  AddImage(*ui.losePanel, {0.0f, 0.0f, 0.0f, 0.7f});
  AddWord(*AddElement(*ui.losePanel, "Title", {0.5f, 0.62f}, {640, 140}), "YOU LOST", 96,
          {1.0f, 0.4f, 0.35f, 1.0f}, 6.0f);
  engine::GameObject* next = AddElement(*ui.losePanel, "Continue", {0.5f, 0.38f}, {360, 120});
  ui.loseContinue = AddButton(*next, kWhite);
  next->GetComponent<engine::Image>()->sprite =
      PillFace("ContinueFace", {0.2f, 0.8f, 0.5f, 1.0f}, {300, 100});
  AddWord(*AddStretched(*next, "Label"), "CONTINUE", 48);
  ui.losePanel->SetActive(false);
  return ui;
}

}  // namespace game::scenes
