/*
 * Runs ZEngine and SceneStarter in a real world and checks the order of what they do: systems are
 * initialised, started and then updated with the frames, and scene controllers follow them. The
 * recording components write lines through Note into one log, which the fixture owns and the tests
 * compare as lists. The fixture's scenes each build an engine object, so loading a second one also
 * shows what becomes of a second engine. Tests that need the controllers run a frame after the
 * load, because the starter does its work in a frame and not in the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneStarter.h"
#include "core/ZEngine.h"
#include "engine/Fixture.h"
#include "engine/Log.h"
#include "support/LogCapture.h"

using Zelmo::Core::ISceneController;
using Zelmo::Core::ISceneStarter;
using Zelmo::Core::ISystem;
using Zelmo::Core::SceneStarter;
using Zelmo::Core::ZEngine;

namespace {

// Points at the log of the running test and is null otherwise, in which case Note drops the line.
std::vector<std::string>* g_log = nullptr;
void Note(std::string line) {
  if (g_log) g_log->push_back(std::move(line));
}

// An interface apart from ISystem, so that GetSystem can be asked for a system by something other
// than its own class.
class ISoundSwitches {
 public:
  // Also makes the interface polymorphic, which dynamic_cast from ISoundSwitches to
  // RecordingSystem needs.
  virtual ~ISoundSwitches() = default;
};

// A system that writes its lifecycle calls to the log.
class RecordingSystem : public engine::Component, public ISystem, public ISoundSwitches {
 public:
  void InitSystem() override { Note("init " + Object().Name()); }
  // Instance() already gives this engine while the systems start, so a system may go through it
  // from here on.
  void StartSystem(ZEngine& engine) override {
    Note("start " + Object().Name());
    EXPECT_EQ(&engine, ZEngine::Instance());
  }
  void UpdateSystem(float dt) override { Note("update " + Object().Name() + " " + std::to_string(dt)); }
};

// Matches a request for RecordingSystem or ISoundSwitches too, while a request for OtherSystem
// passes over a plain RecordingSystem.
class OtherSystem : public RecordingSystem {};

engine::Prefab SystemTemplate(const std::string& name) {
  return {name, [](engine::SceneObject& o) { o.AddComponent<RecordingSystem>(); }};
}

// A controller that notes its init and, when asked, the controllers it finds at start.
class RecordingController : public engine::Component, public ISceneController {
 public:
  // The handler is added during init but runs after all controllers have had theirs, so the
  // "started" lines follow the last "controller" line.
  void InitSceneController(ISceneStarter& starter) override {
    Note("controller " + Object().Name());
    EXPECT_NE(starter.Engine(), nullptr);
    starter.OnStartSceneController().Add([this](ISceneStarter&) { Note("started " + Object().Name()); });
  }
};

// A scene component that listens to the engine for as long as it lives.
class SceneListener : public engine::Component {
 public:
  void Awake() override {
    // Needs a living engine, so the scene must build its engine object before the listener.
    // Keeping the subscription in a member ties it to the component's life.
    _sub = ZEngine::Instance()->OnChangeScene.Add(
        [](const ZEngine::ChangeSceneEv& ev) { Note("listener saw " + ev.SceneName()); });
  }

 private:
  Zelmo::Generic::ZScopedSubscription _sub;
};

// Notes when it wakes, to show whether anything of its object ran.
class Witness : public engine::Component {
 public:
  void Awake() override { Note("witness awake"); }
  void Update(float) override { Note("witness update"); }
};

class EngineTest : public testing_support::WorldTest {
 protected:
  EngineTest() {
    g_log = &log;
    world.RegisterScene("Menu", 1, [this](engine::World& w) { BuildScene(w, "Menu"); });
    world.RegisterScene("Game", 2, [this](engine::World& w) { BuildScene(w, "Game"); });
    captured.ExpectError("-plain is not a scene controller");  // every scene lists one on purpose
  }
  // This body runs before the members and the base fixture are destroyed. The world ends after the
  // log is gone, so a component that still wrote a line then would otherwise reach a dead vector.
  ~EngineTest() override { g_log = nullptr; }

  // Every scene holds an engine object (as the app's scenes may), a starter and its controllers.
  void BuildScene(engine::World& w, const std::string& name) {
    w.Instantiate({"ZEngine", [this](engine::SceneObject& o) {
                     // The templates are assigned after AddComponent but still inside the builder,
                     // as the engine reads them once the builder is done.
                     o.AddComponent<ZEngine>()->m_systemTemplates = systems;
                     o.AddComponent<Witness>();
                   }});
    auto* first = w.CreateObject(name + "-first");
    first->AddComponent<RecordingController>();
    auto* second = w.CreateObject(name + "-second");
    second->AddComponent<RecordingController>();
    auto* plain = w.CreateObject(name + "-plain");
    auto* starter = w.CreateObject("SceneStarter")->AddComponent<SceneStarter>();
    // One list covers three rules: second stands before first, so the order must come from the
    // list and not from creation; second is repeated and must start once; plain has no controller
    // and must be reported and passed over.
    starter->m_sceneControllerObjs = {second, first, plain, second};
    this->starter = starter;
  }

  std::vector<std::string> log;
  testing_support::LogCapture captured;
  // Copied into the engine object when a scene is built, so a test that wants other systems must
  // assign this before it loads.
  std::vector<engine::Prefab> systems{SystemTemplate("A"), SystemTemplate("B")};
  // The starter of the scene built last. It is null until BuildScene has run, and each further
  // scene overwrites it.
  SceneStarter* starter = nullptr;
};

TEST_F(EngineTest, InitsEverySystemBeforeStartingAnyThenRaisesOnStarted) {
  ZEngine* engine = nullptr;
  world.RegisterScene("Boot", 0, [&](engine::World& w) {
    engine = w.Instantiate(ZEngine::MakePrefab(systems))->GetComponent<ZEngine>();
  });
  // No frame is run here, so the log shows that init and start both happen within the load.
  world.LoadSceneImmediate("Boot");
  ASSERT_EQ(ZEngine::Instance(), engine);
  EXPECT_EQ(log, (std::vector<std::string>{"init A", "init B", "start A", "start B"}));
  ASSERT_EQ(engine->Systems().size(), 2u);
  EXPECT_EQ(engine->Object().Child(0)->Name(), "A");  // copies carry the template's name
  // Lets the engine and its systems outlive the scene that made them.
  EXPECT_TRUE(engine->Object().DontDestroyOnLoad());
}

TEST_F(EngineTest, OnStartedComesAfterEveryStartSystem) {
  struct Starter : engine::Component, ISystem {
    void StartSystem(ZEngine& engine) override {
      // Subscribes while A has yet to start. If OnStarted were raised after each system instead of
      // after the last, "on started" would come before "start A".
      engine.OnStarted.Add([] { Note("on started"); });
      Note("start");
    }
  };
  systems = {{"S", [](engine::SceneObject& o) { o.AddComponent<Starter>(); }}, SystemTemplate("A")};
  world.LoadSceneImmediate("Menu");
  // Starter has no InitSystem of its own, so the first line is A's. Just four lines are compared
  // because the scene's witness writes to the same log.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
            (std::vector<std::string>{"init A", "start", "start A", "on started"}));
}

TEST_F(EngineTest, UpdatesSystemsInOrderWithTheScaledFrameTime) {
  world.LoadSceneImmediate("Menu");
  log.clear();
  // A frame of 0.1 s at half speed reaches the systems as 0.05 s. Both sides go through
  // std::to_string, so the text compared is "0.050000".
  world.GetTime().timeScale = 0.5f;
  world.Frame(0.1f);
  std::vector<std::string> updates;
  for (auto& line : log)
    if (line.rfind("update", 0) == 0) updates.push_back(line);
  EXPECT_EQ(updates,
            (std::vector<std::string>{"update A " + std::to_string(0.05f), "update B " + std::to_string(0.05f)}));
}

TEST_F(EngineTest, SceneControllersStartAfterSystemsOnceEachInListOrder) {
  world.LoadSceneImmediate("Menu");
  world.Frame(0.016f);

  // Update and witness lines are left out, since where they fall among the others is not what this
  // test checks.
  std::vector<std::string> sceneStart;
  for (auto& line : log)
    if (line.rfind("update", 0) != 0 && line.rfind("witness", 0) != 0) sceneStart.push_back(line);
  EXPECT_EQ(sceneStart,
            (std::vector<std::string>{"init A", "init B", "start A", "start B", "controller Menu-second",
                                      "controller Menu-first", "started Menu-second", "started Menu-first"}));
  EXPECT_EQ(captured.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{"scene controller objects Menu-plain is not a scene controller"}));
  EXPECT_EQ(starter->Engine(), ZEngine::Instance());
  // Four entries were listed; the repeat and the plain object leave two.
  EXPECT_EQ(starter->Controllers().size(), 2u);
}

TEST_F(EngineTest, ASecondEngineObjectDestroysItselfAndTheFirstKeepsItsSystems) {
  world.LoadSceneImmediate("Menu");
  ZEngine* first = ZEngine::Instance();
  world.LoadScene("Menu");
  world.Frame(0.016f);  // loads the scene again, with its own engine object
  world.Frame(0.016f);  // the copy's deferred destroy
  EXPECT_EQ(ZEngine::Instance(), first);
  EXPECT_EQ(first->Systems().size(), 2u);
  // Menu has been built twice by now, so a copy that had made its own systems would bring these
  // counts to 2.
  EXPECT_EQ(std::count(log.begin(), log.end(), "init A"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "start A"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "witness awake"), 1);  // nothing of the copy woke
  EXPECT_EQ(world.FindComponents<ZEngine>().size(), 1u);
  log.clear();
  world.Frame(0.016f);
  // One frame gives one line, so just one witness is still being updated.
  EXPECT_EQ(std::count(log.begin(), log.end(), "witness update"), 1);
}

TEST_F(EngineTest, AListenerAliveWhenTheWorldEndsLetsGoSafely) {
  world.RegisterScene("Listening", 3, [this](engine::World& w) {
    BuildScene(w, "Listening");
    w.CreateObject("Listener")->AddComponent<SceneListener>();
  });
  world.LoadSceneImmediate("Listening");
  // Shows that the listener really is attached; without that, the end of the world would prove
  // nothing about letting go.
  EXPECT_EQ(ZEngine::Instance()->OnChangeScene.Count(), 1u);
  // The fixture's world now ends with the engine object freed before the listener.
}

TEST_F(EngineTest, SceneChangeEventsCarryThePreviousName) {
  std::vector<std::string> seen;
  ZEngine* engine = nullptr;
  world.RegisterScene("Boot", 0, [&](engine::World& w) {
    engine = w.Instantiate(ZEngine::MakePrefab({}))->GetComponent<ZEngine>();
    // Added inside the scene's builder, before the load is over, so that the handler also catches
    // the initial change.
    engine->OnChangeScene.Add([&](const ZEngine::ChangeSceneEv& ev) {
      seen.push_back(ev.PrevScene + ">" + ev.SceneName() + " initial=" + std::to_string(ev.IsInitial()) +
                     " cur=" + engine->CurSceneName());
    });
  });
  world.LoadSceneImmediate("Boot");
  world.LoadScene("Menu");
  world.Frame(0.016f);
  world.LoadScene("Game");
  world.Frame(0.016f);
  // The event is raised before the engine moves its own names on: going from Boot to Menu,
  // CurSceneName() still reads "Boot". On the first change both the previous and the current name
  // are empty.
  EXPECT_EQ(seen, (std::vector<std::string>{">Boot initial=1 cur=", "Boot>Menu initial=0 cur=Boot",
                                            "Menu>Game initial=0 cur=Menu"}));
  EXPECT_EQ(engine->CurSceneName(), "Game");
  EXPECT_EQ(engine->PrevSceneName(), "Menu");
}

TEST_F(EngineTest, GetSystemReturnsTheFirstMatchInListOrder) {
  // Both systems are an ISoundSwitches, so the position in the list decides which one is returned.
  systems = {SystemTemplate("A"), {"Other", [](engine::SceneObject& o) { o.AddComponent<OtherSystem>(); }}};
  world.LoadSceneImmediate("Menu");
  ZEngine* engine = ZEngine::Instance();
  EXPECT_EQ(dynamic_cast<RecordingSystem*>(engine->GetSystem<ISoundSwitches>())->Object().Name(), "A");
  auto* other = engine->GetSystem<OtherSystem>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Object().Name(), "Other");
  // The count is static and may already hold failures from earlier tests, so the checks compare
  // against its value here.
  int failures = Zelmo::Assert::FailureCount();
  captured.ExpectError("GetSystem: no system is a Zelmo::Core::SceneStarter");
  EXPECT_EQ(engine->GetSystem<SceneStarter>(true), nullptr);
  // Passing true reports the missing system, which adds one failure in a development build and
  // none in release. The later call with false returns null quietly, so the count stays where it
  // is.
  EXPECT_EQ(Zelmo::Assert::FailureCount(), failures + (Zelmo::kDevelopment ? 1 : 0));
  EXPECT_EQ(engine->GetSystem<SceneStarter>(false), nullptr);
  EXPECT_EQ(Zelmo::Assert::FailureCount(), failures + (Zelmo::kDevelopment ? 1 : 0));
}

TEST_F(EngineTest, GetControllerOfAMissingTypeReturnsNone) {
  world.LoadSceneImmediate("Menu");
  // The starter collects its controllers in this frame; before it, GetController would have none
  // to find.
  world.Frame(0.016f);
  EXPECT_NE(starter->GetController<RecordingController>(), nullptr);
  EXPECT_EQ(starter->GetController<SceneStarter>(false), nullptr);
}

TEST_F(EngineTest, ScreenSizeChangesAreNoticedOnTheNextFrame) {
  world.LoadSceneImmediate("Menu");
  int changes = 0;
  ZEngine::Instance()->OnScreenSizeChanged.Add([&] { ++changes; });
  world.Frame(0.016f);
  EXPECT_EQ(changes, 0);
  world.SetScreenSize({720, 1280});
  world.Frame(0.016f);
  // A second frame at the new size must not raise the event again, so the count stays at 1.
  world.Frame(0.016f);
  EXPECT_EQ(changes, 1);
}

TEST_F(EngineTest, ASceneComponentStopsListeningWhenItsSceneGoes) {
  world.RegisterScene("Listening", 3, [this](engine::World& w) {
    BuildScene(w, "Listening");
    w.CreateObject("Listener")->AddComponent<SceneListener>();
  });
  world.LoadSceneImmediate("Listening");
  log.clear();
  world.LoadScene("Game");
  world.Frame(0.016f);  // the listener is freed before the engine raises OnChangeScene
  world.LoadScene("Menu");
  world.Frame(0.016f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "listener saw Game"), 0);
  // The engine survived both loads, so a count of 0 means the subscription was really removed and
  // did not merely stay silent.
  EXPECT_EQ(ZEngine::Instance()->OnChangeScene.Count(), 0u);
}

TEST_F(EngineTest, TheEngineLetsGoOfItsInstanceWhenTheWorldEnds) {
  {
    // The fixture's own world has loaded no scene and holds no engine, so the instance belongs to
    // this second world, and the closing brace is what ends it.
    engine::World other{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dataDir, {640, 480}}};
    other.Instantiate(ZEngine::MakePrefab({}));
    EXPECT_NE(ZEngine::Instance(), nullptr);
  }
  EXPECT_EQ(ZEngine::Instance(), nullptr);
}

}  // namespace

// Wiring faults stop a development build with what to fix; release goes on with nothing found.
TEST_F(EngineTest, AMissingRequiredCollaboratorStopsADevelopmentBuildWithWhatToFix) {
  world.LoadSceneImmediate("Menu");
  world.Frame(0.016f);
  ZEngine* engine = ZEngine::Instance();
  if constexpr (Zelmo::kDevelopment) {
    // EXPECT_DEATH runs the call in a child process, so this one goes on to the checks at the end
    // with its engine and starter intact. The ".*" in the pattern allows for the namespace before
    // the type's name.
    EXPECT_DEATH(engine->RequireSystem<SceneStarter>(),
                 "no system is a .*SceneStarter; add its template to the engine's system list");
    EXPECT_DEATH(starter->RequireController<SceneStarter>(),
                 "no scene controller is a .*SceneStarter; list its object");
    EXPECT_DEATH(Zelmo::Require::That(false, "call Init first"), "wiring fault: call Init first");
  } else {
    EXPECT_EQ(engine->RequireSystem<SceneStarter>(), nullptr);
    EXPECT_EQ(starter->RequireController<SceneStarter>(), nullptr);
    // In release a failed requirement returns, so simply reaching the next line is the check.
    Zelmo::Require::That(false, "call Init first");
  }
  EXPECT_NE(engine->RequireSystem<ISoundSwitches>(), nullptr);
  EXPECT_NE(starter->RequireController<RecordingController>(), nullptr);
}

TEST_F(EngineTest, ASceneStartedWithoutAnEngineObjectStopsADevelopmentBuild) {
  world.RegisterScene("Bare", 3, [](engine::World& w) { w.CreateObject("Starter")->AddComponent<SceneStarter>(); });
  // The load itself passes without an engine; the requirement is met with in the first frame, when
  // the starter runs.
  world.LoadSceneImmediate("Bare");
  if constexpr (Zelmo::kDevelopment)
    EXPECT_DEATH(world.Frame(0.016f), "the scene starts without an engine object");
  else
    world.Frame(0.016f);
}
