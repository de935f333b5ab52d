// The hosted services on 127.0.0.1: every route's answer and Date header,
// the served folders' refusals, the API keys, the fault table and the
// database routes on the shared listener.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostedServices/HttpDate.h"
#include "Tools/HostedServices/HostedTestSupport.h"
#include "engine/Cloud/CloudTestSupport.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Bundles/BundleManifestEntry.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Device/Device.h"
#include "engine/Zip/ZipArchive.h"

namespace {

// An account's link to a profile, as the game writes it.
std::string LinkTo(const std::string& userId) {
  // Gives the link as text, since the database stores and returns values as strings.
  return nlohmann::json{{"DeviceName", "Test phone"},
                        {"UserId", userId},
                        {"LastUpdateTime", "2024-05-01T12:00:00+02:00"},
                        {"PreviousUserId", ""}}
      .dump();
}

using pdtest::HostedTestServer;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A client that trusts only the test authority and checks the certificate.
std::unique_ptr<httplib::SSLClient> Client(HostedTestServer& server) {
  // The port is read here, so the tests start the server before they ask for a client.
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.Server().Port());
  client->set_ca_cert_path(pdtest::HostedCertificates().CaFile().c_str());
  client->enable_server_certificate_verification(true);
  return client;
}

// A sign-in token for one account, signed with the secret the test server knows. It runs out an
// hour from the real clock's time, not from the fixed date the server puts in its answers.
std::string Token(const std::string& account) {
  return engine::SignedToken::Sign({"social", account, "Ann", engine::SignedToken::NowUnixSeconds() + 3600},
                                   pdtest::kHostedTestSecret);
}

// Matches by prefix, which leaves the rest of the file name open. Without a match the result is
// empty, and the route test asserts against that before it builds paths from it.
std::string BundleFile() {
  // The sample downloaded bundle the build packs (cmake/Bundles.cmake).
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PD_HOSTED_CONTENT) / "Bundles" / "1"))
    if (entry.path().filename().string().starts_with("remotesample_")) return entry.path().filename().string();
  return {};
}

// Turns the app version into a key of the remote config: version 1.2.3 would give v_1_2_3.
std::string VersionKey() {
  std::string key = "v_";
  for (char c : engine::Device::AppVersion()) key += c == '.' ? '_' : c;
  return key;
}

TEST(HostedServicesTest, EveryRouteAnswersWithTheFixedDate) {
  // The first key opens the remote config and the second the spreadsheet route. Both are looked
  // for in the log at the end.
  HostedTestServer server({"rc-key-5f1", "sheet-key-92c"});
  ASSERT_TRUE(server.Start()) << server.Log();
  const std::filesystem::path content = server.ContentFolder();
  const std::string bundle = BundleFile();
  ASSERT_FALSE(bundle.empty());
  struct Case {
    std::string path;
    httplib::Headers headers;
    int status;
    std::string body;  // expected bytes; empty: not compared
  };
  // Most routes have a good request and near misses that differ in one part: another version
  // folder, an unknown part or a wrong key. A missing or wrong config key gives 401 and a wrong
  // sheet key 403, while the right sheet key with another sheet or range gives 404. A picture
  // needs a token for the very account in the path, so a token for 999 is refused on /1234.
  const std::vector<Case> cases = {
      {"/pantry-dash/AddressableAssets/Android/1/" + bundle, {}, 200, ReadFile(content / "Bundles/1" / bundle)},
      {"/pantry-dash/AddressableAssets/Android/avatars/AvatarBot01.png", {}, 200,
       ReadFile(content / "Avatars/AvatarBot01.png")},
      {"/pantry-dash/AddressableAssets/Android/avatars/NoSuchBot.png", {}, 404, ""},
      {"/pantry-dash/AddressableAssets/Android/2/" + bundle, {}, 404, ""},
      {"/pantry-dash/jsons/release/nosuchpart.zip", {}, 404, ""},
      {"/pantry-dash/jsons/other/generaldata.zip", {}, 404, ""},
      {"/remote-config", {{"X-Api-Key", "rc-key-5f1"}}, 200,
       nlohmann::json{{VersionKey(), "release"}, {"all_versions_dda", "release"}}.dump()},
      {"/remote-config", {}, 401, ""},
      {"/remote-config", {{"X-Api-Key", "wrong"}}, 401, ""},
      {"/v4/spreadsheets/pantrydash-local/values/Versions!A1?key=wrong", {}, 403, ""},
      {"/v4/spreadsheets/another/values/Versions!A1?key=sheet-key-92c", {}, 404, ""},
      {"/v4/spreadsheets/pantrydash-local/values/Other!A1?key=sheet-key-92c", {}, 404, ""},
      {"/time", {}, 204, ""},
      {"/1234/picture?type=large", {{"Authorization", "Bearer " + Token("1234")}}, 200, ""},
      {"/1234/picture?type=large", {{"Authorization", "Bearer " + Token("999")}}, 401, ""},
      {"/1234/picture?type=large", {}, 401, ""},
      {"/nothing/here/at/all", {}, 404, ""},
  };
  auto owned = Client(server);
  httplib::SSLClient& client = *owned;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    httplib::Result result = client.Get(c.path, c.headers);
    // A result exists for any HTTP answer, errors included. It is empty just when the exchange
    // itself failed, and then there is no status to read.
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, c.status) << result->body;
    // Checked for the refusals as well as the good answers, so the fixed date may not depend on
    // the route's outcome.
    EXPECT_EQ(result->get_header_value("Date"), pdtest::kHostedTestDate);
    if (!c.body.empty()) {
      EXPECT_EQ(result->body, c.body);
    }
  }

  // The archives: the part's reply text as the first entry.
  for (const char* part : {"generaldata", "adsdata", "dda"}) {
    SCOPED_TRACE(part);
    httplib::Result result = client.Get(std::string("/pantry-dash/jsons/release/") + part + ".zip");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    const std::vector<uint8_t> bytes(result->body.begin(), result->body.end());
    engine::ZipArchive archive = engine::ZipArchive::FromMemory(bytes);
    ASSERT_TRUE(archive.IsOpen()) << archive.Error();
    // The first entry must hold exactly the text of the part's JSON file in the content folder.
    EXPECT_EQ(archive.ReadFirst(1u << 26).Text(), ReadFile(content / "Config" / (std::string(part) + ".json")));
  }
  // The version cell: the single-range reply whose cell is Versions.json.
  httplib::Result cell = client.Get("/v4/spreadsheets/pantrydash-local/values/Versions!A1?key=sheet-key-92c");
  ASSERT_TRUE(cell);
  // The cell is a string that itself contains JSON, so the reply is parsed once for the range and
  // a second time for the cell. Comparing parsed values ignores spacing and the order of keys.
  nlohmann::json reply = nlohmann::json::parse(cell->body);
  EXPECT_EQ(reply["range"], "Versions!A1");
  EXPECT_EQ(nlohmann::json::parse(reply["values"][0][0].get<std::string>()),
            nlohmann::json::parse(ReadFile(content / "Versions.json")));

  // No key, token or query in the log.
  const std::string log = server.Log();
  // These two lines must be found first: they show that requests do reach the log, which gives the
  // searches for absent secrets their meaning.
  EXPECT_NE(log.find("GET /time -> 204"), std::string::npos) << log;
  EXPECT_NE(log.find("GET /remote-config -> 401"), std::string::npos) << log;
  for (const std::string& secret : {std::string("rc-key-5f1"), std::string("sheet-key-92c"), Token("1234"),
                                    std::string(pdtest::kHostedTestSecret), std::string("?key=")})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
}

TEST(HostedServicesTest, PathsOutsideTheServedFoldersAreRefused) {
  HostedTestServer server;
  const std::string canary = "canary-3e9d-never-served";
  // One copy lies beside the content folder and one inside it but outside the served subfolders,
  // so a path that climbs too far meets a known text at either level. The link puts a way out
  // inside a served folder. All of this is in place before the server starts.
  std::ofstream(server.Beside() / "canary.txt") << canary;
  std::ofstream(server.ContentFolder() / "canary.txt") << canary;
  std::filesystem::create_symlink(server.Beside() / "canary.txt", server.ContentFolder() / "Bundles/1/link");
  ASSERT_TRUE(server.Start()) << server.Log();
  auto owned = Client(server);
  httplib::SSLClient& client = *owned;
  // From Bundles/1, two steps up and canary.txt lead to the copy in the content folder. The paths
  // write those steps plainly, with an encoded slash, with encoded dots and with dots encoded
  // twice, where decoding once still leaves %2E%2E.
  for (const char* path : {
           "/pantry-dash/AddressableAssets/Android/1/..%2F..%2Fcanary.txt",
           "/pantry-dash/AddressableAssets/Android/1/../../canary.txt",
           "/pantry-dash/AddressableAssets/Android/1/%2E%2E/%2E%2E/canary.txt",
           "/pantry-dash/AddressableAssets/Android/1/..",
           "/pantry-dash/AddressableAssets/Android/avatars/..%2Fx.png",
           "/pantry-dash/AddressableAssets/Android/avatars/../x.png",
           "/pantry-dash/AddressableAssets/Android/1/link",
           "/pantry-dash/jsons/../canary.txt",
           "/pantry-dash/AddressableAssets/Android/1/%252E%252E",
       }) {
    SCOPED_TRACE(path);
    // The log is taken before the request and cut off at that length afterwards, so a refusal
    // logged for an earlier path cannot satisfy this one.
    std::string before = server.Log();
    httplib::Result result = client.Get(path);
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    // The client sees the same 404 as for a file that does not exist; the log alone says that the
    // path was refused.
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->body.find(canary), std::string::npos);
    std::string lines = server.Log().substr(before.size());
    EXPECT_NE(lines.find("Refused "), std::string::npos) << lines;
  }
  // A folder is never listed, and the file routes take GET only.
  for (const char* path : {"/pantry-dash/AddressableAssets/Android/1", "/pantry-dash/AddressableAssets/Android/1/"}) {
    httplib::Result result = client.Get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404) << path;
  }
  // The path names a bundle that GET would serve, so the 404 comes from the method and not from
  // the name.
  httplib::Result put = client.Put("/pantry-dash/AddressableAssets/Android/1/" + BundleFile(), "x", "text/plain");
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 404);
  // An over-long body is answered 413 before it is read; the server then
  // closes with the body unread, so the client may meet the reset before it
  // reads the answer. The log line tells either way.
  std::string before = server.Log();
  httplib::Result large = client.Post("/remote-config", std::string(20000, 'x'), "text/plain");
  if (large) {
    EXPECT_EQ(large->status, 413);
  }
  // Looks just at what was logged since the copy taken before the request.
  EXPECT_NE(server.Log().substr(before.size()).find("POST /remote-config -> 413"), std::string::npos)
      << server.Log().substr(before.size());
}

TEST(HostedServicesTest, TheFaultTableChangesAnswers) {
  HostedTestServer server;
  ASSERT_TRUE(server.Start()) << server.Log();
  auto owned = Client(server);
  httplib::SSLClient& client = *owned;
  const std::string bundlePath = "/pantry-dash/AddressableAssets/Android/1/" + BundleFile();
  const std::string bundle = ReadFile(server.ContentFolder() / "Bundles/1" / BundleFile());
  const std::string archivePath = "/pantry-dash/jsons/release/generaldata.zip";
  // Fetched before any fault is set, as the whole archive to measure the cut one against.
  const std::string archive = client.Get(archivePath)->body;

  // One fault per path, each of a different kind, so every answer below shows the effect of a
  // single setting.
  server.SetFaults({{.path = archivePath, .truncate = true},
                    {.path = bundlePath, .corrupt = true},
                    {.path = "/time", .date = "not a date"},
                    {.path = "/remote-config", .status = 500}});
  httplib::Result truncated = client.Get(archivePath);
  ASSERT_TRUE(truncated);
  // The cut is at half the length, rounded down: 1001 bytes would leave 500. The client still gets
  // a complete HTTP answer, so the damage shows in the archive and not as a broken connection.
  EXPECT_EQ(truncated->body, archive.substr(0, archive.size() / 2));
  httplib::Result corrupt = client.Get(bundlePath);
  ASSERT_TRUE(corrupt);
  // The size stays the same while the bytes differ, so a check of the length alone would not
  // notice this fault.
  EXPECT_EQ(corrupt->body.size(), bundle.size());
  EXPECT_NE(corrupt->body, bundle);
  httplib::Result time = client.Get("/time");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->get_header_value("Date"), "not a date");
  httplib::Result remote = client.Get("/remote-config");
  ASSERT_TRUE(remote);
  // The request carries no key, and the answer is the status set in the fault.
  EXPECT_EQ(remote->status, 500);

  // Each call replaces the whole table, so an empty one brings the normal answers back without a
  // restart.
  server.SetFaults({});
  EXPECT_EQ(client.Get(archivePath)->body, archive);
  EXPECT_EQ(client.Get("/time")->get_header_value("Date"), pdtest::kHostedTestDate);
}

TEST(HostedServicesTest, TheDatabaseAnswersOnTheSharedListener) {
  HostedTestServer server;
  ASSERT_TRUE(server.Start()) << server.Log();
  auto owned = Client(server);
  httplib::SSLClient& client = *owned;
  // Signing in trades the provider's token for a session, and the database requests below carry
  // that session instead of the token.
  httplib::Result signIn = client.Post(
      "/auth/signIn", nlohmann::json{{"provider", "social"}, {"token", Token("acct1")}}.dump(), "application/json");
  ASSERT_TRUE(signIn);
  ASSERT_EQ(signIn->status, 200) << signIn->body;
  std::string session = nlohmann::json::parse(signIn->body)["session"];
  httplib::Headers bearer = {{"Authorization", "Bearer " + session}};
  const std::string link =
      R"({"DeviceName":"Test phone","UserId":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
      R"("LastUpdateTime":"2024-05-01T12:00:00+02:00","PreviousUserId":""})";
  // The link goes out as plain text and not as JSON, because the database is to keep the string as
  // it stands.
  httplib::Result put = client.Put("/db/Accounts_6/acct1", bearer, link, "text/plain");
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 200) << put->body;
  httplib::Result get = client.Get("/db/Accounts_6/acct1", bearer);
  ASSERT_TRUE(get);
  // The answer wraps the stored text in a JSON object. The value inside is a string equal to what
  // was put, so neither spacing nor the order of keys may change.
  EXPECT_EQ(nlohmann::json::parse(get->body)["value"], link);
  EXPECT_EQ(get->get_header_value("Date"), pdtest::kHostedTestDate);
  // The session belongs to acct1, so the record of another account is forbidden whether or not it
  // exists.
  httplib::Result other = client.Get("/db/Accounts_6/acct2", bearer);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 403) << "the access rules hold on the shared listener";
  // The session opens the account's data just as a key would, so it is kept out of the log too.
  EXPECT_EQ(server.Log().find(session), std::string::npos);
}

// The sample downloaded bundle through the engine's loader: its manifest
// digest refuses a corrupted copy (nothing cached), and a good copy is
// cached and read from there the next time, without a request.
TEST(HostedServicesTest, TheDownloadedBundleIsCheckedAndCached) {
  HostedTestServer server;
  ASSERT_TRUE(server.Start()) << server.Log();
  // The manifest lies in the data folder next to the hosted content, so its digest describes the
  // bundle that is served here.
  std::string manifestText =
      ReadFile(std::filesystem::path(PD_HOSTED_CONTENT).parent_path() / "data/Bundles/main_manifest.json");
  auto manifest = engine::BundleManifestEntry::ParseManifest(manifestText);
  ASSERT_TRUE(manifest);
  auto entry = std::find_if(manifest->begin(), manifest->end(), [](const auto& e) { return e.name == "RemoteSample"; });
  ASSERT_NE(entry, manifest->end());
  // The entry has to be one that is downloaded and has a digest; without a digest the corrupted
  // copy below could not be told from the good one.
  ASSERT_FALSE(entry->internal);
  ASSERT_TRUE(entry->sha256);

  pdtest::TempFolder cacheFolder;
  pdtest::MainThreadPump pump;
  pdtest::ConsoleCapture console;
  auto client = pdtest::MakeQuickTestClient(pdtest::HostedCertificates(), pump);
  engine::BundleCache cache(cacheFolder.Path().string());
  engine::BundleLoader loader(*client, cache, cacheFolder.Path().string(), engine::ZipArchive::kDefaultMaxEntryBytes,
                              pump.Dispatcher());
  // The version serves as the folder in the address, while BundleFile looks in folder 1, so the
  // two must agree for the request to find the file.
  const std::string url =
      server.Url() + "/pantry-dash/AddressableAssets/Android/" + std::to_string(entry->version) + "/" + BundleFile();
  // Starts a load and runs the main thread's queue until it is done, so callers get a finished
  // request. The completion callback is empty because the request itself is asked for its state.
  auto load = [&] {
    std::shared_ptr<engine::BundleRequest> request =
        loader.Load(url, entry->version, entry->sha256, [](engine::BundleRequest&) {});
    EXPECT_TRUE(pump.PumpUntil([&] { return request->IsDone(); }));
    return request;
  };

  // The path of this fault is just the start of the bundle's address, so a fault applies to every
  // path that begins with it.
  server.SetFaults({{.path = "/pantry-dash/AddressableAssets/", .corrupt = true}});
  auto refused = load();
  EXPECT_FALSE(refused->Succeeded());
  EXPECT_NE(console.All().find("does not match its checksum; refused"), std::string::npos) << console.All();
  // Nothing of the refused copy may stay behind, or the next load would take it from the cache
  // instead of asking the server again.
  EXPECT_FALSE(loader.IsCached(url, entry->version));

  server.SetFaults({});
  auto loaded = load();
  EXPECT_TRUE(loaded->Succeeded()) << loaded->Error();
  EXPECT_FALSE(loaded->FromCache());
  EXPECT_TRUE(loader.IsCached(url, entry->version));
  // Requests leave a line in the log, so an unchanged log shows that the third load never reached
  // the server.
  const std::string before = server.Log();
  auto cached = load();
  EXPECT_TRUE(cached->Succeeded());
  EXPECT_TRUE(cached->FromCache());
  EXPECT_EQ(server.Log(), before) << "no request for a cached bundle";
  client.reset();
}

// Two game instances on folders of their own, signed in to one account
// through the merged server: what the first links and saves, the second
// reads back byte for byte.
TEST(HostedServicesTest, ASecondInstanceReadsTheLinkedProfileBack) {
  HostedTestServer server;
  ASSERT_TRUE(server.Start()) << server.Log();
  pdtest::MainThreadPump pump;
  auto client = pdtest::MakeQuickTestClient(pdtest::HostedCertificates(), pump);
  // Sign-in answers later through a callback. The result stays empty until then, and pumping the
  // main thread is what lets the callback run. If no answer comes in time, the expectation fails
  // and the function returns false.
  auto signIn = [&](pdtest::CloudInstance& instance) {
    std::optional<engine::AuthClient::Result> result;
    // The provider in the token and the one named in the request are the same, here platform,
    // where the Token helper uses social.
    std::string token = engine::SignedToken::Sign(
        {"platform", "acct7", "Ann", engine::SignedToken::NowUnixSeconds() + 3600}, pdtest::kHostedTestSecret);
    instance.auth.SignIn({"platform", token}, [&](const engine::AuthClient::Result& r) { result = r; });
    EXPECT_TRUE(pump.PumpUntil([&] { return result.has_value(); }));
    return result && result->status == engine::AuthClient::Status::Succeeded;
  };
  // Takes a function that starts a database call and gives it the callback to pass on, so Set and
  // Read share one way of waiting. Without an answer the caller gets a default result and not an
  // empty optional.
  auto wait = [&](auto start) {
    std::optional<engine::DatabaseClient::Result> result;
    start([&](const engine::DatabaseClient::Result& r) { result = r; });
    EXPECT_TRUE(pump.PumpUntil([&] { return result.has_value(); }));
    return result.value_or(engine::DatabaseClient::Result{});
  };
  const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // Accented letters and a symbol take several bytes each in UTF-8, so a change of encoding on the
  // way would show in the comparison.
  const std::string profile = "{\"Name\":\"Anna \u00e9\u00e8 \u2603\",\"Coins\":1250,\"Levels\":[1,2,3]}";
  {
    // The inner scope ends the first instance before the second is made, so what the second reads
    // must come from the server and not from anything the first still held.
    pdtest::CloudInstance first(server.Url(), client.get());
    ASSERT_TRUE(signIn(first));
    // The record under the account names the profile's id, and the profile is then stored under
    // that same id.
    EXPECT_TRUE(wait([&](auto done) { first.database.Set("Accounts_6", "acct7", LinkTo(id), done); }).ok);
    EXPECT_TRUE(wait([&](auto done) { first.database.Set("Users_6", id, profile, done); }).ok);
  }
  pdtest::CloudInstance second(server.Url(), client.get());
  ASSERT_TRUE(signIn(second));
  // The second instance has written nothing itself, so a value found here is the one the first
  // instance saved.
  engine::DatabaseClient::Result read = wait([&](auto done) { second.database.Read("Users_6", id, done); });
  EXPECT_TRUE(read.ok) << read.error;
  EXPECT_TRUE(read.exists);
  // Compared as text and not as parsed JSON, so even a change of spacing would fail.
  EXPECT_EQ(read.value, profile);
  client.reset();
}

TEST(HostedServicesTest, TimeTexts) {
  // The time the server is fixed at is checked in both directions: from its ISO text to seconds,
  // and from seconds to the text of the Date header.
  EXPECT_EQ(tools::HttpDate::ParseIso8601("2026-01-05T09:00:00Z"), pdtest::kHostedTestTime);
  EXPECT_EQ(tools::HttpDate::Format(pdtest::kHostedTestTime), pdtest::kHostedTestDate);
  EXPECT_EQ(tools::HttpDate::Format(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  // The year 2000 is a leap year although it ends a century: 11016 days of 86400 seconds after the
  // start of 1970 fall on 29 February.
  EXPECT_EQ(tools::HttpDate::Format(951782400), "Tue, 29 Feb 2000 00:00:00 GMT");
  // In order: a space in place of the T, a day February does not have, hour 24, no zone, an offset
  // in place of Z, and empty text. Just UTC written with a Z is accepted, and dates are checked
  // against the calendar and not merely by their shape.
  for (const char* bad : {"2026-01-05 09:00:00Z", "2026-02-30T09:00:00Z", "2026-01-05T24:00:00Z",
                          "2026-01-05T09:00:00", "2026-01-05T09:00:00+01:00", ""})
    EXPECT_FALSE(tools::HttpDate::ParseIso8601(bad)) << bad;
}

}  // namespace
