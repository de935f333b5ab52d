/*
 * Keeps a copy of the last text written in this process and, while the current platform has a
 * window, passes text to and from SDL.
 */
#include "engine/Platform/Clipboard.h"

#include <SDL.h>

#include "engine/Platform/Platform.h"

namespace engine {

namespace {

std::string& Held() {
  static std::string text;
  return text;
}

bool HasWindow() {
  const Platform* platform = Platform::Current();
  return platform != nullptr && platform->Window() != nullptr;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  Held() = std::string(text);
  // The held copy is used because a string_view need not end in a null character, which SDL needs.
  if (HasWindow()) SDL_SetClipboardText(Held().c_str());
}

std::string Clipboard::Text() {
  if (HasWindow() && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    if (text != nullptr) {
      std::string copy(text);
      // SDL allocates this text for the caller, so it is copied and then released with SDL's own
      // function.
      SDL_free(text);
      return copy;
    }
  }
  return Held();
}

void Clipboard::Clear() {
  // The desktop's clipboard is not touched, so with a window open Text can still return its text.
  Held().clear();
}

}  // namespace engine
