/*
 * Appends one command per accepted call, in call order, and hands a finished list to the current
 * world's render service. Each command starts from its defaults and then gets its type and the
 * fields that type uses. The list shares ownership of the meshes, materials and textures it names,
 * so they live at least until it is cleared or destroyed.
 */
#include "engine/render/command_list.h"

#include "engine/core/world.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"

namespace engine {

// A null target is recorded rather than refused, since it selects the screen.
void CommandList::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  RenderCommand& c = commands_.emplace_back();
  c.type = RenderCommandType::SetRenderTarget;
  c.target = std::move(target);
}

void CommandList::ClearRenderTarget(bool clearDepth, bool clearColor, const glm::vec4& color) {
  RenderCommand& c = commands_.emplace_back();
  c.type = RenderCommandType::ClearRenderTarget;
  c.clearDepth = clearDepth;
  c.clearColor = clearColor;
  c.color = color;
}

void CommandList::DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix,
                           std::shared_ptr<Material> material, int submesh) {
  // Checked before anything is appended, so a refused call leaves no half-filled command behind.
  if (mesh == nullptr || material == nullptr) return;
  RenderCommand& c = commands_.emplace_back();
  c.type = RenderCommandType::DrawMesh;
  c.mesh = std::move(mesh);
  c.matrix = matrix;
  c.material = std::move(material);
  c.submesh = submesh;
}

void CommandList::CopyTexture(std::shared_ptr<Texture> source,
                              std::shared_ptr<Texture> destination) {
  if (source == nullptr || destination == nullptr) return;
  RenderCommand& c = commands_.emplace_back();
  c.type = RenderCommandType::CopyTexture;
  c.source = std::move(source);
  c.destination = std::move(destination);
}

void CommandList::Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> destination,
                       std::shared_ptr<Material> material) {
  if (source == nullptr || destination == nullptr || material == nullptr) return;
  RenderCommand& c = commands_.emplace_back();
  c.type = RenderCommandType::Blit;
  c.source = std::move(source);
  c.destination = std::move(destination);
  c.material = std::move(material);
}

void Graphics::ExecuteCommandList(const CommandList& list) {
  // The world is looked up here and not while recording, so a list can be filled before any world
  // exists.
  World::Current().Service<RenderService>().Execute(list);
}

}  // namespace engine
