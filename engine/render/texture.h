#pragma once
// Textures as data: CPU pixels the backend uploads, and render targets it draws into.
// Both are shared assets (std::shared_ptr), not game objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// RGBA8 pixels, row 0 at the bottom (as the backend uploads them).
class Texture {
 public:
  // Pixels start transparent black. Sizes below 1 become 1.
  Texture(int width, int height, std::string name = {});
  virtual ~Texture() = default;
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  // width*height*4 bytes; empty for a render texture, whose pixels live on the GPU only.
  [[nodiscard]] const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Rejects (returns false) a buffer whose size is not width*height*4.
  bool SetPixels(std::vector<uint8_t> rgba);
  // Colours are 0..1 per channel; reads outside the texture give transparent black, writes
  // outside it are ignored.
  [[nodiscard]] glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const glm::vec4& color);
  void Fill(const glm::vec4& color);
  // Marks the pixels changed so the backend uploads them again; pixel writes are not seen by
  // the backend until then.
  void Apply() { ++version_; }
  [[nodiscard]] uint64_t version() const { return version_; }

 protected:
  struct NoPixels {};
  Texture(int width, int height, std::string name, NoPixels);

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

// A target the backend draws into (a camera's target texture, a command list's render
// target). It can be bound as a material texture like any other texture.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, std::string name = {}, int depthBits = 24)
      : Texture(width, height, std::move(name), NoPixels{}), depthBits_(depthBits) {}

  [[nodiscard]] int depthBits() const { return depthBits_; }

  // The CPU image of the target: what the engine's own command execution (render_software.h)
  // draws, for headless runs and read-backs in tests. Made transparent black on first use.
  [[nodiscard]] Texture& image();
  [[nodiscard]] const Texture* imageIfMade() const { return image_.get(); }
  // Drops the CPU image and marks the target released; it is made again on the next use.
  void Release();
  [[nodiscard]] bool released() const { return released_; }
  // Whether the engine's CPU execution draws this target (paint): the backend then shows the
  // CPU image and leaves the target's GPU draws alone.
  [[nodiscard]] bool cpuDrawn() const { return cpuDrawn_; }
  void MarkCpuDrawn() { cpuDrawn_ = true; }

 private:
  int depthBits_;
  std::unique_ptr<Texture> image_;
  bool released_ = false;
  bool cpuDrawn_ = false;
};

}  // namespace engine
