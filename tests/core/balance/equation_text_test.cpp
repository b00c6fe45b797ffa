// Equation text operations: joining half-reactions and tidying balanced equations.
#include <gtest/gtest.h>

#include <string>

#include "core/balance/equation_text.h"
#include "core/text/stringutil.h"

namespace {

// JoinHalfReactions edits its first argument in place and returns 0: both left sides joined by
// '+', then '>', then both right sides, with the second's blanks dropped and its '=' read as the
// separator.
TEST(EquationTextTest, JoinsHalfReactions) {
    std::string a = "Zn2++2e-=Zn";
    const std::string b = "Cu = Cu2+ + 2e-";
    EXPECT_EQ(JoinHalfReactions(a, b), 0);
    EXPECT_EQ(a, "Zn2++2e-+Cu>Zn+Cu2++2e-");
    EXPECT_EQ(b, "Cu = Cu2+ + 2e-");
    // Without a separator a half-reaction counts wholly as its left side.
    std::string c = "Fe";
    // The empty right side of c still gets the '+' that joins the right sides, hence ">+Cu++".
    JoinHalfReactions(c, "Cu>Cu++");
    EXPECT_EQ(c, "Fe+Cu>+Cu++");
}

TEST(EquationTextTest, RemovesPhaseMarksAndElectrons) {
    std::string t = "Na+(aq)+Cl-(aq)>NaCl(s)+H2O(l)+O2(g)+X(G)+Y(AQ)";
    // Only the lowercase marks are blanked, each blank for one character, so the length, which is
    // the return value, stays the same; "(G)" and "(AQ)" are kept.
    EXPECT_EQ(RemovePhaseMarks(t), static_cast<int>(t.size()));
    EXPECT_EQ(t, "Na+    +Cl-    >NaCl   +H2O   +O2   +X(G)+Y(AQ)");

    struct Case {
        const char* in;
        const char* out;  // after the blanks are removed
    };
    // An electron term goes with its coefficient, even 0.5, and one joining '+': "Fe+++e-" loses
    // "+e-" and keeps "Fe++".
    const Case cases[] = {
        {"Cu2++2e-=Cu", "Cu2+=Cu"},
        {"Cu=Cu2++2e-", "Cu=Cu2+"},
        {"Fe+++e-=Fe++", "Fe++=Fe++"},
        {"e-+Fe+++=Fe++", "Fe+++=Fe++"},
        {"Fe-+Ce-=X", "Fe-+Ce-=X"},                      // the ends of Fe- and Ce- stay
        {"MnO4-+8H++5e-=Mn+++4H2O", "MnO4-+8H+=Mn+++4H2O"},
        {"0.5e-+H+=H", "H+=H"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(RemoveElectronTerms(s), 0);
        // A blank is expected at the front even for "Fe-+Ce-=X", where nothing is removed;
        // RemoveBlanks drops it with the others.
        EXPECT_EQ(s[0], ' ') << c.in;
        RemoveBlanks(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(EquationTextTest, StripsCoefficients) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Coefficients go only at the start of a species, so the 3 of "Fe3+" stays; every separator
    // but the last becomes '+'.
    const Case cases[] = {
        {"2Fe3++Cu=2Fe2++Cu2+", "Fe3++Cu>Fe2++Cu2+"},
        {"3FeS2 + 8O2 = Fe3O4 + 6SO2", "FeS2+O2>Fe3O4+SO2"},
        {"2H2+O2>2H2O", "H2+O2>H2O"},
        {"0.5H2+Cl2=2HCl=4X", "H2+Cl2+HCl>X"},  // only the last separator stays
        {"Na++Cl-=NaCl", "Na++Cl->NaCl"},
        {"2 H2 + O2", "2 H2 + O2"},             // no separator: unchanged
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(StripCoefficients(s), 0);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(EquationTextTest, SpacesOperators) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only a '+' that starts a new species gets blanks, so "Fe+++" before '=' stays whole; the
    // return is 1 even for empty text.
    const Case cases[] = {
        {"Na++Cl->NaCl", "Na+ + Cl- > NaCl"},
        {"2H2+O2=2H2O", "2H2 + O2 = 2H2O"},
        {"Cu2++2e-=Cu", "Cu2+ + 2e- = Cu"},
        {"Fe+++=Fe++", "Fe+++ = Fe++"},
        {"=H2", "=H2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(SpaceEquationOperators(s), 1);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(EquationTextTest, CancelsAndMergesSpecies) {
    struct Case {
        int mode;
        const char* in;
        const char* out;
        int result;
    };
    // Mode 0 merges repeats and cancels species on both sides, leaving "2H2O = " when a side
    // empties or "?" sides with result 1 when all cancel; mode 1 only merges, mode 2 merges then
    // cancels.
    const Case cases[] = {
        {0, "2H2O + 2H+ = 2H2O + H2", "2H+ = H2", 0},
        {0, "H2O = H2O", "   ? = ?", 1},
        {0, "H2O + H2O = 2H2 + O2", "2H2O = 2H2 + O2", 0},
        {0, "3H2O + Cu = Cu + H2O", "2H2O = ", 0},
        {0, "H2O + Cu = Cu + 3H2O", " = 2H2O", 0},
        {1, "H2 + H2 = H2", "2H2 = H2", 0},
        {2, "H2 + H2 = H2", "H2 = ", 0},
        {3, "2H2+O2=2H2O", "2H2 + O2 = 2H2O", 0},
        {0, "A+B+C+D+E+F+G+H+I+J+K+L+M = N", "A + B + C + D + E + F + G + H + I + J + K + L + M = N",
         0},
        // Ten-digit coefficients add up and cancel without wrapping around.
        {1, "9999999999K+9999999999K = X", "19999999998K = X", 0},
        {0, "9999999999K+9999999999K = 9999999999K", "9999999999K = ", 0},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(CancelCommonSpecies(c.mode, s), c.result) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(EquationTextTest, MergesWaterIons) {
    struct Case {
        const char* in;
        const char* out;
        int result;
    };
    // The smaller count of a pair is used up: 3H3O+ + OH- makes one pair, 2H2O, and leaves 2H3O+.
    const Case cases[] = {
        {"2H+ + 2OH- + Cu = Cu + 2H2O", "2H2O + Cu = Cu + 2H2O", 0},
        {"3H3O+ + OH- = X", "2H3O+ + 2H2O = X", 0},
        {"H+ + 3OH- = X", "H2O + 2OH- = X", 0},
        {"Y = OH- + 2H+", "Y = H2O + H+", 0},
        // Water already formed is not taken for an ion again.
        {"H+ + 2OH- + OH- = X", "H2O + OH- + OH- = X", 0},
        {"H3O+ + OH- = X", "2H2O = X", 0},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(MergeWaterIons(s), c.result) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

}  // namespace
