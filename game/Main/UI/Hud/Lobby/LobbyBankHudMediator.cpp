/*
 * Fills the bank button's model and registers its parts as landing targets for flying rewards.
 * Show links the targets and subscribes; Hide undoes both, with _isShown keeping the two in
 * balance. A landing comes back through FLY_TO_HUD_ENDED and shakes the matching part, while a tap
 * arrives through OPEN_BANK and goes on to the offline mode manager.
 */
#include "Main/UI/Hud/Lobby/LobbyBankHudMediator.h"

#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/ImageOverride.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace game {

namespace {

// These kinds share one coin picture and are linked and unlinked together. OnFlyToHudEnded names
// the same kinds itself, so a new coin kind must be added in both places.
constexpr EntityType kCoins[] = {EntityType::CoinsUSA, EntityType::CoinsFrance, EntityType::CoinsItaly};

}  // namespace

// Show and Hide both walk this list, which keeps links and unlinks matched. Coins and gems are
// left out because they have rectangles of their own. Built once, on the first call.
const std::vector<EntityType>& LobbyBankHudMediator::BankTransformKinds() {
  static const std::vector<EntityType> kinds = {
      EntityType::None,          EntityType::Apple,       EntityType::ThreeCustomers, EntityType::IceCream,
      EntityType::ThirtySeconds, EntityType::Rewards,     EntityType::BurnProofer,    EntityType::DoubleCoins,
      EntityType::InstantCook,   EntityType::SecondChance, EntityType::HelpingHand};
  return kinds;
}

void LobbyBankHudMediator::CollectInjectFields(Inject& inject) const {
  BaseLobbyHudMediator::CollectInjectFields(inject);
  inject.Fields(&LobbyBankHudMediator::_storageManager, &LobbyBankHudMediator::_spriteManager,
                &LobbyBankHudMediator::_offlineModeManager);
}

void LobbyBankHudMediator::Show() {
  BaseLobbyHudMediator::Show();
  LobbyBankHudView* view = View();
  if (view == nullptr) return;
  // Set only once a view is known to exist, so a Show that returned early leaves Hide nothing to
  // undo.
  _isShown = true;
  auto model = std::make_shared<LobbyBankHudModel>();
  model->CurrencyModel = _storageManager->SharedCurrencyModel();
  model->CoinsIcon = _spriteManager->GetCurrentCoins();
  view->SetModel(model);
  view->OPEN_BANK.Add({this, &LobbyBankHudMediator::OnOpenBank});
  // Each target is linked only if the view has it, while Hide unlinks every kind regardless.
  if (engine::Image* gems = view->GemsImage()) _uiLinkManager->LinkCurrencyRect(EntityType::Gems, *gems);
  if (ImageOverride* coins = view->CoinsImage())
    for (EntityType kind : kCoins) _uiLinkManager->LinkCurrencyRect(kind, *coins);
  if (engine::Transform* bank = view->BankTransform())
    for (EntityType kind : BankTransformKinds()) _uiLinkManager->LinkCurrencyRect(kind, *bank);
  if (engine::Button* first = view->FirstButton()) _uiLinkManager->Link(UILinkKey::LobbyBankHudButton, first);
  _effectManager->FLY_TO_HUD_ENDED.Add({this, &LobbyBankHudMediator::OnFlyToHudEnded});
}

void LobbyBankHudMediator::Hide() {
  BaseLobbyHudMediator::Hide();
  // Makes a second Hide, or one without a completed Show, stop after the base's part.
  if (!_isShown) return;
  _isShown = false;
  _uiLinkManager->UnlinkCurrencyRect(EntityType::Gems);
  for (EntityType kind : kCoins) _uiLinkManager->UnlinkCurrencyRect(kind);
  for (EntityType kind : BankTransformKinds()) _uiLinkManager->UnlinkCurrencyRect(kind);
  _uiLinkManager->Unlink(UILinkKey::LobbyBankHudButton);
  _effectManager->FLY_TO_HUD_ENDED.Remove({this, &LobbyBankHudMediator::OnFlyToHudEnded});
  // The view may be gone by now, so only the steps that need it depend on it; the links and the
  // effect listener are already removed.
  if (LobbyBankHudView* view = View()) {
    view->OPEN_BANK.Remove({this, &LobbyBankHudMediator::OnOpenBank});
    view->SetModel(nullptr);
  }
}

void LobbyBankHudMediator::OnOpenBank() {
  _offlineModeManager->OpenBank();
}

// CoinsFrance shakes the coins holder and Gems the gems holder, while Apple falls through to the
// whole bank.
void LobbyBankHudMediator::OnFlyToHudEnded(EntityType type) {
  LobbyBankHudView* view = View();
  if (view == nullptr) return;
  if (type == EntityType::Gems) {
    view->Jelly(view->GemsHolder());
  } else if (type == EntityType::CoinsUSA || type == EntityType::CoinsFrance || type == EntityType::CoinsItaly) {
    view->Jelly(view->CoinsHolder());
  } else {
    view->Jelly(view->BankTransform());
  }
}

}  // namespace game
