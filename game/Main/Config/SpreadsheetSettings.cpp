/*
 * Copies the spreadsheet settings out of the current app configuration without checking them; an
 * empty address or id later keeps SpreadsheetRequestAction from sending.
 */
#include "Main/Config/SpreadsheetSettings.h"

#include "engine/AppConfig/AppConfig.h"

namespace game {

SpreadsheetSettings SpreadsheetSettings::FromAppConfig() {
  const engine::AppConfig& app = engine::AppConfig::Current();
  SpreadsheetSettings settings;
  settings.baseAddress = app.GetString(engine::AppConfig::kSheetsBaseAddress);
  settings.spreadsheetId = app.GetString(engine::AppConfig::kSheetsSpreadsheetId);
  settings.apiKey = app.GetString(engine::AppConfig::kSheetsApiKey);
  return settings;
}

}  // namespace game
