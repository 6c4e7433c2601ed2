#pragma once
// Upper-casing of the game's display texts. Only Latin letters change: the Chinese parts of the
// texts (UTF-8) pass through byte for byte.
#include <string>

namespace Kuv::Cook {

struct KCTextCase {
  static std::string ToUpper(std::string text) {
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
  }
};

}  // namespace Kuv::Cook
