// A dialogue box built in a test world and driven as a scene would: the texts of the selected
// language, its buttons, a tap, and the motions in and out of the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourcesExt.h"
#include "dialogue/KuvDialogue.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "support/LogCapture.h"
#include "ui/UiWorld.h"

namespace {

using engine::Vec2;
using Kuv::KuvDialogue;
using Kuv::KuvDialogueConfig;

// The starter a scene would hand its controllers: only its engine is read.
class TestStarter : public Zelmo::Core::ISceneStarter {
 public:
  // Null until the fixture has instantiated the engine; it has to be set before the starter is
  // passed to Init.
  Zelmo::Core::ZEngine* engine = nullptr;
  Zelmo::Core::ZEngine* Engine() const override { return engine; }
  Zelmo::Core::StartSceneController& OnStartSceneController() override { return _onStart; }
  const std::vector<Zelmo::Core::ISceneController*>& Controllers() const override { return _controllers; }

 private:
  Zelmo::Core::StartSceneController _onStart;
  std::vector<Zelmo::Core::ISceneController*> _controllers;
};

// Every string becomes a chunk of its own with a single line. The language name is passed on as
// written, so a test can give one with odd case or spaces.
KuvDialogueConfig Config(std::vector<std::pair<std::string, std::vector<std::string>>> models) {
  KuvDialogueConfig config;
  for (auto& [lang, chunks] : models) {
    Kuv::KuvDialogueModel model{lang, {}};
    for (auto& line : chunks) model.chunks.push_back({{{line}}});
    config.data.push_back(model);
  }
  return config;
}

class DialogueBoxTest : public ui_test::UiWorld {
 protected:
  // The camera sees 12.8 x 7.2 units; the box is 9 x 2.
  static constexpr float kHalfHeight = 3.6f;
  static constexpr float kBoxHalfHeight = 1.0f;

  // Init comes last: by then the starter has its engine, and the sprite, buttons and label are in
  // place. The font size of 48 is set before it too, as that is the value ResetTransform must
  // bring back.
  DialogueBoxTest() {
    engineObject = world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({Zelmo::ZLocaleSystem::MakePrefab()}));
    starter.engine = engineObject->GetComponent<Zelmo::Core::ZEngine>();
    engine::SceneObject* obj = world.CreateObject("Dialogue");
    obj->AddComponent<engine::SpriteRenderer>()->sprite = world.GetResources().LoadSprite("sprites/ui/notif");
    box = obj->AddComponent<KuvDialogue>();
    box->btnNext = world.CreateObject("Next", obj);
    box->btnSkip = world.CreateObject("Skip", obj);
    box->txt = Rect("Text", {0, 0}, {800, 160})->Object().AddComponent<engine::Text>();
    box->txt->Object().GetComponent<engine::RectTransform>()->anchorMin = {0.5f, 0.5f};
    box->txt->Object().GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.5f};
    box->txt->fontSize = 48;
    box->Init(starter, *camera);
  }
  Zelmo::ZLocaleSystem& Locale() { return *starter.engine->GetSystem<Zelmo::ZLocaleSystem>(); }
  Vec2 BoxPos() const { return box->Object().Position().XY(); }
  bool Shown(const engine::SceneObject* o) const { return o->ActiveSelf(); }
  // Frames until the box has typed its chunk out.
  void TypeOut() {
    // The Skip button serves as the sign of typing, since it goes away when the chunk ends. The
    // limit of 300 frames is 5 s, room for far longer texts than those used here.
    for (int i = 0; i < 300 && Shown(box->btnSkip); ++i) Frame();
  }

  engine::SceneObject* engineObject = nullptr;
  TestStarter starter;
  KuvDialogue* box = nullptr;
};

TEST_F(DialogueBoxTest, InitHidesTheBoxAndEmptiesItsLabel) {
  EXPECT_FALSE(box->Object().ActiveSelf());
  EXPECT_FALSE(box->txt->Object().ActiveSelf());
  EXPECT_EQ(box->txt->text, "");
}

TEST_F(DialogueBoxTest, TypesTheSelectedLanguageChunkByChunkWithItsButtons) {
  // The language is selected before SetModel, because that call is where the texts are picked.
  Locale().SelectedLang().Next("de");
  // " DE " has to match "de", so case and surrounding spaces do not count when languages are
  // compared.
  box->SetModel(Config({{"en", {"Hi", "Bye"}}, {" DE ", {"Hallo", "Tschüss"}}}));
  box->ShowAtBottomScreen(0);
  box->StartTyping();
  EXPECT_TRUE(Shown(box->btnSkip));
  EXPECT_TRUE(Shown(box->btnNext));
  // Three frames are 0.05 s, but a step can only end on a frame, and it takes two of them (0.033
  // s) to pass 0.02 s. The second character is therefore not out yet.
  Frame(3);
  EXPECT_EQ(box->txt->text, "H") << "0.02 s per character";

  TypeOut();
  EXPECT_EQ(box->txt->text, "Hallo");
  EXPECT_FALSE(Shown(box->btnSkip));
  EXPECT_TRUE(Shown(box->btnNext));

  EXPECT_TRUE(box->Controller()->SkipOrNext()) << "completes the chunk again";
  // This call moves to the last chunk, and the buttons follow at once, with no frame in between.
  EXPECT_TRUE(box->Controller()->SkipOrNext());
  EXPECT_TRUE(Shown(box->btnSkip));
  EXPECT_FALSE(Shown(box->btnNext)) << "no Next on the last chunk";
  box->Skip();
  EXPECT_EQ(box->txt->text, "Tschüss");
  EXPECT_FALSE(Shown(box->btnSkip));
  EXPECT_FALSE(Shown(box->btnNext));
  EXPECT_FALSE(box->Next());
}

TEST_F(DialogueBoxTest, BtnNextShowsOnlyWhenAllowedAndAChunkFollows) {
  box->SetModel(Config({{"en", {"a", "b"}}}));
  box->StartTyping();
  box->EnableNext(false);
  EXPECT_FALSE(box->CanNext());
  EXPECT_FALSE(Shown(box->btnNext));
  box->SetCanNext(true);
  EXPECT_TRUE(Shown(box->btnNext));
  box->Next();
  // Next is allowed again here, so the missing following chunk is the only reason left for the
  // button to stay hidden.
  box->SetCanNext(true);
  EXPECT_FALSE(Shown(box->btnNext)) << "the last chunk";
}

TEST_F(DialogueBoxTest, ALanguageWithoutTextsFallsBackToTheDefaultOne) {
  Locale().SelectedLang().Next("zh");
  box->SetModel(Config({{"en", {"Hi"}}, {"de", {"Hallo"}}}));
  box->StartTyping();
  box->Skip();
  EXPECT_EQ(box->txt->text, "Hi");

  testing_support::LogCapture log;
  // Now neither zh nor the default language is there. The label showed "Hi" before, so the empty
  // text below also proves that nothing of the old model remains.
  box->SetModel(Config({{"de", {"Hallo"}}}));
  // The report is made in development builds only; the empty dialogue behaves the same in both.
  EXPECT_EQ(log.Count("the dialogue has no texts in zh"), Zelmo::kDevelopment ? 1 : 0);
  box->StartTyping();
  box->Skip();
  EXPECT_EQ(box->txt->text, "");
}

TEST_F(DialogueBoxTest, ThePackedDialogueHasTextsInEveryLanguageOffered) {
  auto config = Zelmo::ResourcesExt::LoadJSON<KuvDialogueConfig>(world, KuvDialogueConfig::DefaultPath);
  ASSERT_TRUE(config);
  // The list comes from the locale system, so a language added there without texts in the packed
  // file fails here.
  for (const auto& lang : Zelmo::ZLocaleSystem::DefaultLanguages()) {
    const Kuv::KuvDialogueModel* model = config->Find(lang.id);
    // Has to be an ASSERT, as the model is dereferenced right after.
    ASSERT_NE(model, nullptr) << lang.id;
    EXPECT_FALSE(model->chunks.empty()) << lang.id;
    for (const auto& chunk : model->chunks) EXPECT_FALSE(chunk.texts.empty()) << lang.id;
  }
}

TEST_F(DialogueBoxTest, ATapOnTheBoxRaisesOnTapAndTheLabelStaysOverTheBox) {
  int taps = 0;
  box->OnTap = [&] { ++taps; };
  box->Show({1, -1}, {0, 0});
  // 20 frames are 0.33 s, longer than a motion of 0.2 s, so the box is at rest when its position
  // is read for the tap.
  Frame(20);
  In().Tap(Screen(BoxPos()));
  Frame();
  EXPECT_EQ(taps, 1);
  // The box has a world position and the label a screen one, so both are compared in pixels, to
  // within half a pixel.
  EXPECT_NEAR(box->txt->Object().GetComponent<engine::RectTransform>()->ScreenPosition().x, Screen({1, -1}).x, 0.5f);
  EXPECT_NEAR(box->txt->Object().GetComponent<engine::RectTransform>()->ScreenPosition().y, Screen({1, -1}).y, 0.5f);
}

TEST_F(DialogueBoxTest, HidingABoxThatIsHiddenAlreadyCallsBackAtOnce) {
  int done = 0;
  box->HideToTop([&] { ++done; });
  box->HideToBottom([&] { ++done; });
  // No frame has run since the calls, so both callbacks came from inside them.
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(box->Object().ActiveSelf());
  EXPECT_FALSE(box->IsMoving());
}

TEST_F(DialogueBoxTest, ScaleAndFontSizeGoBackToWhatInitFound) {
  box->SetScale(0.5f).SetFontSize(20);
  EXPECT_FLOAT_EQ(box->Object().LocalScale().y, 0.5f);
  EXPECT_FLOAT_EQ(box->txt->Object().LocalScale().x, 0.5f) << "the label shrinks with the box";
  box->ResetTransform();
  EXPECT_FLOAT_EQ(box->Object().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(box->txt->fontSize, 48);
}

// Each motion: where the box starts, where it ends after 0.2 s, and whether it is shown then.
TEST_F(DialogueBoxTest, TheBoxMovesInAndOutAlongShortCurves) {
  auto* target = world.CreateObject("Target")->AddComponent<engine::SpriteRenderer>();
  target->sprite = world.GetResources().LoadSprite("sprites/ui/coin");
  target->Object().SetPosition({-4, 1, 0});
  // Taken from the drawn bounds, so the expected place beside the target holds whatever the size
  // of the coin sprite.
  const float targetRight = target->Bounds().Max().x;
  struct Case {
    const char* name;
    // Takes the callback to pass on. ShowAtRight is called without one, so its case calls done
    // itself to satisfy the common check for exactly one call.
    std::function<void(std::function<void()>)> move;
    Vec2 start, end;
    bool shownAfter;
  };
  // The height at which the box touches the lower edge: -3.6 + 1 = -2.6. ShowAtBottomScreen(0.5)
  // thus ends at -2.1 and starts one unit lower, at -3.1; the top case mirrors this with 2.1 and
  // 3.1. A hidden box ends at 4.6 or -4.6, just past the edge.
  const float rest = -kHalfHeight + kBoxHalfHeight;
  const std::vector<Case> cases = {
      {"ShowAtBottomScreen",
       [&](auto done) { box->ShowAtBottomScreen(0.5f, done); },
       {0, rest + 0.5f - 1},
       {0, rest + 0.5f},
       true},
      {"ShowAtTopScreen",
       [&](auto done) { box->ShowAtTopScreen(-0.5f, done); },
       {0, -rest - 0.5f + 1},
       {0, -rest - 0.5f},
       true},
      {"ShowAtRight",
       [&](auto done) { box->ShowAtRight(*target), done(); },
       {targetRight + 4.5f + 1, 1},
       {targetRight + 4.5f, 1},
       true},
      {"HideToTop", [&](auto done) { box->HideToTop(done); }, {0, 0}, {0, kHalfHeight + kBoxHalfHeight}, false},
      {"HideToBottom", [&](auto done) { box->HideToBottom(done); }, {0, 0}, {0, -kHalfHeight - kBoxHalfHeight}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the box back to the origin, shown and at rest, since the case before may have left it
    // elsewhere or hidden.
    box->Show({0, 0}, {0, 0});
    Frame(20);
    ASSERT_FALSE(box->IsMoving());
    int done = 0;
    c.move([&] { ++done; });
    // Holds for the hiding motions too: the box stays active until the motion has ended.
    EXPECT_TRUE(box->Object().ActiveSelf());
    // Checked before any frame runs, so the call itself must put the box at the start of its
    // curve.
    EXPECT_NEAR(BoxPos().x, c.start.x, 1e-3f);
    EXPECT_NEAR(BoxPos().y, c.start.y, 1e-3f);
    Frame(13);  // 0.216 s
    EXPECT_NEAR(BoxPos().x, c.end.x, 1e-3f);
    EXPECT_NEAR(BoxPos().y, c.end.y, 1e-3f);
    EXPECT_EQ(box->Object().ActiveSelf(), c.shownAfter);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(box->IsMoving());
  }
}

}  // namespace
