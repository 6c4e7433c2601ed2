#pragma once
// In a browser some asset files arrive after the start: the page fetches a folder's pack the
// first time the program looks for one of its files (web/pre.js), and keeps it. Elsewhere every
// file is there from the start.
#include <filesystem>

namespace engine {

// True while `file` is one the page is still fetching (asking starts the fetch): the caller takes
// it as not there yet, reports nothing, and looks again later.
bool AwaitedFromPage(const std::filesystem::path& file);

// How many packs have arrived so far: what was made without their files (text without its font)
// is made again when this changes.
unsigned PageAssetArrivals();

}  // namespace engine
