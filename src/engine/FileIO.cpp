#include "engine/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

namespace {
bool WriteAndSync(const fs::path& path, std::string_view content) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      ::close(fd);
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view content) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp";
  if (!WriteAndSync(temp, content)) {
    LogError("could not write " + temp.string());
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    LogError("could not replace " + path.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

fs::path SetAside(const fs::path& path) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path target = path;
    target += ".corrupt-" + std::to_string(n);
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    if (ec) break;
    return target;
  }
  LogError("could not set aside " + path.string());
  return {};
}

}  // namespace engine
