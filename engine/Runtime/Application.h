#pragma once
// engine::Application: application-wide settings and lifecycle.
//
// Pause: when the window is minimised (or the app goes to the background)
// the platform calls SetPaused(true); restored, SetPaused(false). A change
// sends OnApplicationPause(paused) to the components of every loaded scene
// whose game objects are active in the hierarchy, then the pause listeners.
// While paused with RunInBackground() false, Loop::Run runs no frames.
//
// Quit: Quit() (also what closing the window does) asks Loop::Run to stop
// after the current frame; Loop::Run then calls NotifyQuit once:
// OnApplicationQuit on active components, then the quit listeners. The end
// of a --frames run goes the same way.
#include <functional>

namespace engine {

class Application {
 public:
  static void Quit();
  static bool IsQuitRequested();
  // True from NotifyQuit on.
  static bool IsQuitting();
  // Runs the quit notifications once (later calls do nothing).
  static void NotifyQuit();

  static bool IsPaused();
  static void SetPaused(bool paused);
  static bool IsFocused();
  static void SetFocused(bool focused);

  static bool RunInBackground();
  static void SetRunInBackground(bool run);
  // Frames per second Loop::Run paces to on the real clock; 0 or less: as
  // fast as possible. Default 60.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  // 0: off; 1: present on every vertical blank (read by the renderer).
  static int VSyncCount();
  static void SetVSyncCount(int count);
  // Keeps the screen from dimming or sleeping (screen saver off) while true.
  static bool KeepScreenOn();
  static void SetKeepScreenOn(bool keepOn);

  // Tells the platform that the app's launch is over and its first screen
  // fully drawn (the launch-time report of app stores). There is no platform
  // here to tell: the stand-in notes the report and logs it once.
  static void ReportFullyDrawn();
  static bool IsFullyDrawnReported();

  // Listeners return an id for the matching Remove call.
  static int AddPauseListener(std::function<void(bool paused)> listener);
  static void RemovePauseListener(int id);
  static int AddQuitListener(std::function<void()> listener);
  static void RemoveQuitListener(int id);

  // Back to the defaults, listeners dropped (tests).
  static void Reset();
};

}  // namespace engine
