#include "scenes/Scenes.h"

#include "scenes/Counter.h"
#include "scenes/Game.h"
#include "scenes/Intro.h"
#include "scenes/Menu.h"
#include "scenes/Services.h"
#include "scenes/Showcase.h"

namespace scenes {

void RegisterScenes(engine::World& world, const engine::CommandLine& options) {
  world.RegisterScene(kShowcase, 0, BuildShowcase);
  world.RegisterScene(kShowcaseKitchen, 1, BuildShowcaseKitchen);
  world.RegisterScene(kGame, kGameBuildIndex, BuildGame);
  world.RegisterScene(kCounter, 9, BuildCounter);
  world.RegisterScene(kServices, 3, BuildServices);
  world.RegisterScene(kIntro, 10, BuildIntro);
  world.RegisterScene(kMenu, kMenuBuildIndex, BuildMenu);
  RequestGameLevel(options.level);
}

std::string FirstScene() { return kShowcase; }

std::string CheckOptions(engine::World& world, const engine::CommandLine& options) {
  return options.level ? CheckGameLevel(world, *options.level) : "";
}

}  // namespace scenes
