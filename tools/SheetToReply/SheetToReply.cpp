// Writes the shipped configuration parts from the designers' sheets.
//
//   pd_sheet_to_reply <sheets folder> <output folder>
//
// Every sheet is one CSV file in the sheets folder, named after the sheet
// ("/" in a sheet name becomes "_"), its first line being row 1 and its
// first column column A. For each part the ranges of ConfigRanges are cut
// out of their sheets and written as the spreadsheet service replies:
// every cell a JSON text, trailing empty cells of a row dropped, empty rows
// inside a range kept as empty rows and trailing ones dropped, nothing past
// the range's last row and column, and no "values" for a range with no
// cell at all. A cell "=TODAY()", "=TODAY()+n" or "=TODAY()-n" becomes that
// date (M/d/yyyy, UTC), so calendars stay current from build to build.
// A part file is rewritten only when its text changes.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main/Config/ConfigRanges.h"

namespace {

using Row = std::vector<std::string>;
using Sheet = std::vector<Row>;

struct RangeRef {
  std::string sheet;
  int firstRow = 1, lastRow = 1;  // 1-based, inclusive
  int firstCol = 0, lastCol = 0;  // 0-based, inclusive
};

int ColumnIndex(const std::string& letters) {
  int index = 0;
  for (char c : letters) index = index * 26 + (c - 'A' + 1);
  return index - 1;
}

void ParseCell(const std::string& text, int& row, int& col) {
  size_t i = 0;
  while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') ++i;
  if (i == 0 || i == text.size()) throw std::runtime_error("bad cell reference " + text);
  col = ColumnIndex(text.substr(0, i));
  row = std::stoi(text.substr(i));
}

RangeRef ParseRange(const std::string& range) {
  RangeRef ref;
  size_t bang = range.rfind('!');
  size_t colon = range.find(':', bang);
  if (bang == std::string::npos || colon == std::string::npos) throw std::runtime_error("bad range " + range);
  ref.sheet = range.substr(0, bang);
  ParseCell(range.substr(bang + 1, colon - bang - 1), ref.firstRow, ref.firstCol);
  ParseCell(range.substr(colon + 1), ref.lastRow, ref.lastCol);
  return ref;
}

std::string TodayPlus(int days) {
  using namespace std::chrono;
  auto today = floor<std::chrono::days>(system_clock::now()) + std::chrono::days(days);
  year_month_day ymd{today};
  return std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
         std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
         std::to_string(static_cast<int>(ymd.year()));
}

std::string Evaluate(const std::string& cell) {
  static const std::string kToday = "=TODAY()";
  if (cell.compare(0, kToday.size(), kToday) != 0) return cell;
  std::string rest = cell.substr(kToday.size());
  if (rest.empty()) return TodayPlus(0);
  if ((rest[0] == '+' || rest[0] == '-') && rest.size() > 1) {
    int days = std::stoi(rest.substr(1));
    return TodayPlus(rest[0] == '-' ? -days : days);
  }
  throw std::runtime_error("unsupported formula " + cell);
}

// RFC 4180: commas, double quotes around cells that hold commas, quotes or
// line breaks, doubled quotes inside them.
Sheet ReadCsv(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  Sheet sheet;
  Row row;
  std::string cell;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell.push_back(c);
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      row.push_back(Evaluate(cell));
      cell.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (any || !cell.empty()) row.push_back(Evaluate(cell));
      sheet.push_back(std::move(row));
      row.clear();
      cell.clear();
      any = false;
    } else {
      cell.push_back(c);
      any = true;
    }
  }
  if (quoted) throw std::runtime_error(path + ": a quoted cell is not closed");
  if (any || !cell.empty()) {
    row.push_back(Evaluate(cell));
    sheet.push_back(std::move(row));
  }
  return sheet;
}

std::string SheetFile(std::string sheet) {
  for (char& c : sheet)
    if (c == '/') c = '_';
  return sheet + ".csv";
}

std::string QuotedRange(const std::string& range) {
  size_t bang = range.rfind('!');
  std::string sheet = range.substr(0, bang);
  bool plain = true;
  for (char c : sheet) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  return plain ? range : "'" + sheet + "'" + range.substr(bang);
}

nlohmann::ordered_json CutRange(const std::string& range, const std::string& sheetsFolder,
                                std::map<std::string, Sheet>& sheets) {
  RangeRef ref = ParseRange(range);
  auto it = sheets.find(ref.sheet);
  if (it == sheets.end())
    it = sheets.emplace(ref.sheet, ReadCsv(sheetsFolder + "/" + SheetFile(ref.sheet))).first;
  const Sheet& sheet = it->second;
  std::vector<Row> rows;
  for (int r = ref.firstRow; r <= ref.lastRow && r - 1 < static_cast<int>(sheet.size()); ++r) {
    const Row& source = sheet[static_cast<size_t>(r - 1)];
    Row cut;
    for (int c = ref.firstCol; c <= ref.lastCol && c < static_cast<int>(source.size()); ++c) {
      cut.push_back(source[static_cast<size_t>(c)]);
    }
    while (!cut.empty() && cut.back().empty()) cut.pop_back();
    rows.push_back(std::move(cut));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  nlohmann::ordered_json out;
  out["range"] = QuotedRange(range);
  out["majorDimension"] = "ROWS";
  if (!rows.empty()) out["values"] = rows;
  return out;
}

bool WriteIfChanged(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream old;
      old << in.rdbuf();
      if (old.str() == text) return false;
    }
  }
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temp);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + temp);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace " + path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pd_sheet_to_reply <sheets folder> <output folder>\n";
    return 2;
  }
  try {
    std::string sheetsFolder = argv[1], outFolder = argv[2];
    std::filesystem::create_directories(outFolder);
    std::map<std::string, Sheet> sheets;
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) {
      std::string asset(game::ConfigRanges::AssetName(part));
      nlohmann::ordered_json reply;
      reply["spreadsheetId"] = "pantrydash-" + asset;
      reply["valueRanges"] = nlohmann::ordered_json::array();
      for (const std::string& range : game::ConfigRanges::Of(part)) {
        reply["valueRanges"].push_back(CutRange(range, sheetsFolder, sheets));
      }
      if (WriteIfChanged(outFolder + "/" + asset + ".json", reply.dump())) {
        std::cout << "wrote " << outFolder << "/" << asset << ".json\n";
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "pd_sheet_to_reply: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
