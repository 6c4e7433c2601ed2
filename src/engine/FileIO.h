#pragma once
// Whole-file reads and crash-safe writes for save files and preferences.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
  std::optional<std::string> bytes;  // the file's bytes, when it could be read
  bool missing = false;              // nothing at the path (not an error)
  std::string error;                 // otherwise why not: "is a directory", too large, ...
};

// Reads a regular file of at most maxBytes. Anything else at the path (a folder, a FIFO, a
// device) is reported without being opened for reading, so a read never waits on it.
FileRead ReadRegularFile(const std::filesystem::path& path,
                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// The file's bytes, or nullopt when it cannot be read (missing, not a regular file, unreadable).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes content to a temporary file in the same folder, flushes it to disk and renames it over
// path, so a crash leaves either the old or the new file, never a truncated one. Creates missing
// folders; clears whatever a failed run left at the temporary path. Returns false (and logs) on
// failure; the old file is then untouched. A regular file that already holds content is left as it
// is.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// Moves whatever is at path (a file that could not be understood, a folder) aside to the first free
// "name.corrupt-<n>", so it is neither lost nor overwritten. Returns the new path, or an empty path
// (logged) when the move failed.
std::filesystem::path SetAside(const std::filesystem::path& path);
// The same, but the file also stays at path (a second link to it, or a copy where links are not
// to be had) until whatever replaces it is written: for a file still read in part.
std::filesystem::path KeepAside(const std::filesystem::path& path);

// In a browser the data folder lives in memory and is copied to the browser's storage: this
// schedules that copy after a change to it (the writes above do it themselves). Elsewhere files
// are already on disk and this does nothing.
void PersistDataChanges();

}  // namespace engine
