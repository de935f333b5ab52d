// Pre-level boosters on the shipped bank rows (BurnProofer opens at level 2,
// HelpingHand at 6): slot taps in the start and pause popups, the purchase
// offer, the start spend and the purchase follow-up.
#include "Main/Managers/BoosterManager/BoosterManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "Main/Managers/BoosterManager/BoosterPresenter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Tweens.h"

namespace {

using economytest::EconomyFixture;
using game::BoosterType;
using game::BuyType;
using game::EntityType;

// The popup's side of a slot: its model and its view with the icon.
struct SlotModel : game::Observable {
  // BoosterClicked receives a vector of this local type, so it must be a template, and the field
  // names here have to match those it uses.
  explicit SlotModel(EntityType type) : BoosterType(type) {}
  // Inside this struct the name means this field, of type EntityType, and hides the enum
  // game::BoosterType.
  EntityType BoosterType;
  bool IsHaveBooster = false;
  bool IsLevelOpen = true;
  bool IsSelected = false;
  int CountBoosters = 0;
};

class SlotView : public engine::Component {
 public:
  EntityType Type() const { return type; }
  engine::Component* BoosterImage() const { return icon; }
  EntityType type = EntityType::None;
  engine::Component* icon = nullptr;
};

// Carries no behaviour; it only gives the slot a component whose transform the pulse can scale.
class Icon : public engine::Component {};

struct Selection : game::ISelectedBoosterModel {
  BoosterType UsedBoosters() const override { return used; }
  void SetUsedBoosters(BoosterType boosters) override { used = boosters; }
  // A set of flags: several boosters can be chosen at once, joined with the | operator.
  BoosterType used = BoosterType::None;
};

class BoosterTest : public EconomyFixture {
 protected:
  // The game must be started first, since the manager subscribed to here comes from it. Both
  // handlers only record, so tests can check the number and order of events.
  void SetUp() override {
    EconomyFixture::SetUp();
    StartGame();
    boosters->BOOSTER_SELECTED.Add(
        game::Callback<BoosterType>([this](BoosterType b) { selected.push_back(b); }));
    boosters->BOOSTER_SELECT_AND_APPLY.Add(
        game::Callback<BoosterType>([this](BoosterType b) { applied.push_back(b); }));
  }
  void TearDown() override {
    // Tweens are global state, so a pulse still running after a tap must be dropped before the
    // fixture takes down what it animates.
    engine::Tweens::Reset();
    EconomyFixture::TearDown();
  }
  // A slot of the booster, its model filled from the inventory.
  SlotView* Slot(EntityType type) {
    auto* object = engine::GameObject::Create(engine::EnumName(type));
    auto* view = object->AddComponent<SlotView>();
    view->type = type;
    view->icon = engine::GameObject::Create("Icon", object->GetTransform())->AddComponent<Icon>();
    auto model = std::make_shared<SlotModel>(type);
    model->CountBoosters = store->GetEntityCount(type);
    model->IsHaveBooster = model->CountBoosters > 0;
    models.push_back(model);
    return view;
  }
  // Returns the first match, so a test should make one slot per booster type. A missing slot
  // throws and fails the test instead of giving a null to follow.
  SlotModel& ModelOf(EntityType type) {
    for (auto& model : models) {
      if (model->BoosterType == type) return *model;
    }
    throw std::logic_error("no slot");
  }
  // The old value holds the boosters active when the popup opened. With isUnselect true, as in the
  // start popup, a tap may remove them; with false, as in the pause popup, they stay.
  void Tap(SlotView* view, BoosterType old, bool isUnselect, BuyType buyType = BuyType::InLobby) {
    boosters->BoosterClicked(*view, models, selection, old, isUnselect, buyType);
  }

  engine::Scene _scene{"Boosters"};
  // A view has no link to its model, so the whole list is passed along and the model is found by
  // booster type.
  std::vector<std::shared_ptr<SlotModel>> models;
  Selection selection;
  std::vector<BoosterType> selected;
  std::vector<BoosterType> applied;
};

TEST_F(BoosterTest, ALockedBoosterShowsItsOpeningLevel) {
  ASSERT_EQ(boosters->GetLevel(), 1);
  SlotView* burn = Slot(EntityType::BurnProofer);
  EXPECT_FALSE(boosters->IsBoosterUnlock(EntityType::BurnProofer));
  Tap(burn, BoosterType::None, true);
  EXPECT_EQ(presenter->hints, std::vector<std::string>{"Unlocked at level 2"});
  EXPECT_EQ(selection.used, BoosterType::None);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(presenter->clicks, 0);
  // Without a bank row a booster is open at every level.
  EXPECT_TRUE(boosters->IsBoosterUnlock(EntityType::TemporaryBurnProofer));
  // Levels span three indices, counted from zero, so index 3 is the first row of level 2, where
  // BurnProofer opens.
  user->SetLevelIndex(3);
  EXPECT_TRUE(boosters->IsBoosterUnlock(EntityType::BurnProofer));
  EXPECT_FALSE(boosters->IsBoosterUnlockChef(EntityType::BurnProofer, 1));
  // Index 6 is level 3. With an argument of 1 the chef check fails at level 2 and passes here, one
  // level after the plain unlock.
  user->SetLevelIndex(6);
  EXPECT_TRUE(boosters->IsBoosterUnlockChef(EntityType::BurnProofer, 1));
}

TEST_F(BoosterTest, TheStartPopupTogglesAnOwnedBoosterAndRaisesBothWays) {
  user->SetLevelIndex(3);
  SlotView* burn = Slot(EntityType::BurnProofer);
  Tap(burn, BoosterType::None, true);
  EXPECT_EQ(selection.used, BoosterType::BurnProofer);
  EXPECT_TRUE(ModelOf(EntityType::BurnProofer).IsSelected);
  EXPECT_EQ(presenter->clicks, 1);
  EXPECT_EQ(presenter->effects, 1);
  // The icon pulses once: out to 1.2 and back to 1 in 0.5 s.
  engine::Transform* icon = burn->icon->GetTransform();
  engine::Tweens::Update(engine::UpdatePhase::Normal, 0.25f, 0.25f);
  EXPECT_NEAR(icon->LocalScale().x, 1.2f, 1e-4);
  engine::Tweens::Update(engine::UpdatePhase::Normal, 0.25f, 0.25f);
  EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-4);

  Tap(burn, BoosterType::None, true);
  EXPECT_EQ(selection.used, BoosterType::None);
  EXPECT_FALSE(ModelOf(EntityType::BurnProofer).IsSelected);
  EXPECT_EQ(presenter->effects, 1) << "no effect for a deselection";
  // Selecting and deselecting raise the same event with the same value, so a listener has to read
  // the selection to tell them apart.
  EXPECT_EQ(selected, (std::vector<BoosterType>{BoosterType::BurnProofer, BoosterType::BurnProofer}));

  // Chosen before the popup opened: the start popup still deselects it.
  selection.used = BoosterType::BurnProofer;
  // The old value contains BurnProofer, yet isUnselect is true, so the flag is removed and a third
  // event follows.
  Tap(burn, BoosterType::BurnProofer, true);
  EXPECT_EQ(selection.used, BoosterType::None);
  EXPECT_EQ(selected.size(), 3u);
}

TEST_F(BoosterTest, ThePausePopupKeepsABoosterThatWasActiveWhenItOpened) {
  user->SetLevelIndex(3);
  SlotView* burn = Slot(EntityType::BurnProofer);
  selection.used = BoosterType::BurnProofer;
  Tap(burn, BoosterType::BurnProofer, false);
  EXPECT_EQ(selection.used, BoosterType::BurnProofer);
  // The model began with IsSelected false, so the tap brings the flag in line with the selection
  // even though the choice does not change.
  EXPECT_TRUE(ModelOf(EntityType::BurnProofer).IsSelected);
  EXPECT_EQ(presenter->clicks, 1);
  EXPECT_TRUE(selected.empty());

  // A slot the level does not open does nothing.
  ModelOf(EntityType::BurnProofer).IsLevelOpen = false;
  // The click count stays at 1: a closed slot is refused before even the click is reported.
  Tap(burn, BoosterType::None, false);
  EXPECT_EQ(presenter->clicks, 1);
}

TEST_F(BoosterTest, ABoosterNotOwnedIsOfferedUnlessItIsChosen) {
  user->SetLevelIndex(15);  // level 6
  SlotView* hand = Slot(EntityType::HelpingHand);
  ASSERT_FALSE(ModelOf(EntityType::HelpingHand).IsHaveBooster);
  // The level is high enough but the count is zero, so the tap leads to an offer and leaves the
  // selection alone.
  Tap(hand, BoosterType::None, true);
  ASSERT_EQ(presenter->purchases.size(), 1u);
  EXPECT_EQ(presenter->purchases[0].booster, EntityType::HelpingHand);
  EXPECT_EQ(presenter->purchases[0].levelIndex, 15);
  EXPECT_EQ(presenter->purchases[0].buyType, BuyType::InLobby);
  EXPECT_TRUE(selected.empty());

  selection.used = BoosterType::HelpingHand;  // a temporary booster shown in the slot
  // Still not owned, but already chosen, so the number of offers stays at 1.
  Tap(hand, BoosterType::None, true);
  EXPECT_EQ(presenter->purchases.size(), 1u);

  // The game's presentation without its services says why nothing opens.
  game::BoosterPresenter game;
  game.OpenBuyBooster(EntityType::HelpingHand, user->LevelInfo(), BuyType::InGame);
  EXPECT_TRUE(Logged("[Core]</b>: No window, configuration or store service: HelpingHand is not offered"))
      << AllLogs();

  // Bought: the count reaches the slot, the next tap selects it.
  store->AddEntity(game::Entity(EntityType::HelpingHand, 3));
  boosters->BoosterCountChanged(models, EntityType::HelpingHand);
  EXPECT_TRUE(ModelOf(EntityType::HelpingHand).IsHaveBooster);
  EXPECT_EQ(ModelOf(EntityType::HelpingHand).CountBoosters, 3);
  // The flag set earlier has to go first, or the next tap would find the booster chosen and not
  // select it.
  selection.used = BoosterType::None;
  Tap(hand, BoosterType::None, true, BuyType::InGame);
  EXPECT_EQ(selection.used, BoosterType::HelpingHand);
}

TEST_F(BoosterTest, ALevelStartSpendsOneOfEachChosenPreLevelBoosterOnly) {
  store->AddEntity(game::Entity(EntityType::TemporaryEasyCombo, 2));
  selection.used = BoosterType::BurnProofer | BoosterType::TemporaryEasyCombo;
  EXPECT_TRUE(game::BoosterManager::IsUsed(BoosterType::BurnProofer, selection));
  // IsUsed asks whether all the given flags are set, so None, which has no flags, is true for any
  // selection. The pair below fails because EasyCombo is missing.
  EXPECT_TRUE(game::BoosterManager::IsUsed(BoosterType::None, selection));
  EXPECT_FALSE(game::BoosterManager::IsUsed(BoosterType::BurnProofer | BoosterType::EasyCombo, selection));
  // BurnProofer goes from 1 to 0. TemporaryEasyCombo is chosen but stays at 2, as it is not a
  // pre-level booster, and EasyCombo keeps its 1 because it was not chosen.
  boosters->SpendBoosters(selection);
  EXPECT_EQ(store->GetEntityCount(EntityType::BurnProofer), 0);
  EXPECT_EQ(store->GetEntityCount(EntityType::TemporaryEasyCombo), 2);
  EXPECT_EQ(store->GetEntityCount(EntityType::EasyCombo), 1);

  game::BoosterManager::UnuseBooster(BoosterType::TemporaryEasyCombo, selection);
  EXPECT_EQ(selection.used, BoosterType::BurnProofer);
  // The second call guards against toggling: flipping the flag instead of clearing it would bring
  // the booster back.
  game::BoosterManager::UnuseBooster(BoosterType::TemporaryEasyCombo, selection);
  EXPECT_EQ(selection.used, BoosterType::BurnProofer) << "not used: unchanged";
}

TEST_F(BoosterTest, OnlyAdmittedBoostersAreAppliedAfterAPurchase) {
  // Apple is a valid flag but not one admitted here, so no event is raised. The two that follow
  // arrive in call order.
  boosters->FireBoosterSelectAndApply(BoosterType::Apple);
  EXPECT_TRUE(applied.empty());
  boosters->FireBoosterSelectAndApply(BoosterType::TemporaryInstantCook);
  boosters->FireBoosterSelectAndApply(BoosterType::HelpingHand);
  EXPECT_EQ(applied, (std::vector<BoosterType>{BoosterType::TemporaryInstantCook, BoosterType::HelpingHand}));
}

}  // namespace
