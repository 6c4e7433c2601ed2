/*
 * Asks the web page whether a file is still on its way and counts the arrivals it reports; outside
 * a browser build nothing is awaited.
 */
#include "engine/PageAssets.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {
namespace {
unsigned g_arrivals = 0;
}

unsigned PageAssetArrivals() { return g_arrivals; }

#if defined(__EMSCRIPTEN__)
bool AwaitedFromPage(const std::filesystem::path& file) {
  // A page that defines no icecreamAwait gives 0, so the file counts as not awaited.
  return EM_ASM_INT({ return Module.icecreamAwait && Module.icecreamAwait(UTF8ToString($0)) ? 1 : 0; },
                    file.string().c_str()) != 0;
}
#else
bool AwaitedFromPage(const std::filesystem::path&) { return false; }
#endif

}  // namespace engine

#if defined(__EMSCRIPTEN__)
// The page, once a pack's files are in place.
extern "C" EMSCRIPTEN_KEEPALIVE void icecream_assets_arrived() { ++engine::g_arrivals; }
#endif
