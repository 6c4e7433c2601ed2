/*
 * Checks that ZCoreExt::LoadScene turns a scene name into steps for a task queue, and that the
 * audio shortcuts reach their components through the engine's systems. The queue used here just
 * stores what Load hands it, so a test runs the callbacks itself, in order, and then gives the
 * world a frame for the load to happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ZCoreExt.h"
#include "core/ZEngine.h"
#include "engine/Fixture.h"

namespace {
using Zelmo::Core::ZCoreExt;
using Zelmo::Core::ZEngine;
using Zelmo::Tasks::ZTaskQueue;

// Keeps the steps it is given, to look at them.
struct KeepingQueue : ZTaskQueue {
  // Replaces the list kept before, so the second LoadScene is counted alone: the sizes seen are 1
  // and then 2, not 3.
  void Load(Tasks tasks) override { kept = std::move(tasks); }
  Tasks kept;
};

class ZCoreExtTest : public testing_support::WorldTest {
 protected:
  ZCoreExtTest() {
    world.RegisterScene("Menu", 0, [](engine::World&) {});
    world.RegisterScene("Game", 1, [](engine::World& w) { w.CreateObject("game-content"); });
    world.LoadSceneImmediate("Menu");
    queue = world.CreateObject("queue")->AddComponent<KeepingQueue>();
  }
  KeepingQueue* queue = nullptr;
};

TEST_F(ZCoreExtTest, LoadSceneBuildsOneUndelayedStepOrTwoWithTheActionFirst) {
  ZCoreExt::LoadScene(*queue, "Game");
  ASSERT_EQ(queue->kept.size(), 1u);
  EXPECT_EQ(queue->kept[0].StartDelay(), 0.0f);
  EXPECT_EQ(queue->kept[0].EndDelay(), 0.0f);

  bool acted = false;
  ZCoreExt::LoadScene(*queue, "Game", [&] { acted = true; });
  ASSERT_EQ(queue->kept.size(), 2u);
  queue->kept[0].Callback()();
  EXPECT_TRUE(acted);
  world.Frame(0.1f);
  EXPECT_EQ(world.ActiveScene().name, "Menu");  // the action does not load
  queue->kept[1].Callback()();
  world.Frame(0.1f);  // loads at the end of the frame
  EXPECT_EQ(world.ActiveScene().name, "Game");
  EXPECT_NE(world.FindObject("game-content"), nullptr);
}

// Stand-ins for the audio system and its managers.
struct FakeAudioSystem : engine::Component, Zelmo::Core::ISystem {};
struct FakeSfxManager : engine::Component {};
struct FakeBgmManager : engine::Component {};

TEST_F(ZCoreExtTest, AudioShortcutsFindTheSystemAndItsManagers) {
  engine::Prefab audio{"Audio", [](engine::SceneObject& o) {
                         o.AddComponent<FakeAudioSystem>();
                         o.AddComponent<FakeBgmManager>();
                         // The sfx manager sits on a child and the bgm manager on the system's own
                         // object, so the lookups are tried in both places.
                         o.AddChild("Sfx")->AddComponent<FakeSfxManager>();
                       }};
  // The systems exist as soon as the engine is instantiated, so they can be asked for without
  // running a frame.
  auto* engineObject = world.Instantiate(ZEngine::MakePrefab({audio}))->GetComponent<ZEngine>();
  auto* system = ZCoreExt::GetAudioSystem<FakeAudioSystem>(*engineObject);
  ASSERT_NE(system, nullptr);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((ZCoreExt::GetSfxManager<FakeSfxManager, FakeAudioSystem>(*engineObject)),
            system->Object().Child(0)->GetComponent<FakeSfxManager>());
  EXPECT_EQ((ZCoreExt::GetBgmManager<FakeBgmManager, FakeAudioSystem>(*engineObject)),
            system->Object().GetComponent<FakeBgmManager>());
}

}  // namespace
