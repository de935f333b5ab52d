/*
 * Checks asset bundles from packing to loading. Small folders written to a temporary place are
 * packed and opened in memory, damaged archives and manifests are refused, and the disk cache is
 * tried alone. The download tests then join these parts: a local HTTPS server hands out the packed
 * bytes, and the loader fetches, verifies, caches and opens them. Completions run only while the
 * test pumps the main thread queue, so a test has to pump before it looks at a result.
 */
#include "engine/Bundles/BundleLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleManifestEntry.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/Core/Files.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Zip/ZipWriter.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::BundleAssetKind;
using engine::BundleLoader;
using engine::BundleRequest;

// Makes the missing parent folders first, since a stream does not create them. The temporary
// stream closes at the end of the statement, so the file is complete on return.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A small bundle folder: a scene, a window template, a sprite and a sound.
void MakeBundleFolder(const fs::path& folder) {
  Write(folder / "Scenes/Level_1.scene", R"({"Name":"Level_1","Objects":[]})");
  Write(folder / "Windows/Win.json", R"({"Name":"Win"})");
  // The length of 8 covers exactly the PNG signature. What follows is no real picture, which is
  // enough because these tests do not decode it.
  Write(folder / "Sprites/Coin.png", std::string("\x89PNG\r\n\x1a\n", 8) + "pixels");
  Write(folder / "Sounds/Ding.wav", "RIFF....WAVE");
  // A name with a leading dot is left out by the packer; the archive test checks that it is not in
  // the bundle.
  Write(folder / ".hidden", "skipped");
}

// Packs with a fixed path, name and version 3. A failure is recorded with the packer's message,
// and an empty result is returned because EXPECT_TRUE does not stop the test.
engine::BundlePacker::Packed Pack(const fs::path& folder, bool internal) {
  std::string error;
  auto packed = engine::BundlePacker::Pack(folder.string(), "level", "Level", 3, internal, &error);
  EXPECT_TRUE(packed.has_value()) << error;
  return packed.value_or(engine::BundlePacker::Packed{});
}

TEST(BundleArchive, AssetsByBareNameWithTheirKinds) {
  pdtest::TempFolder temp;
  MakeBundleFolder(temp.Path() / "src");
  auto packed = Pack(temp.Path() / "src", false);
  std::string error;
  auto bundle = AssetBundle::Open("level", packed.bytes, &error);
  ASSERT_TRUE(bundle) << error;
  // The names come back sorted, whatever folder each asset lies in, and without folder or
  // extension.
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Coin", "Ding", "Level_1", "Win"}));
  EXPECT_EQ(bundle->KindOf("Level_1"), BundleAssetKind::Scene);
  EXPECT_EQ(bundle->KindOf("Win"), BundleAssetKind::Template);
  EXPECT_EQ(bundle->KindOf("Coin"), BundleAssetKind::Sprite);
  EXPECT_EQ(bundle->KindOf("Ding"), BundleAssetKind::Sound);
  EXPECT_FALSE(bundle->Contains(".hidden"));

  auto win = bundle->LoadAsset("Win");
  ASSERT_TRUE(win);
  EXPECT_EQ(win->Text(), R"({"Name":"Win"})");
  EXPECT_EQ(win->Path(), "Windows/Win.json");
  // Compares pointers: a second load gives the object already handed out, not a fresh copy.
  EXPECT_EQ(bundle->LoadAsset("Win"), win);        // the same asset again
  EXPECT_FALSE(bundle->LoadAsset("Windows/Win"));  // bare names only

  EXPECT_EQ(bundle->OpenScene("Level_1").value_or(""), R"({"Name":"Level_1","Objects":[]})");
  // Win exists but is a template, so opening it as a scene gives nothing.
  EXPECT_FALSE(bundle->OpenScene("Win").has_value());

  pdtest::MainThreadPump pump;
  std::shared_ptr<engine::BundleAsset> coin;
  bool done = false;
  // The callback writes to locals by reference, so the test has to wait for it before they go out
  // of scope.
  bundle->LoadAssetAsync("Coin", [&](std::shared_ptr<engine::BundleAsset> asset) {
    coin = std::move(asset);
    done = true;
  });
  EXPECT_FALSE(done);  // never inside the call
  ASSERT_TRUE(pump.PumpUntil([&] { return done; }));
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->Kind(), BundleAssetKind::Sprite);
}

TEST(BundleArchive, UnloadWithAndWithoutItsLoadedAssets) {
  pdtest::TempFolder temp;
  MakeBundleFolder(temp.Path() / "src");
  auto packed = Pack(temp.Path() / "src", true);
  // false keeps assets already handed out usable after the bundle closes; true empties them too.
  // Either way the bundle itself gives out nothing more.
  for (bool unloadAssets : {false, true}) {
    auto bundle = AssetBundle::Open("level", packed.bytes, nullptr);
    ASSERT_TRUE(bundle);
    auto win = bundle->LoadAsset("Win");
    bundle->Unload(unloadAssets);
    EXPECT_FALSE(bundle->IsLoaded());
    // Ding was not loaded before the unload, so it cannot come from an earlier result.
    EXPECT_FALSE(bundle->LoadAsset("Ding"));
    EXPECT_EQ(win->IsLoaded(), !unloadAssets);
    EXPECT_EQ(win->Bytes().empty(), unloadAssets);
  }
}

TEST(BundleArchive, PackerRefusesTwoFilesWithOneBareName) {
  pdtest::TempFolder temp;
  Write(temp.Path() / "src/Windows/Win.json", "{}");
  Write(temp.Path() / "src/Sprites/Win.png", "png");
  std::string error;
  EXPECT_FALSE(engine::BundlePacker::Pack(temp.File("src"), "p", "n", 1, false, &error));
  EXPECT_NE(error.find("Win"), std::string::npos) << error;
}

TEST(BundleArchive, DamagedBundlesAreRefused) {
  // Writes an archive entry by entry without the packer, so that the index can say things that do
  // not match the contents.
  auto zip = [](std::vector<std::pair<std::string, std::string>> entries) {
    engine::ZipWriter writer;
    for (const auto& [name, text] : entries) writer.Add(name, text);
    return writer.Finish().value();
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Each case breaks one condition: being a zip, having an index, the index being JSON, unique
  // names, paths that stay inside the bundle, and an entry behind every path.
  const Case cases[] = {
      {"not a zip", {'n', 'o', 'p', 'e'}},
      {"no index", zip({{"a.json", "{}"}})},
      {"index not json", zip({{"a.json", "{}"}, {"index.json", "[[["}})},
      {"duplicate bare name",
       zip({{"a/x.json", "{}"},
            {"b/x.png", "p"},
            {"index.json", R"({"Assets":[{"Name":"x","Path":"a/x.json"},{"Name":"x","Path":"b/x.png"}]})"}})},
      {"unsafe path",
       zip({{"../x.json", "{}"}, {"index.json", R"({"Assets":[{"Name":"x","Path":"../x.json"}]})"}})},
      {"missing entry", zip({{"index.json", R"({"Assets":[{"Name":"x","Path":"x.json"}]})"}})},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so the message checked below belongs to this case.
    std::string error;
    EXPECT_FALSE(AssetBundle::Open("b", c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(BundleManifest, EntriesWithAndWithoutDigest) {
  // The first entry has every field and an unknown one, Future, which the parser must pass over.
  // The second has only the required look of an older or shorter entry, so defaults fill the rest.
  const char* text = R"([
    {"Path": "event_skin", "Name": "EventSkin", "Prefabs": ["Skins/A.json"], "Internal": false, "Version": 7,
     "Sha256": "ABCDEF", "Future": true},
    {"Path": "shipped", "Name": "Shipped", "Prefabs": []}
  ])";
  std::string error;
  auto entries = engine::BundleManifestEntry::ParseManifest(text, &error);
  ASSERT_TRUE(entries) << error;
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_FALSE((*entries)[0].internal);
  EXPECT_EQ((*entries)[0].version, 7u);
  EXPECT_EQ((*entries)[0].sha256.value_or(""), "ABCDEF");
  EXPECT_TRUE((*entries)[1].internal);  // missing means shipped
  EXPECT_FALSE((*entries)[1].sha256.has_value());
  // Defaults are written out, while a missing digest is left out altogether. The keys keep this
  // order and not the alphabetical one of a plain nlohmann::json object.
  EXPECT_EQ((*entries)[1].ToJson().dump(),
            R"({"Path":"shipped","Name":"Shipped","Prefabs":[],"Internal":true,"Version":0})");
  // A path that is not a string and a negative version each make the whole manifest fail.
  EXPECT_FALSE(engine::BundleManifestEntry::ParseManifest(R"([{"Path": 3}])", &error));
  EXPECT_FALSE(engine::BundleManifestEntry::ParseManifest(R"([{"Path": "a", "Version": -1}])", &error));
}

// The cache keeps versions side by side under a name. Clearing one name must leave the others
// alone, while ClearCache empties everything.
TEST(BundleCacheFolder, VersionsPerNameAndClearing) {
  pdtest::TempFolder temp;
  engine::BundleCache cache(temp.File("cache"));
  ASSERT_TRUE(cache.IsReady());
  std::vector<uint8_t> bytes = {1, 2, 3};
  EXPECT_TRUE(cache.Store("level_android", 3, bytes));
  EXPECT_TRUE(cache.Store("level_android", 4, bytes));
  EXPECT_TRUE(cache.Store("other", 1, bytes));
  // Storing version 4 does not remove version 3 here; dropping older versions is seen only when
  // loading goes through BundleLoader.
  EXPECT_EQ(cache.CachedVersions("level_android"), (std::vector<uint32_t>{3, 4}));
  EXPECT_TRUE(cache.IsCached("level_android", 3));
  EXPECT_EQ(cache.Read("level_android", 4).value_or(std::vector<uint8_t>{}), bytes);
  EXPECT_TRUE(cache.ClearAllVersions("level_android"));
  EXPECT_FALSE(cache.IsCached("level_android", 4));
  EXPECT_TRUE(cache.IsCached("other", 1));
  EXPECT_TRUE(cache.ClearCache());
  EXPECT_FALSE(cache.IsCached("other", 1));
  // A name becomes part of a path on disk, so empty names, parent folders and both kinds of
  // separator are refused, when storing and when asking.
  for (const char* bad : {"", "..", "../x", "a/b", "a\\b"}) {
    EXPECT_FALSE(cache.Store(bad, 1, bytes)) << bad;
    EXPECT_FALSE(cache.IsCached(bad, 1)) << bad;
  }
  // The name is the last part of the address. For x.zip?sig=1 the query and the extension are cut
  // off, which leaves x.
  EXPECT_EQ(engine::BundleCache::NameOfPath("https://h/p/AddressableAssets/Android/3/level_android"),
            "level_android");
  EXPECT_EQ(engine::BundleCache::NameOfPath("https://h/p/x.zip?sig=1"), "x");
}

TEST(BundleCacheFolder, DownloadAddressFromTheAppConfiguration) {
  engine::AppConfig config;
  // An empty address tells the caller that nothing can be downloaded.
  EXPECT_EQ(BundleLoader::DownloadAddress(config, 3, "level_android"), "");  // offline: no host
  config.Set(engine::AppConfig::kStorageHost, "storage.test");
  EXPECT_EQ(BundleLoader::DownloadAddress(config, 3, "level_android"),
            "https://storage.test/pantry-dash/AddressableAssets/Android/3/level_android");
}

// Runs a real loader, client and cache against a local server. Tests change _served to alter what
// is sent and read _requests to see whether the network was used.
class BundleDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeBundleFolder(_temp.Path() / "src");
    _packed = Pack(_temp.Path() / "src", false);
    // A separate copy, so a test can change what the server sends while Digest still describes the
    // packed bundle.
    _served = _packed.bytes;
    // The pattern takes any version number and answers with the same bytes, so versions 3 and 4
    // share one digest. Another bundle name does not match and gets the server's 404.
    _server.Server().Get(R"(/pantry-dash/AddressableAssets/Android/(\d+)/level_android)",
                         [this](const httplib::Request&, httplib::Response& res) {
                           // Runs on a server thread, which is why the counter is atomic and the
                           // bytes are read under the mutex.
                           ++_requests;
                           std::lock_guard lock(_servedMutex);
                           res.set_content(std::string(_served.begin(), _served.end()),
                                           "application/octet-stream");
                         });
    _server.Start();
    engine::HttpClientOptions options;
    options.connectTimeoutSeconds = 2;
    options.lowSpeedTimeSeconds = 2;
    // The server's certificate comes from the test's own authority, which the client must be told
    // about.
    options.extraCaFile = _certs.CaFile();
    // The client and the loader both post to this pump, so completions arrive during PumpUntil on
    // the test's thread.
    options.dispatcher = _pump.Dispatcher();
    _client = std::make_unique<engine::HttpClient>(options);
    _cache = std::make_unique<engine::BundleCache>(_temp.File("persistent/BundleCache"));
    _loader = std::make_unique<BundleLoader>(*_client, *_cache, _temp.File("data"),
                                             engine::ZipArchive::kDefaultMaxEntryBytes, _pump.Dispatcher());
  }
  // Taken down from the user to the used: the loader first, then the client with its connections,
  // and the server last.
  void TearDown() override {
    _loader.reset();
    _client.reset();
    _server.Stop();
  }

  std::string Url(uint32_t version) const {
    return _server.Url("/pantry-dash/AddressableAssets/Android/" + std::to_string(version) +
                       "/level_android");
  }

  // Loads and waits for the completion.
  std::shared_ptr<BundleRequest> Load(const std::string& path, uint32_t version,
                                      std::optional<std::string> sha) {
    // Captured by reference, so this must not return before the completion has run. The check
    // after Load shows that the callback does not come from inside the call.
    bool called = false;
    auto request = _loader->Load(path, version, std::move(sha), [&](BundleRequest&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(_pump.PumpUntil([&] { return called; }));
    return request;
  }

  // Taken from the pack result and not from _served, so changed bytes no longer match it.
  std::string Digest() const { return *_packed.entry.sha256; }

  pdtest::TempFolder _temp;
  engine::BundlePacker::Packed _packed;
  // Guards _served, which the test thread may replace while a server thread reads it.
  std::mutex _servedMutex;
  std::vector<uint8_t> _served;
  std::atomic<int> _requests{0};
  pdtest::TestCertificates _certs;
  // Built from _certs, so it has to stay below it: members are constructed in the order they are
  // declared.
  pdtest::TestHttpsServer _server{_certs};
  pdtest::MainThreadPump _pump;
  std::unique_ptr<engine::HttpClient> _client;
  std::unique_ptr<engine::BundleCache> _cache;
  std::unique_ptr<BundleLoader> _loader;
};

TEST_F(BundleDownload, DownloadedOnceThenReadFromTheCache) {
  auto first = Load(Url(3), 3, Digest());
  ASSERT_TRUE(first->Succeeded()) << first->Error();
  EXPECT_FALSE(first->FromCache());
  EXPECT_FLOAT_EQ(first->Progress(), 1.0f);
  // Success implies that the file was stored, which is what the second load relies on.
  EXPECT_TRUE(_loader->IsCached(Url(3), 3));

  auto second = Load(Url(3), 3, Digest());
  ASSERT_TRUE(second->Succeeded()) << second->Error();
  EXPECT_TRUE(second->FromCache());
  // Still one request after two loads, so the second bundle did come from disk.
  EXPECT_EQ(_requests.load(), 1);
  EXPECT_EQ(second->Bundle()->OpenScene("Level_1").value_or(""), R"({"Name":"Level_1","Objects":[]})");
}

TEST_F(BundleDownload, WrongChecksumIsRefusedAndDownloadedAgainNextTime) {
  // 64 digits is the length of a SHA-256 in hex, so only the value is wrong and not the form.
  std::string wrong(64, '0');
  auto first = Load(Url(3), 3, wrong);
  EXPECT_FALSE(first->Succeeded());
  EXPECT_EQ(first->ErrorKind(), engine::HttpErrorKind::DataProcessing);
  // A refused download must not stay in the cache, or the next load would start from the bad file.
  EXPECT_FALSE(_loader->IsCached(Url(3), 3));

  auto second = Load(Url(3), 3, Digest());
  EXPECT_TRUE(second->Succeeded()) << second->Error();
  EXPECT_FALSE(second->FromCache());
  // The second load went to the server again, which shows that nothing of the first was reused.
  EXPECT_EQ(_requests.load(), 2);
}

TEST_F(BundleDownload, CachedBundleAlteredOnDiskIsRefusedAndEvicted) {
  ASSERT_TRUE(Load(Url(3), 3, Digest())->Succeeded());
  std::string file = _cache->FilePath("level_android", 3);
  auto bytes = engine::Files::ReadBytes(file).value();
  // Flips one bit in the middle. The size stays the same, so a comparison of lengths would not
  // notice.
  bytes[bytes.size() / 2] ^= 0x01;
  ASSERT_TRUE(engine::Files::WriteAtomic(file, std::span<const uint8_t>(bytes), false));

  auto altered = Load(Url(3), 3, Digest());
  EXPECT_FALSE(altered->Succeeded());
  EXPECT_EQ(altered->ErrorKind(), engine::HttpErrorKind::DataProcessing);
  EXPECT_FALSE(_loader->IsCached(Url(3), 3));
  // The load that finds the damage fails and does not download in its place. It only evicts the
  // file, and the next load fetches a new one.
  EXPECT_EQ(_requests.load(), 1);

  auto again = Load(Url(3), 3, Digest());
  EXPECT_TRUE(again->Succeeded()) << again->Error();
  EXPECT_EQ(_requests.load(), 2);
}

TEST_F(BundleDownload, NewVersionReplacesTheCachedOne) {
  ASSERT_TRUE(Load(Url(3), 3, Digest())->Succeeded());
  ASSERT_TRUE(Load(Url(4), 4, Digest())->Succeeded());
  // Only version 4 is left: a successful load of a newer version removes the older one of the same
  // name.
  EXPECT_EQ(_cache->CachedVersions("level_android"), (std::vector<uint32_t>{4}));
  EXPECT_EQ(_requests.load(), 2);
}

TEST_F(BundleDownload, ServerErrorsAndDamagedDownloadsFailWithoutCaching) {
  {
    // The scope ends the lock before Load; holding it while pumping would block the server's
    // handler for good.
    std::lock_guard lock(_servedMutex);
    _served = {'<', 'h', 't', 'm', 'l', '>'};
  }
  auto damaged = Load(Url(3), 3, std::nullopt);  // no digest known: still refused as a bundle
  EXPECT_FALSE(damaged->Succeeded());
  EXPECT_EQ(damaged->ErrorKind(), engine::HttpErrorKind::DataProcessing);
  EXPECT_FALSE(_loader->IsCached(Url(3), 3));

  // The name does not match the served pattern, so the answer is an HTTP error status. That is
  // reported as Protocol, unlike a body that arrives but cannot be used.
  auto missing = Load(_server.Url("/pantry-dash/AddressableAssets/Android/3/absent"), 3, std::nullopt);
  EXPECT_EQ(missing->ErrorKind(), engine::HttpErrorKind::Protocol);
}

TEST_F(BundleDownload, ShippedBundleFromTheRawAssetFolder) {
  auto internalPack = Pack(_temp.Path() / "src", true);
  // A plain name and not an address makes the loader look in Bundles under its data folder, so the
  // file is put there under that very name.
  ASSERT_TRUE(engine::Files::WriteAtomic(_temp.File("data/Bundles/level_android"),
                                         std::span<const uint8_t>(internalPack.bytes), false));
  auto request = Load("level_android", 0, std::nullopt);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_TRUE(request->Bundle()->Contains("Win"));
  // No request was made, so shipped bundles need neither network nor digest.
  EXPECT_EQ(_requests.load(), 0);

  auto absent = Load("no_such_bundle", 0, std::nullopt);
  EXPECT_FALSE(absent->Succeeded());
}

TEST_F(BundleDownload, CancelledLoadCallsNothing) {
  bool called = false;
  auto request = _loader->Load(Url(3), 3, Digest(), [&](BundleRequest&) { called = true; });
  // Cancelled before anything is pumped, so the completion cannot have run yet.
  request->Cancel();
  ASSERT_TRUE(_pump.PumpUntil([&] { return _client->InFlight() == 0; }));
  // A callback might still be queued once the transfer is over. Running the queue once more would
  // bring it out before the check.
  engine::MainThreadQueue::RunPending();
  EXPECT_FALSE(called);
}

}  // namespace
