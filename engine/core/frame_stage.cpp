/*
 * Maps each frame stage to a fixed text label; the strings are literals, so callers may keep the
 * pointer and must not free it.
 */
#include "engine/core/frame_stage.h"

namespace engine {

const char* FrameStageName(FrameStage stage) {
  switch (stage) {
    case FrameStage::Time:
      return "time";
    case FrameStage::Input:
      return "input";
    case FrameStage::FixedUpdate:
      return "fixed update";
    case FrameStage::Start:
      return "start";
    case FrameStage::Update:
      return "update";
    case FrameStage::Tasks:
      return "tasks";
    case FrameStage::Routines:
      return "step sequences";
    case FrameStage::Tweens:
      return "tweens";
    case FrameStage::Animation:
      return "animation";
    case FrameStage::LateUpdate:
      return "late update";
    case FrameStage::Render:
      return "render";
    case FrameStage::EndOfFrame:
      return "end of frame";
    case FrameStage::Destroy:
      return "destroy";
    case FrameStage::SceneLoad:
      return "scene load";
    // Not a stage: it shares the fallback with out-of-range values. Without a default label,
    // compilers can warn about an unhandled stage.
    case FrameStage::kCount:
      break;
  }
  return "?";
}

}  // namespace engine
