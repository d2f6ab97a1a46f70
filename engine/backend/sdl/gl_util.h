#pragma once
// Small OpenGL helpers shared by the front end's drawing code. OpenGL 3.3 core, loaded by
// libepoxy; every function here needs a current context.

#include <epoxy/gl.h>

#include <string>

namespace engine::backend {

// Compiles and links a program from GLSL 330 core sources. Returns 0 and writes the compiler's
// message to stderr when either stage fails (our own shaders, so that is a programming error).
[[nodiscard]] GLuint BuildProgram(const char* name, const std::string& vertexSource,
                                  const std::string& fragmentSource);

// A framebuffer with a colour texture and a depth-stencil buffer, sized in pixels. With
// samples > 1 drawing goes to a multisampled twin (smooth polygon edges) that Resolve copies
// into the colour texture.
class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)creates the buffers when the size changed; false when the driver refuses the size.
  bool Resize(int width, int height, int samples = 0);
  // Binds the buffer drawing goes to, with a viewport over all of it.
  void Bind() const;
  // Makes what was drawn readable from colorTexture() and framebuffer().
  void Resolve() const;
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  // The single-sampled framebuffer that holds the colour texture (read and copy from it).
  [[nodiscard]] GLuint framebuffer() const { return fbo_; }
  [[nodiscard]] GLuint colorTexture() const { return color_; }

 private:
  void Release();

  GLuint fbo_ = 0;
  GLuint color_ = 0;
  GLuint depthStencil_ = 0;
  GLuint msFbo_ = 0;
  GLuint msColor_ = 0;
  GLuint msDepthStencil_ = 0;
  int samples_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::backend
