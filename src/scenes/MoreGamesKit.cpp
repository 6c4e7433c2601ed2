/*
 * Builds the framed advert icon as a small tree of UI objects, then hands its component the two
 * resting places and the list of apps. It does not call Init, so that stays with the caller.
 */
#include "scenes/MoreGamesKit.h"

#include "engine/World.h"
#include "scenes/SceneKit.h"
#include "services/KuvConstants.h"

namespace scenes {

Kuv::KuvIconMoreGames* AddMoreGames(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 showPos,
                                    engine::Vec2 hidePos, float size) {
  engine::Image* frame = AddImage(parent, "MoreGames", "sprites/ui/frame_selected", anchor, showPos, {size, size});
  auto* icon = frame->Object().AddComponent<Kuv::KuvIconMoreGames>();
  // The picture starts without a sprite and spans 80% of the frame: a size of 300 gives 240.
  icon->imgIcon = AddIcon(frame->Object(), "Icon", "", {0, 0}, {size * 0.8f, size * 0.8f});
  engine::RectTransform* ad = AddRect(frame->Object(), "AdMark", {1, 1}, {-size * 0.12f, -size * 0.1f}, {80, 50});
  icon->txtAd = AddLabel(ad->Object(), "Text", "Ad", 36, engine::Color::Hex(0xD6334A));
  icon->showPos = showPos;
  icon->hidePos = hidePos;
  icon->controlPos = {0, 200};
  for (const Kuv::KuvMoreGamesAppSetting& app :
       Kuv::KuvConstants::Settings(parent.GetWorld().GetResources()).moreGamesApps)
    icon->models.push_back({app.id, app.desc, app.sprite, app.iosUrl, app.googleUrl, app.webUrl});
  return icon;
}

}  // namespace scenes
