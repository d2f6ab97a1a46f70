/*
 * Holds a world's cameras and particle systems as non-owning pointers, runs command lists and
 * builds each camera's sorted draw list. Two stage hooks drive the per-frame work: one advances
 * the particles, the other empties the record of executed commands. Execute runs a list on the
 * executor or the CPU and then appends its commands to that record, where they stay until
 * TakeExecuted or the next frame's hook empties it. CollectDrawList gathers from the world on each
 * call and keeps nothing between calls.
 */
#include "engine/render/render_service.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_software.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Compares pointers without following them and keeps the order of what remains; an item that is
// not in the list changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

}  // namespace

RenderService::RenderService(World& world) : world_(&world) {
  // Both hooks capture `this`, so their ids are kept for the destructor, which must remove them
  // before the service is gone.
  hook_ = world.AddStageHook(FrameStage::Animation, [this] { StepParticles(); });
  frameHook_ = world.AddStageHook(FrameStage::Time, [this] { executed_.clear(); });
}

RenderService::~RenderService() {
  world_->RemoveStageHook(hook_);
  world_->RemoveStageHook(frameHook_);
}

RenderService& RenderService::Get() {
  return World::Current().Service<RenderService>();
}

// ---- Cameras -----------------------------------------------------------------------------

void RenderService::Register(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
}

void RenderService::Unregister(Camera& camera) {
  Remove(cameras_, &camera);
}

std::vector<Camera*> RenderService::CamerasByDepth() const {
  std::vector<Camera*> sorted = cameras_;
  // Stable, so cameras of equal depth keep their enabling order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return sorted;
}

Camera* RenderService::mainCamera() const {
  Camera* only = nullptr;
  int matches = 0;
  for (Camera* c : cameras_) {
    if (!c->gameObject().CompareTag("MainCamera")) continue;
    only = c;
    ++matches;
  }
  // With one match or none the answer is already known, which spares the walk over all loaded
  // objects.
  if (matches <= 1) return only;
  // Several: the first in hierarchy order, which the enabling order need not be.
  Camera* first = nullptr;
  world_->ForEachLoadedObject([&](GameObject& o) {
    // A return here only leaves the callback, so once a camera is found the remaining objects are
    // still visited and skipped.
    if (first != nullptr || !o.CompareTag("MainCamera")) return;
    for (Camera* c : o.GetComponents<Camera>())
      if (c->isActiveAndEnabled()) {
        first = c;
        return;
      }
  });
  return first;
}

// ---- Particles ---------------------------------------------------------------------------

void RenderService::Register(ParticleSystem& system) {
  if (std::find(particles_.begin(), particles_.end(), &system) == particles_.end())
    particles_.push_back(&system);
}

void RenderService::Unregister(ParticleSystem& system) {
  Remove(particles_, &system);
}

void RenderService::StepParticles() {
  // Particles cannot disable each other, but a snapshot keeps this safe if that changes.
  const std::vector<ParticleSystem*> systems = particles_;
  for (ParticleSystem* p : systems) {
    // The clock is chosen per system, then scaled by its own speed: a 0.02 s frame at
    // simulationSpeed 0.5 advances it by 0.01 s.
    const float delta = p->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    p->Advance(delta * p->simulationSpeed);
  }
}

// ---- Command lists -----------------------------------------------------------------------

void RenderService::Execute(const CommandList& list) {
  if (executor_ != nullptr) {
    executor_->Execute(list.commands());
  } else {
    ExecuteOnCpu(list.commands());
  }
  // Recorded whichever side ran the list, so executed() reads the same with or without an
  // executor.
  executed_.insert(executed_.end(), list.commands().begin(), list.commands().end());
}

Texture RenderService::ReadPixels(const RenderTexture& texture) const {
  if (executor_ != nullptr) return executor_->ReadPixels(texture);
  Texture out(texture.width(), texture.height(), texture.name());
  // A texture the CPU has not drawn into skips the copy, and the caller gets the new texture of
  // the same size as constructed.
  if (const Texture* image = texture.cpuDrawn() ? texture.imageIfMade() : nullptr)
    (void)out.SetPixels(image->pixels());
  return out;
}

std::vector<RenderCommand> RenderService::TakeExecuted() {
  std::vector<RenderCommand> taken = std::move(executed_);
  // A moved-from vector has unspecified contents; clearing it makes the record surely empty for
  // the next Execute.
  executed_.clear();
  return taken;
}

// ---- Drawing -----------------------------------------------------------------------------

std::vector<DrawItem> RenderService::CollectDrawList(const Camera& camera) const {
  std::vector<DrawItem> items;
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  for (const Renderer* r : world_->FindObjectsByType<Renderer>()) {
    if (!r->isActiveAndEnabled() || r->shadowsOnly) continue;
    const int layer = r->gameObject().layer();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Layer 5 tests mask bit 32.
    if (layer < 0 || layer > 31 || (camera.cullingMask & (1u << layer)) == 0) continue;
    const Mesh* mesh = r->drawnMesh();
    if (mesh == nullptr) continue;
    const glm::mat4 matrix = r->transform().localToWorldMatrix();
    // A projection on the view direction, not a straight-line distance: negative behind the
    // camera, and unchanged by a sideways offset.
    const float distance = glm::dot(r->bounds().center - eye, forward);
    // Materials beyond the submesh count and submeshes beyond the material list yield no item.
    const size_t parts =
        std::min(r->sharedMaterials.size(), static_cast<size_t>(mesh->subMeshCount()));
    for (size_t s = 0; s < parts; ++s) {
      const Material* m = r->sharedMaterials[s].get();
      if (m == nullptr) continue;
      items.push_back({r, mesh, m, static_cast<int>(s), matrix, distance});
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    const int qa = a.material->renderQueue();
    const int qb = b.material->renderQueue();
    const bool ta = a.material->isTransparent();
    const bool tb = b.material->isTransparent();
    // True only when b is the transparent one, which puts opaque items first whatever their
    // queues.
    if (ta != tb) return tb;
    if (qa != qb) return qa < qb;
    // Opaque items of one queue compare as equal, so the stable sort leaves them in the order they
    // were gathered.
    if (!ta) return false;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    // Far before near, so nearer surfaces blend over farther ones: distance 8 is drawn before
    // distance 3.
    return a.distance > b.distance;
  });
  return items;
}

}  // namespace engine
