/*
 * Runs Dear ImGui over the game's picture: the debug options, grouped by category, and a card that
 * stands in for an ad. HandleEvent and Draw both go through Start, so ImGui comes up on the first
 * event or frame that finds something to show. Drawing changes no option itself: widgets add to
 * pending_ and the ad card sets adAnswer_. ApplyPending empties both and belongs after Draw, once
 * the lists of options are no longer being walked. Open has to come first, since Start needs the
 * window.
 */
#include "engine/backend/sdl/panel_view.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine::backend {

// Until Start has succeeded there is no context to shut down. Both backends go before the context
// because they keep their state in it, and the GL context must still be current for the renderer
// to delete its objects.
PanelView::~PanelView() {
  if (!open_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// Only keeps the two pointers, without owning them; both must stay valid for as long as this view
// is used.
bool PanelView::Open(SDL_Window* window, void* glContext) {
  window_ = window;
  glContext_ = glContext;
  return window_ != nullptr && glContext_ != nullptr;
}

bool PanelView::Start() {
  if (open_) return true;
  // A failure is final. Without failed_, later events and frames would each try again and print
  // the message again.
  if (failed_ || window_ == nullptr) return false;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  io.Fonts->AddFontFromFileTTF(SERUM_FONT_LATIN, 20.0f);
  ImGui::StyleColorsDark();
  // Scales paddings, spacings and the like, but not text, whose size comes from the font loaded
  // above.
  ImGui::GetStyle().ScaleAllSizes(1.4f);
  if (!ImGui_ImplSDL2_InitForOpenGL(window_, glContext_) ||
      !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    failed_ = true;
    std::fprintf(stderr, "window: the debug panel could not start; it stays hidden\n");
    return false;
  }
  open_ = true;
  return true;
}

bool PanelView::HandleEvent(const SDL_Event& event, const DebugPanel& panel, bool adShown) {
  // While nothing shows, an unstarted ImGui stays unstarted. Once started it is fed events even
  // when hidden, so a key or button released after the panel closed does not remain held down
  // inside ImGui.
  if (!open_ && (!(panel.visible() || adShown) || !Start())) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!panel.visible() && !adShown) return false;
  // NewFrame works out the capture flags, so they describe the last frame drawn. The check above
  // matters for that reason: flags left over from a panel since hidden would keep swallowing the
  // game's input.
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

bool PanelView::wantsPointer() const {
  return open_ && ImGui::GetIO().WantCaptureMouse;
}

bool PanelView::typing() const {
  return open_ && ImGui::GetIO().WantTextInput;
}

void PanelView::Draw(DebugPanel& panel, const Ads* ads) {
  const bool adShown = ads != nullptr && ads->pendingShow().has_value();
  if ((!panel.visible() && !adShown) || !Start()) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (adShown) DrawAdPlaceholder(*ads->pendingShow());
  // A frame begun with NewFrame has to be finished with Render, so the ad-only path closes it here
  // before leaving.
  if (!panel.visible()) {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    return;
  }

  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos, ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(viewport->WorkSize.x, viewport->WorkSize.y * 0.75f),
                           ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.9f);
  // ImGui clears this when the window's close cross is clicked; passing the pointer to Begin is
  // what makes the cross appear.
  bool keepOpen = true;
  if (ImGui::Begin(
          "Debug options", &keepOpen,
          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) {
    for (const std::string& category : panel.Categories()) {
      if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
      for (const DebugOptionInfo* option : panel.OptionsIn(category)) DrawOption(*option);
    }
  }
  // End pairs with Begin whatever Begin returned, so it stands outside the if.
  ImGui::End();
  // Hiding is queued behind the option changes made in the same frame, so those are still applied
  // first. It concerns no option, hence the placeholder id.
  if (!keepOpen) pending_.push_back({kNoDebugOption, Action::Kind::Hide, {}});

  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void PanelView::DrawAdPlaceholder(const AdRequest& show) {
  // A full-screen card standing in for the advertiser's video.
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos, ImGuiCond_Always);
  ImGui::SetNextWindowSize(viewport->WorkSize, ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.95f);
  const bool rewarded = show.kind == AdRequest::Kind::ShowRewarded;
  if (ImGui::Begin("Advertisement", nullptr,
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::TextUnformatted(rewarded ? "Rewarded video" : "Advertisement");
    if (!show.placement.empty()) ImGui::TextUnformatted(show.placement.c_str());
    ImGui::Spacing();
    const ImVec2 button(viewport->WorkSize.x * 0.4f, 60.0f);
    // A rewarded ad can end two ways: Watch gives Completed, Close gives ClosedEarly. Any other ad
    // has just Close, which counts as Completed.
    if (rewarded && ImGui::Button("Watch", button)) adAnswer_ = AdOutcome::Completed;
    if (rewarded) ImGui::SameLine();
    if (ImGui::Button("Close", button))
      adAnswer_ = rewarded ? AdOutcome::ClosedEarly : AdOutcome::Completed;
  }
  ImGui::End();
}

void PanelView::DrawOption(const DebugOptionInfo& option) {
  // The value widgets share one label, and ImGui tells widgets apart by label, so the option's id
  // is pushed to keep them distinct. The PopID at the end must be reached on every path.
  ImGui::PushID(static_cast<int>(option.id));
  // Names on the left, values on the right: the names are long and the window is narrow.
  const char* label = "##value";
  if (option.kind != DebugOptionKind::Button) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(option.name.c_str());
    // The value column starts at 45% of the free width, so at 180 when 400 is free, and the width
    // of -1 stretches the widget to the right edge.
    ImGui::SameLine(ImGui::GetContentRegionAvail().x * 0.45f);
    ImGui::SetNextItemWidth(-1.0f);
  }
  switch (option.kind) {
    case DebugOptionKind::Bool: {
      // If the shown value holds another type, the widget falls back to a neutral value; a bare
      // std::get would throw. The other kinds do likewise.
      bool value = std::holds_alternative<bool>(option.shown) && std::get<bool>(option.shown);
      if (ImGui::Checkbox(label, &value)) pending_.push_back({option.id, Action::Kind::Set, value});
      break;
    }
    case DebugOptionKind::Int: {
      int value = std::holds_alternative<int>(option.shown) ? std::get<int>(option.shown) : 0;
      // A step of 0 or 0.5 truncates to 0, which would remove the plus and minus buttons, so it is
      // raised to 1. A step of 5 moves by 5, or by 50 with Ctrl held.
      const int step = std::max(1, static_cast<int>(option.range.step));
      // Typed input is queued on Enter, so typing 120 does not send 1 and 12 on the way.
      if (ImGui::InputInt(label, &value, step, step * 10, ImGuiInputTextFlags_EnterReturnsTrue))
        pending_.push_back({option.id, Action::Kind::Set, value});
      break;
    }
    case DebugOptionKind::Float: {
      float value =
          std::holds_alternative<float>(option.shown) ? std::get<float>(option.shown) : 0.0f;
      const float step = static_cast<float>(option.range.step);
      if (ImGui::InputFloat(label, &value, step, step * 10.0f, "%.2f",
                            ImGuiInputTextFlags_EnterReturnsTrue))
        pending_.push_back({option.id, Action::Kind::Set, value});
      break;
    }
    case DebugOptionKind::Text: {
      // Starts zeroed, and at most 255 bytes are copied, so the last byte stays a terminator
      // however long the text is.
      std::array<char, 256> buffer{};
      if (const auto* text = std::get_if<std::string>(&option.shown))
        std::strncpy(buffer.data(), text->c_str(), buffer.size() - 1);
      if (ImGui::InputText(label, buffer.data(), buffer.size(),
                           ImGuiInputTextFlags_EnterReturnsTrue))
        pending_.push_back({option.id, Action::Kind::Set, std::string(buffer.data())});
      break;
    }
    case DebugOptionKind::Choice: {
      const int current =
          std::holds_alternative<int>(option.shown) ? std::get<int>(option.shown) : 0;
      // With three choices, indices 0 to 2 show their name; anything else shows the question mark
      // instead of reading past the list.
      const char* preview = current >= 0 && current < static_cast<int>(option.choices.size())
                                ? option.choices[static_cast<size_t>(current)].c_str()
                                : "?";
      if (ImGui::BeginCombo(label, preview)) {
        for (size_t i = 0; i < option.choices.size(); ++i) {
          const bool selected = static_cast<int>(i) == current;
          if (ImGui::Selectable(option.choices[i].c_str(), selected))
            pending_.push_back({option.id, Action::Kind::Set, static_cast<int>(i)});
        }
        ImGui::EndCombo();
      }
      break;
    }
    case DebugOptionKind::Button:
      if (ImGui::Button(option.name.c_str(), ImVec2(-1.0f, 0.0f)))
        pending_.push_back({option.id, Action::Kind::Press, {}});
      break;
  }
  ImGui::PopID();
}

void PanelView::ApplyPending(DebugPanel& panel, Ads* ads) {
  // The answer is dropped afterwards even if no Ads was passed, so it cannot be given to a later
  // show.
  if (adAnswer_ && ads != nullptr) ads->AnswerShow(*adAnswer_);
  adAnswer_.reset();
  // The queue is moved out before anything runs, so actions queued by a setter or button would
  // land in pending_ for the next call and not in the vector being walked. The clear puts the
  // moved-from vector into a known empty state.
  const std::vector<Action> actions = std::move(pending_);
  pending_.clear();
  for (const Action& a : actions) {
    switch (a.kind) {
      case Action::Kind::Set:
        (void)panel.Set(a.id, a.value);
        break;
      case Action::Kind::Press:
        (void)panel.Press(a.id);
        break;
      case Action::Kind::Hide:
        panel.Hide();
        break;
    }
  }
}

}  // namespace engine::backend
