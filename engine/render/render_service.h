#pragma once
// The world's rendering data: enabled cameras and particle systems, the commands executed
// from command lists (and what runs them), and the draw list the backend walks for each camera.
//
// Frame stage: particle systems advance at the animation stage (9), so what the late update
// and the backend see has this frame's particles.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/command_executor.h"
#include "engine/render/command_list.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class ParticleSystem;
class Renderer;

// One mesh part to draw: submesh `submesh` of `mesh` with `material`.
struct DrawItem {
  const Renderer* renderer = nullptr;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int submesh = 0;
  glm::mat4 matrix{1.0f};  // local to world
  float distance = 0.0f;   // from the camera to the renderer's bounds centre, along forward
};

class RenderService : public WorldService {
 public:
  explicit RenderService(World& world);
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  // The current world's service.
  [[nodiscard]] static RenderService& Get();

  // ---- Cameras ----
  [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }  // enabling order
  [[nodiscard]] std::vector<Camera*> CamerasByDepth() const;
  [[nodiscard]] Camera* mainCamera() const;

  // ---- Particles ----
  [[nodiscard]] const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }

  // ---- Command lists ----
  // Runs the list at once: on the executor when one is set, else on the CPU.
  void Execute(const CommandList& list);
  // A GPU's executor while it can run lists (the window backend); null: back to the CPU. The
  // executor must outlive its time here.
  void SetExecutor(CommandExecutor* executor) { executor_ = executor; }
  [[nodiscard]] CommandExecutor* executor() const { return executor_; }
  // What `texture` holds, read from wherever the lists drew it (tests, tools).
  [[nodiscard]] Texture ReadPixels(const RenderTexture& texture) const;
  // Everything executed this frame and not yet taken, in order; a new frame starts it afresh, so
  // a run with nothing to take it never piles it up.
  [[nodiscard]] const std::vector<RenderCommand>& executed() const { return executed_; }
  // Hands the executed commands over (the backend, once per draw).
  [[nodiscard]] std::vector<RenderCommand> TakeExecuted();

  // ---- Drawing ----
  // What `camera` draws: enabled renderers on active objects in its culling mask with a mesh
  // and a material, one item per submesh that has a material. Opaque items come first, by
  // queue, in hierarchy order; then transparent ones by queue, sorting order, and from far to
  // near.
  [[nodiscard]] std::vector<DrawItem> CollectDrawList(const Camera& camera) const;

  // ---- Used by the components ----
  void Register(Camera& camera);
  void Unregister(Camera& camera);
  void Register(ParticleSystem& system);
  void Unregister(ParticleSystem& system);

 private:
  void StepParticles();

  World* world_;
  World::HookId hook_;
  World::HookId frameHook_;
  std::vector<Camera*> cameras_;
  std::vector<ParticleSystem*> particles_;
  std::vector<RenderCommand> executed_;
  CommandExecutor* executor_ = nullptr;
};

}  // namespace engine
