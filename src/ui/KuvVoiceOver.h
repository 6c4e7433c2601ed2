#pragma once
// A screen's spoken line: the recorded clips of locale keys, in the selected language, said on the
// game's voice channel. A screen keeps one, says its keys when its text appears and hushes it when
// the text goes; hushing never cuts a line that another screen has started since.
//
//   _voice.Say({"tutor_tap_cone"});   // when the panel shows the text
//   _voice.Hush();                    // when the panel hides it
#include <string>
#include <vector>

namespace Kuv {

class KuvVoiceOver {
 public:
  // Clips are looked up as "<selected language>/<key>" under the voice folder. Says nothing when
  // the app has no voice player or the voice is off.
  void Say(const std::vector<std::string>& keys);
  void Hush();
  // This line is being said now.
  bool IsSaying() const;

 private:
  int _ticket = 0;
};

}  // namespace Kuv
