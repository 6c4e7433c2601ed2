#pragma once
// Plays a character's talks: the talk's sound once and its mouth frames one after another, each
// for a duration drawn from its range. A plain object its owner ticks with Update(dt).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RangeData.h"
#include "core/Timer.h"
#include "engine/Sprite.h"

namespace Kuv {

class ISceneAudioController;

struct TalkAnimData {
  std::shared_ptr<engine::Sprite> sprite;  // one mouth frame
  Zelmo::RangeData duration;               // seconds the frame stays
};

struct TalkingData {
  std::string id;   // the sound to play, and the key of the talk
  std::string tag;  // the group: "greetings", "grateful", ...
  std::vector<TalkAnimData> anims;
};

class KuvTalkingController {
 public:
  std::function<void(const std::shared_ptr<engine::Sprite>&)> OnChangeSprite;
  std::function<void()> OnDone;  // the last frame of a talk has ended

  // sfx may be null: the mouth then moves without a voice.
  KuvTalkingController(const std::vector<TalkingData>& allData, ISceneAudioController* sfx);

  // Starts the talk of that id; false when there is none.
  bool Play(const std::string& id);
  // Starts one of the tag's talks picked uniformly; false when the tag has none.
  bool PlayRandomByTag(const std::string& tag);
  // The tag's talks in the order given, or nullptr.
  const std::vector<TalkingData>* GetFromTag(const std::string& tag) const;
  bool IsTalking() const { return _curPlaying != nullptr; }
  void Update(float dt);

 private:
  void Start(const TalkingData& talk);
  void ShowFrame();
  void NextFrame();

  std::map<std::string, TalkingData> _data;
  std::map<std::string, std::vector<TalkingData>> _tags;
  int _curIdx = 0;
  const TalkingData* _curPlaying = nullptr;
  std::optional<Zelmo::Chrono::Timer> _frameTimer;  // the shown frame's, kept in place: no allocation a frame
  ISceneAudioController* _sfx = nullptr;
};

}  // namespace Kuv
