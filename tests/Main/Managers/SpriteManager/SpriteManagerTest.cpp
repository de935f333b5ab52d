/*
 * Checks sprite handles that load over several frames and are shared between their users, and the
 * images that show them. A test asks the manager for a handle, steps frames until loading has
 * ended, and then looks at the handle's state and its count of links. Images sit on top of this:
 * they spin while a handle loads, retain it once they show it, and release it when another handle
 * takes its place. Since a requested handle is still loading when it is returned, the order of
 * requests, assignments and Frames calls is what most tests are about.
 */
#include "Main/Managers/SpriteManager/SpriteManager.h"

#include <gtest/gtest.h>

#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/UI/ImageOverride.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"

namespace {

using game::AsyncSprite;
using game::EntityType;

// Answers with whatever `coins` holds. The default, CoinsFrance, is the value the test of names
// expects from GetCurrentCoins.
class CoinsDouble : public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return coins; }
  EntityType coins = EntityType::CoinsFrance;
};

// Adds the spinner, the sprite manager and the coins provider to the context inherited from
// PresentationFixture, and gives the tests helpers for stepping frames and making images.
class PresentSprites : public presenttest::PresentationFixture {
 protected:
  // The base set-up runs before anything is installed, and Apply comes last, once all three
  // objects are in the context.
  void SetUp() override {
    PresentationFixture::SetUp();
    spinner = std::make_shared<game::ImageOverrideSpinnerManager>();
    sprites = std::make_shared<game::SpriteManager>();
    coins = std::make_shared<CoinsDouble>();
    context->Install(spinner, sprites);
    // Registered under the interface, so that code asking for an ICurrentCoinsProvider gets the
    // double; its concrete type is known only to this file.
    context->InstallByType<game::ICurrentCoinsProvider>(coins);
    Apply();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  game::ImageOverride* NewImage(bool active = true) {
    auto* object = engine::GameObject::CreateWithRect("Icon");
    // Deactivated before the component is added, so the image begins life on an inactive object
    // and has never been enabled.
    if (!active) object->SetActive(false);
    return object->AddComponent<game::ImageOverride>();
  }
  std::shared_ptr<game::ImageOverrideSpinnerManager> spinner;
  std::shared_ptr<game::SpriteManager> sprites;
  std::shared_ptr<CoinsDouble> coins;
};

// Follows one handle through its whole life: requested twice, loaded, retained twice, released
// twice, then requested again.
TEST_F(PresentSprites, TwoRequestsShareOneSpriteReleasedAfterTheLastReleaseAndLoadedAgain) {
  auto first = sprites->GetEntitySprite(EntityType::Gems);
  auto second = sprites->GetEntitySprite(EntityType::Gems);
  ASSERT_EQ(first, second);
  EXPECT_EQ(first->Name, "Sprites/Currency/Gems");
  EXPECT_EQ(first->Result()->Priority, game::PrefabPriority::BelowNormal);
  // The request returns at once with the load still pending; only the frames below complete it.
  EXPECT_TRUE(first->IsLoading());
  Frames(2);
  ASSERT_TRUE(first->IsLoaded());
  ASSERT_NE(first->Sprite(), nullptr);

  // Each holder retains once, so the count goes to 2. The first release leaves 1 and the sprite
  // stays; the second leaves 0 and the handle drops it.
  first->Retain();
  second->Retain();
  first->Release();
  EXPECT_FALSE(first->IsDisposed());
  second->Release();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(first->Sprite(), nullptr);

  auto again = sprites->GetEntitySprite(EntityType::Gems);
  // The disposed handle is revived, not replaced, so a pointer kept from before the release is
  // usable again after the new load.
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->IsDisposed());
  Frames(2);
  EXPECT_TRUE(again->IsLoaded());
}

TEST_F(PresentSprites, NamesDefaultsAndFamilies) {
  // An empty name falls back to the second argument, and "Sprites/" is put in front of the result.
  // When both are empty there is nothing to load and no handle is made.
  EXPECT_EQ(sprites->GetSprite("", "Avatars/no-avatar-icon")->Name, "Sprites/Avatars/no-avatar-icon");
  EXPECT_EQ(sprites->GetSprite("", ""), nullptr);
  EXPECT_EQ(sprites->GetCurrentCoins()->Name, "Sprites/Currency/CoinsFrance");
  EXPECT_EQ(sprites->GetMainGoalSprite(game::MainGoalType::Likes)->Name, "Sprites/MainGoal_Likes");
  EXPECT_EQ(sprites->GetSecondaryGoalSprite(game::SecondaryGoalType::DontBurn)->Name,
            "Sprites/SecondaryGoal_DontBurn");
  EXPECT_EQ(sprites->GetDurationObjectiveSprite(game::DurationObjectiveType::Timer)->Name,
            "Sprites/DurationObjective_Timer");
  EXPECT_EQ(sprites->GetCharacterAvatar(game::CharacterAvatarType::EvaDoctor)->Name,
            "Sprites/Avatars/EvaDoctor");
  // The id is pasted into the name, so "42" gives "Sprites/FB_42".
  EXPECT_EQ(sprites->GetFacebookSprite("42")->Name, "Sprites/FB_42");
  Frames(3);
  // Asks for both sprites again with no frame in between. They can be loaded already only if the
  // handles requested above are handed out a second time.
  for (auto* sprite : {sprites->GetCurrentCoins().get(), sprites->GetFacebookSprite("42").get()}) {
    EXPECT_TRUE(sprite->IsLoaded()) << sprite->Name;
  }
}

TEST_F(PresentSprites, LoadedIsRaisedOncePerCompletionAlsoOnFailure) {
  auto missing = sprites->GetSprite("Currency/NotDrawnYet");
  int loaded = 0;
  // The callback is added once and never again, so the second count further down also shows that
  // subscribers survive the handle's disposal and revival.
  missing->Loaded.Add(game::Callback<AsyncSprite*>::Keyed(this, "n", [&](AsyncSprite*) { ++loaded; }));
  Frames(4);
  // Four frames pass but the event comes once: it marks the end of a load and is not repeated
  // while the handle rests.
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(missing->IsError());
  // A failed load leaves the handle both in error and disposed, which is why the next request
  // starts a fresh attempt.
  EXPECT_TRUE(missing->IsDisposed());
  EXPECT_EQ(sprites->GetSprite("Currency/NotDrawnYet"), missing);  // revived by the request
  Frames(4);
  EXPECT_EQ(loaded, 2);
}

// Assigning no handle switches the image component off, so an empty slot draws nothing instead of
// a blank rectangle.
TEST_F(PresentSprites, ImageAssignedNoneIsClearedAndDisabled) {
  auto* image = NewImage();
  image->SetAsyncSprite(nullptr);
  EXPECT_FALSE(image->Enabled());
  EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(PresentSprites, LoadedHandleOnANeverEnabledImageShowsOnlyOnceEnabled) {
  auto icon = sprites->GetEntitySprite(EntityType::CoinsUSA);
  Frames(2);
  ASSERT_TRUE(icon->IsLoaded());
  auto* image = NewImage(false);
  image->SetAsyncSprite(icon);
  // Enabled is the component's own flag and is true even though its object is inactive. The sprite
  // isn't taken and no link is made until the object becomes active.
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_FALSE(icon->Result()->HasLink());
  image->GetGameObject()->SetActive(true);
  EXPECT_EQ(image->GetSprite(), icon->Sprite());
  // Activation both shows the sprite and takes the image's single link.
  EXPECT_EQ(icon->Result()->LinksCount(), 1);
}

TEST_F(PresentSprites, SpinnerWhileLoadingThenTheSpriteShows) {
  auto icon = sprites->GetEntitySprite(EntityType::Life);
  auto* image = NewImage();
  image->SetAsyncSprite(icon);
  // The angle has a value only while the spinner runs: it starts at 0 and becomes nullopt when the
  // sprite arrives.
  EXPECT_EQ(image->RotationAngle(), std::optional<int>(0));
  EXPECT_TRUE(image->IsLoading());
  // Rebuilding the mesh during the load must produce no vertices, or an untextured rectangle would
  // flash before the sprite.
  image->UpdateGeometry();
  EXPECT_EQ(image->Mesh().CurrentVertCount(), 0);
  Frames(2);
  EXPECT_EQ(image->RotationAngle(), std::nullopt);
  EXPECT_EQ(image->GetSprite(), icon->Sprite());
  EXPECT_TRUE(image->IsRetained());
}

// Goes through the three states a replaced handle can be in: loaded and retained, still loading,
// and shared with another holder.
TEST_F(PresentSprites, ReplacingHandlesReleasesOnlyWhatWasRetained) {
  auto loading = sprites->GetEntitySprite(EntityType::Gems);
  auto* image = NewImage();
  image->SetAsyncSprite(loading);  // never finishes before it is replaced
  auto shown = sprites->GetEntitySprite(EntityType::Life);
  Frames(2);
  // Both loaded meanwhile; the image took the first one when it arrived.
  image->SetAsyncSprite(nullptr);
  // Result is tested before it is used because it may be null once the handle has been let go.
  EXPECT_FALSE(loading->Result() && loading->Result()->HasLink());

  // No frame is stepped after this request, so `fresh` stays in its loading state until the end of
  // the test.
  auto fresh = sprites->GetEntitySprite(EntityType::Key);
  image->SetAsyncSprite(fresh);
  EXPECT_FALSE(image->IsRetained());
  image->SetAsyncSprite(shown);  // replacing a handle that never loaded releases nothing
  EXPECT_TRUE(fresh->IsLoading());
  EXPECT_FALSE(fresh->IsDisposed());
  ASSERT_TRUE(image->IsRetained());

  shown->Retain();  // another holder
  // One link belongs to the image and one to the explicit Retain. Replacing the handle in the
  // image takes away the first and leaves 1.
  EXPECT_EQ(shown->Result()->LinksCount(), 2);
  image->SetAsyncSprite(fresh);  // replacing a shown one drops exactly one retain
  EXPECT_EQ(shown->Result()->LinksCount(), 1);
  EXPECT_FALSE(shown->IsDisposed());
}

TEST_F(PresentSprites, ALoadedHandleShowsAtOnceAndOutlivesItsLastImage) {
  auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/Currency/Gems");
  ASSERT_NE(sprite, nullptr);
  // Wraps a sprite that is already in memory, so the manager is not involved and the handle takes
  // its name from the sprite. It starts out loaded, and no frame is stepped in this test.
  auto handle = AsyncSprite::FromLoaded(sprite);
  EXPECT_EQ(handle->Name, "Sprites/Currency/Gems");
  EXPECT_TRUE(handle->IsLoaded());
  EXPECT_FALSE(handle->IsLoading());
  EXPECT_FALSE(handle->IsError());
  auto* first = NewImage();
  first->SetAsyncSprite(handle);  // no frame needed
  EXPECT_EQ(first->GetSprite(), sprite);
  EXPECT_TRUE(first->IsRetained());
  first->SetAsyncSprite(nullptr);  // its last image lets go: nothing to load it again from, so it stays
  EXPECT_FALSE(handle->IsDisposed());
  auto* second = NewImage();
  second->SetAsyncSprite(handle);
  EXPECT_EQ(second->GetSprite(), sprite);
  EXPECT_FALSE(second->RotationAngle().has_value());  // never a spinner
}

}  // namespace
