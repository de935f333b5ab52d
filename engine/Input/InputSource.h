#pragma once
// Where engine::Input takes its raw events from. One source is installed at a
// time (Input::SetSource): the SDL window's events, none (headless runs), or
// a scripted source (tests, the input recorder and the play bot).
#include <string_view>
#include <vector>

#include "engine/Input/InputEvent.h"

namespace engine {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events that arrived since the last call, oldest first. Called
  // once per frame in the loop's input phase.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
  // A word for logs ("sdl", "none", "scripted").
  virtual std::string_view Kind() const = 0;
  // Whether the device has a mouse (desktop window, scripted tests).
  virtual bool MousePresent() const { return false; }
  virtual bool TouchSupported() const { return true; }
};

}  // namespace engine
