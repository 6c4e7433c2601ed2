/*
 * Compares, cleans, splits, shuffles and rebuilds texts. Standardize underlies the tolerant
 * comparisons, while Split, Characters and Flatten underlie the methods that take a text apart and
 * join it again. Case, space and digit tests look at single bytes; methods that go through
 * Characters handle whole code points instead. Inputs are never changed: results are new strings,
 * numbers or flags.
 */
#include "core/StringExt.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "core/ListExt.h"
#include "core/MathExtensions.h"
#include "engine/Utf8.h"

namespace Zelmo {
namespace {
// The cast matters: bytes of multi-byte characters can be negative as char, and std::isspace is
// undefined for such values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII letters and any byte of a multi-byte UTF-8 character (letters of other scripts).
bool IsLetter(char c) {
  // Lead and continuation bytes of a multi-byte character both have the top bit set, so a filter
  // using this test keeps or drops such a character as a whole.
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || (static_cast<unsigned char>(c) & 0x80);
}
}  // namespace

bool StringExt::IsEqual(std::string_view a, std::string_view b) {
  // Lower-casing maps byte to byte and keeps the length, so texts of different size can be refused
  // before two copies are made.
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool StringExt::EqualsMulti(std::string_view s, std::initializer_list<std::string_view> others) {
  return std::any_of(others.begin(), others.end(), [s](std::string_view o) { return CompareStandard(s, o); });
}

bool StringExt::CompareStandard(std::string_view a, std::string_view b) { return Standardize(a) == Standardize(b); }

std::string StringExt::Trim(std::string_view s) {
  // begin and end bound a half-open range. For a text of spaces only, begin runs up to end, the
  // second loop does nothing and the result is empty.
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsSpace(s[begin])) ++begin;
  while (end > begin && IsSpace(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

std::string StringExt::ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string StringExt::Standardize(std::string_view s) { return s.empty() ? std::string() : ToLower(Trim(s)); }

std::string StringExt::ToUnderscore(std::string_view s) {
  std::string out(s);
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

std::string StringExt::ToUnderscoreLower(std::string_view s) { return ToLower(ToUnderscore(s)); }

std::vector<std::string> StringExt::Split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The loop runs one step past the last byte to emit the final part, and the size test must
  // precede s[i]. "a,,b" gives "a", "" and "b"; an empty text gives one empty part, so the result
  // always has at least one element.
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == separator) {
      parts.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

std::string StringExt::Capitalize(std::string_view s, char separator, std::string_view replaceWith) {
  std::vector<std::string> parts = Split(s, separator);
  // Empty parts are left alone, which guards part[0] and lets repeated separators survive: two
  // spaces between words are still two after joining with a space.
  for (std::string& part : parts)
    if (!part.empty()) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
  return Flatten(parts, replaceWith);
}

std::vector<std::string> StringExt::Characters(std::string_view s) {
  std::vector<std::string> chars;
  // Each code point is decoded and then encoded again into its own string, so one element may hold
  // several bytes.
  for (char32_t c : engine::DecodeUtf8(s)) {
    chars.emplace_back();
    engine::AppendUtf8(chars.back(), c);
  }
  return chars;
}

std::string StringExt::Shuffle(std::string_view s) {
  std::vector<std::string> chars = Characters(s);
  ListExt::Shuffle(chars);
  return Flatten(chars, "");
}

std::string StringExt::SplitAndShuffle(std::string_view s, char separator) {
  std::vector<std::string> parts = Split(s, separator);
  // Parts keep their order and characters stay within their part: "ab-cd" may become "ba-dc" but
  // never "ca-bd".
  for (std::string& part : parts) part = Shuffle(part);
  return Flatten(parts, std::string(1, separator));
}

std::string StringExt::ReplaceRandom(std::string_view s, int count, char ch) {
  std::string out(s);
  for (int position : MathExtensions::GetUniqueRandomValue(0, static_cast<int>(out.size()), count))
    out[static_cast<std::size_t>(position)] = ch;
  return out;
}

int StringExt::CountChar(std::string_view s, char ch) { return static_cast<int>(std::count(s.begin(), s.end(), ch)); }

std::string StringExt::Last(std::string_view s) {
  std::vector<std::string> chars = Characters(s);
  return chars.empty() ? std::string() : chars.back();
}

int StringExt::ExtractNumbers(std::string_view s) {
  long long value = 0;
  bool any = false;
  for (char c : s) {
    // Other characters are skipped rather than ending the number, so "cone_1 x20" gives 120.
    if (!IsDigit(c)) continue;
    any = true;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps value within int range before the next multiplication, so the
    // long long cannot overflow however long the text is.
    if (value > INT_MAX) return -1;  // too many digits for a number: no number
  }
  return any ? static_cast<int>(value) : -1;
}

bool StringExt::EndsWithMulti(std::string_view s, std::initializer_list<std::string_view> candidates) {
  return std::any_of(candidates.begin(), candidates.end(), [s](std::string_view c) { return s.ends_with(c); });
}

bool StringExt::ContainsDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), IsDigit); }

std::string StringExt::RemoveDigit(std::string_view s) {
  // Without this return a text with no digits would be trimmed as well; only texts that lose a
  // digit also lose their outer spaces.
  if (!ContainsDigit(s)) return std::string(s);
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return !IsDigit(c); });
  return Trim(out);
}

std::string StringExt::RemoveNonLetters(std::string_view s) {
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return IsLetter(c) || IsSpace(c); });
  return Trim(out);
}

std::string StringExt::RemoveNonDigit(std::string_view s) {
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), IsDigit);
  return Trim(out);
}

// Split never returns an empty list, so front() here and back() in LastSplit are valid; a text
// without the separator comes back whole from both.
std::string StringExt::FirstSplit(std::string_view s, char separator) { return Split(s, separator).front(); }

std::string StringExt::LastSplit(std::string_view s, char separator) { return Split(s, separator).back(); }

std::string StringExt::Flatten(const std::vector<std::string>& strings, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < strings.size(); ++i) {
    // The separator goes before each element but the first, so none trails and an empty list gives
    // an empty text.
    if (i) out += separator;
    out += strings[i];
  }
  return out;
}

std::string StringExt::Ellipsis(std::string_view s, int maxLength) {
  std::vector<std::string> chars = Characters(s);
  // A negative maxLength means no limit. Length is counted in code points and the dots come on top
  // of it: "vanilla" with 3 gives "van...".
  if (maxLength < 0 || static_cast<int>(chars.size()) < maxLength) return std::string(s);
  chars.resize(static_cast<std::size_t>(maxLength));
  return Flatten(chars, "") + "...";
}

std::string StringExt::GetRandomLetter() {
  return std::string(1, static_cast<char>('a' + MathExtensions::GetRandom().Next(0, 26)));
}

std::string StringExt::ReplaceAll(std::string_view s, std::string_view chars, std::string_view with) {
  std::string out;
  for (char c : s) {
    // chars is a set of single bytes, not a sequence to match, and an empty replacement deletes
    // each hit.
    if (chars.find(c) != std::string_view::npos)
      out += with;
    else
      out += c;
  }
  return out;
}

std::string StringExt::ShortGuid() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  unsigned char bytes[16];
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(MathExtensions::GetRandom().Next(0, 256));
  bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0F) | 0x40);  // version 4 (random)
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // standard variant
  std::string base64;
  // Three bytes form 24 bits, read as four 6-bit alphabet indexes from the top. Sixteen bytes make
  // five full groups and one leftover byte.
  for (int i = 0; i < 16; i += 3) {
    unsigned chunk = static_cast<unsigned>(bytes[i]) << 16;
    if (i + 1 < 16) chunk |= static_cast<unsigned>(bytes[i + 1]) << 8;
    if (i + 2 < 16) chunk |= bytes[i + 2];
    // A group of n bytes needs n + 1 digits: 4 for a full group, 2 for the last one at i = 15, so
    // 5 * 4 + 2 = 22 digits in all.
    int produced = std::min(16 - i, 3) + 1;
    for (int k = 0; k < produced; ++k) base64 += kAlphabet[(chunk >> (18 - 6 * k)) & 0x3F];
  }
  // Dropping "/" and "+" makes the length vary: 22 characters at most, fewer when either was
  // drawn. Do not rely on a fixed width.
  return ReplaceAll(base64, "/+=", "");
}

}  // namespace Zelmo
