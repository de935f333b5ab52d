/*
 * Builds one model per booster card and answers the taps the tab view sends. Show subscribes and
 * then fills the cards through SetBoosters; taps arrive in OnInputReceived, which reads the card's
 * model to choose between a hint, a purchase, the free grant or a switch to the gems tab. The bank
 * popup can raise the free burn-proofer offer, which lives only as a flag on that card's model.
 * Hide undoes the subscriptions, the button link and the models.
 */
#include "Main/UI/Bank/BankBoostersTabMediator.h"

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Bank/BankPopupMediator.h"
#include "Main/UI/BoostersView.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"

namespace game {

namespace {

// Replaces only the first "{0}", which is three characters long: "Level {0}" with "12" gives
// "Level 12". A pattern without it comes back unchanged.
std::string Format(std::string pattern, const std::string& value) {
  const size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

bool HasRow(const GameConfig& config, EntityType type) {
  for (const BankBoostersInfo& row : config.BankBoosters())
    if (row.Type == type) return true;
  return false;
}

}  // namespace

void BankBoostersTabMediator::CollectInjectFields(Inject& inject) const {
  Mediator<BankBoostersTabView>::CollectInjectFields(inject);
  inject.Fields(&BankBoostersTabMediator::_storageManager, &BankBoostersTabMediator::_userManager,
                &BankBoostersTabMediator::_gameConfig, &BankBoostersTabMediator::_localizationManager,
                &BankBoostersTabMediator::_spriteManager, &BankBoostersTabMediator::_hintManager,
                &BankBoostersTabMediator::_uiLinkManager);
}

std::string BankBoostersTabMediator::Text(const std::string& key) const {
  // Without a localization manager the key itself serves as the text, so labels never depend on it
  // being there.
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

void BankBoostersTabMediator::Show() {
  BankBoostersTabView* view = View();
  if (view == nullptr) return;
  // The flag keeps a repeated Show from adding the handlers twice; Hide clears it again, so the
  // next Show can subscribe.
  if (!_subscribed) {
    view->INPUT_RECEIVED.Add({this, &BankBoostersTabMediator::OnInputReceived});
    if (_bank != nullptr) _bank->SET_FREE_BOOSTER_BURN_PROOFER.Add({this, &BankBoostersTabMediator::OnSetFreeBoosterBurnProofer});
    _subscribed = true;
  }
  // Makes the burn-proofer card's free button reachable through the link manager under a fixed
  // key, which Hide unlinks.
  if (_uiLinkManager != nullptr) {
    for (BoostersView* panel : view->BoosterPanels())
      if (panel != nullptr && panel->Type == EntityType::BurnProofer && panel->FreeButton != nullptr)
        _uiLinkManager->Link(UILinkKey::BankBurnProofer, panel->FreeButton);
  }
  SetBoosters();
}

void BankBoostersTabMediator::Hide() {
  if (_hintManager != nullptr) _hintManager->Close();
  BankBoostersTabView* view = View();
  if (_subscribed) {
    if (view != nullptr) view->INPUT_RECEIVED.Remove({this, &BankBoostersTabMediator::OnInputReceived});
    if (_bank != nullptr)
      _bank->SET_FREE_BOOSTER_BURN_PROOFER.Remove({this, &BankBoostersTabMediator::OnSetFreeBoosterBurnProofer});
    _subscribed = false;
  }
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::BankBurnProofer);
  // The cards let go of their models before the list that shares ownership of them is cleared.
  if (view != nullptr)
    for (BoostersView* panel : view->BoosterPanels())
      if (panel != nullptr) panel->SetModel(nullptr);
  _models.clear();
}

void BankBoostersTabMediator::SetBoosters() {
  BankBoostersTabView* view = View();
  if (view == nullptr || _gameConfig == nullptr || _storageManager == nullptr) return;
  // Every call starts over with new models, so a free offer raised earlier is gone afterwards and
  // has to be raised again.
  _models.clear();
  // Without a user manager a default LevelInfo stands in for the player's level.
  const LevelInfo level = _userManager != nullptr ? _userManager->LevelInfo() : LevelInfo{};
  const auto& panels = view->BoosterPanels();
  for (size_t i = 0; i < panels.size(); ++i) {
    BoostersView* panel = panels[i];
    if (panel == nullptr) continue;
    EntityType type = panel->Type;
    if (type != EntityType::None && !HasRow(*_gameConfig, type)) {
      // Never a free booster from a missing row: the card shows as coming soon.
      Log::Warning(Channel::Window, "The bank has no booster row for " + engine::EnumName(type) +
                                        "; its card shows as coming soon");
      type = EntityType::None;
    }
    auto model = std::make_shared<BoosterModel>(type, level, *_gameConfig, *_storageManager, false);
    if (type == EntityType::None) {
      model->Type = EntityType::None;
    } else {
      // The text key is the type's enum name followed by "_name"; hints use the same scheme with
      // "_description".
      model->LocalizationName = Text(engine::EnumName(type) + kName);
      if (_spriteManager != nullptr) model->AsyncSprite = _spriteManager->GetEntitySprite(type);
    }
    model->LocalizationFree = Text(kLocalizationFree);
    model->IsFreeButton = false;
    model->LocalizationComingSoon = Text(kLocalizationComingSoon);
    model->UnlockedAtLevel = Format(Text(kUnlockedLevel), std::to_string(model->LevelOpen));
    // Staggers the cards by their place in the panel list: index 3 gives 3 / 10 = 0.3. The cast
    // comes first because integer division would give 0 for the first ten cards. Null panels still
    // use up an index.
    model->FadeDelayTime = static_cast<float>(i) / kTimeDivider;
    panel->SetModel(model);
    _models.push_back(model);
  }
}

BoosterModel* BankBoostersTabMediator::ModelOf(const BoostersView* panel) const {
  return panel != nullptr ? panel->Model() : nullptr;
}

// Returns the first model of the type, or null. The pointer is owned by _models and must not be
// kept past the next SetBoosters or Hide.
BoosterModel* BankBoostersTabMediator::ModelOfType(EntityType type) const {
  for (const auto& model : _models)
    if (model->Type == type) return model.get();
  return nullptr;
}

// Needs the models to exist already: before SetBoosters, or with no burn-proofer card, the offer
// is ignored. SetChanged follows the edit so that observers of the model learn of it.
void BankBoostersTabMediator::OnSetFreeBoosterBurnProofer() {
  if (BoosterModel* model = ModelOfType(EntityType::BurnProofer)) {
    model->IsFreeButton = true;
    model->SetChanged();
  }
}

// Places the hint at the info button, or at the card itself when it has none.
void BankBoostersTabMediator::ShowHint(const BoostersView& panel, const std::string& text) {
  if (_hintManager == nullptr) return;
  const engine::Vector3 at =
      panel.InfoButton != nullptr ? panel.InfoButton->GetTransform()->Position() : panel.GetTransform()->Position();
  _hintManager->OpenWithClosePrevHint(HintType::BankHint, text, at);
}

// Takes no payment and checks nothing; callers must have settled the price or the free offer
// first.
void BankBoostersTabMediator::Grant(const BoosterModel& model) {
  if (_storageManager == nullptr) return;
  _storageManager->ShowEntities({std::make_shared<Entity>(model.Type, model.Count)}, nullptr, false);
}

void BankBoostersTabMediator::OnInputReceived(BankInput input, BoostersView* panel) {
  // Any other tap closes an open hint. An info tap is left out because ShowHint replaces the
  // previous hint itself.
  if (_hintManager != nullptr && input != BankInput::BoosterInfo) _hintManager->Close();
  BoosterModel* model = ModelOf(panel);
  if (model == nullptr) return;
  const bool comingSoon = model->Type == EntityType::None;
  const std::string lockedHint = Text(kOpenLevel) + " " + std::to_string(model->LevelOpen);
  switch (input) {
    case BankInput::BuyBooster:
      if (comingSoon) return;
      if (!model->IsLevelOpen) {
        ShowHint(*panel, lockedHint);
        return;
      }
      // The gems are spent inside this condition, so the grant below is reached only after a
      // successful payment. A failed one grants nothing and opens the gems tab.
      if (_storageManager == nullptr || !_storageManager->SpendGems(model->Price)) {
        if (_bank != nullptr) _bank->SwitchToTab(BankTab::Gems);
        return;
      }
      Grant(*model);
      return;
    case BankInput::FreeBooster:
      if (comingSoon || !model->IsFreeButton) return;  // the free offer is taken once
      Grant(*model);
      // Lowers the flag that OnSetFreeBoosterBurnProofer raised, so another tap on the free button
      // stops at the check above.
      if (BoosterModel* burn = ModelOfType(EntityType::BurnProofer)) {
        burn->IsFreeButton = false;
        burn->SetChanged();
      }
      return;
    case BankInput::BoosterInfo:
      if (comingSoon) return;
      ShowHint(*panel, Text(engine::EnumName(model->Type) + kDescription));
      return;
    case BankInput::BoosterMain:
      // A tap on the card body only explains a lock; unlocked and coming-soon cards stay silent.
      if (!comingSoon && !model->IsLevelOpen) ShowHint(*panel, lockedHint);
      return;
  }
}

}  // namespace game
