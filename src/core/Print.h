#pragma once
// The framework's console log. Each line goes to the engine's log (stderr) with the rich-text
// colour markup "<color=NAME>text</color>": Info in cyan, Warn in yellow, Error in red, plain Log
// without colour. In the release configuration (ZELMO_DEVELOPMENT not set) every output operation
// is empty: callers still form their messages, nothing is written.
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zelmo {

#if defined(ZELMO_DEVELOPMENT) && ZELMO_DEVELOPMENT
inline constexpr bool kDevelopment = true;
#else
inline constexpr bool kDevelopment = false;
#endif

class Print {
 public:
  // One coloured piece of a log line.
  struct Txt {
    std::string Text;
    std::string Color = "white";

    template <class V>
    Txt(const V& value, std::string color = "white") : Text(ToText(value)), Color(std::move(color)) {}  // NOLINT
    // "<color={Color}>{Text}</color>"
    std::string GetText() const { return "<color=" + Color + ">" + Text + "</color>"; }
  };

  // Returns the colour name of a level; one per level, reused.
  using ColorProvider = const char* (*)();

  // The values' string forms joined by blanks, in the provider's colour.
  template <class... V>
  static void Log(ColorProvider color, const V&... values) {
    if constexpr (kDevelopment) Write(Level::Plain, Txt(Join(values...), color()).GetText());
  }
  // The values' string forms joined by blanks, without colour.
  template <class... V>
  static void Log(const V&... values) {
    if constexpr (kDevelopment) Write(Level::Plain, Join(values...));
  }
  // The pieces' markup, side by side.
  static void Log(std::initializer_list<Txt> pieces) {
    if constexpr (kDevelopment) {
      std::string line;
      for (const Txt& piece : pieces) line += piece.GetText();
      Write(Level::Plain, line);
    }
  }

  template <class... V>
  static void Info(const V&... values) {
    if constexpr (kDevelopment) Write(Level::Info, Txt(Join(values...), InfoColor()).GetText());
  }
  template <class... V>
  static void Warn(const V&... values) {
    if constexpr (kDevelopment) Write(Level::Warn, Txt(Join(values...), WarnColor()).GetText());
  }
  template <class... V>
  static void Error(const V&... values) {
    if constexpr (kDevelopment) Write(Level::Error, Txt(Join(values...), ErrorColor()).GetText());
  }

  static const char* InfoColor() { return "cyan"; }
  static const char* WarnColor() { return "yellow"; }
  static const char* ErrorColor() { return "red"; }

  // The string form of a value as the log shows it (bools as true/false).
  template <class V>
  static std::string ToText(const V& value) {
    if constexpr (std::is_convertible_v<const V&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      std::ostringstream out;
      out << std::boolalpha << value;
      return out.str();
    }
  }

 private:
  enum class Level { Plain, Info, Warn, Error };
  static void Write(Level level, const std::string& line);

  template <class... V>
  static std::string Join(const V&... values) {
    std::string out;
    bool first = true;
    ((out += first ? "" : " ", out += ToText(values), first = false), ...);
    return out;
  }
};

}  // namespace Zelmo
