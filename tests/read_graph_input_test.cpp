// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "core/read_graph_input.h"
#include "raises_fault.h"

namespace grafolin {
namespace {

// Runs rows of four typed fields through ReadGraphInput and checks its three ways of ending: a
// rejection carrying a message and a field, an accepted input holding numbers and the range's
// original texts, or an overflow fault that leaves as an exception. The first two come back as
// alternatives of one variant, so each test asserts which one it holds before taking it out.
const std::string kN = "Chybně zadaný údaj n";
const std::string kA = "Chybně zadaný údaj a";
const std::string kXmin = "Chybně zadaný údaj Xmin";
const std::string kXmax = "Chybně zadaný údaj Xmax";

GraphInputOrRejection Read(const char* n, const char* a, const char* Xmin, const char* Xmax) {
  return ReadGraphInput(n, a, Xmin, Xmax);
}

// An accepted range has ends that are exact opposites with the positive one last: -3 to 4, 3 to -3
// and -3 to 3.0000001 are all refused at Xmax. So is -0 to 0, which has opposite ends but no
// width.
TEST(ReadGraphInputTest, RejectsInOrderAndNamesTheFocus) {
  const struct {
    const char* n;
    const char* a;
    const char* Xmin;
    const char* Xmax;
    // Message and field are checked apart, because they can differ: a zero or malformed a gives
    // the message for a but the field N.
    InputRejection expected;
  } cases[] = {
      // The first bad field decides; later fields are not read, not even one that would fault.
      {"", "", "", "", {kN, InputField::N}},
      {"-1", "1e5000", "x", "x", {kN, InputField::N}},
      {"5 ", "1", "-3", "3", {kN, InputField::N}},
      {"$FFFFFFFF", "1", "-3", "3", {kN, InputField::N}},
      {"2", "0", "-3", "3", {kA, InputField::N}},
      {"2", "0.0", "-3", "3", {kA, InputField::N}},
      {"2", "-0", "-3", "3", {kA, InputField::N}},
      {"2", "1,5", "-3", "3", {kA, InputField::N}},
      {"2", "1e", "-3", "3", {kA, InputField::N}},
      {"2", "1", "abc", "1e5000", {kXmin, InputField::Xmin}},
      {"2", "1", "-3", "4", {kXmax, InputField::Xmax}},
      {"2", "1", "3", "-3", {kXmax, InputField::Xmax}},
      {"2", "1", "-3", "3.0000001", {kXmax, InputField::Xmax}},
      {"2", "1", ".", "0", {kXmax, InputField::Xmax}},
      {"2", "1", "-3", "", {kXmax, InputField::Xmax}},
      {"2", "1", "-0", "0", {kXmax, InputField::Xmax}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " | " << c.a << " | " << c.Xmin << " | " << c.Xmax);
    const GraphInputOrRejection result = Read(c.n, c.a, c.Xmin, c.Xmax);
    ASSERT_TRUE(std::holds_alternative<InputRejection>(result));
    EXPECT_EQ(std::get<InputRejection>(result), c.expected);
  }
}

TEST(ReadGraphInputTest, AcceptsAndKeepsTheRangeTextsAsTyped) {
  // An a of 1e5120 is accepted as infinity, while 1e5000 in the overflow test raises a fault.
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  const struct {
    const char* n;
    const char* a;
    const char* Xmin;
    const char* Xmax;
    std::int32_t expectedN;
    long double expectedA, expectedXmax;
  } cases[] = {
      {"2", "1", "-3", "3", 2, 1.0L, 3.0L},
      {" 5", "5.", "-3.0", "3.0", 5, 5.0L, 3.0L},
      {"0", ".5", "-0.1", "0.1", 0, 0.5L, 0.1L},
      {"$A", "-2", "-3", "+3", 10, -2.0L, 3.0L},
      {"007", "1e5120", "-1e2", "100", 7, kInf, 100.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " | " << c.a << " | " << c.Xmin << " | " << c.Xmax);
    const GraphInputOrRejection result = Read(c.n, c.a, c.Xmin, c.Xmax);
    ASSERT_TRUE(std::holds_alternative<GraphInput>(result));
    const GraphInput& g = std::get<GraphInput>(result);
    EXPECT_EQ(g.n, c.expectedN);
    // The literals through Extended, which rounds them to the 80-bit format where long double
    // is wider.
    EXPECT_EQ(g.a.Value(), Extended(c.expectedA).Value());
    EXPECT_EQ(g.Xmax.Value(), Extended(c.expectedXmax).Value());
    // The rows give no separate Xmin, since every accepted range is symmetric: -1e2 must equal
    // minus the 100 expected for Xmax.
    EXPECT_EQ(g.Xmin.Value(), -Extended(c.expectedXmax).Value());
    // The text has to survive unchanged, so -3.0 is not shortened to -3.
    EXPECT_EQ(g.XminText, c.Xmin);
    EXPECT_EQ(g.XmaxText, c.Xmax);
  }
}

TEST(ReadGraphInputTest, OutOfRangeRealRaisesOverflow) {
  // Each row has one real out of range, in a different field, with the fields before it valid so
  // that reading gets that far.
  for (const auto& fields : {std::array{"2", "1e5000", "-3", "3"},
                             {"2", "1", "-1e4933", "3"},
                             {"2", "1", "-3", "1e4933"}}) {
    EXPECT_TRUE(RaisesFault(FloatFaultKind::Overflow,
                            [&] { Read(fields[0], fields[1], fields[2], fields[3]); }))
        << fields[1] << " " << fields[2] << " " << fields[3];
  }
}

}  // namespace
}  // namespace grafolin
