#pragma once
// The debug options panel: a registry of typed options grouped under category texts, with the
// getters, setters and buttons the game gives it, and the panel's visibility.
//
// The registry is the whole panel as far as the game is concerned; it runs headless. The window
// backend draws it (Dear ImGui) from what the registry holds and calls back into it, so every
// behaviour of the panel can be driven from a test without a window:
//
//   auto& panel = world.Service<engine::DebugPanel>();
//   const auto group = panel.AddGroup();
//   panel.AddBool(group, "Test", "TestTest", [&] { return test; }, [&](bool v) { test = v; });
//   panel.visibilityChanged.Subscribe([&](bool shown) { debugEnabled = shown; });
//
// Values shown are read through the getters when the panel opens, after each change the panel
// makes, and when the owner of an option reports a change with NotifyPropertyChanged; a value
// that changes behind the panel's back without a notification shows its old value until then.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {

enum class DebugOptionKind : uint8_t { Bool, Int, Float, Text, Choice, Button };

// Int and Choice options hold an int, Float a float, Text a string, Bool a bool; Button none.
using DebugValue = std::variant<std::monostate, bool, int, float, std::string>;

// Limits and step of a number option. The step is what one press of the panel's arrows adds.
struct DebugRange {
  double min = -1e9;
  double max = 1e9;
  double step = 1.0;
};

using DebugGroupId = uint32_t;
using DebugOptionId = uint32_t;
inline constexpr DebugOptionId kNoDebugOption = 0;

// A read-only view of one option, for drawing and tests.
struct DebugOptionInfo {
  DebugOptionId id = kNoDebugOption;
  DebugGroupId group = 0;
  DebugOptionKind kind = DebugOptionKind::Bool;
  std::string category;
  std::string name;
  DebugRange range;
  std::vector<std::string> choices;  // Choice: the names of the values 0..n-1
  DebugValue shown;                  // the value last read through the getter
};

class DebugPanel : public WorldService {
 public:
  explicit DebugPanel(World& world);
  ~DebugPanel() override;

  // ---- Options (the game) ----
  // A group collects the options of one options object so they can be removed together.
  [[nodiscard]] DebugGroupId AddGroup();
  void RemoveGroup(DebugGroupId group);

  DebugOptionId AddBool(DebugGroupId group, std::string category, std::string name,
                        std::function<bool()> get, std::function<void(bool)> set);
  DebugOptionId AddInt(DebugGroupId group, std::string category, std::string name,
                       std::function<int()> get, std::function<void(int)> set,
                       DebugRange range = {});
  DebugOptionId AddFloat(DebugGroupId group, std::string category, std::string name,
                         std::function<float()> get, std::function<void(float)> set,
                         DebugRange range = {});
  DebugOptionId AddText(DebugGroupId group, std::string category, std::string name,
                        std::function<std::string()> get, std::function<void(std::string)> set);
  // An enumeration shown by its value names; get and set use the value's index.
  DebugOptionId AddChoice(DebugGroupId group, std::string category, std::string name,
                          std::vector<std::string> choices, std::function<int()> get,
                          std::function<void(int)> set);
  DebugOptionId AddButton(DebugGroupId group, std::string category, std::string name,
                          std::function<void()> press);

  // The owner of an option says its value changed; every option of that name is read again
  // and propertyChanged is raised with the name.
  void NotifyPropertyChanged(const std::string& name);

  // ---- Visibility ----
  void Show();
  void Hide();  // the game may hide the panel, e.g. before a button reloads the scene
  void Toggle();
  [[nodiscard]] bool visible() const { return visible_; }

  // ---- What the panel shows and does (the drawing, tests) ----
  // Categories in the order their first option was added.
  [[nodiscard]] std::vector<std::string> Categories() const;
  // Options of one category, in the order they were added.
  [[nodiscard]] std::vector<const DebugOptionInfo*> OptionsIn(const std::string& category) const;
  [[nodiscard]] const DebugOptionInfo* Find(const std::string& name) const;
  [[nodiscard]] const DebugOptionInfo* Get(DebugOptionId id) const;
  [[nodiscard]] size_t optionCount() const { return options_.size(); }

  // Sets an option as the player would: numbers are clamped to their range, a choice to its
  // values; a value of the wrong type is ignored. Returns false for an unknown option or a
  // value that does not fit.
  bool Set(DebugOptionId id, const DebugValue& value);
  // One press of the arrows: adds direction (+1 or -1) times the step, or moves to the
  // next/previous choice (wrapping); flips a bool.
  bool StepOption(DebugOptionId id, int direction);
  bool Press(DebugOptionId id);
  // Reads every option again.
  void RefreshAll();

  // Raised with true when the panel opens and false when it closes, once per change.
  Event<bool> visibilityChanged;
  // Raised by NotifyPropertyChanged with the option's name.
  Event<const std::string&> propertyChanged;

 private:
  struct Option {
    DebugOptionInfo info;
    std::function<DebugValue()> get;
    std::function<void(const DebugValue&)> set;
    std::function<void()> press;
  };
  DebugOptionId Add(Option option);
  [[nodiscard]] Option* FindOption(DebugOptionId id);
  static void Read(Option& option);

  std::vector<Option> options_;
  DebugGroupId lastGroup_ = 0;
  DebugOptionId lastOption_ = kNoDebugOption;
  bool visible_ = false;
};

}  // namespace engine
