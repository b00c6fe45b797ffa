#include "tools/instrumental/spectra_lists.h"

#include <cstdint>

#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"
#include "core/text/number_text.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"

const char* const SpectralExperimentsPath = "dats\\datfiles\\atomdata\\spectral.dat";

namespace {

// Only the first characters of a number line decide whether it holds a value.
constexpr size_t FilledLineScan = 40;
// Shifts and tolerances the NMR editor stores lie within this bound either way.
constexpr double NmrValueLimit = 1000;

const char* ListFileName(SpectroscopyList list) {
    switch (list) {
    case IrReferenceList: return "irdata.dat";
    case H1ReferenceList: return "hnmr.dat";
    case C13ReferenceList: return "cnmr.dat";
    case MsFragmentList: return "msfrag.dat";
    }
    return "";
}

template <typename Reference>
std::vector<Reference> ReadList(SpectroscopyList list, int languageCode,
                                Reference (*parse)(const Record&)) {
    std::vector<Record> records;
    std::vector<Reference> references;
    if (ReadRecordFile(SpectroscopyListPath(list, languageCode), records) == FileOk)
        for (const Record& record : records) references.push_back(parse(record));
    return references;
}

// A filled editor field read as the engine will read it: the text without blanks must be one
// number for the strict parser, and the engine's reading of it must give that same number.
bool ReadFieldNumber(const std::string& field, std::string& stored, double& value) {
    stored = field;
    RemoveBlanks(stored);
    return ParseWholeNumber(stored, value, SinglePrecision) && ReadListNumber(stored) == value;
}

// A field counts as filled when it holds something besides blanks.
bool IsFilledField(const std::string& field) { return field.find_first_not_of(' ') != std::string::npos; }

}  // namespace

std::string SpectroscopyListPath(SpectroscopyList list, int languageCode) {
    return std::string("dats\\datfiles\\atomdata\\") + (languageCode == LanguageNorwegian ? "no" : "en") +
           ListFileName(list);
}

double ReadListNumber(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string number;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) number += line[i++];
    bool digits = false;
    for (; i < line.size() && IsAsciiDigit(line[i]); ++i) number += line[i], digits = true;
    if (i < line.size() && line[i] == '.') {
        number += line[i++];
        for (; i < line.size() && IsAsciiDigit(line[i]); ++i) number += line[i], digits = true;
    }
    if (!digits) return 0;
    // An exponent counts only when at least one digit follows its letter and sign.
    if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        size_t k = i + 1;
        if (k < line.size() && (line[k] == '+' || line[k] == '-')) ++k;
        if (k < line.size() && IsAsciiDigit(line[k])) {
            while (k < line.size() && IsAsciiDigit(line[k])) ++k;
            number.append(line, i, k - i);
        }
    }
    return ReadDecimal(number);
}

bool IsFilledNumberLine(const std::string& line) {
    const size_t n = line.size() < FilledLineScan ? line.size() : FilledLineScan;
    for (size_t i = 0; i < n; ++i)
        if (IsAsciiDigit(line[i])) return true;
    return false;
}

IrReference ParseIrRecord(const Record& record) {
    IrReference r;
    r.assignment = RecordField(record, 1);
    r.comment = RecordField(record, 3);
    for (int k = 0; k < IrRangeCount; ++k) {
        const std::string low = RecordField(record, 4 + 2 * k);
        r.defined[k] = IsFilledNumberLine(low);
        r.lower[k] = static_cast<float>(ReadListNumber(low));
        r.upper[k] = static_cast<float>(ReadListNumber(RecordField(record, 5 + 2 * k)));
        if (r.defined[k]) ++r.rangeCount;
    }
    r.complete = static_cast<int>(record.size()) >= 3 + 2 * IrRangeCount;
    return r;
}

NmrReference ParseNmrRecord(const Record& record) {
    NmrReference r;
    r.assignment = RecordField(record, 1);
    r.comment = RecordField(record, 2);
    r.tolerance = static_cast<float>(ReadListNumber(RecordField(record, 3)));
    for (int k = 0; k < NmrShiftCount; ++k) {
        const std::string line = RecordField(record, 4 + k);
        if (IsFilledNumberLine(line)) r.shifts.push_back(static_cast<float>(ReadListNumber(line)));
    }
    r.complete = static_cast<int>(record.size()) >= 3 + NmrShiftCount;
    return r;
}

MsFragmentReference ParseMsFragmentRecord(const Record& record) {
    MsFragmentReference r;
    r.formula = RecordField(record, 1);
    r.mass = static_cast<float>(ReadListNumber(RecordField(record, 2)));
    r.assignment = RecordField(record, 4);
    return r;
}

std::vector<IrReference> ReadIrReferences(int languageCode) {
    return ReadList(IrReferenceList, languageCode, ParseIrRecord);
}

std::vector<NmrReference> ReadNmrReferences(SpectroscopyList list, int languageCode) {
    return ReadList(list, languageCode, ParseNmrRecord);
}

std::vector<MsFragmentReference> ReadMsFragments(int languageCode) {
    return ReadList(MsFragmentList, languageCode, ParseMsFragmentRecord);
}

Record MakeExperimentRecord(const SpectralExperiment& e) {
    Record record(SpectralExperimentRecordLines);
    record[0] = e.name;
    record[1] = e.formula;
    record[2] = e.tolerance;
    record[4] = e.ms;
    record[5] = e.ir;
    record[7] = e.h1;
    record[8] = e.c13;
    return record;
}

void LoadExperimentRecord(const Record& record, SpectralExperiment& e) {
    const std::pair<int, std::string*> fields[] = {{1, &e.name}, {2, &e.formula}, {3, &e.tolerance},
                                                   {5, &e.ms},   {6, &e.ir},      {8, &e.h1},
                                                   {9, &e.c13}};
    for (const auto& [line, field] : fields)
        if (line <= static_cast<int>(record.size())) *field = record[line - 1];
}

const char* SpectroscopyCheckText(SpectroscopyCheck check, int languageCode) {
    const bool english = languageCode == LanguageEnglish;
    switch (check) {
    case SpectroscopyCheckOk: return "";
    case NumberErrorCheck: return english ? "NUMBER ERROR\n\n" : "TALLFEIL\n\n";
    case NumberTooLowCheck: return english ? "NUMBER TOO LOW \n\n" : "FOR LAV TALLVERDI\n\n";
    case MissingWaveNumberCheck:
        return english ? "MISSING WAVE NUMBER(S)\n\n" : "MANGLENDE BØLGETALL\n\n";
    case NumberOutOfRangeCheck:
        return english ? "NUMBER TOO HIGH/LOW \n\n" : "FOR HØY/LAV TALLVERDI\n\n";
    case NegativeToleranceCheck:
        return english ? "THE +/- FIELD CAN'T CONTAIN A NEGATIVE NUMBER\n\n"
                       : "+/- FELTET SKAL INNEHOLDE ET POSITIVT TALL\n\n";
    case FormulaErrorCheck: return english ? "FORMULA ERROR\n\n" : "FORMELFEIL\n\n";
    }
    return "";
}

SpectroscopyCheck CheckIrRanges(std::array<std::string, 2 * IrRangeCount>& bounds) {
    std::array<std::string, 2 * IrRangeCount> stored;
    std::array<double, 2 * IrRangeCount> values{};
    for (int pair = 0; pair < IrRangeCount; ++pair) {
        SpectroscopyCheck failure = SpectroscopyCheckOk;
        int filled = 0;
        for (int i = 2 * pair; i <= 2 * pair + 1; ++i) {
            if (!IsFilledField(bounds[i])) continue;
            ++filled;
            if (!ReadFieldNumber(bounds[i], stored[i], values[i])) failure = NumberErrorCheck;
            else if (values[i] < 0) failure = NumberTooLowCheck;
        }
        if (failure == SpectroscopyCheckOk && filled == 1) failure = MissingWaveNumberCheck;
        if (failure != SpectroscopyCheckOk) return failure;
    }
    for (int pair = 0; pair < IrRangeCount; ++pair) {
        const int low = 2 * pair, high = low + 1;
        if (!stored[low].empty() && values[high] < values[low]) std::swap(stored[low], stored[high]);
    }
    bounds = stored;
    return SpectroscopyCheckOk;
}

SpectroscopyCheck CheckNmrFields(std::string& tolerance,
                                 std::array<std::string, NmrShiftCount>& shifts) {
    SpectroscopyCheck failure = SpectroscopyCheckOk;
    std::string storedTolerance;
    std::array<std::string, NmrShiftCount> storedShifts;
    auto check = [&failure](const std::string& field, std::string& stored, bool isTolerance) {
        if (!IsFilledField(field)) return;
        double value = 0;
        if (!ReadFieldNumber(field, stored, value)) {
            failure = NumberErrorCheck;
            return;
        }
        if (value > NmrValueLimit || value < -NmrValueLimit) failure = NumberOutOfRangeCheck;
        if (isTolerance && value < 0) failure = NegativeToleranceCheck;
    };
    check(tolerance, storedTolerance, true);
    for (int k = 0; k < NmrShiftCount; ++k) check(shifts[k], storedShifts[k], false);
    if (failure != SpectroscopyCheckOk) return failure;
    tolerance = storedTolerance;
    shifts = storedShifts;
    return SpectroscopyCheckOk;
}

SpectroscopyCheck CheckMsFragmentFormula(std::string& formula, std::string& massText) {
    std::string text = formula;
    RemoveBlanks(text);
    FormulaComposition composition;
    int32_t kind = 0;
    float charge = 0, second = 0;
    std::string parsed = text;
    const float mass = dcalk(composition.counts, FormulaNormalMode, parsed, composition.isotopeFlags,
                             1, 0, kind, charge, second);
    if (mass <= -1.0f) return FormulaErrorCheck;
    formula = text;
    massText = FormatNumber("%.6f", static_cast<double>(mass));
    return SpectroscopyCheckOk;
}

Record MakeIrRecord(const std::string& assignment, const std::string& comment,
                    const std::array<std::string, 2 * IrRangeCount>& bounds) {
    Record record(IrRecordLines);
    record[0] = assignment;
    record[2] = comment;
    for (int i = 0; i < 2 * IrRangeCount; ++i) record[3 + i] = bounds[i];
    return record;
}

Record MakeNmrRecord(const std::string& assignment, const std::string& comment,
                     const std::string& tolerance,
                     const std::array<std::string, NmrShiftCount>& shifts) {
    Record record(NmrRecordLines);
    record[0] = assignment;
    record[1] = comment;
    record[2] = tolerance;
    for (int k = 0; k < NmrShiftCount; ++k) record[3 + k] = shifts[k];
    return record;
}

Record MakeMsFragmentRecord(const std::string& formula, const std::string& massText,
                            const std::string& assignment) {
    Record record(MsFragmentRecordLines);
    record[0] = formula;
    record[1] = massText;
    record[3] = assignment;
    return record;
}
