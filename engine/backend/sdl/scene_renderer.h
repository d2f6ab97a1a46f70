#pragma once
// Draws what the world holds into a frame target: every camera in depth order with its sky, its
// meshes (opaque first, then transparent ones far to near) and its particles. While it is open
// it also runs the world's command lists on the GPU, at once, into their own textures.

#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/gl_util.h"
#include "engine/backend/sdl/gpu_cache.h"
#include "engine/backend/sdl/gpu_commands.h"
#include "engine/backend/sdl/shaders.h"
#include "engine/core/world.h"

namespace engine {
class Camera;
class RenderService;
struct DrawItem;
struct RenderCommand;
}  // namespace engine

namespace engine::backend {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Makes its vertex arrays and buffers and runs `world`'s command lists from now until it is
  // destroyed; needs a current context. Each shader is built the first time something is drawn
  // with it.
  bool Open(World& world);
  // One frame of the world into `screen`.
  void Draw(World& world, const FrameTarget& screen);

  [[nodiscard]] TextureCache& textures() { return textures_; }
  [[nodiscard]] GpuCommands& commands() { return commands_; }
  [[nodiscard]] size_t drawCalls() const { return drawCalls_; }

 private:
  struct Lights {
    glm::vec3 ambient{0.2f};
    int count = 0;
    glm::vec4 vector[kMaxLights]{};
    glm::vec4 color[kMaxLights]{};
  };
  struct View {
    glm::mat4 viewProj{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
  };

  void GatherLights(World& world);
  void DrawCamera(RenderService& service, const Camera& camera, const FrameTarget& screen);
  void Clear(const Camera& camera, const View& view);
  void DrawSky(const Material& sky, const View& view, const glm::mat4& inverseViewProj);
  void DrawMesh(const GpuMesh& mesh, int submesh, const Material& material, const glm::mat4& model,
                const View& view);
  void DrawParticles(RenderService& service, const Camera& camera, const View& view);
  void SetLights(const Program& p) const;
  void BindTexture(const Program& p, const std::shared_ptr<Texture>& texture);

  ShaderLibrary shaders_;
  MeshCache meshes_;
  TextureCache textures_;
  GpuCommands commands_{meshes_, textures_};
  World* world_ = nullptr;  // whose command lists run here
  Lights lights_;
  GLuint emptyVao_ = 0;
  GLuint particleVao_ = 0;
  GLuint particleVbo_ = 0;
  std::vector<float> particleVertices_;
  size_t drawCalls_ = 0;
  bool open_ = false;
};

}  // namespace engine::backend
