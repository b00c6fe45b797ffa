// Every data-file reader of the program: the first byte of the input chooses the file (its low
// seven bits modulo the count of readers, so that every value runs one) and the language (bit
// 7), the rest is its content, written where the reader looks (or given to it in memory where it
// reads a text), and the reader (with what its tool does with the records) runs over it. A
// refused file answers a status that has a message.
#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/balance/thermo_data.h"
#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "tools/calculators/calculat_engine.h"
#include "tools/calculators/molcalc.h"
#include "tools/database/database_files.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/solubility_chart.h"
#include "tools/instrumental/nmr_files.h"
#include "tools/instrumental/spectra_lists.h"
#include "tools/periodic/element_description.h"
#include "tools/periodic/element_lists.h"
#include "tools/plot/molecule_elements.h"
#include "tools/plot/molecule_model.h"
#include "tools/plot/molecule_view.h"
#include "tools/plot/plot_datasets.h"
#include "tools/ternary/ternary_experiment.h"

namespace {

using fuzz::Disk;

constexpr int ReaderCount = 24;

void Refused(FileStatus status, const std::string& path, const std::string& input) {
    if (status == FileOk || status == FileMissing) return;
    fuzz::Check(!FileReadErrorText(LanguageCode, path, status).empty(),
                "a refused file without a message", input);
}

// A list file holding the content, its keys read as the list editor reads them: its first
// record, when it has one.
bool FirstListRecord(const ListFileFormat& format, const std::string& content, const std::string& input,
                     Record& fields) {
    fuzz::WriteFile(Disk(format.path), content);
    std::vector<std::string> names;
    Refused(ReadListKeys(format, names), format.path, input);
    return !names.empty() && FindListRecord(format, names.front(), fields);
}

// Elements at the start, inside and at the end of the tables.
const int SomeElements[] = {1, 26, 103};

void ReadElementFiles(int reader, const std::string& content, const std::string& input) {
    const char* paths[] = {StableIsotopeFile, SusceptibilityFile, UnstableIsotopeFile, DecayFile,
                           "dats\\datfiles\\atomdef\\ngrstoff.dat"};
    fuzz::WriteFile(Disk(paths[reader]), content);
    for (int z : SomeElements) {
        if (reader == 0) ListStableIsotopes(z);
        if (reader == 1) ListSusceptibility(z);
        if (reader == 2 || reader == 3) ListScrambledBlock(paths[reader], z);
        if (reader == 4) {
            std::vector<std::string> rows;
            ReadElementDescription(rows, z, 40);
        }
    }
    (void)input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::EnterScratchFolder();
    LanguageCode = data[0] & 0x80 ? LanguageEnglish : LanguageNorwegian;
    const int reader = (data[0] & 0x7F) % ReaderCount;
    const std::string content = fuzz::Text(data + 1, size - 1);
    const std::string input = std::to_string(reader) + ": " + content;
    switch (reader) {
    case 0: case 1: case 2: case 3: case 4:
        ReadElementFiles(reader, content, input);
        break;
    case 5: {  // the named formulas of the Molecular calculator
        const char* path = "dats\\datfiles\\atomdata\\nomolclc.dat";
        fuzz::WriteFile(Disk(path), content);
        const std::vector<std::string> names = LoadFormulaNames(path);
        std::string formula;
        if (!names.empty()) FindNamedFormula(path, names.back(), formula);
        break;
    }
    case 6: {  // the Calculator's constants
        fuzz::WriteFile(Disk(CalculatorConstantsFile), content);
        std::vector<std::string> descriptions;
        Refused(LoadCalculatorConstants(CalculatorConstantsFile, LanguageCode, descriptions),
                CalculatorConstantsFile, input);
        break;
    }
    case 7:  // the solubility chart
        fuzz::WriteFile(Disk(SolubilityChartFile), content);
        Refused(ReadSolubilityChartFile(), SolubilityChartFile, input);
        break;
    case 8: {  // thermody.dat, through the balancer's energy mode
        fuzz::WriteFile(Disk(balance::ThermoDataPath), content);
        const std::vector<std::string> lines = balance::ReadThermoData();
        balance::FindThermoRecord(lines, "H2O(l)");
        // One of the table's five quantities per input.
        ThermoQuantityIndex = static_cast<uint8_t>(content.size() % 5);
        std::string equation = "H2(g)+O2(g)>H2O(l)";
        std::string table;
        uint8_t hMissing = 0, sMissing = 0;
        float dH = 0, dS = 0;
        BalanceChemicalEquation(2, hMissing, sMissing, 1, 1, 10, 20, dH, dS, equation, table);
        ThermoQuantityIndex = 0;
        break;
    }
    case 9: {  // the chemical database's list file
        fuzz::WriteFile(Disk(DatabaseListPath), content);
        std::vector<DatabaseListEntry> entries;
        Refused(ReadDatabaseList(LanguageCode, entries), DatabaseListPath, input);
        break;
    }
    case 10: {  // a database file (read whole, then indexed in memory) and each of its records
        DatabaseFileImage image;
        for (std::size_t i = 0; i < content.size(); ++i) {  // the line ends as the reader leaves them
            if (content[i] != '\r') image.text += content[i];
            else if (i + 1 == content.size() || content[i + 1] != '\n') image.text += '\n';
        }
        IndexDatabaseRecords(image);
        for (int r = 1; r <= static_cast<int>(image.RecordCount()) && r <= 8; ++r) {
            LoadDatabaseRecord(DatabaseRecordLines(image, r));
        }
        break;
    }
    case 11: case 12: case 13: case 14: {  // the spectroscopy reference lists
        const SpectroscopyList list = static_cast<SpectroscopyList>(reader - 11);
        fuzz::WriteFile(Disk(SpectroscopyListPath(list, LanguageCode)), content);
        if (list == IrReferenceList) ReadIrReferences(LanguageCode);
        if (list == H1ReferenceList || list == C13ReferenceList) ReadNmrReferences(list, LanguageCode);
        if (list == MsFragmentList) ReadMsFragments(LanguageCode);
        break;
    }
    case 15: {  // the spectroscopy experiments
        fuzz::WriteFile(Disk(SpectralExperimentsPath), content);
        std::vector<Record> records;
        Refused(ReadRecordFile(SpectralExperimentsPath, records), SpectralExperimentsPath, input);
        for (const Record& r : records) {
            SpectralExperiment experiment;
            LoadExperimentRecord(r, experiment);
        }
        break;
    }
    case 16: case 17: {  // an FT-NMR file in either format
        const char* path = reader == 16 ? "dats\\ftnmr\\fid.001" : "dats\\ftnmr\\etanol.dat";
        fuzz::WriteFile(Disk(path), content);
        std::string why;
        const int status = LoadNmrFile(path, &why);
        fuzz::Check(status != NmrBadFile || !why.empty(), "a bad NMR file without a reason",
                    input);
        break;
    }
    case 18: {  // a PDB molecule file with the viewer's parameters
        ElementDisplayTable table;
        std::string folder;
        ReadMoleculeViewParameters(MoleculeViewParameterPath, LanguageCode, table, folder);
        fuzz::WriteFile(Disk(DefaultMoleculePath), content);
        MoleculeModel model;
        MoleculeViewState view;
        plat::TextWithPath message;
        const int status = ReadPdbFile(ResolvePath(DefaultMoleculePath), table, model, view, message);
        fuzz::Check(status != PdbBadFile || !message.before.empty(), "a bad PDB file without a message", input);
        break;
    }
    case 19: {  // the molecule viewer's parameters
        fuzz::WriteFile(Disk(MoleculeViewParameterPath), content);
        ElementDisplayTable table;
        std::string folder;
        Refused(ReadMoleculeViewParameters(MoleculeViewParameterPath, LanguageCode, table, folder),
                MoleculeViewParameterPath, input);
        break;
    }
    case 20: {  // the ternary plot's saved diagrams
        Record fields;
        if (FirstListRecord(ExperimentListFormat(LanguageCode), content, input, fields)) ReadExperimentRecord(fields);
        break;
    }
    case 21: {  // the function plot's data sets
        Record fields;
        PlotDataSet set;
        if (FirstListRecord(PlotDataSetListFormat(LanguageCode), content, input, fields)) ReadPlotDataSet(fields, set);
        break;
    }
    case 22: case 23: {  // weak acid/base constants and solubility products, with their checks
        const char* path = reader == 22 ? AcidConstantsPath : SolubilityDataPath;
        fuzz::WriteFile(Disk(path), content);
        std::vector<Record> records;
        Refused(ReadRecordFile(path, records), path, input);
        for (std::size_t i = 0; i < records.size() && i < 4; ++i) {  // each check balances
            if (reader == 22) CheckAcidConstantRecord(records[i]);
            else CheckSolubilityRecord(records[i]);
        }
        break;
    }
    default: fuzz::Finding("a reader value without its reader", input);
    }
    return 0;
}
