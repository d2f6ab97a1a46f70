#pragma once
// Runs the camera rig once a frame at the end of the late-update stage (10), after every
// component's late update (followers have moved) and before rendering: every enabled virtual
// camera updates its pose, then every brain picks its live camera and writes its Camera.

#include <vector>

#include "engine/core/world.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

class CameraService : public WorldService {
 public:
  explicit CameraService(World& world);
  ~CameraService() override;
  CameraService(const CameraService&) = delete;
  CameraService& operator=(const CameraService&) = delete;

  // The live virtual camera: highest priority, then most recently activated; null for none.
  [[nodiscard]] VirtualCamera* Live() const;
  [[nodiscard]] const std::vector<VirtualCamera*>& virtualCameras() const { return cameras_; }
  [[nodiscard]] const std::vector<CameraBrain*>& brains() const { return brains_; }

  // ---- Used by the components ----
  void Register(VirtualCamera& camera);
  void Unregister(VirtualCamera& camera);
  void Register(CameraBrain& brain);
  void Unregister(CameraBrain& brain);
  [[nodiscard]] uint64_t NextActivation() { return ++activations_; }

 private:
  void Step();

  World* world_;
  World::HookId hook_;
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  uint64_t activations_ = 0;
};

}  // namespace engine
