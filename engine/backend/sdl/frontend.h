#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 core context that shows the world,
// feeds the mouse and touch to the engine's pointer, plays sound and draws the debug panel.
//
// The game program calls RunWindowed; tests and benchmarks that need finer control drive a
// Frontend frame by frame. Link serum_backend to use this header.
//
// The game always sees its logical screen (720 x 1280 unless told otherwise): Screen reports
// that size and pointer positions arrive in it. The window shows the picture as large as it
// fits, centred.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/screen.h"
#include "engine/core/world.h"

namespace engine::backend {

struct WindowOptions {
  std::string title = "Serum Arena";
  glm::ivec2 logicalSize{Screen::kReferenceWidth, Screen::kReferenceHeight};
  int windowHeight = 0;        // initial height in window points; 0: 90 % of the display's
  int frames = 0;              // frames to run before RunWindowed returns; 0: until closed
  std::string screenshotPath;  // set: run `frames` frames (at least 1), write the last as PNG
  bool vsync = true;
  double maxFramesPerSecond = 60.0;  // 0: no cap (benchmarks, screenshots)
  bool hidden = false;               // never show the window (screenshots, benchmarks)
  // Samples per pixel for smooth polygon edges; 0 or 1: none; -1: 4 on a graphics card, none on
  // a software renderer (llvmpipe), where they cost four times the fill and much memory.
  int multisample = -1;
  bool sound = true;  // open the audio device (never for screenshots)
  // Wait for the GPU at the end of the render stage, so the render time includes its work
  // (benchmarks; it costs the overlap of CPU and GPU).
  bool timeGpu = false;
};

// Seconds spent in one frame: the world's step without its render stage, the render stage
// (drawing the scene and the interface into the frame), and showing the frame in the window.
struct FrameTiming {
  double update = 0.0;
  double render = 0.0;
  double present = 0.0;
};

class Frontend {
 public:
  explicit Frontend(World& world);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Opens the window and the GL context and attaches drawing to the world's render stage.
  // False, with a message on stderr, when there is no display or no OpenGL 3.3.
  bool Open(const WindowOptions& options);
  // Handles the window's events: pointer, keys, resizing. False once the window was closed.
  bool PumpEvents();
  // One frame: steps the world by the delta (it draws at its render stage) and shows the
  // picture. Call PumpEvents before each frame.
  FrameTiming Frame(float unscaledDelta);

  // The last drawn frame at its own size (the logical size when screenshots are asked for,
  // else the size it has in the window), RGBA rows from the bottom up. A window on screen is
  // drawn into straight, and what it holds after the frame was shown is the driver's to keep:
  // read hidden windows (tests) or ask for screenshots.
  [[nodiscard]] std::vector<uint8_t> ReadFrame(glm::ivec2& size) const;
  bool SaveScreenshot(const std::string& path) const;
  // The whole window as the next frame shows it, bars and debug panel included (developer
  // screenshots, tests of the panel): call before Frame, read after it.
  void CaptureWindowOnNextFrame();
  [[nodiscard]] std::vector<uint8_t> TakeWindowCapture(glm::ivec2& size);
  [[nodiscard]] bool isOpen() const;
  // Sounds playing through the audio device right now (0 without one).
  [[nodiscard]] int soundsPlaying() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the world in a window until it is closed (or for options.frames frames), pacing frames
// to the display. With options.screenshotPath it renders options.frames frames (at least one)
// as fast as it can and writes the last one as a PNG. Returns the process exit status: 0, or 1
// when the window could not be opened or the screenshot not written (message on stderr).
int RunWindowed(World& world, const WindowOptions& options);

}  // namespace engine::backend
