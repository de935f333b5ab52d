#include "engine/AppConfig/AppConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/LogLines.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetTestSupport.h"

namespace {

using engine::AppConfig;

AppConfig::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(AppConfiguration, PersistentFileOverridesShippedAndEnvironmentOverridesBoth) {
  pdtest::TempFolder folder;
  Write(folder.File("shipped.json"), R"({"StorageHost": "shipped.example", "TimeUrl": "https://time.shipped",
                                        "HttpConnectTimeoutSeconds": 7})");
  Write(folder.File("persistent.json"), R"({"StorageHost": "persistent.example", "HttpMaxBodyBytes": 1234})");
  struct Case {
    std::map<std::string, std::string> environment;
    std::string storageHost;
    std::string source;
  };
  const Case cases[] = {
      {{}, "persistent.example", folder.File("persistent.json")},
      {{{"PANTRYDASH_STORAGE_HOST", "env.example"}}, "env.example", "PANTRYDASH_STORAGE_HOST"},
  };
  for (const Case& c : cases) {
    AppConfig config = AppConfig::Load(folder.File("shipped.json"), folder.File("persistent.json"),
                                       Environment(c.environment));
    EXPECT_EQ(config.GetString(AppConfig::kStorageHost), c.storageHost);
    EXPECT_EQ(config.SourceOf(AppConfig::kStorageHost), c.source);
    EXPECT_EQ(config.GetString(AppConfig::kTimeUrl), "https://time.shipped");  // only shipped sets it
    EXPECT_EQ(config.GetInt(AppConfig::kHttpConnectTimeoutSeconds), 7);
    EXPECT_EQ(config.GetInt(AppConfig::kHttpMaxBodyBytes), 1234);
    EXPECT_EQ(config.GetString(AppConfig::kStorageBucket), "pantry-dash");  // built-in default
    EXPECT_EQ(config.StorageBaseAddress(), "https://" + c.storageHost);
  }
}

TEST(AppConfiguration, BrokenOrMissingFilesLeaveTheOtherLayers) {
  pdtest::TempFolder folder;
  Write(folder.File("shipped.json"), R"({"TimeUrl": "https://time.shipped", "NoSuchKey": 1})");
  Write(folder.File("persistent.json"), "{ not json");
  pdtest::ConsoleCapture capture;
  AppConfig config =
      AppConfig::Load(folder.File("shipped.json"), folder.File("persistent.json"), Environment({}));
  EXPECT_EQ(config.GetString(AppConfig::kTimeUrl), "https://time.shipped");
  EXPECT_NE(capture.All().find("NoSuchKey"), std::string::npos);
  EXPECT_NE(capture.All().find("persistent.json"), std::string::npos);

  AppConfig none = AppConfig::Load(folder.File("absent1.json"), folder.File("absent2.json"), Environment({}));
  EXPECT_EQ(none.GetString(AppConfig::kTimeUrl), "");
  EXPECT_EQ(none.GetInt(AppConfig::kHttpLowSpeedTimeSeconds), 30);
}

TEST(AppConfiguration, EnvironmentNames) {
  const std::pair<std::string_view, const char*> cases[] = {
      {AppConfig::kStorageHost, "PANTRYDASH_STORAGE_HOST"},
      {AppConfig::kHttpConnectTimeoutSeconds, "PANTRYDASH_HTTP_CONNECT_TIMEOUT_SECONDS"},
      {AppConfig::kSheetsApiKey, "PANTRYDASH_SHEETS_API_KEY"},
      {AppConfig::kHttpExtraCaFile, "PANTRYDASH_HTTP_EXTRA_CA_FILE"},
      {AppConfig::kTimeUrl, "PANTRYDASH_TIME_URL"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(AppConfig::EnvironmentName(key), name);
  // No key may collide with the folder variables of the engine.
  for (const auto& info : AppConfig::Keys()) {
    std::string name = AppConfig::EnvironmentName(info.key);
    EXPECT_NE(name, "PANTRYDASH_DATA");
    EXPECT_NE(name, "PANTRYDASH_PERSISTENT");
  }
}

TEST(AppConfiguration, ShippedDefaultsNameEveryKeyAndNoHost) {
  std::string path = std::string(PD_SOURCE_DIR) + "/data/AppConfig.json";
  std::optional<std::string> text = engine::Files::ReadText(path);
  ASSERT_TRUE(text.has_value());
  pdtest::ConsoleCapture capture;
  AppConfig config;
  ASSERT_TRUE(config.ApplyJson(*text, path));
  EXPECT_EQ(capture.Count(), 0u) << capture.All();
  for (const auto& info : AppConfig::Keys()) {
    EXPECT_NE(text->find("\"" + std::string(info.key) + "\""), std::string::npos) << info.key;
    EXPECT_EQ(config.GetString(info.key), std::string(info.defaultValue)) << info.key;
  }
  for (std::string_view key : {AppConfig::kStorageHost, AppConfig::kTimeUrl, AppConfig::kSheetsBaseAddress,
                               AppConfig::kRemoteConfigUrl, AppConfig::kDatabaseUrl, AppConfig::kGraphHost,
                               AppConfig::kLogUploadHost}) {
    EXPECT_FALSE(config.IsSet(key)) << key;
  }
}

TEST(AppConfiguration, RedactsCredentialsInAddresses) {
  AppConfig config;
  config.Set(AppConfig::kSheetsApiKey, "AIzaSecretValue");
  const std::pair<const char*, const char*> cases[] = {
      {"https://sheets.test/v4/spreadsheets/ID/values/Versions!A1?key=AIzaSecretValue",
       "https://sheets.test/v4/spreadsheets/ID/values/Versions!A1?key=***"},
      {"https://graph.test/1/picture?type=normal&width=150&access_token=abc123#frag",
       "https://graph.test/1/picture?type=normal&width=150&access_token=***#frag"},
      {"https://user:pass@host.test/path?x=1", "https://***@host.test/path?x=1"},
      {"https://host.test/AIzaSecretValue/file", "https://host.test/***/file"},
      {"https://host.test/plain?page=2", "https://host.test/plain?page=2"},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(config.RedactUrl(url), expected) << url;
}

TEST(AppConfiguration, WholeNumbersOutsideTheRangeAreAnErrorAndTheFallback) {
  struct Case {
    const char* text;
    int64_t expected;
    bool error;
  };
  const Case cases[] = {
      {"15", 15, false},
      {"15.0", 15, false},
      {"-9223372036854775808", INT64_MIN, false},
      {"9223372036854775807", INT64_MAX, false},
      {"9223372036854775808", 5, true},
      {"9223372036854775808.0", 5, true},
      {"-9.3e18", 5, true},
      {"1e30", 5, true},
      {"1e999", 5, true},
      {"inf", 5, true},
      {"-inf", 5, true},
      {"nan", 5, true},
      {"1.5", 5, false},
      {"many", 5, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    {
      coretest::LogLines logged(engine::LogType::Error);
      AppConfig config;
      config.Set(AppConfig::kHttpMaxBodyBytes, c.text);
      EXPECT_EQ(config.GetInt(AppConfig::kHttpMaxBodyBytes, 5), c.expected) << c.text;
      errors = logged.lines;
    }
    ASSERT_EQ(errors.size(), c.error ? 1u : 0u) << c.text;
    if (c.error) {
      EXPECT_NE(errors[0].find("HttpMaxBodyBytes"), std::string::npos) << errors[0];
    }
  }
}

TEST(AppConfiguration, SecretTokenNeverReachesTheLog) {
  const std::string token = "tok-7f3a9c-SECRET";
  pdtest::TempFolder folder;
  // The secret also appears where a number is expected, and in an address.
  Write(folder.File("persistent.json"), R"({"SheetsApiKey": ")" + token + R"(", "LogUploadToken": "x"})");
  pdtest::ConsoleCapture capture;
  AppConfig config = AppConfig::Load(
      "", folder.File("persistent.json"),
      Environment({{"PANTRYDASH_LOG_UPLOAD_TOKEN", token}, {"PANTRYDASH_HTTP_MAX_BODY_BYTES", token}}));
  EXPECT_EQ(config.GetString(AppConfig::kLogUploadToken), token);
  EXPECT_EQ(config.GetInt(AppConfig::kHttpMaxBodyBytes, 5), 5);  // logs a warning about the bad value
  EXPECT_EQ(config.GetInt(AppConfig::kLogUploadToken, 1), 1);    // a secret that is no number: not quoted

  pdtest::TestCertificates certs;
  pdtest::TestHttpsServer server(certs);
  server.Server().Get("/values", [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
  server.Start();
  pdtest::MainThreadPump pump;
  engine::HttpClientOptions options = engine::HttpClientOptions::FromAppConfig(config);
  options.extraCaFile = certs.CaFile();
  options.dispatcher = pump.Dispatcher();
  engine::HttpClient client(options);
  std::optional<engine::HttpResponse> result;
  engine::HttpRequest request = engine::HttpRequest::Get(server.Url("/values?key=" + token));
  request.headers.Add("Authorization", "Bearer " + token);
  client.Send(std::move(request), [&](engine::HttpResponse r) { result = std::move(r); });
  ASSERT_TRUE(pump.PumpUntil([&] { return result.has_value(); }));
  engine::Console::Warning(result->Describe());
  std::optional<engine::HttpResponse> refused;
  client.Get("https://127.0.0.1:" + std::to_string(pdtest::ClosedPort()) + "/?access_token=" + token,
             [&](engine::HttpResponse r) { refused = std::move(r); });
  ASSERT_TRUE(pump.PumpUntil([&] { return refused.has_value(); }));
  engine::Console::Warning(refused->Describe());

  std::string log = capture.All();
  EXPECT_NE(log.find("403"), std::string::npos) << log;
  EXPECT_NE(log.find(AppConfig::kHttpMaxBodyBytes), std::string::npos) << log;
  EXPECT_EQ(log.find(token), std::string::npos) << log;
  EXPECT_EQ(log.find("7f3a9c"), std::string::npos) << log;
}

}  // namespace
