// The input as a text label's markup.
#include "FuzzSupport.h"
#include "engine/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::Text(data, size);
  std::size_t shown = 0;
  for (const engine::RichSpan& span : engine::ParseRichText(text, engine::Color{})) shown += span.text.size();
  fuzz::Check(shown <= text.size());  // markup is only ever removed or shortened to a line break
  engine::ParseColorValue(text);
  return 0;
}
