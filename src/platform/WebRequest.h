#pragma once
// A web GET done for real (libcurl on a worker thread; in a browser, the page's fetch). The main thread starts it,
// polls IsDone() once per frame (a routine's WaitUntil) and then reads the result; nothing of it blocks a frame. Only
// http and https are spoken, redirects included; the body is capped in size and the whole transfer in time.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct WebLimits {
  std::size_t maxBytes = 256 * 1024;  // a longer body fails the request
  long timeoutMs = 10000;             // connect and transfer together
  long maxRedirects = 3;
};

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  // Starts GET url at once.
  static std::unique_ptr<WebRequest> Get(std::string url, WebLimits limits = {});
  // Cuts a transfer in flight short without waiting for it: the worker finishes on its own.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool IsDone() const { return _state->done.load(std::memory_order_acquire); }
  // Valid once IsDone().
  Result GetResult() const { return _state->result; }
  long ResponseCode() const { return _state->responseCode; }
  const std::string& Error() const { return _state->error; }
  const std::string& Text() const { return _state->body; }
  const std::string& Url() const { return _state->url; }

 private:
  // Shared with the worker, which may outlive the request.
  struct State {
    std::string url;
    WebLimits limits;
    std::string body;
    std::string error;
    long responseCode = 0;
    Result result = Result::InProgress;
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
  };
  explicit WebRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}
  // Begins the transfer of a checked address.
  static void Start(const std::shared_ptr<State>& state);
  static void Run(State& state);

#if defined(__EMSCRIPTEN__)
 public:
  // The browser's answer to request id (see WebRequest.cpp); only the page calls it.
  static void Finish(int id, int outcome, int status, const char* body, int length);

 private:
#endif

  std::shared_ptr<State> _state;
};

}  // namespace platform
