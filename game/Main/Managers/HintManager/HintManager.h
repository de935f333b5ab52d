#pragma once
// Shows the explanation bubbles over the UI, one at a time: a bubble of a
// kind is the template "Hints/<kind>", made under the game view's canvas on
// top of everything there, popped in (1.1, 0.9, 1 in two steps of kTime) and
// closed by itself `duration` seconds after the pop-in.
//
//   _hintManager->Open(HintType::BankHint, text, button->Position(), 3.0f);
//   _hintManager->OpenWithClosePrevHint(HintType::LevelStartHint, text, position);   // a toggle
//   _hintManager->Close(HintType::MapHint);                                          // only that kind
//
// The service remembers the text of the last bubble opened: the toggle closes
// the bubble (and forgets the text) when it is asked for that text again.
// Any window opening or closing forgets the text and leaves the bubble; a
// bubble closing by itself does not, so asking for its text right after it
// closed only forgets it. Only Close() raises HINT_CLOSED. A template that
// does not load or carries no HintView opens nothing: an error on UI and
// none is returned.
//
// Injected: PrefabManager, GameView, WindowManager. Main thread only.
#include <string>

#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/HintManager/HintType.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Hints/HintView.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class Transform;
}

namespace game {

class HintManager : public Manager {
 public:
  static constexpr const char* kPath = "Hints/{0}";
  static constexpr float kTime = 0.2f;
  static constexpr float kDuration = 3.0f;
  static constexpr float kMinSize = 0.9f;
  static constexpr float kMaxSize = 1.1f;

  // The kind of a bubble that Close() closed.
  OneListener<HintType> HINT_CLOSED;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override;

  // Closes the bubble on screen first. A zero position puts the bubble in the
  // middle of the canvas; any other is a world position. The view is the
  // caller's to fill (a richer view takes a model) or to move elsewhere.
  HintView* Open(HintType type, const std::string& message, const engine::Vector3& worldPosition,
                 float duration);
  void OpenWithClosePrevHint(HintType type, const std::string& message, const engine::Vector3& worldPosition);
  void Close();
  void Close(HintType type);

  // The bubble on screen, or null.
  HintView* InfoPanel() const { return _infoPanel.Get(); }
  const std::string& OldMessage() const { return _oldMessage; }

 protected:
  PD_INJECT(Manager, &HintManager::_prefabManager, &HintManager::_gameView, &HintManager::_windowManager)

  PrefabManager* _prefabManager = nullptr;
  GameView* _gameView = nullptr;
  WindowManager* _windowManager = nullptr;

 private:
  void CloseInfoPanel(bool raise);
  void OnWindowChanged(WindowPopUp);
  engine::Transform* CanvasTransform() const;

  engine::WeakRef<HintView> _infoPanel;
  std::string _oldMessage;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HintManager, "Game.Managers.HintManager")
