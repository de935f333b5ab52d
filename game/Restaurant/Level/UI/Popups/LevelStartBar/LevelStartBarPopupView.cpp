#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupView.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::LevelStartBarPopupView, "LevelStartBarPopupView")
