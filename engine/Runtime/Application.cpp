/*
 * Holds the application-wide settings and the pause and quit state in one static object that all
 * the methods share. Pause and quit notices go the same way: the new state is stored, the loaded
 * scenes are told, then the registered listeners run. Nothing here takes a lock, so calls belong
 * on one thread.
 */
#include "engine/Runtime/Application.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Scene/Scene.h"

namespace engine {

namespace {
struct State {
  bool quitRequested = false;
  bool quitting = false;
  bool paused = false;
  bool focused = true;
  bool runInBackground = false;
  int targetFrameRate = 60;
  int vSyncCount = 0;
  bool keepScreenOn = false;
  bool fullyDrawnReported = false;
  // Both listener lists draw from this counter, so a pause listener and a quit listener don't
  // share an id.
  int nextId = 1;
  std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
  std::vector<std::pair<int, std::function<void()>>> quitListeners;
};

State& S() {
  static State state;
  return state;
}

template <class List>
bool IsListed(const List& list, int id) {
  return std::any_of(list.begin(), list.end(), [id](const auto& p) { return p.first == id; });
}

void ApplyScreenSaver() {
  // Before SDL's video subsystem is up the setting is only stored.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (S().keepScreenOn) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}
}  // namespace

void Application::Quit() {
  S().quitRequested = true;
}

bool Application::IsQuitRequested() {
  return S().quitRequested;
}

bool Application::IsQuitting() {
  return S().quitting;
}

void Application::NotifyQuit() {
  if (S().quitting) return;
  // Set before the callbacks run, so they see IsQuitting() as true and a nested NotifyQuit returns
  // at once.
  S().quitting = true;
  // Walks a copy of the list, because a callback may load or unload scenes and so change the
  // original.
  for (Scene* scene : std::vector<Scene*>(Scene::Loaded())) scene->BroadcastApplicationQuit();
  // A listener added during the pass is not in this copy and isn't called by it.
  auto listeners = S().quitListeners;  // listeners may add or remove listeners
  for (auto& [id, fn] : listeners) {
    if (!IsListed(S().quitListeners, id)) continue;  // removed by an earlier one
    try {
      fn();
    } catch (const std::exception& e) {
      // Logging the exception here lets the remaining listeners still run.
      Console::Exception(e);
    }
  }
}

bool Application::IsPaused() {
  return S().paused;
}

void Application::SetPaused(bool paused) {
  // Repeating the current state sends nothing, so listeners hear of changes only.
  if (S().paused == paused) return;
  S().paused = paused;
  for (Scene* scene : std::vector<Scene*>(Scene::Loaded())) scene->BroadcastApplicationPause(paused);
  auto listeners = S().pauseListeners;
  for (auto& [id, fn] : listeners) {
    if (!IsListed(S().pauseListeners, id)) continue;
    try {
      fn(paused);
    } catch (const std::exception& e) {
      Console::Exception(e);
    }
  }
}

bool Application::IsFocused() {
  return S().focused;
}

void Application::SetFocused(bool focused) {
  S().focused = focused;
}

bool Application::RunInBackground() {
  return S().runInBackground;
}

void Application::SetRunInBackground(bool run) {
  S().runInBackground = run;
}

int Application::TargetFrameRate() {
  return S().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
  S().targetFrameRate = fps;
}

int Application::VSyncCount() {
  return S().vSyncCount;
}

void Application::SetVSyncCount(int count) {
  S().vSyncCount = std::max(0, count);
}

bool Application::KeepScreenOn() {
  return S().keepScreenOn;
}

void Application::SetKeepScreenOn(bool keepOn) {
  S().keepScreenOn = keepOn;
  ApplyScreenSaver();
}

void Application::ReportFullyDrawn() {
  if (S().fullyDrawnReported) return;
  S().fullyDrawnReported = true;
  Console::Log("Reported fully drawn");
}

bool Application::IsFullyDrawnReported() {
  return S().fullyDrawnReported;
}

int Application::AddPauseListener(std::function<void(bool paused)> listener) {
  int id = S().nextId++;
  S().pauseListeners.emplace_back(id, std::move(listener));
  return id;
}

void Application::RemovePauseListener(int id) {
  auto& l = S().pauseListeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

int Application::AddQuitListener(std::function<void()> listener) {
  int id = S().nextId++;
  S().quitListeners.emplace_back(id, std::move(listener));
  return id;
}

void Application::RemoveQuitListener(int id) {
  auto& l = S().quitListeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

void Application::Reset() {
  // The id counter survives the reset. If ids 1 and 2 were given out, the next listener gets 3, so
  // an old holder that removes id 1 afterwards can't drop someone else's listener.
  int nextId = S().nextId;
  S() = State();
  S().nextId = nextId;
}

}  // namespace engine
