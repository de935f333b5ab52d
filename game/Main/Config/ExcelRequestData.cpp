/*
 * Turns the JSON text of a spreadsheet reply into rows of cell texts and writes such data back as
 * JSON. Parse() lets the library's reader drive ReplySax, whose _state follows the nesting: root
 * object, list of ranges, one range, its rows, one row. A key() call picks where the next value
 * goes, and Scalar() stores it. A callback that returns false stops the reader, and Parse() then
 * throws ConfigParseError with the stored message.
 */
#include "Main/Config/ExcelRequestData.h"

#include <nlohmann/json.hpp>

#include "Main/Config/ConfigParseError.h"

namespace game {
namespace {

// Builds the reply while the JSON reader walks the text.
class ReplySax : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit ReplySax(ExcelRequestData& out) : _out(out) {}

  const std::string& Error() const { return _error; }

  // Cells are kept as text whatever their JSON type; a null cell becomes an empty text, which
  // holds the columns after it in place.
  bool null() override { return Scalar(std::string()); }
  bool boolean(bool value) override { return Scalar(value ? "TRUE" : "FALSE"); }
  bool number_integer(number_integer_t value) override { return Scalar(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
  // Takes the text from the source and not the parsed double, so 0.10 stays 0.10 with no rounding.
  bool number_float(number_float_t, const string_t& text) override { return Scalar(text); }
  bool string(string_t& value) override { return Scalar(std::move(value)); }
  bool binary(binary_t&) override { return Fail("binary value"); }

  bool start_object(std::size_t) override {
    if (_skip > 0 || _pendingSkip) return Skip(+1);
    switch (_state) {
      case State::Start:
        _state = State::Root;
        return true;
      case State::Ranges:
        _out.valueRanges.emplace_back();
        _state = State::Range;
        return true;
      default:
        return Fail("unexpected object");
    }
  }
  bool end_object() override {
    if (_skip > 0) return Skip(-1);
    switch (_state) {
      case State::Root:
        _state = State::Done;
        return true;
      case State::Range:
        _state = State::Ranges;
        return true;
      default:
        return Fail("unexpected end of object");
    }
  }
  bool start_array(std::size_t) override {
    if (_skip > 0 || _pendingSkip) return Skip(+1);
    switch (_state) {
      case State::RootRanges:
        _state = State::Ranges;
        return true;
      case State::RangeValues:
        // An empty list gives values that are present but hold no rows, unlike null, which leaves
        // the optional unset.
        _out.valueRanges.back().values.emplace();
        _state = State::Rows;
        return true;
      case State::Rows:
        _out.valueRanges.back().values->emplace_back();
        _state = State::Row;
        return true;
      default:
        return Fail("unexpected array");
    }
  }
  bool end_array() override {
    if (_skip > 0) return Skip(-1);
    switch (_state) {
      case State::Ranges:
        _state = State::Root;
        return true;
      case State::Rows:
        _state = State::Range;
        return true;
      case State::Row:
        _state = State::Rows;
        return true;
      default:
        return Fail("unexpected end of array");
    }
  }
  bool key(string_t& name) override {
    if (_skip > 0) return true;
    if (_state == State::Root) {
      if (name == "spreadsheetId") {
        _target = &_out.spreadsheetId;
      } else if (name == "valueRanges") {
        _state = State::RootRanges;
      } else {
        _pendingSkip = true;
      }
      return true;
    }
    if (_state == State::Range) {
      auto& range = _out.valueRanges.back();
      if (name == "range") {
        _target = &range.range;
      } else if (name == "majorDimension") {
        _target = &range.majorDimension;
      } else if (name == "values") {
        _state = State::RangeValues;
      } else {
        _pendingSkip = true;
      }
      return true;
    }
    return Fail("unexpected member");
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    _error = "the reply is not valid JSON at byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }

 private:
  // RootRanges and RangeValues stand for the moment after the key and before its array opens; a
  // null there steps back to the enclosing object.
  enum class State { Start, Root, RootRanges, Ranges, Range, RangeValues, Rows, Row, Done };

  // Counts the open containers below an ignored member. For the value {"a":[1]} the depth goes 1,
  // 2, 1, 0, and key() and Scalar() drop what they get while it is above 0.
  bool Skip(int delta) {
    _pendingSkip = false;
    _skip += delta;
    return true;
  }
  bool Scalar(std::string value) {
    if (_skip > 0) return true;
    // An ignored member with a plain value ends here, without the depth changing.
    if (_pendingSkip) {
      _pendingSkip = false;
      return true;
    }
    if (_target) {
      *_target = std::move(value);
      // Cleared at once because the target may lie inside an element of valueRanges, which a later
      // emplace_back() can move.
      _target = nullptr;
      return true;
    }
    if (_state == State::Row) {
      _out.valueRanges.back().values->back().push_back(std::move(value));
      return true;
    }
    if (_state == State::RangeValues && value.empty()) {  // "values": null
      _state = State::Range;
      return true;
    }
    if (_state == State::RootRanges && value.empty()) {  // "valueRanges": null
      _state = State::Root;
      return true;
    }
    return Fail("unexpected value");
  }
  bool Fail(const std::string& what) {
    _error = "the reply is not a spreadsheet reply (" + what + ")";
    return false;
  }

  ExcelRequestData& _out;
  State _state = State::Start;
  std::string* _target = nullptr;
  bool _pendingSkip = false;
  int _skip = 0;
  std::string _error;
};

}  // namespace

ExcelRequestData ExcelRequestData::Parse(std::string_view json) {
  ExcelRequestData data;
  ReplySax sax(data);
  // sax_parse is strict by default, so text left after the closing brace of the reply is an error
  // as well.
  bool ok = nlohmann::json::sax_parse(json.begin(), json.end(), &sax);
  if (!ok) throw ConfigParseError(sax.Error().empty() ? "the reply could not be read" : sax.Error());
  return data;
}

std::string ExcelRequestData::ToJson() const {
  nlohmann::ordered_json doc;
  doc["spreadsheetId"] = spreadsheetId;
  doc["valueRanges"] = nlohmann::ordered_json::array();
  for (const auto& range : valueRanges) {
    nlohmann::ordered_json r;
    r["range"] = range.range;
    r["majorDimension"] = range.majorDimension;
    // Unset values are left out, so parsing the result gives an unset optional again and not an
    // empty list.
    if (range.values) r["values"] = *range.values;
    doc["valueRanges"].push_back(std::move(r));
  }
  return doc.dump();
}

}  // namespace game
