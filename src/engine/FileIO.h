#pragma once
// Whole-file reads and crash-safe writes for save files and preferences.
//
// Every file is read through ReadRegularFile, which looks at what it opened and at its size
// before reading a byte. Every file is written fresh beside the old one and renamed over it, so
// a crash leaves the old file or the new one, and nothing is ever written through a link.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Larger than any asset packed with the app (the longest music is about 2.4 MB).
inline constexpr std::uintmax_t kMaxAssetBytes = 64u << 20;

struct FileRead {
  std::optional<std::string> bytes;  // the file's bytes, when it could be read
  bool missing = false;              // nothing at the path (not an error)
  // The file may well be whole but could not be read: an error of the system (no permission, too
  // many open files, I/O, memory), not of what it holds. It must be neither set aside nor written
  // over; its owner plays from what it has and writes nothing at the path for the rest of the run.
  bool held = false;
  std::string error;  // otherwise why not: "is a directory", too large, ...
};

// Whether a read goes through a symbolic link: assets may be installed as links, data files never
// are read through one (it could lead anywhere, or nowhere).
enum class Links { Follow, Refuse };

// Reads a regular file of at most maxBytes. Anything else at the path (a folder, a FIFO, a
// device, and with Links::Refuse a symbolic link) is reported without being read, so a read
// never waits on it; a file over maxBytes is refused before a byte is read.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, Links links = Links::Refuse);

// A file of the data folder, capped as a JSON record is (kDefaultMaxJsonBytes) and never read
// through a link. Content that is not a readable file (a link, a folder, a FIFO, a file over the
// cap) is set aside (logged); an error of the system is logged and leaves the file as it is, held
// (as is content that could not be set aside).
FileRead ReadDataFile(const std::filesystem::path& path);

// An asset's bytes (links followed, at most kMaxAssetBytes), or nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes content to a fresh temporary file in the same folder (whatever was at the temporary path
// is removed first, and the new one is created exclusively), flushes it to disk and renames it over
// path, so a crash leaves either the old or the new file, never a truncated one, and no link at
// either path is written through. Creates missing folders. With previousCopy, the regular file at
// path is first kept there (replaced the same way): the last good copy of a save. Returns false
// (and logs) on failure; the old file is then untouched. A regular file that already holds the
// content is left as it is.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     const std::filesystem::path& previousCopy = {});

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
