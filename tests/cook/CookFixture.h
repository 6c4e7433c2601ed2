/*
 * Lets customers live in a real world while the test plays the part of the game around them. The
 * fixture hands the camera and the starter to the game, and the sound recorder to the starter,
 * before any customer exists. A customer receives that game when it is initialised, so a test
 * steers it by changing the game's observables and fields, then running frames. Sounds travel the
 * other way, from the customer through the starter's controllers into the recorder, where the test
 * reads their names.
 */
#pragma once
// A kitchen for the cooking kit's tests: a world over the game's assets with a camera, a game
// controller whose flags the test sets, a scene starter holding a sound-effect recorder, and the
// shop's customer template with an order bubble.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "characters/KChBuilderConfig.h"
#include "characters/KChExtensions.h"
#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookCustomer.h"
#include "cook/KuvCookCustomerBubble.h"
#include "cook/KuvCookCustomerBuilder.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace testing_support {

// Every Play succeeds and is recorded in order, repeats included. Stop does not touch the list, so
// it holds all that was asked for and not what is still sounding.
class RecordingSfx : public Kuv::ISceneAudioController {
 public:
  void InitSceneController(Zelmo::Core::ISceneStarter&) override {}
  bool Play(const std::string& name) override {
    played.push_back(name);
    return true;
  }
  void Stop() override {}
  std::vector<std::string> played;
};

// Holds plain pointers and owns nothing. The fixture leaves the engine null and fills the
// controllers, which a test may empty before it makes a customer.
class TestStarter : public Zelmo::Core::ISceneStarter {
 public:
  Zelmo::Core::ZEngine* Engine() const override { return engine; }
  Zelmo::Core::StartSceneController& OnStartSceneController() override { return _onStart; }
  const std::vector<Zelmo::Core::ISceneController*>& Controllers() const override { return controllers; }
  Zelmo::Core::ZEngine* engine = nullptr;
  std::vector<Zelmo::Core::ISceneController*> controllers;

 private:
  Zelmo::Core::StartSceneController _onStart;
};

class TestGame : public Kuv::Cook::IKuvCookGameController {
 public:
  // Progress needs a started game with none of the other three flags set; pausing alone is enough
  // to halt it.
  bool CanUpdateGameProgress() const override {
    return started.Value() && !paused.Value() && !complete.Value() && !over.Value();
  }
  bool IsGameCompleteOrOver() const override { return complete.Value() || over.Value(); }
  Zelmo::Generic::ZObservable<bool>& IsPaused() override { return paused; }
  Zelmo::Generic::ZObservable<bool>& IsGameComplete() override { return complete; }
  Zelmo::Generic::ZObservable<bool>& IsGameOver() override { return over; }
  Zelmo::Generic::ZObservable<bool>& IsGameStarted() override { return started; }
  Zelmo::Core::ISceneStarter* SceneStarter() const override { return starter; }
  engine::Camera* RenderCamera() const override { return camera; }
  float GameSpeed() const override { return speed; }
  bool IsRelaxed() const override { return relaxed; }
  void SetNextLevel() override {}
  void Restart() override {}
  void BackOut() override {}

  // The interface returns references to these same observables, so calling Next on one here
  // reaches whoever follows it. The game counts as started from the beginning, which spares each
  // test that step.
  Zelmo::Generic::ZObservable<bool> paused{false}, complete{false}, over{false}, started{true};
  Zelmo::Core::ISceneStarter* starter = nullptr;
  engine::Camera* camera = nullptr;
  float speed = 1;
  bool relaxed = false;
};

// A customer whose order is its bubble: ordering while shown.
class TestCustomer : public Kuv::Cook::KuvCookCustomer {
 public:
  // Set by the template while the object is built. Init, ShowOrder and ClearOrder use it without a
  // check, so a customer has to come from the template.
  Kuv::Cook::KuvCookCustomerBubble* bubble = nullptr;
  bool ordering = false;
  bool IsOrdering() const override { return ordering; }
  bool IsAllOrdersServed() const override { return !ordering; }
  void ClearOrder() override {
    KuvCookCustomer::ClearOrder();
    ordering = false;
    bubble->Hide();
  }
  void Init(Kuv::Cook::IKuvCookGameController& gc, const Kuv::CharacterBuilding::KChBuilderConfig& config,
            const Kuv::CharacterBuilding::CharacterModel& model, Zelmo::RangeData speed) override {
    // The base is initialised before the bubble, which is given this customer. The bubble gets a
    // single speed drawn from the range, fixed until the next Init.
    KuvCookCustomer::Init(gc, config, model, speed);
    bubble->Init(gc, *this, speed.GetRand());
  }
  void ShowOrder() {
    ordering = true;
    bubble->Show();
  }

  static engine::Prefab Template() {
    return {"TestCustomer", [](engine::SceneObject& root) {
              auto* customer = root.AddComponent<TestCustomer>();
              Kuv::Cook::KuvCookCustomerBuilder::BuildChild(root, *customer);
              customer->bubble = Kuv::Cook::KuvCookCustomerBuilder::AddBubble<Kuv::Cook::KuvCookCustomerBubble>(root);
            }};
  }
};

class KitchenTest : public ::testing::Test {
 protected:
  KitchenTest() {
    camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.4f;
    game.camera = camera;
    game.starter = &starter;
    // The recorder has to be in the list before a customer is made, since customers look for their
    // sound controller among the starter's controllers.
    starter.controllers = {&sfx};
  }

  // A customer made from the template, built with a random look of the configuration.
  TestCustomer* MakeCustomer(Zelmo::RangeData speed = Zelmo::RangeData(0.1f)) {
    engine::SceneObject* obj = world.Instantiate(TestCustomer::Template());
    auto* customer = obj->GetComponent<TestCustomer>();
    // The look is random, so a test that needs the resting face must read it from the customer
    // instead of naming a sprite.
    customer->Init(game, config, Kuv::CharacterBuilding::KChExtensions::GetRandomCharModel(config), speed);
    return customer;
  }
  // Frames of the whole world, so that every component gets its own step.
  void Run(float seconds, float dt = 0.125f) { driver.Seconds(seconds, dt); }

  // The order of these members matters: the world takes its data path from the directory, and the
  // driver and the configuration take the world.
  TempDir dir{"cook"};
  engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dir / "data", {1280, 720}}};
  SceneDriver driver{world};
  Kuv::CharacterBuilding::KChBuilderConfig config =
      Kuv::CharacterBuilding::KChBuilderConfig::Load(world, "config/KChBuilderConfig");
  engine::Camera* camera = nullptr;
  RecordingSfx sfx;
  TestStarter starter;
  TestGame game;
};

}  // namespace testing_support
