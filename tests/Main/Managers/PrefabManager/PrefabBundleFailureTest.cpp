// Templates that wait for a bundle: the bundle loader is a test double that
// routes "Bundled/..." names to one bundle and finishes it on command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"

namespace {

using game::PrefabPriority;
using game::PrefabResult;

// Hands one shared bundle to every request until it is failed: the first Load creates it, later
// Loads join it, and Fail empties the member so that the next Load creates another.
class FakeBundleLoader : public game::IAssetBundleLoader {
 public:
  void Initialize() override { ++initialized; }
  // rfind with start position 0 can only match at the beginning, so this is a prefix test:
  // "Bundled/Kitchen" gives "level_android", a name without the prefix gives "". The version is
  // set to 3 either way.
  std::string GetBundlePathAndVersion(const std::string& name, uint32_t& version) override {
    version = 3;
    return name.rfind("Bundled/", 0) == 0 ? "level_android" : "";
  }
  void Load(const std::shared_ptr<PrefabResult>& result, bool, const std::string& bundlePath, uint32_t,
            game::LoadingPrefabsContainer&, std::vector<std::shared_ptr<PrefabResult>>& waiting) override {
    if (!bundle) bundle = std::make_shared<game::AssetBundleResult>(bundlePath);
    result->SetBundle(bundle);
    // An endless routine, so stepping the result can never finish it; the outcome comes only
    // through the bundle's COMPLETE.
    result->Enumerator = Never();
    bundle->AddPrefab(result.get());
    waiting.push_back(result);
  }
  void Collect() override {}
  void ClearCache() override {}

  void Fail() {
    // Moved out before the event, so the member is already null if a handler asks for a new load.
    // The local pointer keeps the bundle alive while handlers hold its raw address.
    auto failed = std::move(bundle);
    failed->IsLoading = false;
    failed->IsError = true;
    COMPLETE.Invoke(failed.get());
  }

  static engine::Routine Never() {
    while (true) co_yield nullptr;
  }

  std::shared_ptr<game::AssetBundleResult> bundle;
  int initialized = 0;
};

class PresentPrefabBundles : public presenttest::PresentationFixture {
 protected:
  // Called from the base SetUp, before Apply. This member hides the base fixture's member of the
  // same name, which stays null here.
  void InstallBundleLoader() override {
    bundles = std::make_shared<FakeBundleLoader>();
    context->InstallByType<game::IAssetBundleLoader>(bundles);
  }
  void SetUp() override {
    PresentationFixture::SetUp();
    Apply();
  }
  std::shared_ptr<FakeBundleLoader> bundles;
};

TEST_F(PresentPrefabBundles, HoldersOfTemplatesWaitingForAFailedBundleCompleteWithAnError) {
  EXPECT_EQ(bundles->initialized, 1);
  auto first = prefabs->Get("Bundled/Kitchen", false, PrefabPriority::Normal);
  auto second = prefabs->Get("Bundled/Counter", false, PrefabPriority::Normal);
  EXPECT_EQ(first->PrefabPath, "Kitchen");
  EXPECT_EQ(prefabs->LoadingCount(), 2u);
  std::vector<std::string> completed;
  for (const auto& r : {first, second}) {
    r->COMPLETE.Add(game::Callback<PrefabResult*>::Keyed(this, r->Name, [&](PrefabResult* done) {
      completed.push_back(done->Name);
      EXPECT_FALSE(done->IsLoading);
      EXPECT_FALSE(done->IsCompleted);
      EXPECT_TRUE(done->IsError());
    }));
  }
  // Fail() empties the loader's member, so the old bundle is held here. Keeping it alive also
  // means the new bundle below cannot reuse its address.
  auto bundle = bundles->bundle;
  bundles->Fail();
  EXPECT_EQ(completed, (std::vector<std::string>{"Bundled/Kitchen", "Bundled/Counter"}));
  EXPECT_EQ(prefabs->LoadingCount(), 0u);
  EXPECT_TRUE(bundle->PrefabsCountMap.empty());  // the loading uses ended
  EXPECT_EQ(first->Bundle(), nullptr);
  // One line for each waiting template, although only one bundle failed.
  EXPECT_EQ(CountLogged("bundle level_android failed to load"), 2);

  // The next request starts over (and downloads the bundle again).
  auto again = prefabs->Get("Bundled/Kitchen", false, PrefabPriority::Normal);
  EXPECT_NE(again, first);
  EXPECT_TRUE(again->IsLoading);
  EXPECT_NE(bundles->bundle, bundle);
}

TEST_F(PresentPrefabBundles, TemplatesOfACompletedBundleMoveIntoTheLoadingContainer) {
  auto result = prefabs->Get("Bundled/Kitchen", false, PrefabPriority::Normal);
  EXPECT_FALSE(prefabs->IsLoadingRoutineRunning());  // waiting loads do not start the routine
  // Completes the bundle by hand. The event moves the template from waiting to loading, so
  // LoadingCount stays 1 and the result is still unfinished.
  bundles->bundle->IsLoading = false;
  bundles->bundle->Complete(true);
  bundles->COMPLETE.Invoke(bundles->bundle.get());
  EXPECT_TRUE(prefabs->IsLoadingRoutineRunning());
  EXPECT_EQ(prefabs->LoadingCount(), 1u);
  EXPECT_TRUE(result->IsLoading);
}

}  // namespace
