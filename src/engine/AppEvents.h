#pragma once
// What the platform reports about the program itself, beside the pointer stream: a back request
// (Escape, a phone's back key), focus lost and regained, and the program quitting. The SDL loop
// raises them; the framework and the game subscribe, so the engine knows nothing of what they do.
//
// A scene answers a back request by adding a handler while it is shown and removing it when it
// goes; a handler returns true when it did something (closed a pop-up, paused play):
//
//   _backId = world.GetAppEvents().AddBackHandler([this] { return ClosePopup(); });
//   ...
//   world.GetAppEvents().RemoveBackHandler(_backId);
//
// The newest handler is asked first, so a pop-up answers before the screen under it. A request
// nobody answers does nothing: the program quits only where a handler decides so (RequestQuit).
// Something that answers only while it shows holds a ScopedBackHandler: Set when it shows, Clear
// when it has gone.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Event.h"

namespace engine {

class AppEvents {
 public:
  using Id = std::uint64_t;

  Id AddBackHandler(std::function<bool()> handler);
  void RemoveBackHandler(Id id);
  // A gate that returns true says "not now" (a fade, an advert): back requests are dropped while
  // any gate is closed.
  Id AddBackGate(std::function<bool()> busy);
  void RemoveBackGate(Id id);
  // Asks the handlers, newest first, until one answers; true when one did.
  bool RequestBack();

  bool HasFocus() const { return _focused; }
  // Raises onFocusChanged when the focus really changes.
  void SetFocus(bool focused);
  Event<bool> onFocusChanged;

  // Asks the program to stop after the current frame (the loop reads IsQuitRequested).
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  // Raised once as the program quits, before the world is torn down.
  void Quit();
  Event<> onQuit;

 private:
  struct Entry {
    Id id;
    std::function<bool()> run;
  };
  Id Add(std::vector<Entry>& list, std::function<bool()> run);
  static void Remove(std::vector<Entry>& list, Id id);

  std::vector<Entry> _backHandlers;
  std::vector<Entry> _backGates;
  Id _nextId = 1;
  bool _focused = true;
  bool _quit = false;
  bool _quitRequested = false;
};

// A back handler held while its owner shows. Set adds it as the newest (replacing one it held);
// Clear, or the holder's end, removes it.
class ScopedBackHandler {
 public:
  ScopedBackHandler() = default;
  ScopedBackHandler(const ScopedBackHandler&) = delete;
  ScopedBackHandler& operator=(const ScopedBackHandler&) = delete;
  ~ScopedBackHandler() { Clear(); }

  void Set(AppEvents& events, std::function<bool()> handler);
  void Clear();
  bool IsSet() const { return _events != nullptr; }

 private:
  AppEvents* _events = nullptr;
  AppEvents::Id _id = 0;
};

}  // namespace engine
