#pragma once
// Cross-promotion: the promotion document downloaded from the maker's server (untrusted input:
// http and https only, capped in size and time, malformed text gives a log line and no document),
// the downloaders it uses and the system that keeps the document, retrying after a delay.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "core/ObservableTimer.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "platform/WebRequest.h"

namespace Kuv {

struct KuvPromoImageModel {
  std::string id, url;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("url", url);
  }
};
struct KuvPromoModel {
  std::string id, title, url;
  KuvPromoImageModel icon, thumb;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("title", title);
    v("url", url);
    v("icon", icon);
    v("thumb", thumb);
  }
};
struct KuvPromoPlatformModel {
  std::string id;
  std::vector<KuvPromoModel> items;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("items", items);
  }
};
struct KuvServerAdModel {
  std::string id;
  int prio = 0;
  bool isDisabled = false;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("prio", prio);
    v("isDisabled", isDisabled);
  }
};
struct KuvServerModel {
  std::vector<KuvPromoPlatformModel> promos;
  std::vector<KuvServerAdModel> ads;
  template <class V>
  void Fields(V& v) {
    v("promos", promos);
    v("ads", ads);
  }
};

class WebRequestExt {
 public:
  // With checkStatusCode any status but 200 is an error; otherwise connection, protocol and
  // data-processing failures are.
  static bool HasErrors(const platform::WebRequest& request, bool checkStatusCode);
};

template <class T>
class DownloadResponse {
 public:
  DownloadResponse(std::optional<T> data, const platform::WebRequest& request)
      : _data(std::move(data)),
        _error(request.Error()),
        _responseCode(request.ResponseCode()),
        _isError(WebRequestExt::HasErrors(request, true)) {}
  const std::optional<T>& Data() const { return _data; }
  const std::string& Error() const { return _error; }
  long long ResponseCode() const { return _responseCode; }
  bool IsError() const { return _isError; }

 private:
  std::optional<T> _data;
  std::string _error;
  long long _responseCode;
  bool _isError;
};

template <class T>
class JsonDownloader {
 public:
  Zelmo::Generic::ZObservable<bool> Downloading{false};
  platform::WebLimits limits;

  // A downloaded body as a T, or nullopt (logged) when it is not one.
  static std::optional<T> Parse(std::string_view body) { return engine::FromJson<T>(body, "promotion document"); }

  // GETs url off the main thread and converts the body; result gets no data on any failure.
  engine::Routine Download(std::string url, std::function<void(DownloadResponse<T>)> result) {
    Downloading.Next(true);
    auto request = platform::WebRequest::Get(url, limits);
    engine::WaitUntil done{[r = request.get()] { return r->IsDone(); }};
    co_await done;
    std::optional<T> data;
    if (!WebRequestExt::HasErrors(*request, true)) data = Parse(request->Text());
    if (result) result(DownloadResponse<T>(std::move(data), *request));
    Downloading.Next(false);
  }
};

// Images of the promotion, cached in the data folder under hashed names (a name from the
// document never names a file of ours). Only PNG images are taken.
class ImageDownloader {
 public:
  using Texture = std::shared_ptr<engine::Sprite>;
  bool Downloading() const { return _downloading; }
  platform::WebLimits limits{2 * 1024 * 1024, 15000, 3};

  // The cache file for a name: <data>/promo-cache/<hash>.png.
  static std::filesystem::path CachePath(const std::filesystem::path& dataDir, const std::string& filename);
  engine::Routine Download(engine::World& world, std::string url, std::string filename,
                           std::function<void(DownloadResponse<Texture>)> result,
                           std::function<void(Texture)> ifExists);

 private:
  bool _downloading = false;
};

class KuvServerSystem : public engine::Component, public Zelmo::Core::ISystem {
 public:
  // A template reading the server's address from the services settings.
  static engine::Prefab MakePrefab();

  Zelmo::Generic::ZObservable<std::optional<KuvServerModel>> Model{std::nullopt};
  std::string baseUrl;    // designer-set; empty: nothing is downloaded
  std::string modelName;  // designer-set
  float delayRetry = 60;  // designer-set, seconds

  void InitSystem() override;
  void UpdateSystem(float dt) override;
  JsonDownloader<KuvServerModel>& Downloader() { return _modelDownloader; }
  int Attempts() const { return _attempts; }

 private:
  void Download();
  JsonDownloader<KuvServerModel> _modelDownloader;
  std::unique_ptr<Zelmo::Chrono::ObservableTimer> _timerRetry;
  int _attempts = 0;
};

}  // namespace Kuv
