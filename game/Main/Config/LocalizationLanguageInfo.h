#pragma once
// One language of the localisation sheet: its name as the header cell holds it
// and one entry per key row.
#include <string>
#include <vector>

#include "Main/Config/DictionaryInfo.h"

namespace game {

struct LocalizationLanguageInfo {
  std::string Language;
  std::vector<game::DictionaryInfo> DictionaryInfo;

  static LocalizationLanguageInfo ParseLanguage(std::string values, std::vector<game::DictionaryInfo> info) {
    return LocalizationLanguageInfo{std::move(values), std::move(info)};
  }
};

}  // namespace game
