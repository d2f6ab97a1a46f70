/*
 * Edits mesh data and derives bounds, normals and morphed copies from it, keeping three rules: an
 * optional channel is empty or as long as the positions, an index names an existing vertex, and
 * the submeshes cover the index list in order without gaps. Setters that can refuse do so before
 * touching anything, and accepted edits raise the version. Positions must be set first, because
 * the other channels, the triangles and the blend shapes are checked against their count.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
bool FitsVertexCount(const std::vector<T>& channel, size_t count) {
  return channel.empty() || channel.size() == count;
}

}  // namespace

// ---- Vertex channels ---------------------------------------------------------------------

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  const size_t count = vertices.size();
  vertices_ = std::move(vertices);
  if (!FitsVertexCount(normals_, count)) normals_.clear();
  if (!FitsVertexCount(colors_, count)) colors_.clear();
  if (!FitsVertexCount(uv_, count)) uv_.clear();
  // ApplyBlendShapes indexes the deltas by vertex, so a shape of another length cannot stay.
  // Removing one moves later shapes down, which changes their indices and the weights they take.
  std::erase_if(blendShapes_, [&](const BlendShape& b) { return b.deltaVertices.size() != count; });
  // With indices 0 1 2 2 3 0, four or more vertices keep both triangles, while three drop both
  // because index 3 is gone. The submesh count stays, with each one emptied.
  if (!IndicesValid(indices_)) {
    indices_.clear();
    for (SubMesh& s : subMeshes_) s = SubMesh{};
  }
  // This also raises the version for the whole edit.
  RecalculateBounds();
}

bool Mesh::SetNormals(std::vector<glm::vec3> normals) {
  if (!FitsVertexCount(normals, vertices_.size())) return false;
  normals_ = std::move(normals);
  ++version_;
  return true;
}

bool Mesh::SetColors(std::vector<glm::vec4> colors) {
  if (!FitsVertexCount(colors, vertices_.size())) return false;
  colors_ = std::move(colors);
  ++version_;
  return true;
}

bool Mesh::SetUVs(std::vector<glm::vec2> uv) {
  if (!FitsVertexCount(uv, vertices_.size())) return false;
  uv_ = std::move(uv);
  ++version_;
  return true;
}

// ---- Triangles ---------------------------------------------------------------------------

bool Mesh::IndicesValid(const std::vector<uint32_t>& indices) const {
  // An empty list passes both tests, so it can be used to remove triangles.
  if (indices.size() % 3 != 0) return false;
  const auto count = static_cast<uint32_t>(vertices_.size());
  return std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < count; });
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices) {
  if (!IndicesValid(indices)) return false;
  // The size has to be read before the move below empties the list.
  subMeshes_.assign(1, SubMesh{0, static_cast<uint32_t>(indices.size())});
  indices_ = std::move(indices);
  ++version_;
  return true;
}

bool Mesh::SetTriangles(const std::vector<uint32_t>& indices, int submesh) {
  if (submesh < 0 || submesh >= subMeshCount() || !IndicesValid(indices)) return false;
  SubMesh& target = subMeshes_[static_cast<size_t>(submesh)];
  const auto begin = indices_.begin() + target.indexStart;
  indices_.erase(begin, begin + target.indexCount);
  // The position is worked out again because erase invalidated the earlier iterator.
  indices_.insert(indices_.begin() + target.indexStart, indices.begin(), indices.end());
  const auto newCount = static_cast<uint32_t>(indices.size());
  // Signed, since the list may shrink. With submeshes of 6, 3 and 3 indices, giving the first one
  // 3 makes the shift -3, and the later starts go from 6 and 9 to 3 and 6.
  const auto shift = static_cast<int64_t>(newCount) - static_cast<int64_t>(target.indexCount);
  target.indexCount = newCount;
  for (size_t s = static_cast<size_t>(submesh) + 1; s < subMeshes_.size(); ++s)
    subMeshes_[s].indexStart = static_cast<uint32_t>(subMeshes_[s].indexStart + shift);
  ++version_;
  return true;
}

std::vector<uint32_t> Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) return {};
  const SubMesh& s = subMeshes_[static_cast<size_t>(submesh)];
  return {indices_.begin() + s.indexStart, indices_.begin() + s.indexStart + s.indexCount};
}

void Mesh::SetSubMeshCount(int count) {
  count = std::max(count, 0);
  while (subMeshCount() > count) {
    // The last submesh ends the list, so cutting at its start removes just its own triangles.
    indices_.resize(subMeshes_.back().indexStart);
    subMeshes_.pop_back();
  }
  while (subMeshCount() < count)
    subMeshes_.push_back(SubMesh{static_cast<uint32_t>(indices_.size()), 0});
  ++version_;
}

SubMesh Mesh::GetSubMesh(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) return {};
  return subMeshes_[static_cast<size_t>(submesh)];
}

// ---- Blend shapes ------------------------------------------------------------------------

int Mesh::AddBlendShape(std::string name, std::vector<glm::vec3> deltaVertices,
                        std::vector<glm::vec3> deltaNormals) {
  if (GetBlendShapeIndex(name) >= 0 || deltaVertices.size() != vertices_.size() ||
      !FitsVertexCount(deltaNormals, vertices_.size()))
    return -1;
  blendShapes_.push_back({std::move(name), std::move(deltaVertices), std::move(deltaNormals)});
  ++version_;
  return blendShapeCount() - 1;
}

int Mesh::AddBlendShapeTarget(std::string name, const std::vector<glm::vec3>& targetVertices) {
  if (targetVertices.size() != vertices_.size()) return -1;
  std::vector<glm::vec3> deltas(vertices_.size());
  for (size_t i = 0; i < deltas.size(); ++i) deltas[i] = targetVertices[i] - vertices_[i];
  std::vector<glm::vec3> normalDeltas;
  if (!normals_.empty()) {
    // Uses this mesh's current triangles, so they must be set before the target is added. Without
    // normals on the base mesh the shape stores none either, and setting normals later does not
    // fill them in.
    normalDeltas = FaceNormals(targetVertices, indices_);
    for (size_t i = 0; i < normalDeltas.size(); ++i) normalDeltas[i] -= normals_[i];
  }
  return AddBlendShape(std::move(name), std::move(deltas), std::move(normalDeltas));
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Mesh::GetBlendShapeName(int index) const {
  static const std::string kNone;
  if (index < 0 || index >= blendShapeCount()) return kNone;
  return blendShapes_[static_cast<size_t>(index)].name;
}

void Mesh::ClearBlendShapes() {
  blendShapes_.clear();
  ++version_;
}

void Mesh::ApplyBlendShapes(const std::vector<float>& weights, Mesh& out) const {
  // Writing into itself would clear the shapes before the loop below reads them.
  if (&out == this) return;
  out.vertices_ = vertices_;
  out.normals_ = normals_;
  out.colors_ = colors_;
  out.uv_ = uv_;
  out.indices_ = indices_;
  out.subMeshes_ = subMeshes_;
  out.blendShapes_.clear();
  bool normalsMoved = false;
  const size_t shapes = std::min(weights.size(), blendShapes_.size());
  for (size_t s = 0; s < shapes; ++s) {
    // A weight of 50 gives 0.5, so a delta of (0, 2, 0) lifts its vertex by 1. Shapes add up, each
    // on top of the ones before.
    const float w = weights[s] / 100.0f;
    if (w == 0.0f) continue;
    const BlendShape& shape = blendShapes_[s];
    for (size_t v = 0; v < out.vertices_.size(); ++v)
      out.vertices_[v] += shape.deltaVertices[v] * w;
    if (shape.deltaNormals.empty() || out.normals_.empty()) continue;
    for (size_t v = 0; v < out.normals_.size(); ++v) out.normals_[v] += shape.deltaNormals[v] * w;
    normalsMoved = true;
  }
  if (normalsMoved) {
    for (glm::vec3& n : out.normals_) {
      const float len2 = glm::dot(n, n);
      // Deltas can cancel a normal almost entirely; such a normal is left as it is, to avoid
      // dividing by nearly zero.
      if (len2 > 1e-20f) n /= std::sqrt(len2);
    }
  }
  out.RecalculateBounds();
}

// ---- Derived data ------------------------------------------------------------------------

void Mesh::RecalculateBounds() {
  // Comes before the early return because SetVertices and ApplyBlendShapes rely on it even for an
  // empty mesh.
  ++version_;
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a real vertex, not from zero, keeps the box from stretching to the origin.
  glm::vec3 lo = vertices_.front();
  glm::vec3 hi = lo;
  for (const glm::vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

std::vector<glm::vec3> Mesh::FaceNormals(const std::vector<glm::vec3>& vertices,
                                         const std::vector<uint32_t>& indices) {
  std::vector<glm::vec3> sums(vertices.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // The cross product's length is twice the area, so big faces weigh more.
    const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    sums[a] += n;
    sums[b] += n;
    sums[c] += n;
  }
  for (glm::vec3& n : sums) {
    const float len2 = glm::dot(n, n);
    // A vertex used by no triangle, or only by ones without area, has no direction to normalise
    // and gets straight up.
    n = len2 > 1e-20f ? n / std::sqrt(len2) : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  return sums;
}

void Mesh::RecalculateNormals() {
  normals_ = FaceNormals(vertices_, indices_);
  ++version_;
}

void Mesh::Clear() {
  // The assignment below brings in a new mesh's version of 1, so the old number is saved first: 7
  // becomes 8.
  const uint64_t version = version_;
  *this = Mesh(std::move(name_));
  version_ = version + 1;  // never back to a version a cache may have seen
}

}  // namespace engine
