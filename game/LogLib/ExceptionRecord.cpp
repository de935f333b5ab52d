/*
 * Copies an exception's type name and message into strings, so the record can outlive the
 * exception.
 */
#include "LogLib/ExceptionRecord.h"

#include "engine/Core/TypeNames.h"

namespace game {

ExceptionRecord ExceptionRecord::From(const std::exception& e) {
  return ExceptionRecord{engine::TypeNames::FullOfObject(e), e.what()};
}

std::string ExceptionRecord::ToString() const {
  // Without a type name the message stands alone, with no leading colon.
  if (typeName.empty()) return message;
  return typeName + ": " + message;
}

}  // namespace game
