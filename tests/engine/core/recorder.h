#pragma once
// A component that writes every engine callback it receives into a shared log, so a test
// can compare the order of callbacks with what the lifecycle promises.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace testing_support {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

struct RecorderFields {
  std::string label = "r";
  int priority = 0;
};

class Recorder : public engine::Behaviour<Recorder>, public RecorderFields {
 public:
  using Fields = RecorderFields;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    if (logUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) Note("LateUpdate");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  [[nodiscard]] int ExecutionOrder() const override { return priority; }

  int updates = 0;
  int fixedUpdates = 0;
  bool logUpdates = false;

 private:
  void Note(const char* what) { Log().push_back(label + "." + what); }
};

}  // namespace testing_support
