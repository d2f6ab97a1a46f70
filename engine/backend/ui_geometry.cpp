#include "engine/backend/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

struct Mapper {
  Rect rect;
  glm::vec4 uv;
  [[nodiscard]] UiVertex operator()(glm::vec2 p) const {
    const glm::vec2 t =
        rect.size.x != 0.0f && rect.size.y != 0.0f ? (p - rect.min) / rect.size : glm::vec2(0.0f);
    return {p, {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y}};
  }
};

void Quad(std::vector<UiVertex>& out, const Mapper& map, glm::vec2 lo, glm::vec2 hi) {
  const glm::vec2 a = lo, b{hi.x, lo.y}, c = hi, d{lo.x, hi.y};
  for (glm::vec2 p : {a, b, c, a, c, d}) out.push_back(map(p));
}

// Where a ray from `pivot` (inside or on the rectangle) at `angle` degrees leaves it.
glm::vec2 Exit(const Rect& r, glm::vec2 pivot, float angle) {
  const glm::vec2 dir{std::cos(angle * kDegrees), std::sin(angle * kDegrees)};
  float t = 1e30f;
  if (dir.x > 1e-6f) t = std::min(t, (r.max().x - pivot.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, (r.min.x - pivot.x) / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (r.max().y - pivot.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, (r.min.y - pivot.y) / dir.y);
  return pivot + dir * std::max(t, 0.0f);
}

// A fan from `pivot` over the angles [from, to] (degrees, from <= to). Between two corners the
// rectangle's edge is straight, so the corners inside the range are the only extra points.
void Sweep(std::vector<UiVertex>& out, const Mapper& map, glm::vec2 pivot, float from, float to) {
  const Rect& r = map.rect;
  std::vector<float> angles{from, to};
  const glm::vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
  for (glm::vec2 c : corners) {
    const glm::vec2 d = c - pivot;
    if (glm::length(d) < 1e-6f) continue;
    float a = std::atan2(d.y, d.x) / kDegrees;
    // Bring the corner's angle into the turn that starts at `from`.
    while (a >= from + 360.0f) a -= 360.0f;
    while (a < from) a += 360.0f;
    while (a <= to) {
      if (a > from) angles.push_back(a);
      a += 360.0f;
    }
  }
  std::sort(angles.begin(), angles.end());
  for (size_t i = 1; i < angles.size(); ++i) {
    if (angles[i] - angles[i - 1] < 1e-4f) continue;
    out.push_back(map(pivot));
    out.push_back(map(Exit(r, pivot, angles[i - 1])));
    out.push_back(map(Exit(r, pivot, angles[i])));
  }
}

}  // namespace

std::vector<UiVertex> ImageTriangles(const Rect& rect, const glm::vec4& uv, ImageType type,
                                     FillMethod method, int origin, bool clockwise,
                                     float fillAmount) {
  std::vector<UiVertex> out;
  const Mapper map{rect, uv};
  const glm::vec2 lo = rect.min;
  const glm::vec2 hi = rect.max();
  if (type != ImageType::Filled) {
    Quad(out, map, lo, hi);
    return out;
  }
  const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill <= 0.0f) return out;
  origin = ((origin % 4) + 4) % 4;
  const glm::vec2 size = rect.size;
  switch (method) {
    case FillMethod::Horizontal:
      if (origin % 2 == 0)
        Quad(out, map, lo, {lo.x + size.x * fill, hi.y});
      else
        Quad(out, map, {hi.x - size.x * fill, lo.y}, hi);
      return out;
    case FillMethod::Vertical:
      if (origin % 2 == 0)
        Quad(out, map, lo, {hi.x, lo.y + size.y * fill});
      else
        Quad(out, map, {lo.x, hi.y - size.y * fill}, hi);
      return out;
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360:
      break;
  }
  // The sweep's pivot and the angles it covers when full, counter-clockwise from `start`.
  glm::vec2 pivot = rect.center();
  float start = 0.0f;
  float span = 360.0f;
  if (method == FillMethod::Radial90) {
    // Origins: bottom-left, top-left, top-right, bottom-right.
    const glm::vec2 pivots[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    const float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    pivot = pivots[origin];
    start = starts[origin];
    span = 90.0f;
  } else if (method == FillMethod::Radial180) {
    // Origins: bottom, left, top, right edge.
    const glm::vec2 c = rect.center();
    const glm::vec2 pivots[4] = {{c.x, lo.y}, {lo.x, c.y}, {c.x, hi.y}, {hi.x, c.y}};
    const float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    pivot = pivots[origin];
    start = starts[origin];
    span = 180.0f;
  } else {
    // Origins: bottom, right, top, left; the sweep begins pointing there.
    const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    start = starts[origin];
  }
  const float swept = span * fill;
  if (method == FillMethod::Radial360) {
    if (clockwise)
      Sweep(out, map, pivot, start - swept, start);
    else
      Sweep(out, map, pivot, start, start + swept);
  } else if (clockwise) {
    Sweep(out, map, pivot, start + span - swept, start + span);
  } else {
    Sweep(out, map, pivot, start, start + swept);
  }
  return out;
}

}  // namespace engine
