// Templates and sprites out of asset bundles: shipped bundles read from the
// raw-asset folder, downloads from a local HTTPS server through the engine's
// versioned cache, failures, clean-up at state changes and preloading.
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Managers/PrefabManager/AssetServerSupport.h"
#include "Main/Managers/PrefabManager/LoadBundleAction.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "engine/AppConfig/AppConfig.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/Core/Files.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Template.h"

namespace {

namespace fs = std::filesystem;
using game::AsyncResourceFromBundleLoader;
using game::PrefabPriority;
using game::PrefabResult;

// Both constants are whole template files with a named root, and the name lets a test tell which
// one an instance came from. Where just bundle names matter, as in the preload tests, kWin serves
// as the content of several bundles.
constexpr const char* kWin =
    R"({"template": 1, "root": {"name": "BundledWin", "rect": {"size": [100, 100]}}})";
constexpr const char* kShop =
    R"({"template": 1, "root": {"name": "BundledShop", "rect": {"size": [50, 50]}}})";

// File names may hold folders, as in "Windows/BundledWin.json", so the parents are made first. The
// stream is a temporary that closes at the end of the statement, so the bytes are on disk before a
// packer or loader reads them.
void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Tests for downloads set a storage host, call Apply, then pass what Pack returns to ReadManifest,
// and after that ask prefabs or bundles for content. Nothing arrives by itself: a load moves on as
// the test runs frames, so checks made before the first frame see it still under way.
class PresentBundles : public presenttest::PresentationFixture {
 protected:
  // The one loader object is installed under its own type and under the IAssetBundleLoader
  // interface, so both lookups in the context reach the same bundle state.
  void InstallBundleLoader() override {
    _cache = std::make_unique<engine::BundleCache>((_temp.Path() / "cache").string());
    _loader =
        std::make_unique<engine::BundleLoader>(_network.Client(), *_cache, (_temp.Path() / "raw").string());
    // The bundle loader and the configuration are passed as plain pointers and stay owned by this
    // fixture.
    bundles = std::make_shared<AsyncResourceFromBundleLoader>(_loader.get(), &_config);
    context->Install(bundles);
    context->InstallByType<game::IAssetBundleLoader>(bundles);
  }
  // Started on first use, so a test with nothing but shipped bundles opens no server.
  assettest::AssetServer& Server() {
    if (!_server) _server = std::make_unique<assettest::AssetServer>(assettest::Certificates());
    return *_server;
  }
  // Host() comes from the running server, so this call starts it if nothing has yet.
  void UseStorageHost() { _config.Set(engine::AppConfig::kStorageHost, Server().Host()); }

  // Packs a folder of {file, content} into a bundle; shipped ones go to the
  // raw-asset folder, downloaded ones are served at their address.
  engine::BundleManifestEntry Pack(const std::string& path,
                                   const std::vector<std::pair<std::string, std::string>>& files,
                                   bool internal, uint32_t version = 3) {
    // A second Pack with the same path writes into the same source folder: files of the same name
    // are replaced, and others from the first call would be packed again.
    const fs::path folder = _temp.Path() / ("src_" + path);
    for (const auto& [name, content] : files) Write(folder / name, content);
    std::string error;
    auto packed = engine::BundlePacker::Pack(folder.string(), path, path, version, internal, &error);
    // EXPECT rather than ASSERT, because GoogleTest's fatal checks work only in functions
    // returning void. The empty entry returned below keeps the test from reading a null result.
    EXPECT_TRUE(packed) << error;
    if (!packed) return {};
    // The file carries the platform suffix, so "level" is stored and served as
    // "level_standalonewindows", while the manifest keeps the plain path.
    const std::string file = game::BundleData::GetFullPath(path);
    const std::string bytes(packed->bytes.begin(), packed->bytes.end());
    if (internal) {
      Write(_temp.Path() / "raw" / "Bundles" / file, bytes);
    } else {
      // Packing the same path and version again replaces the answer at that address, which the
      // checksum test relies on.
      Server().Set(ServedPath(version, file), {200, bytes});
      served[path] = bytes;
    }
    return packed->entry;
  }
  // Has to match the address the loader builds from host, version and file name: version 3 of
  // "level" gives /pantry-dash/AddressableAssets/Android/3/level_standalonewindows.
  static std::string ServedPath(uint32_t version, const std::string& file) {
    return "/pantry-dash/AddressableAssets/Android/" + std::to_string(version) + "/" + file;
  }
  // The entries go through JSON text, so the loader's own manifest parsing is exercised too. A
  // later call gives the loader a new manifest, as the test with the ghost entry does.
  void ReadManifest(const std::vector<engine::BundleManifestEntry>& entries) {
    nlohmann::ordered_json manifest = nlohmann::ordered_json::array();
    for (const auto& entry : entries) manifest.push_back(entry.ToJson());
    bundles->InitializeWithManifest(manifest.dump());
  }

  // Callers assert the returned value, so a load that does not end within maxFrames shows up as a
  // failed wait and not as a test that hangs.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    return _network.FramesUntil(
        done, [this] { Frame(); }, maxFrames);
  }
  // Answers 0 when no server was started, and does not start one just to count.
  size_t Requests() { return _server ? _server->RequestCount() : 0; }
  engine::BundleLoader& Loader() { return *_loader; }

  std::map<std::string, std::string> served;
  engine::AppConfig _config;

 private:
  // Declared first, so it stops after the client has closed its connections.
  std::unique_ptr<assettest::AssetServer> _server;
  // Members are destroyed in reverse order of declaration: the loader goes first, then the cache
  // it refers to, then the temporary folder, and the network whose client it uses after that. Keep
  // this order when adding members.
  assettest::Network _network;
  pdtest::TempFolder _temp;
  std::unique_ptr<engine::BundleCache> _cache;
  std::unique_ptr<engine::BundleLoader> _loader;
};

TEST_F(PresentBundles, AnEntryWithoutInternalIsReadFromTheRawAssetBundlesFolder) {
  Apply();
  auto entry = Pack("kitchen", {{"Windows/BundledWin.json", kWin}}, true);
  // Written by hand instead of through ToJson, because the point is an entry with just Path and
  // Prefabs. The missing "Internal" must count as shipped.
  nlohmann::json manifest = nlohmann::json::array({{{"Path", "kitchen"}, {"Prefabs", entry.prefabs}}});
  bundles->InitializeWithManifest(manifest.dump());  // no "Internal" member
  // Starts at 7 so that the 0 expected below proves the call wrote the version and did not merely
  // leave it alone.
  uint32_t version = 7;
  EXPECT_EQ(bundles->GetBundlePathAndVersion("Windows/BundledWin", version), "kitchen_standalonewindows");
  EXPECT_EQ(version, 0u);

  // The false asks for an asynchronous load: the result comes back at once, still loading, and is
  // filled in by later frames. Its PrefabPath is the bare name inside the bundle, without the
  // folder.
  auto result = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  EXPECT_EQ(result->PrefabPath, "BundledWin");
  ASSERT_TRUE(FramesUntil([&] { return !result->IsLoading; }));
  ASSERT_TRUE(result->IsCompleted);
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Template>(result->Asset));
  engine::GameObject* copy = result->Instantiate(nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "BundledWin(Clone)");
  EXPECT_TRUE(Logged("Loaded bundle kitchen_standalonewindows"));
  // Shipped bundles come from disk, so even the request counter of a server must stay at zero.
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(PresentBundles, ARequestTakenBackBeforeItsBundleArrivesIsNotDroppedByTheNextCollect) {
  Apply();
  ReadManifest({Pack("icons", {{"Windows/BundledWin.json", kWin}}, true)});
  // The cause: a collect at a state change ends the bundle's load under way
  // and drops the template still waiting for it.
  auto left = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  // No frame has run since Get, so the collect below is sure to meet the bundle's load half done.
  ASSERT_TRUE(left->IsLoading);
  prefabs->Collect();
  EXPECT_EQ(CountLogged("bundle icons_standalonewindows failed to load; dropped Windows/BundledWin"), 1);

  // Its requester takes it back first: nothing is dropped, and a request
  // after the collect loads.
  auto early = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  ASSERT_TRUE(early->IsLoading);
  int completions = 0;
  early->COMPLETE.Add(game::Callback<PrefabResult*>::Keyed(this, "early", [&](PrefabResult*) { ++completions; }));
  // Withdrawing removes the waiter without running COMPLETE, which is why completions stays 0
  // after the collect.
  EXPECT_TRUE(prefabs->Withdraw(early));
  prefabs->Collect();
  // The total is still the 1 logged by the first collect, since the second found no waiter to
  // drop.
  EXPECT_EQ(CountLogged("failed to load"), 1) << "nothing more dropped";
  EXPECT_EQ(completions, 0);
  auto late = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  // The withdrawn result is not handed out again; the new request gets an object of its own.
  EXPECT_NE(late, early);
  ASSERT_TRUE(FramesUntil([&] { return !late->IsLoading; }));
  EXPECT_TRUE(late->IsCompleted);
  EXPECT_FALSE(prefabs->Withdraw(late)) << "a loaded template is no request to take back";
}

TEST_F(PresentBundles, TwoTemplatesOfOneDownloadedBundleShareOneResultAndOneRequest) {
  UseStorageHost();
  Apply();
  ReadManifest(
      {Pack("level", {{"Windows/BundledWin.json", kWin}, {"Windows/BundledShop.json", kShop}}, false)});
  uint32_t version = 0;
  // The name is given with its extension here and without it below. Both lead to the same bundle,
  // because the lookup key drops the extension.
  const std::string address = bundles->GetBundlePathAndVersion("Windows/BundledShop.json", version);
  EXPECT_EQ(address, "https://" + Server().Host() + ServedPath(3, "level_standalonewindows"));
  EXPECT_EQ(version, 3u);

  auto win = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  auto shop = prefabs->Get("Windows/BundledShop", false, PrefabPriority::Normal);
  // Both results point to one shared bundle result, and that sharing is what keeps the download to
  // a single request.
  EXPECT_EQ(win->Bundle(), shop->Bundle());
  EXPECT_EQ(prefabs->Loading().size(), 2u);  // both wait for the bundle
  ASSERT_TRUE(FramesUntil([&] { return !win->IsLoading && !shop->IsLoading; }));
  EXPECT_TRUE(win->IsCompleted);
  EXPECT_TRUE(shop->IsCompleted);
  EXPECT_EQ(Requests(), 1u);
  // IsCached takes the manifest's name, without the platform suffix of the stored file.
  EXPECT_TRUE(bundles->IsCached("level"));
  EXPECT_TRUE(win->Bundle()->Canceled) << "a finished action leaves Canceled set";
}

TEST_F(PresentBundles, ATemplateAskedForMidDownloadWaitsThenLoads) {
  UseStorageHost();
  Apply();
  ReadManifest(
      {Pack("level", {{"Windows/BundledWin.json", kWin}, {"Windows/BundledShop.json", kShop}}, false)});
  auto win = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  auto bundle = win->Bundle();
  EXPECT_FALSE(bundles->IsCached("level")) << "still loading";
  // One frame gets the download going but does not finish it, so the second template is asked for
  // while the bundle is on its way.
  Frame();
  ASSERT_TRUE(bundle->IsLoading);
  auto shop = prefabs->Get("Windows/BundledShop", false, PrefabPriority::Normal);
  EXPECT_EQ(shop->Bundle(), bundle);
  EXPECT_EQ(prefabs->Loading().back(), shop);  // in the waiting list
  ASSERT_TRUE(FramesUntil([&] { return !shop->IsLoading; }));
  EXPECT_TRUE(shop->IsCompleted);
  EXPECT_EQ(Requests(), 1u);

  // Requested once the bundle is there: straight into the loading container.
  ASSERT_TRUE(FramesUntil([&] { return !win->IsLoading; }));
  // With the first result disposed, the next Get has to go back to the bundle. It finds the one
  // already loaded, so there is just the asset left to load.
  win->Dispose();
  auto again = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  EXPECT_EQ(again->Bundle(), bundle);
  EXPECT_TRUE(prefabs->IsLoadingRoutineRunning());
}

TEST_F(PresentBundles, SyncRequestsFailUntilTheBundleIsLoadedAndAMissingAssetFailsQuietly) {
  UseStorageHost();
  Apply();
  ReadManifest({Pack("level", {{"Windows/BundledWin.json", kWin}}, false)});
  // Kept from the first manifest, because its path appears in the expected error and its checksum
  // is needed again for the ghost entry.
  auto entry = bundles->BundleInfos().front();
  // The true asks for a synchronous load, which cannot wait for a download. It fails at once with
  // an error, yet it also sets the bundle's load going, as the wait below shows: nothing else in
  // the test asks for the bundle.
  auto early = prefabs->Get("Windows/BundledWin", true, PrefabPriority::Normal);
  EXPECT_FALSE(early->IsLoading);
  EXPECT_FALSE(early->IsCompleted);
  ASSERT_TRUE(early->IsError());
  EXPECT_EQ(*early->Error, "bundle " + entry.Path + " not loaded yet");
  // Loaded but counted as not used, since the failed request holds nothing from it.
  ASSERT_TRUE(FramesUntil([&] { return bundles->LoadingCount() == 0 && bundles->NotUsedCount() == 1; }));

  auto later = prefabs->Get("Windows/BundledWin", true, PrefabPriority::Normal);
  // The failed result is not reused, so a requester must call Get again; the old object stays
  // failed.
  EXPECT_NE(later, early);
  ASSERT_TRUE(later->IsCompleted);
  EXPECT_NE(later->Instantiate(nullptr), nullptr);

  // A name the manifest lists but the bundle lacks: logged, failed, no error.
  engine::BundleManifestEntry withGhost;
  // Path, version and checksum are those of the real bundle, so the bundle itself still matches
  // and just the lookup of Ghost inside it can fail. Pack could not make this entry, as it lists
  // the files it finds.
  withGhost.path = "level";
  withGhost.name = "level";
  withGhost.internal = false;
  withGhost.version = 3;
  withGhost.prefabs = {"Windows/BundledWin.json", "Windows/Ghost.json"};
  withGhost.sha256 = entry.Sha256;
  ReadManifest({withGhost});
  auto ghost = prefabs->Get("Windows/Ghost", true, PrefabPriority::Normal);
  EXPECT_FALSE(ghost->IsCompleted);
  EXPECT_FALSE(ghost->IsLoading);
  EXPECT_FALSE(ghost->IsError());
  EXPECT_EQ(ghost->Asset, nullptr);
  // A result without an asset must stay harmless to its holders: Instantiate gives null and
  // RetainAsset does nothing that throws.
  EXPECT_NO_THROW(EXPECT_EQ(ghost->Instantiate(nullptr), nullptr));
  EXPECT_NO_THROW(ghost->RetainAsset());
  EXPECT_TRUE(Logged("Could not load 'Windows/Ghost' asset from Ghost"));

  // The asynchronous path fails with the error set.
  prefabs->Collect();
  auto ghostAsync = prefabs->Get("Windows/Ghost", false, PrefabPriority::Normal);
  ASSERT_TRUE(FramesUntil([&] { return !ghostAsync->IsLoading; }));
  EXPECT_FALSE(ghostAsync->IsCompleted);
  // The message names the full key first and then the bare name looked up in the bundle. Unlike
  // the synchronous case above, the text is also kept in Error, so holders can read it.
  EXPECT_EQ(ghostAsync->Error.value_or(""), "Could not load 'Windows/Ghost' asset from Ghost");
}

TEST_F(PresentBundles, FiveFailedAttemptsDropTheWaitersAndTheNextRequestTriesFiveTimesMore) {
  UseStorageHost();
  Apply();
  ReadManifest({Pack("level", {{"Windows/BundledWin.json", kWin}}, false)});
  // Replaces the good answer after the manifest was read, so the bundle is known and each fetch of
  // it gets a 500.
  Server().Set(ServedPath(3, "level_standalonewindows"), {500, "busy"});
  int loaded = 0;
  // Two signals are compared: LOADED on the service is for successes and must stay silent, while
  // COMPLETE on the result also runs for a failure, once. A COMPLETE handler therefore has to
  // check IsCompleted.
  prefabs->LOADED.Add(game::Callback<PrefabResult*>::Keyed(this, "loaded", [&](PrefabResult*) { ++loaded; }));
  auto win = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  int completions = 0;
  win->COMPLETE.Add(game::Callback<PrefabResult*>::Keyed(this, "c", [&](PrefabResult* r) {
    ++completions;
    EXPECT_FALSE(r->IsCompleted);
  }));
  ASSERT_TRUE(FramesUntil([&] { return !win->IsLoading; }));
  // Five requests but one warning: the attempts are silent, and the log line comes when the last
  // has failed.
  EXPECT_EQ(Requests(), 5u);
  EXPECT_EQ(CountLogged("Could not load from https://"), 1);
  EXPECT_FALSE(win->IsCompleted);
  EXPECT_EQ(win->Bundle(), nullptr) << "disposed";
  EXPECT_EQ(completions, 1) << "holders learn that it failed";
  EXPECT_EQ(loaded, 0);
  // Nothing may be left behind in the lists of waiting templates, loading bundles or running
  // actions, or the next request would join a load that is already dead.
  EXPECT_EQ(prefabs->LoadingCount(), 0u);
  EXPECT_EQ(bundles->LoadingCount(), 0u);
  EXPECT_EQ(bundles->RunningActions(), 0u);

  auto again = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  ASSERT_TRUE(FramesUntil([&] { return !again->IsLoading; }));
  // 5 from the first round and 5 from the second, so the attempt counter starts afresh with a new
  // request.
  EXPECT_EQ(Requests(), 10u);
}

TEST_F(PresentBundles, AnUnreachableHostGetsFiveAttemptsThenTheWarningAndNothingIsCached) {
  assettest::ClosingListener host;
  _config.Set(engine::AppConfig::kStorageHost, host.Host());
  Apply();
  ReadManifest({Pack("level", {{"Windows/BundledWin.json", kWin}}, false)});
  uint32_t version = 0;
  const std::string path = bundles->GetBundlePathAndVersion("Windows/BundledWin", version);
  ASSERT_EQ(path, "https://" + host.Host() + "/pantry-dash/AddressableAssets/Android/3/level_standalonewindows");

  // A host that drops every connection, then a port nobody listens on.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round == 1 ? "connections dropped" : "connections refused");
    // After Stop the port is closed, so the second round fails on connecting and not on a dropped
    // connection.
    if (round == 2) host.Stop();
    auto win = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
    ASSERT_TRUE(FramesUntil([&] { return !win->IsLoading; }));
    EXPECT_FALSE(win->IsCompleted);
    // The log is not cleared between rounds, so one warning a round makes the total equal to the
    // round number.
    EXPECT_EQ(CountLogged("Could not load from " + path), round);
    EXPECT_FALSE(bundles->IsCached("level"));
    EXPECT_EQ(bundles->LoadingCount(), 0u);
    EXPECT_EQ(bundles->RunningActions(), 0u);
    prefabs->Collect();
  }
  // The five attempts of the first round. Those of the second were refused before the listener
  // could accept them.
  EXPECT_EQ(host.Accepted(), 5);
  // The asset server does run here, since Pack serves the bundle through it, but the configured
  // host is the other listener.
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(PresentBundles, WithoutAStorageHostTwoDownloadedBundlesFailApartWithoutARequest) {
  Apply();  // the configuration names no storage host
  auto kitchen = Pack("kitchen", {{"Windows/BundledWin.json", kWin}}, false, 1);
  auto shop = Pack("shop", {{"Windows/BundledShop.json", kShop}}, false, 2);
  ReadManifest({kitchen, shop});
  uint32_t version = 0;
  const std::string kitchenPath = bundles->GetBundlePathAndVersion("Windows/BundledWin", version);
  const std::string shopPath = bundles->GetBundlePathAndVersion("Windows/BundledShop", version);
  // The empty host leaves three slashes in a row. The two addresses still differ by version and
  // file name, which keeps the bundles apart although neither can be fetched.
  EXPECT_EQ(kitchenPath, "https:///pantry-dash/AddressableAssets/Android/1/kitchen_standalonewindows");
  EXPECT_NE(kitchenPath, shopPath);
  auto win = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  auto shopWin = prefabs->Get("Windows/BundledShop", false, PrefabPriority::Normal);
  EXPECT_NE(win->Bundle(), shopWin->Bundle());
  // Counted by hand instead of with FramesUntil, because the number of frames is itself checked.
  // The limit of 20 ends the loop if the loads hang.
  int frames = 0;
  while ((win->IsLoading || shopWin->IsLoading) && frames < 20) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 5) << "five attempts, one frame apart";
  EXPECT_FALSE(win->IsCompleted);
  EXPECT_FALSE(shopWin->IsCompleted);
  EXPECT_TRUE(Logged("Could not load from " + kitchenPath));
  EXPECT_TRUE(Logged("Could not load from " + shopPath));
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(PresentBundles, ADownloadWithoutAStartObjectFailsAtOnceSoItsWaitersStopWaiting) {
  Apply();
  // The action is built directly, without the prefab service, so that it can be run against a
  // context of the test's choosing.
  auto result = std::make_shared<game::AssetBundleResult>("https://host/pantry/level_standalonewindows");
  std::vector<std::string> calls;
  auto action = std::make_shared<game::LoadBundleAction>(
      result, 3, std::nullopt, &Loader(),
      [&](game::AssetBundleResult* r) { calls.push_back(r->IsError ? "loaded, failed" : "loaded"); },
      [&](game::AssetBundleResult*) { calls.push_back("error"); });
  game::Context bare;  // holds no start object
  action->Run(actions.get(), &bare);
  EXPECT_TRUE(Logged("No start object to download the bundle https://host/pantry/level_standalonewindows"));
  EXPECT_TRUE(result->IsError);
  // The loaded callback runs after a failure too, behind the error callback and with IsError
  // already set. That is how waiters are released, so a handler must look at IsError before using
  // the bundle.
  EXPECT_EQ(calls, (std::vector<std::string>{"error", "loaded, failed"}));
  EXPECT_TRUE(action->IsComplete());
}

TEST_F(PresentBundles, ABundleChangedAfterPackingIsRefused) {
  UseStorageHost();
  Apply();
  // The loader now knows the checksum of this first packing. The entry returned by the next Pack
  // is dropped on purpose, so address and version still fit and just the bytes differ.
  ReadManifest({Pack("level", {{"Windows/BundledWin.json", kWin}}, false)});
  // A sound bundle of the same name, packed from other files, in its place.
  Pack("level", {{"Windows/BundledWin.json", kShop}}, false);
  auto win = prefabs->Get("Windows/BundledWin", false, PrefabPriority::Normal);
  ASSERT_TRUE(FramesUntil([&] { return !win->IsLoading; }));
  EXPECT_FALSE(win->IsCompleted);
  // A wrong checksum counts as a failed attempt like an error answer, so the bundle is fetched
  // five times before the waiter is told.
  EXPECT_EQ(Requests(), 5u);
  EXPECT_TRUE(Logged("does not match its checksum"));
  EXPECT_FALSE(bundles->IsCached("level")) << "never stored";
}

TEST_F(PresentBundles, CollectEndsADownloadAsFailedAndUnloadsUnusedBundles) {
  UseStorageHost();
  Apply();
  ReadManifest({Pack("level", {{"Windows/BundledWin.json", kWin}}, false),
                Pack("kitchen", {{"Windows/BundledShop.json", kShop}}, true)});
  // Starts a bundle by its manifest name, with no template waiting for it.
  bundles->Download("level");
  ASSERT_EQ(bundles->LoadingCount(), 1u);
  prefabs->Collect();
  EXPECT_EQ(bundles->LoadingCount(), 0u) << "the download under way is forgotten";
  EXPECT_EQ(bundles->RunningActions(), 0u);
  bundles->Download("level");
  EXPECT_EQ(bundles->LoadingCount(), 1u) << "and starts again";
  // An unknown name is logged and otherwise ignored.
  bundles->Download("nothing");
  EXPECT_TRUE(Logged("Can't find bundle nothing"));

  // A loaded bundle stays while a copy lives and goes once it is given back.
  auto shop = prefabs->Get("Windows/BundledShop", false, PrefabPriority::Normal);
  // Waits for both bundles: the shipped one behind the template and the download restarted above.
  ASSERT_TRUE(FramesUntil([&] { return !shop->IsLoading && bundles->LoadingCount() == 0; }));
  engine::GameObject* copy = shop->Instantiate(nullptr);
  auto bundle = shop->Bundle();
  // The living copy keeps its bundle in use. Giving it back through Destroy below is what lets the
  // next collect unload it.
  prefabs->Collect();
  EXPECT_EQ(bundles->UsedCount(), 1u);
  EXPECT_NE(bundle->AssetBundle, nullptr);
  shop->Destroy(copy);
  // Held here so that IsDestroyed can still be asked afterwards. A shared pointer keeps the
  // object, but does not stop the bundle from destroying the asset.
  auto asset = shop->Asset;
  prefabs->Collect();
  EXPECT_EQ(bundles->UsedCount() + bundles->NotUsedCount(), 0u);
  EXPECT_EQ(bundle->AssetBundle, nullptr);
  EXPECT_TRUE(asset->IsDestroyed()) << "unloaded with its bundle";
}

// A configuration whose bundle rows are given.
std::shared_ptr<game::GameConfig> ConfigWithBundles(const nlohmann::json& rows) {
  auto config = std::make_shared<game::GameConfig>();
  // The built-in configuration is loaded first, then the general data on top of it with the bundle
  // rows swapped. LoadOnline gets its reply as text from the test data, so no request is made.
  EXPECT_TRUE(config->LoadOffline(game::RemoteConfig::Internal));
  auto text = engine::Files::ReadText(
      std::string(PD_TEST_DATA_DIR) + "/Config/" +
      std::string(game::ConfigRanges::AssetName(game::RemoteConfig::GeneralData)) + ".json");
  // If the file cannot be read, the reply is an empty object: the loop below then has no ranges to
  // visit, and the rows are not put in.
  nlohmann::json reply = nlohmann::json::parse(text.value_or("{}"));
  for (auto& range : reply["valueRanges"]) {
    // Matched by the exact range name. Should the data file name this range differently, the given
    // rows would be left out and the preload tests would see the file's own.
    if (range["range"] == "Bundles!A2:D21") range["values"] = rows;
  }
  EXPECT_TRUE(config->LoadOnline(game::RemoteConfig::GeneralData, reply.dump()));
  return config;
}

class PresentBundlePreload : public PresentBundles {
 protected:
  // The configuration goes into the context before Apply, the manifest in after it. No storage
  // host is set and no frame is run, so the tests look at which downloads were started, not at how
  // they end.
  void Prepare(const nlohmann::json& rows) {
    context->Install(ConfigWithBundles(rows));
    Apply();
    ReadManifest({Pack("a", {{"A/A.json", kWin}}, false), Pack("b", {{"B/B.json", kWin}}, false),
                  Pack("c", {{"C/C.json", kWin}}, false), Pack("d", {{"D/D.json", kWin}}, false),
                  Pack("inside", {{"E/E.json", kWin}}, true)});
  }
  // Names in the order of the loading list, cut from the addresses: the last part of the path,
  // such as "a_standalonewindows".
  std::vector<std::string> Started() {
    std::vector<std::string> names;
    for (const auto& bundle : bundles->Loading())
      names.push_back(engine::BundleCache::NameOfPath(bundle->Path));
    return names;
  }
};

TEST_F(PresentBundlePreload, CapacitiesStopOnceTheyReachOneHundredWithThatRowStarted) {
  // The columns are name, level, day and capacity. Row a brings the sum to 60; "inside" is
  // shipped, so it is neither started nor counted; b makes 90, still under 100; c starts and makes
  // 110, which ends the walk before d. Had "inside" counted, 60 + 10 + 30 would have stopped it at
  // b.
  Prepare(nlohmann::json::parse(
      R"([["a","1","0","60"],["inside","1","0","10"],["b","1","0","30"],["c","1","0","20"],["d","1","0","50"]])"));
  bundles->PreloadBundles(1, 0.0);
  EXPECT_EQ(Started(),
            (std::vector<std::string>{"a_standalonewindows", "b_standalonewindows", "c_standalonewindows"}));
  EXPECT_EQ(CountLogged("Preload bundle "), 3);
}

TEST_F(PresentBundlePreload, UnlockDayAndLevelHoldRowsBack) {
  Prepare(nlohmann::json::parse(R"([["a","1","3","10"],["b","5","0","10"]])"));
  // Level 4 and day 2.9: a waits for day 3 and b for level 5, so neither starts. Both limits
  // include the value itself, as day 3.0 and then level 5 show.
  bundles->PreloadBundles(4, 2.9);
  EXPECT_TRUE(Started().empty());
  bundles->PreloadBundles(4, 3.0);
  EXPECT_EQ(Started(), std::vector<std::string>{"a_standalonewindows"});
  // Row a is met again while still loading and is not started twice.
  bundles->PreloadBundles(5, 3.0);
  EXPECT_EQ(Started(), (std::vector<std::string>{"a_standalonewindows", "b_standalonewindows"}));
}

// The build's own data: the manifest and the bundle packed from data/BundleSources.
class PresentShippedBundle : public presenttest::PresentationFixture {};

TEST_F(PresentShippedBundle, TheGoalIconsLoadAsSpritesFromTheShippedBundle) {
  Apply();
  uint32_t version = 0;
  EXPECT_EQ(bundles->GetBundlePathAndVersion("Sprites/MainGoal_Coins", version),
            "goalicons_standalonewindows");
  auto result = prefabs->Get("Sprites/MainGoal_Coins", false, PrefabPriority::BelowNormal);
  // No network is involved, so a small limit of frames is enough; a load that hangs fails the
  // check below.
  for (int frame = 0; frame < 30 && result->IsLoading; ++frame) Frame();
  ASSERT_TRUE(result->IsCompleted) << result->Error.value_or("");
  auto sprite = std::dynamic_pointer_cast<engine::Sprite>(result->Asset);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->NativeSize().x, 128.0f);
  EXPECT_FALSE(sprite->IsPlaceholder());  // the bundle's picture, not the art list's stand-in
  EXPECT_TRUE(Logged("Loaded bundle goalicons_standalonewindows"));
  EXPECT_FALSE(Logged("Could not load"));
}

TEST(ShippedGoalIcons, TheBundlesPicturesAreTheArtListsDrawings) {
  // Opens the packed file directly, without a fixture, loader or manifest, so a difference here
  // lies in the shipped data itself.
  auto bytes = engine::Files::ReadBytes(std::string(PD_TEST_DATA_DIR) + "/Bundles/goalicons_standalonewindows");
  ASSERT_TRUE(bytes);
  std::string error;
  auto bundle = engine::AssetBundle::Open("goalicons", *bytes, &error);
  ASSERT_TRUE(bundle) << error;
  for (const char* name : {"MainGoal_Coins", "MainGoal_Dishes", "MainGoal_Likes", "SecondaryGoal_DontBurn",
                           "SecondaryGoal_DontThrowAway", "SecondaryGoal_DontLoseOrder", "DurationObjective_Customers",
                           "DurationObjective_Timer"}) {
    SCOPED_TRACE(name);
    // Assets are found by bare name, without folder or extension, whereas the comparison file is
    // looked up as name plus ".png".
    auto asset = bundle->LoadAsset(name);
    ASSERT_TRUE(asset);
    // The same picture the glyph art step draws for the sprite name.
    EXPECT_EQ(asset->Bytes(),
              engine::Files::ReadBytes(std::string(PD_TEST_DATA_DIR) + "/Sprites/" + name + ".png").value_or(
                  std::vector<uint8_t>{}));
  }
}

TEST_F(PresentShippedBundle, AGoalIconTakenBackBeforeTheBundleArrivesIsAskedForAgainAfterTheCollect) {
  auto sprites = std::make_shared<game::SpriteManager>();
  // The sprite manager and the spinner manager are put into the context before Apply.
  context->Install(std::make_shared<game::ImageOverrideSpinnerManager>(), sprites);
  Apply();
  auto early = sprites->GetMainGoalSprite(game::MainGoalType::Coins);
  ASSERT_TRUE(early->Result()->IsLoading);
  // Withdraw also disposes the sprite's holder, so a caller must drop it and ask for a new one.
  sprites->Withdraw(early);
  EXPECT_TRUE(early->IsDisposed());
  prefabs->CollectAndUnloadUnusedAssets();  // the level's collect
  // The request had been taken back, so the collect found no waiter to drop and logged nothing.
  EXPECT_FALSE(Logged("failed to load"));
  auto again = sprites->GetMainGoalSprite(game::MainGoalType::Coins);
  EXPECT_NE(again, early);
  for (int frame = 0; frame < 30 && again->Result()->IsLoading; ++frame) Frame();
  EXPECT_TRUE(again->Result()->IsCompleted);
  EXPECT_TRUE(again->Sprite());
}

// The key keeps the folder and cuts the extension, so names with and without one meet in the same
// entry. A file without a folder gets no leading slash.
TEST(BundleTemplateKeys, DirectoryAndFileNameWithoutExtension) {
  EXPECT_EQ(AsyncResourceFromBundleLoader::TemplateKey("Windows/Background.json"), "Windows/Background");
  EXPECT_EQ(AsyncResourceFromBundleLoader::TemplateKey("Windows/Background"), "Windows/Background");
  EXPECT_EQ(AsyncResourceFromBundleLoader::TemplateKey("Level.scene"), "Level");
  EXPECT_EQ(AsyncResourceFromBundleLoader::TemplateKey("Sprites/Goal_1.png"), "Sprites/Goal_1");
  EXPECT_EQ(game::BundleData::GetFullPath("level_1"), "level_1_standalonewindows");
}

}  // namespace
