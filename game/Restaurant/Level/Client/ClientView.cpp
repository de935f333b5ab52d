/*
 * Puts a customer's look and animation on its skeleton and renderer. SetClientAppearance comes
 * first, because it stores the catalogue that the type lookup reads; it leaves the view bare and
 * hidden. SetClientAppearanceType then picks the skeleton set and material by the type's index and
 * shows the view. After that, model changes drive the draw order and the looping animation on
 * track 0.
 */
#include "Restaurant/Level/Client/ClientView.h"

#include <iterator>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Restaurant/Level/Client/ClientAppearanceView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/Material.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/TrackEntry.h"

namespace game {

namespace {

// The animation names, made once: the waiting animation restarts every few
// seconds of play.
const std::string& AnimationName(ClientAnimation animation) {
  // The entries are indexed by the numeric value of ClientAnimation, so their order must match the
  // enum's.
  static const std::string names[] = {
      engine::EnumName(ClientAnimation::Action), engine::EnumName(ClientAnimation::Walk_Angry),
      engine::EnumName(ClientAnimation::Walk_Happy), engine::EnumName(ClientAnimation::Walk_Like)};
  const auto index = static_cast<size_t>(animation);
  // A value past the table plays Action. A negative one does too, since the cast turns it into a
  // very large index.
  return index < std::size(names) ? names[index] : names[0];
}

}  // namespace

void ClientView::SetIsPaused(bool isPaused) {
  if (_skAnimator != nullptr) _skAnimator->SetTimeScale(isPaused ? 0.0f : 1.0f);
}

bool ClientView::IsAppearance() const {
  return _skAnimator != nullptr && _skAnimator->HasAnimationState();
}

void ClientView::SetClientAppearance(ClientAppearanceView* clientAppearance) {
  _clientAppearance = clientAppearance;
  // The old material and skeleton set are dropped here, so a reused view cannot show its previous
  // customer's look.
  if (_appearanceMeshRenderer != nullptr) _appearanceMeshRenderer->SetSharedMaterial(nullptr);
  if (_skAnimator != nullptr) {
    _skAnimator->SetSkeletonData(nullptr);
    _skAnimator->ClearState();
  }
  SetIsActive(false);
}

void ClientView::SetClientAppearanceType(CustomerType type) {
  ClientAppearanceView* catalogue = _clientAppearance.Get();
  const auto index = static_cast<size_t>(type);
  // One index reads both lists, so both are checked: with 5 skeleton sets and 4 materials, index 4
  // is refused. The return comes before any change, so the type also keeps its old value.
  if (catalogue == nullptr || index >= catalogue->SkeletonDataList.size() ||
      index >= catalogue->Appearances.size()) {
    Log::Error(Channel::Restaurant, "No customer look for " + engine::EnumName(type));
    return;
  }
  _type = type;
  if (_skAnimator != nullptr) {
    _skAnimator->SetSkeletonData(catalogue->SkeletonDataList[index]);
    _skAnimator->Initialize(true);
  }
  if (_appearanceMeshRenderer != nullptr)
    _appearanceMeshRenderer->SetSharedMaterial(catalogue->Appearances[index]);
  SetIsActive(true);
}

void ClientView::LoadAllSkeletonDatas() {
  if (ClientAppearanceView* catalogue = _clientAppearance.Get())
    engine::SkeletonData::Preload(catalogue->SkeletonDataList);
}

void ClientView::OnModelChanged(ClientModel* model) {
  if (_appearanceMeshRenderer != nullptr) _appearanceMeshRenderer->SetSortingOrder(model->Order);
  // Without an animation state only the draw order above takes effect, and the requested animation
  // is not kept for later.
  if (_skAnimator == nullptr || !_skAnimator->HasAnimationState()) return;
  engine::AnimationState* state = _skAnimator->GetAnimationState();
  const std::string& name = AnimationName(model->CurrentAnimation);
  // The waiting animation restarts every few seconds: the playing entry goes
  // back to its start instead of a new one being made.
  engine::TrackEntry* current = state->GetCurrent(0);
  // Only a looping entry with the same name is rewound. Going from Walk_Happy to Action, for
  // instance, replaces the entry on track 0.
  if (current != nullptr && current->Loop() && current->AnimationName() == name) {
    current->SetTrackTime(0);
  } else {
    state->SetAnimation(0, name, true);
  }
}

void ClientView::OnComponentEnabled() {
  if (_appearanceMeshRenderer != nullptr) _appearanceMeshRenderer->SetEnabled(true);
}

void ClientView::OnComponentDisabled() {
  if (_appearanceMeshRenderer != nullptr) _appearanceMeshRenderer->SetEnabled(false);
}

void ClientView::DeclareFields(engine::FieldList& f) {
  f.Add("_skAnimator", &ClientView::_skAnimator);
  f.Add("_appearanceMeshRenderer", &ClientView::_appearanceMeshRenderer);
}

}  // namespace game

PD_COMPONENT(game::ClientView, "ClientView")
