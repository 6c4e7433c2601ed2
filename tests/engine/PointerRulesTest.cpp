// The pointer rules the stations rely on, pinned as one table: scripted events against the event
// log they must produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/SceneObject.h"

namespace {

using engine::PointerEventData;
using engine::Vec2;

// The recorders are created through AddComponent and know nothing of the fixture, so they reach
// its log through this pointer. The fixture sets it in its constructor and clears it in its
// destructor; it must be set before any pointer event is delivered.
std::vector<std::string>* g_events = nullptr;

// Takes every kind of pointer event and logs "<object> <event> <pointer id>".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin-drag", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end-drag", e); }

 private:
  void Note(const char* what, const PointerEventData& e) {
    g_events->push_back(Object().Name() + " " + what + " " + std::to_string(e.pointerId));
  }
};

// One step of a script: a pointer event at an object's centre moved by dx pixels ("-" is empty
// ground), the end of a frame, or an object destroyed.
struct Step {
  enum Kind { Down, Move, Up, Frame, Destroy } kind;
  int pointer = 0;
  const char* at = "-";
  // Pixels to the right of the centre for pointer steps. Frame steps reuse the field as seconds to
  // run, and 0 there still means one frame.
  float dx = 0;
};
Step Down(int id, const char* at, float dx = 0) { return {Step::Down, id, at, dx}; }
Step Move(int id, const char* at, float dx = 0) { return {Step::Move, id, at, dx}; }
Step Up(int id, const char* at, float dx = 0) { return {Step::Up, id, at, dx}; }
const Step kFrame{Step::Frame};
// Frames over this many seconds: a press held a while.
Step Hold(float seconds) { return {Step::Frame, 0, "-", seconds}; }
Step Destroy(const char* name) { return {Step::Destroy, 0, name}; }

struct RuleCase {
  const char* name;
  std::vector<Step> script;
  // The exact log in order, so an extra event fails the case as much as a missing one. An empty
  // list means that nothing may be delivered.
  std::vector<std::string> events;
};

// Two draggable boxes 100 px wide: A centred at screen (440, 360), B at (840, 360).
class PointerRules : public testing_support::WorldTest {
 protected:
  // An orthographic size of 3.6 is half the view height in world units, so 7.2 units fill 720 px
  // and one unit is 100 px. With the screen centre at x 640, a box at x = -2 lands at 640 - 200 =
  // 440, which Point relies on.
  PointerRules() {
    g_events = &events;
    world.CreateObject("Camera")->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
  }
  // Fresh boxes for each case (one of them destroys A).
  void MakeBoxes() {
    // The first case finds no boxes yet, hence the null check.
    for (const char* name : {"A", "B"})
      if (engine::SceneObject* old = world.FindObject(name)) old->Destroy();
    world.Frame(0.016f);
    for (auto [name, x] : {std::pair{"A", -2.0f}, std::pair{"B", 2.0f}}) {
      engine::SceneObject* box = world.CreateObject(name);
      box->SetLocalPosition({x, 0, 0});
      box->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
      box->AddComponent<Recorder>();
    }
    world.Frame(0.016f);
  }
  ~PointerRules() override { g_events = nullptr; }

  // Any name other than A or B gives the empty spot, 240 px from the row of boxes and out of reach
  // of both. A offset by 60 gives (500, 360), which is 10 px past the right edge of A at 490.
  Vec2 Point(const Step& s) {
    Vec2 centre = std::string(s.at) == "A"   ? Vec2{440, 360}
                  : std::string(s.at) == "B" ? Vec2{840, 360}
                                             : Vec2{640, 600};
    return {centre.x + s.dx, centre.y};
  }
  // Plays the steps in order against the world's input. Input steps run no frame themselves; a
  // script that needs one between two inputs has to say so with kFrame or Hold.
  void Run(const std::vector<Step>& script) {
    engine::Input& input = world.GetInput();
    for (const Step& s : script) {
      switch (s.kind) {
        case Step::Down:
          input.Down(Point(s), s.pointer);
          break;
        case Step::Move:
          input.Move(Point(s), s.pointer);
          break;
        case Step::Up:
          input.Up(Point(s), s.pointer);
          break;
        case Step::Frame:
          // Runs whole 16 ms frames until the time is covered. For kFrame the 0 is raised to
          // 0.016, which gives exactly one pass; Hold(1) takes 63, since 62 frames make only 0.992
          // s.
          for (float t = 0; t < std::max(s.dx, 0.016f); t += 0.016f) world.Frame(0.016f);
          break;
        case Step::Destroy:
          // The result is used directly, so the step has to name an object that still exists.
          world.FindObject(s.at)->Destroy();
          break;
      }
    }
    // A script may end on an input step, so one more frame runs before the log is compared.
    world.Frame(0.016f);
  }

  std::vector<std::string> events;
};

TEST_F(PointerRules, ScriptedEventsGiveTheExpectedEventLog) {
  // A move of 8 px stays a tap and one of 20 px starts a drag; the move that starts it logs both
  // begin-drag and drag. A release 40 px along is at x 480, still inside A (390 to 490), so it
  // clicks before end-drag. The palm case loses its click through a long hold together with
  // another finger's taps: a long press alone still clicks, and so does a short one with another
  // tap in between. Offsets 60 and 75 lie 10 and 25 px outside A, either side of the 19 px reach.
  const RuleCase cases[] = {
      {"a tap", {Down(0, "A"), Up(0, "A")}, {"A down 0", "A up 0", "A click 0"}},
      {"a move within the drag threshold is still a tap",
       {Down(0, "A"), Move(0, "A", 8), Up(0, "A", 8)},
       {"A down 0", "A up 0", "A click 0"}},
      {"a drag released over its object: release, click, then the end of the drag",
       {Down(0, "A"), Move(0, "A", 20), Move(0, "A", 40), Up(0, "A", 40)},
       {"A down 0", "A begin-drag 0", "A drag 0", "A drag 0", "A up 0", "A click 0", "A end-drag 0"}},
      {"a drag released elsewhere does not click",
       {Down(0, "A"), kFrame, Move(0, "-"), kFrame, Up(0, "-")},
       {"A down 0", "A begin-drag 0", "A drag 0", "A up 0", "A end-drag 0"}},
      {"two fingers on two draggables at once",
       {Down(1, "A"), Down(2, "B"), Move(1, "A", 30), Move(2, "B", -30), kFrame, Up(2, "B", -30), Up(1, "A", 30)},
       {"A down 1", "B down 2", "A begin-drag 1", "A drag 1", "B begin-drag 2", "B drag 2", "B up 2", "B click 2",
        "B end-drag 2", "A up 1", "A click 1", "A end-drag 1"}},
      {"an object destroyed while held hears nothing more, and nothing breaks",
       {Down(3, "A"), kFrame, Move(3, "A", 20), kFrame, Destroy("A"), kFrame, Move(3, "A", 40), Up(3, "A", 40),
        Down(3, "B"), Up(3, "B")},
       {"A down 3", "A begin-drag 3", "A drag 3", "B down 3", "B up 3", "B click 3"}},
      {"a lost release: the next press releases the old one first, without a click",
       {Down(0, "A"), kFrame, Down(0, "B"), kFrame, Up(0, "B")},
       {"A down 0", "A up 0", "B down 0", "B up 0", "B click 0"}},
      {"a press on empty ground takes nothing, even dragged over an object",
       {Down(4, "-"), Move(4, "A"), Up(4, "A")},
       {}},
      {"moves and releases of a pointer that never pressed are ignored", {Move(7, "A"), Up(7, "A")}, {}},
      {"a resting palm blocks no tap of another finger, and its own release clicks nothing",
       {Down(1, "A"), Hold(1), Down(2, "A"), Up(2, "A"), kFrame, Down(2, "B"), Up(2, "B"), kFrame, Up(1, "A")},
       {"A down 1", "A down 2", "A up 2", "A click 2", "B down 2", "B up 2", "B click 2", "A up 1"}},
      {"two fingers tapping together both click",
       {Down(1, "A"), kFrame, Down(2, "B"), Up(2, "B"), kFrame, Up(1, "A")},
       {"A down 1", "B down 2", "B up 2", "B click 2", "A up 1", "A click 1"}},
      {"a long press alone still clicks", {Down(0, "A"), Hold(1), Up(0, "A")}, {"A down 0", "A up 0", "A click 0"}},
      {"a tap a little outside an object takes it",
       {Down(0, "A", 60), Up(0, "A", 60)},
       {"A down 0", "A up 0", "A click 0"}},
      {"a tap further outside takes nothing", {Down(0, "A", 75), Up(0, "A", 75)}, {}},
  };
  // World and input are shared by the cases, so each script ends with its pressed pointers
  // released; one left down would reach into the next case.
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBoxes();
    // Cleared after MakeBoxes, so that nothing logged during its frames counts towards the case.
    events.clear();
    Run(c.script);
    EXPECT_EQ(events, c.events);
  }
}

// Two targets 30 px apart: a tap in the gap goes to the nearer; the reach follows the display's
// density (3 mm: 19 px at the assumed 160 dpi, 38 px at 320).
TEST_F(PointerRules, ATapNearTwoTargetsTakesTheNearerWithinThreeMillimetres) {
  // MakeBoxes is not called here, so A and B do not exist and these two are the only targets.
  for (auto [name, x] : {std::pair{"L", -0.65f}, std::pair{"R", 0.65f}}) {
    engine::SceneObject* box = world.CreateObject(name);
    box->SetLocalPosition({x, 0, 0});
    box->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    box->AddComponent<Recorder>();
  }
  world.Frame(0.016f);
  struct Case {
    // 0 stands for an unknown density, for which 160 dpi is assumed.
    float dpi;
    float x;  // screen x; L spans 525..625, R 655..755
    const char* taken;
  };
  // At x 632 the tap is 7 px from L and 23 from R, so L takes it; 648 mirrors that. 510 is 15 px
  // left of L and within 19, while 490 is 35 px away and takes nothing until 320 dpi widens the
  // reach to 38. 780 is 25 px right of R, again within 38.
  for (const Case& c : {Case{0, 632, "L"}, Case{0, 648, "R"}, Case{0, 510, "L"}, Case{0, 490, ""}, Case{320, 490, "L"},
                        Case{320, 780, "R"}}) {
    world.SetDpi(c.dpi);
    events.clear();
    world.GetInput().Tap({c.x, 360});
    world.Frame(0.016f);
    const std::string t = c.taken;
    const std::vector<std::string> expected =
        t.empty() ? std::vector<std::string>{} : std::vector<std::string>{t + " down 0", t + " up 0", t + " click 0"};
    EXPECT_EQ(events, expected) << "dpi " << c.dpi << " at " << c.x;
  }
}

}  // namespace
