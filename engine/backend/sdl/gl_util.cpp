/*
 * Builds shader programs and manages the framebuffer that a picture is drawn into. A FrameTarget
 * is either its own single-sampled framebuffer, optionally with a multisampled twin, or a
 * rectangle of the window's framebuffer. Resize selects the first form and DrawToWindow the
 * second, and each frees what the other left. For a frame the order is Resize or DrawToWindow,
 * then Bind, the draws, and Resolve before the colour texture is read.
 */
#include "engine/backend/sdl/gl_util.h"

#include <cstdio>
#include <vector>

namespace engine::backend {

namespace {

// Returns 0 on failure, which is never a valid shader name, so BuildProgram can test for it. The
// caller owns a non-zero result.
GLuint Compile(const char* name, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating zero and is 0 when there is no log. Keeping at
  // least one zeroed byte lets the log print as an empty string then.
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  std::fprintf(stderr, "shader %s (%s): %s\n", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLuint BuildProgram(const char* name, const std::string& vertexSource,
                    const std::string& fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so one run reports the errors of both. Whichever
  // stage did compile is deleted here.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion and lives until its program is deleted, so the
  // program alone is left to own.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  std::fprintf(stderr, "shader %s (link): %s\n", name, log.data());
  glDeleteProgram(program);
  return 0;
}

FrameTarget::~FrameTarget() {
  Release();
}

// Zeroing the names makes a second call harmless and makes framebuffer() return 0. With every name
// already 0 no GL call is made.
void FrameTarget::Release() {
  if (fbo_ != 0) glDeleteFramebuffers(1, &fbo_);
  if (color_ != 0) glDeleteTextures(1, &color_);
  if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
  if (msFbo_ != 0) glDeleteFramebuffers(1, &msFbo_);
  if (msColor_ != 0) glDeleteRenderbuffers(1, &msColor_);
  if (msDepthStencil_ != 0) glDeleteRenderbuffers(1, &msDepthStencil_);
  fbo_ = color_ = depthStencil_ = msFbo_ = msColor_ = msDepthStencil_ = 0;
  width_ = height_ = samples_ = x_ = y_ = 0;
  window_ = false;
}

// Buffers are freed only on the switch from own buffers to the window; later calls just move the
// rectangle. Release must come first because it clears the fields set below.
void FrameTarget::DrawToWindow(int x, int y, int width, int height) {
  if (!window_) Release();
  window_ = true;
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
}

bool FrameTarget::Resize(int width, int height, int samples) {
  // One sample is the same as none: 0 and 1 both become 0, so changing between them rebuilds
  // nothing.
  samples = samples > 1 ? samples : 0;
  // The fbo_ test forces a rebuild after DrawToWindow, which can leave the same width and height
  // but has no buffers.
  if (width == width_ && height == height_ && samples == samples_ && fbo_ != 0) return true;
  // A rebuild loses the old picture and ends with framebuffer 0 bound, so Bind has to come after
  // Resize.
  Release();
  if (width <= 0 || height <= 0) return false;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depthStencil_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  // The size is recorded only once the framebuffer is complete; after a failure it stays 0 x 0.
  width_ = width;
  height_ = height;
  if (samples > 0) {
    glGenRenderbuffers(1, &msColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &msDepthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepthStencil_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              msDepthStencil_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (ok) {
      samples_ = samples;
    } else {
      // No multisampling here: draw straight into the texture.
      glDeleteFramebuffers(1, &msFbo_);
      glDeleteRenderbuffers(1, &msColor_);
      glDeleteRenderbuffers(1, &msDepthStencil_);
      msFbo_ = msColor_ = msDepthStencil_ = 0;
    }
  }
  return true;
}

// When drawing to the window both samples_ and fbo_ are 0, so this binds the default framebuffer.
void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msFbo_ : fbo_);
  glViewport(x_, y_, width_, height_);
  if (!window_) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // glClear ignores the viewport but obeys the scissor. Without it a clear would wipe the window
  // outside the rectangle too.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x_, y_, width_, height_);
}

// Does nothing without multisampling, as drawing already went into the texture. Only colour is
// copied; depth and stencil stay in the twin. The source and target rectangles must be equal in
// size for a multisampled blit. Framebuffer 0 is bound afterwards, so further drawing needs Bind
// again.
void FrameTarget::Resolve() const {
  if (samples_ == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::backend
