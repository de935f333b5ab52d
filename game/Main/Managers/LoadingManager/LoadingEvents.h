#pragma once
// The loading screen service's announcements that other services hear:
// SLOW_INTERNET_CONNECTION, raised when the loading screen turns to its
// slow-connection tip. The loading service (LoadingManager) derives from this
// class and is installed under it too; tests install a plain LoadingEvents and
// raise it.
//
//   _loadingEvents->SLOW_INTERNET_CONNECTION.Add({this, &AnalyticManager::EventSlowInternetConnection});
#include "Main/Core/IInjectable.h"
#include "Main/Core/OneListener.h"

namespace game {

class LoadingEvents : public virtual IInjectable {
 public:
  OneListener<> SLOW_INTERNET_CONNECTION;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadingEvents, "Game.Managers.LoadingEvents")
