/*
 * Records and runs the GPU work behind painting. initTextures prepares a surface that has its
 * textures: it clears them and draws the UV islands. paint then takes three passes: it stamps the
 * mask, copies it to the support texture and grows it into the extend texture. Both draw with the
 * same material, so each sets the "_PrepareUV" switch for itself, and both leave the shared
 * command list empty.
 */
#include "game/presentation/paint_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "game/presentation/paintable.h"

namespace game {
namespace {

struct PaintIds {
  engine::PropertyId prepareUV = engine::Shader::PropertyToID("_PrepareUV");
  engine::PropertyId position = engine::Shader::PropertyToID("_PainterPosition");
  engine::PropertyId hardness = engine::Shader::PropertyToID("_Hardness");
  engine::PropertyId strength = engine::Shader::PropertyToID("_Strength");
  engine::PropertyId radius = engine::Shader::PropertyToID("_Radius");
  engine::PropertyId blendOp = engine::Shader::PropertyToID("_BlendOp");
  engine::PropertyId color = engine::Shader::PropertyToID("_PainterColor");
  engine::PropertyId mainTex = engine::Shader::PropertyToID("_MainTex");
  engine::PropertyId offsetUV = engine::Shader::PropertyToID("_OffsetUV");
  engine::PropertyId uvIslands = engine::Shader::PropertyToID("_UVIslands");
};

// The ids are looked up at the first call rather than during static initialisation, and shared
// from then on.
const PaintIds& Ids() {
  static const PaintIds ids;
  return ids;
}

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void PaintManager::Awake() {
  Singleton::Awake();
  paintMaterial_ = std::make_shared<engine::Material>(texturePaint, "PaintMaterial");
  extendMaterial_ = std::make_shared<engine::Material>(extendIslands, "ExtendMaterial");
  command_ = engine::CommandList("CommmandBuffer - " + gameObject().name());
}

// Null when the surface has no renderer, its object has no mesh filter, or the filter holds no
// mesh.
std::shared_ptr<engine::Mesh> PaintManager::MeshOf(const Paintable& paintable) {
  const engine::Renderer* r = paintable.getRenderer();
  if (r == nullptr) return nullptr;
  const auto* filter = r->gameObject().GetComponent<engine::MeshFilter>();
  return filter != nullptr ? filter->sharedMesh : nullptr;
}

// Needs a renderer: both callers come here only with a mesh from MeshOf, which is null without
// one.
void PaintManager::DrawSurface(const Paintable& paintable,
                               const std::shared_ptr<engine::Mesh>& mesh) {
  command_.DrawMesh(mesh, paintable.getRenderer()->transform().localToWorldMatrix(), paintMaterial_,
                    0);
}

void PaintManager::initTextures(Paintable& paintable) {
  if (!paintable.ready() || !paintMaterial_) return;
  // New textures start clear, whatever the memory they were given held.
  for (const auto& t : {paintable.getMask(), paintable.getExtend(), paintable.getSupport(),
                        paintable.getUVIslands()}) {
    command_.SetRenderTarget(t);
    command_.ClearRenderTarget(false, true, glm::vec4(0.0f));
  }
  paintMaterial_->SetFloat(Ids().prepareUV, 1.0f);
  command_.SetRenderTarget(paintable.getUVIslands());
  // Without a mesh the islands texture stays clear, but the clears recorded above still run.
  if (std::shared_ptr<engine::Mesh> mesh = MeshOf(paintable)) DrawSurface(paintable, mesh);
  engine::Graphics::ExecuteCommandList(command_);
  command_.Clear();
}

void PaintManager::paint(Paintable& paintable, const glm::vec3& pos, float radius, float hardness,
                         float strength, std::optional<glm::vec4> color) {
  if (!paintable.ready() || !paintMaterial_) return;
  const std::shared_ptr<engine::Mesh> mesh = MeshOf(paintable);
  if (!mesh) return;
  const PaintIds& id = Ids();
  paintMaterial_->SetFloat(id.prepareUV, 0.0f);
  paintMaterial_->SetVector(id.position, glm::vec4(pos, 0.0f));
  paintMaterial_->SetFloat(id.hardness, hardness);
  paintMaterial_->SetFloat(id.strength, strength);
  paintMaterial_->SetFloat(id.radius, radius);
  // Earlier paint is handed to the shader as the support copy, because a pass should not sample
  // the mask it is drawing into.
  paintMaterial_->SetTexture(id.mainTex, paintable.getSupport());
  paintMaterial_->SetColor(id.color, color.value_or(kRed));
  extendMaterial_->SetFloat(id.offsetUV, paintable.extendsIslandOffset);
  extendMaterial_->SetTexture(id.uvIslands, paintable.getUVIslands());

  command_.SetRenderTarget(paintable.getMask());
  DrawSurface(paintable, mesh);
  command_.SetRenderTarget(paintable.getSupport());
  // Must follow the stamp: the copy then includes it, and the next stamp builds on all the paint
  // so far.
  command_.CopyTexture(paintable.getMask(), paintable.getSupport());
  command_.SetRenderTarget(paintable.getExtend());
  // Reads the finished mask, so it too comes after the stamp; the mask itself stays ungrown, and
  // growth does not add up from stamp to stamp.
  command_.Blit(paintable.getMask(), paintable.getExtend(), extendMaterial_);
  engine::Graphics::ExecuteCommandList(command_);
  command_.Clear();
}

}  // namespace game
