#pragma once
// The start object's announcements of the app's life: APPLICATION_PAUSED
// (true when the app goes to the background, false when it comes back) and
// APPLICATION_QUITED. The start object installs itself in the context under
// this key; services subscribe through an injected field:
//
//   _applicationEvents->APPLICATION_QUITED.Add({this, &DataManager::OnQuit});
#include "Main/Core/IInjectable.h"
#include "Main/Core/OneListener.h"

namespace game {

class ApplicationEvents : public virtual IInjectable {
 public:
  OneListener<bool> APPLICATION_PAUSED;
  OneListener<> APPLICATION_QUITED;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ApplicationEvents, "Game.ApplicationEvents")
