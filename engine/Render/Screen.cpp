/*
 * Clamps the size before comparing it, so the generation rises only when a stored value really
 * changes.
 */
#include "engine/Render/Screen.h"

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  width = width < 1 ? 1 : width;
  height = height < 1 ? 1 : height;
  if (width != _width || height != _height || fullScreen != _fullScreen) ++_generation;
  _width = width;
  _height = height;
  _fullScreen = fullScreen;
}

}  // namespace engine
