// The map scene "Progression": the winding path of levels with its numbered points, boss stands
// and bosses, the player's token, the scrolling camera over the sea and islands, the map's
// buttons and the collection book. It has no game controller; its components read the saved
// values themselves.

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/art/map_art.h"
#include "game/fight/fight_data.h"
#include "game/fight/opponent_bodies.h"
#include "game/presentation/coin_data.h"
#include "game/progression/parallax_background.h"
#include "game/progression/path.h"
#include "game/progression/progression_player.h"
#include "game/scenes/book_build.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/progression_build.h"
#include "game/scenes/debug_build.h"
#include "game/scenes/scenes.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// The map's coin counter, top left where neither the map's buttons nor the open book's title
// and close control stand. It is also the book's wallet, on a canvas above the book, so the
// balance the player sees on the map and in the book is one label.
CoinData* AddWallet() {
  engine::GameObject* canvas = AddCanvas("Wallet", 35);
  canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1.0f;
  engine::GameObject* wallet = AddElement(*canvas, "Wallet", {0, 1}, {220, 76}, {135, -60});
  AddImage(*wallet, {0.1f, 0.05f, 0.2f, 0.55f})->raycastTarget = false;
  engine::GameObject* icon = AddElement(*wallet, "WalletCoin", {0, 0.5f}, {60, 60}, {36, 0});
  engine::Image* coin = AddImage(*icon, glm::vec4(1.0f));
  coin->sprite = CoinSprite();
  coin->raycastTarget = false;
  engine::Text* label =
      AddText(*AddElement(*wallet, "WalletLabel", {0.5f, 0.5f}, {140, 76}, {30, 0}), "0", 44);
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1.0f};
  label->outlineWidth = 3.0f;
  auto* data = wallet->AddComponent<CoinData>();
  data->_coin = label;
  return data;
}

// A bright day: a soft sky, a warm sun from behind the camera's left shoulder.
engine::Light* AddDaylight() {
  auto sky = std::make_shared<engine::Material>("Sky", "MapSky");
  sky->SetColor("_TopColor", {0.45f, 0.75f, 1.0f, 1.0f});
  sky->SetColor("_BottomColor", {0.85f, 0.95f, 1.0f, 1.0f});
  engine::RenderSettings::SetSkybox(sky);
  engine::GameObject* sun = engine::World::Current().CreateObject("Sun");
  sun->transform().SetEulerAngles({55.0f, 30.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.97f, 0.9f, 1.0f};
  light->intensity = 0.9f;  // the book dims it to 0.75 while open and gives back 0.9
  return light;
}

// The camera looks down the path at an angle, so the token stands in the lower part of the
// view and several points ahead show; the scroller moves it along z only.
void AddMapCamera() {
  engine::GameObject* camera = AddMainCamera();
  camera->transform().SetPosition({0.0f, kCameraHeight, -6.0f});
  camera->transform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
}

// The templates wait under an inactive holder: copies of them come out active.
struct MapTemplates {
  engine::GameObject* point = nullptr;
  engine::GameObject* circle = nullptr;
  engine::GameObject* environment = nullptr;
};

// A level point: its disc, a sparkle for boss points, and its number on a label that faces
// the camera (a hundred canvas units to a world unit).
engine::GameObject* BuildPointTemplate(engine::GameObject& holder) {
  engine::GameObject* point = holder.AddChild("Point");
  art::AddLevelPointMesh(*point);
  auto* sparkle = point->AddComponent<engine::ParticleSystem>();
  sparkle->playOnAwake = false;
  sparkle->startLifetime = engine::ParticleRange(0.6f, 1.1f);
  sparkle->startSpeed = engine::ParticleRange(0.3f, 0.7f);
  sparkle->startSize = engine::ParticleRange(0.05f, 0.1f);
  sparkle->startColor = {1.0f, 0.9f, 0.4f, 1.0f};
  sparkle->rateOverTime = 6.0f;
  sparkle->shape = engine::ParticleShape::Sphere;
  sparkle->shapeRadius = 0.3f;
  sparkle->gravityModifier = -0.03f;  // they drift up

  engine::GameObject* label = point->AddChild("Label");
  label->transform().SetLocalPosition({0.0f, 0.32f, 0.0f});
  label->transform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
  label->transform().SetLocalScale(glm::vec3(0.01f));
  engine::RectTransform::Ensure(*label).SetSizeDelta({90.0f, 60.0f});
  label->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  engine::Text* text = AddText(*AddStretched(*label, "Number"), "", 46);
  text->color = {1.0f, 1.0f, 1.0f, 1.0f};
  text->outlineColor = {0.18f, 0.1f, 0.35f, 1.0f};
  text->outlineWidth = 5.0f;
  return point;
}

MapTemplates BuildTemplates() {
  engine::GameObject* holder = engine::World::Current().CreateObject("MapTemplates");
  holder->SetActive(false);
  MapTemplates t;
  t.point = BuildPointTemplate(*holder);
  t.circle = holder->AddChild("Circle");
  art::AddBossStandMesh(*t.circle);
  t.environment = holder->AddChild("Environment");
  art::BuildMapScenery(*t.environment);
  return t;
}

// The thirteen boss records: the fight's own body rows of the boss levels, so a boss on the map
// wears what it fights in.
std::vector<engine::Ref<BodyData>> BossRecords(GameAssets& assets) {
  auto* owner =
      engine::World::Current().CreateObject("BossRecords")->AddComponent<OpponentBodies>();
  owner->Build(LoadEnemyTables(FightDataPath("enemies.json")), assets.mutations.table());
  const std::vector<engine::Ref<BodyData>> rows = owner->bodies();
  std::vector<engine::Ref<BodyData>> bosses;
  for (int k = 0; k < kBossCount && !rows.empty(); ++k)
    bosses.push_back(
        rows[static_cast<size_t>(std::min<int>(4 * k + 2, static_cast<int>(rows.size()) - 1))]);
  return bosses;
}

Progression::Path* AddPath(GameAssets& assets, const MapTemplates& templates, const MapUi& ui) {
  engine::World& w = engine::World::Current();
  engine::GameObject* dummies = w.CreateObject("Dummies");
  dummies->transform().SetLocalScale(glm::vec3(kBossParentScale));
  engine::GameObject* object = w.CreateObject("Path");
  // The path's plane lies face up: its (x, y) is the world's (x, z).
  object->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  auto* shape = object->AddComponent<engine::SpriteShapeController>();
  shape->spriteShape = art::MapPathProfile();
  shape->splineDetail = 12;
  const std::vector<glm::vec2> points = MapPathPoints();
  for (size_t i = 0; i < points.size(); ++i)
    shape->spline.InsertPointAt(static_cast<int>(i), {points[i].x, points[i].y, 0.0f});
  shape->spline.SmoothTangents();

  auto* path = object->AddComponent<Progression::Path>();
  path->shapeController = shape;
  path->point = templates.point;
  path->circle = templates.circle;
  path->circlePoint = art::BossConnectorProfile();
  path->bossMaterial = art::BossPointMaterials();
  path->enemiesDataByIndex = BossRecords(assets);
  path->isEnemyInstantiated.assign(kBossCount, false);
  path->Dummies = dummies;
  path->environment = templates.environment;
  path->minReach = -3.0f;
  path->maxReach = 14.0f;
  path->_pokedex = ui.bookButton;
  path->_tapIntro = ui.tapIntro;
  return path;
}

ParallaxBackground* AddScroller(const MapUi& ui) {
  engine::GameObject* background = engine::World::Current().CreateObject("Background");
  art::BuildMapSea(*background);
  auto* scroller = background->AddComponent<ParallaxBackground>();
  scroller->toBotbutton = ui.toBotButton;
  scroller->parallaxEffectMultiplier = {0.0f, 0.6f};
  scroller->reach = 22.0f;
  return scroller;
}

ProgressionPlayer* AddToken(CutOut* transition, const MapUi& ui) {
  engine::GameObject* token = engine::World::Current().CreateObject("Token");
  token->transform().SetLocalScale(glm::vec3(kTokenScale));
  art::BuildMapToken(*token);
  auto* player = token->AddComponent<ProgressionPlayer>();
  player->cutout = transition;
  player->nextLevelLabel = ui.nextLevelLabel;
  return player;
}

}  // namespace

std::vector<glm::vec2> MapPathPoints() {
  // A cheerful zig-zag forward: a long swing left and right with a quicker wobble on top, so
  // neighbouring points never line up.
  std::vector<glm::vec2> points;
  points.reserve(kMapPoints);
  for (int i = 0; i < kMapPoints; ++i) {
    const auto f = static_cast<float>(i);
    const float x = 1.55f * std::sin(0.62f * f + 0.4f) + 0.3f * std::sin(1.7f * f);
    points.emplace_back(x, 1.0f + kPointSpacing * f);
  }
  return points;
}

void BuildProgression(engine::Scene&, GameAssets& assets) {
  engine::Light* sun = AddDaylight();
  AddMapCamera();
  const MapTemplates templates = BuildTemplates();
  const MapUi ui = BuildMapUi();
  CoinData* wallet = AddWallet();
  // The next-level step closes the transition; its end opens the laboratory.
  CutOut* transition = AddTransition();
  transition->onComplete.AddListener(transition, &CutOut::ToMain);

  AddPath(assets, templates, ui);
  // The scroller starts before the token, which then puts the camera's lower edge on its point.
  ParallaxBackground* scroller = AddScroller(ui);
  ProgressionPlayer* token = AddToken(transition, ui);
  // The book spends from the map's wallet, dims the sun while open and takes over the hint that
  // points at its button.
  BookLinks book;
  book.wallet = wallet;
  book.tapTutorial = ui.tapIntro;
  book.light = sun;
  BindMapUi(ui, *scroller, *token, AddCollectionBook(assets, ui.mapInput, book));
  AddDebugTools(assets);
}

}  // namespace game::scenes
