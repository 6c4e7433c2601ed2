#pragma once
// A looping three-item carousel of world objects: the centre item with its neighbours at
// -spacing and +spacing. A long enough sideways drag brings the next (dragged left) or previous
// item to the centre, wrapping around; a short one snaps back; a tap goes to the item under it.
// Its owner calls InitCarousel once and UpdateCarousel every frame.
#include <memory>
#include <string>
#include <vector>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "tween/Interpolations.h"
#include "ui/InitCheck.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Zelmo::Core {
class ISceneStarter;
}

namespace Kuv {

class KuvHudCarousel;

class KuvHudCarouselItemBase : public engine::Component {
 public:
  std::string id;                                   // designer-set
  engine::SpriteRenderer* boundRenderer = nullptr;  // designer-set: the hit box (its own renderer when unset)

  bool IsSnapping() const { return _twSnap != nullptr; }
  engine::Vec3 Position() const;
  void SetPosition(engine::Vec3 world);
  // Whether the item's box contains a world point.
  bool Contains(engine::Vec2 world) const;

  virtual void OnTap() = 0;
  // A press began, on the item or not; stops its snap.
  virtual void OnFocus(bool isInside);
  // Moves its world x by deltaX.
  virtual void OnDrag(float deltaX);
  // Slides its world x to x over duration seconds (landing on the next update when 0).
  virtual void SnapTo(float x, float duration);
  virtual void InitItem(KuvHudCarousel& controller) { _controller = &controller; }
  virtual void UpdateItem(float dt);

 protected:
  KuvHudCarousel* _controller = nullptr;
  float _lastPosX = 0;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twSnap;
};

class KuvHudCarousel : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  Zelmo::Generic::ZEvent<const engine::PointerEventData&> OnDragStart;
  Zelmo::Generic::ZEvent<engine::Vec2> OnDragging;  // the world point
  Zelmo::Generic::ZEvent<const engine::PointerEventData&> OnDragEnd;
  Zelmo::Generic::ZEvent<KuvHudCarouselItemBase&> OnInitItem;
  Zelmo::Generic::ZEvent<KuvHudCarouselItemBase&> OnTapItem;  // for items to raise
  bool Disabled = false;
  int initIndex = 0;            // designer-set: the item shown first
  float spacing = 3;            // designer-set: world distance between neighbours
  float minDeltaToSnap = 0.8f;  // world units a drag must cover to change the item
  float durationSnap = 0.2f;

  Zelmo::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  bool IsSnapping() const;
  bool CanTap() const { return !Disabled && !IsSnapping(); }
  // The visible items, as [previous, centre, next].
  const std::vector<int>& ActiveIndexes() const { return _curActiveIdxs; }
  int FirstIndex() const { return _firstIndex; }
  const std::vector<KuvHudCarouselItemBase*>& Items() const { return _items; }

  // Gathers its items among its children (inactive ones too) and shows initIndex in the centre.
  virtual void InitCarousel(Zelmo::Core::ISceneStarter* starter, engine::Camera* camera);
  virtual void UpdateCarousel(float dt);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  void Refresh(float duration, int direction);
  engine::Vec2 WorldPoint(const engine::PointerEventData& e) const;
  bool Guarded() const { return Disabled || IsSnapping(); }

  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  std::vector<KuvHudCarouselItemBase*> _items;
  std::vector<int> _curActiveIdxs;
  int _firstIndex = 0;
  engine::Camera* _camera = nullptr;
  Zelmo::UI::InitCheck _init{"InitCarousel"};
  engine::Vec2 _initDragPos;
  engine::Vec2 _prevDragPos;
  bool _hasFocus = false;
};

}  // namespace Kuv
