// The formula parser dcalk in each text mode, and the texts made from its result: it answers a
// value of 0 or more (0 for a zero multiplier, "0C"; infinity for a mass beyond the float
// range), or -1; never NaN.
#include <cmath>

#include "core/formula/formula.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = fuzz::Text(data, size);
    for (uint8_t mode : {FormulaNormalMode, FormulaWriteBackMode, FormulaBalancerMode}) {
        FormulaComposition c{};
        std::string formula = input;
        int32_t kind = 0;
        float charge = mode == FormulaBalancerMode ? -1.0f : 0.0f;
        float second = 0;
        FormulaMessageBuffer.clear();
        const float result = dcalk(c.counts, mode, formula, c.isotopeFlags, 1, 2, kind, charge,
                                   second);
        fuzz::Check(result == -1.0f || result >= 0,
                    "dcalk answered " + std::to_string(result), input);
        if (result >= 0) {
            std::string text;
            FormatFormulaMassText(kind, second, result, text);
            FormatCompositionTable(c.counts, text, c.isotopeFlags, 0);
            FormatCompositionTable(c.counts, text, c.isotopeFlags, 1);
        }
    }
    return 0;
}
