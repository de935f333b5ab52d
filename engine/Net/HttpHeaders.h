#pragma once
// Header fields of a request or a response, in the order received. Names are
// compared ignoring ASCII letter case, so "date" finds "Date".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
 public:
  using Field = std::pair<std::string, std::string>;

  void Add(std::string name, std::string value);
  // Replaces every field of that name by one.
  void Set(std::string name, std::string value);
  void Remove(std::string_view name);
  void Clear() { _fields.clear(); }

  // The first field of that name.
  std::optional<std::string> Get(std::string_view name) const;
  std::vector<std::string> GetAll(std::string_view name) const;
  bool Contains(std::string_view name) const { return Get(name).has_value(); }

  const std::vector<Field>& Fields() const { return _fields; }
  size_t Count() const { return _fields.size(); }
  bool Empty() const { return _fields.empty(); }

  static bool NamesEqual(std::string_view a, std::string_view b);

 private:
  std::vector<Field> _fields;
};

}  // namespace engine
