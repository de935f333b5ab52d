/*
 * Checks how StringUtil splits text and how it parses and prints numbers, with '.' for decimals
 * and ',' for thousands whatever the locale. Tables hold the accepted inputs with their values,
 * and a separate list holds texts that must throw. The last test repeats the number checks under a
 * locale that swaps the two signs; its fixture changes process-wide state and puts it back
 * afterwards.
 */
#include "Main/Utils/StringUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using game::StringUtil;

TEST(StringUtilSplit, KeepsEmptyPieces) {
  // Two separators in a row and one at the end each leave an empty piece, so three separators give
  // four pieces.
  EXPECT_EQ(StringUtil::Split("a;;b;", ";"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(StringUtil::Split("1::2::3", "::"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(StringUtil::Split("", ","), (std::vector<std::string>{""}));
  EXPECT_EQ(StringUtil::Split("abc", ""), (std::vector<std::string>{"abc"}));
}

TEST(StringUtilSplitByStartEnd, Table) {
  struct Case {
    const char* text;
    const char* start;
    const char* end;
    const char* expected;
  };
  // A marker that is not found leaves its side uncut: without an end marker the text runs on to
  // its end, without a start marker it begins at the first character, and without both it comes
  // back whole.
  const Case cases[] = {
      {"plain text", "[", "]", "plain text"},
      {"a[b]c", "[", "]", "b"},
      {"x[1[2]3]", "[", "]", "2"},  // after the last start, before the first end
      {"head>tail", ">", "]", "tail"},
      {"head]tail", "[", "]", "head"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringUtil::SplitStringByStartEnd(c.text, c.start, c.end), c.expected) << c.text;
  }
}

TEST(StringUtilParseFloat, EnUsTable) {
  struct Case {
    const char* text;
    // Held as a double and narrowed to float for the comparison. 1e39 is beyond the largest float,
    // about 3.4e38, so infinity is expected, and 1e-50 is too small for a float and becomes 0.
    double expected;
  };
  const Case cases[] = {
      {"0", 0.0},
      {"1.5", 1.5},
      {"-2.25", -2.25},
      {"+3", 3.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1,234.5", 1234.5},
      {"1,000,000", 1000000.0},
      {"  7.25 ", 7.25},
      {"1e3", 1000.0},
      {"2.5E-2", 0.025},
      {"-0.001", -0.001},
      {"1e39", std::numeric_limits<double>::infinity()},
      {"1e-50", 0.0},
  };
  for (const auto& c : cases) {
    const float v = StringUtil::ParseFloat(std::string_view(c.text));
    EXPECT_EQ(v, static_cast<float>(c.expected)) << c.text;
  }
  EXPECT_DOUBLE_EQ(StringUtil::ParseDouble("0.1"), 0.1);
}

TEST(StringUtilParseFloat, AbsentIsZeroMalformedThrows) {
  // An absent text gives 0, while a text that is present but malformed throws.
  EXPECT_EQ(StringUtil::ParseFloat(std::nullopt), 0.0f);
  // The text 1,5x fails because of its x and not its comma: 1,5 alone is read as 15 in the locale
  // test below.
  for (const char* bad : {"", " ", "abc", "1.2.3", "1,5x", ",5", "1e", "1 2", "--1", "0x10", "1.5f"}) {
    EXPECT_THROW(StringUtil::ParseFloat(std::string_view(bad)), std::invalid_argument) << bad;
  }
}

TEST(StringUtilFormat, EnUsTable) {
  EXPECT_EQ(StringUtil::FormatFloat(1.5f), "1.5");
  // 0.1f is not exactly 0.1. Widened to a double it would print as 0.10000000149011612, so the
  // digits have to be chosen for float precision.
  EXPECT_EQ(StringUtil::FormatFloat(0.1f), "0.1");
  EXPECT_EQ(StringUtil::FormatFloat(-0.25f), "-0.25");
  EXPECT_EQ(StringUtil::FormatFloat(24.0f), "24");
  EXPECT_EQ(StringUtil::FormatFloat(1234567.0f), "1234567");
  // Plain notation still holds at 0.0001; one step smaller switches to an exponent with a capital
  // E and two digits.
  EXPECT_EQ(StringUtil::FormatDouble(0.0001), "0.0001");
  EXPECT_EQ(StringUtil::FormatDouble(0.00001), "1E-05");
  EXPECT_EQ(StringUtil::FormatDouble(1e20), "1E+20");
  EXPECT_EQ(StringUtil::FormatDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(StringUtil::FormatFixed(1.5, 2), "1.50");
  EXPECT_EQ(StringUtil::FormatFixed(2.0, 0), "2");
}

// A German process locale (',' as decimal point) must not change anything.
class StringUtilGermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = std::locale();
    // A null name only queries the C locale. The text is copied into a string because a later
    // setlocale call may overwrite the buffer it points to.
    _previousC = std::setlocale(LC_ALL, nullptr);
    // The name of the German locale differs between systems and it may not be installed.
    // std::locale throws runtime_error for an unknown name, and the loop then tries the next one.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      try {
        std::locale::global(std::locale(name));  // also sets the C locale
        _named = true;
        break;
      } catch (const std::runtime_error&) {
      }
    }
    // The fallback replaces only the number punctuation of the classic locale. The new locale owns
    // the facet by reference count, so nothing deletes it here.
    if (!_named) std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  }
  void TearDown() override {
    std::locale::global(_previous);
    // Comes last because setting the global C++ locale can change the C locale too.
    std::setlocale(LC_ALL, _previousC.c_str());
  }

  struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // An octal escape for the byte value 3, meaning groups of three digits; the character '3'
    // would mean groups of 51.
    std::string do_grouping() const override { return "\3"; }
  };

  std::locale _previous;
  std::string _previousC;
  bool _named = false;
};

TEST_F(StringUtilGermanLocale, ParsesAndPrintsEnUs) {
  // The locale really is in effect for the process's own number handling.
  std::ostringstream os;
  os << 1.5;
  EXPECT_EQ(os.str(), "1,5");

  EXPECT_EQ(StringUtil::ParseFloat(std::string_view("1.5")), 1.5f);
  EXPECT_EQ(StringUtil::ParseFloat(std::string_view("1,234.75")), 1234.75f);
  EXPECT_THROW(StringUtil::ParseFloat(std::string_view("1,5x")), std::invalid_argument);
  EXPECT_EQ(StringUtil::ParseFloat(std::string_view("1,5")), 15.0f);  // comma is a thousands separator
  EXPECT_EQ(StringUtil::FormatFloat(1.5f), "1.5");
  EXPECT_EQ(StringUtil::FormatDouble(-1234.125), "-1234.125");
  EXPECT_EQ(StringUtil::FormatFixed(0.5, 1), "0.5");
}

}  // namespace
