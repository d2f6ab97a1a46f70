#pragma once
// A loaded scene: the root objects it owns. Scenes are built by builder functions from the
// world's build list; see World::LoadScene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] const std::string& name() const { return name_; }
  // Position in the build list; -1 for the keep-across-loads scene.
  [[nodiscard]] int buildIndex() const { return buildIndex_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class World;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds the content of a scene: creates its objects and wires them. Creation and enable
// steps run after the builder returns, in build order.
using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous load. Progress climbs to exactly 0.9 and holds there while
// activation is not allowed; once allowed, the scene is built at the end of that frame.
struct AsyncLoad {
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
  std::vector<std::function<void()>> completed;  // run after the new scene is built
};

}  // namespace engine
