#include "platform/WebRequest.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <map>
#else
#include <curl/curl.h>

#include <mutex>
#include <thread>
#endif

namespace platform {
namespace {
bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, WebLimits limits) {
  auto state = std::make_shared<State>();
  state->url = std::move(url);
  state->limits = limits;
  std::unique_ptr<WebRequest> request(new WebRequest(state));
  if (!IsHttpUrl(state->url)) {
    state->error = "only http and https addresses are fetched";
    state->result = Result::ConnectionError;
    state->done = true;
    return request;
  }
  Start(state);
  return request;
}

WebRequest::~WebRequest() { _state->cancel = true; }

#if defined(__EMSCRIPTEN__)
// In a browser the page's fetch does the transfer (web/pre.js): it calls back on the main thread,
// between frames, with the outcome.
namespace {
std::map<int, std::shared_ptr<void>>& InFlight() {
  static std::map<int, std::shared_ptr<void>> requests;
  return requests;
}
}  // namespace

void WebRequest::Start(const std::shared_ptr<State>& state) {
  static int nextId = 1;
  const int id = nextId++;
  InFlight()[id] = state;
  EM_ASM({ Module.icecreamFetch($0, UTF8ToString($1), $2, $3); }, id, state->url.c_str(),
         static_cast<int>(state->limits.maxBytes), static_cast<int>(state->limits.timeoutMs));
}

void WebRequest::Finish(int id, int outcome, int status, const char* body, int length) {
  auto it = InFlight().find(id);
  if (it == InFlight().end()) return;
  auto state = std::static_pointer_cast<State>(it->second);
  InFlight().erase(it);
  state->responseCode = status;
  switch (outcome) {
    case 0:
      state->body.assign(body, static_cast<std::size_t>(length));
      state->result = status >= 400 ? Result::ProtocolError : Result::Success;
      if (status >= 400) state->error = "HTTP " + std::to_string(status);
      break;
    case 1:
      state->error = "the response is larger than " + std::to_string(state->limits.maxBytes) + " bytes";
      state->result = Result::DataProcessingError;
      break;
    default:
      state->error = outcome == 2 ? "timed out" : "the browser could not fetch it";
      state->result = Result::ConnectionError;
      break;
  }
  state->done.store(true, std::memory_order_release);
}

}  // namespace platform

// The page's fetch reports here: outcome 0 a response (its status and body), 1 a body over the
// limit, 2 a timeout, 3 any other failure.
extern "C" EMSCRIPTEN_KEEPALIVE void icecream_fetch_done(int id, int outcome, int status, const char* body,
                                                         int length) {
  platform::WebRequest::Finish(id, outcome, status, body, length);
}
#else
namespace {
struct Transfer {
  std::string* body;
  std::size_t maxBytes;
  const std::atomic<bool>* cancel;
  bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (transfer->body->size() + n > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer->body->append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

void WebRequest::Start(const std::shared_ptr<State>& state) {
  InitCurlOnce();
  std::thread([state] { Run(*state); }).detach();
}

void WebRequest::Run(State& state) {
  CURL* curl = curl_easy_init();
  Transfer transfer{&state.body, state.limits.maxBytes, &state.cancel};
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, state.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, state.limits.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, state.limits.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state.responseCode);
  curl_easy_cleanup(curl);

  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    state.body.clear();
    state.error = "the response is larger than " + std::to_string(state.limits.maxBytes) + " bytes";
    state.result = Result::DataProcessingError;
  } else if (code != CURLE_OK) {
    state.body.clear();
    state.error = errorText[0] ? errorText : curl_easy_strerror(code);
    state.result = Result::ConnectionError;
  } else if (state.responseCode >= 400) {
    state.error = "HTTP " + std::to_string(state.responseCode);
    state.result = Result::ProtocolError;
  } else {
    state.result = Result::Success;
  }
  state.done.store(true, std::memory_order_release);
}

}  // namespace platform
#endif
