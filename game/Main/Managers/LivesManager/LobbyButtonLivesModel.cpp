/*
 * Fills the button's caption at construction as the model's own string, so no pointer to the
 * localisation service is kept afterwards.
 */
#include "Main/Managers/LivesManager/LobbyButtonLivesModel.h"

#include "Main/Managers/LocalizationManager/LocalizationManager.h"

namespace game {

LobbyButtonLivesModel::LobbyButtonLivesModel(LocalizationManager* localizationManager)
    : LocalizationFull(localizationManager != nullptr ? localizationManager->Get(kLocalizationFullKey)
                                                      : std::string(kLocalizationFullKey)) {}

}  // namespace game
