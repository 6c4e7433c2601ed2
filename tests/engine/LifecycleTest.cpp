/*
 * Checks the order in which a World calls component hooks, and which changes wait for a frame.
 * Probe components write their tag and the hook's name to one shared list, which the cases compare
 * with the exact sequence expected after each call to Frame. Waking and enabling happen within the
 * call that causes them, while starting, updating, destruction and scene loads happen inside
 * Frame. Other cases cover prefabs, routines that wait on the engine clock, and frame hooks that
 * change the set of hooks while it runs.
 */
#include <string>
#include <utility>
#include <vector>

#include "Fixture.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"

namespace {

using testing_support::WorldTest;

// This list outlives each case, and a world may still add calls while it is torn down. The fixture
// therefore clears it before a case begins, and cases clear it again before the part they want to
// examine.
std::vector<std::string> g_calls;

struct Probe : engine::Component {
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update(float) override { g_calls.push_back(tag + ".Update"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class Lifecycle : public WorldTest {
 protected:
  Lifecycle() { g_calls.clear(); }
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFramesAndDestroyIsDeferred) {
  auto* obj = world.CreateObject("a");
  auto* probe = obj->AddComponent<Probe>("a");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.Frame(0.1f);
  world.Frame(0.1f);
  // Start comes once, just ahead of the first Update and in the same frame; the second frame
  // brings only another Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

  g_calls.clear();
  probe->Object().Destroy();
  EXPECT_TRUE(g_calls.empty()) << "destroy waits for the end of the frame";
  world.Frame(0.1f);
  // The object gets no further Update once Destroy was called: its last frame brings the two
  // teardown hooks alone.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(world.FindObject("a"), nullptr);
}

TEST_F(Lifecycle, InactiveObjectsWakeOnlyWhenActivated) {
  auto* parent = world.CreateObject("p");
  parent->SetActive(false);
  // The child's own flag is never switched off; it is inactive only because its parent is.
  auto* child = parent->AddChild("c");
  child->AddComponent<Probe>("c");
  world.Frame(0.1f);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(child->IsActiveInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  // There is no Start in the list because no frame runs after the activation.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}))
      << "Awake runs once, OnEnable on every activation";
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    bool done = false;
    void Update(float) override {
      // Without this guard, each frame would create another object and the lists below would keep
      // growing.
      if (done) return;
      done = true;
      Object().GetWorld().CreateObject("late")->AddComponent<Probe>("late");
    }
  };
  world.CreateObject("s")->AddComponent<Spawner>();
  world.Frame(0.1f);
  // The new object wakes inside the running Update, but Start and Update pass it by until the next
  // frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  world.Frame(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(Lifecycle, PrefabTreeWakesAfterItIsWholeSoAwakeSeesChildren) {
  struct FindsChild : engine::Component {
    bool sawChild = false;
    void Awake() override { sawChild = Object().Find("child") != nullptr; }
  };
  engine::Prefab prefab{"thing", [](engine::SceneObject& root) {
                          // The component is added before the child on purpose. If Awake ran at
                          // once, as it does for an object already in the world, Find would return
                          // null.
                          root.AddComponent<FindsChild>();
                          root.AddChild("child");
                        }};
  auto* copy = world.Instantiate(prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetComponent<FindsChild>()->sawChild);
}

TEST_F(Lifecycle, SceneLoadIsDeferredAndKeepsSurvivors) {
  int loads = 0;
  world.RegisterScene("One", 0, [](engine::World& w) { w.CreateObject("one-root"); });
  world.RegisterScene("Two", 1, [](engine::World& w) { w.CreateObject("two-root"); });
  // The handler is in place before the first load, so both the immediate load and the deferred one
  // count, giving 2.
  world.AddSceneLoadedHandler([&](const engine::Scene&) { ++loads; });
  ASSERT_TRUE(world.LoadSceneImmediate("One"));
  auto* keeper = world.CreateObject("keeper");
  // The keeper is made while scene One is active and would go with it; this call is what carries
  // the same pointer over into scene Two.
  keeper->SetDontDestroyOnLoad();
  keeper->AddComponent<Probe>("keeper");

  ASSERT_TRUE(world.LoadScene(1));
  EXPECT_NE(world.FindObject("one-root"), nullptr) << "the load waits for the end of the frame";
  world.Frame(0.1f);
  EXPECT_EQ(world.FindObject("one-root"), nullptr);
  EXPECT_NE(world.FindObject("two-root"), nullptr);
  EXPECT_EQ(world.FindObject("keeper"), keeper);
  EXPECT_EQ(world.ActiveScene().name, "Two");
  EXPECT_EQ(world.ActiveScene().buildIndex, 1);
  EXPECT_EQ(loads, 2);
  testing_support::LogCapture log;
  log.ExpectError("no scene named 'Nowhere'");
  EXPECT_FALSE(world.LoadScene("Nowhere"));
}

TEST_F(Lifecycle, RoutinesWaitOnTheEngineClockAndStopWithTheirObject) {
  std::vector<double> marks;
  struct Runner : engine::Component {
    // A struct inside a function cannot capture its locals, so the vector is reached through a
    // pointer. It must outlive any routine that still writes to it.
    std::vector<double>* marks;
    explicit Runner(std::vector<double>* m) : marks(m) {}
    engine::Routine Body() {
      marks->push_back(GetWorld().GetTime().time);
      co_await engine::WaitForSeconds(0.5f);
      marks->push_back(GetWorld().GetTime().time);
      co_await engine::NextFrame();
      marks->push_back(GetWorld().GetTime().time);
    }
    void Start() override { StartRoutine(Body()); }
  };
  auto* obj = world.CreateObject("r");
  obj->AddComponent<Runner>(&marks);
  for (int i = 0; i < 10; ++i) world.Frame(0.1f);
  ASSERT_EQ(marks.size(), 3u);
  // At 0.1 seconds per frame the wait spans five frames, so ten frames are enough for all three
  // marks. The tolerance absorbs the rounding of 0.1f.
  EXPECT_NEAR(marks[1] - marks[0], 0.5, 1e-6);
  EXPECT_NEAR(marks[2] - marks[1], 0.1, 1e-6);

  marks.clear();
  auto* other = world.CreateObject("r2");
  other->AddComponent<Runner>(&marks);
  world.Frame(0.1f);
  other->SetActive(false);
  for (int i = 0; i < 10; ++i) world.Frame(0.1f);
  // The one mark is made when the routine starts, in the single frame before deactivation. The
  // first runner has already finished and adds nothing.
  EXPECT_EQ(marks.size(), 1u) << "a routine stops when its object is deactivated";
}

TEST_F(Lifecycle, ComponentDestroyedFromATeardownHookGoesWithItsObject) {
  // A child's OnDestroy runs before its parent's components are torn down; destroying one of them
  // then must not leave it queued after the object is freed.
  struct DestroysParentProbe : engine::Component {
    // By now the parent is being destroyed too, so its Probe is asked to go by two routes at once;
    // the expected list shows each hook running only once.
    void OnDestroy() override { Object().Parent()->GetComponent<Probe>()->Destroy(); }
  };
  auto* parent = world.CreateObject("p");
  parent->AddComponent<Probe>("p");
  parent->AddChild("c")->AddComponent<DestroysParentProbe>();
  world.Frame(0.1f);
  g_calls.clear();
  parent->Destroy();
  world.Frame(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"})) << "hooks run once";
  EXPECT_EQ(world.FindObject("p"), nullptr);
}

TEST_F(Lifecycle, RoutineStartedInOnDestroyDoesNotOutliveItsComponent) {
  struct StartsWhenDestroyed : engine::Component {
    int* ticks;
    explicit StartsWhenDestroyed(int* t) : ticks(t) {}
    engine::Routine Forever() {
      // The loop never ends by itself, so this routine stops only when the engine drops it.
      for (;;) {
        co_await engine::NextFrame();
        ++*ticks;
      }
    }
    void OnDestroy() override { StartRoutine(Forever()); }
  };
  int ticks = 0;
  auto* obj = world.CreateObject("o");
  auto* second = world.CreateObject("o2");
  obj->AddComponent<StartsWhenDestroyed>(&ticks);
  // This covers both ways out: here a component leaves an object that stays, and on the next line
  // a whole object goes.
  second->AddComponent<StartsWhenDestroyed>(&ticks)->Destroy();  // the component alone
  obj->Destroy();
  for (int i = 0; i < 3; ++i) world.Frame(0.1f);
  // The teardown takes the first frame, so a surviving routine would have had the other two in
  // which to count.
  EXPECT_EQ(ticks, 0);
}

// Hooks change while they run: one may remove another (which then does not run) or itself, and
// one added meanwhile starts with the next frame.
TEST_F(Lifecycle, FrameHooksAddedOrRemovedWhileRunningTakeEffectSafely) {
  engine::HookId second = 0, self = 0;
  world.AddFrameHook([&](float) {
    g_calls.push_back("first");
    // The id is set to zero as it is used, so the hook is removed in the first frame and not asked
    // for again in the second.
    if (second) world.RemoveFrameHook(std::exchange(second, 0));
    world.AddFrameHook([](float) { g_calls.push_back("added"); });
  });
  second = world.AddFrameHook([](float) { g_calls.push_back("second"); });
  self = world.AddFrameHook([&](float) {
    g_calls.push_back("self");
    // The id is captured by reference because it is only known after AddFrameHook returns, well
    // before the hook first runs.
    world.RemoveFrameHook(self);
  });
  world.Frame(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "self"}));
  g_calls.clear();
  world.Frame(0.1f);
  // The first hook adds one more hook in this frame as well, but that one has to wait for a third
  // frame, so "added" appears once.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
