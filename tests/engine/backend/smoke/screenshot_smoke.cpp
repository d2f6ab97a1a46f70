// Screenshot smoke test: opens a real window (under Xvfb in CI), draws a small scene built
// here, writes the frame as a PNG through the same path the game's --screenshot takes, reads
// the file back and checks that the picture is not blank and that each thing placed in the
// scene shows where it was placed.
//
//   screenshot_smoke OUT.png     exit status 0 when every check holds

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <stb_image.h>

#include "engine/audio/audio.h"
#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/debugpanel/debug_panel.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Mesh;

// A cube of side 2 with its own vertices per face, so it shades flat.
std::shared_ptr<Mesh> Cube() {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;
  const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0},
                                {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const glm::vec3& n : normals) {
    const glm::vec3 u =
        std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::cross(glm::vec3(0, 1, 0), n);
    // Clockwise seen from the front: cross(u, v) points into the cube.
    const glm::vec3 v = glm::cross(u, n);
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const glm::vec3& corner : {n - u + v, n + u + v, n + u - v, n - u - v})
      vertices.push_back(corner);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>("cube");
  mesh->SetVertices(vertices);
  mesh->SetTriangles(indices);
  mesh->RecalculateNormals();
  return mesh;
}

GameObject* AddCube(engine::World& world, const char* name, glm::vec3 position,
                    std::shared_ptr<Material> material, float scale = 1.0f) {
  static const std::shared_ptr<Mesh> cube = Cube();
  GameObject* o = world.CreateObject(name);
  o->transform().SetPosition(position);
  o->transform().SetLocalScale(glm::vec3(scale));
  o->AddComponent<engine::MeshFilter>()->sharedMesh = cube;
  o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

std::shared_ptr<Material> Colored(const char* shader, glm::vec4 color) {
  auto material = std::make_shared<Material>(shader);
  material->SetColor(color);
  return material;
}

// An element of `size` whose centre sits `centre` pixels from the screen's bottom-left corner
// (the overlay canvas has no scaler, so one canvas unit is one pixel).
GameObject* Element(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
  GameObject* o = engine::CreateUiObject(name, &parent->transform());
  auto* rt = o->GetComponent<engine::RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return o;
}

engine::Image* Box(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size,
                   glm::vec4 color) {
  auto* image = Element(name, parent, centre, size)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // top row first, as the file holds it

  // Screen point (origin bottom-left) to a pixel colour, 0..255 per channel.
  [[nodiscard]] glm::ivec3 At(glm::vec2 screen) const {
    const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
    const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

int failures = 0;

void Check(bool ok, const char* what, glm::ivec3 seen = {-1, -1, -1}) {
  if (ok) return;
  ++failures;
  if (seen.x >= 0)
    std::fprintf(stderr, "FAILED: %s (pixel %d %d %d)\n", what, seen.x, seen.y, seen.z);
  else
    std::fprintf(stderr, "FAILED: %s\n", what);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "smoke.png";
  engine::World world;

  // A camera looking along +Z at two cubes, under a sky that is bright blue above the horizon
  // and orange below it.
  GameObject* cameraObject = world.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  auto sky = std::make_shared<Material>("Sky", "sky");
  sky->SetColor("_TopColor", {0.1f, 0.4f, 1.0f, 1.0f});
  sky->SetColor("_BottomColor", {1.0f, 0.6f, 0.1f, 1.0f});
  sky->SetVector("_Up", {0, 917.8f, 31.18f, 0});
  engine::RenderSettings::SetSkybox(sky);
  engine::RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.5f, 1.0f});
  GameObject* sun = world.CreateObject("Sun");
  sun->transform().SetEulerAngles({30, 20, 0});
  sun->AddComponent<engine::Light>()->intensity = 0.8f;

  const glm::vec3 redAt{-1.5f, 2.5f, 0.0f};
  const glm::vec3 greenAt{1.5f, -2.5f, 0.0f};
  AddCube(world, "red", redAt, Colored("Standard", {1, 0, 0, 1}));
  AddCube(world, "green", greenAt, Colored("Standard", {0, 1, 0, 1}));
  // A yellow liquid filled to half the cube's height: its top half is cut away.
  const glm::vec3 liquidAt{1.8f, 2.5f, 0.0f};
  auto liquid = std::make_shared<Material>("Liquid");
  liquid->SetColor("_BaseColor", {1, 1, 0, 1});
  liquid->SetFloat("_LiquidAmount", 0.5f);
  AddCube(world, "liquid", liquidAt, liquid);
  // A suit dissolved all the way (threshold 1) does not show at all.
  const glm::vec3 dissolvedAt{-2.0f, -1.0f, 0.0f};
  auto suit = Colored("Dissolve", {1, 1, 1, 1});
  suit->SetFloat("_Threshold", 1.0f);
  AddCube(world, "suit", dissolvedAt, suit, 0.5f);
  // A silhouette is one flat colour whatever the light does.
  const glm::vec3 silhouetteAt{2.4f, -0.3f, 0.0f};
  AddCube(world, "silhouette", silhouetteAt, Colored("Silhouette", {0.4f, 0.1f, 0.5f, 1}), 0.5f);

  // The interface: a magenta bar filled to half its width from the left; a hole (a mask whose
  // shape is not shown) with an inverted white cover that shows only outside the hole, as the
  // cut-out transition does; and a label in Latin and Chinese letters.
  GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Image* bar = Box("bar", canvas, {360, 1150}, {400, 60}, {1, 0, 1, 1});
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  engine::Image* hole = Box("hole", canvas, {360, 200}, {200, 200}, {1, 1, 1, 1});
  hole->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  engine::Image* cover = Box("cover", &hole->gameObject(), {100, 100}, {400, 300}, {1, 1, 1, 1});
  cover->stencilInverted = true;
  auto* label = Element("label", canvas, {360, 640}, {600, 120})->AddComponent<engine::Text>();
  label->text = "<b>Serum</b> \xe5\x8f\x98\xe5\xbc\x82";
  label->fontSize = 64;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = {0, 0, 0, 1};

  engine::backend::WindowOptions options;
  options.hidden = true;
  options.sound = false;
  options.frames = 3;
  options.screenshotPath = out;
  const int status = engine::backend::RunWindowed(world, options);
  if (status != 0) {
    std::fprintf(stderr, "FAILED: the window did not draw (status %d)\n", status);
    return 1;
  }

  Picture pic;
  int channels = 0;
  unsigned char* data = stbi_load(out.c_str(), &pic.width, &pic.height, &channels, 4);
  if (data == nullptr) {
    std::fprintf(stderr, "FAILED: %s is not a readable PNG\n", out.c_str());
    return 1;
  }
  pic.rgba.assign(data, data + static_cast<size_t>(pic.width) * pic.height * 4);
  stbi_image_free(data);
  Check(pic.width == 720 && pic.height == 1280, "the picture has the logical size 720 x 1280");

  // Not blank: many distinct colours.
  std::vector<int> seen;
  for (size_t i = 0; i < pic.rgba.size(); i += 4 * 97) {
    const int c = pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2];
    if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
  }
  Check(seen.size() > 20, "the picture is not blank");

  const glm::vec3 red = camera->WorldToScreenPoint(redAt);
  const glm::vec3 green = camera->WorldToScreenPoint(greenAt);
  const glm::ivec3 r = pic.At(red);
  const glm::ivec3 g = pic.At(green);
  Check(r.x > 100 && r.y < 60 && r.z < 60, "the red cube shows where it stands", r);
  Check(g.y > 100 && g.x < 60 && g.z < 60, "the green cube shows where it stands", g);
  const glm::vec3 liquidScreen = camera->WorldToScreenPoint(liquidAt);
  const glm::ivec3 wet = pic.At(glm::vec2(liquidScreen) - glm::vec2(0, 60));
  const glm::ivec3 dry = pic.At(glm::vec2(liquidScreen) + glm::vec2(0, 60));
  Check(wet.x > 150 && wet.y > 150 && wet.z < 80, "the liquid fills the bottom half", wet);
  Check(dry.z > 150 && dry.x < 120, "above the liquid's level the sky shows", dry);
  const glm::ivec3 dissolved = pic.At(camera->WorldToScreenPoint(dissolvedAt));
  Check(!(dissolved.x > 200 && dissolved.y > 200 && dissolved.z > 200),
        "a fully dissolved suit is gone", dissolved);
  const glm::ivec3 flat = pic.At(camera->WorldToScreenPoint(silhouetteAt));
  Check(std::abs(flat.x - 102) <= 2 && std::abs(flat.y - 26) <= 2 && std::abs(flat.z - 128) <= 2,
        "the silhouette is its flat colour", flat);
  const glm::ivec3 top = pic.At({360, 1270});
  const glm::ivec3 bottom = pic.At({360, 10});
  Check(top.z > top.x + 60, "the sky is blue at the top", top);
  Check(bottom.x > bottom.z + 60, "the sky is orange at the bottom", bottom);

  // The bar: filled on its left half only.
  const glm::ivec3 barFilled = pic.At({200, 1150});
  const glm::ivec3 barEmpty = pic.At({520, 1150});
  Check(barFilled.x > 200 && barFilled.z > 200 && barFilled.y < 60, "the bar's filled half shows",
        barFilled);
  Check(!(barEmpty.x > 200 && barEmpty.z > 200 && barEmpty.y < 60), "the bar's empty half is empty",
        barEmpty);
  // The cut-out: white around the hole, the scene through it.
  const glm::ivec3 aroundHole = pic.At({200, 330});
  const glm::ivec3 inHole = pic.At({360, 200});
  Check(aroundHole.x > 240 && aroundHole.y > 240 && aroundHole.z > 240,
        "the inverted cover shows outside the hole", aroundHole);
  Check(!(inHole.x > 240 && inHole.y > 240 && inHole.z > 240),
        "the inverted cover leaves the hole open", inHole);
  // The label: dark strokes in its band, on both the Latin and the Chinese side.
  int darkLatin = 0;
  int darkChinese = 0;
  for (int x = 60; x < 660; x += 2)
    for (int y = 600; y < 690; y += 2) {
      const glm::ivec3 p = pic.At({x, y});
      if (p.x + p.y + p.z < 120) ++(x < 410 ? darkLatin : darkChinese);
    }
  Check(darkLatin > 100, "the label's Latin letters show");
  Check(darkChinese > 100, "the label's Chinese letters show");

  // A window on screen is drawn into straight, not through a frame target: it shows the same
  // picture, scaled to the window, with black bars beside it once the window is wider.
  {
    engine::backend::Frontend frontend(world);
    engine::backend::WindowOptions shownOptions;
    shownOptions.sound = false;
    shownOptions.windowHeight = 640;
    shownOptions.vsync = false;
    Check(frontend.Open(shownOptions), "a window on screen opens");
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 560, 640);
    for (int i = 0; i < 3; ++i) {
      (void)frontend.PumpEvents();
      (void)frontend.Frame(1.0f / 60.0f);
    }
    frontend.CaptureWindowOnNextFrame();
    (void)frontend.Frame(1.0f / 60.0f);
    glm::ivec2 size;
    const std::vector<uint8_t> shown = frontend.TakeWindowCapture(size);
    Check(size.x > size.y * 720 / 1280 + 40, "the window is wider than its picture");
    // The picture's height fills the window; its width is centred.
    const float scale = static_cast<float>(size.y) / 1280.0f;
    const float left = (static_cast<float>(size.x) - 720.0f * scale) / 2.0f;
    const auto at = [&](glm::vec2 screen) {
      const int x = std::clamp(static_cast<int>(left + screen.x * scale), 0, size.x - 1);
      const int y = std::clamp(static_cast<int>(screen.y * scale), 0, size.y - 1);
      const uint8_t* q = &shown[(static_cast<size_t>(y) * size.x + x) * 4];
      return glm::ivec3(q[0], q[1], q[2]);
    };
    const glm::vec2 points[] = {glm::vec2(red), glm::vec2(green), {360, 1270}, {360, 10},
                                {200, 1150},    {200, 330},       {360, 200}};
    for (const glm::vec2& p : points) {
      const glm::ivec3 window = at(p);
      const glm::ivec3 file = pic.At(p);
      Check(
          std::abs(window.x - file.x) + std::abs(window.y - file.y) + std::abs(window.z - file.z) <
              60,
          "the window shows what the screenshot shows", window);
    }
    const size_t middle = static_cast<size_t>(size.y / 2) * size.x;
    for (const size_t i : {middle * 4, (middle + size.x - 1) * 4})
      Check(shown.size() > i + 2 && shown[i] + shown[i + 1] + shown[i + 2] == 0,
            "the bars beside the picture are black");
  }

  // Pointer and keys: window events reach the game's pointer in screen pixels, and a key or a
  // hold in the top-left corner opens the debug panel, whose visibility event the game sees.
  {
    engine::World inputWorld;
    engine::backend::Frontend frontend(inputWorld);
    engine::backend::WindowOptions inputOptions;
    inputOptions.hidden = true;
    inputOptions.sound = false;
    Check(frontend.Open(inputOptions), "a window for input opens");
    std::vector<bool> shown;
    inputWorld.Service<engine::DebugPanel>().visibilityChanged.Subscribe(
        [&](bool visible) { shown.push_back(visible); });
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    const auto mouse = [](Uint32 type, int x, int y) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    };
    const auto frame = [&] {
      (void)frontend.PumpEvents();
      (void)frontend.Frame(1.0f / 60.0f);
    };
    mouse(SDL_MOUSEBUTTONDOWN, w / 4, h * 3 / 4);
    frame();
    const engine::Input& input = inputWorld.Service<engine::Input>();
    Check(input.down(), "a click presses the game's pointer");
    Check(std::abs(input.position().x - 180) < 3 && std::abs(input.position().y - 320) < 3,
          "the click lands a quarter across and a quarter up the 720 x 1280 screen");
    mouse(SDL_MOUSEBUTTONUP, w / 4, h * 3 / 4);
    frame();
    Check(input.up(), "releasing the button releases the pointer");

    mouse(SDL_MOUSEBUTTONDOWN, 4, 4);  // hold in the top-left corner for more than a second
    for (int i = 0; i < 70; ++i) frame();
    mouse(SDL_MOUSEBUTTONUP, 4, 4);
    frame();
    Check(shown == std::vector<bool>{true}, "holding the top-left corner opens the debug panel");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F1;
    SDL_PushEvent(&key);
    frame();
    Check(shown == (std::vector<bool>{true, false}), "F1 closes the debug panel");
  }

  // Sound: a source's play reaches the audio device (SDL's silent driver where there is none).
  {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::World soundWorld;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Beep";
    for (int i = 0; i < 22050; ++i) clip->samples.push_back(0.5f * std::sin(i * 0.06f));
    auto* source = soundWorld.CreateObject("beeper")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    engine::backend::Frontend frontend(soundWorld);
    engine::backend::WindowOptions soundOptions;
    soundOptions.hidden = true;
    Check(frontend.Open(soundOptions), "a window with sound opens");
    (void)frontend.Frame(1.0f / 60.0f);
    Check(frontend.soundsPlaying() == 0, "nothing sounds before a source plays");
    source->Play();
    (void)frontend.Frame(1.0f / 60.0f);
    Check(frontend.soundsPlaying() == 1, "a played source sounds");
  }

  if (failures > 0) return 1;
  std::printf("screenshot smoke test passed: %s\n", out.c_str());
  return 0;
}
