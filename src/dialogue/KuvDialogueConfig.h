#pragma once
// The designers' dialogue texts, one model per language: each model a list of chunks shown one
// after another, each chunk the lines shown together. A JSON asset:
//
//   {"data": [{"langId": "en", "chunks": [{"texts": [{"text": "Hello!"}, {"text": "..."}]}]}]}
//
// A line may hold the text label's markup (<color=...>...</color>). Read it with
// Zelmo::ResourcesExt::LoadJSON<KuvDialogueConfig>(world, KuvDialogueConfig::DefaultPath).
#include <string>
#include <string_view>
#include <vector>

namespace Kuv {

struct KuvDialogueTextModel {
  std::string text;
  template <class V>
  void Fields(V& v) {
    v("text", text);
  }
};

struct KuvDialogueChunkModel {
  std::vector<KuvDialogueTextModel> texts;
  // The chunk's lines, as the typewriter takes them.
  std::vector<std::string> Lines() const;
  template <class V>
  void Fields(V& v) {
    v("texts", texts);
  }
};

struct KuvDialogueModel {
  std::string langId;
  std::vector<KuvDialogueChunkModel> chunks;
  template <class V>
  void Fields(V& v) {
    v("langId", langId);
    v("chunks", chunks);
  }
};

struct KuvDialogueConfig {
  static constexpr std::string_view DefaultPath = "config/KuvDialogueConfig";

  std::vector<KuvDialogueModel> data;

  // The first model whose langId matches lang under the standard comparison, or nullptr.
  const KuvDialogueModel* Find(std::string_view lang) const;

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

}  // namespace Kuv
