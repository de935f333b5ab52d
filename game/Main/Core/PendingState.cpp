/*
 * Logs an error on entry and requests no switch, so the state stays current until other code
 * switches.
 */
#include "Main/Core/PendingState.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Core/TypeNames.h"

namespace game {

void PendingState::Initialize() {
  Log::Error(Channel::Core,
             engine::TypeNames::SimpleOfObject(*this) + " is not built yet: the game rests here");
}

}  // namespace game
