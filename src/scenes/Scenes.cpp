#include "scenes/Scenes.h"

#include "scenes/Game.h"
#include "scenes/Intro.h"
#include "scenes/Menu.h"
#include "scenes/demo/Counter.h"
#include "scenes/demo/Services.h"
#include "scenes/demo/Showcase.h"

namespace scenes {

void RegisterScenes(engine::World& world, const engine::CommandLine& options) {
  // The app: the intro hands over to build index 1, the menu, which plays "Game".
  world.RegisterScene(kIntro, kIntroBuildIndex, BuildIntro);
  world.RegisterScene(kMenu, kMenuBuildIndex, BuildMenu);
  world.RegisterScene(kGame, kGameBuildIndex, BuildGame);
  // Reached with --scene only: the engine's showcase and the scenes that show parts at work.
  world.RegisterScene(kShowcase, 3, BuildShowcase);
  world.RegisterScene(kShowcaseKitchen, 4, BuildShowcaseKitchen);
  world.RegisterScene(kServices, 5, BuildServices);
  world.RegisterScene(kCounter, 6, BuildCounter);
  RequestGameLevel(options.level);
}

std::string FirstScene() { return kIntro; }

std::string CheckOptions(engine::World& world, const engine::CommandLine& options) {
  return options.level ? CheckGameLevel(world, *options.level) : "";
}

}  // namespace scenes
