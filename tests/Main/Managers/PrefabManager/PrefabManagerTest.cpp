/*
 * Exercises the template service through its public calls, with real loaders and frames stepped by
 * hand. A request gives a shared handle that is either finished at once or finished by the loading
 * routine over later frames, so the asynchronous tests compare frame numbers counted from the
 * request. Other tests follow a handle afterwards: copies are made, pooled and reused, links
 * decide what a collection unloads, and a cleared or failed handle is replaced by a new one on the
 * next request. The last test checks the path provider alone, which picks a loader from the name
 * and bundle.
 */
#include "Main/Managers/PrefabManager/PrefabManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Managers/PrefabManager/ResourceName.h"
#include "engine/Scene/Transform.h"

namespace {

using game::PrefabPriority;
using game::PrefabResult;

// Apply must follow the base SetUp, because it injects the services installed there and then
// initializes the manager.
class PresentPrefabManager : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    Apply();
  }
  engine::Transform* NewParent(const std::string& name) {
    return engine::GameObject::Create(name)->GetTransform();
  }
  // Frame numbers at which each name completed / was announced.
  void Watch(const std::shared_ptr<PrefabResult>& result) {
    // COMPLETE belongs to one result, so each handle needs its own Watch, added before the frames
    // that finish it are stepped.
    result->COMPLETE.Add(game::Callback<PrefabResult*>::Keyed(
        this, "c" + result->Name, [this](PrefabResult* r) { completedAt[r->Name] = FrameCount(); }));
  }
  // LOADED belongs to the manager and reports every announced result, so one call covers all names
  // in a test.
  void WatchLoaded() {
    prefabs->LOADED.Add(game::Callback<PrefabResult*>::Keyed(
        this, "loaded", [this](PrefabResult* r) { loadedAt[r->Name] = FrameCount(); }));
  }
  // A name whose event never came has no entry, and operator[] then reads 0 instead of failing by
  // itself; the comparison with start + n is what exposes it.
  std::map<std::string, int64_t> completedAt, loadedAt;
};

TEST_F(PresentPrefabManager, SyncGetCompletesAtOnceAndReleasedCopyComesBackActiveUnderNewParent) {
  auto result = prefabs->Get("Windows/Background", true, PrefabPriority::Normal);
  ASSERT_TRUE(result->IsCompleted);
  EXPECT_FALSE(result->IsLoading);
  EXPECT_FALSE(prefabs->IsLoadingRoutineRunning());  // immediate loads never enter the container

  auto* first = NewParent("First");
  auto* second = NewParent("Second");
  engine::GameObject* copy = result->Instantiate(first);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), first);
  EXPECT_EQ(result->LinksCount(), 1);

  // Release takes only the copy; the manager finds the result it came from. The copy is
  // deactivated and pooled, and a pooled copy no longer counts as a link.
  prefabs->Release(copy);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_TRUE(result->HasReleased());
  EXPECT_FALSE(result->HasLink());

  engine::GameObject* again = result->Instantiate(second);
  // The same object comes out of the pool, switched on again and moved from the first parent to
  // the second.
  EXPECT_EQ(again, copy);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(again->GetTransform()->Parent(), second);
  EXPECT_FALSE(result->HasReleased());
  // The same name again is the same handle, whatever the arguments.
  EXPECT_EQ(prefabs->Get("Windows/Background", false, PrefabPriority::Low), result);
}

TEST_F(PresentPrefabManager, CollectUnloadsAResultWhoseOnlyCopyDiedAndKeepsOneStillLoading) {
  auto background = prefabs->Get("Windows/Background", true, PrefabPriority::Normal);
  auto* parent = NewParent("Parent");
  ASSERT_NE(background->Instantiate(parent), nullptr);
  // The copy dies with its parent and is never released. After a frame the result has no link
  // left, which makes it ready for collection.
  engine::Object::Destroy(parent->GetGameObject());
  Frame();
  EXPECT_FALSE(background->HasLink());

  auto hand = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal);
  ASSERT_TRUE(hand->IsLoading);
  // Neither result has a link now. The background is finished and gets unloaded, while the hand is
  // kept because it is still loading.
  prefabs->CollectAndUnloadUnusedAssets();

  EXPECT_FALSE(background->IsCompleted);
  EXPECT_EQ(background->Asset, nullptr);
  EXPECT_TRUE(hand->IsLoading);
  EXPECT_EQ(prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal), hand);
  auto reloaded = prefabs->Get("Windows/Background", true, PrefabPriority::Normal);
  // An unloaded handle is not refilled: the cache makes a new result, and whoever holds the old
  // one keeps an empty handle.
  EXPECT_NE(reloaded, background);
  EXPECT_TRUE(reloaded->IsCompleted);
  // The load that was under way during the collection must still finish normally.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(hand->IsCompleted);
}

TEST_F(PresentPrefabManager, AsyncCompletionAndAnnouncementFrames) {
  WatchLoaded();
  auto hand = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal);
  Watch(hand);
  EXPECT_TRUE(hand->IsLoading);
  const int64_t start = FrameCount();
  // The request is made in frame start, so the hand completes at start + 1 and is announced at
  // start + 2. The other frames let the routine run out and stop.
  for (int i = 0; i < 4; ++i) Frame();
  // Completed by its step in the next frame, announced by the frame after.
  EXPECT_EQ(completedAt["Tutorial/Hand"], start + 1);
  EXPECT_EQ(loadedAt["Tutorial/Hand"], start + 2);
  EXPECT_FALSE(prefabs->IsLoadingRoutineRunning());
  EXPECT_EQ(prefabs->LoadingCount(), 0u);
}

// Both loads are requested in the same frame, but the priorities are not interleaved: the Normal
// load is completed and announced at start + 1 and + 2, the BelowNormal one only at + 4 and + 5.
TEST_F(PresentPrefabManager, LowerPriorityWaitsWhileANormalLoadIsQueued) {
  WatchLoaded();
  const int64_t start = FrameCount();
  auto hand = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal);
  auto sprite = prefabs->Get("Sprites/UI/Panel", false, PrefabPriority::BelowNormal);
  Watch(hand);
  Watch(sprite);
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_EQ(completedAt["Tutorial/Hand"], start + 1);
  EXPECT_EQ(loadedAt["Tutorial/Hand"], start + 2);
  // The sprite's first step only comes once the Normal list is empty.
  EXPECT_EQ(completedAt["Sprites/UI/Panel"], start + 4);
  EXPECT_EQ(loadedAt["Sprites/UI/Panel"], start + 5);
  EXPECT_NE(std::dynamic_pointer_cast<engine::Sprite>(sprite->Asset), nullptr);
}

// Asking for an immediate load does not hurry one already under way. The caller gets the
// unfinished handle and must look at IsLoading; the later High priority is ignored and Low stays.
TEST_F(PresentPrefabManager, SyncRequestDuringAsyncLoadReturnsTheSameUnfinishedResultAndFirstPriority) {
  auto first = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Low);
  auto second = prefabs->Get("Tutorial/Hand", true, PrefabPriority::High);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(second->IsLoading);
  EXPECT_EQ(second->Priority, PrefabPriority::Low);
}

TEST_F(PresentPrefabManager, MissingResourceSyncFailsWithoutErrorAsyncWithError) {
  auto sync = prefabs->Get("Windows/DoesNotExist", true, PrefabPriority::Normal);
  EXPECT_FALSE(sync->IsCompleted);
  EXPECT_FALSE(sync->IsLoading);
  // A failed immediate load sets no error, so IsCompleted is the flag to test. Instantiate on such
  // a handle returns null.
  EXPECT_FALSE(sync->IsError());
  EXPECT_EQ(sync->Instantiate(nullptr), nullptr);
  EXPECT_TRUE(Logged("Not found asset at path Windows/DoesNotExist Windows/DoesNotExist"));

  auto async = prefabs->Get("Windows/DoesNotExist", false, PrefabPriority::Normal);
  EXPECT_NE(async, sync);  // a failed result is replaced, never revived
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(async->IsError());
  // After an asynchronous failure the same call throws instead of returning null, and so does
  // RetainAsset.
  EXPECT_THROW(async->Instantiate(nullptr), std::runtime_error);
  EXPECT_THROW(async->RetainAsset(), std::runtime_error);
  auto third = prefabs->Get("Windows/DoesNotExist", true, PrefabPriority::Normal);
  EXPECT_NE(third, async);
  EXPECT_TRUE(async->IsError());  // the old handle stays failed
}

// Retains are counted, not flagged: two retains and one release leave one link, and only the
// second release brings it to none.
TEST_F(PresentPrefabManager, RetainTwiceNeedsTwoReleases) {
  auto sprite = prefabs->Get("Sprites/UI/Panel", true, PrefabPriority::BelowNormal);
  ASSERT_TRUE(sprite->IsCompleted);
  sprite->RetainAsset();
  sprite->RetainAsset();
  sprite->ReleaseAsset();
  EXPECT_TRUE(sprite->HasLink());
  sprite->ReleaseAsset();
  EXPECT_FALSE(sprite->HasLink());
}

TEST_F(PresentPrefabManager, ReleaseOfAnObjectNoTemplateMadeChangesNothing) {
  auto* stranger = engine::GameObject::Create("Stranger");
  prefabs->Release(stranger);
  EXPECT_TRUE(stranger->ActiveSelf());
  // Has no expectation of its own: a null object just has to be accepted without a crash or an
  // exception.
  prefabs->Release(nullptr);
}

TEST_F(PresentPrefabManager, PooledCopyDestroyedWithItsParentIsSkipped) {
  auto result = prefabs->Get("Windows/Background", true, PrefabPriority::Normal);
  auto* doomed = NewParent("Doomed");
  engine::GameObject* copy = result->Instantiate(doomed);
  result->Destroy(copy);  // pooled, still under its parent
  EXPECT_TRUE(result->HasReleased());
  // The pool still refers to the copy when it dies with its parent. The next Instantiate must pass
  // over the dead entry and build a live copy under the new parent.
  engine::Object::Destroy(doomed->GetGameObject());
  Frame();
  auto* parent = NewParent("Alive");
  engine::GameObject* fresh = result->Instantiate(parent);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(engine::Object::IsAlive(fresh));
  EXPECT_EQ(fresh->GetTransform()->Parent(), parent);
  EXPECT_TRUE(fresh->ActiveInHierarchy());
}

TEST_F(PresentPrefabManager, NamesThatLeaveTheResourcesAreRefused) {
  const std::vector<std::string> refused = {"/etc/passwd",
                                            "../secret",
                                            "Windows/../../x",
                                            "http://example/x",
                                            "C:\\x",
                                            "file:x",
                                            "~/x",
                                            "Windows\\Bad",
                                            "",
                                            ".."};
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(game::ResourceName::IsSafe(name));
    auto result = prefabs->Get(name, true, PrefabPriority::Normal);
    // Unlike a missing resource, a refused name is an error even for an immediate load.
    EXPECT_TRUE(result->IsError());
    EXPECT_FALSE(result->IsCompleted);
  }
  // Refused results are never cached, so ten refused names leave the count at zero.
  EXPECT_EQ(prefabs->CachedCount(), 0u);
  EXPECT_TRUE(Logged("Refused resource name '../secret'"));
  // Dots are fine inside a path part, as in "a.b/c..d"; only a part that is exactly ".." is
  // refused.
  for (const std::string name :
       {"Windows/Background", "Sprites/FB_123", "Fonts/LatinotypeSans", "a.b/c..d"}) {
    EXPECT_TRUE(game::ResourceName::IsSafe(name)) << name;
  }
}

TEST_F(PresentPrefabManager, ClearCacheDisposesEveryResult) {
  auto background = prefabs->Get("Windows/Background", true, PrefabPriority::Normal);
  auto hand = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal);
  // Ends finished and unfinished results alike, and the routine stops at once without needing
  // another frame.
  prefabs->ClearCache();
  EXPECT_FALSE(hand->IsLoading);
  EXPECT_FALSE(background->IsCompleted);
  EXPECT_EQ(prefabs->LoadingCount(), 0u);
  EXPECT_FALSE(prefabs->IsLoadingRoutineRunning());
  Frame();
  // Shows that the manager is still usable after clearing: a new request starts the routine again
  // and completes in the next frame, with one to spare.
  auto again = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal);
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_TRUE(again->IsCompleted);
}

TEST_F(PresentPrefabManager, AnAsyncLoadDroppedWithItsResultLeavesNothingBehind) {
  // The game unloads what a state loaded while its loads may still be under way.
  auto hand = prefabs->Get("Tutorial/Hand", false, PrefabPriority::Normal);
  ASSERT_TRUE(hand->IsLoading);
  EXPECT_EQ(engine::Resources::PendingLoadCount(), 1u);
  prefabs->ClearCache();
  // The engine's own load has to be dropped immediately, before any frame runs.
  EXPECT_EQ(engine::Resources::PendingLoadCount(), 0u);
  // An undisturbed load would complete in the first of these frames, so a surviving one would show
  // up in the checks below.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(engine::Resources::IsCached(hand->PrefabPath));
  EXPECT_FALSE(hand->IsCompleted);
  EXPECT_EQ(engine::Resources::PendingLoadCount(), 0u);
}

// One row of the routing table: name and bundle go in, loader and path are expected back.
struct RouteCase {
  std::string name;
  std::string bundle;
  // Index into the expected array of the test below, so both must keep the same order.
  int loader;  // 0 resources, 1 bundle, 2 social avatar, 3 bot avatar
  std::string path;
};

TEST_F(PresentPrefabManager, PathProviderRoutesByFileName) {
  const std::vector<RouteCase> cases = {
      {"Sprites/FB_42", "", 2, "Sprites/FB_42"},
      {"Sprites/FB_42", "bundle_android", 2, "Sprites/FB_42"},
      {"Sprites/Avatar_7", "bundle_android", 3, "Sprites/Avatar_7"},
      {"Sprites/Avatars/AvatarChooseFrame", "", 0, "Sprites/Avatars/AvatarChooseFrame"},
      {"Sprites/Avatar", "", 0, "Sprites/Avatar"},
      {"Windows/Win.prefab", "bundle_android", 1, "Win"},
      {"Windows/Background", "", 0, "Windows/Background"},
  };
  // Avatar names win over a bundle: "Sprites/FB_42" goes to loader 2 even with "bundle_android".
  // "Sprites/Avatar", without the underscore and number, stays a plain resource. A bundled
  // "Windows/Win.prefab" loses folder and extension and becomes "Win", while resource paths are
  // kept whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.bundle);
    // Reset for each row, so a pointer left from the previous row cannot satisfy the check.
    game::IAsyncLoader* loader = nullptr;
    EXPECT_EQ(pathProvider->GetPath(c.name, c.bundle, loader), c.path);
    game::IAsyncLoader* expected[] = {resourceLoader.get(), context->Get<game::IAssetBundleLoader>(),
                                      static_cast<game::ISocialAvatarLoader*>(socialAvatars.get()),
                                      static_cast<game::IBotAvatarLoader*>(botAvatars.get())};
    EXPECT_EQ(loader, expected[c.loader]);
  }
}

}  // namespace
