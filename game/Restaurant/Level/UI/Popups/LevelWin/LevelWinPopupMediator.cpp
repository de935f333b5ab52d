#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupMediator.h"

#include <string>

#include "Main/Core/Context.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/UI/Text.h"

namespace game {

void LevelWinPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelWinPopupView>::CollectInjectFields(inject);
  inject.Fields(&LevelWinPopupMediator::_context);
}

void LevelWinPopupMediator::Initialize(const Arguments& args) {
  _rewards.clear();
  if (const auto* rewards = args.TryGet<std::vector<std::shared_ptr<Entity>>>(0)) _rewards = *rewards;
  // Gems granted from here on are the level's win.
  if (_context != nullptr && _context->Contains<SessionManager>())
    _context->Get<SessionManager>()->GemsEarned = GemsEarned::LevelWin;
}

void LevelWinPopupMediator::Show() {
  _gameManager =
      _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>() : nullptr;
  LevelWinPopupView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Add({this, &LevelWinPopupMediator::OnInput});
  if (engine::Text* text = view->RewardsText()) {
    std::string numbers;
    for (const auto& reward : _rewards)
      if (reward) numbers += (numbers.empty() ? "" : "  ") + std::to_string(reward->Count);
    text->SetText(numbers);
  }
}

void LevelWinPopupMediator::Hide() {
  if (LevelWinPopupView* view = View()) view->INPUT_RECEIVED.Remove({this, &LevelWinPopupMediator::OnInput});
  _gameManager.reset();
}

void LevelWinPopupMediator::OnInput(LevelWinInput input, const std::any&) {
  if (input == LevelWinInput::Win) Collect();
}

void LevelWinPopupMediator::OnCLOSE_CLICKED() {
  Collect();
}

void LevelWinPopupMediator::Collect() {
  // The decision takes the level down, this popup's hold on the hub included.
  const std::shared_ptr<GameManager> keep = _gameManager;
  if (keep) keep->FireGameEndDecision(GameEndDecision::Win);
}

}  // namespace game
