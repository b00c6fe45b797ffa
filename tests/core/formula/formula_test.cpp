// Formula parser: results, counts, charges and errors; and the texts made from them.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/formula/formula.h"
#include "settings/settings.h"

namespace {

constexpr int Norwegian = 47;
constexpr int English = 44;

std::string G(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%G", v);
    return text;
}

struct Outcome {
    float result = 0;
    int32_t kind = -1;
    float charge = 0;
    float second = -1;
    FormulaComposition comp{};
    std::string formula;
    std::string message;

    float Count(int atomicNumber, int row = ElementRow) const {
        return comp.counts[row][atomicNumber - 1];
    }
    // The code of the message left in the buffer ("Error 9 :..."), 0 when none.
    int Code() const {
        int code = 0;
        if (std::sscanf(message.c_str(), "Error %d :", &code) == 1) return code;
        if (std::sscanf(message.c_str(), "Feil %d :", &code) == 1) return code;
        return 0;
    }
};

class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = LanguageCode;
        LanguageCode = English;
        FormulaMessageBuffer.clear();
    }
    void TearDown() override { LanguageCode = saved_; }

    static Outcome Run(const std::string& formula, uint8_t textMode = 0, uint8_t quiet = 0,
                       uint8_t option = 3, float chargeIn = 0) {
        Outcome o;
        o.formula = formula;
        o.charge = chargeIn;
        // Arrays full of garbage: dcalk must clear them itself.
        std::memset(&o.comp, 0x5a, sizeof o.comp);
        FormulaMessageBuffer.clear();
        o.result = dcalk(o.comp.counts, textMode, o.formula, o.comp.isotopeFlags, quiet, option,
                         o.kind, o.charge, o.second);
        o.message = FormulaMessageBuffer;
        return o;
    }

private:
    int saved_ = Norwegian;
};

// Results by form: value, kind and second value, as the tools show them ("%G").
TEST_F(FormulaTest, ResultsByForm) {
    struct Case {
        const char* formula;
        const char* result;
        int32_t kind;
        const char* second;
    };
    const Case cases[] = {
        {"H2O", "18.0153", 0, "1"},
        {"2mH2O", "36.0306", 3, "2"},
        {"9gH2O", "0.499576", 4, "18.0153"},
        {"10gC,CO2", "0.83257", 5, "36.6412"},
        {"Fe,Fe2O3", "0.5", 5, "79.8441"},
        {"2Fe,Fe2O3", "1", 5, "159.688"},
        {"2mFe,Fe2O3", "1", 5, "159.688"},
        {"K4[Fe(CN)6]", "368.345", 0, "1"},
        {"Ca(OH)2", "74.0927", 0, "1"},
        {"CuSO4*5H2O", "249.686", 0, "1"},
        {"CuSO4(H2O)5", "249.686", 0, "1"},
        {"2H2O", "36.0306", 0, "1"},
        {"(H2O)2", "36.0306", 0, "1"},
        {"2Mg", "48.61", 0, "1"},
        {"2mMg", "48.61", 3, "2"},
        {"0gH2O", "0", 3, "0"},
        {"Fe0.95O", "69.0522", 0, "1"},
        {"C[13]O2", "45.0022", 0, "1"},
        {"C(13)O2", "45.0022", 0, "1"},
        {"Cl", "35.4527", 0, "1"},
        {"Co", "58.9332", 0, "1"},
        {"CO", "28.0104", 0, "1"},
        {"H2 O", "18.0153", 0, "1"},
        {"2e2H", "201.588", 0, "1"},
        {"2CaSO4*H2O", "290.298", 0, "1"},
        {"e-", "0.000548572", 0, "1"},
        {"2gH,C3H8", "0.248031", 5, "10.9373"},
        {"10gD,D2O", "2.48262", 5, "49.7205"},
        {"1gC[13],C[13]O2", "0.0769032", 5, "3.46081"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Outcome o = Run(c.formula);
        EXPECT_EQ(G(o.result), c.result);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(G(o.second), c.second);
        EXPECT_EQ(o.message, "");
    }
}

TEST_F(FormulaTest, CountsPerFormulaUnitOrAmount) {
    Outcome water = Run("H2O");
    EXPECT_FLOAT_EQ(water.Count(1), 2);
    EXPECT_FLOAT_EQ(water.Count(8), 1);
    EXPECT_EQ(water.comp.isotopeFlags[0], 0);

    Outcome moles = Run("2mH2O");
    EXPECT_FLOAT_EQ(moles.Count(1), 4);
    EXPECT_FLOAT_EQ(moles.Count(8), 2);

    Outcome grams = Run("9gH2O");
    EXPECT_EQ(G(grams.Count(1)), "0.999152");
    EXPECT_EQ(G(grams.Count(8)), "0.499576");

    // The balancer's mode never scales by the prefix.
    Outcome balancer = Run("2mH2O", FormulaBalancerMode, 1, 2);
    EXPECT_FLOAT_EQ(balancer.Count(1), 2);
    EXPECT_FLOAT_EQ(balancer.Count(8), 1);

    Outcome comma = Run("Fe,Fe2O3");
    EXPECT_FLOAT_EQ(comma.Count(26), 1);
    EXPECT_FLOAT_EQ(comma.Count(8), 1.5f);

    // '0g' weighs nothing and leaves the arrays cleared.
    Outcome none = Run("0gH2O");
    EXPECT_FLOAT_EQ(none.Count(1), 0);
    EXPECT_FLOAT_EQ(none.Count(8), 0);
}

TEST_F(FormulaTest, IsotopesAndDeuterium) {
    Outcome o = Run("CH3D");
    EXPECT_FLOAT_EQ(o.Count(1), 3);
    EXPECT_FLOAT_EQ(o.Count(1, 1), 1);
    EXPECT_FLOAT_EQ(o.Count(6), 1);
    EXPECT_EQ(o.comp.isotopeFlags[0], 1);
    EXPECT_EQ(o.comp.isotopeFlags[5], 0);
    EXPECT_EQ(G(o.result), G(12.011 + 3 * 1.00794 + 2.014));

    // A tagged atom counts in its slot row only, never in row 10.
    Outcome c13 = Run("C[13]O2");
    EXPECT_FLOAT_EQ(c13.Count(6), 0);
    EXPECT_FLOAT_EQ(c13.Count(6, 1), 1);
    EXPECT_EQ(c13.comp.isotopeFlags[5], 1);

    Outcome fe = Run("Fe(56)2O3");
    EXPECT_FLOAT_EQ(fe.Count(26, 0), 2);
}

TEST_F(FormulaTest, CountsAfterBracketsApplyAtEveryDepth) {
    Outcome o = Run("(Na)2((K)3((Ca)2Mg)5)6");
    EXPECT_FLOAT_EQ(o.Count(11), 2);
    EXPECT_FLOAT_EQ(o.Count(19), 18);
    EXPECT_FLOAT_EQ(o.Count(20), 60);
    EXPECT_FLOAT_EQ(o.Count(12), 30);
    EXPECT_EQ(G(o.result),
              G(2 * 22.989767 + 18 * 39.0983 + 60 * 40.078 + 30 * 24.305));
}

TEST_F(FormulaTest, ChargesAndElectrons) {
    const double electron = 6.02205e23 * 9.1093897e-31 * 1000;
    struct Case {
        const char* formula;
        float charge;
        double mass;
    };
    const Case cases[] = {
        {"Fe+++", 3, 55.845 - 3 * electron},
        {"Fe+3", 3, 55.845 - 3 * electron},
        {"Fe3+", 1, 3 * 55.845 - electron},
        {"SO4--", -2, 32.066 + 4 * 15.9994 + 2 * electron},
        {"SO4-2", -2, 32.066 + 4 * 15.9994 + 2 * electron},
        {"Cu++", 2, 63.546 - 2 * electron},
        {"Fe+2.5", 2.5f, 55.845 - 2.5 * electron},
        {"H+", 1, 1.00794 - electron},
        {"2mFe+3", 6, 2 * (55.845 - 3 * electron)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Outcome o = Run(c.formula);
        EXPECT_FLOAT_EQ(o.charge, c.charge);
        EXPECT_FLOAT_EQ(o.result, static_cast<float>(c.mass));
    }
    // Fe+++ is lighter than Fe in the figures the user sees.
    EXPECT_EQ(G(Run("Fe+++").result), "55.8434");

    // Asked for electrons (charge -1.0 in): protons minus charge of one formula unit.
    EXPECT_FLOAT_EQ(Run("H+", 0, 0, 3, -1.0f).charge, 0);
    EXPECT_FLOAT_EQ(Run("e-", 0, 0, 3, -1.0f).charge, 1);
    EXPECT_FLOAT_EQ(Run("H2O", 0, 0, 3, -1.0f).charge, 10);
    EXPECT_FLOAT_EQ(Run("SO4--", 2, 1, 2, -1.0f).charge, 50);
    EXPECT_FLOAT_EQ(Run("e-").charge, -1);
}

TEST_F(FormulaTest, WriteBackGivesTheNormalisedFormula) {
    struct Case {
        const char* formula;
        const char* normalised;
    };
    const Case cases[] = {
        {"H2O", "(H2O)"},
        {"2H2O", "((H2O)2)"},
        {"CuSO4*5H2O", "(CuSO4(H2O)5)"},
        {"K4[Fe(CN)6]", "(K4(Fe(CN)6))"},
        {"2mC[13]O2+", "(CO2)"},
        {"10gC,CO2", "(CO2)"},
        {"H2?O", "H2?O"},  // refused: the caller's text stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(Run(c.formula, FormulaWriteBackMode).formula, c.normalised);
    }
    EXPECT_EQ(Run("2H2O").formula, "2H2O");  // mode 0 leaves the text alone
}

// Every code of the parser, the lowest of those raised winning.
TEST_F(FormulaTest, ErrorCodes) {
    struct Case {
        std::string formula;
        int code;
    };
    const Case cases[] = {
        {"H2X", 1},
        {"CL", 1},
        {"+Na", 1},
        {"2mg", 1},
        {"2me-", 1},
        {"H2e", 1},
        {"(OH)e", 1},
        {"((2H)", 1},
        {"H.O", 1},
        {"C(13O", 1},
        {"Fe+-", 1},
        {"Fe++3", 1},
        {"Fe+3+", 1},
        {"\xC5r", 1},          // a byte above 127 is no letter
        {"H2O\xF8", 1},
        {"C[14]", 2},
        {"Xx(13),H2O", 2},
        {"(H2O", 3},
        {"H2O)", 3},
        {")H2O(", 3},
        {"H)2(O", 3},
        {"*H2O", 4},
        {"2m*H2O", 4},
        {"2*H2O", 4},
        {"(CuSO4*5H2O)", 5},
        {std::string(78, 'H'), 6},
        {"", 7},
        {"2Xx,H2O", 7},
        {"2Fe,H2O", 7},
        {"Fe,", 7},
        {"CuSO4*5", 8},
        {"CuSO4*", 8},
        {"CuSO4**H2O", 8},
        {"H2O+2X", 9},
        {"Fe0.9.5O", 9},
        {"1.2.3", 9},
        {"1g0CaCO3", 9},       // grams of a formula of no mass: no finite amount
        {"H1e40", 9},
        {"+", 9},
        {"H++", 10},
        {"He+++", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Outcome o = Run(c.formula);
        EXPECT_EQ(o.result, -1.0f);
        EXPECT_EQ(o.Code(), c.code) << o.message;
        EXPECT_EQ(o.second, 0);
        for (int e = 0; e < ElementCount; ++e) {
            ASSERT_EQ(o.Count(e + 1), 0) << "element " << e + 1;
            ASSERT_EQ(o.comp.isotopeFlags[e], 0);
        }
    }
    EXPECT_EQ(Run(std::string(77, 'H')).message, "");
    EXPECT_EQ(Run(std::string(78, 'H')).message,
              "Error 6 :Too many characters in formula (dcalk.func.) !");
}

TEST_F(FormulaTest, FailureOutputs) {
    // An amount prefix marks the kind even on failure; the charge read so far stays.
    Outcome o = Run("2mH2X");
    EXPECT_EQ(o.kind, 3);
    EXPECT_EQ(Run("H2X").kind, 0);
    EXPECT_FLOAT_EQ(Run("2mH++").charge, 4);
    // A formula refused after reading leaves the kind and arrays as any failure.
    Outcome q = Run("9gH2?O");
    EXPECT_EQ(q.kind, 3);
    EXPECT_EQ(q.second, 0);
    EXPECT_FLOAT_EQ(q.Count(1), 0);
}

TEST_F(FormulaTest, QuietAndQuestionMark) {
    Outcome quiet = Run("H2X", 0, 1);
    EXPECT_EQ(quiet.result, -1.0f);
    EXPECT_EQ(quiet.message, "");
    EXPECT_EQ(Run("H++", 0, 1).message, "");

    // A '?' is dropped, the formula read, and then refused loudly whatever quiet says.
    Outcome q = Run("H2?O", 0, 1);
    EXPECT_EQ(q.result, -1.0f);
    EXPECT_EQ(q.Code(), 1);

    // Success leaves the buffer as the caller left it.
    FormulaMessageBuffer = "kept";
    std::string f = "H2O";
    FormulaComposition comp;
    int32_t kind;
    float charge = 0, second;
    dcalk(comp.counts, 0, f, comp.isotopeFlags, 0, 3, kind, charge, second);
    EXPECT_EQ(FormulaMessageBuffer, "kept");
}

TEST_F(FormulaTest, OptionsBelowTwoLeaveTheArraysAlone) {
    Outcome o = Run("H2O", 0, 0, 1);
    EXPECT_EQ(G(o.result), "18.0153");
    float garbage;
    std::memset(&garbage, 0x5a, sizeof garbage);
    // The bytes left as they were, compared as bytes. NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(&o.comp.counts[ElementRow][0], &garbage, sizeof garbage), 0);
    EXPECT_EQ(o.comp.isotopeFlags[0], 0x5a);
}

TEST_F(FormulaTest, ErrorMessagesInBothLanguages) {
    LanguageCode = Norwegian;
    EXPECT_EQ(Run("(H2O").message,
              "Feil 3 :Parentesfeil: Feilplassert eller ulikt antall i formel  !");
    LanguageCode = English;
    EXPECT_EQ(Run("(H2O").message, "Error 3 :Bracket error:Misplaced or uneven number in formula  !");
}

// Any text of the language's characters is either read or refused with one message of code
// 1-10; nothing is read outside the texts (run under the sanitizers).
TEST_F(FormulaTest, ArbitraryTextsAreReadOrRefused) {
    const char alphabet[] = "HCONaFeClDe()[]*+-.,?0123456789mgE x\xC5\xFF";
    const size_t letters = sizeof alphabet - 1;
    uint32_t seed = 12345;
    for (int run = 0; run < 20000; ++run) {
        seed = seed * 1103515245u + 12345u;
        const size_t length = (seed >> 16) % 20;
        std::string formula;
        for (size_t i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            formula.push_back(alphabet[(seed >> 16) % letters]);
        }
        SCOPED_TRACE(formula);
        Outcome o = Run(formula, FormulaWriteBackMode);
        if (o.result == -1.0f) {
            ASSERT_GE(o.Code(), 1) << o.message;
            ASSERT_LE(o.Code(), 10) << o.message;
        } else {
            ASSERT_EQ(o.message, "");
            ASSERT_EQ(o.formula.front(), '(');
            ASSERT_EQ(o.formula.back(), ')');
        }
    }
}

TEST(FormulaErrorText, LayoutAndArguments) {
    const int saved = LanguageCode;
    LanguageCode = Norwegian;
    FormatFormulaError(27, "");
    EXPECT_EQ(FormulaMessageBuffer,
              "Feil 27 :Problem skyldes:Iterativ grense, flyttall el. ul\xF8selig ligning !");
    FormatFormulaError(50, "");
    EXPECT_EQ(FormulaMessageBuffer, "Feil 50 :Parentesfeil:Ulikt antall venstre/h\xF8yre parenteser  !");
    FormatFormulaError(25, "4");
    EXPECT_EQ(FormulaMessageBuffer, "Feil 25 :Max. 4 gr.stoffer kan bli kombinert !");

    LanguageCode = English;
    // Longer than the old 80-byte buffer: kept whole.
    FormatFormulaError(27, "");
    EXPECT_EQ(FormulaMessageBuffer, "Error 27 :Problem caused by:Iterative limit, real numbers or "
                                    "unsolvable problem !");
    EXPECT_EQ(FormulaMessageBuffer.size(), 81u);
    FormatFormulaError(19, "xyz");
    EXPECT_EQ(FormulaMessageBuffer, "Error 19 :Unknown command!xyz. Type 'help' for more info. !");
    const std::string longArgument(200, 'a');
    FormatFormulaError(15, longArgument);
    EXPECT_EQ(FormulaMessageBuffer, "Error 15 :Error in formula: " + longArgument + " !");
    FormatFormulaError(6, FormulaErrorArgument);
    EXPECT_EQ(FormulaMessageBuffer, "Error 6 :Too many characters in formula (dcalk.func.) !");
    // The argument shows only where the text takes it.
    FormatFormulaError(7, "zzz");
    EXPECT_EQ(FormulaMessageBuffer, "Error 7 :Missing formula/element !");
    FormatFormulaError(99, "");
    EXPECT_EQ(FormulaMessageBuffer, "Error 99 :ERROR !");

    // Codes without a text leave the buffer empty.
    for (int code : {0, 29, 30, 36, 39, 49, 54, 98, 100, 200, 255}) {
        FormulaMessageBuffer = "old";
        FormatFormulaError(static_cast<uint8_t>(code), "x");
        EXPECT_EQ(FormulaMessageBuffer, "") << code;
    }
    LanguageCode = saved;
}

// The texts with their spelling slips corrected, the wording kept.
TEST(FormulaErrorText, CorrectedSpelling) {
    const int saved = LanguageCode;
    const struct {
        int language;
        int code;
        const char* message;
    } cases[] = {
        {Norwegian, 5, "Feil 5 :Tegnet '*' kan ikke plasseres innenfor parenteser i formel !"},
        {English, 10, "Error 10 :Too many pos.charges in atom/molecule !"},
        {English, 12, "Error 12 :Too many characters in a number !"},
        {English, 22, "Error 22 :String too big !"},
        {English, 51, "Error 51 :Missing compound data or phase description (g),(l).. !"},
    };
    for (const auto& c : cases) {
        LanguageCode = c.language;
        FormatFormulaError(static_cast<uint8_t>(c.code), "");
        EXPECT_EQ(FormulaMessageBuffer, c.message);
    }
    LanguageCode = saved;
}

TEST(FormulaMassText, ByKindAndLanguage) {
    const int saved = LanguageCode;
    std::string out = "old";
    LanguageCode = English;
    FormatFormulaMassText(0, 1, 18.0153f, out);
    EXPECT_EQ(out, "Formula mass = 18.0153g/mol");
    FormatFormulaMassText(3, 2, 36.0306f, out);
    EXPECT_EQ(out, "Mass = 36.0306g");
    FormatFormulaMassText(4, 18.0153f, 0.5f, out);
    EXPECT_EQ(out, "Amount(n) = 0.5mol");
    FormatFormulaMassText(1, 18.0153f, 0.5f, out);
    EXPECT_EQ(out, "Amount(n) = 0.5mol");
    FormatFormulaMassText(2, 18.0153f, 0.5f, out);
    EXPECT_EQ(out, "Formula mass = 18.0153g/mol  Amount(n) = 0.5mol");
    FormatFormulaMassText(5, 36.6412f, 0.83257f, out);
    EXPECT_EQ(out, "Mass = 36.6412g  Amount(n) = 0.83257mol");
    FormatFormulaMassText(7, 1, 1, out);
    EXPECT_EQ(out, "");
    FormatFormulaMassText(-1, 1, 1, out);
    EXPECT_EQ(out, "");
    // Large and tiny values in "%G" form.
    FormatFormulaMassText(0, 1, 1.5e-7f, out);
    EXPECT_EQ(out, "Formula mass = 1.5E-07g/mol");

    // Norwegian for every language code other than English.
    LanguageCode = Norwegian;
    FormatFormulaMassText(0, 1, 18.0153f, out);
    EXPECT_EQ(out, "Formelmasse = 18.0153g/mol");
    LanguageCode = 1;
    FormatFormulaMassText(5, 36.6412f, 0.83257f, out);
    EXPECT_EQ(out, "Masse = 36.6412g  Mengde(n) = 0.83257mol");
    LanguageCode = saved;
}

class CompositionTableTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(&comp, 0, sizeof comp); }
    std::string Table() {
        std::string out = "old";
        return FormatCompositionTable(comp.counts, out, comp.isotopeFlags, 0);
    }
    std::string Formula() {
        std::string out = "old";
        return FormatCompositionTable(comp.counts, out, comp.isotopeFlags, 1);
    }
    FormulaComposition comp;
};

TEST_F(CompositionTableTest, WaterLinesAndFormula) {
    comp.counts[ElementRow][0] = 2;
    comp.counts[ElementRow][7] = 1;
    EXPECT_EQ(Table(), "H\t2\t\t2.01588\t\t11.189835 \nO\t1\t\t15.9994\t\t88.810167 \n");
    EXPECT_EQ(Formula(), "H2O");
}

TEST_F(CompositionTableTest, EmptyCounts) {
    EXPECT_EQ(Table(), "");
    EXPECT_EQ(Formula(), "");
}

TEST_F(CompositionTableTest, AtomicNumberOrderAndFractions) {
    comp.counts[ElementRow][5] = 6;
    comp.counts[ElementRow][0] = 12;
    comp.counts[ElementRow][7] = 6;
    EXPECT_EQ(Formula(), "H12C6O6");

    std::memset(&comp, 0, sizeof comp);
    comp.counts[ElementRow][7] = 1.5f;
    EXPECT_EQ(Table().substr(0, 16), "O\t1.5\t\t23.9991\t\t");
    EXPECT_EQ(Formula(), "O1.5");
}

TEST_F(CompositionTableTest, LongTextsTakeOneTab) {
    comp.counts[ElementRow][7] = 0.499576f;
    comp.counts[ElementRow][0] = 0.999152f;
    EXPECT_EQ(Table(), "H\t0.999152\t1.00709\t\t11.189835 \nO\t0.499576\t7.99292\t\t88.810163 \n");
    EXPECT_EQ(Formula(), "H0.999152O0.499576");
}

TEST_F(CompositionTableTest, FormulaCounts) {
    comp.counts[ElementRow][0] = 1234567;    // whole: "%ld" is shorter than "1.23457E+06"
    comp.counts[ElementRow][5] = 1e15f;      // whole, "%G" shorter than its 15 digits
    comp.counts[ElementRow][6] = 1e30f;      // beyond any integer type
    comp.counts[ElementRow][7] = 123450.5f;  // not whole: "%G" as it is, no zero stripped
    EXPECT_EQ(Formula(), "H1234567C1E+15N1E+30O123450");
}

TEST_F(CompositionTableTest, IsotopeLinesFollowTheirElement) {
    comp.counts[ElementRow][0] = 3;
    comp.counts[1][0] = 1;
    comp.isotopeFlags[0] = 1;
    comp.counts[ElementRow][5] = 1;
    const std::string table = Table();
    const size_t h = table.find("H\t3\t\t");
    const size_t d = table.find("H[2]\t1\t\t2.014\t\t");
    const size_t c = table.find("C\t1\t\t12.011\t\t");
    ASSERT_NE(h, std::string::npos) << table;
    ASSERT_NE(d, std::string::npos) << table;
    ASSERT_NE(c, std::string::npos) << table;
    EXPECT_LT(h, d);
    EXPECT_LT(d, c);
    EXPECT_EQ(Formula(), "H3H[2]C");

    // Without the flag the slot rows are not shown.
    comp.isotopeFlags[0] = 0;
    EXPECT_EQ(Formula(), "H3C");
}

TEST_F(CompositionTableTest, FromTheParser) {
    std::string f = "CH3D";
    int32_t kind;
    float charge = 0, second;
    dcalk(comp.counts, 0, f, comp.isotopeFlags, 0, 3, kind, charge, second);
    EXPECT_EQ(Formula(), "H3H[2]C");
}

// The single-precision total takes every element's term first and the isotope terms after
// them; summed element by element, H[2] would show 4.024313 and O 63.939028.
TEST_F(CompositionTableTest, IsotopeTermsJoinTheTotalLast) {
    std::string f = "H[2]2SO4";
    int32_t kind;
    float charge = 0, second;
    ASSERT_GT(dcalk(comp.counts, 0, f, comp.isotopeFlags, 0, 3, kind, charge, second), 0.0f);
    EXPECT_EQ(Table(), "H[2]\t2\t\t4.028\t\t4.024314 \nO\t4\t\t63.9976\t\t63.939033 \n"
                       "S\t1\t\t32.066\t\t32.036657 \n");
}

}  // namespace
