/*
 * Gives loading states a LoadingMediator that lives from Initialize to Dispose, so derived states
 * must call both base methods.
 */
#include "Main/States/GameLoadingState.h"

namespace game {

void GameLoadingState::Initialize() {
  _loadingMediator = std::make_shared<LoadingMediator>(true);
  if (_injector != nullptr) _injector->Inject(_loadingMediator.get());
  _loadingMediator->Initialize();
}

void GameLoadingState::Dispose() {
  if (!_loadingMediator) return;
  // Moved out first, so a repeated Dispose during the mediator's own finds null and returns.
  const std::shared_ptr<LoadingMediator> mediator = std::move(_loadingMediator);
  mediator->Dispose();
}

void GameLoadingState::ImmediateStopLoading() {
  if (_loadingMediator) _loadingMediator->ImmediateStopLoading();
}

}  // namespace game
