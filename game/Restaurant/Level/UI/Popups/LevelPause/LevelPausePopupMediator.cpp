/*
 * Runs the pause popup: it builds the model from the settings and the running level, toggles the
 * switches and lets the player choose boosters over the paused level. Choosing a booster only
 * marks it in the level's GameModel; closing the popup spends and fires the new ones, while
 * leaving for the lobby restores the earlier choice. Show subscribes to the view, storage,
 * boosters, settings and windows, and Hide undoes this. The close handler runs after Hide, so it
 * looks the level up again and relies on _model still being set.
 */
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupMediator.h"

#include <algorithm>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LiveOpsManager/GardenPartyHelper.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SettingManager/SettingManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/TemporaryBoosterConversion.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace game {

namespace {

// The links of the first five booster slots, in slot order.
constexpr UILinkKey kSlotLinks[] = {UILinkKey::PauseBurnProofer, UILinkKey::PauseDoubleCoins,
                                    UILinkKey::PauseInstantCook, UILinkKey::PauseHelpingHand,
                                    UILinkKey::PauseEasyCombo};

}  // namespace

void LevelPausePopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelPausePopupView>::CollectInjectFields(inject);
  // The services every level has first: a missing one ends the injection.
  inject.Fields(&LevelPausePopupMediator::_context, &LevelPausePopupMediator::_gameConfig,
                &LevelPausePopupMediator::_localizationManager, &LevelPausePopupMediator::_gameView,
                &LevelPausePopupMediator::_uiLinkManager, &LevelPausePopupMediator::_userManager,
                &LevelPausePopupMediator::_storageManager, &LevelPausePopupMediator::_boosterManager,
                &LevelPausePopupMediator::_mapManager,
                &LevelPausePopupMediator::_liveOpsManager, &LevelPausePopupMediator::_settingManager);
}

// Asks the context at each call, so the answer is null once no level is registered.
std::shared_ptr<GameManager> LevelPausePopupMediator::Level() const {
  return _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>()
                                                                  : nullptr;
}

// Prefers the level held since Show and otherwise looks it up; without one it returns a default
// LevelInfo, so the title can still be built.
LevelInfo LevelPausePopupMediator::CurrentLevelInfo() const {
  const std::shared_ptr<GameManager> level = _gameManager ? _gameManager : Level();
  return level ? level->Model().Info : LevelInfo();
}

// Without a localization manager the key itself is shown.
std::string LevelPausePopupMediator::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

// The level is taken first, because CreateModel reads it for the title and the slots.
// _windowManager is used without a null check, unlike the other managers, so it must be injected
// before this runs.
void LevelPausePopupMediator::Show() {
  _gameManager = Level();
  LevelPausePopupView* view = View();
  // Remembered so that Hide removes the handlers only from the view that received them.
  _subscribedView = view;
  if (view != nullptr) {
    view->INPUT_RECEIVED.Add({this, &LevelPausePopupMediator::OnInputReceived});
    // After the base window's own close handler: the popup is closed first.
    view->CLOSE_CLICKED.Add({this, &LevelPausePopupMediator::OnCloseClicked});
  }
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Add({this, &LevelPausePopupMediator::OnEntityChanged});
  if (_boosterManager != nullptr)
    _boosterManager->BOOSTER_SELECT_AND_APPLY.Add({this, &LevelPausePopupMediator::OnBoosterSelectAndApply});
  if (_settingManager != nullptr)
    _settingManager->UPDATE_DISCARD_MODE.Add({this, &LevelPausePopupMediator::OnUpdateDiscardMode});
  _windowManager->WINDOW_POPUP_OPEN.Add({this, &LevelPausePopupMediator::OnWindowOpened});
  _model = CreateModel();
  // Runs once the slot models exist and before the view gets the popup's model. The slots already
  // hold these same models, so a conversion works on shared objects.
  TryConvertBoosterToTemporaryLevelPause(*_model);
  if (view != nullptr) view->SetModel(_model);
  InitializeDiscardView();
  Link(true);
}

// Converts boosters only while a GardenParty event is running and its constraints hold for the
// player's level index; otherwise the slot models stay as built.
void LevelPausePopupMediator::TryConvertBoosterToTemporaryLevelPause(LevelPauseModel& model) {
  if (_gameConfig == nullptr || _liveOpsManager == nullptr) return;
  // Filled in by IsRunning and then passed to the conversion, which needs the running event.
  LiveOpsModel running;
  if (!_liveOpsManager->IsRunning(running, {LiveOpsType::GardenParty})) return;
  const int levelIndex = _userManager != nullptr ? _userManager->GetLevelIndex() : 0;
  if (!GardenPartyHelper::IsConstraintsSatisfied(*_gameConfig, _liveOpsManager, _mapManager, levelIndex)) return;
  TemporaryBoosterConversion::Apply(*_gameConfig, running, model.BoosterModels);
}

std::shared_ptr<LevelPauseModel> LevelPausePopupMediator::CreateModel() {
  auto model = std::make_shared<LevelPauseModel>();
  if (_settingManager != nullptr) {
    model->IsMusic = _settingManager->GetMusicEnable();
    model->IsSound = _settingManager->GetSoundEnable();
    model->IsVibration = _settingManager->GetVibrationEnable();
  }
  const LevelInfo info = CurrentLevelInfo();
  // Number 3 with SubIndex 2 ends the title in "3 - 2", after the level word and the delimiter.
  model->LocalizationTitle = Text(kLevel) + " " + kLevelTitleDelimiter + " " + std::to_string(info.Number) +
                             " - " + std::to_string(info.SubIndex);
  model->LocalizationExit = Text(kLocalizationExit);
  model->LocalizationContinue = Text(kLocalizationContinue);
  model->LocalizationRecommended = Text(kLocalizationRecommended);
  LevelPausePopupView* view = View();
  if (view != nullptr && _boosterManager != nullptr && _gameManager) {
    // Null slots are skipped, so a position in BoosterModels can differ from the position in the
    // view's list.
    for (SelectBoosterView* slot : view->Boosters()) {
      if (slot == nullptr) continue;
      auto slotModel = _boosterManager->CreateSelectBoosterModel(slot->Type(), _gameManager->Model(),
                                                                 model->OldUsedBoosters, info);
      slot->SetModel(slotModel);
      model->BoosterModels.push_back(slotModel);
    }
  } else if (_gameManager) {
    // With no slots to build, the level's current choice is still recorded, because OnCloseClicked
    // and the lobby button compare with it or restore it.
    model->OldUsedBoosters = _gameManager->Model().UsedBoosters();
  }
  return model;
}

// The row has its own model, so a change of discard mode redraws the row without rebuilding the
// popup.
void LevelPausePopupMediator::InitializeDiscardView() {
  _discardModel = std::make_shared<DiscardModel>();
  _discardModel->LocalizationTitle = Text(kLocalizationDiscardTitle);
  _discardModel->LocalizationTapText = Text(kLocalizationQuickTapText);
  if (_settingManager != nullptr) _discardModel->DiscardMode = _settingManager->GetDiscardMode();
  LevelPausePopupView* view = View();
  DiscardView* discard = view != nullptr ? view->Discard() : nullptr;
  // Kept for Hide, and set before the null check so that no row from an earlier showing remains.
  _subscribedDiscard = discard;
  if (discard == nullptr) return;
  discard->SetModel(_discardModel);
  discard->OPEN_DISCAR_POPUP.Add({this, &LevelPausePopupMediator::OnOpenDiscardPopup});
}

// Publishes the slots under fixed link keys, or withdraws them. Unlinking clears all five keys
// without looking at the view, so it also works when the view is gone; linking passes over
// positions that have no slot.
void LevelPausePopupMediator::Link(bool link) {
  LevelPausePopupView* view = View();
  if (_uiLinkManager == nullptr) return;
  for (size_t i = 0; i < std::size(kSlotLinks); ++i) {
    if (!link) {
      _uiLinkManager->Unlink(kSlotLinks[i]);
      continue;
    }
    if (view != nullptr && i < view->Boosters().size() && view->Boosters()[i] != nullptr)
      _uiLinkManager->Link(kSlotLinks[i], view->Boosters()[i]);
  }
}

void LevelPausePopupMediator::OnOpenDiscardPopup() {
  VibrationManager::Vibrate(VibrationType::Pop);
  _windowManager->Open(WindowPopUp::DiscardModePopup);
}

// Called while the popup is open, after the mode was changed elsewhere; SetChanged makes the row
// redraw its tap count.
void LevelPausePopupMediator::OnUpdateDiscardMode() {
  if (!_discardModel || _settingManager == nullptr) return;
  _discardModel->DiscardMode = _settingManager->GetDiscardMode();
  _discardModel->SetChanged();
}

void LevelPausePopupMediator::OnWindowOpened(WindowPopUp window) {
  // The pause HUD paused every tween on this same event (it listened
  // first); the popup's own animations play on over the frozen level.
  if (window != WindowPopUp::LevelPausePopUp) return;
  if (LevelPausePopupView* view = View()) engine::Tweens::Play(view->GetTransform());
}

// The booster manager gets all slot models and the choice from the popup's opening along with the
// clicked slot. Nothing is spent here.
void LevelPausePopupMediator::ClickBooster(SelectBoosterView& slot) {
  if (_boosterManager == nullptr || !_model || !_gameManager) return;
  _boosterManager->BoosterClicked(slot, _model->BoosterModels, _gameManager->Model(), _model->OldUsedBoosters,
                                  false, BuyType::InLobby);
  _model->SetChanged();
}

// Every input first closes an open hint and vibrates, even one that then finds no model.
void LevelPausePopupMediator::OnInputReceived(PauseInput input, const std::any& argument) {
  if (_hintManager != nullptr) _hintManager->Close();
  VibrationManager::Vibrate(VibrationType::Pop);
  if (!_model) return;
  switch (input) {
    case PauseInput::LobbyClicked: {
      // Both are copied because CloseAll runs Hide, which resets _gameManager; the restore below
      // needs the level and the old choice.
      const std::shared_ptr<GameManager> keep = _gameManager;
      const std::shared_ptr<LevelPauseModel> model = _model;
      _windowManager->CloseAll();
      if (keep) {
        // Drops what was chosen in this popup: with old flags 1 and current flags 5, the level
        // goes back to 1. Nothing has to be refunded, since spending happens in OnCloseClicked.
        keep->Model().SetUsedBoosters(model->OldUsedBoosters);
        keep->Model().SetChanged();
      }
      _windowManager->Open(WindowPopUp::AreYouSurePopup);
      return;
    }
    case PauseInput::BoosterClicked: {
      // The pointer form of any_cast gives null for an argument of another type instead of
      // throwing, so such an input is ignored.
      auto* const* slot = std::any_cast<SelectBoosterView*>(&argument);
      if (slot != nullptr && *slot != nullptr) ClickBooster(**slot);
      return;
    }
    case PauseInput::SoundClicked:
      if (_settingManager == nullptr) return;
      // The model takes the setter's return value, not the requested one, so the switch shows what
      // the setting manager reports.
      _model->IsSound = _settingManager->SetSound(!_settingManager->GetSoundEnable());
      _model->SetChanged();
      return;
    case PauseInput::MusicClicked:
      if (_settingManager == nullptr) return;
      _model->IsMusic = _settingManager->SetMusic(!_settingManager->GetMusicEnable());
      _model->SetChanged();
      return;
    case PauseInput::VibrationClicked:
      if (_settingManager == nullptr) return;
      _model->IsVibration = _settingManager->SetVibration(!_settingManager->GetVibrationEnable());
      _model->SetChanged();
      return;
    case PauseInput::TapButtonClicked:
      return;
  }
}

// Finds the slot of the bought booster and treats the purchase as a click on it. Does nothing
// without a view or a level, or when no slot matches.
void LevelPausePopupMediator::OnBoosterSelectAndApply(BoosterType boosterType) {
  LevelPausePopupView* view = View();
  if (view == nullptr || !_gameManager) return;
  // Bought from this popup: chosen at once (a second click would unchoose it).
  if (BoosterManager::IsUsed(boosterType, _gameManager->Model())) return;
  for (SelectBoosterView* slot : view->Boosters()) {
    // Slots are typed by entity and the event by booster, so the slot's type is converted before
    // comparing.
    if (slot == nullptr || EntityExtension::ToBooster(slot->Type()) != boosterType) continue;
    if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(true);
    ClickBooster(*slot);
    return;
  }
}

// Keeps the slots' counts in step with storage while the popup is open.
void LevelPausePopupMediator::OnEntityChanged(EntityType type) {
  if (_boosterManager != nullptr && _model) _boosterManager->BoosterCountChanged(_model->BoosterModels, type);
}

// Commits the choice: each booster that is chosen now but was not in OldUsedBoosters costs one
// from storage and is then fired on the level.
void LevelPausePopupMediator::OnCloseClicked() {
  VibrationManager::Vibrate(VibrationType::Pop);
  // The base window has closed the popup already (Hide dropped the level).
  const std::shared_ptr<GameManager> level = Level();
  if (!level || !_model) return;
  GameModel& game = level->Model();
  std::vector<BoosterType> values = engine::EnumValues<BoosterType>();
  // Sorted by number, so boosters are spent and fired in the same order whatever order the enum's
  // names are listed in.
  std::sort(values.begin(), values.end(),
            [](BoosterType a, BoosterType b) { return static_cast<int>(a) < static_cast<int>(b); });
  for (BoosterType value : values) {
    if (value == BoosterType::None) continue;
    const bool chosen = HasFlag(game.UsedBoosters(), value);
    // Tests for a bit outside the old choice: with old flags 5, value 4 gives 0 and is skipped,
    // while value 2 gives 2 and counts as new. Without this, boosters used since before the popup
    // would be charged again.
    const bool isNew = (static_cast<int>(value) & ~static_cast<int>(_model->OldUsedBoosters)) != 0;
    if (!chosen || !isNew) continue;
    if (_storageManager != nullptr) _storageManager->SpendEntity(EntityExtension::ToEntity(value), 1);
    level->FireSelectBooster(value);
  }
  // Moves the baseline forward after the loop, so another close on this model would find nothing
  // new to spend.
  _model->OldUsedBoosters = game.UsedBoosters();
}

// Undoes Show in full, but leaves _model set because OnCloseClicked still reads it afterwards.
void LevelPausePopupMediator::Hide() {
  _gameManager.reset();
  Link(false);
  LevelPausePopupView* view = View();
  // A view that replaced the subscribed one never got these handlers, so it is left alone; the
  // comparison also rules out a null view.
  if (_subscribedView != nullptr && _subscribedView == view) {
    view->INPUT_RECEIVED.Remove({this, &LevelPausePopupMediator::OnInputReceived});
    view->CLOSE_CLICKED.Remove({this, &LevelPausePopupMediator::OnCloseClicked});
  }
  _subscribedView = nullptr;
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Remove({this, &LevelPausePopupMediator::OnEntityChanged});
  if (_boosterManager != nullptr)
    _boosterManager->BOOSTER_SELECT_AND_APPLY.Remove(
        {this, &LevelPausePopupMediator::OnBoosterSelectAndApply});
  if (_settingManager != nullptr)
    _settingManager->UPDATE_DISCARD_MODE.Remove({this, &LevelPausePopupMediator::OnUpdateDiscardMode});
  _windowManager->WINDOW_POPUP_OPEN.Remove({this, &LevelPausePopupMediator::OnWindowOpened});
  if (view != nullptr) view->SetModel(nullptr);
  if (_hintManager != nullptr) _hintManager->Close();
  // Uses the row remembered at Show, not whichever row the view has now.
  if (DiscardView* discard = _subscribedDiscard.Get()) {
    discard->SetModel(nullptr);
    discard->OPEN_DISCAR_POPUP.Remove({this, &LevelPausePopupMediator::OnOpenDiscardPopup});
  }
  _subscribedDiscard = nullptr;
}

}  // namespace game
