#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, so text from any file can be
// laid out without stopping.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
// The same into out, whose storage is reused (text laid out again and again allocates nothing).
void DecodeUtf8(std::string_view text, std::u32string& out);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
