#pragma once
// The screen the game draws on: its size in pixels (a landscape phone screen,
// 1280 x 720, until set otherwise) and whether it is full screen. The window
// back-end follows SetResolution; headless runs draw at this size.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int Width() { return _width; }
  static int Height() { return _height; }
  static bool FullScreen() { return _fullScreen; }
  static float Dpi() { return _dpi; }
  // Sizes below 1 are taken as 1.
  static void SetResolution(int width, int height, bool fullScreen);
  static void SetDpi(float dpi) { _dpi = dpi; }
  // Counts every change of size (renderers and canvases follow it).
  static int Generation() { return _generation; }
  static void Reset() { SetResolution(kDefaultWidth, kDefaultHeight, false); }

 private:
  static inline int _width = kDefaultWidth;
  static inline int _height = kDefaultHeight;
  static inline bool _fullScreen = false;
  static inline float _dpi = 320.0f;
  static inline int _generation = 0;
};

}  // namespace engine
