/*
 * Fills a set of client options from an app configuration, with a fallback passed for each number.
 */
#include "engine/Net/HttpClientOptions.h"

#include "engine/AppConfig/AppConfig.h"

namespace engine {

HttpClientOptions HttpClientOptions::FromAppConfig(const AppConfig& config) {
  HttpClientOptions options;
  options.connectTimeoutSeconds = config.GetDouble(AppConfig::kHttpConnectTimeoutSeconds, 15);
  options.lowSpeedTimeSeconds = static_cast<long>(config.GetInt(AppConfig::kHttpLowSpeedTimeSeconds, 30));
  options.lowSpeedBytesPerSecond =
      static_cast<long>(config.GetInt(AppConfig::kHttpLowSpeedBytesPerSecond, 1));
  int64_t maxBody = config.GetInt(AppConfig::kHttpMaxBodyBytes, static_cast<int64_t>(options.maxBodyBytes));
  // Zero or a negative number keeps the limit already in options.
  if (maxBody > 0) options.maxBodyBytes = static_cast<size_t>(maxBody);
  options.extraCaFile = config.GetString(AppConfig::kHttpExtraCaFile);
  // The lambda owns a copy of the configuration, so the redactor can outlive the caller's object.
  options.redactor = [copy = config](std::string_view text) { return copy.RedactUrl(text); };
  return options;
}

}  // namespace engine
