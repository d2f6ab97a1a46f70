/*
 * Draws each camera's view of the world with OpenGL: clear or sky, then meshes, then particles.
 * Open must succeed first; it also registers commands_ as the world's command executor, which the
 * destructor takes back. Draw gathers the lights once into lights_, and all cameras of the frame
 * share them. GL state carries over from one draw to the next, so each step sets the blending,
 * culling and depth writes it needs. Shaders that did not build and meshes that are not available
 * are skipped, and the rest of the frame goes on.
 */
#include "engine/backend/sdl/scene_renderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/command_list.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_service.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"

namespace engine::backend {

namespace {

// Three floats of position, three that particles leave at zero, four of colour and two of texture
// coordinates. The attribute offsets in Open and the vertex written in DrawParticles must both
// match this.
constexpr int kFloatsPerVertex = 12;  // the mesh cache's layout, reused for particles

// A negative location means the program has no such uniform. Skipping it lets DrawMesh set the
// same list of values for every kind of shader.
void SetVec4(GLint at, const glm::vec4& v) {
  if (at >= 0) glUniform4fv(at, 1, glm::value_ptr(v));
}
void SetVec3(GLint at, const glm::vec3& v) {
  if (at >= 0) glUniform3fv(at, 1, glm::value_ptr(v));
}
void SetFloat(GLint at, float v) {
  if (at >= 0) glUniform1f(at, v);
}
void SetInt(GLint at, int v) {
  if (at >= 0) glUniform1i(at, v);
}
void SetMat4(GLint at, const glm::mat4& m) {
  if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}

// Opaque surfaces write depth and blend nothing; see-through ones blend and leave the depth
// buffer to the opaque ones behind them.
void SetBlending(bool transparent) {
  if (transparent) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in a texture target: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha as well would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

void SetCulling(bool cullBack) {
  if (cullBack) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

}  // namespace

// Needs the GL context still current, and the world still alive if Open succeeded. The executor is
// cleared only while it is still this renderer's, so one installed later by someone else stays.
SceneRenderer::~SceneRenderer() {
  if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
  if (particleVao_ != 0) glDeleteVertexArrays(1, &particleVao_);
  if (particleVbo_ != 0) glDeleteBuffers(1, &particleVbo_);
  if (world_ == nullptr) return;
  if (auto* service = world_->TryService<RenderService>();
      service != nullptr && service->executor() == &commands_)
    service->SetExecutor(nullptr);
}

bool SceneRenderer::Open(World& world) {
  // Comes before anything is registered, so a failure leaves the world without a pointer to this
  // renderer.
  if (!commands_.Open()) return false;
  world_ = &world;
  world.Service<RenderService>().SetExecutor(&commands_);
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  // glVertexAttribPointer records the buffer bound at that moment, so the vertex array and its
  // buffer are both bound before the attributes are described. Colour starts at float 6 (byte 24)
  // and texture coordinates at float 10 (byte 40) of each 48-byte vertex.
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(10 * sizeof(float)));
  glBindVertexArray(0);
  open_ = true;
  return true;
}

// =============================================================================================
// The frame

void SceneRenderer::Draw(World& world, const FrameTarget& screen) {
  drawCalls_ = 0;
  screen.Bind();
  // Our triangles wind clockwise seen from the front (the camera keeps that on screen).
  glFrontFace(GL_CW);
  RenderService* service = world.TryService<RenderService>();
  const std::vector<Camera*> cameras =
      service != nullptr ? service->CamerasByDepth() : std::vector<Camera*>{};
  // Clearing is otherwise each camera's job, so with none to draw the screen is blacked here. If a
  // service exists and the renderer is open, the code goes on, so the executed lists are still
  // taken and the caches still see the end of the frame.
  if (cameras.empty() || !open_) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (service == nullptr || !open_) return;
  }
  GatherLights(world);
  // The lists ran when they were executed; what they recorded is only kept for tests.
  (void)service->TakeExecuted();
  for (const Camera* camera : cameras) DrawCamera(*service, *camera, screen);
  // Leaves neutral state for whatever draws next. This call also turns depth writes back on; while
  // they are off, glClear does not touch the depth buffer.
  SetBlending(false);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glUseProgram(0);
  meshes_.EndFrame();
  textures_.EndFrame();
}

void SceneRenderer::GatherLights(World& world) {
  lights_ = Lights{};
  lights_.ambient = glm::vec3(RenderSettings::ambientLight());
  for (const Light* light : world.FindObjectsByType<Light>()) {
    // Lights past kMaxLights are dropped in the order the search returns them, not by distance or
    // brightness.
    if (!light->isActiveAndEnabled() || lights_.count >= kMaxLights) continue;
    const int i = lights_.count++;
    const Transform& t = light->transform();
    // The w component tells the two cases apart: 0 marks a direction, 1 a position.
    lights_.vector[i] = light->type == LightType::Directional ? glm::vec4(t.forward(), 0.0f)
                                                              : glm::vec4(t.position(), 1.0f);
    // Intensity is multiplied into the colour, and w carries the range in place of the colour's
    // alpha. Colour (1, 0.5, 0) at intensity 2 becomes (2, 1, 0).
    lights_.color[i] = glm::vec4(glm::vec3(light->color) * light->intensity, light->range);
  }
}

// Uniform values belong to a program, so they are set again for each mesh drawn. The whole arrays
// are sent, and the count tells how many entries are in use.
void SceneRenderer::SetLights(const Program& p) const {
  SetVec3(p.ambient, lights_.ambient);
  SetInt(p.lightCount, lights_.count);
  if (p.lightVector >= 0)
    glUniform4fv(p.lightVector, kMaxLights, glm::value_ptr(lights_.vector[0]));
  if (p.lightColor >= 0) glUniform4fv(p.lightColor, kMaxLights, glm::value_ptr(lights_.color[0]));
}

// The program must already be in use. Without a texture the id is 0, which sets the flag to 0 and
// also unbinds what the previous draw left on the unit.
void SceneRenderer::BindTexture(const Program& p, const std::shared_ptr<Texture>& texture) {
  const GLuint id = textures_.Sample(texture);
  SetInt(p.hasTexture, id != 0 ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, id);
}

// =============================================================================================
// Cameras

void SceneRenderer::DrawCamera(RenderService& service, const Camera& camera,
                               const FrameTarget& screen) {
  const FrameTarget* target = &screen;
  if (camera.targetTexture) {
    target = textures_.Target(camera.targetTexture);
    if (target == nullptr) return;
    // Tells the command executor that its record of this texture no longer holds. Otherwise a
    // later copy or extend into it might redo just a patch and leave the camera's picture around
    // it.
    commands_.NoteDrawn(camera.targetTexture);
  }
  target->Bind();
  View view;
  view.viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Transform& t = camera.transform();
  view.eye = t.position();
  view.right = t.right();
  view.up = t.up();
  view.forward = t.forward();

  // Goes before the depth test is enabled, because drawing the sky switches that test off.
  Clear(camera, view);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a second surface drawn over the same triangles still shows.
  glDepthFunc(GL_LEQUAL);
  for (const DrawItem& item : service.CollectDrawList(camera)) {
    const GpuMesh* mesh = meshes_.ForRenderer(*item.renderer, *item.mesh);
    if (mesh != nullptr) DrawMesh(*mesh, item.submesh, *item.material, item.matrix, view);
  }
  DrawParticles(service, camera, view);
  // Particles and see-through meshes leave depth writes off.
  glDepthMask(GL_TRUE);
}

void SceneRenderer::Clear(const Camera& camera, const View& view) {
  const glm::vec4 bg = camera.backgroundColor;
  // A camera drawing into a texture keeps its background's alpha, so what it drew can lie over
  // another picture (the collection book's models on its panel); the screen stays opaque.
  glClearColor(bg.x, bg.y, bg.z, camera.targetTexture ? bg.w : 1.0f);
  // Both masks apply to glClear too, so they are opened first or the depth and stencil clears
  // would do nothing.
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox: {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      // The colour was cleared as well, so a missing sky or a sky shader that did not build leaves
      // the plain background.
      const auto& sky = RenderSettings::skybox();
      if (sky) DrawSky(*sky, view, glm::inverse(view.viewProj));
      break;
    }
    case CameraClearFlags::SolidColor:
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      // Colours stay, so this camera draws over what earlier ones left in the same target.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

void SceneRenderer::DrawSky(const Material& sky, const View& view,
                            const glm::mat4& inverseViewProj) {
  const Program& p = shaders_.Get(ShaderKind::Sky);
  if (p.id == 0) return;
  const MaterialUniforms u = ResolveMaterial(sky, ShaderKind::Sky);
  glUseProgram(p.id);
  SetMat4(p.inverseViewProj, inverseViewProj);
  SetVec3(p.eye, view.eye);
  SetVec3(p.up, u.up);
  SetVec4(p.topColor, u.topColor);
  SetVec4(p.bottomColor, u.bottomColor);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  SetBlending(false);
  // SetBlending(false) has just turned depth writes on, so they are turned off again after it.
  glDepthMask(GL_FALSE);
  SetCulling(false);
  // The three vertices take no data from a buffer, but a core profile still requires a bound
  // vertex array to draw.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
}

// =============================================================================================
// Meshes

void SceneRenderer::DrawMesh(const GpuMesh& mesh, int submesh, const Material& material,
                             const glm::mat4& model, const View& view) {
  if (submesh < 0 || submesh >= static_cast<int>(mesh.subMeshes.size())) return;
  const SubMesh range = mesh.subMeshes[static_cast<size_t>(submesh)];
  if (range.indexCount == 0) return;
  ShaderKind kind = ShaderKindOf(material.shader());
  // A sky material on a mesh (a sky dome) draws its colours without lighting.
  if (kind == ShaderKind::Sky) kind = ShaderKind::Unlit;
  const MaterialUniforms u = ResolveMaterial(material, kind);
  const Program& p = shaders_.Get(kind);
  if (p.id == 0) return;

  glUseProgram(p.id);
  SetMat4(p.model, model);
  SetMat4(p.viewProj, view.viewProj);
  if (p.normalMatrix >= 0) {
    // The inverse transpose keeps normals at right angles to their surface under uneven scale.
    // With scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), while the model matrix
    // itself would tilt it to (2, 1, 0). It is computed only for programs that use it, as it costs
    // an inverse per draw.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
  }
  SetVec3(p.eye, view.eye);
  SetInt(p.hasNormals, mesh.hasNormals ? 1 : 0);
  SetLights(p);
  SetVec4(p.color, u.color);
  SetInt(p.lit, u.lit ? 1 : 0);
  SetInt(p.transparent, u.transparent ? 1 : 0);
  BindTexture(p, u.mainTexture);
  // The mask sits on unit 1 beside the main texture on unit 0. Unit 0 is made active again so that
  // later binds which do not choose a unit do not replace the mask.
  if (p.hasMask >= 0) {
    const GLuint mask = u.maskTexture ? textures_.Sample(u.maskTexture) : 0;
    SetInt(p.hasMask, mask != 0 ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask);
    glActiveTexture(GL_TEXTURE0);
  }
  if (kind == ShaderKind::Liquid) {
    // The level is a height in the mesh's own box; the surface through it stays level in the
    // world however the container is turned.
    const glm::vec3 lo = mesh.bounds.min();
    const glm::vec3 hi = mesh.bounds.max();
    const glm::vec3 c = mesh.bounds.center;
    // In a box from y = -1 to 3, an amount of 0.25 puts the level at 0. Clamping keeps it inside
    // the box.
    const float level = glm::mix(lo.y, hi.y, std::clamp(u.liquidAmount, 0.0f, 1.0f));
    SetVec3(p.levelPoint, glm::vec3(model * glm::vec4(c.x, level, c.z, 1.0f)));
    SetFloat(p.bottomY, (model * glm::vec4(c.x, lo.y, c.z, 1.0f)).y);
    if (p.wobble >= 0) glUniform2f(p.wobble, u.wobbleX, u.wobbleZ);
    SetFloat(p.fill, u.fillAmount);
    SetVec4(p.midColor, u.midColor);
    SetVec4(p.topColor, u.topColor);
  }
  SetFloat(p.threshold, u.threshold);
  SetVec4(p.edgeColor, u.edgeColor);
  SetFloat(p.time, Time::time());

  // Set for each draw, since the item before may have used a material with other settings.
  SetBlending(u.transparent);
  SetCulling(u.cullBackFaces);
  glBindVertexArray(mesh.vao);
  // The last argument is a byte offset into the index buffer held by the vertex array: a submesh
  // starting at index 300 begins at byte 1200.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<size_t>(range.indexStart) * sizeof(uint32_t)));
  ++drawCalls_;
}

// =============================================================================================
// Particles

void SceneRenderer::DrawParticles(RenderService& service, const Camera& camera, const View& view) {
  struct Batch {
    const ParticleSystem* system;
    float distance;
  };
  std::vector<Batch> batches;
  for (const ParticleSystem* ps : service.particleSystems()) {
    if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
    const int layer = ps->gameObject().layer();
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined. Layer 3 tests bit 8 of the mask.
    if (layer < 0 || layer > 31 || (camera.cullingMask & (1u << layer)) == 0) continue;
    // Depth along the view direction, not straight-line distance: a system 5 ahead and 12 to the
    // side counts as 5, not 13.
    batches.push_back({ps, glm::dot(ps->transform().position() - view.eye, view.forward)});
  }
  // Far systems first, so nearer puffs blend over them.
  std::sort(batches.begin(), batches.end(),
            [](const Batch& a, const Batch& b) { return a.distance > b.distance; });

  const Program& p = shaders_.Get(ShaderKind::Particles);
  if (p.id == 0) return;
  glUseProgram(p.id);
  SetMat4(p.viewProj, view.viewProj);
  SetBlending(true);
  // The quads below wind counter-clockwise as the camera sees them, against the clockwise front
  // face set in Draw, so culling would remove them.
  SetCulling(false);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  static const Material kPlain("Particles");
  for (const Batch& b : batches) {
    const ParticleSystem& ps = *b.system;
    const Material& material = ps.material ? *ps.material : kPlain;
    const MaterialUniforms u = ResolveMaterial(material, ShaderKind::Particles);
    SetVec4(p.color, u.color);
    BindTexture(p, u.mainTexture);
    const bool local = ps.simulationSpace == ParticleSimulationSpace::Local;
    // Local particles move with their system, while the others already hold world positions. Only
    // the centre is transformed, so the system's scale does not change a particle's size.
    const glm::mat4 toWorld = local ? ps.transform().localToWorldMatrix() : glm::mat4(1.0f);
    particleVertices_.clear();
    for (const Particle& particle : ps.particles()) {
      const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
      // Offsets along the camera's own axes keep the quad facing it. Half the size goes each way,
      // so size 2 reaches 1 to either side of the centre.
      const glm::vec3 r = view.right * (0.5f * particle.size);
      const glm::vec3 up = view.up * (0.5f * particle.size);
      const glm::vec3 corners[4] = {centre - r - up, centre + r - up, centre + r + up,
                                    centre - r + up};
      const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // Two triangles sharing the diagonal from corner 0 to corner 2, six vertices in all.
      for (int k : {0, 1, 2, 0, 2, 3}) {
        const glm::vec3 v = corners[k];
        const glm::vec4 c = particle.color;
        const float vertex[kFloatsPerVertex] = {v.x, v.y, v.z, 0,   0,       0,
                                                c.x, c.y, c.z, c.w, uv[k].x, uv[k].y};
        particleVertices_.insert(particleVertices_.end(), std::begin(vertex), std::end(vertex));
      }
    }
    // Every batch reuses this one buffer, so it is filled right before its draw. Ten particles
    // make 60 vertices, or 720 floats.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0,
                 static_cast<GLsizei>(particleVertices_.size() / kFloatsPerVertex));
    ++drawCalls_;
  }
}

}  // namespace engine::backend
