/*
 * Checks the lookups between style numbers, names and procedures, with fixed cases and over the
 * whole range 1 to kStyleCount. Number 0 has a name but no procedure, while the numbers tried
 * outside the table give an empty name or a null procedure. A name leads back to its own number
 * except where two styles share it; the search then gives the lower number.
 */
#include "transitions/StyleTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace transitions {
namespace {

TEST(StyleTableTest, NamesByNumber) {
  struct Case {
    int style;
    std::string_view name;
  };
  const Case cases[] = {{0, "Custom"},
                        {1, "Expand from right"},
                        {18, "Expand from bottom"},
                        {33, "Expand from bottom"},
                        {34, "Expand in from top"},
                        {76, "Unven shred from bottom"},
                        {118, "Fade"},
                        {134, "Push and sqeeze down"},
                        {145, "Rectangles apear from left and disapear to right"},
                        {171, "Random Bars Vertical"},
                        {172, ""},
                        {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(StyleName(c.style), c.name) << c.style;
}

TEST(StyleTableTest, EveryStyleHasANameAndOnlyTwoNamesRepeat) {
  std::set<std::string_view> seen;
  std::set<int> repeated;
  for (int style = 1; style <= kStyleCount; ++style) {
    const std::string_view name = StyleName(style);
    // Ends the test on an empty name, because front() below needs at least one character.
    ASSERT_FALSE(name.empty()) << style;
    EXPECT_EQ(name.front(), std::toupper(static_cast<unsigned char>(name.front()))) << style;
    // insert reports false for a name already seen, so the later number is recorded: 33 repeats
    // the name of 18, and 34 that of 25. The set holds views, so the names must stay in memory
    // until the loop ends.
    if (!seen.insert(name).second) repeated.insert(style);
  }
  EXPECT_EQ(repeated, (std::set<int>{33, 34}));
}

TEST(StyleTableTest, NameSearchIgnoresCaseAndTakesTheFirstMatch) {
  struct Case {
    std::string_view name;
    std::optional<int> style;
  };
  const Case cases[] = {{"Fade", 118},
                        {"fade", 118},
                        {"FADE", 118},
                        {"custom", 0},
                        {"Expand from bottom", 18},
                        {"expand in from top", 25},
                        {"push and SQEEZE up", 135},
                        {"Push and squeeze up", std::nullopt},
                        {"Zoom", std::nullopt},
                        {"Fade ", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(StyleByName(c.name), c.style) << c.name;
  for (int style = 1; style <= kStyleCount; ++style) {
    // The search answers 18 and 25 for these two names, so they cannot lead back to the number
    // they started from.
    if (style == 33 || style == 34) continue;
    EXPECT_EQ(StyleByName(StyleName(style)), style);
  }
}

TEST(StyleTableTest, ProceduresOnlyForStyleNumbers) {
  EXPECT_EQ(StyleProcedure(0), nullptr);
  EXPECT_EQ(StyleProcedure(172), nullptr);
  EXPECT_EQ(StyleProcedure(-3), nullptr);
  // Gathering the families checks that no two of them claim the same style.
  EXPECT_NO_THROW(StyleProcedure(1));
}

TEST(StyleTableTest, EveryStyleHasAProcedure) {
  for (int style = 1; style <= kStyleCount; ++style)
    EXPECT_NE(StyleProcedure(style), nullptr) << style << " " << StyleName(style);
}

}  // namespace
}  // namespace transitions
