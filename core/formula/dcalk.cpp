// dcalk: reads one formula of the formula language and returns its molar mass (or the mass of a
// mole prefix, the amount of a gram prefix, the amount and mass of a comma form), filling the
// composition arrays. The formula is copied into a working text "(" + formula + ")" which is
// rewritten step by step (prefix, charge, hydrates, isotope tags) and then read as nested groups.
#include <cstring>

#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"

namespace {

// Electron: Avogadro's number x electron mass (kg) x 1000, in g/mol, kept in extended precision
// so that ions differ from their atoms by exactly this many electron masses.
constexpr long double AvogadroNumber = 6.02205e23L;
constexpr long double ElectronMassKg = 9.1093897e-31L;
constexpr long double ElectronMolarMass = AvogadroNumber * ElectronMassKg * 1000.0L;
// The mass the electron itself is given as a formula (its molar mass is added as for any ion).
constexpr double ElectronOwnMass = 9.10939e-31;

constexpr int Deuterium = 1;  // hydrogen isotope slot written "D"
constexpr size_t WorkCapacity = 256;  // longest working text: 77 characters plus rewrites

// The raised error codes; the lowest one is reported. MissingElementError is raised at the
// start and withdrawn once anything is read as an element, or when a misused '*' or an
// unreadable combination shows that there was something to read.
class ErrorFlags {
public:
    void Raise(FormulaErrorCode code) {
        bits_ |= static_cast<uint16_t>(1u << code);
        if (code == IllegalStarError || code == IllegalCombinationError) {
            Withdraw(MissingElementError);
        }
    }
    void Withdraw(FormulaErrorCode code) { bits_ &= static_cast<uint16_t>(~(1u << code)); }
    bool Has(FormulaErrorCode code) const { return (bits_ & (1u << code)) != 0; }
    // The lowest raised code, 0 when none.
    int Lowest() const {
        for (int code = IllegalSymbolError; code <= ExcessChargeError; ++code)
            if ((bits_ & (1u << code)) != 0) return code;
        return 0;
    }

private:
    uint16_t bits_ = 0;
};

bool IsDigitOrPoint(char c) { return IsAsciiDigit(c) || c == '.'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsOpening(char c) { return c == '(' || c == '['; }

// Symbol lookup: [first letter][0 for a one-letter symbol, 1 + second letter] -> atomic number.
class SymbolIndex {
public:
    SymbolIndex() {
        std::memset(numbers_, 0, sizeof numbers_);
        for (int i = 0; i < ElementCount; ++i) {
            const char* s = ElementTable[i].symbol;
            if (!IsAsciiUpper(s[0])) continue;
            int second = IsAsciiLower(s[1]) ? 1 + (s[1] - 'a') : 0;
            numbers_[s[0] - 'A'][second] = static_cast<uint8_t>(i + 1);
        }
    }
    // Atomic number of a one- or two-letter symbol, 0 when none.
    int Find(char first, char second) const {
        if (!IsAsciiUpper(first)) return 0;
        if (second == '\0') return numbers_[first - 'A'][0];
        if (!IsAsciiLower(second)) return 0;
        return numbers_[first - 'A'][1 + (second - 'a')];
    }

private:
    uint8_t numbers_[26][27];
};

const SymbolIndex& Symbols() {
    static const SymbolIndex index;
    return index;
}

// First filled isotope slot of the element whose mass number is massNumber, or -1.
int FindIsotopeSlot(int atomicNumber, long massNumber) {
    if (atomicNumber < 1 || atomicNumber > ElementCount) return -1;
    const StableIsotopeRecord& iso = StableIsotopeTable[atomicNumber - 1];
    for (int slot = 0; slot < iso.count && slot < IsotopeSlots; ++slot)
        if (IsotopeMassNumber(atomicNumber, slot) == massNumber) return slot;
    return -1;
}

double IsotopeMass(int atomicNumber, int slot) {
    return StableIsotopeTable[atomicNumber - 1].mass[slot];
}

double AtomicMass(int atomicNumber) { return ElementTable[atomicNumber - 1].atomicMass; }

// One atom as read: element, isotope slot (-1 untagged) and the product of every count that
// applies to it. The formula mass is the sum of mass x count.
struct Atom {
    int16_t atomicNumber;
    int8_t slot;
    double mass;
    double count;
};

// The working texts and lists, kept between calls only as reserved memory, so that reading a
// formula does not allocate.
struct Scratch {
    std::string work;
    std::string other;
    std::string numberText;
    long tags[WorkCapacity];   // mass number attached to the letter at that position, 0 none
    Atom atoms[WorkCapacity];
    Scratch() {
        work.reserve(WorkCapacity);
        other.reserve(WorkCapacity);
        numberText.reserve(WorkCapacity);
    }
};

Scratch& ScratchSpace() {
    static thread_local Scratch scratch;
    return scratch;
}

struct FormulaReader {
    FormulaReader(Scratch& s, ErrorFlags& errors) : s_(s), w_(s.work), errors_(errors) {}

    // The steps up to the mass sum; each step works on the working text.
    void Read(const std::string& formula) {
        PreScan(formula);
        BuildWorkingText(formula);
        ReadAmountPrefix();
        ReadCharge();
        Normalise();
        ResolveHydrates();
        AttachIsotopeTags();
        if (errors_.Has(IllegalSymbolError) || errors_.Has(BracketError) ||
            errors_.Has(StarInBracketsError) || errors_.Has(FormulaTooLongError) || electron_)
            return;
        ReadGroups();
    }

    // Number at pos of the working text (continuing mode, single precision); returns its
    // length, or 0 with IllegalCombinationError raised when it is rejected.
    size_t ReadNumber(size_t pos, double& value) {
        char next = '\0';
        uint8_t intClass = 0;
        int32_t position = static_cast<int32_t>(pos);
        if (ParseNumberField(w_, s_.numberText, ContinuingMode, SinglePrecision, next, intClass,
                             position, value) != 0 || s_.numberText.empty()) {
            errors_.Raise(IllegalCombinationError);
            return 0;
        }
        return s_.numberText.size();
    }

    char At(size_t i) const { return i < w_.size() ? w_[i] : '\0'; }

    // True when the letter at k is followed by an exponent: a digit, or a sign and a digit.
    bool ExponentFollows(size_t k) const {
        return IsAsciiDigit(At(k + 1)) || (IsSign(At(k + 1)) && IsDigitOrPoint(At(k + 2)));
    }

    // Position after the characters of a number at pos, whether or not it reads: digits,
    // points and an exponent with its sign. A rejected number is passed over as a whole.
    size_t SkipNumber(size_t pos) const {
        size_t k = pos;
        while (k < w_.size()) {
            if (IsDigitOrPoint(w_[k])) {
                ++k;
            } else if ((w_[k] == 'E' || w_[k] == 'e') && k > pos && ExponentFollows(k)) {
                k += IsSign(At(k + 1)) ? 2 : 1;
            } else {
                break;
            }
        }
        return k > pos ? k : pos + 1;
    }

    // Checks on the formula as typed: misplaced "*", lower-case letters after a bracket,
    // "((" before a number; notes a "?".
    void PreScan(const std::string& f) {
        const size_t n = f.size();
        if (n > 0 && f[0] == '*') errors_.Raise(LeadingStarError);
        for (size_t i = 0; i < n; ++i) {
            const char c = f[i];
            const char next = i + 1 < n ? f[i + 1] : '\0';
            if ((c == 'm' || c == 'g') && i > 0 && IsDigitOrPoint(f[i - 1]) && next == '*')
                errors_.Raise(LeadingStarError);
            if ((f[i] == ')' || f[i] == ']') && IsAsciiLower(next))
                errors_.Raise(IllegalSymbolError);
            if (i + 2 < n && IsOpening(c) && IsOpening(next) && IsDigitOrPoint(f[i + 2]))
                errors_.Raise(IllegalSymbolError);
            if (c == '*') {
                size_t j = i + 1;
                while (j < n && IsDigitOrPoint(f[j])) ++j;
                if (j == n) {
                    errors_.Raise(IllegalStarError);
                }
            }
            if (c == '?') question_ = true;
        }
    }

    // The working text "(" + formula + ")": a leading sign is refused, the electron is noted,
    // and an "e" between a number and its exponent becomes "E".
    void BuildWorkingText(const std::string& f) {
        w_.assign(1, '(');
        w_.append(f);
        w_.push_back(')');
        if (IsSign(w_[1])) {
            errors_.Raise(IllegalCombinationError);
        }
        if (w_ == "(e-)") {
            electron_ = true;
            errors_.Withdraw(MissingElementError);
        }
        for (size_t i = 1; i + 1 < w_.size(); ++i) {
            if (w_[i] != 'e' || !IsDigitOrPoint(w_[i - 1])) continue;
            const char next = w_[i + 1];
            if (IsAsciiDigit(next) || (IsSign(next) && IsDigitOrPoint(At(i + 2)))) w_[i] = 'E';
        }
    }

    bool BeginsWithNumber() const {
        return IsAsciiDigit(At(1)) || (At(1) == '.' && IsAsciiDigit(At(2)));
    }

    // Mole prefix, gram prefix and the element part of the comma form: the multiplier or
    // the grams, and the prefix taken off the working text.
    void ReadAmountPrefix() {
        commaForm_ = w_.find(',') != std::string::npos;
        if (commaForm_ && !BeginsWithNumber()) w_.replace(0, 1, "(1m");
        if (!BeginsWithNumber()) return;
        double value = 0;
        const size_t length = ReadNumber(1, value);
        if (length == 0) return;
        const size_t unit = 1 + length;
        size_t p;  // first character of the element part
        if (At(unit) == 'm') {
            multiplier_ = value;
            p = unit + 1;
        } else if (At(unit) == 'g') {
            gramPrefix_ = true;
            gramsLeft_ = true;
            grams_ = value;
            if (value == 0) multiplier_ = 0;
            p = unit + 1;
        } else if (commaForm_ && IsAsciiUpper(At(unit))) {
            multiplier_ = value;
            p = unit;
        } else {
            return;  // a leading coefficient, read with the hydrates
        }
        prefix_ = true;
        if (!commaForm_) {
            w_.erase(1, p - 1);
            return;
        }
        ReadNamedElement(p);
    }

    void ReadNamedElement(size_t p) {
        size_t q = p;
        char first = '\0', second = '\0';
        if (IsAsciiUpper(At(q))) {
            first = At(q++);
            if (IsAsciiLower(At(q))) second = At(q++);
        }
        if (first == 'D' && second == '\0') {
            namedNumber_ = 1;
            namedSlot_ = Deuterium;
            if (gramsLeft_) {
                multiplier_ = grams_ / IsotopeMass(1, Deuterium);
                gramsLeft_ = false;
            }
        } else {
            namedNumber_ = Symbols().Find(first, second);
        }
        double value = 0;
        if (IsDigitOrPoint(At(q))) {
            const size_t length = ReadNumber(q, value);
            if (length > 0 && !gramPrefix_) multiplier_ *= value;
            q = length > 0 ? q + length : SkipNumber(q);
        }
        if (At(q) == ',') {
            if (gramsLeft_ && namedNumber_ > 0) multiplier_ = grams_ / AtomicMass(namedNumber_);
            gramsLeft_ = false;
        } else if (IsOpening(At(q)) && IsAsciiDigit(At(q + 1))) {
            long massNumber = 0;
            for (++q; IsAsciiDigit(At(q)); ++q)
                if (massNumber < 100000) massNumber = massNumber * 10 + (At(q) - '0');
            if (At(q) == ')' || At(q) == ']') ++q;
            const int slot = FindIsotopeSlot(namedNumber_, massNumber);
            if (slot < 0) {
                errors_.Raise(UnknownIsotopeError);
            } else {
                namedSlot_ = slot;
                if (gramsLeft_) {
                    multiplier_ = grams_ / IsotopeMass(namedNumber_, slot);
                    gramsLeft_ = false;
                }
            }
            if (IsDigitOrPoint(At(q))) {
                const size_t length = ReadNumber(q, value);
                if (length > 0 && !gramPrefix_) multiplier_ *= value;
                q = length > 0 ? q + length : SkipNumber(q);
            }
        }
        // Number, unit, element part and the comma after it leave the text; the closing
        // bracket of the working text always stays.
        const size_t last = q < w_.size() - 1 ? q : w_.size() - 2;
        if (last >= 1) w_.erase(1, last);
    }

    // A charge at the end: "+", "++", "+3", "-", "--", "-2", taken off the working text.
    void ReadCharge() {
        if (electron_) return;
        size_t i = 1;
        while (i < w_.size() && !(IsSign(w_[i]) && w_[i - 1] != 'E')) ++i;
        if (i >= w_.size()) return;
        const char sign = w_[i];
        const double unit = sign == '+' ? 1.0 : -1.0;
        charge_ = unit;
        const size_t end = w_.size() - 1;  // the closing bracket of the working text
        size_t j = i + 1;
        while (At(j) == sign) {
            charge_ += unit;
            ++j;
        }
        bool cut = false;
        if (j == i + 1 && IsDigitOrPoint(At(j))) {
            if (NumberFollowedBySign(j)) return;  // the signs stay and are rejected as tokens
            double value = 0;
            const size_t length = ReadNumber(j, value);
            if (length > 0) {
                charge_ = unit * value;
                if (j + length != end) {
                    errors_.Raise(IllegalCombinationError);
                }
            }
            // A charge number that does not end the formula is rejected together with the rest
            // of the text, so the error reported is that of the charge.
            cut = true;
        } else if (j == end) {
            cut = true;
        }
        if (cut) w_.erase(i, end - i);
    }

    // True when the digits (and exponent) starting at j run directly into a sign.
    bool NumberFollowedBySign(size_t j) const {
        size_t k = j;
        while (k < w_.size()) {
            const char c = w_[k];
            if (IsDigitOrPoint(c)) {
                ++k;
            } else if ((c == 'E' || c == 'e') && k > j) {
                ++k;
                if (IsSign(At(k))) ++k;
            } else {
                break;
            }
        }
        return IsSign(At(k));
    }

    // Checks the points and "**", turns square brackets into round ones and drops "?".
    void Normalise() {
        std::string& out = s_.other;
        out.clear();
        const size_t n = w_.size();
        for (size_t i = 0; i < n; ++i) {
            const char c = w_[i];
            if (IsDigitOrPoint(c) && (i == 0 || !IsDigitOrPoint(w_[i - 1]))) {
                int points = 0;
                for (size_t k = i; k < n && IsDigitOrPoint(w_[k]); ++k)
                    if (w_[k] == '.') ++points;
                if (points >= 2) {
                    errors_.Raise(IllegalCombinationError);
                }
            }
            if (c == '.' && !(i > 0 && IsAsciiDigit(w_[i - 1])) && !IsAsciiDigit(At(i + 1)))
                errors_.Raise(IllegalSymbolError);
            if (c == '*' && At(i + 1) == '*') {
                errors_.Raise(IllegalStarError);
            }
            if (c == '?') continue;
            out.push_back(c == '[' ? '(' : c == ']' ? ')' : c);
        }
        w_.swap(out);
    }

    // A leading coefficient and every hydrate become groups with a count:
    // '2H2O' -> '((H2O)2)', 'CuSO4*5H2O' -> '(CuSO4(H2O)5)'.
    void ResolveHydrates() {
        if (IsDigitOrPoint(At(1))) {
            double value = 0;
            const size_t length = ReadNumber(1, value);
            if (length > 0 && At(1 + length) == '*') errors_.Raise(LeadingStarError);
            w_.insert(1, 1, '*');
        }
        if (At(1) == ')' && w_.size() > 2) errors_.Raise(BracketError);
        if (w_.find('*') == std::string::npos) return;

        int depth = 0;
        for (char c : w_) {
            if (c == '(') ++depth;
            else if (c == ')') --depth;
            else if (c == '*' && depth != 1) errors_.Raise(StarInBracketsError);
        }
        if (errors_.Has(StarInBracketsError)) return;

        // Each part runs from its "*" to the next "*" or the end; its number becomes the count.
        std::string& out = s_.other;
        const size_t end = w_.size() - 1;
        size_t star = w_.find('*');
        out.assign(w_, 0, star);
        while (star < end) {
            size_t next = w_.find('*', star + 1);
            if (next == std::string::npos || next > end) next = end;
            size_t partStart = star + 1;
            size_t numberLength = 0;
            if (IsDigitOrPoint(At(partStart))) {
                double value = 0;
                numberLength = ReadNumber(partStart, value);
                // A rejected number still stands as the count, where it is refused again.
                if (numberLength == 0) numberLength = SkipNumber(partStart) - partStart;
                if (numberLength > next - partStart) numberLength = next - partStart;
            }
            out.push_back('(');
            out.append(w_, partStart + numberLength, next - partStart - numberLength);
            out.push_back(')');
            out.append(w_, partStart, numberLength);
            star = next;
        }
        out.push_back(')');
        w_.swap(out);
    }

    // '(13)' after a symbol is its isotope tag: removed from the text and attached to the
    // letter before it. Then the brackets must pair up.
    void AttachIsotopeTags() {
        if (w_.size() >= WorkCapacity) {  // cannot happen within 77 characters; never overrun
            errors_.Raise(FormulaTooLongError);
            return;
        }
        std::string& out = s_.other;
        out.clear();
        const size_t n = w_.size();
        for (size_t i = 0; i < n; ++i) {
            if (w_[i] == '(' && IsAsciiDigit(At(i + 1))) {
                size_t j = i + 1;
                long massNumber = 0;
                for (; j < n && IsAsciiDigit(w_[j]); ++j)
                    if (massNumber < 100000) massNumber = massNumber * 10 + (w_[j] - '0');
                if (At(j) != ')') {
                    errors_.Raise(IllegalSymbolError);
                    return;  // the working text stays as it was
                }
                // A tag after a number or a bracket attaches to nothing.
                if (!out.empty() && IsAsciiAlpha(out.back())) s_.tags[out.size() - 1] = massNumber;
                i = j;
                continue;
            }
            s_.tags[out.size()] = 0;
            out.push_back(w_[i]);
        }
        w_.swap(out);

        if (errors_.Has(StarInBracketsError)) return;
        int depth = 0;
        bool misplaced = false;
        for (size_t i = 0; i < w_.size(); ++i) {
            if (w_[i] == '(') ++depth;
            else if (w_[i] == ')') --depth;
            // The outer bracket closes only at the end; closing it earlier is a misplaced ')'.
            if (depth <= 0 && i + 1 < w_.size()) misplaced = true;
        }
        if (depth != 0 || misplaced) errors_.Raise(BracketError);
    }

    // Reads the groups and atoms and sums the formula mass. A count multiplies the item read
    // last at its level: an atom, or a whole group with every group nested in it.
    void ReadGroups() {
        struct Level {
            size_t start;      // first atom of the group
            size_t lastBegin;  // atoms of the item read last at this level
            size_t lastEnd;
        };
        Level levels[WorkCapacity];
        int depth = 0;
        size_t atomCount = 0;
        const size_t n = w_.size();
        size_t i = 0;
        auto multiply = [&](size_t begin, size_t end, double factor) {
            for (size_t k = begin; k < end; ++k) s_.atoms[k].count *= factor;
        };
        // A count at i: multiplies atoms [begin, end); returns the position after it.
        auto readCount = [&](size_t pos, size_t begin, size_t end) -> size_t {
            double value = 0;
            const size_t length = ReadNumber(pos, value);
            if (length == 0) return SkipNumber(pos);
            multiply(begin, end, value);
            if (IsAsciiLower(At(pos + length))) errors_.Raise(IllegalSymbolError);
            return pos + length;
        };
        while (i < n && !errors_.Has(IllegalSymbolError)) {
            const char c = w_[i];
            if (c == '(') {
                if (depth >= static_cast<int>(WorkCapacity)) return;
                levels[depth++] = Level{atomCount, atomCount, atomCount};
                ++i;
            } else if (c == ')') {
                if (depth == 0) return;
                const size_t start = levels[--depth].start;
                ++i;
                if (depth > 0) {
                    levels[depth - 1].lastBegin = start;
                    levels[depth - 1].lastEnd = atomCount;
                }
                if (IsDigitOrPoint(At(i))) i = readCount(i, start, atomCount);
            } else if (c == ' ') {
                ++i;
            } else if (depth == 0) {
                return;  // nothing stands after the outer bracket once the brackets pair up
            } else if (IsDigitOrPoint(c)) {
                const Level& level = levels[depth - 1];
                i = readCount(i, level.lastBegin, level.lastEnd);
            } else {
                const bool twoLetters = IsAsciiLower(At(i + 1));
                const size_t length = twoLetters ? 2 : 1;
                int number = 0;
                int slot = -1;
                if (!twoLetters && c == 'D') {
                    number = 1;
                    slot = Deuterium;
                } else {
                    number = Symbols().Find(c, twoLetters ? w_[i + 1] : '\0');
                }
                if (number == 0) {
                    errors_.Raise(IllegalSymbolError);
                    return;
                }
                errors_.Withdraw(MissingElementError);
                const long massNumber = s_.tags[i + length - 1];
                if (massNumber != 0 && slot < 0) {
                    slot = FindIsotopeSlot(number, massNumber);
                    if (slot < 0) errors_.Raise(UnknownIsotopeError);
                }
                Atom& atom = s_.atoms[atomCount];
                atom.atomicNumber = static_cast<int16_t>(number);
                atom.slot = static_cast<int8_t>(slot);
                atom.mass = slot >= 0 ? IsotopeMass(number, slot) : AtomicMass(number);
                atom.count = 1;
                if (depth > 0) {
                    levels[depth - 1].lastBegin = atomCount;
                    levels[depth - 1].lastEnd = atomCount + 1;
                }
                ++atomCount;
                i += length;
            }
        }
        atomCount_ = atomCount;
        for (size_t k = 0; k < atomCount; ++k) formulaMass_ += s_.atoms[k].mass * s_.atoms[k].count;
    }

    // Atoms of the comma form's named element (or isotope) in one formula unit.
    double NamedCount() const {
        double total = 0;
        for (size_t k = 0; k < atomCount_; ++k) {
            const Atom& a = s_.atoms[k];
            if (a.atomicNumber == namedNumber_ && a.slot == namedSlot_) total += a.count;
        }
        return total;
    }

    // Protons of one formula unit.
    double ProtonCount() const {
        double total = 0;
        for (size_t k = 0; k < atomCount_; ++k)
            total += s_.atoms[k].atomicNumber * s_.atoms[k].count;
        return total;
    }

    Scratch& s_;
    std::string& w_;
    ErrorFlags& errors_;
    bool question_ = false;
    bool electron_ = false;
    bool commaForm_ = false;
    bool prefix_ = false;
    bool gramPrefix_ = false;
    bool gramsLeft_ = false;  // grams given and not yet turned into moles of the named element
    double grams_ = 0;
    double multiplier_ = 1;
    double charge_ = 0;
    int namedNumber_ = 0;
    int namedSlot_ = -1;
    size_t atomCount_ = 0;
    double formulaMass_ = 0;
};

// The mass and the multiplier of what was read: ions lose or gain electron masses; the electron
// is one electron mass. The comma form's named element is counted (none found is an error), and
// grams of a formula of no mass ("1g0CaCO3") would be an infinite amount: refused.
struct ReadAmount {
    long double mass = 0, multiplier = 1;
    double named = 0;
};
ReadAmount AmountOf(FormulaReader& r, ErrorFlags& errors) {
    double formulaMass = r.formulaMass_;
    if (r.electron_) {
        formulaMass = ElectronOwnMass;
        r.charge_ = -1;
    }
    ReadAmount a;
    a.multiplier = r.multiplier_;
    const long double c = r.charge_;
    a.mass = static_cast<long double>(formulaMass) * a.multiplier - a.multiplier * c * ElectronMolarMass;
    if (r.commaForm_) {
        a.named = r.NamedCount();
        if (a.named == 0) errors.Raise(MissingElementError);
    }
    if (!r.commaForm_ && r.gramsLeft_ && r.grams_ != 0 && a.mass == 0) errors.Raise(IllegalCombinationError);
    return a;
}

void ClearCounts(float counts[CompositionRows][ElementCount], uint8_t isotopeFlags[ElementCount]) {
    std::memset(counts, 0, sizeof(float) * CompositionRows * ElementCount);
    std::memset(isotopeFlags, 0, ElementCount);
}

// The result by the formula's form (an amount of grams, a mass and amount of the comma form,
// or a formula mass) with its kind and second value; answers the factor the atoms' counts are
// filled with.
long double ResultByForm(const FormulaReader& r, ReadAmount& amount, float& result, int32_t& kind, float& second) {
    long double multiplier = amount.multiplier;
    if (r.commaForm_) {
        multiplier /= amount.named;
        amount.mass /= amount.named;
    }
    const long double mass = amount.mass;
    if (!r.commaForm_ && r.gramsLeft_ && r.grams_ != 0) {
        kind = AmountKind;
        result = static_cast<float>(r.grams_ / mass);
        second = static_cast<float>(mass);
        return r.grams_ / mass;
    }
    kind = r.commaForm_ ? MassAndAmountKind : FormulaMassKind;
    result = static_cast<float>(r.commaForm_ ? multiplier : mass);
    second = static_cast<float>(r.commaForm_ ? mass : multiplier);
    return multiplier;
}

void FillCounts(const FormulaReader& r, const Scratch& scratch, long double fillFactor,
                float counts[CompositionRows][ElementCount], uint8_t isotopeFlags[ElementCount]) {
    for (size_t k = 0; k < r.atomCount_; ++k) {
        const Atom& a = scratch.atoms[k];
        const int row = a.slot >= 0 ? a.slot : ElementRow;
        counts[row][a.atomicNumber - 1] += static_cast<float>(a.count * fillFactor);
        if (a.slot >= 0) isotopeFlags[a.atomicNumber - 1] = 1;
    }
}

// What refuses a formula after it was read: a "?" where a number is expected (the formula is
// read but not accepted), and more positive charge than protons. The electrons of one formula
// unit are given when asked for. Answers the result, -1 when refused.
float RefuseAfterReading(const FormulaReader& r, float result, bool electronsAsked, uint8_t quiet, float& charge) {
    if (result > 0 && r.question_) {
        result = -1.0f;
        FormatFormulaError(IllegalSymbolError, FormulaErrorArgument);
    }
    if (result != -1.0f && (r.charge_ != 0 || electronsAsked)) {
        const double protons = r.ProtonCount();
        if (electronsAsked) charge = static_cast<float>(protons - r.charge_);
        if (r.charge_ > protons) {
            result = -1.0f;
            if (quiet != 1) FormatFormulaError(ExcessChargeError, FormulaErrorArgument);
        }
    }
    return result;
}

}  // namespace

float dcalk(float counts[CompositionRows][ElementCount], uint8_t textMode, std::string& formula,
            uint8_t isotopeFlags[ElementCount], uint8_t quiet, uint8_t option,
            int32_t& kind, float& charge, float& second) {
    const bool electronsAsked = charge == -1.0f;
    charge = 0;
    kind = 0;
    second = 0;
    const bool arrays = (option & 6) != 0;
    if (arrays) ClearCounts(counts, isotopeFlags);
    ErrorFlags errors;
    errors.Raise(MissingElementError);  // nothing found yet
    Scratch& scratch = ScratchSpace();
    FormulaReader r(scratch, errors);

    if (formula.size() > MaxFormulaLength) errors.Raise(FormulaTooLongError);
    else r.Read(formula);
    ReadAmount amount = AmountOf(r, errors);
    charge = static_cast<float>(static_cast<long double>(r.charge_) * amount.multiplier);

    // The lowest raised code fails; otherwise the result by its form, and the counts.
    float result;
    const int code = errors.Lowest();
    if (code != 0) {
        if (quiet != 1) FormatFormulaError(static_cast<uint8_t>(code), FormulaErrorArgument);
        result = -1.0f;
    } else {
        long double fillFactor = ResultByForm(r, amount, result, kind, second);
        if (textMode == FormulaBalancerMode) fillFactor = 1;
        if (amount.mass != 0 && arrays) FillCounts(r, scratch, fillFactor, counts, isotopeFlags);
        result = RefuseAfterReading(r, result, electronsAsked, quiet, charge);
        if (result == -1.0f) {
            // A formula refused after it was read leaves the outputs as any failure does.
            kind = 0;
            second = 0;
            if (arrays) ClearCounts(counts, isotopeFlags);
        } else if (textMode == FormulaWriteBackMode) {
            formula = scratch.work;
        }
    }

    // Amount results carry the prefix mark, also on failure.
    if (r.prefix_) kind += 3;
    return result;
}
