#pragma once
// engine::Platform: owns the SDL window and the event pump.
//
// Windowed: SDL's video and events are initialised and a resizable landscape
// window is opened (1280x720 logical by default). Headless: no window and no
// video device; SDL is not initialised here at all (other systems may still
// initialise their own SDL subsystems). Destroying the Platform closes the
// window and shuts SDL down, so it is created first and destroyed last.
//
// Attach(loop) pumps events in the loop's Events phase: each SDL_Event goes
// to every listener in registration order; quit requests call
// Application::Quit(), minimise / restore and the background / foreground
// events call Application::SetPaused, focus changes Application::SetFocused,
// and a change of the window's size sets the screen's resolution to it (the
// picture is drawn at the window's size, never stretched).
// Renderer, input and audio take the window (Window()) and listen with
// AddEventListener.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Runtime/Loop.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class PlatformMode { Windowed, Headless };

struct PlatformOptions {
  PlatformMode mode = PlatformMode::Windowed;
  int width = 1280;
  int height = 720;
  std::string title = "Pantrydash";
  bool resizable = true;
};

class Platform {
 public:
  using EventListener = std::function<void(const SDL_Event& event)>;

  // Throws std::runtime_error when SDL or the window cannot be set up.
  explicit Platform(PlatformOptions options = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The live platform, or null.
  static Platform* Current();

  bool IsHeadless() const { return _options.mode == PlatformMode::Headless; }
  // Null when headless.
  SDL_Window* Window() const { return _window; }
  // The logical size the game lays out for (1280x720 by default).
  Vector2 LogicalSize() const {
    return {static_cast<float>(_options.width), static_cast<float>(_options.height)};
  }
  // The window's current size in screen coordinates (the screen's size when
  // headless).
  Vector2 WindowSize() const;

  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  // Polls every pending event and dispatches it. Headless: does nothing.
  void PumpEvents();
  // Handles one event as PumpEvents would (also for tests and injected events).
  void Dispatch(const SDL_Event& event);
  // Pumps events in the loop's Events phase (until the platform or the loop
  // is destroyed).
  void Attach(Loop& loop);

 private:
  PlatformOptions _options;
  SDL_Window* _window = nullptr;
  bool _sdlStarted = false;
  struct Listener {
    int id;
    EventListener fn;
  };
  std::vector<Listener> _listeners;
  int _nextListenerId = 1;
  int _dispatching = 0;
  Loop::Subscription _pump;
};

}  // namespace engine
