#pragma once
// Axis-aligned box in world space, as colliders report it: the same box the renderers and meshes
// use, so physics and rendering headers may meet in one file.

#include "engine/render/bounds.h"
