#include "scenes/Scenes.h"

#include <utility>

#include "progress/KCICSystem.h"
#include "scenes/Game.h"
#include "scenes/Intro.h"
#include "scenes/Menu.h"
#include "scenes/demo/Counter.h"
#include "scenes/demo/Services.h"
#include "scenes/demo/Showcase.h"

namespace scenes {

void RegisterScenes(engine::World& world, std::optional<int> firstLevel) {
  // The app: the intro hands over to build index 1, the menu, which plays "Game".
  world.RegisterScene(kIntro, kIntroBuildIndex, BuildIntro);
  world.RegisterScene(kMenu, kMenuBuildIndex, BuildMenu);
  // The level asked for is played once; the builder keeps it until then.
  world.RegisterScene(kGame, kGameBuildIndex, [firstLevel](engine::World& w) mutable {
    BuildGame(w, std::exchange(firstLevel, std::nullopt));
  });
  // Reached with --scene only: the engine's showcase and the scenes that show parts at work.
  world.RegisterScene(kShowcase, 3, BuildShowcase);
  world.RegisterScene(kShowcaseKitchen, 4, BuildShowcaseKitchen);
  world.RegisterScene(kServices, 5, BuildServices);
  world.RegisterScene(kCounter, 6, BuildCounter);
}

std::string FirstScene() { return kIntro; }

std::string CheckLevel(engine::World& world, int levelNumber) {
  const auto* data = world.FindComponent<Kuv::Cook::IceCream::KCICSystem>(true);
  const int count = data ? static_cast<int>(data->OriginLevels().size()) : 0;
  if (levelNumber >= 1 && levelNumber <= count) return "";
  return "level " + std::to_string(levelNumber) + " does not exist: choose a level from 1 to " + std::to_string(count);
}

}  // namespace scenes
