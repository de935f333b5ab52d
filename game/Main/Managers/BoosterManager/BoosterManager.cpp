/*
 * Answers which boosters are open, owned and selected, takes the chosen ones from the inventory
 * and shows the feedback for a slot tap. The selection is a set of bits held by the caller's
 * model, while counts come from the storage manager and opening levels from the configuration
 * given to Initialize. The tap handling itself is a template in the header, which calls the hint,
 * pulse and purchase helpers here. The presenter is optional: without it the visual steps are
 * skipped.
 */
#include "Main/Managers/BoosterManager/BoosterManager.h"

#include <algorithm>
#include <string>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/TweenMatch.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {

// The boosters a level start takes from the inventory, in this order.
constexpr BoosterType kSpentAtStart[] = {BoosterType::BurnProofer, BoosterType::DoubleCoins,
                                         BoosterType::EasyCombo, BoosterType::InstantCook,
                                         BoosterType::HelpingHand};

}  // namespace

// The list FireBoosterSelectAndApply checks against. It includes temporary boosters, which
// SpendBoosters never takes from the inventory.
BoosterManager::BoosterManager()
    : _admittedBoosterList{BoosterType::BurnProofer,          BoosterType::InstantCook,
                           BoosterType::DoubleCoins,          BoosterType::EasyCombo,
                           BoosterType::HelpingHand,          BoosterType::TemporaryBurnProofer,
                           BoosterType::TemporaryHelpingHand, BoosterType::TemporaryEasyCombo,
                           BoosterType::TemporaryInstantCook} {}

void BoosterManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
}

// The first matching row wins. A booster without a row gets 0, which makes it open from the start
// instead of locked.
int BoosterManager::GetOpenLevel(EntityType boosterType) const {
  if (_gameConfig == nullptr) return 0;
  for (const auto& row : _gameConfig->BankBoosters()) {
    if (row.Type == boosterType) return row.OpenLevel;
  }
  return 0;
}

int BoosterManager::GetLevel() const {
  return _userManager != nullptr ? _userManager->Level() : 0;
}

bool BoosterManager::IsBoosterUnlock(EntityType boosterType) const {
  return GetOpenLevel(boosterType) <= GetLevel();
}

// Opens one level later than IsBoosterUnlock: with an opening level of 5, that one is true from
// level 5 and this one from level 6.
bool BoosterManager::IsBoosterUnlockChef(EntityType boosterType, int) const {
  return GetOpenLevel(boosterType) + 1 <= GetLevel();
}

bool BoosterManager::IsUsed(BoosterType booster, const ISelectedBoosterModel& model) {
  return HasFlag(model.UsedBoosters(), booster);
}

// The exclusive or clears the bits only because IsUsed has confirmed that all of them are set;
// without that check it would select an unused booster. For example, a selection of 6 with booster
// bit 2 becomes 4.
void BoosterManager::UnuseBooster(BoosterType boosterType, ISelectedBoosterModel& selectedBooster) {
  if (!IsUsed(boosterType, selectedBooster)) return;
  selectedBooster.SetUsedBoosters(static_cast<BoosterType>(
      static_cast<int32_t>(selectedBooster.UsedBoosters()) ^ static_cast<int32_t>(boosterType)));
}

std::shared_ptr<SelectBoosterModel> BoosterManager::CreateSelectBoosterModel(EntityType type,
                                                                            const ISelectedBoosterModel& selection,
                                                                            BoosterType& oldBoosters,
                                                                            const LevelInfo& level) const {
  auto model = std::make_shared<SelectBoosterModel>();
  const BoosterType bit = EntityExtension::ToBooster(type);
  model->BoosterType = type;
  model->CountBoosters = GetCount(type);
  model->IsHaveBooster = model->CountBoosters > 0;
  model->IsLevelOpen = IsBoosterUnlock(type);
  // None has to be ruled out first, because HasFlag is true for it and any entity that is not a
  // booster would look recommended.
  model->IsRecommended = bit != BoosterType::None && HasFlag(level.RecommendedBoost, bit);
  model->IsSelected = HasFlag(selection.UsedBoosters(), bit);
  // A snapshot for the caller to hand back to BoosterClicked, which uses it to tell boosters
  // chosen before the popup opened from later choices.
  oldBoosters = selection.UsedBoosters();
  return model;
}

// Takes one of each without checking the owned count, and leaves the selection unchanged, so a
// second call would spend again.
void BoosterManager::SpendBoosters(const ISelectedBoosterModel& selectedBoosters) {
  for (BoosterType booster : kSpentAtStart) {
    if (HasFlag(selectedBoosters.UsedBoosters(), booster)) {
      _storageManager->SpendEntity(EntityExtension::ToEntity(booster), 1);
    }
  }
}

// A booster outside the admitted list is ignored without any event.
void BoosterManager::FireBoosterSelectAndApply(BoosterType boosterType) {
  if (std::find(_admittedBoosterList.begin(), _admittedBoosterList.end(), boosterType) ==
      _admittedBoosterList.end()) {
    return;
  }
  BOOSTER_SELECT_AND_APPLY.Invoke(boosterType);
}

int BoosterManager::GetCount(EntityType type) const {
  return _storageManager->GetEntityCount(type);
}

void BoosterManager::ShowLockedHint(EntityType booster, const engine::Vector3& position) {
  // Without a localization manager the key itself is shown; it has no {0}, so no level number
  // appears.
  std::string text = _localizationManager != nullptr ? _localizationManager->Get(kOpenLevel) : kOpenLevel;
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(GetOpenLevel(booster)));
  if (_presenter != nullptr) _presenter->ToggleLevelStartHint(text, position);
}

void BoosterManager::PlaySelected(engine::Transform* viewTransform, engine::Transform* icon) {
  engine::Tweens::Kill(viewTransform, false, engine::TweenMatch::Id);
  if (icon != nullptr) {
    icon->SetLocalScale(engine::Vector3(1, 1, 1));
    // Out to kMinScale and back: one pulse.
    engine::TransformTweens::Scale(icon, kMinScale, kDuration)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetId(viewTransform);
  }
  if (_presenter != nullptr) {
    _presenter->ShowBoosterClickEffect(viewTransform != nullptr ? viewTransform->Position()
                                                                : engine::Vector3());
  }
}

void BoosterManager::OpenBuyBooster(EntityType booster, BuyType buyType) {
  if (_presenter == nullptr || _userManager == nullptr || _gameConfig == nullptr) return;
  // The index may lie outside the configured levels: with 40 levels, 0 to 39 are read from the
  // configuration and anything else falls back to the user manager's own level info.
  const int index = _userManager->GetLevelIndex();
  const LevelInfo level = index >= 0 && index < _gameConfig->LevelsCount() ? _gameConfig->GetLevel(index)
                                                                           : _userManager->LevelInfo();
  _presenter->OpenBuyBooster(booster, level, buyType);
}

}  // namespace game
