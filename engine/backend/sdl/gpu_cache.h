#pragma once
// GPU copies of the engine's meshes and textures, uploaded on first use and again whenever
// their version changes, dropped when their source is gone or has not been drawn for a while.
//
// Sources are told apart by ownership, not by address alone: a freed mesh's address may be
// reused by a new one of the same version. A shared mesh or texture is checked through a weak
// reference; a renderer's own posed mesh through a handle to its renderer.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/gl_util.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::backend {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  bool hasNormals = false;
  std::vector<SubMesh> subMeshes;
  Bounds bounds;
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The GPU copy of what `renderer` draws this frame; null when there is nothing to draw.
  const GpuMesh* ForRenderer(const Renderer& renderer, const Mesh& mesh);
  // The GPU copy of a shared mesh (command lists).
  const GpuMesh* ForShared(const std::shared_ptr<Mesh>& mesh);
  // Drops entries whose source is gone or that were not drawn for `maxIdleFrames` frames.
  void EndFrame(int maxIdleFrames = 120);
  [[nodiscard]] size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    GpuMesh gpu;
    std::weak_ptr<const Mesh> shared;  // set for shared meshes
    Ref<Renderer> owner;               // set for a renderer's own mesh
    const Mesh* mesh = nullptr;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
  };
  const GpuMesh* Use(const void* key, const Mesh& mesh, const std::weak_ptr<const Mesh>* shared,
                     const Renderer* owner);
  static void Upload(Entry& entry, const Mesh& mesh);
  static void Release(Entry& entry);

  std::unordered_map<const void*, Entry> entries_;
  uint64_t frame_ = 1;
};

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture to sample for `texture`: its uploaded pixels, or for a render texture the
  // colour of its frame target. 0 for null.
  GLuint Sample(const std::shared_ptr<Texture>& texture);
  // The frame target a render texture is drawn into, made transparent black on first use.
  FrameTarget* Target(const std::shared_ptr<RenderTexture>& texture);
  // The target made for `texture`, if there is one.
  [[nodiscard]] FrameTarget* Existing(const RenderTexture& texture);
  // A target the engine draws on the CPU (paint) shows its CPU image: uploaded when changed.
  void UploadCpuImage(const RenderTexture& texture, FrameTarget& target);
  void EndFrame(int maxIdleFrames = 120);

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    GLuint texture = 0;
    std::unique_ptr<FrameTarget> target;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
  };
  Entry& Slot(const std::shared_ptr<Texture>& texture);

  std::unordered_map<const Texture*, Entry> entries_;
  uint64_t frame_ = 1;
};

}  // namespace engine::backend
