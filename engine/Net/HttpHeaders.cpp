/*
 * Keeps fields in one flat list, so a name may occur several times; lookups scan it from the front
 * through NamesEqual, which is why Get returns the earliest match.
 */
#include "engine/Net/HttpHeaders.h"

#include <algorithm>

namespace engine {

namespace {
// Changes A to Z only and leaves other bytes alone, whatever the locale.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

void HttpHeaders::Add(std::string name, std::string value) {
  _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value) {
  // The name is read here before the next line moves it away. A replaced field loses its old place
  // and goes to the end.
  Remove(name);
  Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
  std::erase_if(_fields, [&](const Field& field) { return NamesEqual(field.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  for (const Field& field : _fields) {
    if (NamesEqual(field.first, name)) return field.second;
  }
  return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
  std::vector<std::string> values;
  for (const Field& field : _fields) {
    if (NamesEqual(field.first, name)) values.push_back(field.second);
  }
  return values;
}

}  // namespace engine
