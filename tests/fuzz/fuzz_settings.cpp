// The settings file: whatever it holds, reading sets the balance limits within their ranges (a
// file that is not a settings file sets nothing), and what is saved then reads back to the same
// values.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "settings/settings.h"

namespace {

struct Values {
    int language, min, mid, max, startup;
    std::string formula;
    bool operator==(const Values& o) const {
        return language == o.language && min == o.min && mid == o.mid && max == o.max &&
               startup == o.startup && formula == o.formula;
    }
};

Values Now() {
    return {LanguageCode, BalanceLimitMin, BalanceLimitMid, BalanceLimitMax, StartupTool,
            SpectroscopySettings.molecularFormula};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    const std::string input = fuzz::Text(data, size);
    fuzz::WriteFile("dats/vornpar.dat", input);
    const Values before = Now();
    const FileStatus status = ReadSettingsFile();
    fuzz::Check(status == FileOk || status == FileTooLarge || status == FileMissing, "the settings file not read",
                input);
    // A file that is not a settings file (FileMissing, since the file is there) sets nothing.
    fuzz::Check(status != FileMissing || Now() == before, "a file that is not a settings file set values", input);
    fuzz::Check(BalanceLimitMin >= BalanceMinLowest && BalanceLimitMin <= BalanceMinHighest,
                "MIN out of its range", input);
    fuzz::Check(BalanceLimitMid <= BalanceMidHighest &&
                    BalanceLimitMid >= (BalanceLimitMax < 0 ? BalanceBudgetMidLowest
                                                            : BalanceMidLowest),
                "MID out of its range", input);
    fuzz::Check(LanguageCode == LanguageNorwegian || LanguageCode == LanguageEnglish, "a language code without texts",
                input);
    const Values read = Now();
    fuzz::Check(WriteSettingsFile() == FileOk, "the settings file not written", input);
    ReadSettingsFile();
    fuzz::Check(Now() == read, "the saved settings read back differently", input);
    return 0;
}
