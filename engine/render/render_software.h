#pragma once
// The engine's own execution of command lists on the CPU, into the render textures' images
// (RenderTexture::image), following command_list_shaders.h. It runs every executed list while
// no GPU executor is set (headless runs, tests), so what a list draws can be read back; a
// window backend with a GPU draws the same commands there instead.

#include <vector>

#include "engine/render/command_list.h"

namespace engine {

void ExecuteOnCpu(const std::vector<RenderCommand>& commands);

}  // namespace engine
