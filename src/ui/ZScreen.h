#pragma once
// One named view under a ZScreenManager. Showing and hiding activate or deactivate its object by
// default; a subclass may animate instead, reporting IsTransitioning meanwhile and running onDone
// when it has finished. Screen components among its children are set up with it and advanced with
// it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Zelmo::Core {
class ISceneStarter;
}

namespace Zelmo::UI {

class ZScreenManager;

class ZScreen : public engine::Component {
 public:
  class IScreenComponent {
   public:
    virtual ~IScreenComponent() = default;
    virtual void InitScreenComponent(ZScreen& screen) = 0;
    virtual void UpdateScreenComponent(float dt) = 0;
  };

  std::string id;          // designer-set, unique within its manager
  bool isDefault = false;  // designer-set: shown at start

  bool IsTransitioning() const { return _isTransitioning; }
  Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  bool IsVisible() const;
  void SetVisible(bool visible);

  // Shows or hides the screen, then runs onDone (at once by default).
  virtual void SetShow(bool flag, std::function<void()> onDone);
  // Keeps the starter and the manager (both outlive it) and sets up its screen components.
  virtual void InitScreen(Core::ISceneStarter* sceneStarter, ZScreenManager& controller);
  // Advances its screen components, in order.
  virtual void UpdateScreen(float dt);

 protected:
  void SetTransitioning(bool transitioning) { _isTransitioning = transitioning; }

  ZScreenManager* _screenManager = nullptr;
  std::vector<IScreenComponent*> _components;

 private:
  bool _isTransitioning = false;
  Core::ISceneStarter* _sceneStarter = nullptr;
};

}  // namespace Zelmo::UI
