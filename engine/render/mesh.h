#pragma once
// Mesh: vertex channels, triangles (optionally split into submeshes) and named blend shapes.
// Meshes are shared assets (std::shared_ptr), not game objects.
//
// Conventions: left-handed, Y up, +Z forward; a triangle's front face winds clockwise seen
// from the front, so its normal is cross(b - a, c - a).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace engine {

// A morph target: per-vertex offsets added, scaled by the weight, to the base mesh.
struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaVertices;
  std::vector<glm::vec3> deltaNormals;  // empty: the shape leaves normals alone
};

// A run of the index list drawn with one material.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // ---- Vertex channels ----
  // Setting positions recalculates the bounds. When the vertex count changes, channels and
  // blend shapes of the old length are dropped, and so are the triangles if any of them
  // refers to a vertex that no longer exists.
  void SetVertices(std::vector<glm::vec3> vertices);
  [[nodiscard]] const std::vector<glm::vec3>& vertices() const { return vertices_; }
  [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // The other channels are empty (absent) or one value per vertex; other lengths are refused
  // (false, nothing changes). Absent colours draw white.
  bool SetNormals(std::vector<glm::vec3> normals);
  [[nodiscard]] const std::vector<glm::vec3>& normals() const { return normals_; }
  bool SetColors(std::vector<glm::vec4> colors);
  [[nodiscard]] const std::vector<glm::vec4>& colors() const { return colors_; }
  bool SetUVs(std::vector<glm::vec2> uv);
  [[nodiscard]] const std::vector<glm::vec2>& uv() const { return uv_; }

  // ---- Triangles ----
  // The whole index list as one submesh. Refused (false, nothing changes) when the count is
  // not a multiple of three or an index is out of range.
  bool SetTriangles(std::vector<uint32_t> indices);
  // Replaces the triangles of one existing submesh; same checks.
  bool SetTriangles(const std::vector<uint32_t>& indices, int submesh);
  // All submeshes' indices, one after another.
  [[nodiscard]] const std::vector<uint32_t>& triangles() const { return indices_; }
  [[nodiscard]] std::vector<uint32_t> GetTriangles(int submesh) const;
  [[nodiscard]] int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Grows with empty submeshes or drops the last ones (and their triangles).
  void SetSubMeshCount(int count);
  [[nodiscard]] SubMesh GetSubMesh(int submesh) const;

  // ---- Blend shapes ----
  // Adds a shape from per-vertex offsets; returns its index, or -1 (nothing added) when the
  // name is taken or a delta list is not one value per vertex (normals may be empty).
  int AddBlendShape(std::string name, std::vector<glm::vec3> deltaVertices,
                    std::vector<glm::vec3> deltaNormals = {});
  // Adds a shape from the target positions; the normal offsets come from the target's
  // recalculated normals against this mesh's, so flat-shaded parts shade right when morphed.
  int AddBlendShapeTarget(std::string name, const std::vector<glm::vec3>& targetVertices);
  [[nodiscard]] int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  [[nodiscard]] int GetBlendShapeIndex(const std::string& name) const;  // -1 when unknown
  [[nodiscard]] const std::string& GetBlendShapeName(int index) const;  // empty when unknown
  [[nodiscard]] const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
  void ClearBlendShapes();

  // Base positions plus each shape's offsets times weights[i] / 100 (weights beyond the list
  // count as 0, values outside 0..100 extrapolate), written into `out`, which keeps its
  // storage. `out` gets every channel and the triangles, but no blend shapes; normals are
  // renormalised when a shape moved them. `out` must not be this mesh.
  void ApplyBlendShapes(const std::vector<float>& weights, Mesh& out) const;

  // ---- Derived data ----
  [[nodiscard]] const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Area-weighted face normals summed per vertex. Vertices are not welded, so a mesh whose
  // faces have their own vertices (flat-shaded) gets one normal per face.
  void RecalculateNormals();

  // Drops everything but the name.
  void Clear();
  // Changes with every edit, so the backend knows when to upload again and caches know when
  // they are stale.
  [[nodiscard]] uint64_t version() const { return version_; }

 private:
  [[nodiscard]] bool IndicesValid(const std::vector<uint32_t>& indices) const;
  [[nodiscard]] static std::vector<glm::vec3> FaceNormals(const std::vector<glm::vec3>& vertices,
                                                          const std::vector<uint32_t>& indices);

  std::string name_;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec4> colors_;
  std::vector<glm::vec2> uv_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_{SubMesh{}};  // a new mesh has one empty submesh
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace engine
