#include "engine/backend/sdl/gpu_command_programs.h"

namespace engine::backend {
namespace {

// The mesh cache's layout: position at 0, uv at 3.
const char* const kPaintVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
out vec3 vWorld;
void main() {
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = vec4(aUV * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The brush's formula is the CPU execution's (render_software.cpp): keep the two alike.
// uExponent is 1 / max(hardness, 0.01), worked out once per stamp as the CPU does.
const char* const kPaintFragment = R"(#version 330 core
uniform int uPrepare;
uniform vec3 uPosition;
uniform float uRadius;
uniform float uExponent;
uniform float uStrength;
uniform vec4 uColor;
uniform sampler2D uPrevious;
uniform int uHasPrevious;  // 0: none, 1: the target's size, 2: another size
uniform vec2 uTargetSize;
in vec3 vWorld;
out vec4 outColor;
void main() {
  if (uPrepare == 1) {
    outColor = vec4(1.0);
    return;
  }
  float reach = uRadius > 0.0 ? clamp(1.0 - length(vWorld - uPosition) / uRadius, 0.0, 1.0) : 0.0;
  if (reach <= 0.0) discard;
  vec4 before = vec4(0.0);
  if (uHasPrevious == 1) {
    before = texelFetch(uPrevious, ivec2(gl_FragCoord.xy), 0);
  } else if (uHasPrevious == 2) {
    ivec2 size = textureSize(uPrevious, 0);
    ivec2 at = ivec2(floor(gl_FragCoord.xy / uTargetSize * vec2(size)));
    before = texelFetch(uPrevious, clamp(at, ivec2(0), size - 1), 0);
  }
  float t = clamp(pow(reach, uExponent) * uStrength, 0.0, 1.0);
  vec3 rgb = before.a > 0.0 ? mix(before.rgb, uColor.rgb, t) : uColor.rgb;
  outColor = vec4(rgb, mix(before.a, uColor.a, t));
}
)";

const char* const kWholeTargetVertex = R"(#version 330 core
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Walks out from a texel outside the islands, one texel a step, in the CPU execution's order
// of directions, and takes the first island texel met. Written without early returns or an
// indexed table: a software rasteriser runs many texels in lock-step, and this way the loop
// ends as soon as every texel of a group has found its source (at once inside the islands).
const char* const kExtendFragment = R"(#version 330 core
uniform sampler2D uSource;
uniform sampler2D uIslands;
uniform int uUseIslands;
uniform int uReach;
out vec4 outColor;
ivec2 gLast;
bool Island(ivec2 p) {
  bool inside = all(greaterThanEqual(p, ivec2(0))) && all(lessThanEqual(p, gLast));
  return inside && texelFetch(uIslands, clamp(p, ivec2(0), gLast), 0).a > 0.0;
}
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  gLast = textureSize(uSource, 0) - 1;
  ivec2 from = at;
  bool found = uUseIslands == 0 || texelFetch(uIslands, at, 0).a > 0.0;
  for (int step = 1; !found && step <= uReach; ++step) {
    ivec2 p;
    p = at + ivec2(step, 0);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(-step, 0);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(0, step);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(0, -step);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(step, step);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(-step, step);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(step, -step);
    if (!found && Island(p)) { from = p; found = true; }
    p = at + ivec2(-step, -step);
    if (!found && Island(p)) { from = p; found = true; }
  }
  outColor = texelFetch(uSource, from, 0);
}
)";

}  // namespace

CommandPrograms::~CommandPrograms() {
  if (paint_.id != 0) glDeleteProgram(paint_.id);
  if (extend_.id != 0) glDeleteProgram(extend_.id);
}

bool CommandPrograms::Build() {
  paint_.id = BuildProgram("Paint", kPaintVertex, kPaintFragment);
  extend_.id = BuildProgram("ExtendIslands", kWholeTargetVertex, kExtendFragment);
  if (paint_.id == 0 || extend_.id == 0) return false;
  const auto in = [](GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
  };
  PaintProgram& p = paint_;
  p.model = in(p.id, "uModel");
  p.prepare = in(p.id, "uPrepare");
  p.position = in(p.id, "uPosition");
  p.radius = in(p.id, "uRadius");
  p.exponent = in(p.id, "uExponent");
  p.strength = in(p.id, "uStrength");
  p.color = in(p.id, "uColor");
  p.previous = in(p.id, "uPrevious");
  p.hasPrevious = in(p.id, "uHasPrevious");
  p.targetSize = in(p.id, "uTargetSize");
  ExtendProgram& e = extend_;
  e.source = in(e.id, "uSource");
  e.islands = in(e.id, "uIslands");
  e.useIslands = in(e.id, "uUseIslands");
  e.reach = in(e.id, "uReach");
  glUseProgram(p.id);
  glUniform1i(p.previous, 0);
  glUseProgram(e.id);
  glUniform1i(e.source, 0);
  glUniform1i(e.islands, 1);
  glUseProgram(0);
  return true;
}

}  // namespace engine::backend
