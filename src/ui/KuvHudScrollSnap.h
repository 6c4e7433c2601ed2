#pragma once
// A paged scroller of world objects that snaps to whole pages: pages (KuvHudScrollGroup) lay
// their items (KuvHudScrollItemBase) out in centred rows; a drag longer than minDeltaToSnap
// along the axis turns the page (to the left or upwards: the next one). Its owner calls
// InitScrollSnap once and UpdateScrollSnap every frame.
//
// Pages of UI buttons (a list in a panel) are turned by their owner alone (arrows calling
// SetScrollIdx): the scroller is then disabled, since as an enabled parent it would take the
// presses its pages' buttons need, and showCurrentOnly keeps the pages beside the current one
// hidden, for nothing masks them. Without a boundRenderer the pages stay where they are laid out.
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
class ZEngine;
}

namespace Kuv {

class KuvHudScrollSnap;

class KuvHudScrollItemBase : public engine::Component {
 public:
  Zelmo::Generic::ZEvent<> OnTapped;                // for items to raise
  std::string id;                                   // designer-set
  engine::SpriteRenderer* boundRenderer = nullptr;  // designer-set
  float scalePointerDown = 0.95f;

  // The hit box: boundRenderer, or its own sprite renderer when unset.
  engine::SpriteRenderer* BoundRenderer() const;
  engine::Vec2 BoundSize() const;

  // Records its uniform scale.
  virtual void InitItem(KuvHudScrollSnap& snap);
  // Focused when its box contains the point; then it shrinks a little. Answers the focus.
  virtual bool OnPointerDown(engine::Vec2 worldPos);
  // Back to its scale; a focused item that was not dragged is tapped.
  virtual void OnUnfocus(bool isDragged);
  virtual void OnTap() = 0;

 protected:
  bool _isFocus = false;
  float _initScale = 1;
};

// One page of the scroller.
class KuvHudScrollGroup : public engine::Component {
 public:
  Zelmo::Generic::ZEvent<KuvHudScrollItemBase&> OnItemFocused;
  Zelmo::Generic::ZEvent<KuvHudScrollItemBase&> OnItemInit;
  int maxColumnCount = 0;  // designer-set: items per row; 0 or less: one row
  float spacing = 0;       // designer-set, world units
  engine::Vec2 offset;     // designer-set, added to every item's local position

  virtual void OnBeginDrag(engine::Vec2) {}
  // False takes the drag over: the pages stop moving with it.
  virtual bool OnDragging(engine::Vec2) { return true; }
  virtual void OnUnfocus(bool isDragged);
  // Gathers its active items, sets them up and lays them out.
  virtual void InitGroup(KuvHudScrollSnap& snap, int idx);
  // The first item that takes the press is announced; true when one did.
  bool OnPointerDown(engine::Vec2 worldPos);

  // Slides to a world position over duration seconds (linear, clamped).
  void MoveTo(engine::Vec3 target, float duration);
  void UpdateGroup(float dt);
  bool IsMoving() const { return _twMove != nullptr; }
  const std::vector<KuvHudScrollItemBase*>& Items() const { return _items; }

 protected:
  void Layout();
  void LayoutRow(std::size_t first, std::size_t count, float y);

  std::vector<KuvHudScrollItemBase*> _items;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twMove;
};

class KuvHudScrollSnap : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  Zelmo::Generic::ZEvent<int> OnChangeScrollIdx;
  Zelmo::Generic::ZEvent<int> OnSnap;
  Direction direction = Direction::Horizontal;      // designer-set
  engine::SpriteRenderer* boundRenderer = nullptr;  // designer-set: its size along the axis is a page
  float minDeltaToSnap = 0.8f;
  float durationSnap = 0.3f;  // designer-set: seconds a page takes to slide to its place
  // designer-set: only the current page is active (InitScrollSnap gathers the active pages, so it
  // runs once)
  bool showCurrentOnly = false;

  float DirectionMultiplier() const { return direction == Direction::Horizontal ? 1.0f : -1.0f; }
  int CurScrollIdx() const { return _curScrollIdx; }
  int PageCount() const { return static_cast<int>(_groups.size()); }
  const std::vector<KuvHudScrollGroup*>& Groups() const { return _groups; }

  // Gathers its active pages in child order, sets them up and places them side by side.
  virtual void InitScrollSnap(Zelmo::Core::ZEngine* gameEngine, engine::Camera* camera);
  virtual void UpdateScrollSnap(float dt);
  // Goes to a page (raising OnChangeScrollIdx); an index outside the pages is ignored.
  void SetScrollIdx(int idx);
  void SetPrev() { SetScrollIdx(_curScrollIdx - 1); }
  void SetNext() { SetScrollIdx(_curScrollIdx + 1); }
  // Places the pages side by side from the scroller's own position at once: page i i pages
  // along the axis (rightwards, or downwards when vertical).
  void Refresh();
  // Slides every page towards its place around the current one, which sits at the scroller (with a
  // boundRenderer), and hides the others under showCurrentOnly.
  void Snap();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Vec2 WorldPoint(const engine::PointerEventData& e) const;
  float Along(engine::Vec2 v) const { return direction == Direction::Horizontal ? v.x : v.y; }
  // The place `pages` pages along the axis from the scroller, with `other`'s coordinates across it.
  engine::Vec3 PagePlace(int pages, engine::Vec3 other) const;
  void ShowOnlyCurrent();

  engine::Camera* _camera = nullptr;
  std::vector<KuvHudScrollGroup*> _groups;
  int _curScrollIdx = 0;
  float _size = 0;
  engine::Vec2 _initDragPos;
  engine::Vec2 _prevDragPos;
  bool _isDragging = false;
  bool _isGroupOverrideDrag = false;
  Zelmo::UI::InitCheck _init{"InitScrollSnap"};
};

}  // namespace Kuv
