// The database and sign-in clients against the database server of tools/:
// sessions, the access rules, names, ordering, failures and what reaches the
// logs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Cloud/AuthClient.h"
#include "engine/Cloud/CloudConnection.h"
#include "engine/Cloud/CloudTestSupport.h"
#include "engine/Cloud/DatabaseClient.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Core/Files.h"
#include "engine/Core/MainThreadQueue.h"

namespace {

using engine::AuthClient;
using engine::DatabaseClient;
using engine::SignedToken;
using pdtest::CloudInstance;

constexpr const char* kUsers = "Users_6";
constexpr const char* kAccounts = "Accounts_6";
// Profile keys must be GUIDs in lower case; the server answers 400 to this same one in upper case.
constexpr const char* kProfileP = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kProfileQ = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Signs a credential that ends lifetime seconds from now. A negative lifetime gives one that has
// already expired, and a secret other than the default gives a signature the test server does not
// accept.
std::string Token(const std::string& account, const std::string& name,
                  const std::string& provider = "platform", int64_t lifetime = 3600,
                  const std::string& secret = pdtest::kCloudTestSecret) {
  return SignedToken::Sign({provider, account, name, SignedToken::NowUnixSeconds() + lifetime}, secret);
}

// The record stored under an account. Its UserId is what opens a profile to that account, so a
// test writes a link before it touches the profile.
std::string Link(const std::string& userId) {
  return nlohmann::json{{"DeviceName", "Test phone"},
                        {"UserId", userId},
                        {"LastUpdateTime", "2024-05-01T12:00:00+02:00"},
                        {"PreviousUserId", userId}}
      .dump();
}

// Runs a test server inside this process and any number of client instances against it. The
// helpers turn callbacks into return values by pumping the main thread until the answer is there.
class CloudClientServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_server.Start());
    _client = pdtest::MakeQuickTestClient(pdtest::CloudCertificates(), _pump);
  }
  void TearDown() override {
    // Instances hold a plain pointer to the client, so they go first. The client goes before the
    // server, whose stop would otherwise wait for connections kept alive.
    _instances.clear();
    _client.reset();
    _server.Stop();
  }

  // An empty address means the fixture's server. Each instance sits in its own allocation, so
  // references returned earlier stay valid when the vector grows.
  CloudInstance& Instance(const std::string& url = "") {
    _instances.push_back(std::make_unique<CloudInstance>(url.empty() ? _server.Url() : url, _client.get()));
    return *_instances.back();
  }

  AuthClient::Result SignIn(CloudInstance& instance, const std::string& token,
                            const std::string& provider = "platform") {
    // The callback writes here by reference. If no answer comes in time, the failure is recorded
    // and a default result is returned, so the caller can go on.
    std::optional<AuthClient::Result> result;
    instance.auth.SignIn({provider, token}, [&](const AuthClient::Result& r) { result = r; });
    EXPECT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
    return result.value_or(AuthClient::Result{});
  }
  // An instance signed in as the account.
  CloudInstance& SignedIn(const std::string& account) {
    // The token's account is the argument and its display name has Name added, so jo-02 signs in
    // as "jo-02 Name".
    CloudInstance& instance = Instance();
    AuthClient::Result result = SignIn(instance, Token(account, account + " Name"));
    EXPECT_EQ(result.status, AuthClient::Status::Succeeded) << result.error;
    return instance;
  }

  // Starts a call with a callback that stores the result, then pumps until it is there. Read, Set
  // and Delete below differ only in the call they pass in.
  DatabaseClient::Result Wait(const std::function<void(DatabaseClient::Callback)>& start) {
    std::optional<DatabaseClient::Result> result;
    start([&](const DatabaseClient::Result& r) { result = r; });
    EXPECT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
    return result.value_or(DatabaseClient::Result{});
  }
  DatabaseClient::Result Read(CloudInstance& instance, const std::string& node, const std::string& child) {
    return Wait([&](DatabaseClient::Callback done) { instance.database.Read(node, child, std::move(done)); });
  }
  DatabaseClient::Result Set(CloudInstance& instance, const std::string& node, const std::string& child,
                             const std::string& text) {
    return Wait(
        [&](DatabaseClient::Callback done) { instance.database.Set(node, child, text, std::move(done)); });
  }
  DatabaseClient::Result Delete(CloudInstance& instance, const std::string& node, const std::string& child) {
    return Wait(
        [&](DatabaseClient::Callback done) { instance.database.Delete(node, child, std::move(done)); });
  }
  // A request of our own on the instance's connection, with its session.
  engine::HttpResponse Raw(CloudInstance& instance, const std::string& method, const std::string& path,
                           const std::string& body = "", std::string session = "-") {
    // A dash stands for the instance's current session. An empty string sends no Authorization
    // header, and anything else is sent as it is, which lets a test present a session that has
    // ended.
    if (session == "-") session = instance.auth.SessionForRequests();
    engine::HttpHeaders headers;
    if (!session.empty()) headers.Set("Authorization", "Bearer " + session);
    std::optional<engine::HttpResponse> response;
    instance.connection.Send(method, path, headers, body,
                             [&](engine::HttpResponse r) { response = std::move(r); });
    EXPECT_TRUE(_pump.PumpUntil([&] { return response.has_value(); }));
    return response.value_or(engine::HttpResponse{});
  }

  // Declared first, so it is set up before the server is built and is destroyed after it.
  pdtest::UseSecret _secret;
  pdtest::MainThreadPump _pump;
  pdtest::CloudTestServer _server;
  std::unique_ptr<engine::HttpClient> _client;
  // Declared after the client the instances point to, so they are also destroyed before it.
  std::vector<std::unique_ptr<CloudInstance>> _instances;
};

TEST_F(CloudClientServer, SignInKeepsTheSessionInTheSecureStoreAcrossRestarts) {
  CloudInstance& kim = Instance();
  EXPECT_FALSE(kim.auth.IsSignedIn());
  // The id, name and provider checked below were packed into the token by Token, so they show that
  // the server read them from the credential.
  AuthClient::Result result = SignIn(kim, Token("kim-01", "Kim Baker"));
  ASSERT_EQ(result.status, AuthClient::Status::Succeeded) << result.error;
  EXPECT_EQ(result.user.id, "kim-01");
  EXPECT_EQ(result.user.displayName, "Kim Baker");
  EXPECT_EQ(result.user.provider, "platform");
  EXPECT_EQ(_server.Server().SessionCount(), 1u);

  std::string session = kim.auth.SessionForRequests();
  ASSERT_FALSE(session.empty());
  std::optional<std::string> stored = kim.store.Get(AuthClient::kSessionKey);
  ASSERT_TRUE(stored.has_value());
  // The stored entry contains the session, so a restart can use it without a new sign-in.
  EXPECT_NE(stored->find(session), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(kim.store.FilePath().c_str(), &st), 0);
  // Only the owner of the file may read or write it; the mask cuts off the file type bits of
  // st_mode.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next start of the game: new objects on the same folder.
  engine::SecureStore store(kim.store.FilePath());
  // Nothing is shared with the first instance except the file and the HTTP client, so the user
  // found below must have been read from disk.
  engine::CloudConnection connection(_server.Url(), _client.get());
  AuthClient auth(connection, store);
  DatabaseClient database(connection, auth);
  ASSERT_TRUE(auth.CurrentUser().has_value());
  EXPECT_EQ(auth.CurrentUser()->id, "kim-01");
  EXPECT_EQ(auth.CurrentUser()->displayName, "Kim Baker");
  std::optional<DatabaseClient::Result> read;
  database.Read(kAccounts, "kim-01", [&](const DatabaseClient::Result& r) { read = r; });
  ASSERT_TRUE(_pump.PumpUntil([&] { return read.has_value(); }));
  // A value that is not there is a successful read with exists false. A refused session would make
  // ok false instead.
  EXPECT_TRUE(read->ok) << read->error;
  EXPECT_FALSE(read->exists);
  // Emptying the secure store signs out every client on it.
  EXPECT_TRUE(store.Clear());
  EXPECT_FALSE(auth.IsSignedIn());
  EXPECT_FALSE(kim.auth.IsSignedIn());
  EXPECT_TRUE(kim.auth.SessionForRequests().empty());
}

TEST_F(CloudClientServer, RefusesCredentialsItCannotVerifyOrThatExpired) {
  CloudInstance& kim = SignedIn("kim-01");
  std::string good = Token("jo-02", "Jo");
  std::string tampered = good;
  // Swaps one character in the first part of the token. Choosing by the current value makes sure
  // that it really changes: A becomes B, anything else becomes A.
  tampered[2] = tampered[2] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string token;
    std::string provider;
    const char* reason;
  };
  // Each reason is a piece of the expected error text, so a case that fails for some other cause
  // is noticed. The last case uses a valid token made for platform but presented as social.
  const Case cases[] = {
      {"signed with another secret", Token("jo-02", "Jo", "platform", 3600, "another-secret"), "platform",
       "signature"},
      {"expired", Token("jo-02", "Jo", "platform", -60), "platform", "expired"},
      {"changed after signing", tampered, "platform", "signature"},
      {"not a token", "abc", "platform", "two parts"},
      {"empty", "", "platform", "empty"},
      {"from another provider", good, "social", "provider"},
  };
  for (const Case& c : cases) {
    // Tried on an instance that is already signed in, to show that a failed attempt leaves its
    // session alone.
    AuthClient::Result result = SignIn(kim, c.token, c.provider);
    EXPECT_EQ(result.status, AuthClient::Status::Faulted) << c.what;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
  }
  // The session there was stays.
  EXPECT_EQ(_server.Server().SessionCount(), 1u);
  ASSERT_TRUE(kim.auth.CurrentUser().has_value());
  EXPECT_EQ(kim.auth.CurrentUser()->id, "kim-01");
  EXPECT_TRUE(Read(kim, kAccounts, "kim-01").ok);
}

TEST_F(CloudClientServer, LinksAndProfilesOnlyForTheAccountsThatNameThem) {
  CloudInstance& kim = SignedIn("kim-01");
  // The order matters: the server allows the profile write only because this link already names
  // the profile.
  ASSERT_TRUE(Set(kim, kAccounts, "kim-01", Link(kProfileP)).ok);
  ASSERT_TRUE(Set(kim, kUsers, kProfileP, "kim's profile").ok);
  DatabaseClient::Result own = Read(kim, kUsers, kProfileP);
  ASSERT_TRUE(own.ok) << own.error;
  EXPECT_TRUE(own.exists);
  EXPECT_EQ(own.value, "kim's profile");
  // A profile Kim's link does not name, even one that does not exist.
  EXPECT_FALSE(Read(kim, kUsers, kProfileQ).ok);

  // One has a session but no link to the profile, the other has no session at all. Both must be
  // refused, with different statuses further down.
  CloudInstance& jo = SignedIn("jo-02");
  CloudInstance& nobody = Instance();
  for (CloudInstance* other : {&jo, &nobody}) {
    EXPECT_FALSE(Read(*other, kAccounts, "kim-01").ok);
    EXPECT_FALSE(Set(*other, kAccounts, "kim-01", Link(kProfileQ)).ok);
    EXPECT_FALSE(Delete(*other, kAccounts, "kim-01").ok);
    EXPECT_FALSE(Read(*other, kUsers, kProfileP).ok);
    EXPECT_FALSE(Set(*other, kUsers, kProfileP, "overwritten").ok);
    EXPECT_FALSE(Delete(*other, kUsers, kProfileP).ok);
  }
  DatabaseClient::Result refused = Read(jo, kUsers, kProfileP);
  // 403 means the session is known but has no right to the value; 401 means there was no session
  // to judge by.
  EXPECT_NE(refused.error.find("403"), std::string::npos) << refused.error;
  DatabaseClient::Result noSession = Read(nobody, kAccounts, "kim-01");
  EXPECT_NE(noSession.error.find("401"), std::string::npos) << noSession.error;
  // Looks directly into the server, since a refusal on the client's side would not prove that the
  // value was left alone.
  EXPECT_EQ(_server.Server().Value(kUsers, kProfileP).value_or(""), "kim's profile");
  EXPECT_EQ(_server.Server().Value(kAccounts, "kim-01").value_or(""), Link(kProfileP));

  // Jo's own link to the same profile (a second account on the device) opens it to Jo.
  ASSERT_TRUE(Set(jo, kAccounts, "jo-02", Link(kProfileP)).ok);
  // Access hangs on the account's own link and not on who created the profile, so two accounts can
  // share one.
  EXPECT_EQ(Read(jo, kUsers, kProfileP).value, "kim's profile");
  // Once Kim's link is gone, so is Kim's access.
  ASSERT_TRUE(Delete(kim, kAccounts, "kim-01").ok);
  // Deleting the link ends the access but is no deletion of the profile, which the other account's
  // link still names.
  EXPECT_FALSE(_server.Server().Value(kAccounts, "kim-01").has_value());
  EXPECT_FALSE(Read(kim, kUsers, kProfileP).ok);
}

TEST_F(CloudClientServer, NamesSizesAndLinksAreChecked) {
  CloudInstance& kim = SignedIn("kim-01");
  ASSERT_TRUE(Set(kim, kAccounts, "kim-01", Link(kProfileP)).ok);
  // The server's log serves as a marker: if it is unchanged after the loop, no request arrived.
  std::string before = _server.Log();
  // Refused by the client: nothing is sent.
  for (const std::string& child : {std::string("../Accounts_6"), std::string("a/b"), std::string(""),
                                   std::string(129, 'k'), std::string("kim 01")}) {
    DatabaseClient::Result result = Read(kim, kAccounts, child);
    EXPECT_FALSE(result.ok) << child;
    EXPECT_NE(result.error.find("not a valid key"), std::string::npos) << result.error;
  }
  // The node name is checked in the same way as the key, so a slash cannot reach into another
  // path.
  EXPECT_FALSE(Set(kim, "Users_6/x", kProfileP, "x").ok);
  EXPECT_EQ(_server.Log(), before);

  // Refused by the server.
  struct Case {
    const char* method;
    std::string path;
    std::string body;
    long status;
  };
  // In order: keys that are no lower-case GUID, a node the server does not know, a path too deep
  // and one too short, a link that is not JSON or names no GUID, text that is not valid UTF-8, and
  // a value one byte over 4 MiB.
  const Case cases[] = {
      {"GET", "/db/Users_6/not-a-guid", "", 400},
      {"GET", "/db/Users_6/0F8FAD5B-D9CB-469F-A165-70867728950E", "", 400},
      {"GET", "/db/Friends_6/kim-01", "", 404},
      {"GET", "/db/Accounts_6/kim-01/UserId", "", 404},
      {"GET", "/db/Accounts_6", "", 404},
      {"PUT", "/db/Accounts_6/kim-01", "not json", 400},
      {"PUT", "/db/Accounts_6/kim-01", R"({"UserId": "kim-01"})", 400},
      {"PUT", "/db/Accounts_6/kim-01", R"({"UserId": "../x"})", 400},
      {"PUT", "/db/Users_6/" + std::string(kProfileP), "bad \xff\xfe text", 400},
      {"PUT", "/db/Users_6/" + std::string(kProfileP), std::string(4u * 1024u * 1024u + 1, 'x'), 413},
  };
  for (const Case& c : cases) {
    // Raw goes past the name checks of DatabaseClient, so the server has to refuse these on its
    // own.
    engine::HttpResponse response = Raw(kim, c.method, c.path, c.body);
    EXPECT_EQ(response.status, c.status) << c.method << " " << c.path;
  }
  // The refused writes left the earlier link as it was and created no profile.
  EXPECT_EQ(_server.Server().Value(kAccounts, "kim-01").value_or(""), Link(kProfileP));
  EXPECT_FALSE(_server.Server().Value(kUsers, kProfileP).has_value());
  // The largest value allowed still goes in.
  EXPECT_TRUE(Set(kim, kUsers, kProfileP, std::string(4u * 1024u * 1024u, 'x')).ok);
}

TEST_F(CloudClientServer, RequestsRunOneAtATimeInCallOrder) {
  CloudInstance& kim = SignedIn("kim-01");
  std::vector<std::string> finished;
  std::vector<bool> ok;
  // Makes a callback that records its label and outcome. The label is copied because the string
  // passed in is gone by the time the callback runs; the vectors are captured by reference and
  // outlive it.
  auto note = [&](std::string what) {
    return [&, what](const DatabaseClient::Result& result) {
      finished.push_back(what);
      ok.push_back(result.ok);
    };
  };
  // The profile write is allowed only by the link sent just before it.
  kim.database.Set(kAccounts, "kim-01", Link(kProfileP), note("link"));
  for (int i = 1; i <= 12; ++i)
    kim.database.Set(kUsers, kProfileP, "v" + std::to_string(i), note("v" + std::to_string(i)));
  std::optional<DatabaseClient::Result> last;
  kim.database.Read(kUsers, kProfileP, [&](const DatabaseClient::Result& r) {
    finished.push_back("read");
    last = r;
  });
  // One link, twelve profile writes and one read. Nothing has been pumped yet, so all 14 still
  // count, including the one that may be on its way.
  EXPECT_EQ(kim.connection.Pending(), 14u);
  ASSERT_TRUE(_pump.PumpUntil([&] { return last.has_value(); }));
  std::vector<std::string> expected{"link"};
  for (int i = 1; i <= 12; ++i) expected.push_back("v" + std::to_string(i));
  expected.push_back("read");
  EXPECT_EQ(finished, expected);
  // 13 and not 14, because the read has its own callback and adds nothing to this list.
  EXPECT_EQ(ok, std::vector<bool>(13, true));
  // The read sees the last write made before it, which again needs the order to hold.
  EXPECT_EQ(last->value, "v12");
  // A request is taken off the count by the time its callback has run.
  EXPECT_EQ(kim.connection.Pending(), 0u);
}

TEST_F(CloudClientServer, HandlerThatThrowsDoesNotStallTheQueue) {
  CloudInstance& kim = SignedIn("kim-01");
  // Keeps the report of the exception out of the test output; printing is switched on again as
  // soon as the throwing handler is done.
  engine::Console::SetPrintEnabled(false);
  kim.database.Read(kAccounts, "kim-01",
                    [](const DatabaseClient::Result&) { throw std::runtime_error("handler"); });
  // Queued behind the read whose handler throws, so it is answered only if the connection carries
  // on after the exception.
  DatabaseClient::Result after = Read(kim, kAccounts, "kim-01");
  engine::Console::SetPrintEnabled(true);
  EXPECT_TRUE(after.ok) << after.error;
}

TEST_F(CloudClientServer, StoppedServerGivesFaultedCompletions) {
  CloudInstance& kim = SignedIn("kim-01");
  ASSERT_TRUE(Set(kim, kAccounts, "kim-01", Link(kProfileP)).ok);
  _client.reset();  // its kept-alive connections would hold the server up
  _server.Stop();
  // A new client for the same address, on which nothing listens any more. Instances made earlier
  // still point to the old one, so a new instance is needed too.
  _client = pdtest::MakeQuickTestClient(pdtest::CloudCertificates(), _pump);
  CloudInstance& later = Instance();
  // Both calls are finished before the loop starts, since the braces build the whole list first.
  for (DatabaseClient::Result result :
       {Read(later, kAccounts, "kim-01"), Set(later, kUsers, kProfileP, "x")}) {
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Connection"), std::string::npos) << result.error;
  }
  // Sign-in goes over the same connection and must also end in a result, not in silence.
  AuthClient::Result signIn = SignIn(later, Token("kim-01", "Kim"));
  EXPECT_EQ(signIn.status, AuthClient::Status::Faulted);
  EXPECT_FALSE(later.auth.IsSignedIn());
}

TEST_F(CloudClientServer, WithoutAnHttpsAddressEverythingFaultsOnALaterFrame) {
  pdtest::ConsoleCapture capture;
  // An empty address and a plain http one are treated alike, even though the second has the port
  // of the running server.
  for (std::string url : {std::string(), "http://127.0.0.1:" + std::to_string(_server.Server().Port())}) {
    auto instance = std::make_unique<CloudInstance>(url, _client.get());
    EXPECT_FALSE(instance->database.IsOn());
    std::optional<DatabaseClient::Result> read;
    instance->database.Read(kAccounts, "kim-01", [&](const DatabaseClient::Result& r) { read = r; });
    std::optional<AuthClient::Result> signIn;
    instance->auth.SignIn({"platform", Token("kim-01", "Kim")},
                          [&](const AuthClient::Result& r) { signIn = r; });
    // Callers may rely on the callback coming after the call returns, even when the failure is
    // known at once.
    EXPECT_FALSE(read.has_value());
    EXPECT_FALSE(signIn.has_value());
    // One run of the queue is enough, because no network is involved.
    engine::MainThreadQueue::RunPending();
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->ok);
    // The message names the setting to correct, so the cause is not mistaken for a network
    // failure.
    EXPECT_NE(read->error.find("DatabaseUrl"), std::string::npos) << read->error;
    ASSERT_TRUE(signIn.has_value());
    EXPECT_EQ(signIn->status, AuthClient::Status::Faulted);
  }
  EXPECT_NE(capture.All().find("not an https address"), std::string::npos);
  // No session was made, so the credential was not sent over the plain connection.
  EXPECT_EQ(_server.Server().SessionCount(), 0u);
}

TEST_F(CloudClientServer, FailedDiskWriteChangesNothingAndTheDataOutlivesARestart) {
  CloudInstance& kim = SignedIn("kim-01");
  ASSERT_TRUE(Set(kim, kAccounts, "kim-01", Link(kProfileP)).ok);
  ASSERT_TRUE(Set(kim, kUsers, kProfileP, "one").ok);
  engine::Console::SetPrintEnabled(false);
  // The server runs in this process, so the counter in Files reaches its write. It is set just
  // before the call, so that the one failure falls on the database file.
  engine::Files::FailNextWritesForTests(1);
  DatabaseClient::Result failed = Set(kim, kUsers, kProfileP, "two");
  engine::Console::SetPrintEnabled(true);
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.error.find("500"), std::string::npos) << failed.error;
  // The server must not keep "two" in memory when it could not be written; otherwise it would
  // answer with a value that is lost at the next start.
  EXPECT_EQ(_server.Server().Value(kUsers, kProfileP).value_or(""), "one");
  EXPECT_EQ(Read(kim, kUsers, kProfileP).value, "one");
  std::string file = _server.Server().DatabaseFile();
  // A write that fails must also clean up after itself, so no file with the temporary suffix may
  // remain next to the database.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path())) {
    EXPECT_EQ(entry.path().string().find(engine::Files::kTempSuffix), std::string::npos) << entry.path();
  }

  // A new server on the same folder has the data and the session.
  _client.reset();
  _server.Stop();
  _client = pdtest::MakeQuickTestClient(pdtest::CloudCertificates(), _pump);
  // Uses the folder of the stopped server, so what it knows can come only from the files there.
  pdtest::CloudTestServer restarted(_server.Folder());
  ASSERT_TRUE(restarted.Start());
  // Reads the session saved by the first instance. The read below needs it, the link and the
  // profile, so it succeeds only if all of them survived the restart.
  engine::SecureStore store(kim.store.FilePath());
  engine::CloudConnection connection(restarted.Url(), _client.get());
  AuthClient auth(connection, store);
  DatabaseClient database(connection, auth);
  std::optional<DatabaseClient::Result> read;
  database.Read(kUsers, kProfileP, [&](const DatabaseClient::Result& r) { read = r; });
  ASSERT_TRUE(_pump.PumpUntil([&] { return read.has_value(); }));
  EXPECT_TRUE(read->ok) << read->error;
  EXPECT_EQ(read->value, "one");
  // As in TearDown, the client's open connections have to go before the server can stop.
  _client.reset();
  restarted.Stop();
}

// Starting with an empty database in place of a damaged file would overwrite data that might still
// be repaired, so the start fails.
TEST_F(CloudClientServer, UnreadableDatabaseFileKeepsTheServerFromStarting) {
  auto folder = std::make_shared<pdtest::TempFolder>();
  ASSERT_TRUE(engine::Files::WriteAtomic(folder->File("database.json"), "{ not json"));
  pdtest::CloudTestServer server(folder);
  EXPECT_FALSE(server.Start());
  // The file must be untouched, byte for byte, after the failed start.
  EXPECT_EQ(engine::Files::ReadText(folder->File("database.json")).value_or(""), "{ not json");
}

TEST_F(CloudClientServer, SignOutLetsTheWritesBeforeItLandThenEndsTheSession) {
  CloudInstance& kim = SignedIn("kim-01");
  ASSERT_TRUE(Set(kim, kAccounts, "kim-01", Link(kProfileP)).ok);
  // Kept for later, because the instance forgets it as soon as SignOut is called.
  std::string session = kim.auth.SessionForRequests();
  std::optional<DatabaseClient::Result> write;
  // Not waited for: the sign-out is asked for while this write is still pending, and the write
  // must reach the server before the session ends there.
  kim.database.Set(kUsers, kProfileP, "last words", [&](const DatabaseClient::Result& r) { write = r; });
  std::optional<bool> signedOut;
  kim.auth.SignOut([&](bool ok, const std::string&) { signedOut = ok; });
  // Gone here at once.
  EXPECT_FALSE(kim.auth.IsSignedIn());
  EXPECT_TRUE(kim.auth.SessionForRequests().empty());
  EXPECT_FALSE(kim.store.Get(AuthClient::kSessionKey).has_value());
  // Both have to be awaited, since the local state is already cleared while the two requests are
  // still running.
  ASSERT_TRUE(_pump.PumpUntil([&] { return write.has_value() && signedOut.has_value(); }));
  EXPECT_TRUE(write->ok) << write->error;
  EXPECT_TRUE(*signedOut);
  EXPECT_EQ(_server.Server().Value(kUsers, kProfileP).value_or(""), "last words");
  // The session is ended on the server as well, not just forgotten on the device.
  EXPECT_EQ(_server.Server().SessionCount(), 0u);
  // The old session opens nothing any more, and requests now carry none.
  EXPECT_EQ(Raw(kim, "GET", "/db/Accounts_6/kim-01", "", session).status, 401);
  EXPECT_FALSE(Read(kim, kAccounts, "kim-01").ok);
  // Signing out when signed out is answered too.
  std::optional<bool> again;
  kim.auth.SignOut([&](bool ok, const std::string&) { again = ok; });
  ASSERT_TRUE(_pump.PumpUntil([&] { return again.has_value(); }));
  // Signing out twice counts as a success, so callers need not check the state first.
  EXPECT_TRUE(*again);
}

TEST_F(CloudClientServer, SignOutBeforeTheAnswerCancelsTheSignIn) {
  CloudInstance& kim = Instance();
  std::optional<AuthClient::Result> result;
  // Nothing is pumped between the two calls, so the sign-out comes before the answer to the
  // sign-in can be handled.
  kim.auth.SignIn({"platform", Token("kim-01", "Kim")}, [&](const AuthClient::Result& r) { result = r; });
  kim.auth.SignOut();
  ASSERT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
  // The callback is still called, with Cancelled, so a caller waiting for the sign-in is not left
  // hanging.
  EXPECT_EQ(result->status, AuthClient::Status::Cancelled);
  EXPECT_FALSE(kim.auth.IsSignedIn());
  EXPECT_FALSE(kim.store.Get(AuthClient::kSessionKey).has_value());
  // The session the server made for it is ended as well.
  ASSERT_TRUE(_pump.PumpUntil([&] { return kim.connection.Pending() == 0; }));
  EXPECT_EQ(_server.Server().SessionCount(), 0u);
}

TEST_F(CloudClientServer, NoCredentialSessionOrSecretReachesTheLogs) {
  pdtest::ConsoleCapture capture;
  // Collects each credential, session and signing secret used on the way, while errors gathers the
  // messages a caller might log. Both are compared at the end.
  std::vector<std::string> secrets{pdtest::kCloudTestSecret};
  std::vector<std::string> errors;

  CloudInstance& kim = Instance();
  secrets.push_back(Token("kim-01", "Kim"));
  ASSERT_EQ(SignIn(kim, secrets.back()).status, AuthClient::Status::Succeeded);
  secrets.push_back(kim.auth.SessionForRequests());
  CloudInstance& jo = Instance();
  secrets.push_back(Token("10203040", "Jo Cook", "social"));
  ASSERT_EQ(SignIn(jo, secrets.back(), "social").status, AuthClient::Status::Succeeded);
  secrets.push_back(jo.auth.SessionForRequests());
  // Refused credentials are collected too, since an error message is the likeliest place for one
  // to be quoted.
  secrets.push_back(Token("kim-01", "Kim", "platform", 3600, "wrong-secret"));
  errors.push_back(SignIn(kim, secrets.back()).error);
  secrets.push_back(Token("kim-01", "Kim", "platform", -5));
  errors.push_back(SignIn(kim, secrets.back()).error);

  ASSERT_TRUE(Set(kim, kAccounts, "kim-01", Link(kProfileP)).ok);
  ASSERT_TRUE(Set(kim, kUsers, kProfileP, "profile").ok);
  errors.push_back(Read(jo, kUsers, kProfileP).error);
  errors.push_back(Read(jo, kAccounts, "kim-01").error);
  // Describe turns the refused response into text, so this way of reporting an error is covered as
  // well.
  errors.push_back(Raw(kim, "GET", "/db/Users_6/nope").Describe());
  kim.auth.SignOut();
  errors.push_back(Read(kim, kAccounts, "kim-01").error);
  // The last error comes from a connection that cannot be made, which takes a different path from
  // an answer with an error status.
  _client.reset();
  _server.Stop();
  _client = pdtest::MakeQuickTestClient(pdtest::CloudCertificates(), _pump);
  CloudInstance& late = Instance(_server.Url());
  errors.push_back(Read(late, kAccounts, "kim-01").error);

  std::string everything = capture.All() + _server.Log();
  for (const std::string& error : errors) everything += error + "\n";
  // Proves that the log really recorded requests and refusals. With an empty log the search below
  // would find nothing and mean nothing.
  ASSERT_NE(_server.Log().find("GET /db/Users_6/" + std::string(kProfileP)), std::string::npos);
  ASSERT_NE(_server.Log().find("refused"), std::string::npos);
  // Nor in the server's file: sessions are kept by their hash only.
  std::string file = engine::Files::ReadText(_server.Server().DatabaseFile()).value_or("");
  for (const std::string& secret : secrets) {
    // An empty string is found in any text, so a session that was never filled in would show up
    // below as a false find.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(everything.find(secret), std::string::npos) << "found in the logs: " << secret;
    EXPECT_EQ(file.find(secret), std::string::npos) << "found in the database file: " << secret;
  }
}

}  // namespace
