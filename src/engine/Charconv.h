#pragma once
// std::from_chars, for floating-point values too. The WebAssembly toolchain's C++ library reads
// only integers with it; there ReadFloatChars stands in.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

// Reads a float or double as std::from_chars does (general format): no leading blanks, no '+',
// a hexadecimal prefix read as the "0" before it, a value too large or too small for T refused and
// left alone. strtold does the reading, on a bounded copy.
template <class T>
std::from_chars_result ReadFloatChars(const char* first, const char* last, T& value) {
  std::string copy(first, last);
  if (copy.empty() || copy[0] == '+' || std::isspace(static_cast<unsigned char>(copy[0])))
    return {first, std::errc::invalid_argument};
  // from_chars stops before an 'x' (and strtold would read "0x1p3" as hexadecimal); no number
  // in the general format holds one.
  copy.resize(copy.find_first_of("xX") == std::string::npos ? copy.size() : copy.find_first_of("xX"));
  char* end = nullptr;
  const long double read = std::strtold(copy.c_str(), &end);
  if (end == copy.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - copy.c_str());
  const bool underflow = read != 0 && static_cast<T>(read) == 0;
  if (underflow || (std::isfinite(read) && std::fabs(read) > std::numeric_limits<T>::max()))
    return {stop, std::errc::result_out_of_range};
  value = static_cast<T>(read);
  return {stop, std::errc()};
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>)
    return ReadFloatChars(first, last, value);
  else
#endif
    return std::from_chars(first, last, value);
}

}  // namespace engine
