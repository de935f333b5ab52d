// The database server's own rules, spoken to directly over HTTPS: the shape
// of a link, one sign-in per token, the sessions an account may hold, what
// its log lines show, and what it takes over or cleans up at start.
#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Cloud/CloudTestSupport.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Core/Files.h"

namespace {

using engine::SignedToken;

// Two distinct lower-case ids in the form the server accepts as a profile id. The tests link an
// account to P first and then move the link to Q, so they must differ; the upper-case spelling of
// P is one of the refused cases.
constexpr const char* kProfileP = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kProfileQ = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Signs with the secret the test server was given as its signing secret, so the server accepts the
// result as genuine for the next 3600 seconds. Two calls for one account give two different
// tokens, so a test needs a new call for each sign-in it expects to succeed.
std::string Token(const std::string& account) {
  return SignedToken::Sign({"platform", account, account + " Name", SignedToken::NowUnixSeconds() + 3600},
                           pdtest::kCloudTestSecret);
}

// Exactly these four members make a valid link, and an empty PreviousUserId is valid.
// nlohmann::json keeps its keys sorted, so equal links dump to equal text; the comparisons with
// stored values rely on that.
nlohmann::json LinkObject(const std::string& userId) {
  return {{"DeviceName", "Test phone"},
          {"UserId", userId},
          {"LastUpdateTime", "2024-05-01T12:00:00+02:00"},
          {"PreviousUserId", ""}};
}

// The earlier database file keys its sessions by this hash rather than by the session itself, so
// the take-over test needs it to write entries the server can find again.
std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0xA7 gives 10 and then 7, so "a7". The 32 bytes of a
    // SHA-256 digest become 64 characters.
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 15];
  }
  return out;
}

// Plain requests to a server, one connection per call.
class Requests {
 public:
  // The port is fixed for the life of the object. After a server restart, take a new one, since
  // the server may be listening elsewhere.
  explicit Requests(int port) : _port(port) {}

  // The body only goes out with PUT and POST, and any method other than GET, PUT and DELETE is
  // sent as a POST. The result is empty when no answer came, so check it before reading a status.
  httplib::Result Send(const std::string& method, const std::string& path, const std::string& body = "",
                       const std::string& session = "") {
    httplib::SSLClient client("127.0.0.1", _port);
    client.set_ca_cert_path(pdtest::CloudCertificates().CaFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Headers headers;
    // An empty session sends no Authorization header at all, which is how the tests make a request
    // without signing in.
    if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
    if (method == "GET") return client.Get(path.c_str(), headers);
    if (method == "PUT") return client.Put(path.c_str(), headers, body, "application/json");
    if (method == "DELETE") return client.Delete(path.c_str(), headers);
    return client.Post(path.c_str(), headers, body, "application/json");
  }
  // -1 stands for no answer at all; it equals no HTTP status, so a lost connection cannot pass for
  // an expected refusal.
  int Status(const std::string& method, const std::string& path, const std::string& body = "",
             const std::string& session = "") {
    httplib::Result result = Send(method, path, body, session);
    return result ? result->status : -1;
  }
  // The session of a sign-in with the token; empty when refused.
  std::string SignIn(const std::string& token, int* status = nullptr) {
    httplib::Result result =
        Send("POST", "/auth/signIn", nlohmann::json{{"provider", "platform"}, {"token", token}}.dump());
    // Written before the early return below, so that the caller learns the status of a refused
    // sign-in too.
    if (status != nullptr) *status = result ? result->status : -1;
    if (!result || result->status != 200) return {};
    return nlohmann::json::parse(result->body).value("session", std::string());
  }
  // No value means no answer or a status other than 200; a 200 without a "value" member gives an
  // empty text instead.
  std::optional<std::string> Read(const std::string& path, const std::string& session) {
    httplib::Result result = Send("GET", path, "", session);
    if (!result || result->status != 200) return std::nullopt;
    nlohmann::json answer = nlohmann::json::parse(result->body);
    return answer.value("value", std::string());
  }

 private:
  int _port;
};

// GoogleTest builds a new fixture for each test, so each one starts with its own server on an
// empty folder, and sessions or links of one test cannot reach another.
class DatabaseServerRules : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(_server.Start()); }
  Requests Client() { return Requests(_server.Server().Port()); }

  pdtest::CloudTestServer _server;
};

TEST_F(DatabaseServerRules, ALinkIsExactlyTheGamesObject) {
  Requests client = Client();
  std::string kim = client.SignIn(Token("kim-01"));
  ASSERT_FALSE(kim.empty());
  const std::string path = "/db/Accounts_6/kim-01";
  ASSERT_EQ(client.Status("PUT", path, LinkObject(kProfileP).dump(), kim), 200);

  // Changes or adds one member of an otherwise valid link, so a refusal can only come from that
  // member.
  auto with = [](const char* member, nlohmann::json value) {
    nlohmann::json link = LinkObject(kProfileP);
    link[member] = std::move(value);
    return link.dump();
  };
  nlohmann::json missing = LinkObject(kProfileP);
  missing.erase("PreviousUserId");
  // 1500 arrays inside each other, in only 3000 characters: the depth is what is tested here, not
  // the size.
  std::string deep = std::string(1500, '[') + std::string(1500, ']');
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // The cases run in order against one stored link. The refused ones come first, then the two
  // accepted ones, and the last must stay the link to Q because the checks after the loop build on
  // it.
  const Case cases[] = {
      {"another member", with("Friends", "all of them"), 400},
      {"a member missing", missing.dump(), 400},
      {"a number for a text", with("DeviceName", 7), 400},
      {"a long device name", with("DeviceName", std::string(300, 'd')), 400},
      {"an id that is no profile id", with("PreviousUserId", "kim-01"), 400},
      {"an upper-case id", with("UserId", "0F8FAD5B-D9CB-469F-A165-70867728950E"), 400},
      {"a deep array inside", with("DeviceName", nlohmann::json::parse(deep)), 400},
      {"a deep array alone", deep, 400},
      {"2 MB with a valid UserId", with("DeviceName", std::string(2u * 1024u * 1024u, 'x')), 400},
      {"an array", "[" + LinkObject(kProfileP).dump() + "]", 400},
      {"empty ids, as a released link", with("UserId", ""), 200},
      {"the other profile", with("UserId", kProfileQ), 200},
  };
  // The text the server should hold now. It changes only with an accepted body, so each refused
  // case also proves that the earlier link was left untouched.
  std::string stored = LinkObject(kProfileP).dump();
  for (const Case& c : cases) {
    EXPECT_EQ(client.Status("PUT", path, c.body, kim), c.status) << c.what;
    if (c.status == 200) stored = c.body;
    EXPECT_EQ(_server.Server().Value("Accounts_6", "kim-01").value_or(""), stored) << c.what;
  }
  // The profile the stored link names is the one this account may open.
  EXPECT_EQ(client.Status("PUT", std::string("/db/Users_6/") + kProfileQ, "q", kim), 200);
  EXPECT_EQ(client.Status("PUT", std::string("/db/Users_6/") + kProfileP, "p", kim), 403);
  // Releasing the link takes the access away at once: the same session that could write Q above
  // now gets 403 for it.
  ASSERT_EQ(client.Status("PUT", path, with("UserId", ""), kim), 200);
  EXPECT_EQ(client.Status("GET", std::string("/db/Users_6/") + kProfileQ, "", kim), 403);
}

TEST_F(DatabaseServerRules, ATokenServesOneSignIn) {
  Requests client = Client();
  std::string token = Token("kim-01");
  std::string sameSecond = Token("kim-01");
  EXPECT_NE(token, sameSecond);
  int status = 0;
  EXPECT_FALSE(client.SignIn(token, &status).empty());
  EXPECT_EQ(status, 200);
  // Sent by hand rather than through SignIn, because the reason in the body is needed and SignIn
  // drops it.
  httplib::Result replay =
      client.Send("POST", "/auth/signIn", nlohmann::json{{"provider", "platform"}, {"token", token}}.dump());
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->status, 401);
  EXPECT_NE(replay->body.find("used already"), std::string::npos) << replay->body;
  // The refused replay must not have opened a second session.
  EXPECT_EQ(_server.Server().SessionCount(), 1u);
  // Another token of the same account, made in the same second, is its own.
  EXPECT_FALSE(client.SignIn(sameSecond).empty());
  EXPECT_EQ(_server.Server().SessionCount(), 2u);
  // Used tokens stay used across a restart.
  _server.Stop();
  ASSERT_TRUE(_server.Start());
  // The old object still holds the port from before the restart.
  client = Client();
  EXPECT_TRUE(client.SignIn(token, &status).empty());
  EXPECT_EQ(status, 401);
}

TEST_F(DatabaseServerRules, AnAccountKeepsItsSixteenNewestSessions) {
  Requests client = Client();
  std::vector<std::string> sessions;
  // One more than the limit, so that the first session is pushed out.
  for (int i = 0; i < 17; ++i) {
    sessions.push_back(client.SignIn(Token("kim-01")));
    ASSERT_FALSE(sessions.back().empty()) << i;
  }
  std::string jo = client.SignIn(Token("jo-02"));
  // 16 left for kim-01 and 1 for jo-02: the limit counts per account, and jo-02's sign-in costs
  // kim-01 nothing.
  EXPECT_EQ(_server.Server().SessionCount(), 17u);
  EXPECT_EQ(client.Status("GET", "/db/Accounts_6/kim-01", "", sessions[0]), 401);
  for (size_t i = 1; i < sessions.size(); ++i)
    EXPECT_EQ(client.Status("GET", "/db/Accounts_6/kim-01", "", sessions[i]), 200) << i;
  EXPECT_EQ(client.Status("GET", "/db/Accounts_6/jo-02", "", jo), 200);
}

TEST_F(DatabaseServerRules, PathsAreLoggedOnOneLineWithControlCharactersEscaped) {
  Requests client = Client();
  // Decoded, this holds a line feed, text that looks like a log line of a successful sign-in, and
  // two zero bytes. Written raw, it would put a false line in the log.
  std::string forged = "/db/Accounts_6/x%0APOST%20/auth/signIn%20-%3E%20200%00%00";
  EXPECT_EQ(client.Status("GET", forged), 404);
  std::string longPath = "/db/Users_6/";
  for (int i = 0; i < 250; ++i) longPath += "%C3%A9";  // "é"
  EXPECT_EQ(client.Status("GET", longPath), 401);

  std::string log = _server.Log();
  EXPECT_EQ(log.find('\0'), std::string::npos);
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(log.substr(start, end - start));
  ASSERT_EQ(lines.size(), 2u) << log;
  EXPECT_EQ(lines[0], "GET /db/Accounts_6/x\\x0APOST /auth/signIn -> 200\\x00\\x00 -> 404");
  std::string cut = "GET /db/Users_6/";
  // The path is cut after 200 characters, not bytes: the 12 of "/db/Users_6/" leave room for 188
  // two-byte letters, so no letter is split in half.
  for (int i = 0; i < 200 - 12; ++i) cut += "\xC3\xA9";
  EXPECT_EQ(lines[1], cut + "... -> 401 (no valid session)");
}

TEST(DatabaseServerStart, TakesOverTheEarlierDatabaseFileAndKeepsItAside) {
  auto folder = std::make_shared<pdtest::TempFolder>();
  const std::string session(64, 'a');
  const std::string expired(64, 'b');
  int64_t now = SignedToken::NowUnixSeconds();
  // The earlier layout: values as text under table and key, and sessions under their hash with an
  // expiry in Unix seconds. One session is valid for another hour and one ended 5 seconds ago.
  nlohmann::json old = {{"nodes",
                         {{"Accounts_6", {{"kim-01", LinkObject(kProfileP).dump()}}},
                          {"Users_6", {{kProfileP, "kim's profile \xE2\x98\x95"}}}}},
                        {"sessions",
                         {{Sha256Hex(session),
                           {{"account", "kim-01"},
                            {"displayName", "Kim"},
                            {"provider", "platform"},
                            {"expiresAt", now + 3600}}},
                          {Sha256Hex(expired),
                           {{"account", "kim-01"},
                            {"displayName", "Kim"},
                            {"provider", "platform"},
                            {"expiresAt", now - 5}}}}}};
  const std::string oldText = old.dump(1, '\t');
  ASSERT_TRUE(engine::Files::WriteAtomic(folder->File("database.json"), oldText));
  // What a killed write of the earlier server left behind.
  ASSERT_TRUE(engine::Files::WriteAtomic(folder->File("database.json.4242-7.pdtmp"), oldText));

  // The second start runs on the folder the first one left. It must serve the same data without
  // the earlier file, which shows that the values were really stored.
  for (int start = 0; start < 2; ++start) {
    pdtest::CloudTestServer server(folder);
    ASSERT_TRUE(server.Start()) << start;
    Requests client(server.Server().Port());
    EXPECT_EQ(client.Read("/db/Accounts_6/kim-01", session).value_or(""), LinkObject(kProfileP).dump());
    EXPECT_EQ(client.Read(std::string("/db/Users_6/") + kProfileP, session).value_or(""),
              "kim's profile \xE2\x98\x95");
    // The expired session counts among the 2 taken over, yet it opens nothing.
    EXPECT_EQ(client.Status("GET", "/db/Accounts_6/kim-01", "", expired), 401);
    // Taken over once, with one line.
    size_t lines = 0;
    std::string log = server.Log();
    for (size_t at = 0; (at = log.find("Took over 2 values and 2 sessions", at)) != std::string::npos; ++at)
      ++lines;
    EXPECT_EQ(lines, start == 0 ? 1u : 0u) << log;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder->Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_FALSE(engine::Files::Exists(folder->File("database.json")));
  EXPECT_FALSE(engine::Files::Exists(folder->File("database.json.4242-7.pdtmp")));
  size_t aside = 0;
  for (const std::string& name : names) {
    // The name set aside has a part in the middle that the test does not know, so only its start
    // and end are compared.
    if (!name.starts_with("database.json.") || !name.ends_with(".migrated")) continue;
    ++aside;
    EXPECT_EQ(engine::Files::ReadText(folder->File(name)).value_or(""), oldText);
  }
  // Still one after two starts: the second found nothing to take over.
  EXPECT_EQ(aside, 1u);
}

TEST(DatabaseServerStart, AnUnreadableEarlierFileOrDatabaseKeepsItFromStarting) {
  for (const char* name : {"database.json", "database.sqlite"}) {
    // A new folder for each name, so that each start fails because of the one file under test.
    auto folder = std::make_shared<pdtest::TempFolder>();
    std::string junk = "{ not json, nor a database, just text of some length to read past a header";
    ASSERT_TRUE(engine::Files::WriteAtomic(folder->File(name), junk));
    pdtest::CloudTestServer server(folder);
    EXPECT_FALSE(server.Start()) << name;
    // A failed start must leave the file as it was, since it may hold the only copy of the data.
    EXPECT_EQ(engine::Files::ReadText(folder->File(name)).value_or(""), junk) << name;
  }
}

}  // namespace
