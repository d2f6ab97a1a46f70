#pragma once
// A mesh players can paint on: it owns the paint's render textures (the painted mask, the mask
// grown over the UV seams, where the UV islands lie, and a copy the next stamp reads) and shows
// the grown mask through its material's "_MaskTexture". PaintManager draws into them.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace game {

struct PaintableFields {
  float extendsIslandOffset = 1.0f;  // texels the mask grows over island borders
};

class Paintable : public engine::Behaviour<Paintable>, public PaintableFields {
 public:
  using Fields = PaintableFields;
  static constexpr int TEXTURE_SIZE = 1024;

  // The textures are made at the first frame, cleared, and (re)made after a re-enable: a
  // surface disabled once would otherwise show released textures.
  void Start() override { SetUp(); }
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& getMask() const { return mask_; }
  [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& getUVIslands() const {
    return uvIslands_;
  }
  [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& getExtend() const { return extend_; }
  [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& getSupport() const {
    return support_;
  }
  [[nodiscard]] engine::Renderer* getRenderer() const { return rend_.Get(); }
  [[nodiscard]] bool ready() const { return mask_ != nullptr; }

 private:
  void SetUp();
  void Release();

  std::shared_ptr<engine::RenderTexture> mask_;
  std::shared_ptr<engine::RenderTexture> extend_;
  std::shared_ptr<engine::RenderTexture> uvIslands_;
  std::shared_ptr<engine::RenderTexture> support_;
  engine::Ref<engine::Renderer> rend_;
  bool started_ = false;
};

}  // namespace game
