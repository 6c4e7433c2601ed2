#pragma once
// A fresh, empty folder under the system's temporary directory, unique to this process and call,
// removed with everything in it when its owner goes.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
 public:
  // `tag` names the folder so a leftover one tells which test made it.
  explicit TempDir(const std::string& tag) : _path(UniquePath(tag)) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  operator const std::filesystem::path&() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

 private:
  static std::filesystem::path UniquePath(const std::string& tag) {
    static std::atomic<int> calls{0};
    return std::filesystem::temp_directory_path() /
           ("icecream-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++calls));
  }

  std::filesystem::path _path;
};

}  // namespace testing_support
