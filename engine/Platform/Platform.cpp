/*
 * Opens the SDL window, turns SDL events into application and screen state, and passes them on to
 * listeners. Attach makes the loop call PumpEvents, which drains SDL's queue through Dispatch.
 * Dispatch updates the engine's state first and calls the listeners after that, so they see the
 * new pause state or screen size. Listeners may add or remove listeners while it runs; removals
 * are only marked until the outermost dispatch has ended.
 */
#include "engine/Platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Core/Console.h"
#include "engine/Render/Screen.h"
#include "engine/Runtime/Application.h"

namespace engine {

namespace {
Platform* g_current = nullptr;
}  // namespace

Platform::Platform(PlatformOptions options) : _options(std::move(options)) {
  if (_options.mode == PlatformMode::Windowed) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    }
    _sdlStarted = true;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (_options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _options.width, _options.height, flags);
    if (_window == nullptr) {
      // A constructor that throws gets no destructor call, so SDL is shut down here. The message
      // is copied first, before the shutdown can change SDL's error text.
      std::string error = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      SDL_Quit();
      throw std::runtime_error("the window could not be opened: " + error);
    }
    // SDL turns the screen saver off by default; follow the app's setting.
    Application::SetKeepScreenOn(Application::KeepScreenOn());
  }
  // Set last, so that a failed construction does not leave a pointer to a dead object.
  g_current = this;
}

Platform::~Platform() {
  // The subscribed callback captures this, so it is dropped before the window and SDL go away.
  _pump.Reset();
  // A platform made later may have taken the slot; it stays current when this one ends.
  if (g_current == this) g_current = nullptr;
  if (_window != nullptr) SDL_DestroyWindow(_window);
  if (_sdlStarted) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
  }
}

Platform* Platform::Current() {
  return g_current;
}

Vector2 Platform::WindowSize() const {
  if (_window == nullptr) return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

int Platform::AddEventListener(EventListener listener) {
  // Ids start at 1 and count up, which leaves 0 free to mark a removed listener.
  int id = _nextListenerId++;
  _listeners.push_back({id, std::move(listener)});
  return id;
}

void Platform::RemoveEventListener(int id) {
  for (auto& l : _listeners) {
    if (l.id == id) l.id = 0;  // erased when no dispatch runs
  }
  // Erasing during a dispatch would shift the slots under its index, so a marked entry then stays
  // until the sweep at the end of Dispatch. An unknown id changes nothing.
  if (_dispatching == 0) {
    _listeners.erase(
        std::remove_if(_listeners.begin(), _listeners.end(), [](const Listener& l) { return l.id == 0; }),
        _listeners.end());
  }
}

void Platform::PumpEvents() {
  if (IsHeadless()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Dispatch(event);
}

void Platform::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Application::SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Application::SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          Application::SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          Application::SetPaused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Application::SetFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Application::SetFocused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Application::Quit();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The screen takes the window's size: pixels stay square, and the
          // cameras and canvases fit it as at a start with that size.
          Screen::SetResolution(event.window.data1, event.window.data2, Screen::FullScreen());
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  // A depth count and not a flag, since a listener may itself call Dispatch; the inner call must
  // not sweep the list the outer one is still walking.
  ++_dispatching;
  // Listeners added during the dispatch wait for the next event; the vector
  // may grow, so index it and copy nothing.
  size_t n = _listeners.size();
  for (size_t i = 0; i < n; ++i) {
    if (_listeners[i].id == 0) continue;
    // The copy also keeps the running function in place when it adds a listener and the vector
    // moves its elements.
    EventListener fn = _listeners[i].fn;  // survives its own removal
    try {
      fn(event);
    } catch (const std::exception& e) {
      // An exception derived from std::exception is reported here, so the remaining listeners
      // still get the event.
      Console::Exception(e);
    }
  }
  --_dispatching;
  if (_dispatching == 0) {
    _listeners.erase(
        std::remove_if(_listeners.begin(), _listeners.end(), [](const Listener& l) { return l.id == 0; }),
        _listeners.end());
  }
}

void Platform::Attach(Loop& loop) {
  _pump = loop.Subscribe(
      LoopPhase::Events, [this] { PumpEvents(); }, -1000);
}

}  // namespace engine
