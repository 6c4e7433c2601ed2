/*
 * Drives a UI button with pointer input and checks clicks, pressed state, listeners and drawn
 * tint. Input calls only queue events, and a world frame delivers them, so each check on a click
 * or press comes after a step. The shared fixture adds a listener that counts clicks. Tint is read
 * from the vertices of a recorded draw, as the image's own colour does not change.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/UIDraw.h"

namespace {

using engine::Button;
using engine::Vec2;

// A button in the middle of the screen over a full-screen backdrop, clicked through the input.
class ButtonTest : public ui_test::UiTest {
 protected:
  ButtonTest() {
    canvas = MakeCanvas("Canvas");
    // Created before the button, so the button lies on top and receives the taps.
    MakeImage(&canvas->Object(), "Backdrop", FullScreen());
    // Centred with a size of 300 x 120, it covers x 810..1110 and y 480..600 on the 1920 x 1080
    // screen.
    image = MakeImage(&canvas->Object(), "Play", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {}});
    button = image->Object().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    world.Frame(0.016f);
  }
  void Step() { world.Frame(0.016f); }
  // Draws the canvases and takes the first vertex colour of the last draw call. That is the
  // button's image only while nothing is drawn above it.
  engine::Color DrawnTint() {
    backend.BeginFrame(engine::Color::Clear());
    engine::DrawCanvases(world, backend);
    return backend.draws.back().vertices.front().color;
  }

 public:  // the case tables below change the button through these
  engine::Canvas* canvas = nullptr;
  engine::Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  // (1060, 500), off centre but within the button.
  const Vec2 onButton{960 + 100, 540 - 40};
  const Vec2 offButton{200, 200};
};

TEST_F(ButtonTest, ATapClicksOnce) {
  world.GetInput().Tap(onButton);
  EXPECT_EQ(clicks, 0);  // delivered in the next frame
  Step();
  EXPECT_EQ(clicks, 1);
  world.GetInput().Tap(offButton);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APressThatLeavesTheButtonDoesNotClick) {
  auto& input = world.GetInput();
  input.Down(onButton);
  Step();
  EXPECT_TRUE(button->IsPressed());
  input.Move(onButton + Vec2{300, 0});
  input.Move(offButton);
  Step();
  input.Up(offButton);
  // The press began on the button but ended at (200, 200), over the backdrop.
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());

  // Wandering within the button and releasing on it still clicks.
  input.Down(onButton);
  // Moves to x 910, still inside the button's left edge at 810.
  input.Move(onButton - Vec2{150, 0});
  input.Up(onButton - Vec2{150, 0});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesTheClickUp) {
  // The label covers the whole image, so it is hit first, and having no click handler it leaves
  // the click to its parent.
  auto* label = MakeRect(&image->Object(), "Label", FullScreen())->Object().AddComponent<engine::Text>();
  label->text = "Play";
  world.GetInput().Tap(onButton);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OnlyAnInteractableButtonClicks) {
  struct Case {
    const char* name;
    // A plain function pointer cannot capture, so the test is passed in and its members must be
    // public.
    void (*change)(ButtonTest&);
    bool clicks;
  } cases[] = {
      {"plain", [](ButtonTest&) {}, true},
      {"not interactable", [](ButtonTest& t) { t.button->interactable = false; }, false},
      {"group not interactable",
       [](ButtonTest& t) { t.canvas->Object().AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
      {"component disabled", [](ButtonTest& t) { t.button->SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*this);
    clicks = 0;
    world.GetInput().Tap(onButton);
    Step();
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    // Undo for the next case.
    button->interactable = true;
    button->SetEnabled(true);
    if (auto* g = canvas->Object().GetComponent<engine::CanvasGroup>()) g->Destroy();
    Step();
  }
}

TEST_F(ButtonTest, ListenersComeAndGo) {
  int other = 0;
  engine::ListenerId id = button->onClick.AddListener([&] { ++other; });
  // A listener that removes itself while called does not stop the others.
  engine::ListenerId once = 0;
  once = button->onClick.AddListener([&] { button->onClick.RemoveListener(once); });
  world.GetInput().Tap(onButton);
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 1);
  // The fixture's counter and the one for other remain; the third removed itself during the click.
  EXPECT_EQ(button->onClick.ListenerCount(), 2u);
  button->onClick.RemoveListener(id);
  world.GetInput().Tap(onButton);
  Step();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 1);
}

TEST_F(ButtonTest, PressingTintsTheImage) {
  // A colour other than white shows that the tint multiplies the image colour and does not replace
  // it.
  image->color = {1, 0.5f, 0.5f, 1};
  EXPECT_EQ(DrawnTint(), image->color);
  world.GetInput().Down(onButton);
  Step();
  EXPECT_EQ(DrawnTint(), image->color * button->colors.pressedColor);
  world.GetInput().Up(onButton);
  Step();
  EXPECT_EQ(DrawnTint(), image->color);
  button->interactable = false;
  // No frame runs after the change, so the disabled tint has to be worked out when drawing.
  EXPECT_EQ(DrawnTint(), image->color * button->colors.disabledColor);
  EXPECT_EQ(image->color, (engine::Color{1, 0.5f, 0.5f, 1}));  // the tint never overwrites the colour
}

}  // namespace
