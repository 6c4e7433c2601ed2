#pragma once
// Local stand-in of the store's in-app review flow: requesting the flow answers later with review
// information or an error; launching it shows the store's own small rating dialog and completes
// when the player leaves it. Failures are set in ReviewSettings.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/AppEvents.h"
#include "engine/SceneObject.h"
#include "platform/MainThreadDispatcher.h"

namespace platform::review {

struct ReviewSettings {
  float answerSeconds = 0.3f;
  bool failRequest = false;
  bool failLaunch = false;
  template <class V>
  void Fields(V& v) {
    v("answerSeconds", answerSeconds);
    v("failRequest", failRequest);
    v("failLaunch", failLaunch);
  }
};

struct ReviewInfo {};

// An asynchronous operation: IsDone() turns true on the main thread; then Error() or GetResult().
template <class T>
class ReviewOperation {
 public:
  bool IsDone() const { return _done; }
  const std::optional<std::string>& Error() const { return _error; }
  const std::optional<T>& GetResult() const { return _result; }
  void Complete(std::optional<T> result, std::optional<std::string> error) {
    _result = std::move(result);
    _error = std::move(error);
    _done = true;
  }

 private:
  bool _done = false;
  std::optional<std::string> _error;
  std::optional<T> _result;
};

class ReviewManager {
 public:
  ReviewManager(engine::SceneObject& host, ReviewSettings settings);
  ~ReviewManager();

  std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
  // Shows the rating dialog; the operation completes when it closes.
  std::shared_ptr<ReviewOperation<bool>> LaunchReviewFlow(const ReviewInfo& info);
  bool IsDialogOpen() const { return _dialog != nullptr; }
  int LaunchCount() const { return _launches; }

 private:
  void CloseDialog();

  engine::SceneObject& _host;
  ReviewSettings _settings;
  MainThreadDispatcher _dispatcher;
  engine::SceneObject* _dialog = nullptr;
  std::shared_ptr<ReviewOperation<bool>> _launch;
  int _launches = 0;
  engine::ScopedBackHandler _back;  // a back request closes the dialog, as its close button does
};

}  // namespace platform::review
