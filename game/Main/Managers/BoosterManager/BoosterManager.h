#pragma once
// The rules of the boosters picked before a level (and in the level's pause
// popup): which booster is open at the player's level, what a tap on a
// booster slot does, which boosters a level start takes from the inventory,
// and the two booster events the level listens to. A booster opens at the
// OpenLevel of its first bank-booster row (0 without a row); the player's
// level is the Number of the current main level.
//
//   // a slot tap in the level start popup:
//   _boosterManager->BoosterClicked(view, models, startModel, old, true, BuyType::InLobby);
//   _boosterManager->SpendBoosters(startModel);  // on Play
//
// BoosterClicked and BoosterCountChanged take the popup's slot view and slot
// models. A slot model has public fields BoosterType (EntityType),
// IsHaveBooster, IsLevelOpen, IsSelected, CountBoosters (int) and
// SetChanged(); a slot view is an engine component with Type() (the slot's
// EntityType) and BoosterImage() (the icon component).
//
// Injected: StorageManager, UserManager, LocalizationManager, IBoosterPresenter
// (hint, sound, effect, purchase popup). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace game {

class BoosterManager : public Manager {
 public:
  static constexpr float kDuration = 0.25f;
  static constexpr float kMinScale = 1.2f;
  static constexpr const char* kOpenLevel = "unlocked_at_level";

  BoosterManager();

  OneListener<BoosterType> BOOSTER_SELECTED;
  OneListener<BoosterType> BOOSTER_SELECT_AND_APPLY;

  // Keeps the configuration.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  // The opening level is at most the player's level.
  bool IsBoosterUnlock(EntityType boosterType) const;
  // The opening level + 1 is at most the player's level (count is not used).
  bool IsBoosterUnlockChef(EntityType boosterType, int count) const;
  // Every bit of the booster is set in the selection (true for None).
  static bool IsUsed(BoosterType booster, const ISelectedBoosterModel& model);
  // Clears the booster's bits when it is used.
  static void UnuseBooster(BoosterType boosterType, ISelectedBoosterModel& selectedBooster);

  // A new slot model of the booster for the level: owned count, open at the
  // player's level, recommended by the level, chosen in the selection.
  // `oldBoosters` receives the selection as it is now.
  std::shared_ptr<SelectBoosterModel> CreateSelectBoosterModel(EntityType type,
                                                               const ISelectedBoosterModel& selection,
                                                               BoosterType& oldBoosters, const LevelInfo& level) const;

  // A tap on a booster slot: locked, the level-start hint "Unlocked at level
  // N"; owned and open, select or deselect (a booster chosen before the
  // popup opened stays chosen when isUnselect is false) and BOOSTER_SELECTED
  // either way; not owned and not chosen, the booster purchase popup.
  template <class TView, class TModel>
  void BoosterClicked(TView& view, const std::vector<std::shared_ptr<TModel>>& models,
                      ISelectedBoosterModel& selectedBoosters, BoosterType oldBoosters, bool isUnselect,
                      BuyType buyType);
  // The first slot of that booster takes the owned count and is marked changed.
  template <class TModel>
  void BoosterCountChanged(const std::vector<std::shared_ptr<TModel>>& models, EntityType type);

  // One of each chosen pre-level booster (BurnProofer, DoubleCoins,
  // EasyCombo, InstantCook, HelpingHand, in that order) from the inventory.
  void SpendBoosters(const ISelectedBoosterModel& selectedBoosters);
  // BOOSTER_SELECT_AND_APPLY for the boosters a purchase may apply.
  void FireBoosterSelectAndApply(BoosterType boosterType);
  int GetCount(EntityType type) const;
  // The player's level.
  int GetLevel() const;
  // OpenLevel of the booster's first bank-booster row; 0 without one.
  int GetOpenLevel(EntityType boosterType) const;

 protected:
  PD_INJECT(Manager, &BoosterManager::_storageManager, &BoosterManager::_userManager,
            &BoosterManager::_localizationManager, &BoosterManager::_presenter)

  StorageManager* _storageManager = nullptr;
  UserManager* _userManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  IBoosterPresenter* _presenter = nullptr;

 private:
  template <class TModel>
  static TModel* FindModel(const std::vector<std::shared_ptr<TModel>>& models, EntityType type) {
    for (const auto& model : models) {
      if (model && model->BoosterType == type) return model.get();
    }
    return nullptr;
  }
  void ShowLockedHint(EntityType booster, const engine::Vector3& position);
  // The selection pulse of the slot's icon and the click effect.
  void PlaySelected(engine::Transform* viewTransform, engine::Transform* icon);
  void OpenBuyBooster(EntityType booster, BuyType buyType);

  std::vector<BoosterType> _admittedBoosterList;
  const GameConfig* _gameConfig = nullptr;
};

template <class TView, class TModel>
void BoosterManager::BoosterClicked(TView& view, const std::vector<std::shared_ptr<TModel>>& models,
                                    ISelectedBoosterModel& selectedBoosters, BoosterType oldBoosters,
                                    bool isUnselect, BuyType buyType) {
  const EntityType booster = view.Type();
  engine::Transform* viewTransform = view.GetTransform();
  if (!IsBoosterUnlock(booster)) {
    ShowLockedHint(booster, viewTransform != nullptr ? viewTransform->Position() : engine::Vector3());
    return;
  }
  TModel* model = FindModel(models, booster);
  if (model == nullptr) return;
  const BoosterType bit = EntityExtension::ToBooster(booster);
  if (!model->IsHaveBooster) {
    if (HasFlag(selectedBoosters.UsedBoosters(), bit)) return;  // a temporary booster
    OpenBuyBooster(booster, buyType);
    model->SetChanged();
    return;
  }
  if (!model->IsLevelOpen) return;
  const bool wasOld = HasFlag(oldBoosters, bit);
  model->IsSelected = wasOld;
  model->SetChanged();
  if (_presenter != nullptr) _presenter->PlayBoosterClick();
  if (wasOld && !isUnselect) return;  // chosen before the popup opened: stays chosen
  selectedBoosters.SetUsedBoosters(static_cast<BoosterType>(
      static_cast<int32_t>(selectedBoosters.UsedBoosters()) ^ static_cast<int32_t>(bit)));
  model->IsSelected = HasFlag(selectedBoosters.UsedBoosters(), bit);
  model->SetChanged();
  if (model->IsSelected) {
    auto* image = view.BoosterImage();
    PlaySelected(viewTransform, image != nullptr ? image->GetTransform() : nullptr);
  }
  BOOSTER_SELECTED.Invoke(EntityExtension::ToBooster(model->BoosterType));
}

template <class TModel>
void BoosterManager::BoosterCountChanged(const std::vector<std::shared_ptr<TModel>>& models,
                                         EntityType type) {
  TModel* model = FindModel(models, type);
  if (model == nullptr) return;
  const int count = GetCount(type);
  model->IsHaveBooster = count > 0;
  model->CountBoosters = count;
  model->SetChanged();
}

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterManager, "Game.Managers.BoosterManager")
