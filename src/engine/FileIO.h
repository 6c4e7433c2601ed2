#pragma once
// Whole-file reads and crash-safe writes for save files and preferences.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or nullopt when it cannot be read (missing, unreadable).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes content to a temporary file in the same folder, flushes it to disk and renames it over
// path, so a crash leaves either the old or the new file, never a truncated one. Creates missing
// folders. Returns false (and logs) on failure; the old file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// Moves a file that could not be understood aside ("name.corrupt-<n>") so it is neither lost nor
// overwritten. Returns the new path, or an empty path when the move failed.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace engine
