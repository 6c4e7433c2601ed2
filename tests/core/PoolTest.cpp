/*
 * Tests the object pool and the recorder that restores the order of scene children. Pool objects
 * move between a queue of idle ones per id and a list of active ones; Get and Release drive the
 * moves, and the objects log their activation and release. The pool works on plain pointers, so
 * the fixture owns the objects. The sibling tests record a hierarchy, reorder or destroy children,
 * and compare the names after Reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ZObjectPool.h"
#include "core/ZSiblingOrderRecorder.h"
#include "engine/Fixture.h"

using Zelmo::Generic::IPoolObject;
using Zelmo::Generic::ZObjectPool;

namespace {

// Its pool pointer stays null until the pool calls InitPoolObject, which happens on Add.
struct Scoop : IPoolObject {
  std::string id;
  std::vector<std::string>* log;
  ZObjectPool* pool = nullptr;
  Scoop(std::string i, std::vector<std::string>* l) : id(std::move(i)), log(l) {}
  std::string ObjId() const override { return id; }
  void InitPoolObject(ZObjectPool& p) override { pool = &p; }
  void OnActivated() override { log->push_back("on " + id); }
  void OnReleased() override { log->push_back("off " + id); }
};

class PoolTest : public ::testing::Test {
 protected:
  Scoop* Make(const std::string& id) {
    scoops.push_back(std::make_unique<Scoop>(id, &log));
    return scoops.back().get();
  }
  // Owning pointers keep each object at a fixed address while the vector grows. The pool is
  // declared after this and so goes first, before the objects it points to.
  std::vector<std::unique_ptr<Scoop>> scoops;
  std::vector<std::string> log;
  ZObjectPool pool;
};

// The idle queue goes from first, second to second, first once the first object is released, so
// the next two picks are second and then first. The active list follows the order of handing out.
TEST_F(PoolTest, HandsOutTheOldestIdleObjectAndTakesItBackLast) {
  Scoop* first = Make("mint");
  Scoop* second = Make("mint");
  pool.Add(first);
  pool.Add(second);
  EXPECT_EQ(first->pool, &pool);
  EXPECT_TRUE(log.empty());  // adding activates nothing

  EXPECT_EQ(pool.Get("mint"), first);
  pool.Release(first);
  EXPECT_EQ(pool.Get("mint"), second);
  EXPECT_EQ(pool.Get("mint"), first);
  EXPECT_EQ(pool.ActiveObjects(), (std::vector<IPoolObject*>{second, first}));
  EXPECT_EQ(log, (std::vector<std::string>{"on mint", "off mint", "on mint", "on mint"}));
}

TEST_F(PoolTest, AnEmptyQueueAsksOnPoolEmptyOrGivesNone) {
  EXPECT_EQ(pool.Get("never added"), nullptr);
  pool.Add(Make("vanilla"));
  pool.Get("vanilla");
  EXPECT_EQ(pool.Get("vanilla"), nullptr);  // no OnPoolEmpty

  // Runs inside Get when the queue is empty. Returning true makes the pool look again, so the
  // object added here is the one handed out.
  pool.OnPoolEmpty = [&](const std::string& id) {
    pool.Add(Make(id));
    return true;
  };
  IPoolObject* grown = pool.Get("vanilla");
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown, scoops.back().get());

  // The second look finds the queue still empty, so Get must give null rather than trust the
  // answer or ask forever.
  pool.OnPoolEmpty = [](const std::string&) { return true; };  // claims to add but does not
  EXPECT_EQ(pool.Get("vanilla"), nullptr);
}

// The second release is ignored. If it queued the object again, two later callers of Get would
// share one object.
TEST_F(PoolTest, ReleasingTwiceKeepsTheObjectInItsQueueOnce) {
  Scoop* scoop = Make("mint");
  pool.Add(scoop);
  pool.Get("mint");
  int released = 0;
  pool.OnReleased = [&](IPoolObject*) { ++released; };
  pool.Release(scoop);
  pool.Release(scoop);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(pool.IdleCount("mint"), 1u);
  EXPECT_NE(pool.Get("mint"), nullptr);
  EXPECT_EQ(pool.Get("mint"), nullptr);
}

// Ids match regardless of case and surrounding spaces. Only active objects are searched, so the
// last call fails although the object still sits idle in the pool.
TEST_F(PoolTest, TryReleaseMatchesIdsTheStandardWay) {
  pool.Add(Make("Strawberry"));
  pool.Get("Strawberry");
  EXPECT_FALSE(pool.TryRelease("mint"));
  EXPECT_TRUE(pool.TryRelease("  strawberry "));
  EXPECT_TRUE(pool.ActiveObjects().empty());
  EXPECT_FALSE(pool.TryRelease("strawberry"));
}

class SiblingOrderTest : public testing_support::WorldTest {};

// Joins the names of the direct children only, so each depth needs its own check.
std::string Order(const engine::SceneObject& parent) {
  std::string out;
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) out += parent.Child(i)->Name();
  return out;
}

TEST_F(SiblingOrderTest, ResetRestoresTheRecordedOrderAtEveryDepth) {
  auto* root = world.CreateObject("root");
  for (const char* n : {"a", "b", "c"}) root->AddChild(n);
  auto* b = root->Child(1);
  for (const char* n : {"x", "y"}) b->AddChild(n);
  // The order is recorded on construction, so the recorder has to be made before anything moves.
  Zelmo::Generic::ZSiblingOrderRecorder recorder(*root);

  root->Child(0)->SetAsLastSibling();  // b c a
  b->Child(0)->SetAsLastSibling();     // y x
  recorder.Reset();
  EXPECT_EQ(Order(*root), "abc");
  EXPECT_EQ(Order(*b), "xy");
}

TEST_F(SiblingOrderTest, ChildrenDestroyedSinceRecordingAreSkipped) {
  auto* root = world.CreateObject("root");
  for (const char* n : {"a", "b", "c"}) root->AddChild(n);
  Zelmo::Generic::ZSiblingOrderRecorder recorder(*root);
  root->Child(0)->Destroy();
  // The frame lets the destruction take effect, so that Child(0) below is b and no longer a.
  world.Frame(0.016f);
  root->Child(0)->SetAsLastSibling();  // c b
  recorder.Reset();
  EXPECT_EQ(Order(*root), "bc");
}

}  // namespace
