#include "Restaurant/Level/UI/Huds/Pause/PauseHudView.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::PauseHudView, "PauseHudView")
