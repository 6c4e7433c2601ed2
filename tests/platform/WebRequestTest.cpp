// Real web requests against a local server: bodies come back off the main thread, and the limits
// (schemes, size, time, redirects) hold for untrusted servers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/LocalHttpServer.h"
#include "platform/WebRequest.h"

namespace {

using platform::WebRequest;
using Result = WebRequest::Result;

// Fetches scripted routes from a local server and compares result, status and body with a table.
// Get can return while the transfer still runs on its own thread, so the table test polls IsDone
// through this helper before it reads anything. The wait gives up after 20 seconds without
// reporting it, which is why the caller asserts IsDone again. Further tests drop a running request
// and try addresses that are refused at once.
void WaitUntilDone(WebRequest& request) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.IsDone() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(WebRequest, AnswersWithinItsLimits) {
  testing_support::LocalHttpServer server;
  server.Serve("/good", {200, R"({"promos":[]})", "", 0});
  server.Serve("/missing", {404, "no", "", 0});
  // 300 * 1024 is 307200 characters, over the default size limit kept here: the status still reads
  // 200, but no text is handed out.
  server.Serve("/huge", {200, std::string(300 * 1024, 'x'), "", 0});
  // Outlasts the 1500 ms timeout after the status has arrived, so the case expects a connection
  // error together with status 200.
  server.Serve("/slow", {200, std::string(50, 'x'), "", 100});
  // A refused redirect keeps its own status 302, while the followed one below reports the 200 of
  // its target.
  server.Serve("/to-file", {302, "", "Location: file:///etc/passwd\r\n", 0});
  server.Serve("/to-good", {302, "", "Location: /good\r\n", 0});
  platform::WebLimits limits;
  limits.timeoutMs = 1500;

  struct Case {
    const char* path;
    Result result;
    long status;
    const char* body;
  };
  for (const Case& c :
       {Case{"/good", Result::Success, 200, R"({"promos":[]})"}, Case{"/missing", Result::ProtocolError, 404, "no"},
        Case{"/huge", Result::DataProcessingError, 200, ""}, Case{"/slow", Result::ConnectionError, 200, ""},
        Case{"/to-file", Result::ConnectionError, 302, ""},
        Case{"/to-good", Result::Success, 200, R"({"promos":[]})"}}) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::Get(server.Url(c.path), limits);
    WaitUntilDone(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult(), c.result) << request->Error();
    EXPECT_EQ(request->ResponseCode(), c.status);
    EXPECT_EQ(request->Text(), c.body);
  }
}

TEST(WebRequest, AStartedRequestIsInFlightAndMayBeDroppedThere) {
  testing_support::LocalHttpServer server;
  server.Serve("/slow", {200, std::string(100, 'x'), "", 50});
  auto request = WebRequest::Get(server.Url("/slow"));
  EXPECT_FALSE(request->IsDone()) << "the transfer runs on its own thread";
  // Nothing is checked afterwards: the test passes if destroying an unfinished request neither
  // crashes nor hangs.
  request.reset();
}

TEST(WebRequest, OnlyHttpAndHttpsAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1", ""}) {
    auto request = WebRequest::Get(url);
    // No wait comes first, because a refused address must already be done when Get returns.
    ASSERT_TRUE(request->IsDone()) << url;
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
  }
}

}  // namespace
