#pragma once
// Command lists run on the GPU, at once, into the render textures' frame targets (the texture
// cache's, so the scene samples what they drew). It follows engine/render/command_list_shaders.h
// as the CPU execution does.
//
// Most stamps change a small patch of a large texture. The executor remembers which target
// was last made whole from which source (a copy, or the islands grown from it) and which
// texels of that source were written since, and brings such a target up to date by redoing
// only what those texels reach. Anything it cannot follow (another source, new islands, a
// texture the CPU drew) is redone whole. Where a patch lies wholly inside the UV islands, growing
// them changes nothing and is a plain copy: the executor keeps which tiles of an islands texture
// are wholly inside.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/gpu_cache.h"
#include "engine/backend/sdl/gpu_command_programs.h"
#include "engine/render/command_executor.h"
#include "engine/render/command_list_shaders.h"

namespace engine::backend {

class GpuCommands final : public CommandExecutor {
 public:
  GpuCommands(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}
  ~GpuCommands() override;

  // Makes its vertex array and framebuffer; needs a current context. The programs are built
  // when the first list runs (a program that does not build leaves lists undrawn, with its
  // message on stderr once).
  bool Open();
  void Execute(const std::vector<RenderCommand>& commands) override;
  [[nodiscard]] Texture ReadPixels(const RenderTexture& texture) override;
  void Finish() override { glFinish(); }
  // Something other than a command list drew all of `texture` (a camera into its target).
  void NoteDrawn(const std::shared_ptr<Texture>& texture);

 private:
  enum class Made : uint8_t { Unknown, Copy, Extend };
  // How a target's whole content came about, and what changed in its source since.
  struct Origin {
    Made made = Made::Unknown;
    std::weak_ptr<const Texture> from;
    std::weak_ptr<const Texture> islands;
    uint64_t islandsWrites = 0;
    int reach = 0;
    TexelRect stale;  // texels of `from` written since
  };
  struct Record {
    std::weak_ptr<const Texture> texture;
    uint64_t writes = 0;
    Origin origin;
  };

  Record& RecordOf(const std::shared_ptr<Texture>& texture);
  // Notes that `rect` of `texture` was written by anything but the remake of its origin.
  void Written(const std::shared_ptr<Texture>& texture, const TexelRect& rect);
  void Remade(const std::shared_ptr<Texture>& texture, const TexelRect& rect, Origin origin);
  // The texels of `to` that must be redone to remake `wanted`; all of it unless it can follow.
  TexelRect ToRedo(const std::shared_ptr<RenderTexture>& to, const Origin& wanted);
  void Sweep();
  // Whether every texel of `rect` lies inside the islands (`writes`: their current state).
  [[nodiscard]] bool InsideIslands(const std::shared_ptr<Texture>& islands, uint64_t writes,
                                   const TexelRect& rect);

  void Clear(const RenderCommand& c, const std::shared_ptr<RenderTexture>& target);
  void Paint(const RenderCommand& c, const std::shared_ptr<RenderTexture>& target);
  void Copy(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& destination);
  void CopyInto(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& to);
  void Extend(const RenderCommand& c, const std::shared_ptr<RenderTexture>& to);
  // A framebuffer to read `texture` from: its own target's, or a spare one it is attached to.
  GLuint ReadFramebuffer(const std::shared_ptr<Texture>& texture);

  MeshCache& meshes_;
  TextureCache& textures_;
  CommandPrograms programs_;
  GLuint emptyVao_ = 0;
  GLuint readFbo_ = 0;
  std::unordered_map<const Texture*, Record> records_;
  // Per islands texture: 1 for each kIslandTile-square tile whose texels are all inside.
  static constexpr int kIslandTile = 32;
  struct IslandTiles {
    std::weak_ptr<const Texture> islands;
    uint64_t writes = 0;
    int columns = 0;
    std::vector<uint8_t> whole;
  };
  std::unordered_map<const Texture*, IslandTiles> islandTiles_;
  size_t sweepAt_ = 64;
  bool open_ = false;
  bool programsBuilt_ = false;
  bool programsFailed_ = false;
};

}  // namespace engine::backend
