#pragma once
// A recorded list of drawing commands (render into a texture, draw a mesh with a material,
// copy a texture). Recording draws nothing: executing a list runs its commands at once, in
// order, on the render service's executor (the GPU's in a window, else the CPU), and the service
// keeps them for tests to read until the backend takes them. The shaders lists know are in
// command_list_shaders.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

enum class RenderCommandType : uint8_t {
  SetRenderTarget,
  ClearRenderTarget,
  DrawMesh,
  CopyTexture,
  Blit  // the source drawn over the whole destination through a material
};

// One command; only the fields of its type are meaningful.
struct RenderCommand {
  RenderCommandType type = RenderCommandType::DrawMesh;
  std::shared_ptr<RenderTexture> target;  // SetRenderTarget; null: the screen
  bool clearDepth = true;                 // ClearRenderTarget
  bool clearColor = true;
  glm::vec4 color{0.0f};
  std::shared_ptr<Mesh> mesh;  // DrawMesh
  glm::mat4 matrix{1.0f};      // local to world
  std::shared_ptr<Material> material;
  int submesh = 0;
  std::shared_ptr<Texture> source;       // CopyTexture, Blit
  std::shared_ptr<Texture> destination;  // Blit: always a render texture
};

class CommandList {
 public:
  explicit CommandList(std::string name = {}) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  void ClearRenderTarget(bool clearDepth, bool clearColor, const glm::vec4& color);
  // Ignored without a mesh or a material.
  void DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix,
                std::shared_ptr<Material> material, int submesh = 0);
  // Ignored without both textures.
  void CopyTexture(std::shared_ptr<Texture> source, std::shared_ptr<Texture> destination);
  // Draws `source` over the whole of `destination` through `material`, whose shader reads the
  // source as "_MainTex". Ignored without the textures or the material.
  void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> destination,
            std::shared_ptr<Material> material);
  // Forgets the recorded commands so the list can be recorded again.
  void Clear() { commands_.clear(); }

  [[nodiscard]] const std::vector<RenderCommand>& commands() const { return commands_; }

 private:
  std::string name_;
  std::vector<RenderCommand> commands_;
};

class Graphics {
 public:
  // Issues the list's commands, in order, to the current world's render service. The list may
  // be cleared or reused right after.
  static void ExecuteCommandList(const CommandList& list);
};

}  // namespace engine
