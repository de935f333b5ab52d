/*
 * Logs one warning on initialisation; the class name comes from the object itself, so a subclass
 * passes nothing.
 */
#include "Main/Core/PendingModule.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Core/TypeNames.h"

namespace game {

void PendingModule::Initialize() {
  Log::Warning(Channel::Core,
               engine::TypeNames::SimpleOfObject(*this) + " is not built yet: the module does nothing");
}

}  // namespace game
