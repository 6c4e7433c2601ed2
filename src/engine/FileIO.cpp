#include "engine/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <cerrno>
#include <functional>
#include <new>
#include <system_error>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(int error = errno) { return std::error_code(error, std::generic_category()).message(); }

std::string KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string OverLimit(std::uintmax_t size, std::uintmax_t maxBytes) {
  return "is " + std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes);
}

FileRead Failed(std::string why) { return {std::nullopt, false, false, std::move(why)}; }
FileRead SystemFailed(std::string why) { return {std::nullopt, false, true, std::move(why)}; }

// Why path could not be opened: nothing there, something that is not a file (a link refused, a
// socket), or else an error of the system.
FileRead OpenFailed(const fs::path& path, int error) {
  if (error == ENOENT || error == ENOTDIR) return {std::nullopt, true, false, {}};
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return Failed("is " + KindOf(info.st_mode) + ", not a file");
  return SystemFailed(ErrnoText(error));
}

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

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, Links links) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer; what was
  // opened is then checked before a byte is read.
  int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  Descriptor file(::open(path.c_str(), flags));
  if (file.Get() < 0) return OpenFailed(path, errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return SystemFailed(ErrnoText());
  if (!S_ISREG(info.st_mode)) return Failed("is " + KindOf(info.st_mode) + ", not a file");
  auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes) return Failed(OverLimit(size, maxBytes));

  std::string bytes;
  try {
    bytes.reserve(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return SystemFailed(ErrnoText(ENOMEM));
  }
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemFailed(ErrnoText());
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return Failed(OverLimit(bytes.size() + n, maxBytes));
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {std::move(bytes), false, false, {}};
}

FileRead ReadDataFile(const fs::path& path) {
  FileRead file = ReadRegularFile(path, kDefaultMaxJsonBytes);
  if (file.held) {
    LogError(path.string() + ": " + file.error + "; it is left as it is and not written in this run");
  } else if (!file.bytes && !file.missing) {
    fs::path aside = SetAside(path);
    // What could not be moved away is kept as it is, like a file the system could not read.
    file.held = aside.empty();
    if (!aside.empty()) LogError(path.string() + ": " + file.error + "; it was set aside as " + aside.string());
  }
  return file;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  return ReadRegularFile(path, kMaxAssetBytes, Links::Follow).bytes;
}

namespace {
bool WriteAll(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A run that failed, or someone else, may have left anything at a temporary path: a file, a link
// (hard or symbolic) to a file elsewhere, a folder. It is removed, never written through; a folder
// that holds something is set aside.
bool ClearTemporaryPath(const fs::path& temp) {
  if (::unlink(temp.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(temp, ec)) && fs::remove(temp, ec)) return true;
  return !SetAside(temp).empty();
}

// A new file at temp holding content, synced. Created exclusively, so it is this file and no other.
bool WriteFresh(const fs::path& temp, std::string_view content) {
  if (!ClearTemporaryPath(temp)) return false;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// Puts a new file at path: fill makes it at the temporary path beside it, which is then renamed over
// path. Logs and returns false when either step fails; path is then as it was.
bool Replace(const fs::path& path, const std::function<bool(const fs::path& temp)>& fill) {
  std::error_code ec;
  fs::path temp = path;
  temp += ".tmp";
  if (!fill(temp)) {
    LogError("could not write " + temp.string() + ": " + ErrnoText());
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    LogError("could not replace " + path.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// The regular file at path, kept at copy as well: a second link to it, or a copy where the folder
// has no links. Nothing else (a link, a folder) is kept, and a copy that fails leaves copy as it was.
void KeepPreviousCopy(const fs::path& path, const fs::path& copy) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  Replace(copy, [&](const fs::path& temp) {
    if (!ClearTemporaryPath(temp)) return false;
    if (::link(path.c_str(), temp.c_str()) == 0) return true;
    std::error_code ec;
    return fs::copy_file(path, temp, ec);
  });
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view content, const fs::path& previousCopy) {
  // A file that already holds the content is on disk as wanted: writing and syncing it again
  // would only cost time (a save writes several files, most of them unchanged). A link never is.
  if (ReadRegularFile(path, content.size()).bytes == content) return true;
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (!previousCopy.empty()) KeepPreviousCopy(path, previousCopy);
  if (!Replace(path, [&](const fs::path& temp) { return WriteFresh(temp, content); })) return false;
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
