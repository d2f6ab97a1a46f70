/*
 * Holds no state of its own: results depend on the arguments, apart from the smoothing helpers,
 * which can read the frame's delta, and the screenshot, which touches the disk. The overloads
 * share their clamping, time-step and decay helpers, so a change to one of those reaches every
 * type it serves.
 */
#include "game/frame/a.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen_capture.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// Negative means "not given". A dt of exactly 0 is kept, so such a step moves nothing.
float FrameDelta(float dt) {
  return dt < 0.0f ? engine::Time::deltaTime() : dt;
}

float ClampP(float p, bool allowExtrapolation) {
  return allowExtrapolation ? p : std::clamp(p, 0.0f, 1.0f);
}

}  // namespace

float A::Lerp(float min, float max, float p, bool allowExtrapolation) {
  return min + (max - min) * ClampP(p, allowExtrapolation);
}

glm::vec2 A::Lerp(glm::vec2 min, glm::vec2 max, float p, bool allowExtrapolation) {
  return min + (max - min) * ClampP(p, allowExtrapolation);
}

glm::vec3 A::Lerp(glm::vec3 min, glm::vec3 max, float p, bool allowExtrapolation) {
  return min + (max - min) * ClampP(p, allowExtrapolation);
}

glm::quat A::Lerp(glm::quat min, glm::quat max, float p, bool allowExtrapolation) {
  const float t = ClampP(p, allowExtrapolation);
  // q and -q are the same rotation, so a negative dot product means the other sign lies nearer;
  // without the flip the blend would take the long arc.
  if (glm::dot(min, max) < 0.0f) max = -max;  // the short way round
  return glm::normalize(min + (max - min) * t);
}

float A::Remap(float value, float low1, float high1, float low2, float high2) {
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

float A::Rep(float f, float n) {
  // floor rounds down, not towards zero, which keeps negatives in range: Rep(-1, 5) is -1 - (-1) *
  // 5 = 4. A negative n mirrors this: Rep(7, -5) is -Rep(-7, 5) = -3.
  if (n > 0.0f) return f - std::floor(f / n) * n;
  if (n < 0.0f) return -Rep(-f, -n);
  return 0.0f;  // nothing to wrap into; dividing would give NaN
}

int A::RepIdx(int idx, int n) {
  return static_cast<int>(Rep(static_cast<float>(idx), static_cast<float>(n)));
}

float A::Damp(float smoothing, float dt) {
  // The power makes steps compose: with 0.25 left per second, two half-second steps each leave 0.5
  // of the gap, and 0.5 * 0.5 is the same 0.25 as one full second.
  return 1.0f - std::pow(smoothing, dt);
}

float A::Slide(float current, float target, float percentLeftAfter1Second, float dt) {
  return current + (target - current) * Damp(percentLeftAfter1Second, FrameDelta(dt));
}

glm::vec3 A::Slide(glm::vec3 current, glm::vec3 target, float percentLeftAfter1Second, float dt) {
  return current + (target - current) * Damp(percentLeftAfter1Second, FrameDelta(dt));
}

glm::quat A::Slide(glm::quat current, glm::quat target, float percentLeftAfter1Second, float dt) {
  return glm::slerp(current, target, Damp(percentLeftAfter1Second, FrameDelta(dt)));
}

void A::Spring(float& val, float& vel, float target, float damp, float freq, float dt) {
  dt = FrameDelta(dt);
  const float f = 1.0f + 2.0f * dt * damp * freq;
  const float k = dt * freq * freq;
  const float d = f + dt * k;
  // The new value is a weighted mean of val and target plus a velocity share, so from rest a long
  // frame cannot overshoot. With val 0, vel 0 and target, damp, freq and dt all 1: f = 3, k = 1, d
  // = 4, and val becomes 0.25.
  val = (val * f + dt * vel + dt * k * target) / d;
  vel = (vel + k * (target - val)) / d;
}

void A::Spring(glm::vec3& val, glm::vec3& vel, glm::vec3 target, float damp, float freq, float dt) {
  for (int i = 0; i < 3; ++i) Spring(val[i], vel[i], target[i], damp, freq, dt);
}

void A::WorldToCanvasPoint(engine::RectTransform& tr, const glm::vec3& worldPoint,
                           const engine::RectTransform& canvas, const engine::Camera& c) {
  const glm::vec2 size = canvas.rect().size;
  const glm::vec3 viewport = c.WorldToViewportPoint(worldPoint);
  // Viewport coordinates run from 0 to 1 while the result is measured from the canvas centre: on
  // an 800 wide canvas, x = 0.75 gives 600 - 400 = 200.
  tr.SetAnchoredPosition(
      glm::vec2(viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f));
}

glm::vec3 A::String2Vector3(const std::string& s) {
  std::string text = s;
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    text = text.substr(1, text.size() - 2);
  glm::vec3 out(0.0f);
  size_t start = 0;
  // Missing parts stay 0, so "(1, 2)" gives (1, 2, 0). After a trailing comma start equals the
  // size, which substr still accepts and answers with an empty part.
  for (int i = 0; i < 3 && start <= text.size(); ++i) {
    const size_t comma = text.find(',', start);
    const std::string part =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    out[i] = std::strtof(part.c_str(), nullptr);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

std::vector<const engine::Transform*> A::GetParents(const engine::Transform& t) {
  std::vector<const engine::Transform*> list;
  for (const engine::Transform* p = &t; p != nullptr; p = p->parent()) list.push_back(p);
  return list;
}

int A::CompareBySiblingIndex(const engine::Component& a, const engine::Component& b) {
  const engine::Transform& ta = a.transform();
  const engine::Transform& tb = b.transform();
  if (&ta == &tb) return 0;
  if (tb.IsChildOf(ta)) return -1;
  if (ta.IsChildOf(tb)) return 1;
  const auto pa = GetParents(ta);
  const auto pb = GetParents(tb);
  // Starts at 1 because pa[0] is ta itself, already ruled out as an ancestor of tb.
  for (size_t i = 1; i < pa.size(); ++i) {
    if (!tb.IsChildOf(*pa[i])) continue;
    // pa[i] is the nearest common ancestor; compare the two children of it on the way down.
    const auto j = static_cast<size_t>(std::find(pb.begin(), pb.end(), pa[i]) - pb.begin());
    // j is at least 1 here: j = 0 would make tb an ancestor of ta, which returned above. Both [..
    // - 1] accesses rely on those early returns.
    return pa[i - 1]->GetSiblingIndex() - pb[j - 1]->GetSiblingIndex();
  }
  // No common ancestor, so the last entries are two different roots.
  return pa.back()->GetSiblingIndex() - pb.back()->GetSiblingIndex();
}

void A::Screenshot(const std::string& path, const std::string& name) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and a folder that already exists
  // is no error.
  std::filesystem::create_directories(path, error);
  if (error) {
    std::fprintf(stderr, "screenshot: cannot create folder %s: %s\n", path.c_str(),
                 error.message().c_str());
    return;
  }
  engine::ScreenCapture::CaptureScreenshot(path + "/" + name + ".png");
}

}  // namespace game
