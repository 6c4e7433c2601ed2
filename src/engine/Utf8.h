#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, so text from any file can be
// laid out without stopping.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
