#pragma once
// The developer console (development builds only): it copies the engine log
// from its creation (ConsoleLogCapture), attaches the input recorder to the
// "Main" scene's event system, and opens when the back key (Escape) is held,
// or was seen held under 0.35 s ago, while a finger touches the screen (not
// in its first 2 s), or, with low-frame-rate detection on (preference
// "DETECT_FPS"), after 5 s of frame rates below 60. Its overlay is built at
// run time for the page it shows: buttons that act here (pages, save and
// upload of the log, the detection switch) or send a named command to the
// scene object "Controller"; top right, one button per language switches the
// running game's texts in place (LocalizationHelperView). Commands go to the
// scene object "Controller" (SendMessage: logged, recorded, delivered).
//
// A headless run never opens it by itself: an error only sets the page, a
// low rate nothing, so bots and replays run with the screen uncovered; the
// gesture still opens it. Showing and hiding happen on the main thread only.
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <atomic>
#include <functional>

#include "DevTools/Console/ButtonListener.h"
#include "DevTools/Console/ConsoleLogCapture.h"
#include "DevTools/Console/ConsolePageType.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Event.h"
#include "engine/Core/DateTime.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game::DevTools {

class ConsoleLogSender;
class ExtendedInput;
class FPSDisplay;

class ConsoleActivator : public engine::Component {
 public:
  static constexpr const char* kDetectFps = "DETECT_FPS";
  static constexpr float kBackWindow = 0.35f;
  static constexpr float kStartDelay = 2.0f;
  static constexpr float kLowFpsSeconds = 5.0f;

  ConsoleActivator();
  ~ConsoleActivator() override;

  // Raised with the new state each time the console is shown or hidden.
  static Event<bool>& ACTIVATED();
  // The time of the log's first line: the app sets it before the first scene.
  static void SetStartTime(const engine::DateTime& time);
  static engine::DateTime StartTime();
  // A recording to replay once the recorder attaches (the app's --replay).
  static void SetPendingReplay(std::string text);

  bool IsActive() const;
  void SetActive(bool value);
  ConsolePageType Page() const { return _page.load(); }

  void Main();
  void Back();
  void Close();
  void UpdateConsole();
  void ShowPage(ConsolePageType page);

  // Logs the command on Debug, records it and delivers it to "Controller".
  void SendMessage(const std::string& value, const std::vector<std::string>& args = {});

  // The log file's text: device header, the captured log, the screen size
  // and the recording.
  std::string GetAllLogs() const;
  // Writes GetAllLogs() to "<persistent folder>/dd-MM-yy_HH-mm-ss.txt";
  // the path, or empty when it could not be written (logged).
  std::string OnSaveClicked();
  // Logs the device's diagnostics, saves the file under its URL-escaped
  // name and uploads it; the upload button's label shows the answer.
  void OnSaveToDropboxClicked();
  void OnLowFpsToggle();

  const ConsoleLogCapture& Capture() const { return _capture; }
  engine::GameObject* Overlay() const { return _canvasGo.Get(); }
  // The labels of the current page's buttons, in order.
  std::vector<std::string> ButtonLabels() const;
  // The button of that label on the shown page; null when none.
  engine::GameObject* FindButton(const std::string& label) const;
  // Presses it as a click would.
  bool Press(const std::string& label);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct ButtonSpec {
    std::string label;
    std::function<void()> action;
  };

  void AttachRecorder();
  void OnFps(float fps);
  void OnCaptureStopped();
  void Build();
  void DestroyOverlay();
  std::vector<ButtonSpec> PageButtons();
  // A button of the overlay; an empty action leaves its clicks to a listener.
  engine::GameObject* AddButton(engine::Transform* parent, const ButtonSpec& entry, float width, float height);
  void AddLanguageButtons(engine::GameObject* root);
  void Command(const std::string& name, bool hide = false);
  void CommandWithArg(const std::string& name, std::vector<std::string> args, bool hide);
  void RebuildCommand(const std::string& name);
  int DdaRating() const;
  void UploadCallback(const std::string& error, const std::string& fileName);

  std::atomic<ConsolePageType> _page{ConsolePageType::Main};
  engine::WeakRef<engine::GameObject> _canvasGo;
  engine::WeakRef<engine::GameObject> _buttonsRoot;
  engine::WeakRef<engine::Text> _txtDropboxLabel;
  engine::WeakRef<engine::Text> _fpsLabel;
  std::vector<std::unique_ptr<ButtonListener<std::string>>> _buttonListeners;
  std::vector<std::shared_ptr<ConsoleLogSender>> _senders;
  ConsoleLogCapture _capture;
  std::thread::id _mainThread;
  float _firstPressedBackTime = 0;
  float _lastPressedBackTime = -1000;
  bool _started = false;
  bool _isNeedToDetectFps = false;
  bool _isLowerFps = false;
  float _lastTime = 0;
  int _sceneListener = 0;
  Callback<float> _fpsHandler;
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::ConsoleActivator, "Game.DevTools.ConsoleActivator")
