#include "platform/WebRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace platform {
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

bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, WebLimits limits) {
  InitCurlOnce();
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
  std::thread([state] { Run(*state); }).detach();
  return request;
}

WebRequest::~WebRequest() { _state->cancel = true; }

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
