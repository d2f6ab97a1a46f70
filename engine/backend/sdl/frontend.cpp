#include "engine/backend/sdl/frontend.h"
#include "engine/render/screen_capture.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/backend/frame_pacer.h"
#include "engine/backend/sdl/gl_util.h"
#include "engine/backend/sdl/panel_view.h"
#include "engine/backend/sdl/png_writer.h"
#include "engine/backend/sdl/scene_renderer.h"
#include "engine/backend/sdl/sound_player.h"
#include "engine/backend/sdl/ui_renderer.h"
#include "engine/backend/viewport.h"
#include "engine/debugpanel/corner_gesture.h"
#include "engine/debugpanel/debug_panel.h"
#include "engine/input/input.h"

namespace engine::backend {

namespace {

double Seconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

constexpr SDL_FingerID kNoFinger = -1;

// What `target` holds, RGBA rows from the bottom up (black when it has nothing to read).
std::vector<uint8_t> ReadTarget(const FrameTarget& t) {
  std::vector<uint8_t> pixels(static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4);
  if (t.framebuffer() == 0 && !t.drawsToWindow()) return pixels;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(t.x(), t.y(), t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}

}  // namespace

// =============================================================================================
// State

struct Frontend::Impl {
  explicit Impl(World& w) : world(w) {}
  ~Impl();

  bool Open(const WindowOptions& options);
  bool PumpEvents();
  FrameTiming Frame(float delta);
  void Render();
  [[nodiscard]] bool PrepareTarget();
  [[nodiscard]] bool DrawsIntoWindow() const;
  void WriteRequestedCaptures();
  void Present();
  void HandlePointer(const SDL_Event& event);
  void PointerDown(glm::vec2 windowPoint);
  void PointerMove(glm::vec2 windowPoint);
  void PointerUp(glm::vec2 windowPoint);
  [[nodiscard]] glm::vec2 ToScreen(glm::vec2 windowPoint) const;
  [[nodiscard]] glm::ivec2 WindowSize() const;
  [[nodiscard]] glm::ivec2 DrawableSize() const;
  [[nodiscard]] glm::ivec2 TargetSize() const;

  World& world;
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool sdlStarted = false;
  // Everything that holds GL objects, so it can go before the context does.
  struct Gl {
    FrameTarget target;
    SceneRenderer scene;
    UiRenderer ui;
    PanelView panelView;
  };
  std::unique_ptr<Gl> gl;
  SoundPlayer sound;
  CornerGesture gesture;
  World::HookId renderHook = 0;
  bool hooked = false;
  double renderSeconds = 0.0;
  bool closed = false;
  bool soundWanted = false;            // the audio device is to be opened after the next frame
  int samples = 0;                     // multisampling of the frame target
  bool windowHasDepthStencil = false;  // the window's own framebuffer can take the picture
  bool captureWindow = false;
  std::vector<uint8_t> windowCapture;
  glm::ivec2 windowCaptureSize{0, 0};
  bool gamePressed = false;  // the game saw a press that it has not yet seen released
  SDL_FingerID finger = kNoFinger;
};

Frontend::Impl::~Impl() {
  sound.Close();
  if (hooked) world.RemoveStageHook(renderHook);
  gl.reset();
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// =============================================================================================
// Opening

bool Frontend::Impl::Open(const WindowOptions& opts) {
  options = opts;
  // Touches arrive as touches; without this SDL would also report them as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "window: cannot start the video system: %s\n", SDL_GetError());
    return false;
  }
  sdlStarted = true;
  // Without a display SDL falls back to drawing off screen: fine for screenshots and
  // benchmarks, but a window nobody can see could never be closed.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !options.hidden &&
      options.screenshotPath.empty()) {
    std::fprintf(stderr, "window: no display to open a window on (try --headless)\n");
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // A window on screen is drawn into straight (see DrawsIntoWindow), with the depth and stencil
  // the frame target would have had; hidden ones and screenshots draw into the target.
  const bool shown = !options.hidden && options.screenshotPath.empty();
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, shown ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, shown ? 8 : 0);

  int maxHeight = options.windowHeight;
  if (maxHeight <= 0) {
    SDL_Rect usable{0, 0, options.logicalSize.x, options.logicalSize.y};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable.h = options.logicalSize.y;
    maxHeight = usable.h * 9 / 10;
  }
  const glm::ivec2 size = InitialWindowSize(options.logicalSize, maxHeight);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.x, size.y, flags);
  if (window == nullptr && shown) {
    // No window with depth and stencil here: it draws through the frame target instead.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.x, size.y, flags);
  }
  if (window == nullptr) {
    std::fprintf(stderr, "window: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    std::fprintf(stderr, "window: no OpenGL 3.3 core context: %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  int depthBits = 0, stencilBits = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits);
  windowHasDepthStencil = shown && depthBits >= 24 && stencilBits >= 8;

  samples = options.multisample;
  if (samples < 0) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer != nullptr ? renderer : "";
    const bool software = name.find("llvmpipe") != std::string::npos ||
                          name.find("softpipe") != std::string::npos ||
                          name.find("Software") != std::string::npos;
    samples = software ? 0 : 4;
  }
  gl = std::make_unique<Gl>();
  if (!gl->scene.Open(world) || !gl->ui.Open()) return false;
  if (!gl->panelView.Open(window, context))
    std::fprintf(stderr, "window: the debug panel could not start; it stays hidden\n");
  // No device: the game plays silently. Screenshots need no sound.
  // It opens once the first frame is shown (see Frame).
  soundWanted = options.sound && options.screenshotPath.empty();
  Screen::SetSize(options.logicalSize.x, options.logicalSize.y);
  gesture.SetScreenHeight(static_cast<float>(options.logicalSize.y));
  renderHook = world.AddStageHook(FrameStage::Render, [this] { Render(); });
  hooked = true;
  return true;
}

// =============================================================================================
// Events

glm::ivec2 Frontend::Impl::WindowSize() const {
  glm::ivec2 s{1, 1};
  SDL_GetWindowSize(window, &s.x, &s.y);
  return s;
}

glm::ivec2 Frontend::Impl::DrawableSize() const {
  glm::ivec2 s{1, 1};
  SDL_GL_GetDrawableSize(window, &s.x, &s.y);
  return s;
}

glm::ivec2 Frontend::Impl::TargetSize() const {
  // Screenshots are taken at the logical size, whatever the window is; on screen the picture
  // is drawn at the size it is shown, so it stays sharp.
  if (!options.screenshotPath.empty() || options.hidden) return options.logicalSize;
  const PixelRect vp = FitViewport(DrawableSize(), options.logicalSize);
  return {std::max(vp.width, 1), std::max(vp.height, 1)};
}

glm::vec2 Frontend::Impl::ToScreen(glm::vec2 windowPoint) const {
  const glm::ivec2 drawable = DrawableSize();
  return WindowToScreen(windowPoint, WindowSize(), drawable,
                        FitViewport(drawable, options.logicalSize), options.logicalSize);
}

void Frontend::Impl::PointerDown(glm::vec2 windowPoint) {
  const glm::vec2 p = ToScreen(windowPoint);
  gesture.PointerDown(p);
  world.Service<Input>().FeedPointerDown(p);
  gamePressed = true;
}

void Frontend::Impl::PointerMove(glm::vec2 windowPoint) {
  const glm::vec2 p = ToScreen(windowPoint);
  gesture.PointerMove(p);
  world.Service<Input>().FeedPointerMove(p);
}

void Frontend::Impl::PointerUp(glm::vec2 windowPoint) {
  gesture.PointerUp();
  if (!gamePressed) return;
  world.Service<Input>().FeedPointerUp(ToScreen(windowPoint));
  gamePressed = false;
}

void Frontend::Impl::HandlePointer(const SDL_Event& e) {
  const glm::vec2 points = WindowSize();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PointerDown({e.button.x, e.button.y});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) PointerMove({e.motion.x, e.motion.y});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PointerUp({e.button.x, e.button.y});
      break;
    // The first finger down is the pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (finger == kNoFinger) {
        finger = e.tfinger.fingerId;
        PointerDown({e.tfinger.x * points.x, e.tfinger.y * points.y});
      }
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.fingerId == finger)
        PointerMove({e.tfinger.x * points.x, e.tfinger.y * points.y});
      break;
    case SDL_FINGERUP:
      if (e.tfinger.fingerId == finger) {
        finger = kNoFinger;
        PointerUp({e.tfinger.x * points.x, e.tfinger.y * points.y});
      }
      break;
    default:
      break;
  }
}

bool Frontend::Impl::PumpEvents() {
  DebugPanel& panel = world.Service<DebugPanel>();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      closed = true;
      continue;
    }
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
      const SDL_Scancode key = e.key.keysym.scancode;
      if (key == SDL_SCANCODE_F1 || (key == SDL_SCANCODE_GRAVE && !gl->panelView.typing())) {
        panel.Toggle();
        continue;
      }
    }
    const Ads* ads = world.TryService<Ads>();
    const bool adShown = ads != nullptr && ads->pendingShow().has_value();
    const bool panelTook = gl->panelView.HandleEvent(e, panel, adShown);
    const bool release = e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP;
    // A press the game saw is always released for it, even over the panel.
    if (panelTook && !(release && gamePressed)) continue;
    HandlePointer(e);
  }
  return !closed;
}

// =============================================================================================
// Frames

FrameTiming Frontend::Impl::Frame(float delta) {
  DebugPanel& panel = world.Service<DebugPanel>();
  gl->panelView.ApplyPending(panel, world.TryService<Ads>());
  if (gesture.Advance(delta)) panel.Toggle();

  FrameTiming timing;
  renderSeconds = 0.0;
  const double start = Seconds();
  world.Step(delta);
  sound.Update(world);
  const double stepped = Seconds();
  Present();
  const double shown = Seconds();
  // The first frame shows before the audio device is asked for: opening it takes a while
  // (sound servers, drivers tried in turn) and runs on a worker thread; the first frame with
  // a sound to play waits for it.
  if (soundWanted) {
    soundWanted = false;
    sound.OpenInBackground();
  }
  timing.render = renderSeconds;
  timing.update = std::max(0.0, stepped - start - renderSeconds);
  timing.present = shown - stepped;
  return timing;
}

// A window shown at the size of its picture, without multisampling, is drawn into straight:
// copying a frame target onto it would cost a copy a frame and, on a software renderer, a
// shader built for the copy before the first frame shows. Screenshots, hidden windows and
// multisampling keep the frame target.
bool Frontend::Impl::DrawsIntoWindow() const {
  return windowHasDepthStencil && samples == 0 && options.screenshotPath.empty() && !options.hidden;
}

bool Frontend::Impl::PrepareTarget() {
  if (!DrawsIntoWindow()) {
    const glm::ivec2 size = TargetSize();
    return gl->target.Resize(size.x, size.y, samples);
  }
  // The bars beside the picture are black; the picture is drawn over the rest.
  const glm::ivec2 drawable = DrawableSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable.x, drawable.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const PixelRect vp = FitViewport(drawable, options.logicalSize);
  gl->target.DrawToWindow(vp.x, vp.y, std::max(vp.width, 1), std::max(vp.height, 1));
  return true;
}

void Frontend::Impl::Render() {
  const double start = Seconds();
  if (!PrepareTarget()) return;
  gl->scene.Draw(world, gl->target);
  gl->ui.Draw(world, gl->target, options.logicalSize, gl->scene.textures());
  gl->target.Resolve();
  if (options.timeGpu) glFinish();
  renderSeconds = Seconds() - start;
  WriteRequestedCaptures();
}

void Frontend::Impl::WriteRequestedCaptures() {
  auto* capture = world.TryService<ScreenCapture>();
  if (capture == nullptr || capture->pending().empty()) return;
  const FrameTarget& t = gl->target;
  const std::vector<uint8_t> pixels = ReadTarget(t);
  for (const std::string& path : capture->TakeRequests())
    if (!WritePng(path, t.width(), t.height(), pixels))
      std::fprintf(stderr, "screenshot: could not write %s\n", path.c_str());
}

void Frontend::Impl::Present() {
  const glm::ivec2 drawable = DrawableSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable.x, drawable.y);
  glDisable(GL_SCISSOR_TEST);
  const FrameTarget& target = gl->target;
  if (!target.drawsToWindow()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (target.framebuffer() != 0) {
    const PixelRect vp = FitViewport(drawable, options.logicalSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBlitFramebuffer(0, 0, target.width(), target.height(), vp.x, vp.y, vp.x + vp.width,
                      vp.y + vp.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  }
  gl->panelView.Draw(world.Service<DebugPanel>(), world.TryService<Ads>());
  if (captureWindow) {
    captureWindow = false;
    windowCaptureSize = drawable;
    windowCapture.assign(static_cast<size_t>(drawable.x) * static_cast<size_t>(drawable.y) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, drawable.x, drawable.y, GL_RGBA, GL_UNSIGNED_BYTE, windowCapture.data());
  }
  SDL_GL_SwapWindow(window);
}

// =============================================================================================
// Frontend

Frontend::Frontend(World& world) : impl_(std::make_unique<Impl>(world)) {}
Frontend::~Frontend() = default;

bool Frontend::Open(const WindowOptions& options) {
  return impl_->Open(options);
}

bool Frontend::PumpEvents() {
  return impl_->gl != nullptr && impl_->PumpEvents();
}

FrameTiming Frontend::Frame(float unscaledDelta) {
  if (impl_->gl == nullptr) return {};
  return impl_->Frame(unscaledDelta);
}

bool Frontend::isOpen() const {
  return impl_->context != nullptr && !impl_->closed;
}

std::vector<uint8_t> Frontend::ReadFrame(glm::ivec2& size) const {
  size = {0, 0};
  if (!impl_->gl) return {};
  const FrameTarget& t = impl_->gl->target;
  size = {t.width(), t.height()};
  return ReadTarget(t);
}

int Frontend::soundsPlaying() const {
  return impl_->sound.voicesPlaying();
}

void Frontend::CaptureWindowOnNextFrame() {
  impl_->captureWindow = true;
}

std::vector<uint8_t> Frontend::TakeWindowCapture(glm::ivec2& size) {
  size = impl_->windowCaptureSize;
  impl_->windowCaptureSize = {0, 0};
  return std::move(impl_->windowCapture);
}

bool Frontend::SaveScreenshot(const std::string& path) const {
  glm::ivec2 size;
  std::vector<uint8_t> pixels = ReadFrame(size);
  // The window shows the frame opaque; the file must too, whatever alpha the surfaces left.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return WritePng(path, size.x, size.y, pixels);
}

// =============================================================================================
// The window loop

int RunWindowed(World& world, const WindowOptions& options) {
  Frontend frontend(world);
  if (!frontend.Open(options)) return 1;
  const bool screenshot = !options.screenshotPath.empty();
  // A player at the window answers the ad stand-in's placeholders; screenshots never wait.
  if (!screenshot) world.Service<Ads>().SetAskPlayer(true);
  const int frames = screenshot ? std::max(options.frames, 1) : options.frames;
  const double target =
      screenshot || options.maxFramesPerSecond <= 0.0 ? 0.0 : 1.0 / options.maxFramesPerSecond;
  FramePacer pacer({target, 0.1});
  int drawn = 0;
  while (frontend.PumpEvents()) {
    const double delta = pacer.BeginFrame(Seconds());
    (void)frontend.Frame(static_cast<float>(delta));
    ++drawn;
    if (frames > 0 && drawn >= frames) break;
    const double sleep = pacer.SleepAfterFrame(Seconds());
    if (sleep > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
  }
  if (!screenshot) return 0;
  if (drawn == 0) {
    std::fprintf(stderr, "screenshot: the window closed before a frame was drawn\n");
    return 1;
  }
  return frontend.SaveScreenshot(options.screenshotPath) ? 0 : 1;
}

}  // namespace engine::backend
