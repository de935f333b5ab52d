/*
 * Translates SDL events into InputEvents as the platform delivers them and queues them until the
 * next Poll. The constructor hooks Handle into the platform's event listeners and the destructor
 * unhooks it. Handle either returns early, leaving the queue untouched, or fills one event
 * completely and appends it. Both kinds of pointer position are scaled to the screen size and
 * flipped vertically on the way.
 */
#include "engine/Input/SdlInputSource.h"

#include <SDL.h>

#include "engine/Platform/Platform.h"
#include "engine/Render/Screen.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by their distance from the first of the range, so
// KeyCode must keep each of these runs consecutive: SDLK_c becomes KeyCode::A + 2. Keys without a
// mapping give None, which Handle drops.
KeyCode FromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the middle button before the right one, while InputEvent has right as 1 and middle
// as 2. Other buttons give -1, which Handle drops.
int FromSdlButton(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// The listener captures this, so the object must stay at one address while it is registered; that
// is why copying is deleted.
SdlInputSource::SdlInputSource(Platform& platform) : _platform(&platform) {
  _listener = platform.AddEventListener([this](const SDL_Event& e) { Handle(e); });
}

// The stored pointer is used only while that platform is still the current one, since it may
// otherwise outlive the platform.
SdlInputSource::~SdlInputSource() {
  if (Platform::Current() == _platform) _platform->RemoveEventListener(_listener);
}

// With an 800x600 window and a 1600x1200 screen, (200, 150) becomes (400, 900): x doubles, and y
// is measured from the bottom (600 - 150) before doubling. A window size of zero or less is
// replaced by the screen size, which makes the scale 1.
Vector2 SdlInputSource::FromWindow(float x, float y) const {
  Vector2 window = _platform->WindowSize();
  float w = window.x > 0 ? window.x : static_cast<float>(Screen::Width());
  float h = window.y > 0 ? window.y : static_cast<float>(Screen::Height());
  return {x * static_cast<float>(Screen::Width()) / w, (h - y) * static_cast<float>(Screen::Height()) / h};
}

void SdlInputSource::Handle(const SDL_Event& event) {
  InputEvent e;
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse
      e.kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
               : event.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                            : InputEvent::Kind::FingerMove;
      e.finger = static_cast<long long>(event.tfinger.fingerId);
      // SDL measures y from the top, so 0.25 on a screen 1200 high becomes 900.
      e.position = {event.tfinger.x * static_cast<float>(Screen::Width()),
                    (1.0f - event.tfinger.y) * static_cast<float>(Screen::Height())};
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      e.kind = InputEvent::Kind::MouseMove;
      e.position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      e.button = FromSdlButton(event.button.button);
      if (e.button < 0) return;
      e.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
      e.position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes SDL send further key-down events marked as repeats; only the first one
      // counts as a press.
      if (event.key.repeat != 0) return;
      e.key = FromSdl(event.key.keysym.sym);
      if (e.key == KeyCode::None) return;
      e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      break;
    default:
      return;
  }
  _pending.push_back(e);
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
  out.insert(out.end(), _pending.begin(), _pending.end());
  _pending.clear();
}

}  // namespace engine
