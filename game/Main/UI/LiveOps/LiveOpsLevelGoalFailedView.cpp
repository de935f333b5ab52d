/*
 * Gives the goal-failed offers access to the cloud hint's tip text, item row and visibility.
 * Showing and hiding act on the whole game object.
 */
#include "Main/UI/LiveOps/LiveOpsLevelGoalFailedView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Text.h"

namespace game {

void LiveOpsLevelGoalFailedView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtCloudTip", &LiveOpsLevelGoalFailedView::_txtCloudTip);
  f.Add("_progressItemsContainer", &LiveOpsLevelGoalFailedView::_progressItemsContainer);
}

engine::Transform* LiveOpsLevelGoalFailedView::ProgressItemsContainer() const {
  // A template without a row container gets its items placed directly under the view's own
  // transform, so callers need no null check.
  return _progressItemsContainer != nullptr ? _progressItemsContainer : GetTransform();
}

void LiveOpsLevelGoalFailedView::SetText(const std::string& text) {
  if (engine::Object::IsAlive(_txtCloudTip)) _txtCloudTip->SetText(text);
}

std::string LiveOpsLevelGoalFailedView::Text() const {
  // Reads back what the text component holds, or an empty string when it is not alive.
  return engine::Object::IsAlive(_txtCloudTip) ? _txtCloudTip->GetText() : std::string();
}

bool LiveOpsLevelGoalFailedView::IsActive() const {
  return GetGameObject()->ActiveSelf();
}

void LiveOpsLevelGoalFailedView::SetIsActive(bool isActive) {
  GetGameObject()->SetActive(isActive);
}

}  // namespace game

PD_COMPONENT(game::LiveOpsLevelGoalFailedView, "LiveOpsLevelGoalFailedView")
