// Equation text operations for the half-reaction tools. They work on the text alone and know
// nothing of the element table: a '+' is a charge sign when another '+' (or the side separator,
// or the end) comes before the next letter, else it separates two species.
#include "core/balance/equation_text.h"

#include <cstdio>
#include <vector>

#include "core/text/cp1252.h"
#include "core/text/stringutil.h"

namespace {

bool IsSideSeparator(char c) { return c == '=' || c == '>'; }

bool HasLetter(const std::string& t) {
    for (char c : t) {
        if (IsAsciiAlpha(c)) return true;
    }
    return false;
}

// One species of a spaced equation: leading coefficient, text and side. The coefficient is
// wide so that adding up or doubling ten-digit coefficients cannot overflow.
struct Term {
    long long coefficient = 1;
    std::string text;
    bool left = true;
};

// The leading decimal number of a token, as a whole number (0 or none gives 1).
long long LeadingCoefficient(const std::string& token) {
    std::size_t i = 0;
    long long value = 0;
    while (i < token.size() && IsAsciiDigit(token[i])) {
        // Once the value reaches 10^9 further digits are dropped, so it stays below 10^10; e.g.
        // "12H2O" gives 12, and "0Cl2" gives 1.
        if (value < 1000000000) value = value * 10 + (token[i] - '0');
        ++i;
    }
    return value == 0 ? 1 : value;
}

// Removes the blanks, spaces the operators and reads the species with their sides.
std::vector<Term> ReadTerms(std::string& text) {
    // After spacing, a separating '+' stands alone between blanks while a charge '+' stays inside
    // its token, so splitting at blanks keeps "Fe3+" whole; e.g. "2H2+O2=2H2O" gives 2 H2 and 1 O2
    // on the left and 2 H2O on the right.
    RemoveBlanks(text);
    SpaceEquationOperators(text);
    std::vector<Term> terms;
    std::size_t i = 0;
    std::size_t leftCount = std::string::npos;  // all species are left without a separator
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '+') {
            ++i;
            continue;
        }
        if (IsSideSeparator(c)) {
            // With more than one separator the last one decides the sides, since each overwrites
            // the count.
            leftCount = terms.size();
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        Term term;
        const std::string token = text.substr(i, end - i);
        term.coefficient = LeadingCoefficient(token);
        std::size_t digits = 0;
        while (digits < token.size() && IsAsciiDigit(token[digits])) ++digits;
        term.text = token.substr(digits);
        terms.push_back(term);
        i = end;
    }
    // Sides are set only after all tokens are read: terms before the last separator are left.
    for (std::size_t k = 0; k < terms.size(); ++k) terms[k].left = k < leftCount;
    return terms;
}

// A removed term keeps coefficient 0 and empty text; Rebuild writes only terms with a positive
// coefficient, and the empty text keeps it from matching any species.
void Remove(Term& t) {
    t.coefficient = 0;
    t.text.clear();
}

// Writes the species back: "2A + B = C"; answers 1 (and "   ? = ?") when no letter is left.
int Rebuild(const std::vector<Term>& terms, std::string& text) {
    std::string out;
    const std::size_t n = terms.size();
    // " = " follows the last left term even when that term was removed; e.g. 2A, a removed left
    // term and a right B give "2A = B". With no left term no separator is written.
    std::size_t lastLeft = std::string::npos;
    for (std::size_t i = 0; i < n; ++i) {
        if (terms[i].left) lastLeft = i;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Term& t = terms[i];
        // A coefficient of 1 is written without a number.
        if (t.coefficient > 1) out += std::to_string(t.coefficient);
        if (t.coefficient > 0) {
            out += t.text;
            // " + " is written only when a later term of the same side survives, so removed terms
            // leave no dangling plus.
            for (std::size_t j = i + 1; j < n; ++j) {
                if (terms[j].left == t.left && terms[j].coefficient > 0) {
                    out += " + ";
                    break;
                }
            }
        }
        if (i == lastLeft) out += " = ";
    }
    if (!HasLetter(out)) {
        text = "   ? = ?";
        return 1;
    }
    text = out;
    return 0;
}

// Joins the ions of one pair into water on one side: the smaller coefficient of the two
// becomes water (factor times its coefficient), the other keeps the difference.
void JoinIntoWater(std::vector<Term>& terms, bool left, const char* first, const char* second,
                   int factor) {
    for (std::size_t q = 0; q < terms.size(); ++q) {
        for (std::size_t j = q + 1; j < terms.size(); ++j) {
            Term& a = terms[q];
            Term& b = terms[j];
            // Only pairs where first comes before second match, which is why MergeWaterIons calls
            // each pair in both orders; terms already turned into water or removed no longer
            // match.
            if (a.left != left || b.left != left || a.text != first || b.text != second) continue;
            // E.g. 3 H+ with 2 OH- leaves 1 H+ and 2 H2O; with factor 2, 1 H3O+ and 1 OH- fall to
            // the equal case and give 2 H2O with the OH- removed.
            if (b.coefficient < a.coefficient) {
                a.coefficient -= b.coefficient;
                b.text = "H2O";
                b.coefficient *= factor;
            } else if (a.coefficient < b.coefficient) {
                b.coefficient -= a.coefficient;
                a.text = "H2O";
                a.coefficient *= factor;
            } else {
                Remove(b);
                a.text = "H2O";
                a.coefficient *= factor;
            }
        }
    }
}

}  // namespace

int JoinHalfReactions(std::string& first, const std::string& second) {
    auto split = [](const std::string& t, std::string& l, std::string& r) {
        std::size_t p = t.find_first_of("=>");
        if (p == std::string::npos) {
            l = t;
            r.clear();
        } else {
            l = t.substr(0, p);
            r = t.substr(p + 1);
        }
    };
    std::string l1, r1, l2, r2;
    split(first, l1, r1);
    split(second, l2, r2);
    // E.g. "A=B" and "C>D" give "A+C>B+D".
    first = l1 + "+" + l2 + ">" + r1 + "+" + r2;
    RemoveBlanks(first);
    return 0;
}

int RemovePhaseMarks(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Marks become blanks of the same length, so the other characters keep their positions and
        // the returned size equals the input's.
        if (text.compare(i, 4, "(aq)") == 0) {
            text.replace(i, 4, "    ");
        } else if (text.compare(i, 3, "(g)") == 0 || text.compare(i, 3, "(s)") == 0 ||
                   text.compare(i, 3, "(l)") == 0) {
            text.replace(i, 3, "   ");
        }
    }
    return static_cast<int>(text.size());
}

int RemoveElectronTerms(std::string& text) {
    RemoveBlanks(text);
    // The leading blank makes text[i - 1] and text[k - 1] exist: the backward walk over the count
    // stops at it at the latest, since a blank is neither digit nor '.'.
    text.insert(text.begin(), ' ');
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        // A letter before "e-" means the e ends a formula, so it is no electron term.
        if (text[i] != 'e' || text[i + 1] != '-' || IsAsciiAlpha(text[i - 1])) continue;
        std::size_t k = i;  // start of the electron count ("2" of "2e-")
        while (IsAsciiDigit(text[k - 1]) || text[k - 1] == '.') --k;
        // The '+' before the count wins; only when there is none is the '+' after the term
        // blanked. E.g. " Fe3++e-=Fe2+" becomes " Fe3+   =Fe2+".
        if (text[k - 1] == '+') {
            text[k - 1] = ' ';
        } else if (CharAt(text, i + 2) == '+') {
            text[i + 2] = ' ';
        }
        for (std::size_t j = k; j <= i + 1; ++j) text[j] = ' ';
    }
    return 0;
}

int StripCoefficients(std::string& text) {
    if (text.find_first_of("=>") == std::string::npos) return 0;
    RemoveBlanks(text);
    std::size_t separator = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSideSeparator(text[i])) {
            // Each separator becomes '+' so the look-ahead below treats it as a break between
            // species; only the last one's position is kept for restoring.
            text[i] = '+';
            separator = i;
        }
    }
    // The trailing '+' is never blanked, so the pop_back after the loop removes exactly it.
    text.push_back('+');
    bool speciesStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsAsciiAlpha(c)) {
            speciesStart = false;
        } else if (c == '+') {
            std::size_t k = i + 1;
            while (k < text.size() && !IsAsciiAlpha(text[k]) && text[k] != '+') ++k;
            // A '+' followed by another '+' before any letter is a charge sign, so digits after it
            // are kept; otherwise a species starts and its leading digits are blanked. E.g.
            // "2H2+O2=2H2O" becomes "H2+O2>H2O".
            speciesStart = !(k < text.size() && text[k] == '+');
        } else if (speciesStart && (IsAsciiDigit(c) || c == '.')) {
            text[i] = ' ';
        }
    }
    text[separator] = '>';
    text.pop_back();
    RemoveBlanks(text);
    return 0;
}

int SpaceEquationOperators(std::string& text) {
    RemoveBlanks(text);
    if (text.empty()) return 1;
    // The first character is copied unspaced, whatever it is.
    std::string out(1, text[0]);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        bool spaced = IsSideSeparator(c);
        if (c == '+') {
            std::size_t k = i + 1;
            // The look-ahead skips digits and other marks up to a letter, '+' or separator; only a
            // letter makes this '+' a species separator, so "Fe3++Cl-" becomes "Fe3+ + Cl-".
            while (k < text.size() && !IsAsciiAlpha(text[k]) && text[k] != '+' &&
                   !IsSideSeparator(text[k])) {
                ++k;
            }
            spaced = k < text.size() && IsAsciiAlpha(text[k]);
        }
        if (spaced) {
            out += ' ';
            out += c;
            out += ' ';
        } else {
            out += c;
        }
    }
    text = out;
    return 1;
}

int MergeWaterIons(std::string& text) {
    std::vector<Term> terms = ReadTerms(text);
    JoinIntoWater(terms, true, "H+", "OH-", 1);
    JoinIntoWater(terms, false, "H+", "OH-", 1);
    JoinIntoWater(terms, true, "OH-", "H+", 1);
    JoinIntoWater(terms, false, "OH-", "H+", 1);
    // H3O+ with OH- gives two waters per pair, hence the factor 2.
    JoinIntoWater(terms, true, "H3O+", "OH-", 2);
    JoinIntoWater(terms, false, "H3O+", "OH-", 2);
    JoinIntoWater(terms, true, "OH-", "H3O+", 2);
    JoinIntoWater(terms, false, "OH-", "H3O+", 2);
    return Rebuild(terms, text);
}

int CancelCommonSpecies(int mode, std::string& text) {
    std::vector<Term> terms = ReadTerms(text);
    const std::size_t n = terms.size();
    // Later duplicates on the same side are added into the earliest one and removed, leaving one
    // term per species and side.
    if (mode == 0 || mode == 1) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                Term& a = terms[i];
                Term& b = terms[j];
                if (a.left != b.left || a.text.empty() || a.text != b.text) continue;
                a.coefficient += b.coefficient;
                Remove(b);
            }
        }
    }
    if (mode == 0 || mode == 2) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                Term& a = terms[i];
                Term& b = terms[j];
                if (!a.left || b.left || a.text.empty() || a.text != b.text) continue;
                // The smaller coefficient is taken from both sides; e.g. 3 H2O on the left and 1
                // H2O on the right leave 2 H2O on the left. Removed terms are skipped through
                // their empty text.
                if (b.coefficient < a.coefficient) {
                    a.coefficient -= b.coefficient;
                    Remove(b);
                } else if (a.coefficient < b.coefficient) {
                    b.coefficient -= a.coefficient;
                    Remove(a);
                } else {
                    Remove(a);
                    Remove(b);
                }
            }
        }
    }
    // Any other mode, such as 3, only rebuilds the spaced text from the terms read.
    return Rebuild(terms, text);
}
