// The equation text operations of the Electrochemistry tool, each on the input and in the
// order the tool applies them.
#include "core/balance/equation_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2000) return 0;
    const std::string input = fuzz::Text(data, size);
    const std::size_t half = input.find('|');
    std::string first = input.substr(0, half);
    const std::string second = half == std::string::npos ? std::string() : input.substr(half + 1);
    JoinHalfReactions(first, second);
    std::string text = first;
    RemovePhaseMarks(text);
    RemoveElectronTerms(text);
    StripCoefficients(text);
    for (int mode = 0; mode <= 3; ++mode) {
        std::string t = input;
        CancelCommonSpecies(mode, t);
    }
    std::string water = input;
    MergeWaterIons(water);
    std::string spaced = input;
    fuzz::Check(SpaceEquationOperators(spaced) == 1, "SpaceEquationOperators did not answer 1",
                input);
    return 0;
}
