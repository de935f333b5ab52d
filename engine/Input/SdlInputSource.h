#pragma once
// The input source of a window: SDL's finger, mouse and key events, taken
// from the platform's event hook. Finger positions (0..1 of the window) and
// mouse positions (window coordinates) are turned into screen pixels from the
// bottom-left corner; mouse events that SDL makes up from touches are dropped
// (the fingers arrive on their own). Android's back key reads as Escape.
#include <vector>

#include "engine/Input/InputSource.h"

union SDL_Event;

namespace engine {

class Platform;

class SdlInputSource final : public InputSource {
 public:
  explicit SdlInputSource(Platform& platform);
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void Poll(std::vector<InputEvent>& out) override;
  std::string_view Kind() const override { return "sdl"; }
  bool MousePresent() const override { return true; }

  // Turns one SDL event into input events (public for tests).
  void Handle(const SDL_Event& event);

 private:
  Vector2 FromWindow(float x, float y) const;
  Platform* _platform;
  int _listener = 0;
  std::vector<InputEvent> _pending;
};

}  // namespace engine
