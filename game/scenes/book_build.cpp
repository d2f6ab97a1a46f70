/*
 * Builds the whole collection book in code and returns its PokeDexCharacter, hidden.
 * AddCollectionBook makes the canvas and the panel tree, and the Add helpers hang parts on it and
 * write references to them into the book's fields, passing objects along in a Panel. Creation
 * order is drawing order, so the card with the carousel comes before the models' picture and the
 * front after it. AddCarousel must run before AddParticle, which uses p.carousel, and the book
 * component must exist before the helpers that fill it. The star pictures are painted here, pixel
 * by pixel.
 */
#include "game/scenes/book_build.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/backend/sprite_textures.h"
#include "engine/core/world.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/book_entries.h"
#include "game/progression/book_model_view.h"
#include "game/progression/book_records.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

constexpr int kStarsPerRow = 5;
constexpr float kCardSpacing = 300.0f;
const glm::vec4 kPanelColor{0.16f, 0.10f, 0.30f, 1.0f};
const glm::vec4 kGold{1.0f, 0.82f, 0.18f, 1.0f};
const glm::vec4 kWhite{1.0f};

// ---- Pictures ----

// Inside a five-pointed star of outer radius 1 centred on the origin (even-odd test).
bool InStar(glm::vec2 p) {
  std::array<glm::vec2, 10> corner;
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.6283185 make a full turn, starting on the positive y axis; even corners are
    // the tips and odd ones the notches at 0.45 of the radius.
    const float angle = 1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float radius = i % 2 == 0 ? 1.0f : 0.45f;
    corner[static_cast<size_t>(i)] = radius * glm::vec2(std::cos(angle), std::sin(angle));
  }
  bool inside = false;
  for (size_t i = 0, j = 9; i < 10; j = i++) {
    const glm::vec2 a = corner[i], b = corner[j];
    // An edge counts when its ends lie on different sides of p.y and the crossing is to the right
    // of p. The first test also keeps a level edge, with b.y - a.y of 0, away from the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// A star picture: gold up to `filled` of its width (0.5 for the half star), dim beyond.
engine::SpriteRef StarSprite(const std::string& name, float filled) {
  engine::World& w = engine::World::Current();
  auto& atlas = w.Service<engine::SpriteAtlas>();
  // The name is the key: a second call with the same name returns the first picture whatever
  // `filled` is, so a new fill needs a new name.
  if (engine::SpriteRef known = atlas.Find(name)) return known;
  constexpr int kPixels = 64;
  auto texture = std::make_shared<engine::Texture>(kPixels, kPixels, name);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      // Pixel centres map to -1..1: column 0 gives 0.5 / 32 - 1 = -0.984 and column 63 gives
      // 0.984.
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (0.5f * kPixels) - 1.0f;
      // The factor 1.08 draws the star at 1 / 1.08, about 0.93 of the half width, so the tips stay
      // clear of the picture's edge.
      if (!InStar(p * 1.08f)) continue;
      // For the half star, column 31 gives 31.5 / 64 = 0.492 and is gold, column 32 gives 0.508
      // and is dim.
      const bool lit = (static_cast<float>(x) + 0.5f) / kPixels <= filled;
      // Ranges from 0.7 at p.y = -1 to 1.0 at p.y = 1; the dim part is left unshaded.
      const float shade = 0.85f + 0.15f * p.y;
      texture->SetPixel(
          x, y,
          lit ? glm::vec4(glm::vec3(kGold) * shade, 1.0f) : glm::vec4(0.35f, 0.3f, 0.45f, 0.9f));
    }
  }
  texture->Apply();
  // The texture is registered under the same name the sprite carries in textureName; the two must
  // match for the sprite to find its picture.
  w.Service<engine::SpriteTextures>().Register(name, texture);
  engine::Sprite s;
  s.name = name;
  s.size = glm::vec2(kPixels);
  s.textureName = name;
  return atlas.Add(std::move(s));
}

// A rounded button picture of `color` with `text` written over it.
engine::SpriteRef ButtonSprite(const std::string& name, const glm::vec4& color,
                               const std::string& text) {
  FaceStyle style;
  style.pixels = {300, 110};
  style.radius = 40.0f;
  style.color = color;
  style.rimColor = glm::vec4(glm::vec3(color) * 0.6f, 1.0f);
  style.rim = 6.0f;
  style.shade = 0.2f;
  engine::SpriteCaption caption;
  caption.text = text;
  caption.outlineWidth = 3.0f;
  caption.outlineColor = glm::vec4(glm::vec3(color) * 0.4f, 1.0f);
  return FaceSprite(name, style, caption);
}

engine::SpriteRef CardSprite() {
  FaceStyle style;
  style.pixels = {240, 400};
  style.radius = 36.0f;
  // The face is white so that the tint given to the card's image decides the colour; AddCard
  // derives that tint from the entry.
  style.color = kWhite;
  style.rimColor = {0.85f, 0.85f, 0.9f, 1.0f};
  style.rim = 8.0f;
  style.shade = 0.25f;
  return FaceSprite("BookCard", style);
}

engine::SpriteRef DiscSprite() {
  FaceStyle style;
  style.pixels = {96, 96};
  // Half of the 96-pixel side, which rounds the square into a circle.
  style.radius = 48.0f;
  style.color = kWhite;
  style.rimColor = {1.0f, 1.0f, 1.0f, 1.0f};
  style.rim = 5.0f;
  return FaceSprite("BookDisc", style);
}

// ---- The models' layer ----

// The layer named for the book's models: defined on first use in a free slot from the top.
int BookLayer() {
  constexpr const char* kName = "BookModels";
  int layer = engine::LayerMask::NameToLayer(kName);
  if (layer >= 0) return layer;
  // Slots 0 to 5 are not taken. With no empty slot above them the models fall back to layer 0 and
  // share it with whatever else is there.
  for (layer = engine::LayerMask::kLayerCount - 1; layer > 5; --layer) {
    if (engine::LayerMask::LayerToName(layer).empty()) {
      engine::LayerMask::Define(layer, kName);
      return layer;
    }
  }
  return 0;
}

// ---- Parts of the panel ----

// The book's tree: the backdrop (root) holds the scaled panel, in drawing order the card with
// the carousel, the models' picture, then the front with everything drawn over the models.
struct Panel {
  // Panel owns nothing: it is a local of AddCollectionBook that hands the objects from one helper
  // to the next, null until the step that makes them.
  engine::GameObject* root = nullptr;
  engine::GameObject* scaler = nullptr;
  engine::GameObject* card = nullptr;
  engine::GameObject* front = nullptr;
  engine::GameObject* carousel = nullptr;
  PokeDexCharacter* book = nullptr;
};

void AddTitle(Panel& p) {
  engine::GameObject* title = AddElement(*p.card, "BookTitle", {0.5f, 1.0f}, {520, 70}, {0, -70});
  engine::Text* label = AddText(*title, "COLLECTION", 52);
  label->color = kGold;
  label->outlineWidth = 3.0f;
  label->outlineColor = {0.3f, 0.15f, 0.0f, 1.0f};
}

// The wallet's label is on the panel; its data sits on the book's always-active canvas, so it
// has read the balance before the book first opens and works out its prices.
void AddWallet(Panel& p, engine::GameObject& canvas) {
  engine::GameObject* wallet =
      AddElement(*p.front, "BookWallet", {1.0f, 1.0f}, {200, 64}, {-130, -150});
  AddImage(*wallet, {0.0f, 0.0f, 0.0f, 0.35f});
  engine::GameObject* coin = AddElement(*wallet, "BookWalletCoin", {0, 0.5f}, {44, 44}, {32, 0});
  AddImage(*coin, kGold)->sprite = DiscSprite();
  engine::GameObject* text =
      AddElement(*wallet, "BookWalletLabel", {0.5f, 0.5f}, {130, 56}, {24, 0});
  engine::Text* label = AddText(*text, "0", 36);
  engine::GameObject* holder = canvas.AddChild("BookWalletData");
  holder->transform().SetSiblingIndex(0);  // created and enabled before the book itself
  auto* data = holder->AddComponent<CoinData>();
  data->_coin = label;
  p.book->_coinData = data;
}

void AddClose(Panel& p) {
  engine::GameObject* close = AddElement(*p.front, kBookClose, {1.0f, 1.0f}, {84, 84}, {-40, -40});
  FaceStyle style;
  style.pixels = {96, 96};
  style.radius = 48.0f;
  style.color = {0.9f, 0.25f, 0.3f, 1.0f};
  style.rimColor = kWhite;
  style.rim = 6.0f;
  engine::SpriteCaption caption;
  caption.text = "X";
  engine::Button* button = AddButton(*close, kWhite);
  // The cast relies on AddButton giving the button an Image as its target graphic. The image is
  // white so the red face keeps its own colour.
  static_cast<engine::Image*>(button->targetGraphic.Get())->sprite =
      FaceSprite("BookCloseFace", style, caption);
  PokeDexCharacter* book = p.book;
  button->onClick.AddListener(book, &PokeDexCharacter::Hide);
}

// One carousel card: its picture, the animal's badge and name; the model stands in front.
engine::RectTransform* AddCard(engine::GameObject& content, const BookEntry& entry) {
  const std::string name(ToString(entry.animal));
  engine::GameObject* item =
      AddElement(content, "BookEntry_" + name, {0.5f, 0.5f}, {240, 400}, {0, 0});
  item->transform().SetLocalScale(glm::vec3(0.6f));
  // Mixing in 55 percent white makes a pale card: a channel of 0.2 becomes 0.2 * 0.45 + 0.55 =
  // 0.64.
  const glm::vec4 tint = glm::mix(entry.color, kWhite, 0.55f);
  AddImage(*AddStretched(*item, "Card"), tint)->sprite = CardSprite();
  engine::GameObject* badge = AddElement(*item, "Badge", {0.0f, 1.0f}, {56, 56}, {40, -40});
  AddImage(*badge, entry.color)->sprite = DiscSprite();
  AddText(*badge, name.substr(0, 1), 28)->outlineWidth = 2.0f;
  engine::GameObject* caption = AddElement(*item, "Name", {0.5f, 1.0f}, {150, 50}, {28, -40});
  // Long names get a smaller size so they fit beside the badge.
  const int size = std::min(30, static_cast<int>(260.0f / static_cast<float>(name.size())));
  engine::Text* label = AddText(*caption, name, size);
  label->color = glm::vec4(glm::vec3(entry.color) * 0.55f, 1.0f);
  return &engine::RectTransform::Ensure(*item);
}

void AddCarousel(Panel& p, const BookEntries& entries, GameAssets& assets) {
  engine::GameObject* viewport =
      AddElement(*p.card, kBookCarousel, {0.5f, 1.0f}, {660, 440}, {0, -410});
  AddImage(*viewport, {1.0f, 1.0f, 1.0f, 0.06f});
  viewport->AddComponent<engine::Mask>();
  p.carousel = viewport;
  engine::GameObject* content = AddElement(*viewport, "BookCarouselContent", {0.5f, 0.5f}, {0, 0});
  auto* records = p.root->AddComponent<BookRecords>();
  PokeDexCharacter& book = *p.book;
  const MutationsTable& table = assets.mutations.table();
  // One pass adds one item to characters, _bodyData and _MutationsData, so index i means the same
  // entry in the three lists. Keep the pushes together when changing the loop.
  for (size_t i = 0; i < entries.entries.size(); ++i) {
    const BookEntry& entry = entries.entries[i];
    book.characters.emplace_back(AddCard(*content, entry));
    // The mutations table is indexed by the animal's own number, not by the entry's place in the
    // book, so entries can be listed in a different order.
    const ActionMutantData& parts = table[static_cast<size_t>(Index(entry.animal))];
    BodyData* record = records->Add();
    for (BodyType type : kBodyTypes)
      record->Slot(type) = parts._Parts[static_cast<size_t>(Index(type))];
    book._bodyData.emplace_back(record);
    book._MutationsData.push_back(parts);
  }
  const int n = static_cast<int>(book.characters.size());
  // The first fill: entries 0 and 1, and the last entry, each on its own card.
  const int firsts[3] = {0, std::min(1, n - 1), n - 1};
  // With five entries these are 0, 1 and 4; with two, 0, 1 and 1; with one, 0 three times.
  for (size_t i = 0; i < 3; ++i)
    book.positions[i] = &book.characters[static_cast<size_t>(firsts[i])]->gameObject();
  book._position = {0.0f, -175.0f, 0.0f};
  book._scale = 140.0f;
  book.toScale = 1.0f;
  book.duration = 0.25f;
  book.ease = engine::Ease::OutBack;

  auto* carousel = viewport->AddComponent<engine::ScrollView>();
  carousel->content = content;
  carousel->viewport = &engine::RectTransform::Ensure(*viewport);
  carousel->spacing = kCardSpacing;
  book._magnetic = carousel;
  // The lambda refers to the component itself, not the local Panel, so the end of this function
  // does not affect it; book and scroll view sit in the same tree. The selected index is dropped
  // because ShowData is called without it.
  carousel->onSelectionChanged.AddListener([&book](int) { book.ShowData(); });
}

// The models' own camera and the picture it draws into, over the cards.
void AddModelView(Panel& p, int layer) {
  // Made directly in the world, not under the book, so hiding the book does not switch this object
  // off. The camera therefore starts disabled.
  engine::GameObject* cameraObject = engine::World::Current().CreateObject("BookCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  // Alpha 0 lets the cards beneath show wherever no model is drawn.
  camera->backgroundColor = glm::vec4(0.0f);
  camera->depth = 10.0f;
  camera->SetEnabled(false);
  engine::GameObject* picture = AddStretched(*p.scaler, "BookModels");
  engine::Image* image = AddImage(*picture, kWhite);
  // The picture covers the panel, so it must let touches through to the carousel under it.
  image->raycastTarget = false;
  auto* view = picture->AddComponent<BookModelView>();
  view->camera = camera;
  view->picture = image;
  view->layer = layer;
}

// A label over a row of stars, the stars returned in order.
std::vector<engine::Ref<engine::Image>> AddStarRow(engine::GameObject& parent, const char* name,
                                                   const char* title, float y) {
  engine::GameObject* row = AddElement(parent, name, {0.5f, 0.5f}, {600, 70}, {0, y});
  engine::GameObject* caption = AddElement(*row, "Title", {0.0f, 0.5f}, {200, 60}, {110, 0});
  engine::Text* label = AddText(*caption, title, 32);
  label->alignment = engine::TextAnchor::MiddleLeft;
  std::vector<engine::Ref<engine::Image>> stars;
  for (int i = 0; i < kStarsPerRow; ++i) {
    // Centres run from 250 to 530 in steps of 70, so 62-wide stars leave gaps of 8 and the last
    // ends at 561 of the row's 600.
    engine::GameObject* star = AddElement(*row, "Star" + std::to_string(i), {0.0f, 0.5f}, {62, 62},
                                          {250.0f + 70.0f * static_cast<float>(i), 0});
    engine::Image* image = AddImage(*star, kWhite);
    image->raycastTarget = false;
    stars.emplace_back(image);
  }
  return stars;
}

void AddStars(Panel& p) {
  engine::GameObject* rows = AddElement(*p.front, "BookStars", {0.5f, 0.5f}, {600, 240}, {0, -150});
  AddImage(*rows, {0.0f, 0.0f, 0.0f, 0.2f});
  PokeDexCharacter& book = *p.book;
  book.health = AddStarRow(*rows, "HealthRow", "HEALTH", 75);
  book.armStrength = AddStarRow(*rows, "ArmRow", "ARMS", 0);
  book.legStrength = AddStarRow(*rows, "LegRow", "LEGS", -75);
  book.fullStar = StarSprite("BookStarFull", 1.0f);
  book.halfStar = StarSprite("BookStarHalf", 0.5f);
}

void AddAction(Panel& p) {
  PokeDexCharacter& book = *p.book;
  engine::GameObject* level = AddElement(*p.front, "BookLevel", {0.5f, 0.0f}, {400, 56}, {0, 290});
  book._level = AddText(*level, "", 40);
  book._level->outlineWidth = 2.0f;

  engine::GameObject* action =
      AddElement(*p.front, kBookUpgrade, {0.5f, 0.0f}, {300, 110}, {0, 190});
  engine::Button* button = AddButton(*action, kWhite);
  // The book gets the very image the button uses as its target graphic, so swapping its sprite
  // changes the button's face among the four pictures below.
  book._purchase = static_cast<engine::Image*>(button->targetGraphic.Get());
  button->onClick.AddListener(&book, &PokeDexCharacter::Upgrade);
  book.upgradeNormal = ButtonSprite("BookUpgradeNormal", {0.3f, 0.8f, 0.35f, 1.0f}, "UPGRADE");
  book.upgradeDisabled = ButtonSprite("BookUpgradeDisabled", {0.5f, 0.5f, 0.55f, 1.0f}, "UPGRADE");
  book.upgradeRV = ButtonSprite("BookUpgradeVideo", {1.0f, 0.55f, 0.15f, 1.0f}, "FREE UPGRADE");
  book.unlock = ButtonSprite("BookUnlockVideo", {0.2f, 0.55f, 1.0f, 1.0f}, "UNLOCK");
  engine::GameObject* price = AddElement(*action, "BookPrice", {0.5f, 0.0f}, {240, 50}, {0, -30});
  book._levelUpgrade = AddText(*price, "", 36);
  book._levelUpgrade->outlineWidth = 2.0f;
  book._upgradeColor = kGold;
  book._upgradeDisabledColor = {0.75f, 0.45f, 0.45f, 1.0f};

  // This notice and the MAX LEVEL label take the same place as the upgrade button, so both start
  // hidden; showing one calls for hiding the others.
  engine::GameObject* locked =
      AddElement(*p.front, "BookNotAvailable", {0.5f, 0.0f}, {520, 110}, {0, 190});
  AddImage(*locked, {0.0f, 0.0f, 0.0f, 0.35f});
  engine::GameObject* condition = AddStretched(*locked, "BookUnlockCondition");
  book._levelUnlock = AddText(*condition, "", 38);
  locked->SetActive(false);
  book._notAvailable = locked;

  engine::GameObject* top =
      AddElement(*p.front, "BookMaxLevel", {0.5f, 0.0f}, {400, 110}, {0, 190});
  engine::Text* maxLabel = AddText(*top, "MAX LEVEL", 48);
  maxLabel->color = kGold;
  maxLabel->outlineWidth = 3.0f;
  top->SetActive(false);
  book._maxLevel = top;
}

void AddParticle(Panel& p, int layer) {
  engine::GameObject* object = p.carousel->AddChild("BookParticle");
  object->SetLayer(layer);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->looping = false;
  particles->playOnAwake = false;
  particles->duration = 0.6f;
  particles->rateOverTime = 0.0f;
  // One burst of 48 at time 0 and no steady rate; maxParticles 64 leaves room for a single full
  // burst, while two overlapping ones would be cut at 64.
  particles->bursts = {{0.0f, 48}};
  particles->startLifetime = {0.5f, 1.0f};
  particles->startSpeed = {250.0f, 500.0f};
  particles->startSize = {10.0f, 22.0f};
  particles->startColor = kGold;
  particles->shape = engine::ParticleShape::Sphere;
  particles->shapeRadius = 40.0f;
  particles->maxParticles = 64;
  particles->gravityModifier = 30.0f;
  particles->material = std::make_shared<engine::Material>("Particle", "BookSparks");
  p.book->_particle = particles;
}

void AddTutorial(Panel& p, engine::GameObject* tapTutorial) {
  engine::GameObject* group = AddStretched(*p.front, "BookTutorial");
  FaceStyle style;
  style.pixels = {340, 80};
  style.radius = 40.0f;
  style.color = {1.0f, 1.0f, 1.0f, 0.92f};
  style.rimColor = kGold;
  style.rim = 5.0f;
  engine::SpriteCaption caption;
  caption.color = {0.25f, 0.1f, 0.4f, 1.0f};
  caption.text = "TAP TO UPGRADE";
  engine::GameObject* upgrade =
      AddElement(*group, "BookUpgradeHint", {0.5f, 0.0f}, {340, 80}, {0, 400});
  engine::Image* upgradeImage = AddImage(*upgrade, kWhite);
  upgradeImage->sprite = FaceSprite("BookUpgradeHint", style, caption);
  // The hint must not catch the tap it asks for.
  upgradeImage->raycastTarget = false;
  upgrade->SetActive(false);
  caption.text = "SWIPE FOR MORE";
  engine::GameObject* swipe =
      AddElement(*group, "BookSwipeHint", {0.5f, 1.0f}, {340, 80}, {0, -660});
  engine::Image* swipeImage = AddImage(*swipe, kWhite);
  swipeImage->sprite = FaceSprite("BookSwipeHint", style, caption);
  swipeImage->raycastTarget = false;
  swipe->SetActive(false);
  p.book->upgradeTutorial = upgrade;
  p.book->swipeTutorial = swipe;
  p.book->tapTutorial = tapTutorial;
}

engine::Light* SceneLight() {
  // Returns on the first pass, so with several lights the first one listed is used; with none the
  // result is null.
  for (engine::Light* light : engine::World::Current().FindObjectsByType<engine::Light>(true))
    return light;
  return nullptr;
}

}  // namespace

PokeDexCharacter* AddCollectionBook(GameAssets& assets, engine::GameObject* mapInput,
                                    const BookLinks& links) {
  const BookEntries entries =
      BookEntries::Load(links.entriesPath.empty() ? BookEntries::DefaultPath() : links.entriesPath);
  const int layer = BookLayer();

  engine::GameObject* canvas = AddCanvas("BookCanvas", 30);
  Panel p;
  p.root = AddStretched(*canvas, "Book");
  AddImage(*p.root, {0.05f, 0.02f, 0.1f, 0.7f});
  p.root->SetLayer(layer);
  p.book = p.root->AddComponent<PokeDexCharacter>();
  p.book->initialPrice = entries.initialPrice;
  p.book->_input = mapInput;
  p.book->_light = links.light != nullptr ? links.light : SceneLight();

  p.scaler = AddStretched(*p.root, "BookScaler");
  p.book->_rect = &engine::RectTransform::Ensure(*p.scaler);
  p.card = AddElement(*p.scaler, "BookPanel", {0.5f, 0.5f}, {680, 1180}, {0, 0});
  AddImage(*p.card, kPanelColor);

  AddTitle(p);
  AddCarousel(p, entries, assets);
  AddModelView(p, layer);
  p.front = AddElement(*p.scaler, "BookFront", {0.5f, 0.5f}, {680, 1180}, {0, 0});
  AddStars(p);
  AddAction(p);
  // A wallet from the caller is used as it is; a second CoinData is created just when there is
  // none.
  if (links.wallet != nullptr) {
    p.book->_coinData = links.wallet;
  } else {
    AddWallet(p, *canvas);
  }
  AddClose(p);
  AddParticle(p, layer);
  AddTutorial(p, links.tapTutorial);
  // Hidden last, after the helpers have set the fields, so the book starts closed.
  p.root->SetActive(false);
  return p.book;
}

}  // namespace game::scenes
