#pragma once
// std::from_chars, for floating-point values too. The WebAssembly toolchain's C++ library reads
// only integers with it; there strtof reads a bounded copy instead, refusing what from_chars
// refuses (leading blanks, a '+' sign, hexadecimal).
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    std::string copy(first, last);
    const bool hex =
        copy.size() > 1 && (copy[0] == '0' || copy[0] == '-') && copy.find_first_of("xX") != std::string::npos;
    if (copy.empty() || copy[0] == '+' || std::isspace(static_cast<unsigned char>(copy[0])) || hex)
      return {first, std::errc::invalid_argument};
    char* end = nullptr;
    const long double read = std::strtold(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, std::errc::invalid_argument};
    value = static_cast<T>(read);
    return {first + (end - copy.c_str()), std::errc()};
  } else
#endif
    return std::from_chars(first, last, value);
}

}  // namespace engine
