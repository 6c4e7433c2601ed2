#include "platform/OpenAddress.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/Log.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace platform {
namespace {
constexpr std::array<std::string_view, 5> kSchemes = {"http", "https", "market", "itms-apps", "itms-appss"};

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

bool IsOpenableAddress(std::string_view address) {
  std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon + 1 >= address.size()) return false;
  std::string scheme = Lower(address.substr(0, colon));
  if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return false;
  // A leading "-" would read as an option to the opener; blanks and controls have no place in an address.
  if (address[colon + 1] == '-') return false;
  return std::none_of(address.begin(), address.end(),
                      [](unsigned char c) { return c <= ' ' || c == 0x7F || c == '"' || c == '\\'; });
}

bool OpenAddress(std::string_view address, [[maybe_unused]] const std::string& opener) {
  if (address.empty()) return false;
  if (!IsOpenableAddress(address)) {
    engine::LogWarning("Refused to open an address that is not http, https or a store link");
    return false;
  }
  std::string target(address);
#if defined(__EMSCRIPTEN__)
  // A browser opens a tab only in answer to a tap: the page opens it now while the tap that got here
  // still counts, else inside the next one (web/pre.js).
  EM_ASM({ Module.icecreamOpen(UTF8ToString($0)); }, target.c_str());
  return true;
#else
  std::array<char*, 3> argv = {const_cast<char*>(opener.c_str()), target.data(), nullptr};
  pid_t pid = 0;
  if (int error = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ); error != 0) {
    engine::LogWarning("Could not start " + opener + ": " + std::strerror(error));
    return false;
  }
  // The opener returns quickly; reaping it off the main thread keeps it from lingering as a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
#endif
}

}  // namespace platform
