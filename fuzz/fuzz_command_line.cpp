// The input as the program's arguments, one per NUL-separated piece.
#include "FuzzSupport.h"
#include "scenes/GameCommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string_view text = fuzz::Text(data, size);
  // The bound is inclusive, so empty input still gives one empty argument, and "a" followed by a
  // NUL gives "a" and then "".
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  scenes::GameCommandLine result = scenes::ParseGameCommandLine(args);
  // The ranges are promised only for arguments that parsed without an error; frames may also be
  // left unset.
  if (result.error.empty()) {
    const engine::CommandLine& o = result.engine;
    fuzz::Check(o.dt > 0 && o.dt <= 1 && o.window.x >= 64 && o.window.y >= 64);
    fuzz::Check(!o.frames || *o.frames > 0);
  }
  return 0;
}
