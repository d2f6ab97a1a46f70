/*
 * Runs recorded render command lists with OpenGL and repeats as little work as it can. Execute
 * walks a list while holding the current target; paints, clears, copies and island extensions
 * fetch their GL objects from the texture and mesh caches. Each texture written here has a record
 * of what it was made from and which rectangle of that source has changed since. Paint marks only
 * its patch, so a following copy or extension redoes just that patch. Open must come before
 * Execute, and a GL context must be current throughout.
 */
#include "engine/backend/sdl/gpu_commands.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine::backend {

namespace {

// Compares ownership, not addresses: two pointers match when neither control block orders before
// the other. An expired or never-set weak reference matches nothing, so an empty record never
// passes for a live texture.
bool Same(const std::weak_ptr<const Texture>& a, const std::shared_ptr<Texture>& b) {
  return b != nullptr && !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

bool Same(const std::weak_ptr<const Texture>& a, const std::weak_ptr<const Texture>& b) {
  return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

bool SameSize(const Texture& a, const Texture& b) {
  return a.width() == b.width() && a.height() == b.height();
}

// False for null and for plain textures, since the cast then gives null.
bool CpuDrawn(const Texture* texture) {
  const auto* rt = dynamic_cast<const RenderTexture*>(texture);
  return rt != nullptr && rt->cpuDrawn();
}

// Leaves the scissor test on. The caller must turn it off after its draw, because the test also
// clips later glClear and glBlitFramebuffer calls.
void Scissor(const TexelRect& r) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x0, r.y0, r.width(), r.height());
}

struct ExtendIds {
  PropertyId islands = Shader::PropertyToID("_UVIslands");
  PropertyId offset = Shader::PropertyToID("_OffsetUV");
};

// The ids are looked up on the first call and kept, so nothing runs during static initialisation.
const ExtendIds& Ids() {
  static const ExtendIds ids;
  return ids;
}

}  // namespace

// Needs the context that Open used. The ids stay 0 if Open never ran, and then nothing is deleted.
GpuCommands::~GpuCommands() {
  if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
  if (readFbo_ != 0) glDeleteFramebuffers(1, &readFbo_);
}

// Call it once, with a current context: a second call would overwrite the ids of the first. Until
// then Execute does nothing and ReadPixels falls back to the CPU image.
bool GpuCommands::Open() {
  glGenVertexArrays(1, &emptyVao_);
  glGenFramebuffers(1, &readFbo_);
  open_ = true;
  return true;
}

// =============================================================================================
// What each target was made from

GpuCommands::Record& GpuCommands::RecordOf(const std::shared_ptr<Texture>& texture) {
  Record& r = records_[texture.get()];
  if (!Same(r.texture, texture)) {
    // First seen, or a new texture at a freed one's address.
    r = Record{};
    r.texture = texture;
  }
  return r;
}

// Notes that `rect` of the texture changed. Its own origin is forgotten, as it no longer equals
// what it was made from, and everything made from it gets the rectangle added to its stale area.
// An empty rectangle still counts as a write and clears the origin, but makes nothing stale.
void GpuCommands::Written(const std::shared_ptr<Texture>& texture, const TexelRect& rect) {
  Record& r = RecordOf(texture);
  ++r.writes;
  r.origin = Origin{};
  if (rect.empty()) return;
  for (auto& [key, other] : records_)
    if (other.origin.made != Made::Unknown && Same(other.origin.from, texture))
      other.origin.stale = other.origin.stale.Union(rect);
}

// Written has to run first because it clears the origin that is then set here. It also passes the
// rectangle on: when B is remade from A, a C made from B goes stale in that same rectangle.
void GpuCommands::Remade(const std::shared_ptr<Texture>& texture, const TexelRect& rect,
                         Origin origin) {
  Written(texture, rect);
  origin.stale = {};
  RecordOf(texture).origin = std::move(origin);
}

// The part of `to` that differs from what `wanted` would produce; empty when it is already up to
// date. Anything that can't be followed gives the whole target: a plain or CPU-drawn source, a
// CPU-drawn target, differing sizes, or another origin than last time. With equal sizes a stale
// source rectangle applies to the target unchanged.
TexelRect GpuCommands::ToRedo(const std::shared_ptr<RenderTexture>& to, const Origin& wanted) {
  const TexelRect whole = TexelRect::Whole(to->width(), to->height());
  const std::shared_ptr<const Texture> from = wanted.from.lock();
  const bool followed = from != nullptr && dynamic_cast<const RenderTexture*>(from.get()) &&
                        !CpuDrawn(from.get()) && !to->cpuDrawn() && SameSize(*from, *to);
  if (!followed) return whole;
  const Origin& had = RecordOf(to).origin;
  if (had.made != wanted.made || !Same(had.from, wanted.from)) return whole;
  if (wanted.made == Made::Extend) {
    const std::shared_ptr<const Texture> islands = wanted.islands.lock();
    // Changed islands or another reach can alter texels far from the stale area, so the old result
    // can't be patched.
    if (islands == nullptr || CpuDrawn(islands.get()) || !Same(had.islands, wanted.islands) ||
        had.islandsWrites != wanted.islandsWrites || had.reach != wanted.reach)
      return whole;
    // A grown texel reads the source up to `reach` texels away.
    return had.stale.Grown(wanted.reach).ClippedTo(to->width(), to->height());
  }
  return had.stale.ClippedTo(to->width(), to->height());
}

// Counts the whole texture as changed, so the next copy or extension made from it is redone in
// full.
void GpuCommands::NoteDrawn(const std::shared_ptr<Texture>& texture) {
  if (texture) Written(texture, TexelRect::Whole(texture->width(), texture->height()));
}

void GpuCommands::Sweep() {
  std::erase_if(records_, [](const auto& entry) { return entry.second.texture.expired(); });
  std::erase_if(islandTiles_, [](const auto& entry) { return entry.second.islands.expired(); });
  // The next sweep waits until the records have doubled, which keeps its cost small per record:
  // 100 survivors put it at 200, 10 survivors at 64.
  sweepAt_ = std::max<size_t>(64, records_.size() * 2);
}

// =============================================================================================
// Running a list

void GpuCommands::Execute(const std::vector<RenderCommand>& commands) {
  if (!open_ || commands.empty()) return;
  // The programs are built when the first list runs: most runs never paint, and the window's
  // first frame should not wait for them.
  if (!programsBuilt_) {
    // A failed build is remembered and not tried again; every later list is then skipped as a
    // whole.
    if (programsFailed_ || !programs_.Build()) {
      programsFailed_ = true;
      return;
    }
    programsBuilt_ = true;
  }
  // Depth, blending, culling and masks left by earlier drawing would alter the results. The paint
  // shader mixes with the earlier colour itself, so blending must stay off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  std::shared_ptr<RenderTexture> target;  // null: the screen, which lists do not draw on
  for (const RenderCommand& c : commands) {
    switch (c.type) {
      case RenderCommandType::SetRenderTarget:
        // Stays in force for later clears and draws until the next such command. Copies and blits
        // name their own destination and leave it alone.
        target = c.target;
        break;
      case RenderCommandType::ClearRenderTarget:
        if (target) Clear(c, target);
        break;
      case RenderCommandType::DrawMesh:
        if (target && c.mesh && c.material && c.material->shader() == kPaintShader)
          Paint(c, target);
        break;
      case RenderCommandType::CopyTexture:
        Copy(c.source, c.destination);
        break;
      case RenderCommandType::Blit: {
        auto to = std::dynamic_pointer_cast<RenderTexture>(c.destination);
        // Reading and writing the same texture in one pass is undefined in GL, so a blit onto
        // itself is skipped, as is one to a plain texture.
        if (!to || !c.source || c.source == c.destination) break;
        if (c.material && c.material->shader() == kExtendIslandsShader) {
          Extend(c, to);
        } else {
          CopyInto(c.source, to);
        }
        break;
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE0);
  if (records_.size() >= sweepAt_) Sweep();
}

void GpuCommands::Clear(const RenderCommand& c, const std::shared_ptr<RenderTexture>& target) {
  FrameTarget* t = textures_.Target(target);
  if (t == nullptr) return;
  GLbitfield bits = 0;
  if (c.clearColor) bits |= GL_COLOR_BUFFER_BIT;
  if (c.clearDepth) bits |= GL_DEPTH_BUFFER_BIT;
  if (bits == 0) return;
  t->Bind();
  glClearColor(c.color.x, c.color.y, c.color.z, c.color.w);
  // glClear obeys the depth mask, so with the mask off the depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glClear(bits);
  // Records follow colour only; clearing depth alone leaves copies of this target valid.
  if (c.clearColor) Written(target, TexelRect::Whole(target->width(), target->height()));
}

// Draws one brush stamp by rendering the mesh at its UV positions. Texels outside the brush are
// discarded and keep what the target held, while the mix reads `previous`, not the target.
void GpuCommands::Paint(const RenderCommand& c, const std::shared_ptr<RenderTexture>& target) {
  const PaintBrush brush = PaintBrushOf(*c.material);
  if (brush.previous == target) return;  // a stamp never reads the texels it writes
  const GLuint previous = brush.previous ? textures_.Sample(brush.previous) : 0;
  FrameTarget* t = textures_.Target(target);
  const GpuMesh* mesh = meshes_.ForShared(c.mesh);
  // The command's submesh index is checked against the uploaded mesh before it is used to index
  // the list.
  if (t == nullptr || mesh == nullptr || c.submesh < 0 ||
      c.submesh >= static_cast<int>(mesh->subMeshes.size()))
    return;
  // Only the brush's patch of the texture can change: the rest is left to the scissor.
  const TexelRect rect =
      PaintFootprint(*c.mesh, c.submesh, c.matrix, brush, t->width(), t->height());
  const SubMesh range = mesh->subMeshes[static_cast<size_t>(c.submesh)];
  if (rect.empty() || range.indexCount == 0) return;
  const PaintProgram& p = programs_.paint();
  t->Bind();
  Scissor(rect);
  glUseProgram(p.id);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(c.matrix));
  glUniform1i(p.prepare, brush.prepare ? 1 : 0);
  glUniform3fv(p.position, 1, glm::value_ptr(brush.position));
  glUniform1f(p.radius, brush.radius);
  // Hardness 0.5 gives exponent 2, and hardness 0 gives 100 instead of a division by zero.
  glUniform1f(p.exponent, 1.0f / std::max(brush.hardness, 0.01f));
  glUniform1f(p.strength, brush.strength);
  glUniform4fv(p.color, 1, glm::value_ptr(brush.color));
  // A non-zero `previous` implies that the brush has a texture, so the dereference is reached only
  // then.
  const bool sameSize = previous != 0 && SameSize(*brush.previous, *target);
  // 1 lets the shader fetch the same texel; 2 makes it scale the position to the other size first.
  glUniform1i(p.hasPrevious, previous == 0 ? 0 : sameSize ? 1 : 2);
  glUniform2f(p.targetSize, static_cast<float>(t->width()), static_cast<float>(t->height()));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, previous);
  glBindVertexArray(mesh->vao);
  // The last argument is a byte offset into the bound index buffer: indexStart 300 is byte 1200.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<size_t>(range.indexStart) * sizeof(uint32_t)));
  glDisable(GL_SCISSOR_TEST);
  // Only the patch goes stale in textures made from this target, which is what keeps the copy
  // after a stamp small.
  Written(target, rect);
}

// Gives a framebuffer whose colour is the texture, or 0 when there is nothing to read. Plain
// textures share one framebuffer that is re-attached on each call, so use the result before asking
// for another plain texture.
GLuint GpuCommands::ReadFramebuffer(const std::shared_ptr<Texture>& texture) {
  // Sampling first brings a CPU-drawn image or a plain texture's pixels up to the GPU.
  const GLuint id = textures_.Sample(texture);
  if (id == 0) return 0;
  if (auto rt = std::dynamic_pointer_cast<RenderTexture>(texture)) {
    const FrameTarget* t = textures_.Target(rt);
    return t != nullptr ? t->framebuffer() : 0;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
  return readFbo_;
}

void GpuCommands::Copy(const std::shared_ptr<Texture>& source,
                       const std::shared_ptr<Texture>& destination) {
  if (!source || !destination || source == destination) return;
  if (auto to = std::dynamic_pointer_cast<RenderTexture>(destination)) {
    CopyInto(source, to);
    return;
  }
  // A plain texture takes the pixels on the CPU, as the CPU execution gives them.
  const auto* rt = dynamic_cast<const RenderTexture*>(source.get());
  // Reading a render texture back makes the CPU wait for the GPU, so this path is costly.
  const Texture pixels = rt != nullptr ? ReadPixels(*rt) : *source;
  CopyPixels(pixels, *destination);
  // No record is written for the plain destination: ToRedo gives the whole target for plain
  // sources anyway.
  destination->Apply();
}

void GpuCommands::CopyInto(const std::shared_ptr<Texture>& source,
                           const std::shared_ptr<RenderTexture>& to) {
  Origin wanted;
  wanted.made = Made::Copy;
  wanted.from = source;
  const GLuint read = ReadFramebuffer(source);
  FrameTarget* t = textures_.Target(to);
  // Framebuffer 0 is the window's, so a 0 must not reach the bind below.
  if (read == 0 || t == nullptr) return;
  const bool sameSize = SameSize(*source, *to);
  const TexelRect redo =
      sameSize ? ToRedo(to, wanted) : TexelRect::Whole(to->width(), to->height());
  if (!redo.empty()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t->framebuffer());
    if (sameSize) {
      glBlitFramebuffer(redo.x0, redo.y0, redo.x1, redo.y1, redo.x0, redo.y0, redo.x1, redo.y1,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
      glBlitFramebuffer(0, 0, source->width(), source->height(), 0, 0, to->width(), to->height(),
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Runs even when nothing was redone: the empty rectangle leaves dependants untouched, and the
  // origin is set again.
  Remade(to, redo, std::move(wanted));
}

void GpuCommands::Extend(const RenderCommand& c, const std::shared_ptr<RenderTexture>& to) {
  const std::shared_ptr<Texture> islands = c.material->GetTexture(Ids().islands);
  // The shader looks up source, islands and target at the same texel coordinates, so unequal
  // sizes, or no islands at all, end in a plain copy.
  if (!islands || !SameSize(*islands, *c.source) || !SameSize(*c.source, *to)) {
    CopyInto(c.source, to);
    return;
  }
  Origin wanted;
  wanted.made = Made::Extend;
  wanted.from = c.source;
  wanted.islands = islands;
  wanted.reach = ExtendReach(c.material->GetFloat(Ids().offset));
  // A render texture's changes are counted by its record here, a plain texture's by its own
  // version. Either number only has to differ after a change.
  wanted.islandsWrites = dynamic_cast<const RenderTexture*>(islands.get()) != nullptr
                             ? RecordOf(islands).writes
                             : islands->version();
  const GLuint source = textures_.Sample(c.source);
  const GLuint inside = textures_.Sample(islands);
  FrameTarget* t = textures_.Target(to);
  if (source == 0 || inside == 0 || t == nullptr) return;
  const TexelRect redo = ToRedo(to, wanted);
  // A texel inside an island takes its own source texel in the shader, so where all of the
  // rectangle is inside, a blit gives the same result without the search.
  if (!redo.empty() && InsideIslands(islands, wanted.islandsWrites, redo)) {
    // Nothing to grow here: the texels are the source's.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ReadFramebuffer(c.source));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t->framebuffer());
    glBlitFramebuffer(redo.x0, redo.y0, redo.x1, redo.y1, redo.x0, redo.y0, redo.x1, redo.y1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else if (!redo.empty()) {
    const ExtendProgram& p = programs_.extend();
    t->Bind();
    // The triangle covers the whole target; the scissor holds the shader to the part being redone.
    Scissor(redo);
    glUseProgram(p.id);
    glUniform1i(p.useIslands, 1);
    glUniform1i(p.reach, wanted.reach);
    // Islands on unit 1 and source on unit 0 match the samplers set when the programs were built.
    // Unit 0 comes last so that it stays active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, inside);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    // A core profile needs a vertex array bound for any draw, even though the shader makes its
    // three corners from gl_VertexID.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
  }
  Remade(to, redo, std::move(wanted));
}

// True only if every tile the rectangle touches is free of zero-alpha texels. It may say false for
// a rectangle that is inside, when the empty texel lies elsewhere in a tile; the shader then does
// the work with the same result. The rectangle must not be empty and must lie on the texture.
bool GpuCommands::InsideIslands(const std::shared_ptr<Texture>& islands, uint64_t writes,
                                const TexelRect& rect) {
  if (CpuDrawn(islands.get())) return false;
  IslandTiles& tiles = islandTiles_[islands.get()];
  // A new entry holds an empty weak reference, which matches nothing, so its tiles are filled on
  // first use.
  if (!Same(tiles.islands, islands) || tiles.writes != writes) {
    // Read once each time the islands change (a surface's set-up), not per stamp.
    const auto* rt = dynamic_cast<const RenderTexture*>(islands.get());
    const Texture pixels = rt != nullptr ? ReadPixels(*rt) : *islands;
    const int w = pixels.width();
    const int h = pixels.height();
    tiles.islands = islands;
    tiles.writes = writes;
    // Rounds up so that a partial tile at the edge counts: with a side of 32, width 100 would give
    // 4 columns, the last 4 texels wide.
    tiles.columns = (w + kIslandTile - 1) / kIslandTile;
    const int rows = (h + kIslandTile - 1) / kIslandTile;
    // Tiles start as whole, and a single texel with alpha 0 clears its tile.
    tiles.whole.assign(static_cast<size_t>(tiles.columns) * static_cast<size_t>(rows), 1);
    const std::vector<uint8_t>& rgba = pixels.pixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                 3] == 0)
          tiles.whole[static_cast<size_t>(y / kIslandTile) * static_cast<size_t>(tiles.columns) +
                      static_cast<size_t>(x / kIslandTile)] = 0;
  }
  // The rectangle's far edge is exclusive, hence the minus one: without it, an edge exactly on a
  // tile border would bring in the next tile.
  for (int ty = rect.y0 / kIslandTile; ty <= (rect.y1 - 1) / kIslandTile; ++ty)
    for (int tx = rect.x0 / kIslandTile; tx <= (rect.x1 - 1) / kIslandTile; ++tx)
      if (tiles.whole[static_cast<size_t>(ty) * static_cast<size_t>(tiles.columns) +
                      static_cast<size_t>(tx)] == 0)
        return false;
  return true;
}

// =============================================================================================
// Reading back

Texture GpuCommands::ReadPixels(const RenderTexture& texture) {
  Texture out(texture.width(), texture.height(), texture.name());
  FrameTarget* t = open_ ? textures_.Existing(texture) : nullptr;
  if (t == nullptr) {
    // Never drawn here: what the CPU drew, if anything.
    if (const Texture* image = texture.cpuDrawn() ? texture.imageIfMade() : nullptr)
      (void)out.SetPixels(image->pixels());
    return out;
  }
  // Brings a CPU-drawn image up to the GPU first, so the read below returns its current pixels.
  textures_.UploadCpuImage(texture, *t);
  std::vector<uint8_t> pixels(static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) *
                              4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t->framebuffer());
  // The buffer has no padding between rows. Under an alignment of 8, a row 5 texels wide would
  // take 24 bytes instead of 20 and run past the end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, t->width(), t->height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  (void)out.SetPixels(std::move(pixels));
  return out;
}

}  // namespace engine::backend
