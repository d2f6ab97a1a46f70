/*
 * Keeps a flat list of tweakable options whose typed callbacks are wrapped to pass one variant
 * type, so a user interface can treat them alike. The value last read from the game is cached in
 * `info.shown`; it is refreshed on adding, on notification, when the panel opens, and around a
 * change. A change made by id goes through `Fit`, which checks type and limits, then the option's
 * setter, then a fresh read. Stepping works out the next value and takes that same path, while
 * buttons have a path of their own.
 */
#include "engine/debugpanel/debug_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// The unused parameter matches the `S(World&)` form in which `World::Service` constructs a
// service.
DebugPanel::DebugPanel(World&) {}
DebugPanel::~DebugPanel() = default;

// ---------------------------------------------------------------------------------------------
// Options

DebugGroupId DebugPanel::AddGroup() {
  // A group is only a number stored in its options, so there is nothing to register and an empty
  // group costs nothing.
  return ++lastGroup_;
}

void DebugPanel::RemoveGroup(DebugGroupId group) {
  // Drops the options together with their callbacks and whatever those captured. A group without
  // options is left as a no-op.
  std::erase_if(options_, [&](const Option& o) { return o.info.group == group; });
}

DebugOptionId DebugPanel::Add(Option option) {
  // Replaces the `kNoDebugOption` placeholder the typed Add methods fill in. The getter then runs
  // once before the option joins the list, so what it reads must already exist at this point.
  option.info.id = ++lastOption_;
  Read(option);
  options_.push_back(std::move(option));
  return lastOption_;
}

DebugOptionId DebugPanel::AddBool(DebugGroupId group, std::string category, std::string name,
                                  std::function<bool()> get, std::function<void(bool)> set) {
  Option o;
  o.info = {kNoDebugOption,
            group,
            DebugOptionKind::Bool,
            std::move(category),
            std::move(name),
            {},
            {},
            {}};
  o.get = [get = std::move(get)]() -> DebugValue { return get(); };
  // `std::get` throws when the variant holds another type; `Set` prevents that by passing only
  // values that `Fit` matched to the option's kind.
  o.set = [set = std::move(set)](const DebugValue& v) { set(std::get<bool>(v)); };
  return Add(std::move(o));
}

DebugOptionId DebugPanel::AddInt(DebugGroupId group, std::string category, std::string name,
                                 std::function<int()> get, std::function<void(int)> set,
                                 DebugRange range) {
  Option o;
  o.info = {kNoDebugOption,
            group,
            DebugOptionKind::Int,
            std::move(category),
            std::move(name),
            range,
            {},
            {}};
  o.get = [get = std::move(get)]() -> DebugValue { return get(); };
  o.set = [set = std::move(set)](const DebugValue& v) { set(std::get<int>(v)); };
  return Add(std::move(o));
}

DebugOptionId DebugPanel::AddFloat(DebugGroupId group, std::string category, std::string name,
                                   std::function<float()> get, std::function<void(float)> set,
                                   DebugRange range) {
  Option o;
  o.info = {kNoDebugOption,
            group,
            DebugOptionKind::Float,
            std::move(category),
            std::move(name),
            range,
            {},
            {}};
  o.get = [get = std::move(get)]() -> DebugValue { return get(); };
  o.set = [set = std::move(set)](const DebugValue& v) { set(std::get<float>(v)); };
  return Add(std::move(o));
}

DebugOptionId DebugPanel::AddText(DebugGroupId group, std::string category, std::string name,
                                  std::function<std::string()> get,
                                  std::function<void(std::string)> set) {
  Option o;
  o.info = {kNoDebugOption,
            group,
            DebugOptionKind::Text,
            std::move(category),
            std::move(name),
            {},
            {},
            {}};
  o.get = [get = std::move(get)]() -> DebugValue { return get(); };
  o.set = [set = std::move(set)](const DebugValue& v) { set(std::get<std::string>(v)); };
  return Add(std::move(o));
}

DebugOptionId DebugPanel::AddChoice(DebugGroupId group, std::string category, std::string name,
                                    std::vector<std::string> choices, std::function<int()> get,
                                    std::function<void(int)> set) {
  Option o;
  // The highest valid index, so three choices give the range 0 to 2. The empty case is split off
  // because `size() - 1` is unsigned and would wrap to a huge number.
  const double last = choices.empty() ? 0.0 : static_cast<double>(choices.size() - 1);
  o.info = {kNoDebugOption,          group,
            DebugOptionKind::Choice, std::move(category),
            std::move(name),         {0.0, last, 1.0},
            std::move(choices),      {}};
  o.get = [get = std::move(get)]() -> DebugValue { return get(); };
  o.set = [set = std::move(set)](const DebugValue& v) { set(std::get<int>(v)); };
  return Add(std::move(o));
}

DebugOptionId DebugPanel::AddButton(DebugGroupId group, std::string category, std::string name,
                                    std::function<void()> press) {
  Option o;
  o.info = {kNoDebugOption,
            group,
            DebugOptionKind::Button,
            std::move(category),
            std::move(name),
            {},
            {},
            {}};
  // With neither getter nor setter, a button is skipped by `Read` and refused by `Set`.
  o.press = std::move(press);
  return Add(std::move(o));
}

void DebugPanel::NotifyPropertyChanged(const std::string& name) {
  // Names need not be unique, so each match is read again. This comes before the event, so that
  // listeners find the new values, and the event is raised even when no option matches.
  for (Option& o : options_)
    if (o.info.name == name) Read(o);
  propertyChanged.Raise(name);
}

void DebugPanel::Read(Option& option) {
  if (option.get) option.info.shown = option.get();
}

void DebugPanel::RefreshAll() {
  for (Option& o : options_) Read(o);
}

// ---------------------------------------------------------------------------------------------
// Visibility

void DebugPanel::Show() {
  if (visible_) return;
  visible_ = true;
  // Values may have changed while the panel was hidden, so they are read before listeners are told
  // it is open.
  RefreshAll();
  visibilityChanged.Raise(true);
}

void DebugPanel::Hide() {
  if (!visible_) return;
  // Cleared before the event, so a listener that calls `Hide` again returns at once instead of
  // raising it a second time.
  visible_ = false;
  visibilityChanged.Raise(false);
}

void DebugPanel::Toggle() {
  if (visible_)
    Hide();
  else
    Show();
}

// ---------------------------------------------------------------------------------------------
// What the panel shows and does

std::vector<std::string> DebugPanel::Categories() const {
  // The linear search keeps categories in the order they first appear: options in A, B, A give A,
  // B.
  std::vector<std::string> out;
  for (const Option& o : options_)
    if (std::find(out.begin(), out.end(), o.info.category) == out.end())
      out.push_back(o.info.category);
  return out;
}

std::vector<const DebugOptionInfo*> DebugPanel::OptionsIn(const std::string& category) const {
  // The pointers refer to the stored entries, not to copies, so they must not be kept once an
  // option may have been removed.
  std::vector<const DebugOptionInfo*> out;
  for (const Option& o : options_)
    if (o.info.category == category) out.push_back(&o.info);
  return out;
}

const DebugOptionInfo* DebugPanel::Find(const std::string& name) const {
  // With duplicate names, the option added first wins.
  for (const Option& o : options_)
    if (o.info.name == name) return &o.info;
  return nullptr;
}

const DebugOptionInfo* DebugPanel::Get(DebugOptionId id) const {
  for (const Option& o : options_)
    if (o.info.id == id) return &o.info;
  return nullptr;
}

DebugPanel::Option* DebugPanel::FindOption(DebugOptionId id) {
  for (Option& o : options_)
    if (o.info.id == id) return &o;
  return nullptr;
}

namespace {

// The value to hand to the setter, clamped to the option's limits; monostate when it does not
// fit the option's kind.
DebugValue Fit(const DebugOptionInfo& info, const DebugValue& value) {
  // Limits are inclusive: with a range of 0 to 10, a value of 14 becomes 10. `std::clamp` requires
  // that min is not above max.
  const auto clamp = [&](double v) { return std::clamp(v, info.range.min, info.range.max); };
  switch (info.kind) {
    case DebugOptionKind::Bool:
      if (const bool* b = std::get_if<bool>(&value)) return *b;
      return {};
    case DebugOptionKind::Int:
    case DebugOptionKind::Choice:
      // The variant must hold exactly an int; a float is rejected rather than converted.
      if (const int* i = std::get_if<int>(&value)) return static_cast<int>(std::lround(clamp(*i)));
      return {};
    case DebugOptionKind::Float:
      if (const float* f = std::get_if<float>(&value)) {
        // NaN would pass through the clamp unchanged, and infinity is refused here rather than
        // pulled to a limit.
        if (!std::isfinite(*f)) return {};
        return static_cast<float>(clamp(*f));
      }
      return {};
    case DebugOptionKind::Text:
      if (const std::string* s = std::get_if<std::string>(&value)) return *s;
      return {};
    case DebugOptionKind::Button:
      return {};
  }
  return {};
}

}  // namespace

bool DebugPanel::Set(DebugOptionId id, const DebugValue& value) {
  Option* option = FindOption(id);
  if (option == nullptr || !option->set) return false;
  const DebugValue fitted = Fit(option->info, value);
  if (std::holds_alternative<std::monostate>(fitted)) return false;
  // The setter may add or remove options (a button reloading the scene drops its group), so
  // call a copy and look the option up again afterwards.
  const auto set = option->set;
  set(fitted);
  // Reads back instead of storing `fitted`, since the setter may have kept a different value. True
  // therefore means the setter was called, not that the value was taken as given.
  if (Option* again = FindOption(id)) Read(*again);
  return true;
}

bool DebugPanel::StepOption(DebugOptionId id, int direction) {
  Option* option = FindOption(id);
  if (option == nullptr) return false;
  // A step starts from the value as it is now, not as last shown: the game may have changed
  // it without a notification (the sky's defaults at a scene's start).
  Read(*option);
  const DebugOptionInfo& info = option->info;
  const DebugValue& shown = info.shown;
  switch (info.kind) {
    case DebugOptionKind::Bool:
      // A bool has two states, so either direction flips it.
      if (const bool* b = std::get_if<bool>(&shown)) return Set(id, !*b);
      return false;
    case DebugOptionKind::Int:
      // `Set` clamps the result: at 0 with a minimum of 0, a step of 1 down asks for -1 and the
      // setter receives 0.
      if (const int* i = std::get_if<int>(&shown))
        return Set(id, *i + direction * static_cast<int>(std::lround(info.range.step)));
      return false;
    case DebugOptionKind::Float:
      if (const float* f = std::get_if<float>(&shown))
        return Set(id, static_cast<float>(*f + direction * info.range.step));
      return false;
    case DebugOptionKind::Choice: {
      const int count = static_cast<int>(info.choices.size());
      const int* i = std::get_if<int>(&shown);
      // Without choices there is no index to move to, and the modulo below would divide by zero.
      if (count == 0 || i == nullptr) return false;
      // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
      // count: with three choices, stepping down from 0 gives -1, then 2, and stepping up from 2
      // gives 0.
      return Set(id, ((*i + direction) % count + count) % count);
    }
    case DebugOptionKind::Text:
    case DebugOptionKind::Button:
      return false;
  }
  return false;
}

bool DebugPanel::Press(DebugOptionId id) {
  Option* option = FindOption(id);
  if (option == nullptr || !option->press) return false;
  // The copy keeps the callback alive if pressing removes its own option. Nothing is looked up
  // afterwards, as a button has no value to refresh.
  const auto press = option->press;
  press();
  return true;
}

}  // namespace engine
