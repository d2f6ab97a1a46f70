#pragma once
// The engine's own execution of command lists on the CPU, into the render textures' images
// (RenderTexture::image). It runs for every executed list, so what a list draws can be read
// back headless; the window backend draws the same commands on the GPU.
//
// Shaders it knows (by the material's shader name); other draws are skipped:
//   "Paint"          DrawMesh in texture space. "_PrepareUV" 1: writes white where the mesh's
//                    UV islands lie. 0: over "_MainTex" (sampled at the same texel), adds the
//                    brush "_PainterColor" around the world point "_PainterPosition" (xyz) of
//                    "_Radius", with "_Hardness" (1 fades linearly to the rim, more keeps it
//                    solid further out) and "_Strength" (0..1, how much of it covers).
//   "ExtendIslands"  Blit: copies the source, and outside the islands of "_UVIslands" takes
//                    the nearest island texel within "_OffsetUV" texels, so the paint reaches
//                    over the seams when the mesh samples it.

#include <vector>

#include "engine/render/command_list.h"

namespace engine {

void ExecuteOnCpu(const std::vector<RenderCommand>& commands);

}  // namespace engine
