/*
 * Pairs each lobby view class with the string name it is registered under, once in
 * RegisterLobbyHudComponents and once more in the PD_COMPONENT list at the end. Both lists hold
 * the same twenty pairs in the same order, so a view added, removed or renamed has to change in
 * both. Only views appear here; the mediators that drive them are not registered.
 */
#include "Main/UI/Hud/Lobby/LobbyHudComponents.h"

#include "Main/UI/Avatar/AvatarFacebookView.h"
#include "Main/UI/Avatar/AvatarView.h"
#include "Main/UI/Hud/Lobby/AppleTreeHudView.h"
#include "Main/UI/Hud/Lobby/AvatarChooseHudView.h"
#include "Main/UI/Hud/Lobby/DailyBonusHudView.h"
#include "Main/UI/Hud/Lobby/DropdownHudView.h"
#include "Main/UI/Hud/Lobby/FacebookHudView.h"
#include "Main/UI/Hud/Lobby/LeftBottomHolderHudView.h"
#include "Main/UI/Hud/Lobby/LeftHolderHudView.h"
#include "Main/UI/Hud/Lobby/LobbyBankHudView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonAchievementsHudView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonDailyAchievementsHudView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonTournamentHudView.h"
#include "Main/UI/Hud/Lobby/LobbyCustomersButtonHudView.h"
#include "Main/UI/Hud/Lobby/MoreDiamondsLobbyHudView.h"
#include "Main/UI/Hud/Lobby/NoAdsHudView.h"
#include "Main/UI/Hud/Lobby/PurchaseDealHudView.h"
#include "Main/UI/Hud/Lobby/SettingsHudView.h"
#include "Main/UI/Hud/Lobby/WeekendDealIconHudView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

// Register takes the view as a template argument, which is why the header of each view is included
// above. The name is a plain string that the compiler does not compare with the type, so a typing
// error in it still builds.
void RegisterLobbyHudComponents() {
  // This view also serves as the lives part of the currency dropdown, so its name is not used by
  // the standalone button alone.
  engine::ComponentRegistry::Register<LobbyButtonLivesHudView>("LobbyButtonLivesHudView");
  engine::ComponentRegistry::Register<LobbyBankHudView>("LobbyBankHudView");
  // This class adds nothing to BaseLobbyHudView but still needs its own entry, since registration
  // is by concrete type and its mediator asks for exactly this one. The achievements, customers
  // and tournament button views are in the same position.
  engine::ComponentRegistry::Register<LobbyButtonDailyAchievementsHudView>("LobbyButtonDailyAchievementsHudView");
  engine::ComponentRegistry::Register<LobbyButtonAchievementsHudView>("LobbyButtonAchievementsHudView");
  engine::ComponentRegistry::Register<AvatarChooseHudView>("AvatarChooseHudView");
  engine::ComponentRegistry::Register<SettingsHudView>("SettingsHudView");
  engine::ComponentRegistry::Register<LobbyCustomersButtonHudView>("LobbyCustomersButtonHudView");
  engine::ComponentRegistry::Register<DailyBonusHudView>("DailyBonusHudView");
  engine::ComponentRegistry::Register<AppleTreeHudView>("AppleTreeHudView");
  engine::ComponentRegistry::Register<DropdownHudView>("DropdownHudView");
  engine::ComponentRegistry::Register<LeftHolderHudView>("LeftHolderHudView");
  engine::ComponentRegistry::Register<LeftBottomHolderHudView>("LeftBottomHolderHudView");
  engine::ComponentRegistry::Register<MoreDiamondsLobbyHudView>("MoreDiamondsLobbyHudView");
  engine::ComponentRegistry::Register<LobbyButtonTournamentHudView>("LobbyButtonTournamentHudView");
  engine::ComponentRegistry::Register<PurchaseDealHudView>("PurchaseDealHudView");
  engine::ComponentRegistry::Register<NoAdsHudView>("NoAdsHudView");
  engine::ComponentRegistry::Register<FacebookHudView>("FacebookHudView");
  engine::ComponentRegistry::Register<WeekendDealIconHudView>("WeekendDealIconHudView");
  // The avatar views come from the Avatar folder, not from the lobby HUD, and are registered here
  // with the rest.
  engine::ComponentRegistry::Register<AvatarView>("AvatarView");
  engine::ComponentRegistry::Register<AvatarFacebookView>("AvatarFacebookView");
}

}  // namespace game

// Also known to the tools that link the module whole (the template checker).
PD_COMPONENT(game::LobbyButtonLivesHudView, "LobbyButtonLivesHudView")
PD_COMPONENT(game::LobbyBankHudView, "LobbyBankHudView")
PD_COMPONENT(game::LobbyButtonDailyAchievementsHudView, "LobbyButtonDailyAchievementsHudView")
PD_COMPONENT(game::LobbyButtonAchievementsHudView, "LobbyButtonAchievementsHudView")
PD_COMPONENT(game::AvatarChooseHudView, "AvatarChooseHudView")
PD_COMPONENT(game::SettingsHudView, "SettingsHudView")
PD_COMPONENT(game::LobbyCustomersButtonHudView, "LobbyCustomersButtonHudView")
PD_COMPONENT(game::DailyBonusHudView, "DailyBonusHudView")
PD_COMPONENT(game::AppleTreeHudView, "AppleTreeHudView")
PD_COMPONENT(game::DropdownHudView, "DropdownHudView")
PD_COMPONENT(game::LeftHolderHudView, "LeftHolderHudView")
PD_COMPONENT(game::LeftBottomHolderHudView, "LeftBottomHolderHudView")
PD_COMPONENT(game::MoreDiamondsLobbyHudView, "MoreDiamondsLobbyHudView")
PD_COMPONENT(game::LobbyButtonTournamentHudView, "LobbyButtonTournamentHudView")
PD_COMPONENT(game::PurchaseDealHudView, "PurchaseDealHudView")
PD_COMPONENT(game::NoAdsHudView, "NoAdsHudView")
PD_COMPONENT(game::FacebookHudView, "FacebookHudView")
PD_COMPONENT(game::WeekendDealIconHudView, "WeekendDealIconHudView")
PD_COMPONENT(game::AvatarView, "AvatarView")
PD_COMPONENT(game::AvatarFacebookView, "AvatarFacebookView")
