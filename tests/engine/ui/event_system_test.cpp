/*
 * Checks which interface element lies under a pointer position and which handler then receives the
 * press. The first tests cast directly through EventSystem and compare names. A table of changes
 * follows, with casts before and after each one, so that a stale remembered rectangle would show
 * up as a wrong hit. The last tests script pointer input and step the world, since handlers get
 * their events as frames run.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handler.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Graphic;
using engine::Image;

// Middle of the 720 x 1280 screen in pixels, where boxes made without an offset are centred.
const glm::vec2 kCentre{360, 640};

class EventSystemTest : public ui_test::UiFixture {
 protected:
  // Name of the topmost target at `p`, or "" for none.
  std::string HitAt(glm::vec2 p = kCentre) {
    Graphic* g = EventSystem::Get().Raycast(p);
    return g != nullptr ? g->name() : "";
  }
};

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreOnTop) {
  Image* back = Box("back", root(), {400, 400});
  Box("front", root(), {200, 200});
  EXPECT_EQ(HitAt(), "front");
  EXPECT_EQ(HitAt({360 + 150, 640}), "back") << "outside front, inside back";

  back->gameObject().transform().SetAsLastSibling();
  EXPECT_EQ(HitAt(), "back");

  Box("child", &back->gameObject(), {20, 20});
  EXPECT_EQ(HitAt(), "child") << "a child draws over its parent";
  EXPECT_EQ(HitAt({10, 10}), "");
}

TEST_F(EventSystemTest, RaycastAllListsTopmostFirst) {
  Box("a", root(), {400, 400});
  Box("b", root(), {300, 300});
  Box("c", root(), {200, 200});
  std::vector<std::string> names;
  for (Graphic* g : EventSystem::Get().RaycastAll(kCentre)) names.push_back(g->name());
  EXPECT_EQ(names, (std::vector<std::string>{"c", "b", "a"}));
}

// Ranking goes by render mode first, then sorting order, then hierarchy. With orders 5 and 0 the
// first canvas wins over the second; the camera canvas loses even with 100.
TEST_F(EventSystemTest, CanvasesStackBySortingOrderThenHierarchy) {
  Box("low", root(), {100, 100});
  engine::Canvas* second = MakeCanvas("Second", 0);
  Box("second", &second->gameObject(), {100, 100});
  EXPECT_EQ(HitAt(), "second") << "equal orders: later in the hierarchy is on top";

  canvas->sortingOrder = 5;
  EXPECT_EQ(HitAt(), "low");

  engine::Canvas* camera = MakeCanvas("Camera", 100, engine::RenderMode::ScreenSpaceCamera);
  Box("camera", &camera->gameObject(), {100, 100});
  EXPECT_EQ(HitAt(), "low") << "overlay canvases are over camera canvases whatever the order";

  canvas->SetEnabled(false);
  EXPECT_EQ(HitAt(), "second") << "a disabled canvas takes no hits";
}

struct SkipCase {
  const char* name;
  void (*act)(Image& top);
};

// Each row builds its own scene with under and holder as siblings and top inside holder. Changes
// to the holder therefore reach top but leave under able to take the hit.
TEST_F(EventSystemTest, TheTopGraphicIsSkippedWhenItCannotTakeThePointer) {
  const SkipCase cases[] = {
      {"not a ray-cast target", [](Image& top) { top.raycastTarget = false; }},
      {"graphic disabled", [](Image& top) { top.SetEnabled(false); }},
      {"object inactive", [](Image& top) { top.gameObject().SetActive(false); }},
      {"parent inactive", [](Image& top) { top.gameObject().parentObject()->SetActive(false); }},
      {"canvas group blocks no ray casts",
       [](Image& top) {
         top.gameObject().parentObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       }},
  };
  const ui_test::Layout full{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* scene = Element("scene", root(), full);
    Box("under", scene, {300, 300});
    Image* top = Box("top", Element("holder", scene, full), {100, 100});
    // Stops the test if top was not hit to begin with, since the later hit on under would then
    // prove nothing.
    ASSERT_EQ(HitAt(), "top");
    c.act(*top);
    EXPECT_EQ(HitAt(), "under");
    world.DestroyImmediate(scene);
  }
}

// A hit needs blocksRaycasts to be true in each enabled group above the element, up to and
// including the first that ignores its parents.
TEST_F(EventSystemTest, CanvasGroupRulesCombineDownTheHierarchy) {
  Box("under", root(), {300, 300});
  GameObject* outer = Element("outer", root(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* group = outer->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  GameObject* inner = Element("inner", outer, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  Box("top", inner, {100, 100});
  EXPECT_EQ(HitAt(), "under") << "an inner group cannot undo an outer one";

  innerGroup->ignoreParentGroups = true;
  EXPECT_EQ(HitAt(), "top") << "unless it ignores its parents";

  group->SetEnabled(false);
  innerGroup->ignoreParentGroups = false;
  EXPECT_EQ(HitAt(), "top") << "a disabled group has no effect";
}

// x 480 lies inside the child, which spans 160 to 560, but outside the mask's 310 to 410. Turning
// the mask off gives that point back to the child.
TEST_F(EventSystemTest, AMaskClipsHitsOnItsChildren) {
  Box("under", root(), {600, 600});
  Image* hole = Box("hole", root(), {100, 100});
  auto* mask = hole->gameObject().AddComponent<engine::Mask>();
  hole->raycastTarget = false;
  Box("inside", &hole->gameObject(), {400, 400});

  EXPECT_EQ(HitAt(), "inside");
  EXPECT_EQ(HitAt({360 + 120, 640}), "under") << "the child reaches here, the mask does not";

  mask->SetEnabled(false);
  EXPECT_EQ(HitAt({360 + 120, 640}), "inside");
}

// At scale 2 the box is centred at 720 + 100 * 2 = 920 and reaches 50 pixels each way, so 820,
// where an unscaled box would sit, misses.
TEST_F(EventSystemTest, HitsFollowTheScaledCanvasAndRotatedElements) {
  root()->AddComponent<engine::CanvasScaler>();
  engine::Screen::SetSize(1440, 2560);  // two pixels per canvas unit
  Box("right", root(), {50, 50}, {100, 0});
  EXPECT_EQ(HitAt({720 + 200, 1280}), "right");
  EXPECT_EQ(HitAt({720 + 100, 1280}), "") << "one canvas unit is two pixels now";

  // The bar's centre is at pixel (320, 1280). Turned upright it is 20 pixels wide and 400 tall, so
  // 180 above the centre hits, while 100 to the right, which was inside before the turn, misses.
  Image* bar = Box("bar", root(), {200, 10}, {-200, 0});
  bar->gameObject().transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(HitAt({720 - 400, 1280 + 180}), "bar") << "upright after the turn";
  EXPECT_EQ(HitAt({720 - 400 + 100, 1280}), "");
}

TEST_F(EventSystemTest, WorldSpaceCanvasesAreNotHitByTheScreenPointer) {
  engine::Canvas* space = MakeCanvas("World", 0, engine::RenderMode::WorldSpace);
  // These world units equal the pointer's pixel position, so a canvas wrongly treated as screen
  // space would be hit.
  space->transform().SetPosition({360, 640, 0});
  Box("sign", &space->gameObject(), {100, 100});
  EXPECT_EQ(HitAt(), "");
}

// Casts remember each element's screen rectangle; every kind of change must still be seen.
// Two panels sit left and right of the centre with a target in the middle of the left one; the
// panels take no hits. Each case casts once (filling what casts remember), makes one change
// and expects the element it names at `now`, and nothing left at `before`.
struct Panels {
  GameObject* left;
  GameObject* right;
  GameObject* target;
};

// One kind of change. `prepare` sets up the starting state before the first casts, `change` runs
// after them, and `what` serves as failure message and, stripped to letters and digits, as test
// name.
struct ChangeCase {
  const char* what;
  void (*prepare)(Panels&);
  GameObject* (*change)(Panels&);  // returns the element expected at `now`
  glm::vec2 now;
  // Either the place the element left or a point that should be empty both before and after.
  glm::vec2 before;
};

engine::RectTransform& RectOf(GameObject* o) {
  return *o->GetComponent<engine::RectTransform>();
}

void Nothing(Panels&) {}

// Without a scaler units are pixels: left spans x 60 to 260 around (160, 640), right is centred on
// (560, 640), and the 50-unit target starts at x 135 to 185. In the resize and scale rows it grows
// to 150 and spans 85 to 235, so 225 starts to hit. A quarter turn carries an offset of (60, 0) to
// (0, 60), which is (160, 700) on the screen.
const ChangeCase kChanges[] = {
    {"moved out past its parent's edge",
     Nothing,
     [](Panels& p) {
       RectOf(p.target).SetAnchoredPosition({150, 0});
       return p.target;
     },
     {310, 640},
     {160, 640}},
    {"moved through its transform",
     Nothing,
     [](Panels& p) {
       p.target->transform().Translate({0, 80, 0});
       return p.target;
     },
     {160, 720},
     {160, 640}},
    {"carried by its parent",
     Nothing,
     [](Panels& p) {
       RectOf(p.left).SetAnchoredPosition({-200, 300});
       return p.target;
     },
     {160, 940},
     {160, 640}},
    {"turned with its parent",
     [](Panels& p) {
       RectOf(p.target).SetAnchoredPosition({60, 0});
     },
     [](Panels& p) {
       p.left->transform().SetLocalEulerAngles({0, 0, 90});
       return p.target;
     },
     {160, 700},
     {220, 640}},
    {"resized",
     Nothing,
     [](Panels& p) {
       RectOf(p.target).SetSizeDelta({150, 150});
       return p.target;
     },
     {225, 640},
     {300, 640}},
    {"scaled",
     Nothing,
     [](Panels& p) {
       p.target->transform().SetLocalScale(glm::vec3(3.0f));
       return p.target;
     },
     {225, 640},
     {300, 640}},
    {"stretched with its parent",
     [](Panels& p) {
       // Stretched with -150, the target is 200 - 150 = 50 wide at first and 400 - 150 = 250 once
       // the parent grows, so it then spans x 35 to 285.
       RectOf(p.target).SetAnchors({0, 0}, {1, 1});
       RectOf(p.target).SetSizeDelta({-150, -150});
     },
     [](Panels& p) {
       RectOf(p.left).SetSizeDelta({400, 400});
       return p.target;
     },
     {160 + 100, 640},
     {160 + 150, 640}},
    {"moved to the other panel",
     Nothing,
     [](Panels& p) {
       p.target->transform().SetParent(&p.right->transform(), false);
       return p.target;
     },
     {560, 640},
     {160, 640}},
    {"activated",
     [](Panels& p) { p.target->SetActive(false); },
     [](Panels& p) {
       p.target->SetActive(true);
       return p.target;
     },
     {160, 640},
     {300, 640}},
    {"made after the first cast",
     Nothing,
     [](Panels& p) {
       GameObject* late = engine::CreateUiObject("late", &p.right->transform());
       late->AddComponent<Image>();
       return late;
     },
     {560, 640},
     {300, 640}},
    {"copied into the other panel",
     Nothing,
     [](Panels& p) { return engine::Instantiate(*p.target, &p.right->transform()); },
     {560, 640},
     {300, 640}},
    {"kept in place while the screen widens",
     Nothing,
     [](Panels& p) {
       // Offsets from the centre stay the same while the centre moves from 360 to 540: 540 - 200 =
       // 340.
       engine::Screen::SetSize(1080, 1280);
       return p.target;
     },
     {340, 640},
     {160, 640}},
};

class EventSystemChangeTest : public EventSystemTest,
                              public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EventSystemChangeTest, ElementsAreHitWhereTheyAreNow) {
  const ChangeCase& c = GetParam();
  Panels p;
  p.left = &Box("left", root(), {200, 200}, {-200, 0})->gameObject();
  p.right = &Box("right", root(), {200, 200}, {200, 0})->gameObject();
  // A panel that took hits would turn the expected empty result into the panel's name.
  p.left->GetComponent<Image>()->raycastTarget = false;
  p.right->GetComponent<Image>()->raycastTarget = false;
  p.target = &Box("target", p.left, {50, 50})->gameObject();
  // This comes before both casts, so what they remember is the starting state, including misses.
  c.prepare(p);
  (void)HitAt(c.now);
  (void)HitAt(c.before);
  GameObject* expected = c.change(p);
  Graphic* hit = EventSystem::Get().Raycast(c.now);
  EXPECT_EQ(hit != nullptr ? &hit->gameObject() : nullptr, expected) << c.what;
  EXPECT_EQ(HitAt(c.before), "") << c.what << ": nothing is left where it was";
}

// Googletest needs unique parameter names without spaces or punctuation, so "turned with its
// parent" becomes turnedwithitsparent. Two rows whose texts differ in spaces or punctuation alone
// would clash.
std::string CaseName(const ::testing::TestParamInfo<ChangeCase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Changes, EventSystemChangeTest, ::testing::ValuesIn(kChanges), CaseName);

// Records the raw pointer events it gets.
struct Recorder : engine::Behaviour<Recorder>, engine::PointerHandler {
  std::vector<std::string> log;
  void OnPointerDown(const engine::PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(const engine::PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(const engine::PointerEventData& e) override { Add("click", e); }
  void OnDrag(const engine::PointerEventData& e) override { Add("drag", e); }
  // Stores the event, x and the x movement as whole numbers, such as "drag 350 50"; fractions are
  // cut off and y is left out.
  void Add(const char* what, const engine::PointerEventData& e) {
    log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + " " +
                  std::to_string(static_cast<int>(e.delta.x)));
  }
};

TEST_F(EventSystemTest, AHandlerGetsDownDragsUpAndClick) {
  Image* pad = Box("pad", root(), {400, 100});
  auto* recorder = pad->gameObject().AddComponent<Recorder>();
  // The drag takes four frames: press, two moves of 50 pixels and the release, which reports up
  // and then click with no movement.
  world.Service<engine::Input>().ScriptDrag({{300, 640}, {400, 640}}, 2);
  world.StepFrames(4);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down 300 0", "drag 350 50", "drag 400 50",
                                                     "up 400 0", "click 400 0"}));
}

// The label has no handler, so a press on it climbs to the icon's Recorder and stops there without
// reaching the panel.
TEST_F(EventSystemTest, ThePressGoesToTheNearestEnabledHandlerUpTheHierarchy) {
  GameObject* panel = Element("panel", root(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* outer = panel->AddComponent<Recorder>();
  Image* icon = Box("icon", panel, {100, 100});
  GameObject* label = Element("label", &icon->gameObject(), {});
  label->AddComponent<Image>();
  auto* near = icon->gameObject().AddComponent<Recorder>();

  Tap(kCentre);
  EXPECT_EQ(near->log.size(), 3u) << "down, up, click on the icon's handler";
  EXPECT_TRUE(outer->log.empty());

  near->SetEnabled(false);
  Tap(kCentre);
  EXPECT_EQ(outer->log.size(), 3u) << "a disabled handler passes the press on";
}

TEST_F(EventSystemTest, NoClickWhenTheReleaseLandsOnAnotherHandler) {
  auto* a = Box("a", root(), {100, 100}, {-100, 0})->gameObject().AddComponent<Recorder>();
  auto* b = Box("b", root(), {100, 100}, {100, 0})->gameObject().AddComponent<Recorder>();
  // a spans x 210 to 310 and b 410 to 510. One 200-pixel move crosses from a to b, and a keeps
  // getting the drag and the release because it took the press.
  world.Service<engine::Input>().ScriptDrag({{260, 640}, {460, 640}}, 1);
  world.StepFrames(3);
  EXPECT_EQ(a->log, (std::vector<std::string>{"down 260 0", "drag 460 200", "up 460 0"}));
  EXPECT_TRUE(b->log.empty());
}

// A world-side reader: what Update sees of the interface this frame.
struct WorldInput : engine::Behaviour<WorldInput> {
  std::vector<std::string> frames;
  // Writes one entry per frame. The test expects a press to show as captured in its own frame, so
  // the interface has to be updated before this runs.
  void Update() override {
    std::string f;
    if (engine::Input::GetMouseButtonDown()) f += "down ";
    if (engine::Input::GetMouseButtonUp()) f += "up ";
    f += EventSystem::IsPointerOverUI() ? "over" : "-";
    f += EventSystem::IsPointerCapturedByUI() ? " captured" : "";
    frames.push_back(f);
  }
};

TEST_F(EventSystemTest, WorldCodeSeesWhetherThePointerBelongsToTheInterface) {
  Box("button", root(), {100, 100});
  auto* reader = world.CreateObject("reader")->AddComponent<WorldInput>();
  world.Step();  // starts the reader
  // Drops what the starting frame wrote so that entries line up with the script.
  reader->frames.clear();

  // Press on the button, slide off it and release over the world, then tap the world.
  world.Service<engine::Input>().ScriptDrag({kCentre, {360, 200}}, 1);
  world.Service<engine::Input>().ScriptTap({360, 200});
  // Six frames: press, slide, release, tap down, tap up, idle. Capture lasts through the release
  // frame and does not carry over to the tap.
  world.StepFrames(6);
  EXPECT_EQ(reader->frames, (std::vector<std::string>{"down over captured", "- captured",
                                                      "up - captured", "down -", "up -", "-"}));
}

TEST_F(EventSystemTest, NoEventSystemMeansThePointerIsNeverOverTheInterface) {
  engine::World bare;
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
  EXPECT_FALSE(EventSystem::IsPointerCapturedByUI());
}

}  // namespace
