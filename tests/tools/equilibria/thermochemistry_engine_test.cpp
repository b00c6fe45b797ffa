// The Thermochemistry tool's computation without its window: the decimals cut of a "%f" text
// that Cal --> J (and the cell potential of the Electrochemistry tool) keep, and the
// conversion of values too large for a fixed-width field.
#include <gtest/gtest.h>

#include "tools/equilibria/thermochemistry.h"

namespace {

TEST(ThermochemistryEngine, CutDecimalsCutsAndNeverRounds) {
    struct Case {
        const char* fixed;
        int decimals;
        const char* cut;
    } cases[] = {
        {"-1647.547668", 2, "-1647.54"}, {"50.241600", 0, "50."},      {"-393.559200", -1, "-393"},
        {"0.516889", 7, "0.516889"},     {"0.750000", 2, "0.75"},      {"101.500000", 2, "101.50"},
        {"12", 3, "12"},                 {"", 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CutDecimals(c.fixed, c.decimals), c.cut) << c.fixed << " " << c.decimals;
}

// A value without a point keeps its whole part however long it is; text that is no number
// converts as 0, as the text-to-number conversion reads it.
TEST(ThermochemistryEngine, CaloriesToJoulesKeepsTheWholePart) {
    struct Case {
        const char* typed;
        const char* joules;
    } cases[] = {
        {"1E+20", "418680000000000000000"}, {"-2.5E+12", "-10467000000000.00000"},
        {"1E-05", "0"},                     {"abc", "0"},
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertCaloriesToJoules(c.typed), c.joules) << c.typed;
}

}  // namespace
