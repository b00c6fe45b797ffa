#include "tools/equilibria/solubility.h"

#include <cmath>

#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/number_text.h"

namespace {

constexpr int SearchPasses = 22;
constexpr double SettledLow = 0.999999;   // the search is done when P/K lies in
constexpr double SettledHigh = 1.000001;  // [SettledLow, SettledHigh]
constexpr std::size_t EngineTextLimit = 79;  // what the formula engine is given of a row

double Read(const std::string& text) { return ReadDecimal(text); }

// True when the text holds more than blanks.
bool Filled(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// The coefficient a formula text begins with ("2Ag+" 2, "Ag+" 1).
double Coefficient(const std::string& formula) {
    const double n = LeadingNumber(formula);
    return n == 0 ? 1 : n;
}

// The saturation solubility without a common ion: s with (a·s)^a · (b·s)^b = K.
double PlainSolubility(double k, double a, double b) {
    return std::pow(k / (std::pow(a, a) * std::pow(b, b)), 1 / (a + b));
}

// Amounts of the salt, its ions and the extra component dissolved at solubility s, then their
// masses.
void WriteAmounts(SolubilityTables& t, double s, double a, double b) {
    const double w = Read(t.solventMass);
    t.amount[0] = FormatG(s * w);
    t.amount[1] = FormatG(s * a * w);
    t.amount[2] = FormatG(s * b * w);
    if (Filled(t.formula[3])) t.amount[3] = FormatG(s * Coefficient(t.formula[3]) * w);
    ComputeRowMasses(t);
}

// "n" + letter + formula as the formula engine reads it: no characters of code 0-32, at most
// EngineTextLimit characters. Answers the engine's result (-1 on failure).
float EvaluateAmountText(const std::string& number, char letter, const std::string& formula,
                         uint8_t quiet) {
    std::string text;
    for (const char c : number + letter + formula)
        if (static_cast<unsigned char>(c) > 32) text += c;
    if (text.size() > EngineTextLimit) text.resize(EngineTextLimit);
    FormulaComposition scratch;  // the engine's arrays; the results use none of them
    int32_t kind = 0;
    float charge = 0, second = 0;
    return dcalk(scratch.counts, FormulaNormalMode, text, scratch.isotopeFlags, quiet, 3, kind,
                 charge, second);
}

// x^n; by repeated multiplication for the small whole coefficients of real salts, which the
// common-ion search evaluates hundreds of times.
double Power(double x, double n) {
    if (n >= 1 && n <= 16 && n == std::floor(n)) {
        double result = x;
        for (int i = 1; i < static_cast<int>(n); ++i) result *= x;
        return result;
    }
    return std::pow(x, n);
}

// The salt's ion product at solubility s with a common-ion concentration c of the cation
// (cationCommon) or of the anion.
struct IonProduct {
    double a, b, c;
    bool cationCommon;
    double operator()(double s) const {
        return cationCommon ? Power(s * a + c, a) * Power(s * b, b)
                            : Power(s * b + c, b) * Power(s * a, a);
    }
};

// s with product(s) = k by bisection, to full double precision. The answer lies between the
// solubility without the common ion (hi) and the s that the largest common-ion term would
// allow (lo). Answers -1 when the equation has no bracket (coefficients not above 0).
double BisectSolubility(const IonProduct& product, double k, double hi) {
    if (!(product.a > 0 && product.b > 0 && product.c >= 0 && hi > 0 && std::isfinite(hi)))
        return -1;
    const double own = product.cationCommon ? product.b : product.a;
    const double other = product.cationCommon ? product.a : product.b;
    double lo = std::pow(k / std::pow(hi * other + product.c, other), 1 / own) / own;
    if (!(lo >= 0 && lo <= hi) || product(lo) > k) lo = 0;
    if (product(hi) < k) return -1;
    for (int i = 0; i < 2100; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        (product(mid) > k ? hi : lo) = mid;
    }
    return std::fabs(product(lo) - k) <= std::fabs(product(hi) - k) ? lo : hi;
}

}  // namespace

void SolveSolubilityFromKsp(SolubilityTables& t) {
    const double k = Read(t.value[KspValue]);
    if (!(k > 0)) return;
    const double a = std::fabs(Coefficient(t.formula[1]));
    const double b = std::fabs(Coefficient(t.formula[2]));
    const double s = PlainSolubility(k, a, b);
    t.value[CationValue] = FormatG(s * a);
    t.value[AnionValue] = FormatG(s * b);
    WriteAmounts(t, s, a, b);
}

void SolveSolubilityFromCation(SolubilityTables& t) {
    const double a = std::fabs(Coefficient(t.formula[1]));
    const double b = std::fabs(Coefficient(t.formula[2]));
    const double x = std::fabs(Read(t.value[CationValue]));
    const double y = x / a * b;
    t.value[KspValue] = FormatG(std::pow(x, a) * std::pow(y, b));
    t.value[AnionValue] = FormatG(y);
    const double w = Read(t.solventMass);
    t.amount[0] = FormatG(y / b * w);
    t.amount[1] = FormatG(y / b * a * w);
    t.amount[2] = FormatG(y * w);
    if (Filled(t.formula[3])) t.amount[3] = FormatG(x / a * Coefficient(t.formula[3]) * w);
    ComputeRowMasses(t);
}

void SolveSolubilityFromAnion(SolubilityTables& t) {
    const double a = std::fabs(Coefficient(t.formula[1]));
    const double b = std::fabs(Coefficient(t.formula[2]));
    const double y = std::fabs(Read(t.value[AnionValue]));
    const double s = y / b;
    const double x = s * a;
    t.value[KspValue] = FormatG(std::pow(y, b) * std::pow(x, a));
    t.value[CationValue] = FormatG(x);
    const double w = Read(t.solventMass);
    t.amount[0] = FormatG(x / a * w);
    t.amount[1] = FormatG(x * w);
    t.amount[2] = FormatG(x / a * b * w);
    if (Filled(t.formula[3])) t.amount[3] = FormatG(s * Coefficient(t.formula[3]) * w);
    ComputeRowMasses(t);
}

void SolveSolubilityCommonIon(SolubilityTables& t) {
    const double k = Read(t.value[KspValue]);
    const bool cationCommon = Filled(t.value[CommonCationValue]);
    const IonProduct product{Coefficient(t.formula[1]), Coefficient(t.formula[2]),
                             Read(t.value[cationCommon ? CommonCationValue : CommonAnionValue]),
                             cationCommon};
    const double a = product.a;
    const double b = product.b;

    // Steps of a tenth of the bracket from its lower end until the product passes K; the step
    // that passed it and the one before make the next bracket.
    const double plain = PlainSolubility(k, a, b);
    double upper = plain;
    double step = 0.1 * upper;
    double lower = 0, s = 0, previous = 0, p = 0;
    auto settled = [&] { return p / k >= SettledLow && p / k <= SettledHigh; };
    for (int pass = 0; pass < SearchPasses && !settled(); ++pass) {
        s = lower;
        bool overshot = false;
        // A step too small to move s ends the pass, so no bracket can stall the search.
        while (s + step <= upper && !overshot && s + step != s) {
            previous = s;
            s += step;
            p = product(s);
            overshot = p > k;
        }
        lower = previous;
        upper = s + step;
        step = (upper - lower) * 0.1;
    }
    if (!settled() || !(s > 0)) {
        // A common ion many decades above the salt's own ions: the steps cannot reach the
        // answer in their passes, so solve the same equation by bisection.
        const double exact = BisectSolubility(product, k, plain);
        if (exact > 0) {
            s = exact;
        } else {
            t.value[CationValue] = "0";
            t.value[AnionValue] = "0";
            WriteAmounts(t, s, a, b);
            return;
        }
    }
    t.value[CationValue] = FormatG(s * a);
    t.value[AnionValue] = FormatG(s * b);
    WriteAmounts(t, s, a, b);
}

int ConvertSolventAmounts(SolubilityTables& t) {
    for (const std::string& v : t.value)
        if (Filled(v)) return SolventAmountsUnchanged;
    const double w = Read(t.solventMass);
    if (!(w > 0)) return SolventAmountsUnchanged;
    const double a = Coefficient(t.formula[1]);
    if (!Filled(t.amount[0])) {
        if (!Filled(t.mass[0])) return SolventAmountsUnchanged;
        if (!ComputeFormulaTermMass(t)) return SolventAmountsMassFormulaError;
    }
    const double x = Read(t.amount[0]) * a / w;
    if (!(x > 0)) return SolventAmountsUnchanged;
    t.value[CationValue] = FormatG(x);
    return SolventAmountsConverted;
}

void ComputeRowMasses(SolubilityTables& t) {
    for (int r = 0; r < 4; ++r) {
        // Without a formula (no extra component) the engine has nothing to weigh.
        double result = Filled(t.formula[r]) ? EvaluateAmountText(t.amount[r], 'm', t.formula[r], 1) : -1.0;
        // The engine reads and answers in single precision: an amount beyond it (1E-150 mol
        // from a Ksp of 1E-300) is weighed here as the amount times the formula's own mass.
        const double amount = Read(t.amount[r]);
        if (Filled(t.formula[r]) && amount > 0 && !(result > 0 && std::isnormal(result))) {
            const float unit = EvaluateAmountText("", ' ', t.formula[r], 1);
            if (unit > 0) result = amount * unit;
        }
        if (result > -1) {
            // The engine multiplies by the coefficient in front of the formula; the row wants
            // the mass of its own amount.
            const double n = LeadingNumber(t.formula[r]);
            t.mass[r] = FormatG(n > 0 ? result / n : result);
        } else {
            t.mass[r].clear();
            t.amount[r].clear();
        }
    }
}

bool ComputeFormulaTermMass(SolubilityTables& t) {
    const float result = EvaluateAmountText(t.mass[0], 'g', t.formula[0], 0);
    if (result > -1) {
        t.amount[0] = FormatG(result);
        return true;
    }
    t.amount[0].clear();
    return false;
}
