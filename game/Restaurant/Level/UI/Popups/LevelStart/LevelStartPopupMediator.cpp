/*
 * Runs the popup shown before a level: it settles which level is meant, fills one model for the
 * view, and turns the player's taps into hints, other windows or the start itself. Initialize must
 * come first, since it picks the level the rest reads. Show then builds the model, decides once
 * whether the garden party event applies, adds the live-ops icons and subscribes to managers; Hide
 * and HideEnd undo this. Play pays for the start and hands the same model to the game state as the
 * booster choice, so what the slots changed is what the level receives.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupMediator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Config/GardenPartyInfo.h"
#include "Main/Core/Channel.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LiveOpsManager/CreateRopeIconMediatorsCommand.h"
#include "Main/Managers/LiveOpsManager/GardenPartyHelper.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/States/GamePlayState.h"
#include "Main/UI/BadgeView.h"
#include "Main/UI/Hints/HintWithItemsModel.h"
#include "Main/UI/Hints/HintWithItemsView.h"
#include "Main/UI/LiveOps/GardenParty/GardenPartyBottomRightCornerMediator.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterModel.h"
#include "Main/Utils/TemporaryBoosterHelper.h"
#include "Restaurant/Level/UI/Popups/LevelStart/TemporaryBoosterConversion.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace game {

namespace {

// Fills the first "{0}" only; a pattern without one comes back unchanged. With "Spring",
// "{0}/LiveOps" becomes "Spring/LiveOps".
std::string Replace(std::string pattern, const std::string& value) {
  const size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

// An event name as a bundle folder: letters, digits, "_" and "-" only.
bool IsSafeEventName(const std::string& name) {
  // all_of is true for an empty range, so an empty name has to be refused separately; it would
  // give a path that starts with a slash.
  if (name.empty()) return false;
  // Dots and slashes fail the test, so an accepted name stays a single path segment: "Party_2"
  // passes, "../Party" does not.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

constexpr const char* kGardenPartyCornerPath = "{0}/LiveOps/BottomRightCorner/GardenPartyRopeIcon";

bool IsCoins(EntityType type) {
  return type == EntityType::CoinsUSA || type == EntityType::CoinsFrance || type == EntityType::CoinsItaly;
}

// The slot links of the first five booster slots, in slot order.
constexpr UILinkKey kSlotLinks[] = {UILinkKey::BurnProofer, UILinkKey::DoubleCoins, UILinkKey::InstantCook,
                                    UILinkKey::HelpingHand, UILinkKey::EasyCombo};
// Runs parallel to kSlotLinks: entry i of both belongs to slot i, and Link walks them with the
// size of the first. A slot key added to one list needs its partner in the other at the same
// place.
constexpr UILinkKey kSlotButtonLinks[] = {UILinkKey::BurnProoferButton, UILinkKey::DoubleCoinsButton,
                                          UILinkKey::InstantCookButton, UILinkKey::HelpingHandButton,
                                          UILinkKey::EasyComboBytton};

}  // namespace

// The base's fields are registered first and this class's added after them;
// LevelRestartPopupMediator extends the list in the same way. A manager used here has to be in one
// of these lists to be filled by injection.
template <class V>
void LevelStartPopupMediator<V>::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<V>::CollectInjectFields(inject);
  inject.Fields(&LevelStartPopupMediator::_gameStateManager,
                &LevelStartPopupMediator::_storageManager, &LevelStartPopupMediator::_userManager,
                &LevelStartPopupMediator::_boosterManager, &LevelStartPopupMediator::_localizationManager,
                &LevelStartPopupMediator::_gameConfig, &LevelStartPopupMediator::_effectManager,
                &LevelStartPopupMediator::_spriteManager, &LevelStartPopupMediator::_badgeNotificationManager,
                &LevelStartPopupMediator::_livesManager, &LevelStartPopupMediator::_mapManager,
                &LevelStartPopupMediator::_injector, &LevelStartPopupMediator::_liveOpsManager,
                &LevelStartPopupMediator::_uiLinkManager, &LevelStartPopupMediator::_performanceManager,
                &LevelStartPopupMediator::_prefabManager);
}

// Without a localization manager the key itself is returned, so a label shows its key and not an
// empty text.
template <class V>
std::string LevelStartPopupMediator<V>::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

// A true answer also means that _gameConfig is set; CreateJarModels and the jar hint rely on this
// and call GetLevel without another null check.
template <class V>
bool LevelStartPopupMediator<V>::IsLevelIndex(int index) const {
  return _gameConfig != nullptr && index >= 0 && index < _gameConfig->LevelsCount();
}

// Splits the wanted level into the first index of its group and a sub-level offset, whose sum is
// the level index. With three sub-levels to a group, a current index of 7 gives offset 1 and group
// start 6. Bad arguments are logged and replaced, so the popup still opens on something.
template <class V>
void LevelStartPopupMediator<V>::Initialize(const Arguments& args) {
  const int current = _userManager != nullptr ? _userManager->GetLevelIndex() : 0;
  // The two arguments count only as a pair: if there are fewer than two, or either is not an int,
  // both values come from the user's current level and never from a mix of the two sources.
  const int* group = args.Size() >= 2 ? args.TryGet<int>(0) : nullptr;
  const int* sub = args.Size() >= 2 ? args.TryGet<int>(1) : nullptr;
  if (group != nullptr && sub != nullptr) {
    _targetLevelIndex = *group;
    _subLevelIndex = *sub;
  } else {
    _subLevelIndex = current % GameConfig::kSubLevelsCount;
    _targetLevelIndex = current - _subLevelIndex;
  }
  // The offset is clamped before the sum is tested, so a bad offset alone keeps the requested
  // group: with three sub-levels, 5 becomes 2 and -1 becomes 0.
  if (_subLevelIndex < 0 || _subLevelIndex >= GameConfig::kSubLevelsCount) {
    const int clamped = std::clamp(_subLevelIndex, 0, GameConfig::kSubLevelsCount - 1);
    Log::Error(Channel::Restaurant, "The level start was asked for sub-level " + std::to_string(_subLevelIndex) +
                                        ": sub-level " + std::to_string(clamped) + " is shown");
    _subLevelIndex = clamped;
  }
  // Here both parts are replaced together, which keeps the group start a multiple of the sub-level
  // count. Without a config no index passes, so both become 0. The message is built before the
  // overwrite because it reports the refused index.
  if (!IsLevelIndex(_targetLevelIndex + _subLevelIndex)) {
    const int fallback = IsLevelIndex(current) ? current : 0;
    Log::Error(Channel::Restaurant, "The level start was asked for level index " +
                                        std::to_string(_targetLevelIndex + _subLevelIndex) +
                                        ", which is not in the level list: the current group is shown");
    _subLevelIndex = fallback % GameConfig::kSubLevelsCount;
    _targetLevelIndex = fallback - _subLevelIndex;
  }
  // Tested again because even the fallback 0 is no level when the list is empty or the config is
  // absent; _levelInfo then keeps the value it had.
  if (_gameConfig != nullptr && IsLevelIndex(_targetLevelIndex + _subLevelIndex))
    _levelInfo = _gameConfig->GetLevel(_targetLevelIndex + _subLevelIndex);
}

template <class V>
void LevelStartPopupMediator<V>::Mediate(std::shared_ptr<PrefabResult> prefab, engine::Transform* parent) {
  BaseWindowMediator<V>::Mediate(std::move(prefab), parent);
  // Warmed up for the booster deal corner; the result is not kept.
  if (_prefabManager != nullptr) _prefabManager->Get("Huds/PurchaseDealBottomRightMediator", false, PrefabPriority::Normal);
}

// The order matters. The rope icon command has to exist before CreateLiveOpsMediator executes it,
// and the subscriptions made here are matched one by one in Hide, so a new one needs its removal
// there.
template <class V>
void LevelStartPopupMediator<V>::Show() {
  _createRopeIconMediatorsCommand = std::make_shared<CreateRopeIconMediatorsCommand>();
  if (_injector != nullptr) _injector->Inject(_createRopeIconMediatorsCommand.get());
  _createRopeIconMediatorsCommand->Initialize();

  // Kept apart from View() so that Hide can tell whether the view it finds is still the one
  // subscribed here.
  _subscribedView = this->View();
  if (_subscribedView != nullptr) _subscribedView->INPUT_RECEIVED.Add({this, &LevelStartPopupMediator::OnViewInput});
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Add({this, &LevelStartPopupMediator::OnEntityChanged});
  if (this->_windowManager != nullptr) {
    this->_windowManager->WINDOW_POPUP_CLOSE.Add({this, &LevelStartPopupMediator::OnWindowPopupClose});
    this->_windowManager->WINDOW_POPUP_OPEN.Add({this, &LevelStartPopupMediator::OnWindowPopupOpen});
  }
  if (_boosterManager != nullptr)
    _boosterManager->BOOSTER_SELECT_AND_APPLY.Add({this, &LevelStartPopupMediator::OnBoosterSelectAndApply});

  _model = CreateModel();
  // Comes before the three steps that depend on its flag: the corner icon, the booster conversion
  // and, later, Play. Left until after them, they would act on the previous value.
  ApplyConstraints();
  CreateLiveOpsMediator();
  // Needs the slot models that CreateModel collected, and runs before the view receives the model,
  // so the view is first bound to slots already converted.
  TryConvertBoosterToTemporaryLevelStart(_gameConfig, _liveOpsManager, *_model);
  if (V* view = this->View()) view->SetModel(_model);
  Link(true);
  CheckBadge();
  _model->SetChanged();
  if (V* view = this->View(); view != nullptr && _performanceManager != nullptr)
    _performanceManager->ProcessLevelStart(*view);
}

// Publishes the popup's widgets under fixed keys, or withdraws them again. It needs the view in
// both directions, so Hide calls it while the view is still there.
template <class V>
void LevelStartPopupMediator<V>::Link(bool link) {
  V* view = this->View();
  if (_uiLinkManager == nullptr || view == nullptr) return;
  const auto& slots = view->Boosters();
  // The loop runs over the keys, not over the slots, so a view with fewer slots is fine: with
  // three slots, keys 3 and 4 are not linked. Unlinking ignores the slots and clears each key in
  // both lists.
  for (size_t i = 0; i < std::size(kSlotLinks); ++i) {
    SelectBoosterView* slot = i < slots.size() ? slots[i] : nullptr;
    if (link && slot != nullptr) {
      _uiLinkManager->Link(kSlotLinks[i], slot);
      _uiLinkManager->Link(kSlotButtonLinks[i], slot->ChooseButton());
    } else if (!link) {
      _uiLinkManager->Unlink(kSlotLinks[i]);
      _uiLinkManager->Unlink(kSlotButtonLinks[i]);
    }
  }
  if (link) {
    _uiLinkManager->Link(UILinkKey::LevelStartPlay, view->LevelStartButton());
    _uiLinkManager->Link(UILinkKey::LevelStartUpgrade, view->LevelUpgradeButton());
    _uiLinkManager->Link(UILinkKey::LevelStartJar2, view->Jar2View());
  } else {
    _uiLinkManager->Unlink(UILinkKey::LevelStartPlay);
    _uiLinkManager->Unlink(UILinkKey::LevelStartUpgrade);
    _uiLinkManager->Unlink(UILinkKey::LevelStartJar2);
  }
}

// Builds a fresh model from _levelInfo and the managers at hand; a missing manager leaves its part
// at the model's defaults. It also gives the booster slots their models, so it has to run while
// the view exists.
template <class V>
std::shared_ptr<LevelStartModel> LevelStartPopupMediator<V>::CreateModel() {
  _model = std::make_shared<LevelStartModel>();
  LevelStartModel& model = *_model;
  const LevelInfo& info = _levelInfo;
  if (_spriteManager != nullptr) {
    model.IconDurationObjective = _spriteManager->GetDurationObjectiveSprite(info.DurationObjective);
    model.IconMainGoal = _spriteManager->GetMainGoalSprite(info.MainGoal);
    if (info.SecondaryGoal != SecondaryGoalType::None)
      model.IconSecondaryGoal = _spriteManager->GetSecondaryGoalSprite(info.SecondaryGoal);
    model.CoinsSprite = _spriteManager->GetCurrentCoins();
  }
  model.MainGoal = info.MainGoal;
  model.DurationObjective = info.DurationObjective;
  model.DurationObjectiveValue = info.DurationObjectiveValue;
  model.SecondaryGoal = info.SecondaryGoal;
  model.MainObjectiveValue = info.MainGoalValue;
  model.Difficulty = info.Difficulty;
  model.Level = info.Number;
  model.LevelText = Text(kLevel);
  // The choice is cleared before the slot models are made below, since they are created from this
  // same model.
  model.SetUsedBoosters(BoosterType::None);
  // Turns the zero-based position into the number shown: level index 7 with three sub-levels gives
  // 7 % 3 + 1 = 2, so a level whose Number is 3 has a title ending in "3 - 2".
  const int subLevelNumber = (_targetLevelIndex + _subLevelIndex) % GameConfig::kSubLevelsCount + 1;
  model.Title = model.LevelText + " " + kLevelTitleDelimiter + " " + std::to_string(model.Level) + " - " +
                std::to_string(subLevelNumber);
  model.LocalizationPlay = Text(kLocalizationPlay);
  model.LocalizationRecommend = Text(kLocalizationRecommend);
  model.LocalizationUpgrade = Text(kLocalizationUpgrade);
  model.LocalizationSelect = Text(kLocalizationSelect);
  model.LocalizationContinue = Text(kLocalizationContinue);
  model.CountStarts = _subLevelIndex;
  model.JarModels = CreateJarModels();
  model.IsRestart = IsRestart();
  model.IsMainGoalCoins = info.MainGoal == MainGoalType::Coins;
  // Only a first value: CheckBadge asks the same question later in Show and again when the shop
  // closes, and overwrites it.
  if (_badgeNotificationManager != nullptr && _userManager != nullptr)
    model.IsShowBadge = _badgeNotificationManager->IsShopRecommends(_userManager->GetMaxLevelInfoByRestaurant(info.Type));
  // The comparison is strict: with a parameter of 5 the shop is still closed at user level 5 and
  // opens at 6.
  if (_gameConfig != nullptr && _userManager != nullptr)
    model.IsShopOpen = _gameConfig->GetValue(GameParam::KitchenShopOpen) < static_cast<float>(_userManager->Level());
  model.IsLowPerformance = _performanceManager != nullptr && _performanceManager->IsLowPerformance();
  if (V* view = this->View(); view != nullptr && _boosterManager != nullptr) {
    // The slot view and BoosterModels share one model object, so a change made through the list
    // reaches the slot too. Null slots are skipped, so an index in BoosterModels can differ from
    // the slot's index in the view.
    for (SelectBoosterView* slot : view->Boosters()) {
      if (slot == nullptr) continue;
      auto slotModel = _boosterManager->CreateSelectBoosterModel(slot->Type(), model, _oldUsedBoosters,
                                                                 CurrentLevelInfo());
      slot->SetModel(slotModel);
      model.BoosterModels.push_back(slotModel);
    }
  }
  return _model;
}

// Makes one jar for each place of the group, existing level or not, so that a jar's index in the
// list equals its sub-level offset; the JarClicked input depends on that.
template <class V>
std::vector<std::shared_ptr<JarModel>> LevelStartPopupMediator<V>::CreateJarModels() {
  std::vector<std::shared_ptr<JarModel>> jars;
  const bool lowPerformance = _performanceManager != nullptr && _performanceManager->IsLowPerformance();
  for (int i = 0; i < kCountJars; ++i) {
    auto jar = std::make_shared<JarModel>();
    const int index = _targetLevelIndex + i;
    if (_spriteManager != nullptr) jar->BadgeNumberSprite = _spriteManager->GetSprite(Replace(kJarBadgePath, std::to_string(i + 1)));
    if (IsLevelIndex(index)) {
      // A null reward is skipped before either list grows, so while there is a sprite manager the
      // sprite and the text at one index belong to the same prize.
      for (const auto& reward : _gameConfig->GetLevel(index).Rewards) {
        if (!reward) continue;
        if (_spriteManager != nullptr)
          jar->PrizeSprites.push_back(_spriteManager->GetSprite(Replace(kJarRewardPath, engine::EnumName(reward->Id))));
        jar->PrizeTexts.push_back(std::to_string(reward->Count));
      }
    } else {
      // A short last group: this sub-level does not exist, its jar stays empty and hidden.
      Log::Warning(Channel::Restaurant, "The level group from index " + std::to_string(_targetLevelIndex) +
                                            " has no level at index " + std::to_string(index) + ": its jar is hidden");
    }
    // The state follows from position alone, not from stored results: with sub-level 1 selected,
    // jar 0 is Complete, jar 1 Current and jar 2 NotComplete.
    jar->State = i == _subLevelIndex ? JarState::Current : (i > _subLevelIndex ? JarState::NotComplete : JarState::Complete);
    jar->IsLowPerformance = lowPerformance;
    jar->SetChanged();
    jars.push_back(jar);
  }
  return jars;
}

// Gathers the rope icons and the corner icon in _containerMediators, the one list HideEnd tears
// down. A live-ops mediator created elsewhere has to be added to it as well, or it would outlive
// the popup's closing.
template <class V>
void LevelStartPopupMediator<V>::CreateLiveOpsMediator() {
  V* view = this->View();
  if (view == nullptr) return;
  for (auto& icon : _createRopeIconMediatorsCommand->Execute(_targetLevelIndex, view->LiveOpsContainerRight(),
                                                             LiveOpsViewPlacement::LevelStart, true))
    _containerMediators.push_back(icon);
  std::vector<std::shared_ptr<Mediator<>>> corner;
  CreateBottomRightCornerMediators(view->GetTransform(), LiveOpsViewPlacement::LevelStart, corner);
  _containerMediators.insert(_containerMediators.end(), corner.begin(), corner.end());
}

// Central switch for the view's inputs. LevelRestartPopupMediator calls it first and then adds its
// own handling, so what happens here applies to both popups.
template <class V>
void LevelStartPopupMediator<V>::OnInputReceived(LevelStartInput input, const std::any& argument) {
  // Any input closes the open hint first, so a tap on a second jar or goal replaces the hint and
  // does not leave two on screen.
  if (_hintManager != nullptr) _hintManager->Close();
  V* view = this->View();
  switch (input) {
    case LevelStartInput::PlayClicked:
      Play();
      break;
    case LevelStartInput::UpgradeShopClicked:
      this->_windowManager->Open(WindowPopUp::ShopWindow, _levelInfo.Type);
      break;
    case LevelStartInput::BoosterClicked:
      ClickBoosters(argument);
      break;
    case LevelStartInput::BoosterPackClicked:
      this->_windowManager->Open(WindowPopUp::BoosterPackPopup, BuyType::InLobby);
      break;
    case LevelStartInput::JarClicked: {
      // The pointer form of any_cast yields null for a wrong type instead of throwing, so an
      // argument that is not an int is simply ignored, as is an index outside the jars.
      const int* jar = std::any_cast<int>(&argument);
      if (jar == nullptr || *jar < 0 || *jar >= kCountJars || _model == nullptr) break;
      const auto& jars = _model->JarModels;
      if (static_cast<size_t>(*jar) < jars.size() && jars[static_cast<size_t>(*jar)]->State == JarState::Complete) break;
      // Integer division rounds down to the start of the group: from 7, 7 / 3 * 3 is 6, and jar 2
      // then means level index 8.
      const int index = (_targetLevelIndex / GameConfig::kSubLevelsCount) * GameConfig::kSubLevelsCount + *jar;
      if (!IsLevelIndex(index)) break;
      const EntityList rewards = _gameConfig->GetLevel(index).Rewards;
      if (rewards.empty() || _hintManager == nullptr || view == nullptr) break;
      const auto& buttons = view->JarButtons();
      engine::Vector3 position;
      if (static_cast<size_t>(*jar) < buttons.size() && buttons[static_cast<size_t>(*jar)] != nullptr)
        position = buttons[static_cast<size_t>(*jar)]->GetTransform()->Position();
      HintView* hint = _hintManager->Open(HintType::JarHint, "", position, kHintDuration);
      // The items can be filled in only if the hint manager returned a view of this kind;
      // dynamic_cast gives null for another kind, and for null itself.
      auto* items = dynamic_cast<HintWithItemsView*>(hint);
      if (items == nullptr || _spriteManager == nullptr) break;
      auto model = std::make_shared<HintWithItemsModel>();
      for (const auto& reward : rewards) {
        if (!reward) continue;
        EntityType type = reward->Id;
        // Coins of another restaurant are drawn with the current map's coin icon. Only the sprite
        // changes: the reward added to the hint keeps its own id and count.
        if (IsCoins(type) && _mapManager != nullptr) type = _mapManager->GetCurrentCoinsType();
        model->Add(reward, _spriteManager->GetSprite(Replace(kJarRewardPath, engine::EnumName(type))));
      }
      items->SetModel(model);
      break;
    }
    // Does nothing here on purpose of the split between the classes: the restart popup acts on
    // this input after the call to this method returns.
    case LevelStartInput::RestartLevel:
      break;
    case LevelStartInput::ButtonDurationObjectiveClicked:
    case LevelStartInput::ButtonMainGoalClicked:
    case LevelStartInput::ButtonSecondaryGoalClicked: {
      if (_hintManager == nullptr || view == nullptr || _model == nullptr) break;
      std::string key;
      engine::Vector3 position;
      if (input == LevelStartInput::ButtonDurationObjectiveClicked) {
        // The enum value's name doubles as the localization key, so renaming a goal's enum value
        // also changes which text is looked up.
        key = engine::EnumName(_model->DurationObjective);
        position = view->PositionDurationObjective();
      } else if (input == LevelStartInput::ButtonMainGoalClicked) {
        key = engine::EnumName(_model->MainGoal);
        position = view->PositionMainGoal();
      } else {
        key = engine::EnumName(_model->SecondaryGoal);
        position = view->PositionSecondaryGoal();
      }
      _hintManager->Open(HintType::LevelStartHint, Text(key), position, kHintDuration);
      break;
    }
  }
}

// Starts the level in a fixed order: pay the life, pay the boosters, close the windows, add the
// streak's boosters, switch state. Moving a step changes what the player is charged or what the
// level receives.
template <class V>
void LevelStartPopupMediator<V>::Play() {
  V* view = this->View();
  if (_effectManager != nullptr && view != nullptr) _effectManager->EndBadge(view->ImgBadgeNotification());
  const int level = _targetLevelIndex + _subLevelIndex;
  // Spend both asks and pays. When it refuses, or there is no lives manager, the popup gives way
  // to the lives window, which gets the level index, and no booster has been spent.
  if (_livesManager == nullptr || !_livesManager->Spend()) {
    this->CloseThis();
    this->_windowManager->Open(WindowPopUp::MoreLives, level);
    return;
  }
  if (_boosterManager != nullptr) _boosterManager->SpendBoosters(*_model);
  // Everything closes (this popup too); the model stays for the level.
  std::shared_ptr<LevelStartModel> model = _model;
  this->_windowManager->CloseAll();
  const std::string bundle = engine::EnumName(_gameConfig->GetLevel(level).Type);
  // Without a live-ops manager the list holds one default model and is not empty;
  // NormalizeWithConstraintsLivevOps lets that placeholder through.
  std::vector<LiveOpsModel> liveOps =
      _liveOpsManager != nullptr ? _liveOpsManager->GetRunningRestaurantLiveOps() : std::vector<LiveOpsModel>{LiveOpsModel{}};
  // Runs after SpendBoosters, so boosters granted by the win streak reach the level without being
  // charged to the player.
  ApplyTransferBoosters(*model, _liveOpsManager, _gameConfig);
  NormalizeWithConstraintsLivevOps(liveOps);
  std::shared_ptr<ISelectedBoosterModel> choice = model;
  // Goal icons still on their way from their bundle would be ended by the
  // level's collect: their requests are taken back, and the level asks for
  // its icons after that collect.
  if (_spriteManager != nullptr) {
    for (const auto& icon : {model->IconMainGoal, model->IconDurationObjective, model->IconSecondaryGoal})
      _spriteManager->Withdraw(icon);
  }
  _gameStateManager->SwitchToState(std::make_shared<GamePlayState>(Arguments(level, choice, bundle, liveOps)));
}

// Ends a running badge effect before deciding anew, so repeated calls restart the effect instead
// of stacking it. The answer goes to the model even when the view has no live badge object.
template <class V>
void LevelStartPopupMediator<V>::CheckBadge() {
  V* view = this->View();
  if (view == nullptr || _model == nullptr) return;
  BadgeView* badge = view->ImgBadgeNotification();
  if (_effectManager != nullptr) _effectManager->EndBadge(badge);
  bool recommends = false;
  if (_badgeNotificationManager != nullptr && _userManager != nullptr)
    recommends = _badgeNotificationManager->IsShopRecommends(_userManager->GetMaxLevelInfoByRestaurant(_levelInfo.Type));
  if (engine::Object::IsAlive(badge)) {
    badge->GetGameObject()->SetActive(recommends);
    if (recommends && _effectManager != nullptr) _effectManager->ShowBadge(badge);
  }
  _model->IsShowBadge = recommends;
  _model->SetChanged();
}

template <class V>
void LevelStartPopupMediator<V>::OnWindowPopupClose(WindowPopUp window) {
  // A purchase in the shop can change what it recommends, so the badge is worked out again once
  // that window closes; other windows leave it alone.
  if (window == WindowPopUp::ShopWindow) CheckBadge();
}

template <class V>
void LevelStartPopupMediator<V>::OnWindowPopupOpen(WindowPopUp window) {
  // Opened over a level, which paused every tween as the window opened.
  if (window != this->Type()) return;
  if (V* view = this->View()) view->ResumeTweens();
}

template <class V>
void LevelStartPopupMediator<V>::OnEntityChanged(EntityType type) {
  if (_boosterManager != nullptr && _model != nullptr) _boosterManager->BoosterCountChanged(_model->BoosterModels, type);
}

// The argument has to hold exactly a SelectBoosterView pointer, as any_cast does not convert from
// a derived or const pointer type; anything else is ignored. The manager receives the slot list as
// well as the choice, both of which belong to the current model.
template <class V>
void LevelStartPopupMediator<V>::ClickBoosters(const std::any& argument) {
  auto* const* slot = std::any_cast<SelectBoosterView*>(&argument);
  if (slot == nullptr || *slot == nullptr || _boosterManager == nullptr || _model == nullptr) return;
  _boosterManager->BoosterClicked(**slot, _model->BoosterModels, *_model, _oldUsedBoosters, true, BuyType::InLobby);
}

template <class V>
void LevelStartPopupMediator<V>::OnBoosterSelectAndApply(BoosterType boosterType) {
  V* view = this->View();
  if (view == nullptr || _boosterManager == nullptr || _model == nullptr) return;
  // The booster just bought becomes chosen: a click only when a slot offers
  // it and it is not chosen already (a click would unchoose it).
  if (BoosterManager::IsUsed(boosterType, *_model)) return;
  for (SelectBoosterView* slot : view->Boosters()) {
    // Slots carry an entity type while the event carries a booster type, hence the conversion
    // before comparing. The first match gets the click and the loop returns, because a second
    // click could undo the first.
    if (slot == nullptr || EntityExtension::ToBooster(slot->Type()) != boosterType) continue;
    _boosterManager->BoosterClicked(*slot, _model->BoosterModels, *_model, _oldUsedBoosters, true, BuyType::InGame);
    return;
  }
}

// Takes back what Show subscribed and linked. The model is detached from the view but not released
// here; Play holds its own pointer to it across the closing.
template <class V>
void LevelStartPopupMediator<V>::Hide() {
  V* view = this->View();
  if (_effectManager != nullptr && view != nullptr) _effectManager->EndBadge(view->ImgBadgeNotification());
  // The remembered pointer is used only when it equals the present view, so a view that was
  // replaced meanwhile is not touched.
  if (_subscribedView != nullptr && _subscribedView == view)
    _subscribedView->INPUT_RECEIVED.Remove({this, &LevelStartPopupMediator::OnViewInput});
  _subscribedView = nullptr;
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Remove({this, &LevelStartPopupMediator::OnEntityChanged});
  if (this->_windowManager != nullptr) {
    this->_windowManager->WINDOW_POPUP_CLOSE.Remove({this, &LevelStartPopupMediator::OnWindowPopupClose});
    this->_windowManager->WINDOW_POPUP_OPEN.Remove({this, &LevelStartPopupMediator::OnWindowPopupOpen});
  }
  if (_boosterManager != nullptr)
    _boosterManager->BOOSTER_SELECT_AND_APPLY.Remove({this, &LevelStartPopupMediator::OnBoosterSelectAndApply});
  Link(false);
  if (view != nullptr) view->SetModel(nullptr);
  if (_hintManager != nullptr) _hintManager->Close();
  engine::Tweens::Kill(this);
}

// Hide leaves the live-ops mediators standing; they go here, after the base's own step. Each is
// hidden before it is unmediated, and the cleared list makes a second call harmless.
template <class V>
void LevelStartPopupMediator<V>::HideEnd() {
  BaseWindowMediator<V>::HideEnd();
  for (auto& mediator : _containerMediators) {
    if (!mediator) continue;
    mediator->InternalHide();
    mediator->Unmediate();
  }
  _containerMediators.clear();
}

// The answer is worked out once per Show and kept, so the corner icon, the slots and the boosters
// given on Play agree even if conditions change while the popup is open. It uses the first index
// of the group, so the three sub-levels share one answer.
template <class V>
void LevelStartPopupMediator<V>::ApplyConstraints() {
  _isGardenPartyConstraintsSatisfied =
      _gameConfig != nullptr &&
      GardenPartyHelper::IsConstraintsSatisfied(*_gameConfig, _liveOpsManager, _mapManager, _targetLevelIndex);
}

// Adds the garden party corner, or nothing: each failed condition returns early and the popup
// works on without it. Only a bad event name or a failed load is logged, since an event that is
// not running is an ordinary case.
template <class V>
void LevelStartPopupMediator<V>::CreateBottomRightCornerMediators(engine::Transform* container,
                                                                   LiveOpsViewPlacement placement,
                                                                   std::vector<std::shared_ptr<Mediator<>>>& mediators) {
  if (_liveOpsManager == nullptr || !_isGardenPartyConstraintsSatisfied) return;
  LiveOpsModel running;
  if (!_liveOpsManager->IsRunning(running, {LiveOpsType::GardenParty})) return;
  // The event's name comes from the downloaded configuration.
  if (!IsSafeEventName(running.EventName)) {
    Log::Warning(Channel::Restaurant, "The win streak's event name \"" + running.EventName +
                                          "\" is not a bundle name: the level start shows no win streak corner");
    return;
  }
  if (_prefabManager == nullptr || _injector == nullptr) return;
  const std::string name = Replace(kGardenPartyCornerPath, running.EventName);
  std::shared_ptr<PrefabResult> prefab = _prefabManager->Get(name, true, PrefabPriority::Normal);
  if (!prefab || prefab->IsError() || !prefab->Asset) {
    Log::Warning(Channel::Restaurant,
                 "The win streak corner " + name + " did not load: the level start shows no win streak corner");
    return;
  }
  auto corner = std::make_shared<GardenPartyBottomRightCornerMediator>(placement);
  // Injection comes before Mediate and InternalShow so that the mediator has its managers when
  // those run; it joins the list only after being shown.
  _injector->Inject(corner.get());
  corner->Mediate(prefab, container);
  corner->InternalShow();
  mediators.push_back(corner);
}

// Changes slot models only while the event runs and its constraints hold; otherwise the slots stay
// as CreateModel made them.
template <class V>
void LevelStartPopupMediator<V>::TryConvertBoosterToTemporaryLevelStart(GameConfig* config,
                                                                         LiveOpsManager* liveOpsManager,
                                                                         LevelStartModel& model) {
  if (config == nullptr || liveOpsManager == nullptr) return;
  LiveOpsModel running;
  if (!liveOpsManager->IsRunning(running, {LiveOpsType::GardenParty}) || !_isGardenPartyConstraintsSatisfied) return;
  TemporaryBoosterConversion::Apply(*config, running, model.BoosterModels);
}

template <class V>
void LevelStartPopupMediator<V>::ApplyTransferBoosters(LevelStartModel& model, LiveOpsManager* liveOpsManager,
                                                       GameConfig* config) {
  if (config == nullptr || liveOpsManager == nullptr) return;
  LiveOpsModel running;
  if (!liveOpsManager->IsRunning(running, {LiveOpsType::GardenParty}) || !_isGardenPartyConstraintsSatisfied) return;
  const GardenPartyInfo* reached = nullptr;
  // There is no break, so the last matching step in list order wins. With steps of 1, 3 and 5 in
  // rising order and a progress of 4, the step of 3 is taken; the list therefore has to be sorted
  // by streak length.
  for (const GardenPartyInfo& step : config->GetGardenPartyInfoByEventName(running.EventName))
    if (step.WinStreakLength <= running.Progress) reached = &step;
  if (reached == nullptr) return;
  // A step's prizes can be any entity: only the timed boosters join the choice.
  auto used = static_cast<int32_t>(model.UsedBoosters());
  for (const auto& reward : reached->Rewards) {
    if (!reward || reward->Id == EntityType::None) continue;
    const auto id = static_cast<int32_t>(reward->Id);
    // The id is treated as a set of bits and must lie wholly inside the mask. If the mask were
    // binary 1100, an id of 4 would pass and 6 would not, because its bit 2 is outside. Zero and
    // negative ids are refused first.
    if (id <= 0 || (id & ~static_cast<int32_t>(TemporaryBoosterHelper::KTemporaryBoosters)) != 0) continue;
    // Combining with OR keeps the player's own choice and makes a repeated reward count once.
    used |= id;
  }
  model.SetUsedBoosters(static_cast<BoosterType>(used));
}

// When the constraints hold, the list is left untouched, duplicates included. Otherwise garden
// party entries are dropped and equal models reduced to the first, in the original order; a list
// of garden party entries alone ends up empty.
template <class V>
void LevelStartPopupMediator<V>::NormalizeWithConstraintsLivevOps(std::vector<LiveOpsModel>& models) {
  if (_isGardenPartyConstraintsSatisfied) return;
  std::vector<LiveOpsModel> result;
  for (const LiveOpsModel& model : models) {
    const bool empty = model.Type == LiveOpsType::Default && model.EventName.empty();
    if (!empty && model.Type == LiveOpsType::GardenParty) continue;
    if (std::find(result.begin(), result.end(), model) == result.end()) result.push_back(model);
  }
  models = std::move(result);
}

// The template's methods are defined in this source file, so only the view types instantiated here
// can be linked. A popup with another view type needs its own line.
template class LevelStartPopupMediator<LevelStartPopupView>;

}  // namespace game
