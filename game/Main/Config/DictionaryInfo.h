#pragma once
// One localisation key with its words in one language.
#include <string>

namespace game {

struct DictionaryInfo {
  std::string Key;
  std::string Words;

  static DictionaryInfo Parse(std::string valuesKey, std::string valuesWords) {
    return DictionaryInfo{std::move(valuesKey), std::move(valuesWords)};
  }
};

}  // namespace game
