#pragma once
// The app configuration: every host, address, identifier, token, key and limit
// of the deployment, kept out of code and out of logs. Not to be confused with
// the player's options (sound, music...) or with the game's downloaded
// configuration tables.
//
// Values are read in three layers, each overriding the one before:
//   1. the shipped defaults, "<data folder>/AppConfig.json";
//   2. the deployment's file, "<persistent folder>/AppConfig.json";
//   3. environment variables PANTRYDASH_<KEY>, the key written in upper snake
//      case: StorageHost -> PANTRYDASH_STORAGE_HOST,
//      HttpConnectTimeoutSeconds -> PANTRYDASH_HTTP_CONNECT_TIMEOUT_SECONDS.
// Both files are JSON objects of key -> text, number or bool. The shipped
// defaults name no host: the game then plays offline on its shipped data.
//
// Keys marked secret (tokens, API keys) never reach a log line: loading logs
// only which keys were set and where from, and Redact/RedactUrl strip secrets
// from texts and addresses before they are logged.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AppConfig {
 public:
  struct KeyInfo {
    std::string_view key;
    std::string_view defaultValue;
    bool secret;
  };

  // Cloud storage of configuration archives, bundles and bot avatars.
  static constexpr std::string_view kStorageHost = "StorageHost";      // host[:port], no scheme
  static constexpr std::string_view kStorageBucket = "StorageBucket";  // "pantry-dash"
  // Network time: any HTTPS address whose answer carries a "Date" header.
  static constexpr std::string_view kTimeUrl = "TimeUrl";
  // Spreadsheet web service (version check, direct configuration reads).
  static constexpr std::string_view kSheetsBaseAddress = "SheetsBaseAddress";  // scheme + host
  static constexpr std::string_view kSheetsSpreadsheetId = "SheetsSpreadsheetId";
  static constexpr std::string_view kSheetsApiKey = "SheetsApiKey";  // secret
  // Remote-config service.
  static constexpr std::string_view kRemoteConfigUrl = "RemoteConfigUrl";
  static constexpr std::string_view kRemoteConfigApiKey = "RemoteConfigApiKey";  // secret
  // Hosted realtime database and its sign-in.
  static constexpr std::string_view kDatabaseUrl = "DatabaseUrl";
  static constexpr std::string_view kDatabaseApiKey = "DatabaseApiKey";  // secret
  static constexpr std::string_view kSignInClientId = "SignInClientId";
  // Signs and verifies the credentials of the sign-in stand-ins (platform
  // account and social network) and of the database server's sign-in.
  static constexpr std::string_view kSignInTokenSecret = "SignInTokenSecret";  // secret
  // Social network: graph service host and application id.
  static constexpr std::string_view kGraphHost = "GraphHost";
  static constexpr std::string_view kSocialAppId = "SocialAppId";
  // Debug log upload (developer console).
  static constexpr std::string_view kLogUploadHost = "LogUploadHost";
  static constexpr std::string_view kLogUploadToken = "LogUploadToken";  // secret
  // Ads mediation and store.
  static constexpr std::string_view kAdsSdkKey = "AdsSdkKey";  // secret
  static constexpr std::string_view kAdsRewardedUnitId = "AdsRewardedUnitId";
  static constexpr std::string_view kAdsInterstitialUnitId = "AdsInterstitialUnitId";
  static constexpr std::string_view kStoreEnvironment = "StoreEnvironment";
  static constexpr std::string_view kStoreUseSimulated = "StoreUseSimulated";
  // HTTPS client.
  static constexpr std::string_view kHttpExtraCaFile = "HttpExtraCaFile";  // PEM file of extra authorities
  static constexpr std::string_view kHttpConnectTimeoutSeconds = "HttpConnectTimeoutSeconds";
  static constexpr std::string_view kHttpLowSpeedTimeSeconds = "HttpLowSpeedTimeSeconds";
  static constexpr std::string_view kHttpLowSpeedBytesPerSecond = "HttpLowSpeedBytesPerSecond";
  static constexpr std::string_view kHttpMaxBodyBytes = "HttpMaxBodyBytes";
  // Archives and downloaded pictures.
  static constexpr std::string_view kZipMaxEntryBytes = "ZipMaxEntryBytes";
  static constexpr std::string_view kImageMaxBytes = "ImageMaxBytes";
  static constexpr std::string_view kImageMaxSide = "ImageMaxSide";
  static constexpr std::string_view kImageMaxPixels = "ImageMaxPixels";
  // What the device reports where a desktop cannot measure it: network
  // reachability (a NetworkReachability name) and graphics memory (megabytes).
  static constexpr std::string_view kInternetReachability = "InternetReachability";
  static constexpr std::string_view kGraphicsMemoryMegabytes = "GraphicsMemoryMegabytes";

  static constexpr std::string_view kFileName = "AppConfig.json";
  static constexpr std::string_view kEnvironmentPrefix = "PANTRYDASH_";
  static constexpr std::string_view kRedacted = "***";

  // Reads an environment variable; nothing when unset.
  using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

  // Every known key with its built-in default (used when no file sets it).
  static std::span<const KeyInfo> Keys();
  static bool IsKnownKey(std::string_view key);
  static bool IsSecret(std::string_view key);
  // "StorageHost" -> "PANTRYDASH_STORAGE_HOST".
  static std::string EnvironmentName(std::string_view key);
  static std::optional<std::string> ReadEnvironment(const std::string& name);

  // Built-in defaults only.
  AppConfig();

  // The three layers; a missing file is skipped, a broken one is logged and
  // skipped (the other layers still apply).
  static AppConfig Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile,
                        const EnvironmentLookup& environment = ReadEnvironment);
  // Load() with the files in the data folder and the persistent folder.
  static AppConfig LoadFromFolders();

  // The process-wide configuration: loaded from the folders on first use
  // unless SetCurrent was called. Main thread.
  static const AppConfig& Current();
  static void SetCurrent(AppConfig config);
  static void ResetCurrent();  // tests: the next Current() loads again

  // Applies one layer: a JSON object text. Returns false (and logs) when it
  // is not a JSON object; unknown keys are logged and ignored.
  bool ApplyJson(std::string_view jsonText, std::string_view sourceName);
  void ApplyEnvironment(const EnvironmentLookup& environment);
  void Set(std::string_view key, std::string value);

  std::string GetString(std::string_view key) const;
  // Numbers and flags; a value that does not parse gives the fallback and
  // logs a warning (the value itself only when the key is not secret). A
  // number outside the 64-bit range (1e30, "inf", "nan") logs an error
  // naming the key and gives the fallback.
  int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  bool IsSet(std::string_view key) const { return !GetString(key).empty(); }
  // Where the value of a key came from: "default", a file path or an
  // environment variable name.
  std::string SourceOf(std::string_view key) const;

  // "https://" + StorageHost, or empty when no storage host is set.
  std::string StorageBaseAddress() const;

  // Replaces every secret value of this configuration found in `text`.
  std::string Redact(std::string_view text) const;
  // Replaces the values of query parameters that carry credentials ("key",
  // "api_key", "access_token", "token", "auth"...), and any user:password,
  // in an address. Also applies Redact.
  std::string RedactUrl(std::string_view url) const;
  // The query-parameter part alone, without any configuration at hand.
  static std::string RedactUrlQuery(std::string_view url);

 private:
  std::string QuotedForLog(std::string_view key, const std::string& value) const;

  struct Value {
    std::string text;
    std::string source;
  };
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
