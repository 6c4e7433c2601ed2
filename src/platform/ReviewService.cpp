/*
 * Answers review requests through operation objects that the caller polls. RequestReviewFlow
 * completes its operation after a delay, while LaunchReviewFlow builds a dialog and leaves its
 * operation open until CloseDialog. _dialog and _launch are set and cleared together, so one
 * dialog answers one operation.
 */
#include "platform/ReviewService.h"

#include "engine/World.h"
#include "platform/OverlayKit.h"

namespace platform::review {

ReviewManager::ReviewManager(engine::SceneObject& host, ReviewSettings settings)
    : _host(host), _settings(settings), _dispatcher(host.GetWorld()) {}

ReviewManager::~ReviewManager() = default;

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
  auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
  _dispatcher.Post(
      [this, operation] {
        if (_settings.failRequest) return operation->Complete(std::nullopt, "The review flow is not available.");
        operation->Complete(ReviewInfo{}, std::nullopt);
      },
      _settings.answerSeconds);
  return operation;
}

std::shared_ptr<ReviewOperation<bool>> ReviewManager::LaunchReviewFlow(const ReviewInfo& /*info*/) {
  auto operation = std::make_shared<ReviewOperation<bool>>();
  // A launch while a dialog is open fails too, without counting as a launch or touching the first
  // one's operation.
  if (_settings.failLaunch || _dialog) {
    _dispatcher.Post([operation] { operation->Complete(std::nullopt, "The review flow could not be launched."); });
    return operation;
  }
  ++_launches;
  _launch = operation;
  // The store's dialog: five stars to tap (any of them closes it) and a close button.
  _dialog = MakeOverlayRoot(_host.GetWorld(), "ReviewDialog", kOverlayOrder + 15, engine::Color::Hex(0x00000080, true));
  _dialog->SetParent(&_host);
  engine::Image* panel = AddPicture(*_dialog, "Panel", "sprites/ui/panel_wide", {0, 0}, {1100, 520});
  // The stars stand at x = -400, -200, 0, 200 and 400; at 170 wide they leave gaps of 30.
  for (int i = 0; i < 5; ++i)
    AddPictureButton(panel->Object(), "Star" + std::to_string(i + 1), "sprites/ui/star",
                     {static_cast<float>(-400 + 200 * i), 30}, {170, 170}, [this] { CloseDialog(); });
  AddPictureButton(panel->Object(), "Close", "sprites/ui/icon_close", {480, 200}, {150, 150},
                   [this] { CloseDialog(); });
  _dialog->SetActive(true);
  _back.Set(_host.GetWorld().GetAppEvents(), [this] {
    CloseDialog();
    return true;
  });
  return operation;
}

void ReviewManager::CloseDialog() {
  _back.Clear();
  if (!_dialog) return;
  _dialog->Destroy();
  _dialog = nullptr;
  // The result is true however the dialog was left, so it does not tell whether a star was tapped.
  // The exchange empties _launch before completing it.
  if (auto launch = std::exchange(_launch, nullptr)) launch->Complete(true, std::nullopt);
}

}  // namespace platform::review
