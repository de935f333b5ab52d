// Social-network and bot pictures downloaded from a local HTTPS server: the
// addresses and the token header, the device copies, the shipped default,
// the refused names and pictures, and the memory cache.
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/PrefabManager/AssetServerSupport.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Files.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using game::PrefabPriority;
using game::PrefabResult;

// An unmistakable text, so that searching the log for it cannot match anything else by chance.
constexpr const char* kToken = "tok-SECRET-123";
// The full target with its query, as the loader sends it. Tests register the answer under the path
// alone, and the server finds it for this target.
constexpr const char* kPicture = "/123/picture?type=normal&width=150&height=150";
// Bot pictures lie beside the bundles on the storage host, but in a folder without a version
// number.
constexpr const char* kBotPath = "/pantry-dash/AddressableAssets/Android/avatars/AvatarBot01.png";

class FakeSocialAccount : public game::ISocialAccessToken {
 public:
  std::string CurrentAccessToken() const override { return token; }
  // Open to the tests, so that one can clear it to play a guest without an account.
  std::string token = kToken;
};

class PresentAvatars : public presenttest::PresentationFixture {
 protected:
  // The base class sets up the context first, since the loaders are installed into it. Both hosts
  // point to the local server, and the configuration is made current before Apply.
  void SetUp() override {
    PresentationFixture::SetUp();
    socialAvatars = std::make_shared<game::AsyncAvatarLoader>(&_network.Client());
    botAvatars = std::make_shared<game::AsyncBotAvatarLoader>(&_network.Client());
    context->InstallByType<game::ISocialAvatarLoader>(socialAvatars);
    context->InstallByType<game::IBotAvatarLoader>(botAvatars);
    context->InstallByType<game::ISocialAccessToken>(account);
    _config.Set(engine::AppConfig::kGraphHost, Server().Host());
    _config.Set(engine::AppConfig::kStorageHost, Server().Host());
    engine::AppConfig::SetCurrent(_config);
    Apply();
  }
  // The current configuration is static state shared with other tests. It is reset last, so
  // whatever the base class tears down still finds this test's values.
  void TearDown() override {
    PresentationFixture::TearDown();
    engine::AppConfig::ResetCurrent();
  }

  assettest::AssetServer& Server() {
    if (!_server) _server = std::make_unique<assettest::AssetServer>(assettest::Certificates());
    return *_server;
  }
  // Changing the fixture's own configuration is followed by SetCurrent, so the new value is in
  // force for the next load.
  void Configure(std::string_view key, const std::string& value) {
    _config.Set(key, value);
    engine::AppConfig::SetCurrent(_config);
  }
  // EXPECT is used because the function returns a value. After a wait that ran out, the caller
  // gets a result that is still loading.
  std::shared_ptr<PrefabResult> LoadToEnd(const std::string& name) {
    auto result = prefabs->Get(name, false, PrefabPriority::BelowNormal);
    EXPECT_TRUE(_network.FramesUntil([&] { return !result->IsLoading; }, [this] { Frame(); }));
    return result;
  }
  // Builds the path where a device copy belongs; it neither makes nor checks the file.
  static fs::path Copy(const std::string& folder, const std::string& file) {
    return fs::path(engine::Paths::PersistentFolder()) / folder / file;
  }
  // The shipped default's picture, which failed results show.
  static bool ShowsDefault(const PrefabResult& result, const std::string& defaultName) {
    auto shown = std::dynamic_pointer_cast<engine::Sprite>(result.Asset);
    auto shipped = engine::Resources::Load<engine::Sprite>(defaultName);
    // The result must have a sprite object of its own over the shipped texture. If it held the
    // shipped sprite itself, unloading one failed result would take the default away from the
    // others.
    return shown && shipped && shown != shipped && shown->Texture() == shipped->Texture();
  }

  std::shared_ptr<FakeSocialAccount> account = std::make_shared<FakeSocialAccount>();

 private:
  std::unique_ptr<assettest::AssetServer> _server;  // stops after the client let go
  assettest::Network _network;
  engine::AppConfig _config;
};

TEST_F(PresentAvatars, ASocialPictureIsAskedWithTheTokenInTheHeaderOnlyAndCopiedOnce) {
  // Registered without the query. The id in the path is what follows "FB_" in the asked name.
  Server().Set("/123/picture", {200, assettest::PngOf(150, 150, 200)});
  auto result = LoadToEnd("Sprites/FB_123");
  ASSERT_TRUE(result->IsCompleted);
  auto sprite = std::dynamic_pointer_cast<engine::Sprite>(result->Asset);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->NativeSize().x, 150.0f);
  EXPECT_EQ(sprite->Pivot().x, 0.5f);
  auto requests = Server().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, kPicture);
  EXPECT_EQ(requests[0].authorization, std::string("Bearer ") + kToken);
  EXPECT_FALSE(Logged(kToken)) << "the token is never logged";
  const fs::path copy = Copy("Avatars", "FB_123.png");
  ASSERT_TRUE(fs::exists(copy));
  // Read before the second download, to compare the bytes with afterwards.
  const auto first = engine::Files::ReadBytes(copy.string());
  EXPECT_TRUE(socialAvatars->IsInCache("Sprites/FB_123"));

  // A newer picture later never replaces the copy.
  Server().Set("/123/picture", {200, assettest::PngOf(150, 150, 10)});
  // Disposed first, so the second load really asks the server again; the request count of 2
  // confirms it. The newer picture may be shown, but the copy on the device keeps the first bytes.
  result->Dispose();
  auto again = LoadToEnd("Sprites/FB_123");
  EXPECT_TRUE(again->IsCompleted);
  EXPECT_EQ(Server().RequestCount(), 2u);
  EXPECT_EQ(engine::Files::ReadBytes(copy.string()), first);
}

TEST_F(PresentAvatars, ABotPictureComesFromTheBucketAndIsCopiedUnderSprites) {
  Server().Set(kBotPath, {200, assettest::PngOf(64, 64, 90)});
  auto result = LoadToEnd("Sprites/AvatarBot01");
  ASSERT_TRUE(result->IsCompleted);
  auto requests = Server().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, kBotPath);
  // A token is available here too, yet it must not go to the storage host.
  EXPECT_EQ(requests[0].authorization, "");
  // Bot copies go to the "Sprites" folder, social ones to "Avatars".
  EXPECT_TRUE(fs::exists(Copy("Sprites", "AvatarBot01.png")));
}

TEST_F(PresentAvatars, FailedDownloadsFallBackToTheCopyThenTheShippedDefault) {
  // Three error answers (a 404 counts), no copy: the shipped default.
  auto first = LoadToEnd("Sprites/FB_404");
  EXPECT_EQ(Server().RequestCount(), 3u);
  EXPECT_TRUE(first->IsCompleted);
  // Falling back is a success for the holder: the result is completed and carries no error, so the
  // failure shows in the log alone.
  EXPECT_FALSE(first->IsError());
  EXPECT_TRUE(ShowsDefault(*first, "Sprites/Avatars/no-avatar-icon"));
  EXPECT_TRUE(Logged("Download FB avatar error: "));
  EXPECT_TRUE(Logged("FB avatar file does not exist on path: "));
  // The default is not remembered under this name, so a later request can still get the real
  // picture.
  EXPECT_FALSE(socialAvatars->IsInCache("Sprites/FB_404"));

  // With a copy on the device, the copy.
  ASSERT_TRUE(engine::Files::WriteAtomic(Copy("Avatars", "FB_77.png").string(), assettest::PngOf(20, 30, 1)));
  auto copied = LoadToEnd("Sprites/FB_77");
  ASSERT_TRUE(copied->IsCompleted);
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(copied->Asset)->NativeSize().y, 30.0f);

  // Three connection errors give the default too.
  Configure(engine::AppConfig::kGraphHost, "127.0.0.1:" + std::to_string(pdtest::ClosedPort()));
  auto unreachable = LoadToEnd("Sprites/FB_5");
  EXPECT_TRUE(ShowsDefault(*unreachable, "Sprites/Avatars/no-avatar-icon"));

  // Unloading a result that shows the default leaves the default to the others.
  auto shipped = engine::Resources::Load<engine::Sprite>("Sprites/Avatars/no-avatar-icon");
  // Two results show the default at this point. Disposing one must leave both the shipped sprite
  // and the other result's sprite alive.
  first->Dispose();
  EXPECT_FALSE(shipped->IsDestroyed());
  EXPECT_FALSE(unreachable->Asset->IsDestroyed());
}

TEST_F(PresentAvatars, WithoutAShippedDefaultAFailedPictureFails) {
  pdtest::TempFolder empty;
  // An empty data folder takes away the shipped default, the last step of the fallback. Only then
  // does a failed picture end as a failed result without an asset.
  engine::Paths::SetDataFolder(empty.Path().string());
  auto result = LoadToEnd("Sprites/AvatarBot02");
  EXPECT_EQ(Server().RequestCount(), 3u);
  EXPECT_FALSE(result->IsCompleted);
  EXPECT_EQ(result->Asset, nullptr);
  EXPECT_TRUE(Logged("Download bot avatar error: "));
}

TEST_F(PresentAvatars, NoTokenNoHostOrAPlainHttpHostMakeNoRequest) {
  account->token.clear();
  auto guest = LoadToEnd("Sprites/FB_1");
  EXPECT_TRUE(ShowsDefault(*guest, "Sprites/Avatars/no-avatar-icon"));
  // The token is put back, so that in the next case the host alone is the reason for making no
  // request.
  account->token = kToken;
  Configure(engine::AppConfig::kGraphHost, "http://" + Server().Host());
  auto plain = LoadToEnd("Sprites/FB_2");
  EXPECT_TRUE(plain->IsCompleted);
  Configure(engine::AppConfig::kStorageHost, "");
  auto bot = LoadToEnd("Sprites/AvatarBot03");
  // Bot pictures have a default of their own, at a different path from the social one.
  EXPECT_TRUE(ShowsDefault(*bot, "Sprites/Sprites/no-avatar-icon"));
  EXPECT_EQ(Server().RequestCount(), 0u);
}

TEST_F(PresentAvatars, NamesOutsideTheSafeSetMakeNoRequestAndNoFile) {
  // An answer stands ready for "x", so a request that got through would succeed and be counted.
  Server().Set("/x/picture", {200, assettest::PngOf(8, 8, 1)});
  // Characters that would start a query, a percent escape, and 65 letters, one more than the
  // longest name allowed.
  for (const std::string& id : std::vector<std::string>{"1?a=b", "a%2F..", std::string(65, 'a')}) {
    SCOPED_TRACE(id);
    auto result = LoadToEnd("Sprites/FB_" + id);
    EXPECT_TRUE(ShowsDefault(*result, "Sprites/Avatars/no-avatar-icon"));
  }
  // "../x" never reaches a picture loader through the template service; the
  // loader refuses it too.
  for (const std::string path : {"Sprites/FB_../x", "Sprites/FB_..\\x"}) {
    SCOPED_TRACE(path);
    auto result = std::make_shared<PrefabResult>(nullptr, path, PrefabPriority::BelowNormal);
    // Set by hand, because no prefab service fills it in on this direct path.
    result->PrefabPath = path;
    game::LoadingPrefabsContainer container;
    std::vector<std::shared_ptr<PrefabResult>> waiting;
    socialAvatars->Load(result, false, "", 0, container, waiting);
    // No frame drives this result, so its enumerator is stepped here until the load ends or there
    // are no steps left.
    while (result->IsLoading && result->Enumerator.MoveNext()) {
    }
    EXPECT_TRUE(ShowsDefault(*result, "Sprites/Avatars/no-avatar-icon"));
  }
  auto bot = LoadToEnd("Sprites/Avatar.x");
  EXPECT_FALSE(bot->IsLoading);
  EXPECT_EQ(Server().RequestCount(), 0u);
  // An empty file name makes this the folder itself: not even the folder may have been created.
  EXPECT_FALSE(fs::exists(Copy("Avatars", "")));
  EXPECT_FALSE(fs::exists(fs::path(engine::Paths::PersistentFolder()) / "x.png"));
}

TEST_F(PresentAvatars, APictureOverTheImageLimitsIsRefused) {
  // The limit of 100 is below the 150 of the served picture, which is otherwise valid.
  Configure(engine::AppConfig::kImageMaxSide, "100");
  Server().Set("/123/picture", {200, assettest::PngOf(150, 150, 3)});
  auto result = LoadToEnd("Sprites/FB_123");
  // Unlike a bundle with a wrong checksum, a refused picture is not fetched again, as the same
  // answer would be expected.
  EXPECT_EQ(Server().RequestCount(), 1u) << "an answer that came is no failed attempt";
  EXPECT_TRUE(ShowsDefault(*result, "Sprites/Avatars/no-avatar-icon"));
  EXPECT_TRUE(Logged("picture refused"));
  EXPECT_FALSE(fs::exists(Copy("Avatars", "FB_123.png")));
}

// The memory cache, filled by hand with loaded pictures.
class AvatarCache : public ::testing::Test {
 protected:
  // The results are kept in the order made, so results[n] is picture n as long as a test starts at
  // 0 and leaves no gaps. The cache can then be checked through the results it evicted.
  std::shared_ptr<PrefabResult> Loaded(int n) {
    auto result = std::make_shared<PrefabResult>(nullptr, "Sprites/FB_" + std::to_string(n),
                                                 PrefabPriority::BelowNormal);
    result->Asset = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    result->Complete(true);
    results.push_back(result);
    return result;
  }
  // Built without a client, as these tests put finished pictures in by hand and download nothing.
  game::AsyncAvatarLoader loader{nullptr};
  std::vector<std::shared_ptr<PrefabResult>> results;
};

TEST_F(AvatarCache, TheHundredTwentyFirstEvictsTheOldestPictureNothingShows) {
  auto shown = Loaded(0);
  shown->RetainAsset();
  loader.AddToCache(shown);
  // Numbers 1 to 119 join picture 0, which fills the cache to exactly 120.
  for (int n = 1; n < 120; ++n) loader.AddToCache(Loaded(n));
  EXPECT_EQ(loader.CacheCount(), 120u);
  loader.AddToCache(Loaded(120));
  EXPECT_EQ(loader.CacheCount(), 120u);
  EXPECT_TRUE(loader.IsInCache("Sprites/FB_0")) << "shown";
  // Picture 0 is the oldest but is retained, so the search passes it and evicts number 1. Eviction
  // also unloads: the result loses its asset and is no longer completed.
  EXPECT_FALSE(loader.IsInCache("Sprites/FB_1"));
  EXPECT_FALSE(results[1]->IsCompleted) << "unloaded";
  EXPECT_EQ(results[1]->Asset, nullptr);
  EXPECT_TRUE(loader.IsInCache("Sprites/FB_120"));
}

TEST_F(AvatarCache, WhenEveryOlderPictureIsShownNoneIsEvicted) {
  for (int n = 0; n < 121; ++n) {
    auto result = Loaded(n);
    // Retained before being added, so at the 121st picture no older one can go. The cache then
    // grows past 120 rather than unload something on show.
    result->RetainAsset();  // shown as soon as it loaded
    loader.AddToCache(result);
  }
  EXPECT_EQ(loader.CacheCount(), 121u);
  loader.AddToCache(results[5]);  // a name already present keeps its place
  EXPECT_EQ(loader.CacheCount(), 121u);
}

TEST(AvatarNames, OnlyLettersDigitsDashAndUnderscoreUpToSixtyFour) {
  EXPECT_TRUE(game::AvatarLoaderBase::IsSafeName("AvatarBot_01-x"));
  // 64 characters are still accepted and 65 are not. Dots and slashes are refused, so a name
  // cannot lead out of its folder, and letters outside ASCII are refused as well.
  EXPECT_TRUE(game::AvatarLoaderBase::IsSafeName(std::string(64, '7')));
  for (const std::string& bad :
       std::vector<std::string>{"", "a/b", "..", "a.b", "1?a=b", "a b", "é", std::string(65, '7')}) {
    EXPECT_FALSE(game::AvatarLoaderBase::IsSafeName(bad)) << bad;
  }
}

}  // namespace
