#include "engine/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <cerrno>
#include <functional>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string OverLimit(std::uintmax_t size, std::uintmax_t maxBytes) {
  return "is " + std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes);
}

FileRead Failed(std::string why) { return {std::nullopt, false, std::move(why)}; }

class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return _fd; }

 private:
  int _fd;
};

}  // namespace

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer; what was
  // opened is then checked before a byte is read.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {std::nullopt, true, {}};
    return Failed(ErrnoText());
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return Failed(ErrnoText());
  if (!S_ISREG(info.st_mode)) return Failed("is " + KindOf(info.st_mode) + ", not a file");
  auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes) return Failed(OverLimit(size, maxBytes));

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(ErrnoText());
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return Failed(OverLimit(bytes.size() + n, maxBytes));
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {std::move(bytes), false, {}};
}

std::optional<std::string> ReadFile(const fs::path& path) { return ReadRegularFile(path).bytes; }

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

// A run that failed may have left anything at the temporary path. A regular file is truncated by
// the write; anything else is removed, or set aside when it holds something (a folder with files).
bool ClearTemporaryPath(const fs::path& temp) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(temp, ec);
  if (!fs::exists(status) || fs::is_regular_file(status)) return true;
  if (fs::remove(temp, ec)) return true;
  return !SetAside(temp).empty();
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view content) {
  std::error_code ec;
  // A file that already holds the content is on disk as wanted: writing and syncing it again
  // would only cost time (a save writes several files, most of them unchanged).
  if (!fs::is_symlink(path, ec) && ReadRegularFile(path, content.size()).bytes == content) return true;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp";
  if (!ClearTemporaryPath(temp) || !WriteAndSync(temp, content)) {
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
  PersistDataChanges();
  return true;
}

namespace {
// Puts what is at path at the first free "<path>.corrupt-<n>" with place. Counting has no ceiling,
// so this never fails for want of a free name.
fs::path ToFreeName(const fs::path& path, const std::function<void(const fs::path&, std::error_code&)>& place) {
  for (unsigned long long n = 1;; ++n) {
    fs::path target = path;
    target += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    place(target, ec);
    if (!ec) {
      PersistDataChanges();
      return target;
    }
    LogError("could not set aside " + path.string() + ": " + ec.message());
    return {};
  }
}
}  // namespace

fs::path SetAside(const fs::path& path) {
  return ToFreeName(path, [&](const fs::path& target, std::error_code& ec) { fs::rename(path, target, ec); });
}

fs::path KeepAside(const fs::path& path) {
  return ToFreeName(path, [&](const fs::path& target, std::error_code& ec) {
    fs::create_hard_link(path, target, ec);
    if (ec) fs::copy_file(path, target, ec);
    if (!ec) SyncFolder(path.parent_path());
  });
}

#if defined(__EMSCRIPTEN__)
// The page's script (web/pre.js) coalesces the requests into one copy at a time.
void PersistDataChanges() {
  EM_ASM({
    if (Module.icecreamPersist) Module.icecreamPersist();
  });
}
#else
void PersistDataChanges() {}
#endif

}  // namespace engine
