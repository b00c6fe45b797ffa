// Splitting an equation into species. A '+' is either a charge sign (Na+, Fe+++) or the
// separator between two species; the splitter tells them apart by looking at what follows.
#include <array>

#include "core/balance/balance.h"
#include "core/balance/balance_internal.h"
#include "core/elements/elements.h"
#include "core/text/cp1252.h"
#include "core/text/stringutil.h"

namespace {

// Which one- and two-letter texts are element symbols ("D" counts as one).
struct SymbolSet {
    std::array<bool, 26> one{};
    std::array<std::array<bool, 26>, 26> two{};
    SymbolSet() {
        for (const ElementRecord& e : ElementTable) {
            const char* s = e.symbol;
            if (!IsAsciiUpper(s[0])) continue;
            if (s[1] == '\0') {
                one[s[0] - 'A'] = true;
            } else if (IsAsciiLower(s[1]) && s[2] == '\0') {
                two[s[0] - 'A'][s[1] - 'a'] = true;
            }
        }
        one['D' - 'A'] = true;
    }
};

const SymbolSet& Symbols() {
    static const SymbolSet set;
    return set;
}

// True when the upper-case letter at i, alone or with the lower-case letter after it, is an
// element symbol.
bool BeginsElementSymbol(const std::string& t, std::size_t i) {
    char c = CharAt(t, i);
    if (!IsAsciiUpper(c)) return false;
    const SymbolSet& s = Symbols();
    char next = CharAt(t, i + 1);
    if (IsAsciiLower(next) && s.two[c - 'A'][next - 'a']) return true;
    return s.one[c - 'A'];
}

bool StartsWith(const std::string& t, std::size_t i, const char* mark) {
    return t.compare(i, std::char_traits<char>::length(mark), mark) == 0;
}

// The separators between species become blanks; charge signs and the arrow stay. The
// appended '+' ends the last species like every other; the arrow is a '+' meanwhile.
void BlankSpeciesSeparators(std::string& t) {
    t.push_back('+');
    std::size_t arrow = t.find('>');
    if (arrow == std::string::npos) {
        arrow = t.size();
    } else {
        t[arrow] = '+';
    }

    const std::size_t len = t.size();
    for (std::size_t s = 0; s < len; ++s) {
        if (t[s] == '+' && CharAt(t, s + 1) != 'e') {
            // Charge signs run on to the next '+'; an element symbol ends the look-ahead.
            for (std::size_t k = s + 1; k < len; ++k) {
                if (t[k] == '+') {
                    s = k;
                    break;
                }
                if (BeginsElementSymbol(t, k)) break;
            }
        }
        bool separator = t[s] == '+' && CharAt(t, s + 1) != '+' &&
                         !(CharAt(t, s + 1) == '(' && IsAsciiLower(CharAt(t, s + 2)));
        if (separator) {
            while (s < len && !IsAsciiAlpha(t[s])) ++s;
            std::size_t p = s < len ? s : len - 1;
            while (t[p] != '+') --p;  // t[s] was a '+' before the forward move
            t[p] = ' ';
            s = p;
        }
    }
    if (arrow < len) t[arrow] = '>';
    t.pop_back();
}

// Takes the phase marks off, one slot of phases per species. False when a mark is followed by
// anything but a blank, the arrow or the end.
bool TakeOffPhaseMarks(std::string& t, std::vector<std::string>& phases) {
    phases.assign(1, std::string());
    std::size_t j = 0;
    bool goodAfterMarks = true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        for (const char* mark : {"(g)", "(l)", "(s)"}) {
            if (StartsWith(t, i, mark)) {
                phases[j] = mark;
                char after = CharAt(t, i + 3);
                if (after != ' ' && after != '>' && after != '\0') goodAfterMarks = false;
                t.erase(i, 3);
                break;
            }
        }
        if (StartsWith(t, i, "(aq)")) {
            phases[j] = "(aq)";
            char after = CharAt(t, i + 4);
            if (after != ' ' && after != '>' && after != '\0') goodAfterMarks = false;
            t.erase(i, 4);
        }
        if (i < t.size() && (t[i] == ' ' || t[i] == '>')) {
            ++j;
            phases.emplace_back();
        }
    }
    return goodAfterMarks;
}

bool BracketsBalance(const std::string& t) {
    int depth = 0;
    for (char c : t) {
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
    }
    return depth == 0;
}

// The arrows become blanks; answers how many there were, and where the last one was.
int BlankArrows(std::string& t, std::size_t& lastArrow) {
    int arrows = 0;
    lastArrow = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '>') {
            t[i] = ' ';
            lastArrow = i;
            ++arrows;
        }
    }
    return arrows;
}

// Each species' offset, counting the species on each side of the arrow.
void FindSpeciesStarts(const std::string& t, std::size_t arrow, std::vector<std::size_t>& starts, int& reactants,
                       int& products) {
    starts.assign(1, 0);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ' ') continue;
        starts.push_back(i + 1);
        if (i < arrow) ++reactants;
        if (i > arrow) ++products;
    }
    ++reactants;
    ++products;
}

}  // namespace

int SplitEquationText(std::string& equation, std::vector<std::string>& phases, std::vector<std::size_t>& starts,
                      int& reactants, int& products) {
    BalanceStatus status = BalanceOk;
    BlankSpeciesSeparators(equation);
    if (!TakeOffPhaseMarks(equation, phases))
        status = balance::Fail(BalanceAfterPhaseMark, balance::AfterPhaseMarkMessage);
    if (!BracketsBalance(equation)) status = balance::Fail(BalanceBracketMismatch, balance::BracketMessage);
    std::size_t lastArrow = 0;
    const int arrows = BlankArrows(equation, lastArrow);
    if (arrows > 1) {
        status = balance::Fail(BalanceSeveralArrows, balance::SeveralArrowsMessage);
    } else if (arrows == 0) {
        status = balance::Fail(BalanceBadInput, balance::EquationErrorMessage);
    }
    FindSpeciesStarts(equation, lastArrow, starts, reactants, products);
    return status;
}
