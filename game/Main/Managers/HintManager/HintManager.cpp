/*
 * Keeps track of one hint bubble through a weak reference and runs its life as a tween sequence
 * that uses the bubble's transform as id. Open closes the previous bubble, copies the template and
 * starts the sequence, whose last step calls Close. Both forms of Close meet in CloseInfoPanel,
 * which forgets the bubble, stops its tweens and releases the copy. The remembered text is
 * separate from the bubble and can outlast it; the toggle compares against that text and not
 * against what is on screen.
 */
#include "Main/Managers/HintManager/HintManager.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Hints/HintView.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"

namespace game {

namespace {

// Jumps every tween of the bubble to its end without running a callback of
// it, as the effect service's Kill does.
void KillTweens(engine::Transform* transform) {
  engine::Tweens::ClearOnComplete(transform);
  engine::Tweens::Complete(transform, false);
}

}  // namespace

void HintManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // The flag keeps a second call from adding the handlers twice. Without a window service bubbles
  // still open, but no window change clears the remembered text.
  if (_subscribed || _windowManager == nullptr) return;
  _windowManager->WINDOW_POPUP_OPEN.Add({this, &HintManager::OnWindowChanged});
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &HintManager::OnWindowChanged});
  _subscribed = true;
}

void HintManager::Dispose() {
  // The pop-in's last step calls back into this service.
  if (HintView* panel = _infoPanel.Get()) KillTweens(panel->GetTransform());
  // The flag is set only after both handlers were added, so past this point _windowManager is
  // known not to be null.
  if (!_subscribed) return;
  _windowManager->WINDOW_POPUP_OPEN.Remove({this, &HintManager::OnWindowChanged});
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &HintManager::OnWindowChanged});
  _subscribed = false;
}

engine::Transform* HintManager::CanvasTransform() const {
  engine::Canvas* canvas = _gameView != nullptr ? _gameView->Canvas() : nullptr;
  return canvas != nullptr ? canvas->GetTransform() : nullptr;
}

HintView* HintManager::Open(HintType type, const std::string& message, const engine::Vector3& worldPosition,
                            float duration) {
  Close();
  _oldMessage = message;
  const std::string path = StringUtil::Format(kPath, {engine::EnumName(type)});
  if (_prefabManager == nullptr) {
    Log::Error(Channel::UI, "No template service to open the hint " + path);
    return nullptr;
  }
  // The result is examined straight away, so a template that has not completed by then counts as a
  // failure.
  auto result = _prefabManager->Get(path, true, PrefabPriority::Normal);
  engine::GameObject* copy =
      result->IsCompleted && !result->IsError() ? result->Instantiate(CanvasTransform()) : nullptr;
  HintView* view = copy != nullptr ? copy->GetComponent<HintView>() : nullptr;
  if (view == nullptr) {
    // A copy without a HintView never becomes _infoPanel, so Close would not find it; it has to be
    // released here.
    if (copy != nullptr) _prefabManager->Release(copy);
    Log::Error(Channel::UI, "No hint view at path " + path);
    return nullptr;
  }
  engine::Transform* transform = view->GetTransform();
  transform->SetAsLastSibling();
  _infoPanel = view;
  view->SetType(type);

  transform->SetLocalScale(engine::Vector3(kMaxSize, kMaxSize, kMaxSize));
  // With kTime 0.2 and a duration of 3 the scale goes from 1.1 to 0.9 by 0.2 s and to 1 by 0.4 s,
  // and Close runs at 3.4 s. The id is what lets KillTweens find the sequence; without it the
  // closing step could outlive its bubble.
  engine::Tweens::CreateSequence()
      .Append(engine::TransformTweens::Scale(transform, kMinSize, kTime).SetEase(engine::Ease::OutBack))
      .Append(engine::TransformTweens::Scale(transform, 1.0f, kTime).SetEase(engine::Ease::OutBack))
      .AppendInterval(duration)
      .AppendCallback([this] { Close(); })
      .SetId(transform);

  view->SetInfoText(message);
  if (worldPosition.SqrMagnitude() <= 0.0f) {
    transform->SetLocalPosition(engine::Vector3());
  } else {
    transform->SetPosition(worldPosition);
  }
  return view;
}

void HintManager::OpenWithClosePrevHint(HintType type, const std::string& message,
                                        const engine::Vector3& worldPosition) {
  // Asking for text A, then A, then A again opens, closes and opens. Asking for B while A is
  // remembered goes on to Open, which closes A itself.
  if (message == _oldMessage) {
    _oldMessage.clear();
    Close();
    return;
  }
  Open(type, message, worldPosition, kDuration);
}

void HintManager::Close() {
  CloseInfoPanel(true);
}

void HintManager::Close(HintType type) {
  HintView* panel = _infoPanel.Get();
  if (panel == nullptr || panel->Type() != type) return;
  CloseInfoPanel(false);
}

void HintManager::CloseInfoPanel(bool raise) {
  HintView* panel = _infoPanel.Get();
  _infoPanel.Reset();
  if (panel == nullptr) return;
  // Forgotten first: a listener may open the next bubble.
  if (raise) HINT_CLOSED.Invoke(panel->Type());
  // The listener has just run and may have destroyed the view, so it is checked again before use.
  if (!engine::Object::IsAlive(panel)) return;
  engine::Transform* transform = panel->GetTransform();
  // The caller of Open may have moved the bubble under another parent, so it is brought back to
  // the canvas before its release.
  if (engine::Transform* canvas = CanvasTransform(); canvas != nullptr && transform->Parent() != canvas) {
    transform->SetParent(canvas, false);
  }
  // Must come before the release: a sequence still running would call Close later and could take
  // down the next bubble.
  KillTweens(transform);
  if (_prefabManager != nullptr) _prefabManager->Release(panel->GetGameObject());
}

void HintManager::OnWindowChanged(WindowPopUp) {
  // With the text forgotten, the next toggle for the same text opens a bubble and does not count
  // as the second press.
  _oldMessage.clear();
}

}  // namespace game
