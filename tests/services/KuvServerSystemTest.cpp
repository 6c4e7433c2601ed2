// The promotion download from a local server: a good document arrives through the main thread;
// malformed, oversized, slow and empty answers give a log line, no document and a later retry.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ServicesWorld.h"
#include "platform/LocalHttpServer.h"
#include "services/KuvServerSystem.h"

namespace {

using services_test::ServicesWorld;

// Downloads the promotion document and its images from a local server through a services world.
// Start points the server system at one route and shortens its timeout and retry delay; RunUntil
// then alternates frames with short real sleeps, because transfers need real time while their
// results are delivered during frames. Good and bad documents are judged by the Model value, the
// request count and the log. The image tests check the cache path by itself and then a full
// download, a cache hit and an undecodable answer.
constexpr const char* kGood = R"({"promos":[{"id":"ios","items":[{"id":"donut","title":"Donut Shop",
  "url":"https://store.example/donut","icon":{"id":"i","url":"https://cdn.example/i.png"}}]}],
  "ads":[{"id":"admob","prio":2,"isDisabled":false}]})";

class ServerSystemTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"promo"};
  testing_support::LogCapture log;
  testing_support::LocalHttpServer server;
  // Declared last and therefore destroyed first, while the folder, log and server that its systems
  // use still exist.
  std::unique_ptr<ServicesWorld> app;

  void Start(const std::string& path) {
    // The path is captured by value, so the builder does not depend on the parameter's lifetime.
    // The settings are applied while the object is built, before the world runs its first frame.
    engine::Prefab prefab{"KuvServerSystem", [this, path](engine::SceneObject& o) {
                            auto* system = o.AddComponent<Kuv::KuvServerSystem>();
                            system->baseUrl = server.Url("");
                            // Routes carry a leading slash and the model name does not:
                            // "/huge.json" becomes "huge.json".
                            system->modelName = path.substr(1);
                            system->delayRetry = 0.5f;
                            system->Downloader().limits.timeoutMs = 800;
                          }};
    app = std::make_unique<ServicesWorld>(dir / "data", std::vector<engine::Prefab>{prefab});
  }
  Kuv::KuvServerSystem& Server() { return *app->System<Kuv::KuvServerSystem>(); }
  // Runs frames in real time until the condition holds; the frames counted show none waited.
  long RunUntil(const std::function<bool()>& done, double seconds = 10) {
    long frames = 0;
    // A steady clock keeps the limit right when the system time changes; on a timeout the loop
    // just ends, so callers must check their condition again.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      // Game time runs ahead of real time: the retry delay of 0.5 seconds is 30 frames, with only
      // about 60 ms of sleep between them.
      app->world.Frame(services_test::kDt);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
  }
};

TEST_F(ServerSystemTest, AGoodDocumentArrivesInTheModel) {
  server.Serve("/promo.json", {200, kGood, "", 0});
  Start("/promo.json");
  int notices = 0;
  Server().Model.Subscribe([&](const std::optional<Kuv::KuvServerModel>&) { ++notices; });
  RunUntil([&] { return Server().Model.Value().has_value(); });
  ASSERT_TRUE(Server().Model.Value());
  const Kuv::KuvServerModel& model = *Server().Model.Value();
  ASSERT_EQ(model.promos.size(), 1u);
  EXPECT_EQ(model.promos[0].items[0].title, "Donut Shop");
  EXPECT_EQ(model.promos[0].items[0].icon.url, "https://cdn.example/i.png");
  EXPECT_EQ(model.ads[0].prio, 2);
  // Counted from the subscription on, which is made after the world's first frame: the arriving
  // document gives a single notice.
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(Server().Downloader().Downloading.Value());
}

TEST_F(ServerSystemTest, ABadAnswerLeavesNoDocumentAndIsTriedAgainLater) {
  struct Case {
    const char* name;
    testing_support::LocalHttpServer::Route route;
    const char* logLine;
  };
  // The cases fail at different stages: a cut-off array fails in parsing, 400 * 1024 = 409600
  // blanks exceed the size limit, a good document sent slowly outlasts the 800 ms timeout, and a
  // 204 has a success status but no body.
  for (const Case& c : {Case{"malformed", {200, "{\"promos\": [", "", 0}, "not valid JSON"},
                        Case{"huge", {200, std::string(400 * 1024, ' '), "", 0}, "larger than"},
                        Case{"slow", {200, kGood, "", 100}, "Promotion download failed"},
                        Case{"empty", {204, "", "", 0}, "Promotion download failed"}}) {
    SCOPED_TRACE(c.name);
    log.ExpectError(c.logLine);
    std::string path = std::string("/") + c.name + ".json";
    server.Serve(path, c.route);
    Start(path);
    // A second request proves that the first one ended, the delay passed and the system tried
    // again by itself.
    long frames = RunUntil([&] { return server.Requests(path) >= 2; });
    EXPECT_GE(server.Requests(path), 2) << "retried after the delay";
    EXPECT_GT(frames, 10) << "frames went on while the download was out";
    EXPECT_FALSE(Server().Model.Value());
    EXPECT_TRUE(log.Contains(c.logLine));
    // The world goes before the log is cleared, so a retry still under way cannot write into the
    // next case.
    app.reset();
    log.Clear();
  }
}

TEST_F(ServerSystemTest, DownloadedImagesAreCachedUnderHashedNamesOnly) {
  std::filesystem::path data = dir / "data";
  // Names with parent steps would leave the cache folder if they were used as paths. The checks
  // below demand a direct child of promo-cache whose stem has only hexadecimal digits, which
  // leaves no room for a separator.
  for (const char* name : {"../ktw.json", "ktw.json", "promo/../../sts.png"}) {
    std::filesystem::path cached = Kuv::ImageDownloader::CachePath(data, name);
    EXPECT_EQ(cached.parent_path(), data / "promo-cache") << name;
    EXPECT_EQ(cached.extension(), ".png");
    EXPECT_EQ(cached.stem().string().find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  // Two names sharing one file would show one app's picture for the other.
  EXPECT_NE(Kuv::ImageDownloader::CachePath(data, "a.png"), Kuv::ImageDownloader::CachePath(data, "b.png"));
}

TEST_F(ServerSystemTest, AnImageIsDownloadedOnceThenReadFromTheCache) {
  // A 2 x 1 PNG.
  const std::string png(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08"
      "\x06\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\xff"
      "\x01\x0f\xf9\x03\xfd\x85\x11\x99\x76\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      71);
  // The length 71 passed to the string above is needed because the image contains zero bytes:
  // built from the pointer alone, it would end after the first 8.
  server.Serve("/icon.png", {200, png, "", 0});
  server.Serve("/not-an-image.png", {200, "<html>", "", 0});
  // The world's server system starts its own download, so it needs a good document to stay out of
  // the way.
  server.Serve("/promo.json", {200, kGood, "", 0});
  Start("/promo.json");
  Kuv::ImageDownloader images;
  struct Outcome {
    int results = 0, cached = 0;
    bool texture = false;
  };
  // Runs one download to its end and counts fresh results and cache hits separately. The callbacks
  // hold references to the local outcome, so they have to run before this returns.
  auto fetch = [&](const std::string& path, const std::string& name) {
    Outcome outcome;
    app->world.StartRoutine(images.Download(
        app->world, server.Url(path), name,
        [&](Kuv::DownloadResponse<Kuv::ImageDownloader::Texture> r) {
          ++outcome.results;
          // The response may carry no data or a null texture; both count as no picture.
          outcome.texture = r.Data() && *r.Data();
        },
        [&](Kuv::ImageDownloader::Texture t) {
          ++outcome.cached;
          outcome.texture = t != nullptr;
        }));
    RunUntil([&] { return outcome.results + outcome.cached > 0; });
    return outcome;
  };
  Outcome first = fetch("/icon.png", "promo/icons/donut.png");
  EXPECT_EQ(first.results, 1);
  EXPECT_TRUE(first.texture);
  Outcome second = fetch("/icon.png", "promo/icons/donut.png");
  EXPECT_EQ(second.cached, 1);
  EXPECT_TRUE(second.texture);
  EXPECT_EQ(server.Requests("/icon.png"), 1) << "the second came from the cache";

  // The server answers 200 here, so the failure comes from decoding: the callback still runs once,
  // without a texture.
  Outcome bad = fetch("/not-an-image.png", "bad.png");
  EXPECT_EQ(bad.results, 1);
  EXPECT_FALSE(bad.texture);
  // A cached file that cannot be decoded would be found again by later downloads under that name.
  EXPECT_FALSE(std::filesystem::exists(Kuv::ImageDownloader::CachePath(dir / "data", "bad.png")));
}

}  // namespace
