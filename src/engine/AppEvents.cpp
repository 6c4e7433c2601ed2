/*
 * Keeps handlers and gates for back requests in two lists of the same shape, and passes on focus
 * changes and quitting as events. RequestBack asks the gates first; if none is closed, it walks
 * the handlers from the newest to the oldest and stops at the first that answers.
 */
#include "engine/AppEvents.h"

#include <algorithm>

namespace engine {

// Both lists draw on one counter, so an id is never shared between a handler and a gate.
AppEvents::Id AppEvents::Add(std::vector<Entry>& list, std::function<bool()> run) {
  list.push_back({_nextId, std::move(run)});
  return _nextId++;
}

void AppEvents::Remove(std::vector<Entry>& list, Id id) {
  std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

AppEvents::Id AppEvents::AddBackHandler(std::function<bool()> handler) {
  return Add(_backHandlers, std::move(handler));
}
void AppEvents::RemoveBackHandler(Id id) { Remove(_backHandlers, id); }
AppEvents::Id AppEvents::AddBackGate(std::function<bool()> busy) { return Add(_backGates, std::move(busy)); }
void AppEvents::RemoveBackGate(Id id) { Remove(_backGates, id); }

bool AppEvents::RequestBack() {
  if (std::any_of(_backGates.begin(), _backGates.end(), [](const Entry& gate) { return gate.run(); })) return false;
  // A snapshot: a handler may add or remove handlers (open or close a pop-up) while it answers.
  auto handlers = _backHandlers;
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
    if (it->run()) return true;
  return false;
}

void ScopedBackHandler::Set(AppEvents& events, std::function<bool()> handler) {
  // Drops the old handler first, so the new one is added as the newest. The AppEvents must outlive
  // the registration, as Clear calls back into it.
  Clear();
  _events = &events;
  _id = events.AddBackHandler(std::move(handler));
}

void ScopedBackHandler::Clear() {
  if (!_events) return;
  _events->RemoveBackHandler(_id);
  _events = nullptr;
}

void AppEvents::SetFocus(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  onFocusChanged.Invoke(focused);
}

void AppEvents::Quit() {
  if (_quit) return;
  // Set before the event, so a subscriber that calls Quit again does not raise it twice.
  _quit = true;
  onQuit.Invoke();
}

}  // namespace engine
