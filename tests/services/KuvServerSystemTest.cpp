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

constexpr const char* kGood = R"({"promos":[{"id":"ios","items":[{"id":"donut","title":"Donut Shop",
  "url":"https://store.example/donut","icon":{"id":"i","url":"https://cdn.example/i.png"}}]}],
  "ads":[{"id":"admob","prio":2,"isDisabled":false}]})";

class ServerSystemTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"promo"};
  testing_support::LogCapture log;
  testing_support::LocalHttpServer server;
  std::unique_ptr<ServicesWorld> app;

  void Start(const std::string& path) {
    engine::Prefab prefab{"KuvServerSystem", [this, path](engine::SceneObject& o) {
                            auto* system = o.AddComponent<Kuv::KuvServerSystem>();
                            system->baseUrl = server.Url("");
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
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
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
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(Server().Downloader().Downloading.Value());
}

TEST_F(ServerSystemTest, ABadAnswerLeavesNoDocumentAndIsTriedAgainLater) {
  struct Case {
    const char* name;
    testing_support::LocalHttpServer::Route route;
    const char* logLine;
  };
  for (const Case& c : {Case{"malformed", {200, "{\"promos\": [", "", 0}, "not valid JSON"},
                        Case{"huge", {200, std::string(400 * 1024, ' '), "", 0}, "larger than"},
                        Case{"slow", {200, kGood, "", 100}, "Promotion download failed"},
                        Case{"empty", {204, "", "", 0}, "Promotion download failed"}}) {
    SCOPED_TRACE(c.name);
    log.ExpectError(c.logLine);
    std::string path = std::string("/") + c.name + ".json";
    server.Serve(path, c.route);
    Start(path);
    long frames = RunUntil([&] { return server.Requests(path) >= 2; });
    EXPECT_GE(server.Requests(path), 2) << "retried after the delay";
    EXPECT_GT(frames, 10) << "frames went on while the download was out";
    EXPECT_FALSE(Server().Model.Value());
    EXPECT_TRUE(log.Contains(c.logLine));
    app.reset();
    log.Clear();
  }
}

TEST_F(ServerSystemTest, DownloadedImagesAreCachedUnderHashedNamesOnly) {
  std::filesystem::path data = dir / "data";
  for (const char* name : {"../ktw.json", "ktw.json", "promo/../../sts.png"}) {
    std::filesystem::path cached = Kuv::ImageDownloader::CachePath(data, name);
    EXPECT_EQ(cached.parent_path(), data / "promo-cache") << name;
    EXPECT_EQ(cached.extension(), ".png");
    EXPECT_EQ(cached.stem().string().find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  EXPECT_NE(Kuv::ImageDownloader::CachePath(data, "a.png"), Kuv::ImageDownloader::CachePath(data, "b.png"));
}

}  // namespace
