// Speed of a database search over a generated database of 10,000 records: one command rereads
// the list and the file and tests every record.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tools/database/browse_store.h"
#include "settings/settings.h"

namespace {

constexpr int GeneratedRecords = 10000;

// A record with the fields the dialog shows filled in and a data sheet of some 700 characters.
std::vector<std::string> GeneratedRecord(int i) {
    std::vector<std::string> lines(RecordLineCount);
    lines[0] = "\\";
    const std::string n = std::to_string(i);
    lines[FieldName - 1] = "STOFF NUMMER " + n;
    lines[FieldAlternativeName - 1] = "ALTERNATIVT NAVN " + n;
    lines[FieldCasNumber - 1] = n + "-17-5";
    lines[FieldEnglishName - 1] = "SUBSTANCE NUMBER " + n;
    lines[FieldFormula - 1] = "C2H5OH";
    lines[FieldFormulaMass - 1] = "46.069000";
    lines[FieldStoichiometric - 1] = "H6C2O";
    lines[FieldColour - 1] = "fargeløs";
    lines[FieldQualityFormula - 1] = "HCO";
    lines[FieldDensity - 1] = "0.789";
    lines[FieldMeltingPoint - 1] = std::to_string(i % 400 - 150);
    lines[FieldBoilingPoint - 1] = std::to_string(i % 300 + 20);
    lines[FieldFlashPoint - 1] = "13";
    for (int k : {22, 27, 157, 160, 175, 181, 184, 185, 193, 194})
        lines[k - 1] = "tekst i felt " + std::to_string(k);
    std::string sheet;
    for (int s = 0; s < 10; ++s) sheet += "Avsnitt " + std::to_string(s) + " med tekst\x07og en linje til|";
    while (sheet.size() < 700) sheet += "Mer tekst i databladet. ";
    lines[FieldDataSheet - 1] = sheet;
    return lines;
}

// A scratch working directory holding the list and one database of 10,000 records.
class GeneratedDatabase {
public:
    GeneratedDatabase() {
        oldDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "vornat-bench-XXXXXX").string();
        if (::mkdtemp(&pattern[0]) == nullptr) std::abort();
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        std::filesystem::create_directory("dats");
        WriteTextLines("dats\\opendats.dat", {"*", "dats\\stoffer.dat", "dats\\avslutt.dat", "*"});
        WriteTextLines("dats\\avslutt.dat", {});
        std::vector<std::string> lines;
        for (int i = 1; i <= GeneratedRecords; ++i) {
            std::vector<std::string> record = GeneratedRecord(i);
            lines.insert(lines.end(), record.begin(), record.end());
        }
        lines.push_back("\\");
        WriteTextLines("dats\\stoffer.dat", lines);
    }
    ~GeneratedDatabase() {
        std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

// The dialog's "Søke" with a name and a boiling point that only the last record holds.
void BM_DatabaseSearchWholeFile(benchmark::State& state) {
    GeneratedDatabase database;
    DatabaseSearchTolerance = 1.1f;
    const std::string last = std::to_string(GeneratedRecords);
    const std::string argument =
        "na\\substance number " + last + "|bp\\" + std::to_string(GeneratedRecords % 300 + 20);
    for (auto _ : state) {
        PrepareDatabaseStep(DatabaseStepSearch);
        DatabaseCommandResult result = ExecuteDatabaseSearch("sk", argument);
        if (!result.found || DatabaseBrowseState.recordInFile != GeneratedRecords) {
            state.SkipWithError("the last record was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * GeneratedRecords);
}
BENCHMARK(BM_DatabaseSearchWholeFile)->Unit(benchmark::kMillisecond);

// A search of every line ('?') that finds nothing: every line of every record is tested, and the
// command then shows the first record again.
void BM_DatabaseSearchEveryLine(benchmark::State& state) {
    GeneratedDatabase database;
    for (auto _ : state) {
        PrepareDatabaseStep(DatabaseStepSearch);
        DatabaseCommandResult result = ExecuteDatabaseSearch("s", "?\\NOWHERE");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * GeneratedRecords);
}
BENCHMARK(BM_DatabaseSearchEveryLine)->Unit(benchmark::kMillisecond);

}  // namespace
