#pragma once
// What runs executed command lists. The engine runs them on the CPU into the render textures'
// images (render_software.h); a window backend with a GPU puts its own executor in the render
// service while it is open, and the lists then draw into the textures' GPU targets. Both follow
// command_list_shaders.h, so a list gives the same picture either way.

#include <vector>

#include "engine/render/command_list.h"
#include "engine/render/texture.h"

namespace engine {

class CommandExecutor {
 public:
  CommandExecutor() = default;
  virtual ~CommandExecutor() = default;
  CommandExecutor(const CommandExecutor&) = delete;
  CommandExecutor& operator=(const CommandExecutor&) = delete;

  // Runs the commands in order, at once: what they draw is there when this returns.
  virtual void Execute(const std::vector<RenderCommand>& commands) = 0;
  // What `texture` holds now, RGBA rows from the bottom up; transparent where nothing drew.
  [[nodiscard]] virtual Texture ReadPixels(const RenderTexture& texture) = 0;
  // Waits until the device has finished what was executed (benchmarks: a GPU queues its work).
  virtual void Finish() {}
};

}  // namespace engine
