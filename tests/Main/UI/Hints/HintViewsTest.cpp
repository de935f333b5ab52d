// The views of the hint bubbles and the reward tile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/HintManager/HintTestSupport.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Hints/CircleChestHintView.h"
#include "Main/UI/Hints/HintProductionItemView.h"
#include "Main/UI/Hints/HintRewardEntityView.h"
#include "Main/UI/Hints/HintWithItemsView.h"
#include "Main/UI/Hints/WheelHintView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace {

using engine::Vector3;
using game::EntityType;
using game::HintType;

// Entities are shared pointers because the tests rely on identity: a model tells entries apart by
// object, and a view gives back the very object it was given.
std::shared_ptr<game::Entity> Reward(EntityType type, int count) {
  return std::make_shared<game::Entity>(type, count);
}

class HintViews : public hinttest::HintScene {
 protected:
  // Opens a bubble and fills it from the rewards, in the order given. The bubble is opened with an
  // empty text because the model brings its own. An empty list is allowed and gives a bubble
  // without tiles. Null means that the hint did not open as an items view.
  game::HintWithItemsView* OpenItems(const std::vector<std::shared_ptr<game::Entity>>& rewards) {
    auto* view = dynamic_cast<game::HintWithItemsView*>(hints->Open(HintType::JarHint, "", Vector3(), 3.0f));
    if (view == nullptr) return nullptr;
    auto model = game::HintWithItemsModel::Create(rewards, *sprites);
    model->Text = "Rewards";
    view->SetModel(model);
    return view;
  }
  // The tiles handed out, in order under the pool's content.
  static std::vector<game::PurchaseCompleteView*> Tiles(game::HintWithItemsView& view) {
    std::vector<game::PurchaseCompleteView*> tiles;
    engine::Transform* content = view.Pool()->Content();
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      engine::GameObject* child = content->GetChild(i)->GetGameObject();
      // A tile given back to the pool may stay under the content, switched off, so inactive
      // children are left out of the row.
      if (child->ActiveSelf()) tiles.push_back(child->GetComponent<game::PurchaseCompleteView>());
    }
    return tiles;
  }
  // A copy of a small template (its root's JSON) under the canvas.
  template <class T>
  T* Make(const std::string& name, const std::string& root) {
    std::string error;
    auto made =
        engine::Template::Parse(name, name + ".json", R"({"template": 1, "root": )" + root + "}", &error);
    // Reports a parse error and returns null. The result is also null if the root has no component
    // of type T, so callers check it before use.
    EXPECT_NE(made, nullptr) << error;
    if (made == nullptr) return nullptr;
    // Keeps the template for the whole test, beyond the instance made from it here.
    _templates.push_back(made);
    return made->Instantiate(gameView->Canvas()->GetTransform())->GetComponent<T>();
  }

 private:
  std::vector<std::shared_ptr<engine::Template>> _templates;
};

TEST_F(HintViews, TheItemsBubbleShowsOneTilePerRewardInOrderWithItsCount) {
  game::HintWithItemsView* view =
      OpenItems({Reward(EntityType::Key, 3), Reward(EntityType::UnlimitedLives, 30), Reward(EntityType::Gems, 150)});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->InfoText(), "Rewards");
  auto tiles = Tiles(*view);
  ASSERT_EQ(tiles.size(), 3u);
  // The count text depends on the type: unlimited lives are a duration, so 30 reads "30min", while
  // the other two show "x" and the number.
  const struct {
    EntityType type;
    const char* count;
    const char* icon;
  } expected[] = {{EntityType::Key, "x1", "Sprites/Currency/Key"},
                  {EntityType::UnlimitedLives, "30min", "Sprites/Currency/UnlimitedLives"},
                  {EntityType::Gems, "x150", "Sprites/Currency/Gems"}};
  for (size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(expected[i].count);
    EXPECT_TRUE(tiles[i]->IsEntityType(expected[i].type));
    EXPECT_EQ(tiles[i]->CountText()->GetText(), expected[i].count);
    ASSERT_NE(tiles[i]->Icon()->GetAsyncSprite(), nullptr);
    // The sprite is compared by its name, not by its picture, so no frames are run to let it load.
    EXPECT_EQ(tiles[i]->Icon()->GetAsyncSprite()->Name, expected[i].icon);
  }

  // A new model replaces the row; the old model is no longer observed.
  auto old = view->SharedModel();
  auto next = game::HintWithItemsModel::Create({Reward(EntityType::Dice, 2)}, *sprites);
  // The row goes from three tiles to one. Tiles that were not taken back would still be active and
  // counted.
  view->SetModel(next);
  EXPECT_EQ(old->ObserverCount(), 0);
  ASSERT_EQ(Tiles(*view).size(), 1u);
  EXPECT_EQ(Tiles(*view)[0]->CountText()->GetText(), "x2");
  // Adds the Dice object that is already in the model, which makes no new entry. The Life entity
  // after it is a new object, so the total is 1 + 0 + 1 = 2.
  next->Add(next->EntityList()[0].first, sprites->GetEntitySprite(EntityType::Dice));
  next->Add(Reward(EntityType::Life, 4), sprites->GetEntitySprite(EntityType::Life));
  // The view is told of the changes after both entries are in, and the row is rebuilt without a
  // frame being run.
  next->SetChanged();
  EXPECT_EQ(Tiles(*view).size(), 2u) << "one entry per entity object";

  // Closing the bubble drops its model and gives every tile back.
  hints->Close();
  EXPECT_EQ(view->Model(), nullptr);
  EXPECT_EQ(next->ObserverCount(), 0);
  // A tile that stayed out after closing would be missing from the pool when the bubble opens
  // again.
  EXPECT_EQ(view->Pool()->CountInstances(), 0);
}

TEST_F(HintViews, ARewardTilePopsInAfterItsTimeToShowAndAFifthOfASecond) {
  // A bubble without rewards leaves the pool untouched, so the test can take a tile out itself and
  // choose its timing.
  game::HintWithItemsView* view = OpenItems({});
  ASSERT_NE(view, nullptr);
  auto* tile = view->Pool()->Get<game::PurchaseCompleteView>();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetTransform()->LocalScale(), Vector3(0.0f, 0.0f, 0.0f)) << "waits unseen";
  EXPECT_FALSE(tile->Effect()->ActiveSelf());
  int started = 0;
  tile->START_ANIMATION.Add(game::Callback<>([&started] { ++started; }));
  auto model = std::make_shared<game::PurchaseCompleteModel>();
  model->Type = EntityType::Gems;
  model->Count = 150;
  model->CountText = "150";
  model->TimeToShow = 0.5f;
  // The time is taken right before SetModel, which starts the wait. The checks below are measured
  // from here.
  const float start = engine::Time::GameTime();
  tile->SetModel(model);
  EXPECT_EQ(tile->CountText()->GetText(), "150");
  // The wait is 0.5 s from the model plus the fixed 0.2 s, so the pop-in begins at 0.7 s. The
  // checks at 0.68 s and 0.72 s close in on that moment from both sides.
  RunUntil(start, 0.68f);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(tile->GetTransform()->LocalScale().x, 0.0f);
  RunUntil(start, 0.72f);
  // The start event marks the beginning of the pop-in, not its end: the tile is still growing and
  // its effect stays hidden.
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(tile->Effect()->ActiveSelf());
  RunUntil(start, 0.95f);
  EXPECT_NEAR(tile->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(tile->Effect()->ActiveSelf()) << "the effect shows once the tile is in";
  EXPECT_TRUE(tile->IsEntityType(EntityType::Gems));
  EXPECT_FALSE(tile->IsEntityType(EntityType::Key));

  // Disabled half way: the pop-in stops and the next enable starts unseen.
  tile->SetModel(model);
  RunUntil(engine::Time::GameTime(), 0.8f);
  tile->GetGameObject()->SetActive(false);
  EXPECT_FALSE(engine::Tweens::IsTweening(tile->GetTransform()));
  tile->GetGameObject()->SetActive(true);
  // A tile goes back to its unseen state on enabling, with scale 0 and no effect. Otherwise a
  // reused tile would appear half grown before its time.
  EXPECT_EQ(tile->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_FALSE(tile->Effect()->ActiveSelf());
}

TEST_F(HintViews, TheWheelBubbleMirrorsTowardItsSidesWithItsTextReadingNormally) {
  // In these templates "@Text#Text" points to the child named Text and its Text component. The
  // bubble has just the two references the view needs here.
  auto* view = Make<game::WheelHintView>("WheelHint", R"({"name": "WheelHint", "rect": {"size": [300, 120]},
    "components": [{"type": "WheelHintView", "_text": "@Text#Text", "_button": "@Button#Button"}],
    "children": [{"name": "Text", "rect": {"size": [280, 60]}, "components": [{"type": "Text"}]},
                 {"name": "Button", "rect": {"size": [80, 40]}, "components": [{"type": "Button"}]}]})");
  ASSERT_NE(view, nullptr);
  // Directions are flags that can be combined. Right gives x = 1 and Bottom gives y = -1, so the
  // pair gives (1, -1, 1). The last case has no horizontal flag and still gives x = -1: without
  // Right the bubble faces left.
  const struct {
    game::WheelHintView::Direction direction;
    Vector3 offset;
  } cases[] = {
      {game::WheelHintView::Direction::Left | game::WheelHintView::Direction::Bottom, Vector3(-1, -1, 1)},
      {game::WheelHintView::Direction::Right | game::WheelHintView::Direction::Top, Vector3(1, 1, 1)},
      {game::WheelHintView::Direction::Right | game::WheelHintView::Direction::Bottom, Vector3(1, -1, 1)},
      {game::WheelHintView::Direction::Top, Vector3(-1, 1, 1)},
  };
  for (const auto& c : cases) {
    const Vector3 offset = view->SetDirection(c.direction);
    EXPECT_EQ(offset, c.offset);
    EXPECT_EQ(view->GetTransform()->LocalScale(), Vector3(c.offset.x, c.offset.y, 0));
    // The text gets the same mirrored scale as its parent, and the two cancel out: -1 times -1 is
    // 1, so the letters read normally. The z scale is 0 on both, unlike the 1 in the returned
    // offset.
    EXPECT_EQ(view->TextField()->GetTransform()->LocalScale(), Vector3(c.offset.x, c.offset.y, 0));
  }

  int clicks = 0;
  view->AddListener([&clicks] { ++clicks; });
  view->GetButton()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  // The click after this must leave the count at 1, which shows that the listener is really gone.
  view->RemoveAllListeners();
  view->GetButton()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  // Adds a listener again so that disabling the view has something to remove. Listeners therefore
  // have to be added anew after the bubble was hidden.
  view->AddListener([&clicks] { ++clicks; });
  view->GetGameObject()->SetActive(false);
  EXPECT_EQ(view->GetButton()->OnClick().ListenerCount(), 0) << "disabling removes them";
}

TEST_F(HintViews, ARewardEntryWritesMinutesForUnlimitedLivesAndACountOtherwise) {
  auto* view = Make<game::HintRewardEntityView>("Reward", R"({"name": "Reward", "rect": {"size": [100, 40]},
    "components": [{"type": "HintRewardEntityView", "EntityType": "Gems", "_text": "@Text#Text"}],
    "children": [{"name": "Text", "rect": {"size": [100, 40]}, "components": [{"type": "Text"}]}]})");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetEntityType(), EntityType::Gems);
  auto* text = view->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>();
  // The type of the entity decides the format, not the type set on the view: this view is made for
  // Gems and still writes "60m". The suffix is "m" here, while the reward tile writes "min".
  view->SetValue(Reward(EntityType::UnlimitedLives, 60));
  EXPECT_EQ(text->GetText(), "60m");
  auto gems = Reward(EntityType::Gems, 2);
  view->SetValue(gems);
  EXPECT_EQ(text->GetText(), "x2");
  // The view hands back the same entity object, not an equal copy.
  EXPECT_EQ(view->Value(), gems);

  auto* bare = Make<game::HintRewardEntityView>("Bare", R"({"name": "Bare", "rect": {"size": [100, 40]},
    "components": [{"type": "HintRewardEntityView"}]})");
  // Without a text field SetValue does nothing, so the call is harmless, but Value can't be used
  // to read the entity back from such a view.
  bare->SetValue(gems);
  EXPECT_EQ(bare->Value(), nullptr) << "without a text the entity is not kept";
}

TEST_F(HintViews, TheProductionBubbleShowsTheGroupsItsModelHas) {
  // The name, timer, product and locked parts are groups that can be hidden as a whole. Price and
  // inventory stand outside the groups and have just their texts.
  auto* view = Make<game::HintProductionItemView>("Production", R"({"name": "Production", "rect": {"size": [300, 200]},
    "components": [{"type": "HintProductionItemView", "_nameText": "@Name/Text#Text",
      "_timerText": "@Timer/Text#Text", "_productCountText": "@Product/Count#Text",
      "_energyText": "@Product/Energy#Text", "_productImage": "@Product/Icon#ImageOverride",
      "_lockedLevelText": "@Locked/Text#Text", "_priceText": "@Price#Text", "_inventoryText": "@Inventory#Text",
      "_nameGroup": "@Name", "_timerGroup": "@Timer", "_productGroup": "@Product", "_lockedGroup": "@Locked"}],
    "children": [
      {"name": "Name", "rect": {}, "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
      {"name": "Timer", "rect": {}, "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
      {"name": "Product", "rect": {}, "children": [
        {"name": "Count", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "Energy", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "Icon", "rect": {}, "components": [{"type": "ImageOverride"}]}]},
      {"name": "Locked", "rect": {}, "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
      {"name": "Price", "rect": {}, "components": [{"type": "Text"}]},
      {"name": "Inventory", "rect": {}, "components": [{"type": "Text"}]}]})");
  ASSERT_NE(view, nullptr);
  auto text = [view](const char* path) {
    return view->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Text>()->GetText();
  };
  // Reads the object's own switch, which is what the view sets on a group, whatever its parents
  // are.
  auto shown = [view](const char* path) { return view->GetTransform()->Find(path)->GetGameObject()->ActiveSelf(); };

  // A locked product: name, time and availability keep their defaults, so those three groups are
  // hidden. The stored count of 5 is set on purpose, to show that it isn't written while the
  // product is unavailable.
  auto locked = std::make_shared<game::HintProductionModel>();
  locked->LevelLocked = "Level 12";
  locked->IsLockedAvailable = true;
  locked->CountProductInStorage = 5;
  locked->LocalizationPrice = "300";
  view->SetModel(locked);
  EXPECT_FALSE(shown("Name"));
  EXPECT_FALSE(shown("Timer"));
  EXPECT_FALSE(shown("Product"));
  EXPECT_TRUE(shown("Locked"));
  EXPECT_EQ(text("Locked/Text"), "Level 12");
  // The price belongs to no group and is written for a locked product too.
  EXPECT_EQ(text("Price"), "300");
  EXPECT_EQ(text("Product/Count"), "") << "the product's texts wait for an available product";

  // The second model is the opposite case: it has a name, a time and an available product, while
  // the locked flag keeps its default. Groups hidden by the first model must come back, and the
  // locked group must go.
  auto ready = std::make_shared<game::HintProductionModel>();
  ready->LocalizationName = "Juicer";
  ready->TimeToProduceText = "2m";
  ready->IsProductAvailable = true;
  ready->CountProductInStorage = 5;
  ready->EnergyCountToSpent = 3;
  ready->SpriteProduct = sprites->GetEntitySprite(EntityType::Apple);
  view->SetModel(ready);
  EXPECT_TRUE(shown("Name"));
  EXPECT_TRUE(shown("Timer"));
  EXPECT_TRUE(shown("Product"));
  EXPECT_FALSE(shown("Locked"));
  EXPECT_EQ(text("Name/Text"), "Juicer");
  EXPECT_EQ(text("Timer/Text"), "2m");
  EXPECT_EQ(text("Product/Count"), "5");
  EXPECT_EQ(text("Product/Energy"), "3");
  auto* icon = view->GetTransform()->Find("Product/Icon")->GetGameObject()->GetComponent<game::ImageOverride>();
  // The icon holds the very sprite object of the model, so the picture needn't be loaded for this
  // check.
  EXPECT_EQ(icon->GetAsyncSprite(), ready->SpriteProduct);

  // Disabling the view lets go of the model and stops observing it, so a later change to the model
  // can't reach a hidden bubble.
  view->GetGameObject()->SetActive(false);
  EXPECT_EQ(view->Model(), nullptr);
  EXPECT_EQ(ready->ObserverCount(), 0);
}

TEST_F(HintViews, TheChestHandCirclesFromItsAngleToTheChestAndBackWithoutEnd) {
  // The object starts inactive, so the hand doesn't move until SetTarget switches it on.
  auto* view = Make<game::CircleChestHintView>("ChestHint", R"({"name": "ChestHint", "active": false, "rect": {},
    "components": [{"type": "CircleChestHintView", "_hand": "@Hand"}],
    "children": [{"name": "Hand", "rect": {"size": [64, 64]}}]})");
  ASSERT_NE(view, nullptr);
  engine::Transform* hand = view->Hand();
  // The hand's resting place is the point it will move to. It has to be read now, because
  // SetTarget moves the hand away from it.
  const Vector3 target = hand->Position();
  const float start = engine::Time::GameTime();
  view->SetTarget(90.0f);  // (180 - 90) degrees: the hand starts 0.3 to the right
  EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
  // Compares squared distances, so 1e-6 means within a thousandth of a unit.
  auto near = [](const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-6f; };
  const Vector3 from = target + Vector3(game::CircleChestHintView::kRadius, 0, 0);
  EXPECT_TRUE(near(hand->Position(), from));
  EXPECT_EQ(hand->LocalScale(), Vector3(1, 1, 1));
  // Half a second takes the hand from its start to the chest, where it has its changed scale, and
  // the next half second takes it back to scale 1.
  RunUntil(start, 0.5f);
  EXPECT_TRUE(near(hand->Position(), target));
  EXPECT_NEAR(hand->LocalScale().x, game::CircleChestHintView::kScale, 1e-3f);
  RunUntil(start, 1.0f);
  EXPECT_TRUE(near(hand->Position(), from));
  EXPECT_NEAR(hand->LocalScale().x, 1.0f, 1e-3f);
  // One round lasts 1 s, so 2.5 s is two full rounds and a half: the hand is at the chest again.
  RunUntil(start, 2.5f);
  EXPECT_TRUE(near(hand->Position(), target)) << "and round again";

  // Hiding the hand also ends its endless movement, which is looked up under the view's transform
  // rather than the hand's.
  view->SetActiveHand(false);
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(view->GetTransform()));
}

}  // namespace
