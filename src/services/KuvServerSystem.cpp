/*
 * Fetches the promotion document and publishes it through Model, and downloads promotion images
 * with a cache on disk. InitSystem makes the first attempt; a failed one sets a retry timer, which
 * UpdateSystem counts down before trying again. The image downloader works apart from that loop:
 * it looks in the cache first and goes to the network only when nothing is there.
 */
#include "services/KuvServerSystem.h"

#include <cstdio>

#include "core/Print.h"
#include "engine/FileIO.h"
#include "engine/ImageDecoder.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/KuvConstants.h"

namespace Kuv {

bool WebRequestExt::HasErrors(const platform::WebRequest& request, bool checkStatusCode) {
  // Other success codes such as 204 count as errors too. A 200 alone is not enough, since the
  // transfer can still have failed, which the result below shows.
  if (checkStatusCode && request.ResponseCode() != 200) return true;
  using Result = platform::WebRequest::Result;
  Result r = request.GetResult();
  return r == Result::ConnectionError || r == Result::ProtocolError || r == Result::DataProcessingError;
}

std::filesystem::path ImageDownloader::CachePath(const std::filesystem::path& dataDir, const std::string& filename) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  // The unsigned char keeps bytes above 127 from being sign-extended into the hash, and the
  // product wraps modulo 2^64. Changing either constant renames every cache entry, so images
  // already stored would no longer be found.
  for (unsigned char c : filename) hash = (hash ^ c) * 1099511628211ull;
  char name[32];
  // Sixteen hex digits, ".png" and the closing zero take 21 of the 32 bytes.
  std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(hash));
  return dataDir / "promo-cache" / name;
}

// The strings and callbacks are taken by value so that they live in the coroutine across the wait.
// A cache hit calls only ifExists, a download calls only result, and a held file calls neither.
engine::Routine ImageDownloader::Download(engine::World& world, std::string url, std::string filename,
                                          std::function<void(DownloadResponse<Texture>)> result,
                                          std::function<void(Texture)> ifExists) {
  std::filesystem::path path = CachePath(world.PersistentDataPath(), filename);
  auto toTexture = [&](std::string_view bytes) -> Texture {
    engine::DecodedImage image = engine::DecodeImage(bytes, engine::ImageFormat::Png);
    if (!image.bitmap) return nullptr;
    return std::make_shared<engine::Sprite>(filename, image.bitmap, image.designSize);
  };
  engine::FileRead cached = engine::ReadDataFile(path);
  if (cached.bytes) {
    // The sprite is null when the cached bytes do not decode as a PNG, so ifExists must check it.
    if (ifExists) ifExists(toTexture(*cached.bytes));
    co_return;
  }
  if (cached.held) co_return;  // the file may be whole: nothing replaces it in this run
  _downloading = true;
  auto request = platform::WebRequest::Get(url, limits);
  // The raw pointer stays valid during the wait because the coroutine keeps the request itself.
  engine::WaitUntil done{[r = request.get()] { return r->IsDone(); }};
  co_await done;
  Texture texture;
  if (WebRequestExt::HasErrors(*request, true)) {
    Zelmo::Print::Warn("download error: " + request->Error() + ", url " + url);
  } else if (!(texture = toTexture(request->Text()))) {
    Zelmo::Print::Warn("download error: not a PNG image, url " + url);
  } else {
    // Only bytes that have just decoded get here, and they are stored as received, so a later
    // cache hit decodes the same data.
    engine::WriteFileAtomic(path, request->Text());
  }
  // A null texture becomes an empty optional rather than an optional holding null. A 200 response
  // that is not a PNG has no data yet IsError is false, so callers should check Data.
  if (result) result(DownloadResponse<Texture>(texture ? std::optional<Texture>(texture) : std::nullopt, *request));
  _downloading = false;
}

engine::Prefab KuvServerSystem::MakePrefab() {
  return {"KuvServerSystem", [](engine::SceneObject& object) {
            auto* system = object.AddComponent<KuvServerSystem>();
            KuvServiceSettings settings = KuvConstants::Settings(object.GetWorld().GetResources());
            system->baseUrl = settings.promotionBaseUrl;
            system->modelName = settings.promotionModelName;
            system->delayRetry = settings.promotionRetrySeconds;
          }};
}

void KuvServerSystem::InitSystem() {
  if (baseUrl.empty()) return engine::LogInfo("No promotion server is set; nothing is downloaded");
  Download();
}

void KuvServerSystem::Download() {
  ++_attempts;
  // Adds the slash only when it is missing: "base" and "base/" both give "base/model" for the name
  // "model".
  std::string url = baseUrl + (baseUrl.ends_with('/') ? "" : "/") + modelName;
  StartRoutine(_modelDownloader.Download(url, [this](DownloadResponse<KuvServerModel> response) {
    // A bad status, a broken connection or a document that is not ours: try again later.
    if (response.IsError() || !response.Data()) {
      if (response.IsError()) engine::LogInfo("Promotion download failed: " + response.Error());
      _timerRetry = std::make_unique<Zelmo::Chrono::ObservableTimer>(delayRetry);
      return;
    }
    Model.Next(response.Data());
  }));
}

void KuvServerSystem::UpdateSystem(float dt) {
  if (_timerRetry && !_timerRetry->UpdateTimer(dt)) {
    // The timer is cleared before the new attempt, so that a timer set by that attempt's failure
    // is not wiped out. After a success none is set and the downloads stop.
    _timerRetry.reset();
    Download();
  }
}

}  // namespace Kuv
