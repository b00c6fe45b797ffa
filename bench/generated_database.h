// A generated chemical database for the benchmarks: a scratch working directory holding the
// database list and one database of numbered records.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "core/files/files.h"
#include "tools/database/database_files.h"

namespace bench {

// Record i with the fields the dialog shows filled in and a data sheet of at least sheetLength
// characters.
inline std::vector<std::string> GeneratedRecord(int i, size_t sheetLength = 700) {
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
    for (int k : {22, 27, 157, 160, 175, 181, 184, 185, 193, 194}) lines[k - 1] = "tekst i felt " + std::to_string(k);
    std::string sheet;
    for (int s = 0; s < 10 && sheet.size() < sheetLength; ++s)
        sheet += "Avsnitt " + std::to_string(s) + " med tekst\x07og en linje til|";
    while (sheet.size() < sheetLength) sheet += "Mer tekst i databladet. ";
    lines[FieldDataSheet - 1] = sheet;
    return lines;
}

// Makes a scratch working directory holding the list and one database of `records` records
// (record i as GeneratedRecord makes it) and works in it while it lives.
class GeneratedDatabase {
public:
    explicit GeneratedDatabase(int records, size_t sheetLength = 700) {
        std::filesystem::create_directory("dats");
        WriteTextLines("dats\\opendats.dat", {"*", "dats\\stoffer.dat", "dats\\avslutt.dat", "*"});
        WriteTextLines("dats\\avslutt.dat", {});
        // Written record by record, as the program writes a database (CR LF line ends), so that
        // the generator holds no more than one record in memory.
        std::ofstream out("dats/stoffer.dat", std::ios::binary);
        out << "\\\r\n";
        for (int i = 1; i <= records; ++i) {
            std::vector<std::string> record = GeneratedRecord(i, sheetLength);
            for (size_t k = 1; k < record.size(); ++k) out << record[k] << "\r\n";
            out << "\\\r\n";
        }
        out.close();
        if (!out) std::abort();
    }
    // Where the database lies, from the working directory.
    static constexpr const char* Path = "dats\\stoffer.dat";

private:
    ScratchFolder folder_;  // made first: the database is written into it
};

}  // namespace bench
