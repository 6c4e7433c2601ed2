#pragma once
// String helpers. Texts are UTF-8; operations that speak of characters (Last, Ellipsis, Shuffle)
// work on whole code points so a Chinese text is never cut inside a character (malformed bytes
// read as U+FFFD).
#include <string>
#include <string_view>
#include <vector>

namespace Zelmo {

class StringExt {
 public:
  // Same length and equal ignoring case.
  static bool IsEqual(std::string_view a, std::string_view b);
  // CompareStandard(s, o) for any o.
  static bool EqualsMulti(std::string_view s, std::initializer_list<std::string_view> others);
  // Equal after Standardize of both: how ids (flavours, pool ids) are matched.
  static bool CompareStandard(std::string_view a, std::string_view b);
  // Trimmed and lower-cased; an empty text is returned unchanged.
  static std::string Standardize(std::string_view s);
  static std::string Trim(std::string_view s);
  static std::string ToLower(std::string_view s);

  // Every " " replaced by "_" (and lower-cased).
  static std::string ToUnderscore(std::string_view s);
  static std::string ToUnderscoreLower(std::string_view s);
  // Splits at separator, upper-cases the first character of each part, joins with replaceWith.
  static std::string Capitalize(std::string_view s, char separator = ' ', std::string_view replaceWith = " ");
  template <class... P>
  static std::string Concat(const P&... parts) {
    std::string out;
    ((out += parts), ...);
    return out;
  }
  // The characters in random order; SplitAndShuffle shuffles each part and keeps the separators.
  static std::string Shuffle(std::string_view s);
  static std::string SplitAndShuffle(std::string_view s, char separator);
  // ch put at count distinct random positions.
  static std::string ReplaceRandom(std::string_view s, int count, char ch);

  static int CountChar(std::string_view s, char ch);
  static bool IsEmpty(std::string_view s) { return s.empty(); }
  // The last character as a text; empty for an empty text.
  static std::string Last(std::string_view s);
  // The decimal digits of s in order, read as one number; -1 when there are none or they do not
  // fit an int.
  static int ExtractNumbers(std::string_view s);
  static bool EndsWithMulti(std::string_view s, std::initializer_list<std::string_view> candidates);
  static bool ContainsDigit(std::string_view s);
  // When s has a digit: all digits removed, then trimmed; otherwise s unchanged.
  static std::string RemoveDigit(std::string_view s);
  // Keeps letters and white space, then trims.
  static std::string RemoveNonLetters(std::string_view s);
  // Keeps digits, then trims.
  static std::string RemoveNonDigit(std::string_view s);
  static std::vector<std::string> Split(std::string_view s, char separator);
  static std::string FirstSplit(std::string_view s, char separator);
  static std::string LastSplit(std::string_view s, char separator);
  static std::string Flatten(const std::vector<std::string>& strings, std::string_view separator);
  // s when shorter than maxLength characters; otherwise its first maxLength characters and "...".
  static std::string Ellipsis(std::string_view s, int maxLength);
  // A uniformly random letter a-z.
  static std::string GetRandomLetter();
  // Every occurrence of each character of chars replaced by with.
  static std::string ReplaceAll(std::string_view s, std::string_view chars, std::string_view with);
  // A random 16-byte id in Base64 without "/", "+" and "=".
  static std::string ShortGuid();

  // The UTF-8 code points of s, each as its own text.
  static std::vector<std::string> Characters(std::string_view s);
};

}  // namespace Zelmo
