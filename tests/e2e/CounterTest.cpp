// The counter scene run headless through the program's loop: a child served by a tap cheers and
// leaves; an ignored one turns angry, leaves, and the spawner reports it in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HeadlessShowcase.h"
#include "cook/KuvCookCustomerParts.h"
#include "cook/KuvCookNotif.h"
#include "engine/Animator.h"
#include "engine/AudioOutput.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "scenes/demo/Counter.h"
#include "support/TempDir.h"

namespace {

using scenes::CounterCustomer;

// Open() must come before Run() and the helpers, which all reach through app. dir is declared
// before app, so the program is destroyed before the temporary folder it runs in.
class CounterScene : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"e2e-counter"};
  std::unique_ptr<engine::SdlApp> app;
  // Owned by the world inside app and set by Open(); it must not be used once app is gone.
  scenes::CounterGame* game = nullptr;

  static constexpr int kFps = 60;  // the program's headless step

  // The time is turned into a frame budget: 9 s at 60 frames a second gives 540 frames, after
  // which Run() returns.
  void Open(float seconds) {
    app = testing_support::OpenHeadless(dir, scenes::kCounter, static_cast<long>(seconds * kFps));
    ASSERT_NE(app, nullptr);
    game = app->GetWorld().FindComponent<scenes::CounterGame>();
    ASSERT_NE(game, nullptr);
  }
  engine::World& World() { return app->GetWorld(); }
  // Runs the program; eachFrame sees the world before every frame.
  void Run(const std::function<void(engine::World&, long)>& eachFrame) { ASSERT_EQ(app->Run(eachFrame), 0); }
  engine::Vec2 ScreenOfFace(CounterCustomer& customer) {
    engine::SceneObject* face = customer.Object().FindDeep("Face");
    return engine::Camera::Main(World())->WorldToScreenPoint(face->Position()).XY();
  }
  // The tests compare the result with a face's sprite by pointer, so they rely on LoadSprite
  // handing out the same object for the same path.
  std::shared_ptr<engine::Sprite> Part(const char* name) {
    return World().GetResources().LoadSprite(std::string("sprites/characters/") + name);
  }
};

TEST_F(CounterScene, AChildServedByATapCheersWithHandsUpAndLeaves) {
  Open(9);
  CounterCustomer* served = nullptr;
  bool cheered = false, wentOut = false, backInPool = false;
  long tappedAt = -1;
  Run([&](engine::World& w, long frame) {
    // Searched again before each frame until a child can be served, then never again, so exactly
    // one tap is sent. If several wait in that frame, the last one in the list gets it.
    if (!served && game->Spawner()) {
      for (CounterCustomer* c : game->Spawner()->CurCustomers())
        if (c->CanBeServed()) served = c;
      if (served) {
        w.GetInput().Tap(ScreenOfFace(*served));
        tappedAt = frame;
      }
      return;
    }
    if (!served) return;
    // The flags are latched with |= because each state lasts only part of the run. Raised hands
    // and happy eyes must be seen in the same frame to count as a cheer.
    cheered |= served->animator->CurrentState() == "RaiseHands" && served->eyes->srTarget->sprite == Part("eyes_happy");
    wentOut |= served->IsMovingOut();
    // A SpawnPos of -1 counts only once the cheer and the walk out were seen, so the value cannot
    // pass for a return to the pool any earlier.
    backInPool |= cheered && wentOut && served->SpawnPos == -1;
  });
  ASSERT_NE(served, nullptr);
  EXPECT_LT(tappedAt, 4 * kFps);  // the first child waits within seconds
  EXPECT_TRUE(served->IsAllOrdersServed());
  EXPECT_FALSE(served->bubble->Object().ActiveSelf());
  EXPECT_TRUE(cheered);
  EXPECT_TRUE(wentOut);
  EXPECT_TRUE(backInPool);
  // The tap answers with a sound, the child greets on arrival and thanks when served.
  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&World().GetAudio());
  ASSERT_NE(audio, nullptr);
  std::set<std::string> heard;
  for (const auto& played : audio->History()) heard.insert(played.clip);
  EXPECT_TRUE(heard.count("correct"));
  // Any one voice of a group will do, so the test does not depend on which greeting or thanks is
  // picked.
  auto heardOneOf = [&](std::initializer_list<const char*> voices) {
    return std::any_of(voices.begin(), voices.end(), [&](const char* v) { return heard.count(v) > 0; });
  };
  EXPECT_TRUE(heardOneOf({"talk_hello", "talk_hi", "talk_hiya", "talk_hey_there"}));
  EXPECT_TRUE(heardOneOf({"talk_thank_you", "talk_thanks", "talk_yay", "talk_yummy", "talk_delicious"}));
}

TEST_F(CounterScene, AnIgnoredChildTurnsWorriedThenAngryLeavesAndIsReportedInOrder) {
  Open(20);
  // Keyed by customer object: one that is spawned again adds to its old list, which is why only
  // the first four entries are compared below.
  std::map<CounterCustomer*, std::vector<std::string>> seen;
  bool wrapped = false, angryFaceWhenLeaving = false, notified = false;
  Run([&](engine::World&, long) {
    scenes::CounterSpawner* spawner = game->Spawner();
    if (!spawner) return;
    // The handlers can be wrapped only once the spawner exists, and only once at all: a second
    // wrap would record each event twice.
    if (!wrapped) {
      wrapped = true;
      auto wrap = [&seen](std::function<void(CounterCustomer*)>& event, std::string name) {
        // The old handler is copied into inner before event is overwritten, so the game's own
        // reaction still runs after the name is noted.
        event = [&seen, inner = event, name](CounterCustomer* c) {
          seen[c].push_back(name);
          if (inner) inner(c);
        };
      };
      wrap(spawner->OnSpawn, "spawn");
      wrap(spawner->OnAngry, "angry");
      wrap(spawner->OnIgnored, "ignored");
    }
    for (CounterCustomer* c : spawner->CurCustomers()) {
      std::vector<std::string>& events = seen[c];
      // Worry has no event here and is read from the eyes each frame. The check on the last entry
      // turns a long run of worried frames into one "worry".
      if (c->eyes->srTarget->sprite == Part("eyes_worry") && (events.empty() || events.back() != "worry"))
        events.push_back("worry");
      if (c->IsMovingOut() && !events.empty() && events.back() == "ignored")
        angryFaceWhenLeaving |= c->eyes->srTarget->sprite == Part("eyes_angry");
    }
    notified |= game->notif->IsVisible();
  });
  const std::vector<std::string> expected{"spawn", "worry", "angry", "ignored"};
  int ignored = 0;
  for (const auto& [customer, events] : seen) {
    // Children still waiting when the run ends have short lists and are skipped; the count below
    // keeps the test from passing with nobody checked.
    if (events.size() < 4) continue;
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4), expected);
    ++ignored;
  }
  EXPECT_GE(ignored, 1);
  EXPECT_TRUE(angryFaceWhenLeaving);
  EXPECT_TRUE(notified);
}

}  // namespace
