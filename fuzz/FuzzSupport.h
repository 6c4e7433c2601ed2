#pragma once
// What the fuzz targets share: the input as text, a quiet log, and scratch folders that the
// readers under test find their files in, as the game does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "support/TempDir.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Fails the run: libFuzzer and the replay both report an abort with the input that caused it.
inline void Check(bool holds) {
  if (!holds) std::abort();
}

// Readers report every bad input; writing those lines would be most of the time spent.
inline void QuietLog() {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

// A folder emptied before each input, so what one input leaves (set-aside copies) cannot change
// how the next is read.
class Scratch {
 public:
  explicit Scratch(const std::string& tag) : _dir(tag) {}

  const std::filesystem::path& Fresh() {
    std::error_code ec;
    std::filesystem::remove_all(_dir.Path(), ec);
    std::filesystem::create_directories(_dir.Path(), ec);
    return _dir.Path();
  }

 private:
  testing_support::TempDir _dir;
};

// A world headless over an asset folder of its own: Put writes one asset and forgets what was
// cached, so each input is loaded as a packed resource is.
class AssetWorld {
 public:
  explicit AssetWorld(const std::string& tag)
      : _root(tag), _world(engine::WorldOptions{_root / "assets", _root / "data", {1280, 720}}) {
    QuietLog();
  }

  engine::World& World() { return _world; }
  // The world's persistent data folder, emptied: what one input left cannot change the next.
  const std::filesystem::path& FreshData() {
    std::error_code ec;
    std::filesystem::remove_all(_world.PersistentDataPath(), ec);
    std::filesystem::create_directories(_world.PersistentDataPath(), ec);
    return _world.PersistentDataPath();
  }
  engine::Resources& Resources() { return _world.GetResources(); }

  // Writes "<assets>/<relative>" with the input's bytes.
  void Put(const std::filesystem::path& relative, std::string_view bytes) {
    Resources().ClearCache();
    std::filesystem::path file = _root / "assets" / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    Check(engine::WriteFileAtomic(file, bytes));
  }

 private:
  testing_support::TempDir _root;
  engine::World _world;
};

// Reading back what a reader saved: the record must come back whole, with no value falling back.
template <class T>
void CheckRoundTrip(const T& record) {
  std::string saved = engine::ToJson(record);
  engine::JsonRecordRead<T> again = engine::ReadJsonRecord<T>(saved, "saved record");
  Check(again.record.has_value() && again.fallbacks == 0);
  Check(engine::ToJson(*again.record) == saved);
}

}  // namespace fuzz
