// The Spectroscopy tool's assignment engine: observed MS masses, IR wave numbers and H[1] and
// C[13] shifts matched against the reference lists (tools/instrumental/spectra_lists.h) into
// one text report. Plain functions without state; every value, tolerance, mass and sum is a
// float, as the report's figures are.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/instrumental/spectra_lists.h"

// The electron mass in u; an MS tolerance is typed as a number of electron masses.
constexpr double ElectronMassU = 0.0005485720024288501;

// Report limits: a kind stops taking values once its text is longer than KindTextSoftLimit, and
// drops the value text that would bring it to KindTextLimit (room kept for the line that then
// ends it: how many values and which were not shown); a kind that would bring the report to
// ReportLimit is replaced by "....".
constexpr size_t KindTextSoftLimit = 3488;
constexpr size_t KindTextLimit = 3990;
constexpr size_t ReportLimit = 7990;
// Values of one kind taken from its input line, and the characters of the line looked at.
constexpr size_t MaxObservedValues = 99;
constexpr size_t ObservedLineScan = 252;
constexpr size_t MaxValueToken = 36;
// The MS iteration keeps at most this many formula groups (a longer formula gives no lines),
// and one calculation takes at most this many steps of its search over all observed masses
// together (MsIteration); a mass whose search the budget cuts short ends with the overflow mark.
constexpr size_t MaxMsGroups = 22;
constexpr int64_t MaxMsSearchSteps = 1500000;

// Fills report with the assignment of the four input lines (MS, IR, H[1], C[13]) and returns 0.
// The MS tolerance is toleranceText (electron masses) read as a number; formulaText is the
// molecular formula of the MS iteration; the LPTV values are the fewest defined ranges or shifts
// an IR, H[1] or C[13] record must have to be reported. The MS mode (0 iteration, else fragment
// list), the isotope-formula flag (1 shows) and the hit threshold come from
// SpectroscopySettings, the headers' language and the lists' from LanguageCode. Kinds with an
// empty line are left out; missing lists give headers without lines.
int AssignSpectralData(const std::string& toleranceText, const std::string& formulaText,
                       std::string& report, const std::string& msLine, const std::string& irLine,
                       const std::string& h1Line, const std::string& c13Line, int irLptv,
                       int h1Lptv, int c13Lptv);

// The numbers of an input line in input order (at most 99): tokens of digits, '.' and '-'
// closed by a blank or the end; other characters skipped without closing the token; the scan
// ends at the end, at a line feed (dropping an open token), after 252 characters or at a token
// of 36 characters (dropped). With positiveOnly, numbers not above 0 are left out.
std::vector<float> SplitObservedValues(const std::string& line, bool positiveOnly);

// MS, fragment-list mode: a line for each record with x - t <= mass <= x + t not yet reported
// (reported has one flag per record and is updated): mass ("%G", padded), the formula and tabs
// when showFormula, the assignment. Ends with ".... \n" when the value text grows too long.
void MatchMsFragmentFile(float x, float t, const std::vector<MsFragmentReference>& list,
                         bool showFormula, std::vector<bool>& reported, std::string& valueText);

// The molecular formula of the MS iteration cut into groups (symbol, highest count, mass).
struct MsGroup {
    std::string symbol;
    int64_t choices = 0;  // counts 0 .. choices - 1
    float mass = 0;
};
struct MsIterationPlan {
    bool usable = false;  // false: the formula gives no lines (refused or out of limits)
    float base = 0;       // -charge x electron mass
    std::vector<MsGroup> groups;
};

// Reads the formula (blanks removed) for the iteration. Unusable when the parser refuses it, its
// mass is not within (0, 1E8), it has 20 or more composition entries, more than MaxMsGroups
// groups, a group symbol of more than 16 characters, or a group whose symbol has no mass.
MsIterationPlan PrepareMsIteration(const std::string& formulaText);

// One line of the MS iteration: the mass ("%G", padded), the fragment formula of the counts
// (bracketed isotope marks removed unless showFormula) and tabs.
std::string MsIterationLine(const MsIterationPlan& plan, const std::vector<int64_t>& counts,
                            float mass, bool showFormula);

// The search of one mass over the sub-formulas within its window, in steps (a step is one count
// of a group tried), which may be cut short when its steps run out and resumed later exactly where
// it stopped: a search resumed in parts finds what one search given all their steps finds. Lines
// come in odometer order (first group fastest): s ("%G", padded), the fragment formula (bracketed
// isotope marks removed unless showFormula) and tabs, for every combination of group counts whose
// mass s lies strictly within (x - t, x + t). The plan must outlive the search.
class MsMassSearch {
public:
    MsMassSearch(float x, float t, const MsIterationPlan& plan, bool showFormula);
    // Searches on from where the last call stopped, taking at most `steps` steps (those taken are
    // counted off); the lines go to text. True once the search is over: every combination
    // tried, or the text grown past its limit and ended with "....... \n". False when the steps
    // ran out first (the text is then not marked).
    bool Continue(int64_t& steps, std::string& text);
    bool Done() const { return done_; }

private:
    bool Leaf(std::string& text);

    const MsIterationPlan* plan_;
    float low_, high_;
    bool showFormula_;
    double lowBound_ = 0, highBound_ = 0;  // the window widened by the rounding of a float sum
    std::vector<double> below_;            // below_[k]: the most that groups 0 .. k-1 can add
    std::vector<double> fixed_;            // fixed_[k]: the base and the groups above k
    std::vector<int64_t> counts_;          // each group's count; at level_, the one tried next
    size_t level_ = 0;                     // the group whose count is chosen
    bool entering_ = true;                 // the level's first count is still to be found
    bool done_ = false;
};

// The MS iteration of one calculation's masses, in order, within one budget of MaxMsSearchSteps.
// Each mass in its turn may spend an equal share of the steps left among the masses still to
// come (itself included), so that one mass without an answer cannot starve the masses after it;
// what a mass leaves unspent goes on to the next. After the last mass, the steps left go to the
// masses cut short, each resumed where it stopped, in rounds of equal shares among the masses
// still cut, for as long as steps are left. Only a mass still cut at the end gets the mark.
class MsIteration {
public:
    MsIteration(float t, const MsIterationPlan& plan, bool showFormula, size_t masses,
                int64_t steps = MaxMsSearchSteps);
    // The first turn of the next mass (masses beyond the count given are taken as the last):
    // the lines it finds within its share go to text, which a later Finish may lengthen.
    void FirstTurn(float x, std::string& text);
    // The last turns of the masses cut short (texts[i] is the text of the i-th mass), then the
    // mark "....... \n" after each mass still cut.
    void Finish(std::vector<std::string>& texts);
    int64_t StepsLeft() const { return steps_; }

private:
    // Lets the search go on for at most `share` steps of the budget and counts off those it took.
    void Turn(MsMassSearch& search, int64_t share, std::string& text);

    float t_;
    const MsIterationPlan* plan_;
    bool showFormula_;
    int64_t massesLeft_;
    int64_t steps_;
    std::vector<MsMassSearch> searches_;
};

// One mass alone, searched with a whole calculation's budget; ends with "....... \n" when the
// search is cut short (by the budget or the value text limit).
void MatchMsFragments(float x, float t, const MsIterationPlan& plan, bool showFormula, std::string& valueText);

// IR: a line for each record hit by x (one of observed) and reported by the rules of the
// report (hits, count >= lptv, hit percentage >= threshold, not reported before). The lines stop
// where the value text would grow past its limit, and a line counting the records left out (in
// the language of LanguageCode) ends it; those records stay free for a later value.
void MatchIrBands(float x, const std::vector<float>& observed, const std::vector<IrReference>& list,
                  int lptv, int threshold, std::vector<bool>& reported, std::string& valueText);

// H[1] or C[13]: as MatchIrBands for shift patterns with their tolerance.
void MatchNmrShifts(float x, const std::vector<float>& observed,
                    const std::vector<NmrReference>& list, int lptv, int threshold,
                    std::vector<bool>& reported, std::string& valueText);
