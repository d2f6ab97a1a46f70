/*
 * Turns a capture request into a picture shown by one interface image. A request points the camera
 * at a fresh target and starts a routine, which at the end of the frame copies the target,
 * registers the copy under a name and hands a sprite of that name to the next image. Two counters,
 * filled and still waiting, decide whether another request fits.
 */
#include "game/debugtools/screen_shot_handler.h"

#include <cstdio>
#include <string>

#include "engine/backend/sprite_textures.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/command_list.h"

namespace game {

void ScreenShotHandler::Awake() {
  Instance = this;
  _camera = gameObject().GetComponent<engine::Camera>();
}

void ScreenShotHandler::TakeSHOT() {
  TakeScreenShot(engine::Screen::width(), engine::Screen::height());
}

void ScreenShotHandler::TakeScreenshot_static(int width, int height) {
  if (ScreenShotHandler* handler = Instance.Get()) handler->TakeScreenShot(width, height);
}

bool ScreenShotHandler::TakeScreenShot(int width, int height) {
  engine::Camera* camera = _camera.Get();
  if (camera == nullptr || width <= 0 || height <= 0) return false;
  // Waiting captures count as taken places: with 3 images, 1 filled and 2 waiting, 1 + 2 reaches 3
  // and the request is refused.
  if (index_ + pending_ >= static_cast<int>(s_renderer.size())) {
    std::fprintf(stderr, "ScreenShotHandler: all %zu images are filled; no capture taken\n",
                 s_renderer.size());
    return false;
  }
  auto target = std::make_shared<engine::RenderTexture>(width, height, "ScreenShotTarget", 16);
  camera->targetTexture = target;
  ++pending_;
  StartRoutine(Capture(std::move(target)));
  return true;
}

engine::Routine ScreenShotHandler::Capture(std::shared_ptr<engine::RenderTexture> target) {
  // The camera has drawn into its target by the end of the frame.
  co_yield engine::WaitEndOfFrame{};
  // No wait lies between this and the increment of index_, so no request can see the place as
  // free.
  --pending_;
  const int slot = index_;
  const std::string name = "ScreenShot_" + std::to_string(id().index) + "_" + std::to_string(slot);
  auto picture =
      std::make_shared<engine::RenderTexture>(target->width(), target->height(), name, 0);
  engine::CommandList copy("ScreenShot");
  copy.CopyTexture(target, picture);
  engine::Graphics::ExecuteCommandList(copy);
  engine::World::Current().Service<engine::SpriteTextures>().Register(name, picture);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->size =
      glm::vec2(static_cast<float>(target->width()), static_cast<float>(target->height()));
  sprite->textureName = name;
  if (engine::Image* image = s_renderer[static_cast<size_t>(slot)].Get()) image->sprite = sprite;
  captures_.push_back(std::move(picture));
  ++index_;
  // A later request may have given the camera its own target, which must stay.
  if (engine::Camera* camera = _camera.Get(); camera != nullptr && camera->targetTexture == target)
    camera->targetTexture = nullptr;
}

std::shared_ptr<engine::RenderTexture> ScreenShotHandler::capture(int i) const {
  if (i < 0 || i >= static_cast<int>(captures_.size())) return nullptr;
  return captures_[static_cast<size_t>(i)];
}

}  // namespace game
