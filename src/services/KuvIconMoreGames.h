#pragma once
// The animated more-games icon: cycles through the maker's other apps and, past the grown-ups'
// gate, opens the tapped app's store page. It is marked as an advert.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ISceneStarter.h"
#include "core/ObservableTimer.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Pointer.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "locale/KuvPlatformDependentString.h"
#include "tween/Interpolations.h"
#include "tween/ZBezierCurve.h"
#include "tween/ZSmoothPingPong.h"

namespace Kuv {

class KuvIconMoreGames : public engine::Component, public engine::IPointerClickHandler {
 public:
  struct AppModel {
    std::string id, desc, sprite, iosUrl, googleUrl, webUrl;
    // The iOS address on iOS, none on the web player, the Google address elsewhere.
    std::string Url() const;
  };

  std::vector<AppModel> models;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtAd = nullptr;
  engine::Vec2 showPos, hidePos, controlPos;
  float durationMove = 1;
  float durationFade = 0.5f;
  float delayShowNext = 3;

  const AppModel* CurModel() const;
  KuvIconMoreGames* Init(Zelmo::Core::ISceneStarter& starter);
  void Show(bool flag, std::function<void()> onDone = {});
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;
  // Emitted with the address when the gate has been passed and the page is opened.
  std::function<void(const std::string&)> OnOpen;

 private:
  void Render();
  void ShowNext();
  void ScheduleNext();
  void StartShake();
  void SetPosition(engine::Vec2 p);

  engine::RectTransform* _rt = nullptr;
  std::unique_ptr<Zelmo::Tween::ZBezierCurve> _bezier;
  std::optional<Zelmo::Tween::ZSmoothPingPong> _twShake;  // started again in place at each round
  std::size_t _curModelIdx = 0;
  std::unique_ptr<Zelmo::Chrono::ObservableTimer> _delayer;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twFade;
};

}  // namespace Kuv
