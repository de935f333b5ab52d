#pragma once
// Keeps only warnings, errors and exceptions (and the console's lines).
#include "LogLib/ThreadLogger.h"

namespace game {

class ProductionThreadLogger : public ThreadLogger {
 public:
  static constexpr size_t kProductionLimit = 1000;
  ProductionThreadLogger() : ThreadLogger(kProductionLimit) {}

  void Info(const LogArgs*) override {}
  void Info(engine::EnumValue, std::string_view) override {}
  void Info(engine::EnumValue, const engine::Object*, std::string_view) override {}
  void NotImplementedException() override {}
  void NotImplementedException(std::string_view) override {}
};

}  // namespace game
