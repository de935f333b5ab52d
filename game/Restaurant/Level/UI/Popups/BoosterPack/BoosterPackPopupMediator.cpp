/*
 * Fills the bag with pooled items, one per booster type outside the exclude list, and decides what
 * a tap on each does. Show builds the items and subscribes to window closings and the timer's post
 * tick; Hide undoes both. The view and model lists run in parallel, so an index found in one is
 * used in the other, and they are always filled and cleared together. Taps on locked boosters go
 * through a small timed state: the delayer arms and disarms _isTouch, and the post tick both
 * drives the delayer and reads the flag.
 */
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupMediator.h"

#include <algorithm>
#include <string>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/BoosterModel.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"

namespace game {

void BoosterPackPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<BoosterPackPopupView>::CollectInjectFields(inject);
  inject.Fields(&BoosterPackPopupMediator::_localizationManager, &BoosterPackPopupMediator::_storageManager,
                &BoosterPackPopupMediator::_spriteManager, &BoosterPackPopupMediator::_userManager,
                &BoosterPackPopupMediator::_gameConfig, &BoosterPackPopupMediator::_boosterManager,
                &BoosterPackPopupMediator::_timer);
}

// Without a localization manager the key itself is shown.
std::string BoosterPackPopupMediator::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

// Sets the buy type anew, so a switch to InLobby made by OnBoosterClicked in an earlier showing
// does not carry over.
void BoosterPackPopupMediator::Initialize(const Arguments& args) {
  const BuyType* buyType = args.Size() >= 1 ? args.TryGet<BuyType>(0) : nullptr;
  _buyType = buyType != nullptr ? *buyType : BuyType::InGame;
}

void BoosterPackPopupMediator::Show() {
  _timerDelayer = std::make_unique<TimerDelayer>();
  _isTouch = false;
  CreateContentBooster();
  if (BoosterPackPopupView* view = View()) view->SetModel(CreateModel());
  // The flag keeps the handlers from being added twice if Show runs again before Hide.
  if (!_subscribed) {
    _subscribed = true;
    if (_windowManager != nullptr)
      _windowManager->WINDOW_POPUP_CLOSE.Add({this, &BoosterPackPopupMediator::OnWindowClose});
    if (_timer != nullptr) _timer->POST_TICK.Add({this, &BoosterPackPopupMediator::OnPOST_TICK});
  }
}

// The items go back to the pool first, while the view and its factory can still be reached.
// Disposing of the delayer drops the delayed calls, which hold a raw pointer to this mediator.
void BoosterPackPopupMediator::Hide() {
  ReleaseContentBooster();
  if (BoosterPackPopupView* view = View()) view->SetModel(nullptr);
  if (_subscribed) {
    _subscribed = false;
    if (_windowManager != nullptr)
      _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &BoosterPackPopupMediator::OnWindowClose});
    if (_timer != nullptr) _timer->POST_TICK.Remove({this, &BoosterPackPopupMediator::OnPOST_TICK});
  }
  if (_hintManager != nullptr) _hintManager->Close();
  _isTouch = false;
  if (_timerDelayer) {
    _timerDelayer->Dispose();
    _timerDelayer.reset();
  }
}

std::shared_ptr<BoosterPackPopupModel> BoosterPackPopupMediator::CreateModel() {
  auto model = std::make_shared<BoosterPackPopupModel>();
  model->LocalizationTitle = Text(kLocalizationTitle);
  model->LocalizationContinue = Text(kLocalizationContinue);
  return model;
}

// Expects both lists to be empty, so a rebuild has to call ReleaseContentBooster first. Without a
// view or factory the bag stays empty.
void BoosterPackPopupMediator::CreateContentBooster() {
  BoosterPackPopupView* view = View();
  ComponentPoolFactory* factory = view != nullptr ? view->Factory() : nullptr;
  if (factory == nullptr) return;
  for (BoosterType type : engine::EnumValues<BoosterType>()) {
    if (std::find(_excludeList.begin(), _excludeList.end(), type) != _excludeList.end()) continue;
    auto* item = factory->Get<BoosterInBagView>();
    // Skipped before either list grows, so a failed Get cannot shift views against models.
    if (item == nullptr) continue;
    item->CLICKED.Add({this, &BoosterPackPopupMediator::OnBoosterClicked});
    auto model = CreateBoosterModel(type);
    item->SetModel(model);
    _boosterViews.push_back(item);
    _boosterModels.push_back(model);
  }
}

// The click handler is removed before the item returns to the pool; otherwise its next use would
// add a second one and a single tap would be handled twice. Destroyed items are passed over, but
// the lists are still emptied.
void BoosterPackPopupMediator::ReleaseContentBooster() {
  BoosterPackPopupView* view = View();
  ComponentPoolFactory* factory = view != nullptr ? view->Factory() : nullptr;
  for (BoosterInBagView* item : _boosterViews) {
    if (!engine::Object::IsAlive(item)) continue;
    item->CLICKED.Remove({this, &BoosterPackPopupMediator::OnBoosterClicked});
    item->SetModel(nullptr);
    if (factory != nullptr) factory->Release(item);
  }
  _boosterViews.clear();
  _boosterModels.clear();
}

// The enum name builds both keys: a type named SecondChance gives the text key "SecondChance_name"
// and the sprite path "Currency/SecondChance". An owned count of 3 becomes "x3". Without a storage
// manager the count is 0, and without a booster manager the item counts as locked.
std::shared_ptr<BoosterInBagModel> BoosterPackPopupMediator::CreateBoosterModel(BoosterType type) {
  auto model = std::make_shared<BoosterInBagModel>();
  const std::string name = engine::EnumName(type);
  model->BoosterType = type;
  const int count = _storageManager != nullptr ? _storageManager->GetBoosterCount(type) : 0;
  model->Count = StringUtil::Format(kCountPattern, {std::to_string(count)});
  model->LocalizationTitle = Text(StringUtil::Format(kNamePattern, {name}));
  if (_spriteManager != nullptr) model->Icon = _spriteManager->GetSprite(StringUtil::Format(kCurrencyPath, {name}));
  model->IsAvailable = _boosterManager != nullptr && _boosterManager->IsBoosterUnlock(static_cast<EntityType>(type));
  return model;
}

// Which window closed does not matter: everything is rebuilt, and item pointers taken before this
// call must not be used after it.
void BoosterPackPopupMediator::OnWindowClose(WindowPopUp) {
  ReleaseContentBooster();
  CreateContentBooster();
}

// Closes an earlier hint first, then finds the tapped type's position by a linear search. An
// unlocked booster leads to the purchase popup, a locked one to the hint with its unlock level.
void BoosterPackPopupMediator::OnBoosterClicked(BoosterType type) {
  if (_hintManager != nullptr) _hintManager->Close();
  size_t index = 0;
  while (index < _boosterModels.size() && _boosterModels[index]->BoosterType != type) ++index;
  if (index >= _boosterModels.size() || _gameConfig == nullptr) return;
  const BoosterInBagModel& model = *_boosterModels[index];
  BoosterInBagView* item = index < _boosterViews.size() ? _boosterViews[index] : nullptr;
  // The cast relies on boosters having the same numeric values in BoosterType and EntityType.
  const auto entity = static_cast<EntityType>(type);
  const BankBoostersInfo* row = nullptr;
  for (const BankBoostersInfo& info : _gameConfig->BankBoosters()) {
    if (info.Type == entity) {
      row = &info;
      break;
    }
  }
  if (model.IsAvailable) {
    if (!EntityExtension::IsBuyInGame(type)) _buyType = BuyType::InLobby;
    if (_storageManager == nullptr || _windowManager == nullptr) return;
    const int levelIndex = _userManager != nullptr ? _userManager->GetLevelIndex() : 0;
    // With 100 levels the indices 0 to 99 are read from the config; index 100 or a negative one
    // falls back to the user manager's own level info, or to a default one without that manager.
    const LevelInfo level = levelIndex >= 0 && levelIndex < _gameConfig->LevelsCount()
                                ? _gameConfig->GetLevel(levelIndex)
                                : (_userManager != nullptr ? _userManager->LevelInfo() : LevelInfo{});
    auto booster = std::make_shared<BoosterModel>(entity, level, *_gameConfig, *_storageManager, false);
    _windowManager->Open(WindowPopUp::BuyBooster, booster, _buyType);
    return;
  }
  if (_hintManager == nullptr) return;
  const engine::Vector3 position =
      engine::Object::IsAlive(item) ? item->GetTransform()->Position() : engine::Vector3();
  // A booster without a row in the bank table shows level 0 in the hint.
  const int openLevel = row != nullptr ? row->OpenLevel : 0;
  _hintManager->Open(HintType::LevelStartHint, StringUtil::Format(Text(kOpenLevel), {std::to_string(openLevel)}), position,
                     kHintDuration);
  if (!_timerDelayer) return;
  // Drops the timers of the previous hint. Otherwise, with taps at 0 s and 2 s, the first disarm
  // would come at 3 s and touches would no longer close the second hint, which runs until 5 s.
  _timerDelayer->Reset();
  const float frame = _timer != nullptr ? static_cast<float>(_timer->DeltaTime()) : 0.0f;
  // Arming waits one frame's time, so the tap that opened the hint is not itself taken as the
  // touch that closes it.
  _timerDelayer->DelayAction(frame, [this] { SetTouch(true); });
  _timerDelayer->DelayAction(kHintDuration, [this] { SetTouch(false); });
}

void BoosterPackPopupMediator::OnPOST_TICK() {
  // The delayer advances before the flag is read, so a touch counts in the same tick that arms it,
  // and no longer counts in the tick that disarms it.
  if (_timerDelayer) _timerDelayer->Tick();
  if (_isTouch && _inputManager != nullptr && _inputManager->IsContainsTouches()) {
    if (_hintManager != nullptr) _hintManager->Close();
    _isTouch = false;
    if (_timerDelayer) _timerDelayer->Reset();
  }
}

void BoosterPackPopupMediator::SetTouch(bool isTouch) { _isTouch = isTouch; }

}  // namespace game
