#pragma once
// Small stateless helpers: clamped interpolation, remapping, signed wrap-around, frame-rate
// independent smoothing and a damped spring, interface placement over a world point, and the
// scene-hierarchy order of components.

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class A {
 public:
  // min + (max - min) * p; unless allowExtrapolation, p below 0 gives min and above 1 gives max.
  [[nodiscard]] static float Lerp(float min, float max, float p, bool allowExtrapolation = false);
  [[nodiscard]] static glm::vec2 Lerp(glm::vec2 min, glm::vec2 max, float p,
                                      bool allowExtrapolation = false);
  [[nodiscard]] static glm::vec3 Lerp(glm::vec3 min, glm::vec3 max, float p,
                                      bool allowExtrapolation = false);
  // Normalised rotation interpolation.
  [[nodiscard]] static glm::quat Lerp(glm::quat min, glm::quat max, float p,
                                      bool allowExtrapolation = false);

  // Linear and unclamped; the caller guarantees high1 != low1.
  [[nodiscard]] static float Remap(float value, float low1, float high1, float low2, float high2);

  // f wrapped into [0, n) for n > 0, into (n, 0] for n < 0; 0 for n = 0.
  [[nodiscard]] static float Rep(float f, float n);
  // An index wrapped into 0 .. n - 1 (also for negative idx); 0 when n = 0.
  [[nodiscard]] static int RepIdx(int idx, int n);

  // current moved towards target so that percentLeftAfter1Second of the gap is left after one
  // second; dt < 0 takes the frame's delta.
  [[nodiscard]] static float Slide(float current, float target, float percentLeftAfter1Second,
                                   float dt = -1.0f);
  [[nodiscard]] static glm::vec3 Slide(glm::vec3 current, glm::vec3 target,
                                       float percentLeftAfter1Second, float dt = -1.0f);
  [[nodiscard]] static glm::quat Slide(glm::quat current, glm::quat target,
                                       float percentLeftAfter1Second, float dt = -1.0f);
  // 1 - smoothing^dt: the weight of one frame of Slide.
  [[nodiscard]] static float Damp(float smoothing, float dt);
  // One implicit step of a damped spring; val and vel are updated in place. dt < 0 takes the
  // frame's delta.
  static void Spring(float& val, float& vel, float target, float damp, float freq,
                     float dt = -1.0f);
  static void Spring(glm::vec3& val, glm::vec3& vel, glm::vec3 target, float damp, float freq,
                     float dt = -1.0f);

  // Places tr over a world point: its anchored position becomes the point's viewport position
  // in camera c times the canvas size, less half the canvas size.
  static void WorldToCanvasPoint(engine::RectTransform& tr, const glm::vec3& worldPoint,
                                 const engine::RectTransform& canvas, const engine::Camera& c);

  // "(x, y, z)" or "x, y, z" to a vector; parts that do not parse give 0.
  [[nodiscard]] static glm::vec3 String2Vector3(const std::string& s);
  [[nodiscard]] static bool isNull(const void* object) { return object == nullptr; }

  // t, its parent, its parent's parent ... up to the root.
  [[nodiscard]] static std::vector<const engine::Transform*> GetParents(const engine::Transform& t);
  // Hierarchy order of two components: negative when a comes first, 0 on the same object.
  [[nodiscard]] static int CompareBySiblingIndex(const engine::Component& a,
                                                 const engine::Component& b);
  // Sorts components as they stand in the hierarchy: a parent before its children, siblings by
  // their index, roots by their order in the scene.
  // Creates the folder `path` when missing and has the engine write the next drawn frame to
  // path + "/" + name + ".png". A folder that cannot be created is reported on stderr.
  static void Screenshot(const std::string& path, const std::string& name);

  template <class T>
  static void SortBySiblingIndex(std::vector<T*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const T* a, const T* b) { return CompareBySiblingIndex(*a, *b) < 0; });
  }
};

}  // namespace game
