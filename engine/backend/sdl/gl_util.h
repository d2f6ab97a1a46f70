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
  // Draws straight into the window's own framebuffer instead, into `width` x `height` pixels
  // at (x, y) of it (from the bottom left), so nothing is copied to the screen afterwards.
  // Frees the buffers of its own; the next Resize makes them again.
  void DrawToWindow(int x, int y, int width, int height);
  // Binds the buffer drawing goes to, with a viewport over all of it (drawing into the window,
  // a scissor keeps clears inside the rectangle).
  void Bind() const;
  // Makes what was drawn readable from colorTexture() and framebuffer().
  void Resolve() const;
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  // The single-sampled framebuffer that holds the colour texture (read and copy from it); 0,
  // the window's own, when drawing into the window.
  [[nodiscard]] GLuint framebuffer() const { return fbo_; }
  // Where the picture lies in framebuffer(): (0, 0) but when drawing into the window.
  [[nodiscard]] int x() const { return x_; }
  [[nodiscard]] int y() const { return y_; }
  [[nodiscard]] bool drawsToWindow() const { return window_; }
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
  int x_ = 0;
  int y_ = 0;
  bool window_ = false;
};

}  // namespace engine::backend
