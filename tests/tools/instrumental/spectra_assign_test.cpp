// The assignment engine: the input lines, each matcher, the limits and the report text.
#include "tools/instrumental/spectra_assign.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/scratch_dir.h"
#include "settings/settings.h"

namespace {

std::vector<float> Values(std::initializer_list<float> v) { return v; }

TEST(SpectraInputLine, SplitsIntoNumbers) {
    const struct {
        const char* what;
        std::string line;
        bool positiveOnly;
        std::vector<float> values;
    } cases[] = {
        {"comma and letter skipped, -5 dropped", "58 43,1 -5 x", true, Values({58, 431})},
        {"shifts keep 0 and negatives", "0 -0.5  7.26", false, Values({0, -0.5f, 7.26f})},
        {"a lone minus reads as 0", "- 1", false, Values({0, 1})},
        {"two points read up to the second", "1.2.3", true, Values({1.2f})},
        {"a token open at a line feed is dropped", "1 2\n3", true, Values({1})},
        {"a carriage return is skipped", "1\r 2", true, Values({1, 2})},
        {"blanks only", "   ", true, Values({})},
        {"a token of 35 characters is read", "1 " + std::string(35, '0'), false, Values({1, 0})},
        {"a token of 36 characters ends the scan", "1 " + std::string(36, '0') + " 2", false,
         Values({1})},
        {"the 251st character is the last read", std::string(249, ' ') + "12", true,
         Values({12})},
        {"a token past 252 characters is dropped", std::string(250, ' ') + "12", true,
         Values({})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitObservedValues(c.line, c.positiveOnly), c.values) << c.what;

    std::string many;
    for (int i = 1; i <= 100; ++i) many += std::to_string(i % 9 + 1) + " ";
    const auto values = SplitObservedValues(many, true);
    ASSERT_EQ(values.size(), 99u);
    EXPECT_EQ(values[98], 99 % 9 + 1);
}

IrReference Ir(const std::string& assignment, std::vector<std::pair<float, float>> ranges) {
    IrReference r;
    r.assignment = assignment;
    r.complete = true;
    for (size_t k = 0; k < ranges.size(); ++k) {
        r.defined[k] = true;
        r.lower[k] = ranges[k].first;
        r.upper[k] = ranges[k].second;
    }
    r.rangeCount = static_cast<int>(ranges.size());
    return r;
}

// The value texts of every observed value in turn, with one set of reported flags.
template <typename Reference>
std::vector<std::string> RunMatcher(
    void (*match)(float, const std::vector<float>&, const std::vector<Reference>&, int, int,
                  std::vector<bool>&, std::string&),
    const std::vector<float>& observed, const std::vector<Reference>& list, int lptv,
    int threshold) {
    std::vector<bool> reported;
    std::vector<std::string> texts;
    for (float x : observed) {
        std::string text;
        match(x, observed, list, lptv, threshold, reported, text);
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> RunIr(const std::vector<float>& observed,
                               const std::vector<IrReference>& list, int lptv, int threshold) {
    return RunMatcher(MatchIrBands, observed, list, lptv, threshold);
}

TEST(SpectraIrMatcher, RangesAreTakenByTheFirstValueInside) {
    const std::vector<IrReference> one = {Ir("C=O", {{1690, 1720}})};
    EXPECT_EQ(RunIr({1700, 1710}, one, 1, 1),
              (std::vector<std::string>{"1700 (1/1)C=O \n", ""}));
    // Even without the flag, 1710 did not take the range.
    std::vector<bool> fresh;
    std::string text;
    MatchIrBands(1710, {1700, 1710}, one, 1, 1, fresh, text);
    EXPECT_EQ(text, "");

    const std::vector<IrReference> three = {Ir("C=O", {{1700, 1725}, {1210, 1320}, {2500, 3300}})};
    EXPECT_EQ(RunIr({1715, 1250}, three, 1, 1)[0], "1715 (2/3)C=O \n");
    EXPECT_EQ(RunIr({1250, 1715}, three, 1, 1)[0], "1250 (2/3)C=O \n");

    // A value takes one range; a range holding a value that took an earlier one is not hit.
    const std::vector<IrReference> overlapping = {Ir("X", {{1000, 1100}, {1050, 1150}})};
    EXPECT_EQ(RunIr({1060, 1120}, overlapping, 1, 1)[0], "1060 (1/2)X \n");
    EXPECT_EQ(RunIr({1120, 1060}, overlapping, 1, 1),
              (std::vector<std::string>{"", "1060 (1/2)X \n"}));

    // Padded to five characters; a longer number keeps a blank before the hits.
    const struct {
        float x;
        const char* line;
    } widths[] = {{700, "700  (1/1)Y \n"},
                  {1715, "1715 (1/1)Y \n"},
                  {171.36f, "171.36 (1/1)Y \n"},
                  {12345.5f, "12345.5 (1/1)Y \n"}};
    for (const auto& w : widths) EXPECT_EQ(RunIr({w.x}, {Ir("Y", {{w.x - 10, w.x + 10}})}, 1, 1)[0], w.line);
}

// A record's single range is one band's place: a broad one is scored by the parts of at most
// 100 cm-1 its bands fall into, as several ranges of a record are, so a threshold can sort it out.
TEST(SpectraIrMatcher, ABroadSingleRangeScoresByThePartsItsBandsExplain) {
    const struct {
        std::vector<float> observed;
        std::pair<float, float> range;
        int threshold;
        const char* line;
    } cases[] = {
        {{1200}, {1000, 1400}, 1, "1200 (1/4)C-F \n"},
        {{1200}, {1000, 1400}, 25, "1200 (1/4)C-F \n"},
        {{1200}, {1000, 1400}, 50, ""},
        {{1050, 1250, 1380}, {1000, 1400}, 75, "1050 (3/4)C-F \n"},
        {{1050, 1080}, {1000, 1400}, 50, ""},  // two bands in one part
        // A part's upper bound belongs to the next part, the last one keeps it.
        {{1100, 1200}, {1000, 1400}, 50, "1100 (2/4)C-F \n"},
        {{1400}, {1000, 1400}, 25, "1400 (1/4)C-F \n"},
        {{600}, {550, 850}, 34, ""},                      // three parts of 100
        {{600}, {515, 690}, 50, "600  (1/2)C-F \n"},      // two of 87.5
        {{3600}, {3580, 3670}, 100, "3600 (1/1)C-F \n"},  // narrow: whole
        {{150}, {100, 200}, 100, "150  (1/1)C-F \n"},     // 100 wide: whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.first);
        EXPECT_EQ(RunIr(c.observed, {Ir("C-F", {c.range})}, 1, c.threshold)[0], c.line);
    }
    // Several ranges stay whole, however broad; the LPTV value counts defined ranges.
    EXPECT_EQ(RunIr({3000, 1710}, {Ir("Acid", {{2500, 3300}, {1700, 1725}})}, 1, 100)[0], "3000 (2/2)Acid \n");
    EXPECT_EQ(RunIr({1200}, {Ir("C-F", {{1000, 1400}})}, 2, 1)[0], "");
}

TEST(SpectraIrMatcher, HitPercentageAndLptv) {
    const std::vector<IrReference> three = {Ir("R", {{100, 200}, {300, 400}, {500, 600}})};
    const struct {
        int lptv, threshold;
        bool reported;
    } cases[] = {{1, 25, true}, {1, 1, true}, {1, 33, true}, {1, 34, false}, {1, 50, false},
                 {3, 1, true},  {4, 1, false}, {0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(RunIr({150}, three, c.lptv, c.threshold)[0].empty(), !c.reported)
            << c.lptv << " " << c.threshold;
    EXPECT_EQ(RunIr({150, 350}, three, 1, 66)[0], "150  (2/3)R \n");
    EXPECT_EQ(RunIr({150, 350}, three, 1, 67)[0], "");
    // Two defined ranges never reach an LPTV of 3.
    EXPECT_EQ(RunIr({150, 350}, {Ir("R", {{100, 200}, {300, 400}})}, 3, 1)[0], "");
}

TEST(SpectraIrMatcher, IncompleteRecordsAndTheValueTextLimit) {
    IrReference cut = Ir("cut", {{100, 200}});
    cut.complete = false;
    EXPECT_EQ(RunIr({150}, {cut}, 1, 1)[0], "");

    // Records of 50-character lines: 20 lines fit in 1017 characters, so 20 records show whole;
    // of 22, the lines stop where the count of those left out still fits after them.
    std::vector<IrReference> many;
    for (int i = 0; i < 22; ++i) many.push_back(Ir(std::string(38, 'a' + i % 26), {{100, 200}}));
    const struct {
        size_t records;
        int language;
        size_t shown;
        std::string last;
    } cases[] = {
        {20, LanguageEnglish, 20, ""},
        {22, LanguageEnglish, 19, "150  3 more assignments not shown (no room left) \n"},
        {22, LanguageNorwegian, 19, "150  ytterligere 3 tilordninger ikke vist (for lite plass) \n"},
    };
    for (const auto& c : cases) {
        LanguageCode = c.language;
        const std::vector<IrReference> list(many.begin(), many.begin() + c.records);
        std::vector<bool> reported;
        std::string text;
        MatchIrBands(150, {150}, list, 1, 1, reported, text);
        EXPECT_EQ(text.substr(0, 50), "150  (1/1)" + std::string(38, 'a') + " \n");
        EXPECT_EQ(text.substr(c.shown * 50), c.last) << c.records;
        EXPECT_LE(text.size(), 1017u);
        // The records left out are free for a later value.
        EXPECT_EQ(static_cast<size_t>(std::count(reported.begin(), reported.end(), true)), c.shown) << c.records;
    }
    LanguageCode = LanguageNorwegian;
}

NmrReference Nmr(const std::string& assignment, float tolerance, std::vector<float> shifts) {
    NmrReference r;
    r.assignment = assignment;
    r.tolerance = tolerance;
    r.shifts = std::move(shifts);
    r.complete = true;
    return r;
}

std::vector<std::string> RunNmr(const std::vector<float>& observed,
                                const std::vector<NmrReference>& list, int lptv, int threshold) {
    return RunMatcher(MatchNmrShifts, observed, list, lptv, threshold);
}

TEST(SpectraNmrMatcher, ShiftsWithinTheTolerance) {
    // Values closer than the tolerance count once.
    EXPECT_EQ(RunNmr({1.20f, 1.25f}, {Nmr("Ethyl", 0.1f, {1.22f})}, 1, 1),
              (std::vector<std::string>{"1.2  (1/1)Ethyl \n", ""}));
    // Two values on both sides of one shift count twice; the shown hits stop at the count.
    EXPECT_EQ(RunNmr({0.92f, 1.08f}, {Nmr("A", 0.1f, {1.0f})}, 1, 1)[0], "0.92 (1/1)A \n");
    // Tolerance 0 matches equal values only.
    EXPECT_EQ(RunNmr({7.26f, 7.27f}, {Nmr("CHCl3", 0, {7.26f}), Nmr("B", 0, {7.265f})}, 1, 1),
              (std::vector<std::string>{"7.26 (1/1)CHCl3 \n", ""}));
    // Hits of the other shifts come from every value, the line from the value that hit.
    const std::vector<NmrReference> toluene = {Nmr("Toluene", 0.05f, {2.36f, 7.17f, 7.25f})};
    EXPECT_EQ(RunNmr({7.17f, 2.36f}, toluene, 1, 1)[0], "7.17 (2/3)Toluene \n");
    EXPECT_EQ(RunNmr({7.17f, 2.36f}, toluene, 1, 67)[0], "");
    EXPECT_EQ(RunNmr({7.17f, 2.36f}, toluene, 4, 1)[0], "");
    EXPECT_EQ(RunNmr({-0.5f}, {Nmr("N", 0.1f, {-0.45f})}, 1, 1)[0], "-0.5 (1/1)N \n");
    EXPECT_EQ(RunNmr({128.55f}, {Nmr("C", 0.1f, {128.5f})}, 1, 1)[0], "128.55 (1/1)C \n");

    NmrReference cut = Nmr("cut", 0.1f, {1});
    cut.complete = false;
    EXPECT_EQ(RunNmr({1}, {cut}, 1, 1)[0], "");
}

constexpr float Me = static_cast<float>(ElectronMassU);

TEST(SpectraMsFragmentList, MassesWithinTheClosedWindow) {
    const std::vector<MsFragmentReference> list = {{"CH3+", 15.034271f, "methyl"},
                                                   {"C[12]H[1]3+", 15.022926f, "methyl, exact"},
                                                   {"NH+", 15.0141f, "imidogen"}};
    const struct {
        const char* what;
        float x, t;
        bool show;
        std::string text;
    } cases[] = {
        {"tolerance 0 takes an equal mass", 15.034271f, 0, false, "15.0343   methyl \n"},
        {"two records", 15.03f, 20 * Me, false, "15.0343   methyl \n15.0229   methyl, exact \n"},
        {"formula and tabs", 15.034271f, 0, true, "15.0343   CH3+\t\t\tmethyl \n"},
        {"a formula of 11 characters", 15.022926f, 0, true,
         "15.0229   C[12]H[1]3+\t\tmethyl, exact \n"},
        {"nothing in the window", 16, 10 * Me, true, ""},
    };
    for (const auto& c : cases) {
        std::vector<bool> reported;
        std::string text;
        MatchMsFragmentFile(c.x, c.t, list, c.show, reported, text);
        EXPECT_EQ(text, c.text) << c.what;
    }
    // A record is reported once in a calculation.
    std::vector<bool> reported;
    std::string first, second;
    MatchMsFragmentFile(15.03f, 20 * Me, list, false, reported, first);
    MatchMsFragmentFile(15.03f, 20 * Me, list, false, reported, second);
    EXPECT_EQ(second, "");
}

TEST(SpectraMsFragmentList, LongFormulasKeepASeparatorAndOverflowIsMarked) {
    const std::string f22(22, 'H'), f40(40, 'H');
    const std::vector<MsFragmentReference> list = {{f22, 22, "a"}, {f40, 22, "b"}};
    std::vector<bool> reported;
    std::string text;
    MatchMsFragmentFile(22, 0, list, true, reported, text);
    EXPECT_EQ(text, "22        " + f22 + "\ta \n22        " + f40 + "\tb \n");

    std::vector<MsFragmentReference> many(40, {std::string(25, 'C'), 12, "carbon"});
    reported.clear();
    text.clear();
    MatchMsFragmentFile(12, 0, many, true, reported, text);
    ASSERT_GE(text.size(), 6u);
    EXPECT_EQ(text.substr(text.size() - 6), ".... \n");
    EXPECT_EQ(text.size(), 22u * 44 + 6);  // 22 lines fit within 983 characters
}

std::string Iterate(const std::string& formula, float x, float tolerance, bool show) {
    std::string text;
    MatchMsFragments(x, tolerance * Me, PrepareMsIteration(formula), show, text);
    return text;
}

// The search as it once was, kept to check the search by mass bounds against: every combination
// of counts in odometer order (first group fastest), its sum formed group by group in single
// precision and given up once it reaches x + t, at most 250,000 combinations for one value.
// False when it stopped at that cap (its answer is then incomplete).
bool EnumeratedFragments(float x, float t, const MsIterationPlan& plan, bool show, std::string& text) {
    if (!plan.usable) return true;
    const float low = x - t, high = x + t;
    if (!(low < high)) return true;
    const size_t n = plan.groups.size();
    std::vector<int64_t> counts(n, 0);
    for (int64_t tried = 1;; ++tried) {
        if (tried > 250000) return false;
        float s = plan.base;
        size_t rejectedAt = n;
        for (size_t i = 0; i < n && rejectedAt == n; ++i) {
            s += static_cast<float>(counts[i]) * plan.groups[i].mass;
            if (s >= high) rejectedAt = i;
        }
        size_t next = 0;
        if (rejectedAt == n) {
            if (low < s && s < high) {
                text += MsIterationLine(plan, counts, s, show);
                if (text.size() > 944) {
                    text += "....... \n";
                    return true;
                }
            }
        } else {
            // Every combination the odometer reaches before it raises a group past the one
            // that gave up is at least as heavy.
            size_t lowest = 0;
            while (lowest <= rejectedAt && counts[lowest] == 0) ++lowest;
            if (lowest > rejectedAt) return true;
            counts[lowest] = 0;
            next = lowest + 1;
        }
        while (next < n && ++counts[next] >= plan.groups[next].choices) counts[next++] = 0;
        if (next >= n) return true;
    }
}

TEST(SpectraMsIteration, BoundsFindWhatTheEnumerationFound) {
    std::string chain;
    for (const char* g : {"C9", "H9", "N9", "O9", "S9", "F9", "P9", "B9", "K9", "I9", "V9"}) chain += g;
    const struct {
        std::string formula;
        std::vector<float> masses;
        std::vector<float> tolerances;  // electron masses
    } cases[] = {
        {"C2H6", {1, 12, 13, 14.5f, 15.035f, 16.04f, 28.05f, 30.07f, 31}, {0, 1, 20, 1000, 1e5f}},
        {"C[13]H4", {13, 17.035f, 16}, {1, 20, 2000}},
        {"C[12]H[1]4+", {16.0308f, 15.023f}, {2, 50}},
        {"SO4-2", {16, 32.06f, 48.06f, 64.06f, 80.06f, 96.06f}, {1, 100, 1000}},
        {"(CH3)2CO", {15, 28.01f, 43.02f, 58.04f}, {10, 1000}},
        {"C6H12O6", {29, 60.05f, 100, 180.16f}, {3, 100, 5000}},
        {"C20H42", {57.07f, 71.09f, 141.16f, 282.33f}, {1, 50, 1000}},
        {"C60H122N2O3", {100, 421.5f, 900}, {0.5f, 300}},
        {"Fe2(SO4)3*9H2O", {55.85f, 96.06f, 200, 562}, {5, 1000}},
        {"C5000H100000", {1.008f, 500.1f, 9999}, {1, 1000}},
        {chain, {0.5f, 12.01f, 150.3f, 700.5f, 4000}, {0.1f, 1, 1000}},
        {chain + chain, {100, 2500}, {1, 1000}},
    };
    int compared = 0;
    for (const auto& c : cases) {
        const MsIterationPlan plan = PrepareMsIteration(c.formula);
        ASSERT_TRUE(plan.usable) << c.formula;
        for (float x : c.masses)
            for (float tolerance : c.tolerances)
                for (bool show : {false, true}) {
                    std::string enumerated, bounded;
                    if (!EnumeratedFragments(x, tolerance * Me, plan, show, enumerated)) continue;
                    MatchMsFragments(x, tolerance * Me, plan, show, bounded);
                    EXPECT_EQ(bounded, enumerated) << c.formula << " at " << x << " +- " << tolerance;
                    ++compared;
                }
    }
    EXPECT_GT(compared, 250);
}

TEST(SpectraMsIteration, SubFormulasWithinTheOpenWindow) {
    const struct {
        const char* what;
        std::string formula;
        float x, tolerance;
        bool show;
        std::string text;
    } cases[] = {
        {"CH3 of ethane", "C2H6", 15.035f, 20, false, "15.0348   CH3\t\t\t \n"},
        {"tolerance 0 never matches", "C2H6", 15.03482f, 0, false, ""},
        {"isotope marks hidden", "C[13]H4", 17.035f, 20, false, "17.0351   CH4\t\t\t \n"},
        {"isotope marks shown", "C[13]H4", 17.035f, 20, true, "17.0351   C[13]H4\t\t \n"},
        {"blanks are removed", "C[13] H4", 17.035f, 20, false, "17.0351   CH4\t\t\t \n"},
        {"a cation weighs one electron less", "C[12]H[1]4+", 16.0308f, 2, true,
         "16.0308   C[12]H[1]4\t\t \n"},
        {"odometer order, first group fastest", "C2H2", 13, 10 / Me, false,
         "12.011    C\t\t\t \n13.0189   CH\t\t\t \n14.0269   CH2\t\t\t \n"},
        {"brackets are not expanded", "(CH3)2CO", 28.01f, 10, false,
         "28.0104   CO\t\t\t \n28.0104   CO\t\t\t \n"},
        {"an empty formula", "", 12, 100, false, ""},
        {"a refused formula", "Xq", 12, 100, false, ""},
        {"a group without a mass", "Ca(OH)2", 40, 100, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Iterate(c.formula, c.x, c.tolerance, c.show), c.text) << c.what;
}

TEST(SpectraMsIteration, FormulaLimits) {
    const MsIterationPlan acetone = PrepareMsIteration("(CH3)2CO");
    ASSERT_TRUE(acetone.usable);
    ASSERT_EQ(acetone.groups.size(), 4u);
    EXPECT_EQ(acetone.groups[1].symbol, "H");
    EXPECT_EQ(acetone.groups[1].choices, 4);  // the count text "3)2" reads 3
    EXPECT_EQ(acetone.groups[2].choices, 2);
    EXPECT_EQ(PrepareMsIteration("C[13]O2").groups[0].symbol, "C[13]");
    EXPECT_FLOAT_EQ(PrepareMsIteration("NH4+").base, -Me);
    EXPECT_FLOAT_EQ(PrepareMsIteration("SO4-2").base, 2 * Me);
    EXPECT_EQ(PrepareMsIteration("SO4-2").groups.size(), 2u);
    EXPECT_EQ(PrepareMsIteration("C0H4").groups[0].choices, 2);  // a count of 0 reads as 1

    std::string groups22, groups24;
    for (int i = 0; i < 11; ++i) groups22 += "CH";
    groups24 = groups22 + "CH";
    EXPECT_TRUE(PrepareMsIteration(groups22).usable);
    EXPECT_FALSE(PrepareMsIteration(groups24).usable);

    const std::string nineteen = "HLiBeBCNOFNaMgAlSiPSClKCaScTi";
    EXPECT_TRUE(PrepareMsIteration(nineteen).usable);
    EXPECT_FALSE(PrepareMsIteration(nineteen + "V").usable);  // 20 composition entries
}

TEST(SpectraMsIteration, LongSearchesStopWithTheMark) {
    // A wide window: the value text ends after passing 944 characters.
    const std::string wide = Iterate("C6H12O6", 100, 100 / Me, false);
    ASSERT_GT(wide.size(), 944u);
    EXPECT_LT(wide.size(), 1000u);
    EXPECT_EQ(wide.substr(wide.size() - 9), "....... \n");

    // A spent budget cuts the search short with the mark, unless the bounds rule out every
    // combination at once: then the (empty) answer is whole.
    const MsIterationPlan plan = PrepareMsIteration("C6H12O6");
    MsIteration spent(100 * Me, plan, false, 2, 0);
    std::vector<std::string> texts(2);
    spent.FirstTurn(60.05f, texts[0]);
    spent.FirstTurn(181, texts[1]);
    spent.Finish(texts);
    EXPECT_EQ(texts[0], "....... \n");
    EXPECT_EQ(texts[1], "");
}

TEST(SpectraMsIteration, HeavyGroupsLastAreFoundAtOnce) {
    // Twenty-one light groups before uranium: every combination of the light ones lies below
    // the window, so the enumeration ran out of combinations before it came to U; the bounds
    // pass over them all.
    std::string formula;
    for (int i = 0; i < 21; ++i) formula += "H9";
    formula += "U";
    const MsIterationPlan plan = PrepareMsIteration(formula);
    ASSERT_EQ(plan.groups.size(), 22u);
    const float uranium = plan.groups[21].mass;
    std::string enumerated;
    EXPECT_FALSE(EnumeratedFragments(uranium, Me, plan, false, enumerated));
    EXPECT_EQ(Iterate(formula, uranium, 1, false), "238.029   U\t\t\t \n");
}

TEST(SpectraMsIteration, OneBudgetServesTheWholeCalculation) {
    // The 22-group chain with a wide tolerance and 63 masses, most of them beyond the formula's
    // reach or between its sub-formulas: the search of one calculation stays within its budget
    // and leaves no mark where it found every answer.
    std::string chain;
    for (const char* g : {"C9", "H9", "N9", "O9", "S9", "F9", "P9", "B9", "K9", "I9", "V9"}) chain += g;
    chain += chain;
    const MsIterationPlan plan = PrepareMsIteration(chain);
    MsIteration iteration(1000 * Me, plan, false, 63);
    std::vector<std::string> texts(63);
    for (int i = 0; i < 63; ++i) iteration.FirstTurn(9000.0f + 97.3f * i, texts[i]);
    iteration.Finish(texts);
    EXPECT_EQ(texts, std::vector<std::string>(63));
    EXPECT_GT(iteration.StepsLeft(), 0);
}

TEST(SpectraMsIteration, AResumedSearchFindsWhatOneWholeSearchFinds) {
    // A search cut into parts of a few steps each goes on exactly where it stopped: the same
    // lines in the same order, for the same steps in all, as one search given them at once.
    std::string chain;
    for (const char* g : {"C9", "H9", "N9", "O9", "S9", "F9", "P9", "B9", "K9", "I9", "V9"}) chain += g;
    const struct {
        std::string formula;
        float x, tolerance;
    } cases[] = {
        {"(CH3)2CO", 43.02f, 20000},
        {"C6H12O6", 100, 100 / Me},  // ended by the value text limit
        {"O47S51H51B14C20", 1744.48f, 0.16f},
        {chain + chain, 700.5f, 1},  // 22 groups
    };
    for (const auto& c : cases) {
        const MsIterationPlan plan = PrepareMsIteration(c.formula);
        int64_t left = MaxMsSearchSteps;
        std::string whole;
        MsMassSearch once(c.x, c.tolerance * Me, plan, false);
        ASSERT_TRUE(once.Continue(left, whole)) << c.formula;
        ASSERT_NE(whole, "") << c.formula;
        for (int64_t piece : {1, 7, 1000}) {
            MsMassSearch parts(c.x, c.tolerance * Me, plan, false);
            std::string text;
            int64_t spent = 0;
            for (bool done = false; !done;) {
                int64_t steps = piece;
                done = parts.Continue(steps, text);
                spent += piece - steps;
                if (!done) {
                    ASSERT_EQ(steps, 0) << c.formula;
                }
            }
            EXPECT_EQ(text, whole) << c.formula << " in parts of " << piece;
            EXPECT_EQ(spent, MaxMsSearchSteps - left) << c.formula << " in parts of " << piece;
        }
    }
}

// A report header as it stands in the report: 76 characters and CR LF.
std::string Head(const std::string& title) { return title + std::string(76 - title.size(), '*') + "\r\n"; }

// Report assembly over lists in a scratch folder.
class SpectraReport : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        LanguageCode = LanguageEnglish;
        SpectroscopySettings = SpectroscopySettingsValues{};
        SpectroscopySettings.hitPercentage = 1;
    }
    void TearDown() override {
        SpectroscopySettings = SpectroscopySettingsValues{};
        LanguageCode = LanguageNorwegian;
        ScratchDirTest::TearDown();
    }
    static void WriteList(const std::string& name, const std::vector<Record>& records) {
        std::string bytes = "\\\r\n";
        for (const Record& r : records) {
            for (const std::string& line : r) bytes += line + "\r\n";
            bytes += "\\\r\n";
        }
        WriteRaw("dats/datfiles/atomdata/" + name, bytes);
    }
    static std::string Assign(const std::string& ms, const std::string& ir, const std::string& h1,
                              const std::string& c13, const std::string& tolerance = "10",
                              const std::string& formula = "C2H6") {
        std::string report = "old";
        EXPECT_EQ(AssignSpectralData(tolerance, formula, report, ms, ir, h1, c13, 1, 1, 1), 0);
        return report;
    }
};

TEST_F(SpectraReport, KindsInOrderWithHeadersAndCrLf) {
    std::array<std::string, 16> carbonyl{"1690", "1720"};
    WriteList("enirdata.dat", {MakeIrRecord("C=O", "", carbonyl)});
    std::array<std::string, 45> shifts{"7.26"};
    WriteList("enhnmr.dat", {MakeNmrRecord("Chloroform", "", "0.02", shifts)});

    EXPECT_EQ(Assign("", "", "", ""), "");
    EXPECT_EQ(Assign("15.035", "1700 abc", "7.26", "77", "20"),
              Head("MASS******FORMULA") + "15.0348   CH3\t\t\t\r\n" +
                  Head("CM-1******IR-ASSIGNMENT") + "1700 (1/1)C=O\r\n" +
                  Head("PPM*******H[1]-ASSIGNMENT") + "7.26 (1/1)Chloroform\r\n" +
                  Head("PPM*******C[13]-ASSIGNMENT"));

    LanguageCode = LanguageNorwegian;  // no Norwegian lists here: headers only
    EXPECT_EQ(Assign("", "1700", "", "1"),
              Head("CM-1******IR-TILORDNING") + Head("PPM*******C[13]-TILORDNING"));
    EXPECT_EQ(Assign("", "", "7", ""), Head("PPM*******H[1]-TILORDNING"));
}

TEST_F(SpectraReport, MsHeadersFollowTheModeAndTheFormulaFlag) {
    WriteList("enmsfrag.dat", {MakeMsFragmentRecord("CH3+", "15.034271", "methyl")});
    SpectroscopySettings.msLookupMode = 1;
    EXPECT_EQ(Assign("15.0343", "", "", ""),
              Head("MASS******MS-ASSIGNMENT") + "15.0343   methyl\r\n");
    SpectroscopySettings.showIsotopeFormula = 1;
    EXPECT_EQ(Assign("15.0343", "", "", ""),
              Head("MASS******FORMULA***************MS-ASSIGNMENT") + "15.0343   CH3+\t\t\tmethyl\r\n");
    LanguageCode = LanguageNorwegian;
    EXPECT_EQ(Assign("15.0343", "", "", ""), Head("MASSE*****FORMEL****************MS-TILORDNING"));
    SpectroscopySettings.showIsotopeFormula = 0;
    EXPECT_EQ(Assign("15", "", "", ""), Head("MASSE*****MS-TILORDNING"));
    SpectroscopySettings.msLookupMode = 0;
    EXPECT_EQ(Assign("15", "", "", "", "0"), Head("MASSE*****FORMEL"));
}

TEST_F(SpectraReport, AHardMassLeavesTheMassesAfterItTheirShare) {
    // 300.593 has no sub-formula in its window and a search longer than the whole budget of a
    // calculation; 308.983 has many, found in few steps. The hard mass alone is marked, and the
    // easy one after it shows what it shows on its own.
    const std::string formula = "H3I2O3H7H3H[2]8N2CN6H5C9N6";
    const std::string head = Head("MASS******FORMULA");
    const std::string easy = Assign("308.983", "", "", "", "200", formula);
    const std::string first = head + "308.981   H3I2O2H7H3H5\t\t\r\n";
    ASSERT_EQ(easy.compare(0, first.size(), first), 0) << easy;
    EXPECT_EQ(Assign("300.593 308.983", "", "", "", "200", formula), head + ".......\r\n" + easy.substr(head.size()));

    // Each of many hard masses spends at most its share of what is left, and together they stay
    // within the one budget.
    const MsIterationPlan plan = PrepareMsIteration(formula);
    MsIteration iteration(200 * Me, plan, false, 20);
    std::vector<std::string> texts(20);
    for (int64_t left = 20; left > 0; --left) {
        const int64_t before = iteration.StepsLeft();
        iteration.FirstTurn(300.593f, texts[20 - left]);
        EXPECT_EQ(texts[20 - left], "");
        EXPECT_EQ(before - iteration.StepsLeft(), before / left) << left;
    }
    iteration.Finish(texts);
    EXPECT_EQ(iteration.StepsLeft(), 0);
    EXPECT_EQ(texts, std::vector<std::string>(20, "....... \n"));
}

TEST_F(SpectraReport, StepsLeftAtTheEndGoToTheMassesCutShort) {
    // Each first turn is cut at an equal share of the budget; the steps the other masses leave go
    // to the masses cut short, each resumed where it stopped.
    const std::string head = Head("MASS******FORMULA");
    const std::string mark = ".......\r\n";
    const struct {
        const char* what;
        std::string formula, tolerance, masses, report;
    } cases[] = {
        // 1,336,651 steps in all, 386,160 of them for 1864.8, the first: every answer is whole.
        {"five masses within one budget", "O47S51H51B14C20", "0.16", "1864.8 88.6435 454.248 1744.48 1369.34",
         head + "1864.8    O24S37H43BC20\t\t\r\n" + "88.6434   O4H3B2\t\t\r\n" +
             "454.248   O22SH47BC\t\t\r\n454.248   O8H21B6C20\t\t\r\n" +
             "1744.48   O28S37H21B6C2\t\t\r\n1744.48   O15S40H33B13C4\t\r\n" +
             "1744.48   O45S25H34B13C4\t\r\n1744.48   O41S29H6B3C10\t\t\r\n" +
             "1369.34   O27S27H15B3C2\t\t\r\n1369.34   O14S30H27B10C4\t\r\n" + "1369.34   O40S19C10\t\t\r\n"},
        // 40 masses: four need from 0.49 to 306 million steps, 30 needs 77,018 and 2465.6785
        // 246,152 (one line); the others, at the light and the heavy end of the formula or
        // beyond it, 5,821 together. First turns of 37,500 steps cut the six short.
        {"forty masses, six cut short", "F8H9H12Cl7H6K10C10K5H4H8I10N7", "0.5",
         "2423 1682 1173 30 1396 2465.6785 1 2 3 2505 2506 2507 2508 2509 2510 2511 2512 2513 2520 "
         "2530 2540 2550 2560 2570 2580 2590 2600 2650 2700 2750 2800 2850 2900 2950 3000 3100 3200 "
         "3300 3400 3500",
         head + mark + mark + mark + mark + "2465.68   F8H9H12Cl6H6K10C9K5H4H8I10N7\t\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Assign(c.masses, "", "", "", c.tolerance, c.formula), c.report) << c.what;
}

TEST_F(SpectraReport, KindAndReportLimits) {
    // Record k takes the values around 100 k and has a line of 100 characters.
    std::vector<Record> ir, h1, ms;
    std::string values, shiftValues;
    for (int k = 1; k <= 60; ++k) {
        const std::string name = "record " + std::to_string(k) + std::string(80, '.');
        std::array<std::string, 16> range{std::to_string(100 * k - 10), std::to_string(100 * k + 10)};
        ir.push_back(MakeIrRecord(name, "", range));
        std::array<std::string, 45> shift{std::to_string(100 * k)};
        h1.push_back(MakeNmrRecord(name, "", "1", shift));
        ms.push_back(MakeMsFragmentRecord("C", std::to_string(100 * k), name));
        values += std::to_string(100 * k) + " ";
    }
    WriteList("enirdata.dat", ir);
    WriteList("enhnmr.dat", h1);
    WriteList("encnmr.dat", h1);
    WriteList("enmsfrag.dat", ms);
    SpectroscopySettings.msLookupMode = 1;

    // One kind stops taking values once it passes 3488 characters.
    const std::string irOnly = Assign("", values, "", "");
    EXPECT_GT(irOnly.size(), KindTextSoftLimit);
    EXPECT_LT(irOnly.size(), KindTextSoftLimit + 200);
    EXPECT_NE(irOnly.find("record 34."), std::string::npos);
    EXPECT_EQ(irOnly.find("record 35."), std::string::npos);

    // MS and IR fill the report; H[1] no longer fits and is marked; C[13] with one value does.
    const std::string report = Assign(values, values, values, "100");
    const std::string c13 = "PPM*******C[13]-ASSIGNMENT";
    const size_t mark = report.find("....PPM");
    ASSERT_NE(mark, std::string::npos);
    EXPECT_EQ(report.find("H[1]-ASSIGNMENT"), std::string::npos);
    EXPECT_EQ(report.substr(mark + 4, c13.size()), c13);
    EXPECT_LT(report.size(), ReportLimit);
}

TEST_F(SpectraReport, AKindOutOfRoomEndsWithTheValuesItLeftOut) {
    // Ten records at each of the masses and shifts 1 to 5, each with a line of 100 characters: a
    // value's text is 1000 characters, and the fourth would bring its kind past 3990. Mass 600
    // has nine: as the fourth value it ends the kind at 3977 characters, where the line that
    // names the values after it would no longer fit.
    std::vector<Record> ms, h1;
    for (int k = 1; k <= 6; ++k)
        for (int i = 0; i < (k == 6 ? 9 : 10); ++i) {
            const std::string name = std::string(88, static_cast<char>('a' + i));
            ms.push_back(MakeMsFragmentRecord("C", std::to_string(100 * k), name));
            std::array<std::string, 45> shift{std::to_string(k)};
            h1.push_back(MakeNmrRecord(name, "", "0.1", shift));
        }
    WriteList("enmsfrag.dat", ms);
    WriteList("nohnmr.dat", h1);
    const struct {
        const char* what;
        int language, msMode;
        std::string ms, h1, formula, tolerance, last;
    } cases[] = {
        {"MS iteration: four long answers pass the soft limit", LanguageEnglish, 0, "60 70 80 90 100 110 120 130", "",
         "C20H40O10N5S3", "3000", "4 masses not shown (no room left): 100 110 120 130\r\n"},
        {"the same in Norwegian", LanguageNorwegian, 0, "60 70 80 90 100 110 120 130", "", "C20H40O10N5S3", "3000",
         "4 masser ikke vist (for lite plass): 100 110 120 130\r\n"},
        {"MS list: the fourth mass would pass the limit", LanguageEnglish, 1, "100 200 300 400 500", "", "", "1",
         "2 masses not shown (no room left): 400 500\r\n"},
        {"one mass left out", LanguageEnglish, 1, "100 200 300 400", "", "", "1",
         "1 mass not shown (no room left): 400\r\n"},
        {"room kept for the line: a fourth mass that alone would fit", LanguageEnglish, 1, "100 200 300 600 500", "",
         "", "1", "2 masses not shown (no room left): 600 500\r\n"},
        {"the last mass needs no room for the line", LanguageEnglish, 1, "100 200 300 600", "", "", "1",
         std::string(88, 'i') + "\r\n"},
        {"H[1] in Norwegian", LanguageNorwegian, 0, "", "1 2 3 4 5", "", "1",
         "2 skift ikke vist (for lite plass): 4 5\r\n"},
        {"every value shown: no line", LanguageEnglish, 1, "100 200 300", "", "", "1", std::string(88, 'j') + "\r\n"},
    };
    for (const auto& c : cases) {
        LanguageCode = c.language;
        SpectroscopySettings.msLookupMode = c.msMode;
        const std::string report = Assign(c.ms, "", c.h1, "", c.tolerance, c.formula);
        EXPECT_LT(report.size(), KindTextLimit) << c.what;
        ASSERT_GE(report.size(), c.last.size()) << c.what;
        EXPECT_EQ(report.substr(report.size() - c.last.size()), c.last) << c.what;
    }
}

}  // namespace
