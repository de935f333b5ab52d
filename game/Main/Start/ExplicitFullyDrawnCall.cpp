/*
 * Forwards one static call to the engine's fully drawn report.
 */
#include "Main/Start/ExplicitFullyDrawnCall.h"

#include "engine/Runtime/Application.h"

namespace game {

void ExplicitFullyDrawnCall::SubSystemRegister() {
  engine::Application::ReportFullyDrawn();
}

}  // namespace game
