#include "tools/equilibria/acid_base.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/text/number_text.h"

namespace {

constexpr double WaterIonProduct = 1E-14;  // Kw
constexpr double PKw = 14;            // pH + pOH
// A sum text gets its second value only while both fit in this many characters.
constexpr std::size_t SumTextLimit = 36;

// Which texts are filled, one bit each.
enum Filled : unsigned {
    HasX = 1, HasA = 2, HasC = 4, HasK = 8, HasPH = 16, HasCA = 32, HasCB = 64,
};

// One solution on a copy of the caller's texts. Values are written with "%G" and read back, so
// each step works with the rounded value the previous one left in its text. The steps that
// the field tools have always done in single precision (float) are marked where they happen.
class Solver {
public:
    explicit Solver(AcidBaseFields& f) : f_(f), base_(f.isBase != 0) {}

    int Solve() {
        unsigned filled = 0;
        if (!f_.ionText.empty()) filled |= HasX;
        if (!f_.conjugateText.empty()) filled |= HasA;
        if (!f_.acidText.empty()) filled |= HasC;
        if (!f_.constantText.empty()) filled |= HasK;
        if (!f_.pHText.empty()) filled |= HasPH;
        if (!f_.commonIonText.empty()) filled |= HasCA;
        if (!f_.commonConjugateText.empty()) filled |= HasCB;

        int status = Combination(filled);
        if (status == AcidBaseSolved && outOfRange_) status = AcidBaseZeroDivisor;
        return status;
    }

private:
    AcidBaseFields& f_;
    const bool base_;
    bool outOfRange_ = false;  // a result that is no finite number

    static double Get(const std::string& text) { return ReadDecimal(text); }

    double Put(std::string& text, double value) {
        if (!std::isfinite(value)) outOfRange_ = true;
        text = FormatG(value);
        return Get(text);
    }

    double X() const { return Get(f_.ionText); }
    double A() const { return Get(f_.conjugateText); }
    double C() const { return Get(f_.acidText); }
    double K() const { return Get(f_.constantText); }
    double CA() const { return Get(f_.commonIonText); }
    double CB() const { return Get(f_.commonConjugateText); }
    // The pH as the single-precision steps read it.
    float SinglePH() const { return static_cast<float>(Get(f_.pHText)); }

    void PutPH(double ion) { Put(f_.pHText, PValue(base_ ? WaterIonProduct / ion : ion)); }
    double IonFromPH(double pH) const {
        return base_ ? std::pow(10.0, -(PKw - pH)) : std::pow(10.0, -pH);
    }

    // The equilibrium of C (with K) and a common ion: cA in the X column (strong acid or base),
    // cB in the A column (a salt); the values behind the texts of X, A and the acid left.
    struct Equilibrium {
        double ion;          // X: [H3O+] (acid) or [OH-] (base)
        double dissociated;  // x: the acid that dissociated
        double conjugate;    // A: cB + x
        double left;         // the acid left, C - x
        bool withWater;      // water's own ions counted (X is then more than cA + x)
    };

    // Water's own ions are left out while they are under this share of the acid's: there the
    // acid alone gives the answers, digit for digit as the tool has always shown them.
    static constexpr double WaterShare = 1E-3;
    // C − x is taken from the shown x while x is at most this share of C.
    static constexpr double SubtractionShare = 0.1;

    // The dissociated concentration x with a common ion c and without water's own ions:
    // x² + (c + K)x − K·C = 0, in the form that subtracts nothing (so any K serves):
    // x = 2KC / (b + √(b² + 4KC)) with b = c + K, scaled by b against overflow.
    static double DissociatedWithoutWater(double c, double k, double before) {
        const double b = c + k;
        const double kb = k / b;
        return 2 * before * kb / (1 + std::sqrt(1 + 4 * kb * (before / b)));
    }

    // [H3O+] (or [OH-]) from the full charge balance h + cB = cA + A + Kw/h, where the
    // conjugate A = (C + cB)·K/(K + h). g(h) = h + cB − cA − A − Kw/h rises with h and is
    // concave, so Newton's steps from a point below the root climb to it without passing it.
    static double IonWithWater(double cA, double cB, double k, double before) {
        const double total = before + cB;
        auto g = [&](double h) { return h + cB - cA - total / (1 + h / k) - WaterIonProduct / h; };
        auto slope = [&](double h) {
            const double f = 1 + h / k;
            return 1 + total / k / (f * f) + WaterIonProduct / (h * h);
        };
        // Here g is at most 0: h + cB − Kw/h = 0.
        double h = 2 * WaterIonProduct / (cB + std::sqrt(cB * cB + 4 * WaterIonProduct));
        for (int i = 0; i < 500; ++i) {
            const double value = g(h);
            if (!(value < 0)) break;
            const double next = h - value / slope(h);
            if (!(next > h)) break;
            h = next;
        }
        return h;
    }

    Equilibrium Dissociate(double cA, double cB) const {
        const double k = K();
        const double before = C();
        Equilibrium e{};
        e.dissociated = DissociatedWithoutWater(cA + cB, k, before);
        e.ion = cA + e.dissociated;
        e.withWater = !(WaterIonProduct / e.ion < WaterShare * e.dissociated);
        if (!e.withWater) {
            e.conjugate = cB + e.dissociated;
            // K = X·A / (C − x): the acid left without a difference of near-equal numbers.
            e.left = e.ion * e.conjugate / k;
            return e;
        }
        e.ion = IonWithWater(cA, cB, k, before);
        const double total = before + cB;
        e.conjugate = total / (1 + e.ion / k);
        e.dissociated = e.conjugate - cB;
        e.left = total * (e.ion / (k + e.ion));
        return e;
    }

    // The acid left: C minus the dissociated text as shown, while that takes at most a tenth of
    // C (the last shown digit stays as it has been); beyond, where C − x would cancel digits,
    // the equilibrium's own value.
    void PutLeft(const Equilibrium& e, double dissociatedShown) {
        const double before = C();
        if (!e.withWater && dissociatedShown <= SubtractionShare * before) Put(f_.acidText, before - dissociatedShown);
        else Put(f_.acidText, e.left);
    }

    // first, " + " and then y, when both fit.
    std::string SumText(const std::string& first, float y) {
        if (!std::isfinite(y)) outOfRange_ = true;
        std::string text = first + " + ";
        const std::string second = FormatG(y);
        if (text.size() + second.size() < SumTextLimit) text += second;
        return text;
    }

    // The accepted sets are numbered 1 to 17 in the order acid_base.h lists them: 1 to 5 with a
    // common ion or a salt added, the others of the acid alone.
    int Combination(unsigned filled) {
        if ((filled & (HasCA | HasCB)) != 0) return AddedIonCombination(filled);
        return AcidAloneCombination(filled);
    }

    // Sets 1 to 5: a common ion (CA) or a salt (CB) added.
    int AddedIonCombination(unsigned filled) {
        switch (filled) {
        case HasX | HasK | HasCB: {  // 1
            const double x = X();
            const double a = Put(f_.conjugateText, x + CB());
            Put(f_.acidText, a * x / K());
            PutPH(x);
            return AcidBaseSolved;
        }
        case HasPH | HasK | HasCB: {  // 2
            const double x = Put(f_.ionText, IonFromPH(Get(f_.pHText)));
            const double a = Put(f_.conjugateText, x + CB());
            Put(f_.acidText, a * x / K());
            return AcidBaseSolved;
        }
        case HasA | HasK | HasCA: {  // 3
            const double a = A();
            const double x = Put(f_.ionText, CA() + a);
            Put(f_.acidText, a * x / K());
            PutPH(x);
            return AcidBaseSolved;
        }
        case HasCA | HasC | HasK: {  // 4: strong acid (or base) added
            const Equilibrium e = Dissociate(CA(), 0);
            const double a = Put(f_.conjugateText, e.dissociated);
            const double x = Put(f_.ionText, e.withWater ? e.ion : CA() + a);
            PutPH(x);
            PutLeft(e, a);
            return AcidBaseSolved;
        }
        case HasCB | HasC | HasK: {  // 5: salt added
            const Equilibrium e = Dissociate(0, CB());
            const double x = Put(f_.ionText, e.withWater ? e.ion : e.dissociated);
            Put(f_.conjugateText, e.withWater ? e.conjugate : CB() + x);
            PutPH(x);
            PutLeft(e, x);
            return AcidBaseSolved;
        }
        default: return AcidBaseUnknownCombination;
        }
    }

    // Sets 6 to 11 and 15 to 17: the acid alone, without another source of ions.
    int AcidAloneCombination(unsigned filled) {
        switch (filled) {
        case HasC | HasK: {  // 6
            const Equilibrium e = Dissociate(0, 0);
            const double x = Put(f_.ionText, e.withWater ? e.ion : e.dissociated);
            if (e.withWater) Put(f_.conjugateText, e.conjugate);
            else f_.conjugateText = f_.ionText;
            PutPH(x);
            PutLeft(e, x);
            return AcidBaseSolved;
        }
        case HasA | HasK:  // 7
            return FromOneIon(f_.conjugateText, f_.ionText);
        case HasX | HasK:  // 8
            return FromOneIon(f_.ionText, f_.conjugateText);
        case HasPH | HasK: {  // 9
            Put(f_.conjugateText, IonFromPH(SinglePH()));
            f_.ionText = f_.conjugateText;
            const double x = X();
            Put(f_.acidText, x * x / K());
            return AcidBaseSolved;
        }
        case HasX | HasC:  // 10
            return FromConcentrations(f_.ionText, f_.conjugateText);
        case HasA | HasC:  // 11
            return FromConcentrations(f_.conjugateText, f_.ionText);
        case HasX | HasA | HasK: {  // 15
            const double k = K();
            if (k == 0) return AcidBaseZeroDivisor;
            const double x = X();
            Put(f_.acidText, A() * x / k);
            PutPH(x);
            return AcidBaseSolved;
        }
        case HasA | HasK | HasPH: {  // 16
            const double x = Put(f_.ionText, IonFromPH(SinglePH()));
            const double k = K();
            if (k == 0) return AcidBaseZeroDivisor;
            Put(f_.acidText, A() * x / k);
            return AcidBaseSolved;
        }
        case HasC | HasPH: {  // 17
            const double x = Put(f_.ionText, IonFromPH(SinglePH()));
            f_.conjugateText = f_.ionText;
            const double c = Put(f_.acidText, C() - x);
            if (c == 0) return AcidBaseZeroDivisor;
            // More dissociated acid than there was acid: no constant can describe that.
            if (c < 0) return AcidBaseNegativeResult;
            Put(f_.constantText, A() * x / c);
            return AcidBaseSolved;
        }
        default: return BeyondAcidAloneCombination(filled);
        }
    }

    // Sets 12 to 14: a pH, an ion or a conjugate concentration the acid alone cannot give; the
    // difference comes from another source, written as a sum.
    int BeyondAcidAloneCombination(unsigned filled) {
        switch (filled) {
        case HasC | HasK | HasPH: {  // 12: a pH the acid alone cannot give
            const double x = Put(f_.ionText, IonFromPH(SinglePH()));
            const double c = Put(f_.acidText, C() - x);
            const float y = static_cast<float>((c * K() - x * x) / x);
            if (y < 0) return AcidBaseNegativeResult;
            f_.conjugateText = SumText(f_.ionText, y);
            return AcidBaseSolved;
        }
        case HasX | HasC | HasK: {  // 13: an [H3O+] or [OH-] the acid alone cannot give
            const double x = X();
            PutPH(x);
            const double c = Put(f_.acidText, C() - x);
            const float y = static_cast<float>((c * K() - x * x) / x);
            if (y < 0) return AcidBaseNegativeResult;
            f_.conjugateText = SumText(f_.ionText, y);
            Put(f_.ionText, static_cast<float>(x));
            return AcidBaseSolved;
        }
        case HasA | HasC | HasK: {  // 14: a conjugate concentration the acid alone cannot give
            const double a = A();
            const double c = Put(f_.acidText, C() - a);
            if (a == 0) return AcidBaseZeroDivisor;
            const float y = static_cast<float>((c * K() - a * a) / a);
            PutPH(a + y);
            if (y < 0) return AcidBaseNegativeResult;
            f_.ionText = SumText(f_.conjugateText, y);
            Put(f_.conjugateText, static_cast<float>(a));
            return AcidBaseSolved;
        }
        default:
            return AcidBaseUnknownCombination;
        }
    }

    // One ion concentration and K, without any other source of ions: the other ion equals it
    // and C follows from K. known is the typed ion's text, other the text that copies it.
    int FromOneIon(const std::string& known, std::string& other) {
        other = known;
        const double ion = Get(known);
        Put(f_.acidText, ion * ion / K());
        PutPH(static_cast<float>(ion));
        return AcidBaseSolved;
    }

    // One ion concentration and C: the other ion equals it, and K follows from the part of C
    // left undissociated. known is the typed ion's text, other the text that copies it.
    int FromConcentrations(const std::string& known, std::string& other) {
        const double ion = Get(known);
        const double before = C();
        const float d = static_cast<float>(before - ion);
        other = known;
        Put(f_.acidText, before - ion);
        PutPH(ion);
        if (d <= 0) return AcidBaseNegativeResult;
        const float square = static_cast<float>(ion * ion);
        Put(f_.constantText, square / d);
        return AcidBaseSolved;
    }
};

}  // namespace

int SolveWeakAcidBaseEquilibrium(AcidBaseFields& fields) {
    AcidBaseFields work = fields;
    const int status = Solver(work).Solve();
    if (status == AcidBaseSolved) fields = work;
    return status;
}

double PValue(double value) {
    return 0.0 - std::log10(value);  // 0.0 - 0.0 is 0.0, where -0.0 would show as "-0"
}
