/*
 * Keeps GPU copies of meshes and textures, keyed by object address and refreshed when the source's
 * version changes. An address can be reused after an object dies, so each entry also holds a weak
 * reference or owner handle that tells the old object from a new one. Lookups stamp the entry with
 * the current frame. EndFrame then drops entries whose source is gone or that sat idle too long,
 * and advances the frame counter. Entries own GL objects, so both caches need a current context up
 * to their destruction.
 */
#include "engine/backend/sdl/gpu_cache.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::backend {

// =============================================================================================
// Meshes

namespace {

// Position, normal, colour, uv: 12 floats per vertex.
constexpr int kFloatsPerVertex = 12;

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, entry] : entries_) Release(entry);
}

void MeshCache::Release(Entry& entry) {
  if (entry.gpu.vao != 0) glDeleteVertexArrays(1, &entry.gpu.vao);
  if (entry.gpu.vbo != 0) glDeleteBuffers(1, &entry.gpu.vbo);
  if (entry.gpu.ibo != 0) glDeleteBuffers(1, &entry.gpu.ibo);
  entry.gpu = GpuMesh{};
}

// Interleaves the mesh into one vertex buffer and replaces the index buffer. The GL objects are
// made once and reused by later uploads, so only their contents change.
void MeshCache::Upload(Entry& entry, const Mesh& mesh) {
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& colors = mesh.colors();
  const auto& uv = mesh.uv();
  const size_t n = positions.size();
  std::vector<float> data(n * kFloatsPerVertex);
  for (size_t i = 0; i < n; ++i) {
    float* v = data.data() + i * kFloatsPerVertex;
    const glm::vec3 p = positions[i];
    // An attribute array counts only when it has one element per vertex. Otherwise normals and uv
    // become zero and the colour opaque white, which leaves a colour multiplied by it unchanged.
    const glm::vec3 nrm = normals.size() == n ? normals[i] : glm::vec3(0.0f);
    const glm::vec4 c = colors.size() == n ? colors[i] : glm::vec4(1.0f);
    const glm::vec2 t = uv.size() == n ? uv[i] : glm::vec2(0.0f);
    const float values[kFloatsPerVertex] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z,
                                            c.x, c.y, c.z, c.w,   t.x,   t.y};
    std::copy(std::begin(values), std::end(values), v);
  }
  GpuMesh& g = entry.gpu;
  if (g.vao == 0) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Attributes 0 to 3 are position, normal, colour and uv. Their offsets are 0, 3, 6 and 10
    // floats, so uv starts at byte 40 of a 48-byte vertex. This must match the order of values
    // above and the shaders' attribute locations.
    const int sizes[4] = {3, 3, 4, 2};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += static_cast<size_t>(sizes[a]);
    }
  }
  // The vertex array remembers its index buffer, so binding it is enough for the index upload
  // below. The GL_ARRAY_BUFFER binding is not part of it and has to be set again.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_DYNAMIC_DRAW);
  const auto& indices = mesh.triangles();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_DYNAMIC_DRAW);
  // Unbound so that a later index buffer binding elsewhere cannot change this mesh's vertex array.
  glBindVertexArray(0);
  g.hasNormals = normals.size() == n && n > 0;
  g.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) g.subMeshes.push_back(mesh.GetSubMesh(s));
  g.bounds = mesh.bounds();
}

// Callers pass either shared or owner, and that choice decides how a reused key is noticed. The
// result belongs to the cache and may be freed by EndFrame, so look it up again each frame. An
// empty mesh gives null and makes no entry.
const GpuMesh* MeshCache::Use(const void* key, const Mesh& mesh,
                              const std::weak_ptr<const Mesh>* shared, const Renderer* owner) {
  if (mesh.vertexCount() == 0 || mesh.triangles().empty()) return nullptr;
  Entry& e = entries_[key];
  // owner_before compares control blocks, not addresses. The stored weak pointer keeps its block
  // alive, so a new mesh at a dead one's address always compares as different.
  const bool stale = shared != nullptr ? e.shared.owner_before(*shared) ||
                                             shared->owner_before(e.shared) || e.shared.expired()
                                       : e.owner.Get() != owner;
  // The mesh address is compared too, because an entry keyed by renderer can be handed another
  // mesh with the same version number.
  if (stale || e.mesh != &mesh || e.version != mesh.version() || e.gpu.vao == 0) {
    Upload(e, mesh);
    e.mesh = &mesh;
    e.version = mesh.version();
    if (shared != nullptr) e.shared = *shared;
    if (owner != nullptr) e.owner = const_cast<Renderer*>(owner);
  }
  e.lastFrame = frame_;
  return &e.gpu;
}

// A shared mesh is keyed by its own address, and any other by its renderer's. The shared path
// applies only if the mesh passed in is the very object sharedMesh points to.
const GpuMesh* MeshCache::ForRenderer(const Renderer& renderer, const Mesh& mesh) {
  // A mesh the renderer shares with others is uploaded once for all of them.
  const std::shared_ptr<Mesh>* shared = nullptr;
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
    if (skinned->sharedMesh.get() == &mesh) shared = &skinned->sharedMesh;
  } else if (const auto* filter = renderer.gameObject().GetComponent<MeshFilter>()) {
    if (filter->sharedMesh.get() == &mesh) shared = &filter->sharedMesh;
  }
  if (shared != nullptr) {
    const std::weak_ptr<const Mesh> weak = *shared;
    return Use(&mesh, mesh, &weak, nullptr);
  }
  return Use(&renderer, mesh, nullptr, &renderer);
}

const GpuMesh* MeshCache::ForShared(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh) return nullptr;
  const std::weak_ptr<const Mesh> weak = mesh;
  return Use(mesh.get(), *mesh, &weak, nullptr);
}

void MeshCache::EndFrame(int maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // An entry normally has only one of the two references and the other is empty, so both must be
    // dead before the source counts as gone.
    const bool gone = e.owner.Get() == nullptr && e.shared.expired();
    // With maxIdleFrames 60, an entry last used in frame 100 survives the call in frame 160 (60 >
    // 60 is false) and goes in frame 161. lastFrame is never ahead of frame_, so the unsigned
    // difference cannot wrap.
    if (gone || frame_ - e.lastFrame > static_cast<uint64_t>(maxIdleFrames)) {
      Release(e);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

// =============================================================================================
// Textures

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
}

// Finds or creates the entry and marks it used. The texture must not be null. A new entry has an
// empty source, which counts as expired, so it takes the reset path as well.
TextureCache::Entry& TextureCache::Slot(const std::shared_ptr<Texture>& texture) {
  Entry& e = entries_[texture.get()];
  const std::weak_ptr<const Texture> weak = texture;
  if (e.source.owner_before(weak) || weak.owner_before(e.source) || e.source.expired()) {
    // A new texture at a freed one's address: start afresh.
    if (e.texture != 0) glDeleteTextures(1, &e.texture);
    // Also destroys a render target held by the old entry and resets the version, so the next use
    // uploads again.
    e = Entry{};
    e.source = weak;
  }
  e.lastFrame = frame_;
  return e;
}

// Returns 0 for no texture or a refused render target. Render textures give their target's colour
// texture; plain ones are uploaded on first use and whenever their version changes. May change the
// GL_TEXTURE_2D binding, so bind the result after calling.
GLuint TextureCache::Sample(const std::shared_ptr<Texture>& texture) {
  if (!texture) return 0;
  if (auto rt = std::dynamic_pointer_cast<RenderTexture>(texture)) {
    FrameTarget* target = Target(rt);
    if (target == nullptr) return 0;
    UploadCpuImage(*rt, *target);
    return target->colorTexture();
  }
  Entry& e = Slot(texture);
  if (e.texture != 0 && e.version == texture->version()) return e.texture;
  if (e.texture == 0) glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  e.version = texture->version();
  return e.texture;
}

// Only for render textures drawn on the CPU whose image exists; others keep what the GPU drew.
// Sample calls Target first, which has already made the entry used here.
void TextureCache::UploadCpuImage(const RenderTexture& texture, FrameTarget& target) {
  const Texture* image = texture.cpuDrawn() ? texture.imageIfMade() : nullptr;
  if (image == nullptr) return;
  Entry& e = entries_[&texture];
  if (e.version == image->version()) return;
  glBindTexture(GL_TEXTURE_2D, target.colorTexture());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width(), image->height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, image->pixels().data());
  e.version = image->version();
}

FrameTarget* TextureCache::Target(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return nullptr;
  Entry& e = Slot(texture);
  if (!e.target) e.target = std::make_unique<FrameTarget>();
  // Must be read before Resize, after which the sizes agree. A fresh FrameTarget is 0 x 0, so its
  // first use counts as a change.
  const bool made =
      e.target->width() != texture->width() || e.target->height() != texture->height();
  if (!e.target->Resize(texture->width(), texture->height())) return nullptr;
  if (made) {
    // A new texture's memory holds whatever was there before. This may run in the middle of
    // another pass (a texture first sampled there): leave its framebuffer and scissor as they were.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, e.target->framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (scissor == GL_TRUE) glEnable(GL_SCISSOR_TEST);
  }
  return e.target.get();
}

// A pure lookup: it creates nothing and does not refresh lastFrame. The expired check keeps a dead
// texture's target from being returned for a new one at the same address.
FrameTarget* TextureCache::Existing(const RenderTexture& texture) {
  const auto it = entries_.find(&texture);
  if (it == entries_.end() || !it->second.target || it->second.source.expired()) return nullptr;
  return it->second.target.get();
}

void TextureCache::EndFrame(int maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // A render texture keeps what was drawn into it however long it is left alone.
    const bool idle = !e.target && frame_ - e.lastFrame > static_cast<uint64_t>(maxIdleFrames);
    // Erasing the entry also destroys its FrameTarget, whose destructor frees the buffers. Only
    // e.texture has to be deleted by hand.
    if (e.source.expired() || idle) {
      if (e.texture != 0) glDeleteTextures(1, &e.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine::backend
