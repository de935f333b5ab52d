#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "engine/Device/Device.h"

namespace game {

bool OfflineModeManager::IsOffline() const {
  if (_isOffline) return true;
  return engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable;
}

void OfflineModeManager::SwitchToOffline() {
  _isOffline = true;
  if (_gameConfig == nullptr) {
    Log::Warning(Channel::Config, "OfflineModeManager: no configuration to load the shipped parts into");
    return;
  }
  // The results are not used: the shipped copies are the last resort.
  for (RemoteConfig part :
       {RemoteConfig::Internal, RemoteConfig::GeneralData, RemoteConfig::Ads, RemoteConfig::DDA}) {
    _gameConfig->LoadOffline(part);
  }
}

void OfflineModeManager::OpenBankOrPurchaseDeal(BankTab tab) {
  Log::Error(Channel::Core, "OfflineModeManager.OpenBankOrPurchaseDeal(" + engine::EnumName(tab) +
                                ") is not built yet: nothing is done");
}

}  // namespace game

namespace game {

void OfflineModeManager::OpenBank(BankTab tab) {
  Log::Error(Channel::Core,
             "OfflineModeManager.OpenBank(" + engine::EnumName(tab) + ") is not built yet: nothing is done");
}

}  // namespace game
