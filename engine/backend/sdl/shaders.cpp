/*
 * Holds the GLSL sources of the renderer's programs and turns them into GL programs on demand.
 * ShaderLibrary::Get picks a vertex and a fragment source for the requested kind, hands them to
 * BuildProgram and lets Locate fill in the uniform locations; later calls return the stored
 * result. The mesh kinds share one vertex stage and a lighting prelude that Fragment puts in front
 * of their own code, while the sky and the particles bring both stages complete. Get and the
 * destructor make GL calls, so the context has to be current for both.
 */
#include "engine/backend/sdl/shaders.h"

#include <string>

namespace engine::backend {

namespace {

// =============================================================================================
// Shared pieces

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vLocal = aPosition;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUV = aUV;
  gl_Position = uViewProj * world;
}
)";

// Lighting: a soft wrapped diffuse, so the low-poly faces read as cheerful planes of colour
// rather than hard black shadows.
const char* const kLighting = R"(
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[4];  // xyz: direction the light travels (w 0) or position (w 1)
uniform vec4 uLightColor[4];   // rgb: colour times intensity, a: range of a point light
uniform int uHasNormals;
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;

vec3 SurfaceNormal() {
  // Without normals every face is lit flat, from the slope of the surface itself.
  vec3 n = uHasNormals == 1 ? normalize(vNormal) : normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  return n;
}

vec3 Lighting(vec3 n) {
  vec3 light = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight;
    float fade = 1.0;
    if (uLightVector[i].w < 0.5) {
      toLight = -normalize(uLightVector[i].xyz);
    } else {
      vec3 d = uLightVector[i].xyz - vWorld;
      float distance = length(d);
      toLight = d / max(distance, 1e-4);
      float t = clamp(1.0 - distance / max(uLightColor[i].a, 1e-4), 0.0, 1.0);
      fade = t * t;
    }
    float wrap = clamp((dot(n, toLight) + 0.3) / 1.3, 0.0, 1.0);
    light += uLightColor[i].rgb * wrap * fade;
  }
  return light;
}
)";

// GLSL wants the version line before any other code, so it is added here and a body passed in must
// not carry one. The prelude already declares the varyings, uEye and the light uniforms, and
// defines SurfaceNormal and Lighting; a body uses them freely but must not declare them again.
std::string Fragment(const char* body) {
  return std::string("#version 330 core\n") + kLighting + body;
}

// =============================================================================================
// The kinds

const char* const kStandard = R"(
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform sampler2D uMaskTex;
uniform int uHasMask;
uniform int uLit;
out vec4 outColor;
void main() {
  vec4 base = uColor * vColor;
  if (uHasTexture == 1) base *= texture(uMainTex, vUV);
  // Paint on the surface covers it by its own coverage.
  if (uHasMask == 1) {
    vec4 paint = texture(uMaskTex, vUV);
    base.rgb = mix(base.rgb, paint.rgb, paint.a);
  }
  vec3 rgb = uLit == 1 ? base.rgb * Lighting(SurfaceNormal()) : base.rgb;
  outColor = vec4(rgb, base.a);
}
)";

// One flat colour, without light, texture or vertex colour. The uniforms of the lighting prelude
// go unused here, so their locations may come back as -1.
const char* const kSilhouette = R"(
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

// A fixed value noise over the object's own space, so the pattern sticks to the body.
const char* const kDissolve = R"(
uniform vec4 uColor;
uniform vec4 uEdgeColor;
uniform float uThreshold;
uniform sampler2D uMainTex;
uniform int uHasTexture;
out vec4 outColor;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                 mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                 mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
void main() {
  float n = 0.65 * Noise(vLocal * 6.0) + 0.35 * Noise(vLocal * 17.0);
  // Stretch the noise a little past 0..1 so threshold 0 keeps everything and 1 keeps nothing.
  n = n * 1.1 - 0.05;
  if (n < uThreshold) discard;
  vec4 base = uColor * vColor;
  if (uHasTexture == 1) base *= texture(uMainTex, vUV);
  vec3 rgb = base.rgb * Lighting(SurfaceNormal());
  float edge = uThreshold > 0.0 ? 1.0 - smoothstep(0.0, 0.06, n - uThreshold) : 0.0;
  outColor = vec4(mix(rgb, uEdgeColor.rgb * 1.5, edge), base.a);
}
)";

// The liquid surface is a plane through uLevelPoint, tilted by the wobble; everything above it
// is cut away. Back faces seen through the cut stand for the surface itself.
const char* const kLiquid = R"(
uniform vec4 uColor;
uniform vec4 uMidColor;
uniform vec4 uTopColor;
uniform vec3 uLevelPoint;
uniform float uBottomY;
uniform vec2 uWobble;
uniform float uFill;
out vec4 outColor;
void main() {
  vec3 d = vWorld - uLevelPoint;
  float surface = uWobble.x * d.x + uWobble.y * d.z;
  if (d.y > surface) discard;
  if (!gl_FrontFacing) {
    outColor = vec4(mix(uTopColor.rgb, vec3(1.0), 0.3), uTopColor.a);
    return;
  }
  float height = max(uLevelPoint.y - uBottomY, 1e-4);
  float h = clamp((vWorld.y - uBottomY) / height, 0.0, 1.0);
  float fill = clamp(uFill, 0.01, 0.99);
  vec4 c = h < fill ? mix(uColor, uMidColor, h / fill)
                    : mix(uMidColor, uTopColor, (h - fill) / (1.0 - fill));
  // A bright line just under the surface, where the meniscus catches the light.
  float rim = 1.0 - smoothstep(0.0, 0.04 * height + 0.005, surface - d.y);
  vec3 rgb = c.rgb * (0.7 + 0.3 * Lighting(SurfaceNormal()));
  outColor = vec4(mix(rgb, vec3(1.0), 0.35 * rim), c.a);
}
)";

// The ripple stays within -1.5..1.5, so the brightness factor runs from 0.80 to 1.04. Only crests
// above 1.15 get the added white, in full from 1.4 on. The waves depend on world x and z, so
// neighbouring water meshes continue each other's pattern. An opaque draw forces alpha to 1
// whatever uColor holds.
const char* const kWater = R"(
uniform vec4 uColor;
uniform float uTime;
uniform int uTransparent;
out vec4 outColor;
void main() {
  float ripple = sin(vWorld.x * 2.7 + uTime * 1.6) * sin(vWorld.z * 2.1 - uTime * 1.2) +
                 0.5 * sin((vWorld.x + vWorld.z) * 5.3 + uTime * 2.3);
  vec3 rgb = uColor.rgb * Lighting(SurfaceNormal()) * (0.92 + 0.08 * ripple);
  rgb += vec3(0.35) * smoothstep(1.15, 1.4, ripple);
  outColor = vec4(rgb, uTransparent == 1 ? uColor.a : 1.0);
}
)";

// There is no model matrix: particle positions have to arrive in world space. The attribute
// locations match those of the mesh vertex stage, with location 1, the normal, left out.
const char* const kParticlesVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUV;
void main() {
  vColor = aColor;
  vUV = aUV;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Without a texture each particle becomes a soft round dot, where r is 0 at the centre of the UV
// square and 1 at the middle of an edge. At UV (0.9, 0.5) r is 0.8, halfway through the fade, so
// alpha is halved; the corners vanish. The discard keeps pixels that are nearly invisible from
// writing anything, depth included.
const char* const kParticlesFragment = R"(#version 330 core
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
in vec4 vColor;
in vec2 vUV;
out vec4 outColor;
void main() {
  vec4 c = uColor * vColor;
  if (uHasTexture == 1) {
    c *= texture(uMainTex, vUV);
  } else {
    float r = length(vUV - vec2(0.5)) * 2.0;
    c.a *= 1.0 - smoothstep(0.6, 1.0, r);
  }
  if (c.a <= 0.003) discard;
  outColor = c;
}
)";

// The sky: one triangle over the whole view; each pixel looks along its own ray.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vFar;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
  vFar = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The blend follows the cosine between the pixel's ray and uUp: an even mix at the horizon, purely
// the top colour from 0.45 on (about 27 degrees up) and purely the bottom colour from -0.45 down.
const char* const kSkyFragment = R"(#version 330 core
uniform vec3 uEye;
uniform vec3 uUp;
uniform vec4 uTopColor;
uniform vec4 uBottomColor;
in vec3 vFar;
out vec4 outColor;
void main() {
  float t = dot(normalize(vFar - uEye), uUp);
  outColor = vec4(mix(uBottomColor.rgb, uTopColor.rgb, smoothstep(-0.45, 0.45, t)), 1.0);
}
)";

// Asks for every name whatever the program's kind. A uniform the program lacks yields -1, which
// glUniform calls ignore, so one Program struct serves all kinds. A name misspelt here or in the
// GLSL would therefore fail silently.
void Locate(Program& p) {
  const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.model = at("uModel");
  p.viewProj = at("uViewProj");
  p.normalMatrix = at("uNormalMatrix");
  p.eye = at("uEye");
  p.inverseViewProj = at("uInverseViewProj");
  p.ambient = at("uAmbient");
  p.lightCount = at("uLightCount");
  // The bare name of an array gives the location of its first element; the light arrays can be set
  // from there with one counted call.
  p.lightVector = at("uLightVector");
  p.lightColor = at("uLightColor");
  p.color = at("uColor");
  p.midColor = at("uMidColor");
  p.topColor = at("uTopColor");
  p.bottomColor = at("uBottomColor");
  p.edgeColor = at("uEdgeColor");
  p.up = at("uUp");
  p.levelPoint = at("uLevelPoint");
  p.bottomY = at("uBottomY");
  p.wobble = at("uWobble");
  p.fill = at("uFill");
  p.threshold = at("uThreshold");
  p.mainTex = at("uMainTex");
  p.hasTexture = at("uHasTexture");
  p.maskTex = at("uMaskTex");
  p.hasMask = at("uHasMask");
  p.hasNormals = at("uHasNormals");
  p.lit = at("uLit");
  p.time = at("uTime");
  p.transparent = at("uTransparent");
  // glUniform1i writes to the program in use, so it is bound first. The unit numbers stay stored
  // in the program: drawing code binds the main texture to unit 0 and the paint mask to unit 1.
  glUseProgram(p.id);
  if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
  if (p.maskTex >= 0) glUniform1i(p.maskTex, 1);
  // No program is left in use, so a first Get in the middle of a frame also unbinds the caller's
  // program; bind the wanted one after calling Get.
  glUseProgram(0);
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
  // The interface kind borrows the unlit program; delete each program once.
  for (size_t i = 0; i < programs_.size(); ++i)
    if (programs_[i].id != 0 && i != static_cast<size_t>(ShaderKind::UI))
      glDeleteProgram(programs_[i].id);
}

// The reference points into the library's fixed array, so it stays valid as long as the library
// does. kCount is the array's size, not a kind that may be asked for.
const Program& ShaderLibrary::Get(ShaderKind kind) {
  // Interface graphics met in a scene draw like unlit meshes; canvases have their own pass.
  if (kind == ShaderKind::UI) kind = ShaderKind::Unlit;
  const auto at = static_cast<size_t>(kind);
  Program& p = programs_[at];
  if (tried_[at]) return p;
  // Marked before the build, so a kind that fails is not compiled again each frame; later calls
  // return its entry with id 0.
  tried_[at] = true;
  struct Source {
    const char* name;
    std::string vertex;
    std::string fragment;
  };
  const auto source = [kind]() -> Source {
    switch (kind) {
      case ShaderKind::Standard:
        return {"Standard", kMeshVertex, Fragment(kStandard)};
      // Same source as Standard, but a program object of its own with its own uniform values; uLit
      // decides whether the light is applied.
      case ShaderKind::Unlit:
      case ShaderKind::UI:
        return {"Unlit", kMeshVertex, Fragment(kStandard)};
      case ShaderKind::Liquid:
        return {"Liquid", kMeshVertex, Fragment(kLiquid)};
      case ShaderKind::Sky:
        return {"Sky", kSkyVertex, kSkyFragment};
      case ShaderKind::Silhouette:
        return {"Silhouette", kMeshVertex, Fragment(kSilhouette)};
      case ShaderKind::Dissolve:
        return {"Dissolve", kMeshVertex, Fragment(kDissolve)};
      case ShaderKind::Water:
        return {"Water", kMeshVertex, Fragment(kWater)};
      case ShaderKind::Particles:
      case ShaderKind::kCount:
        break;
    }
    return {"Particles", kParticlesVertex, kParticlesFragment};
  }();
  // When the build fails, the locations keep their default of -1.
  p.id = BuildProgram(source.name, source.vertex, source.fragment);
  if (p.id != 0) Locate(p);
  return p;
}

}  // namespace engine::backend
