// Pointer polling state as gesture code reads it.
#include "Fixture.h"
#include "engine/Input.h"

namespace {

class PointerPolling : public testing_support::WorldTest {};

TEST_F(PointerPolling, APressAfterALostReleaseIsStillDown) {
  // A window that lost focus mid-press never sends the release; the next press closes the old one.
  engine::Input& input = world.GetInput();
  input.Down({10, 10});
  world.Frame(0.1f);
  input.Down({20, 20});
  world.Frame(0.1f);
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_TRUE(input.Pointers()[0].down);
  EXPECT_TRUE(input.Pointers()[0].pressedThisFrame);
  world.Frame(0.1f);
  EXPECT_TRUE(input.AnyDown()) << "the new press lasts until its own release";
  input.Up({20, 20});
  world.Frame(0.1f);
  EXPECT_FALSE(input.AnyDown());
}

}  // namespace
