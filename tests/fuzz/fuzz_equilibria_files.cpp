// The equilibrium tools' data as the tools read it: the first byte chooses the file (bit 0: the
// redox list of the Electrochemistry tool, else thermody.dat with its data editor's checks), the
// language (bit 1) and the cell reaction's options (bits 2-3); the rest is the file.
//
// Redox list: every listed half reaction is found again by its key; reversing a half reaction
// twice gives it back (but for the blanks at its ends); a cell reaction of two listed ones is a
// balanced text or a message, and its potential is left empty when a potential is no number.
// thermody.dat: the balancer's lookup and the record reader agree on each record's values; the
// editor's checks answer a key without blanks; a cut "%f" text is a beginning of the text.
#include <algorithm>
#include <string>
#include <vector>

#include "core/balance/thermo_data.h"
#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "tools/equilibria/electrochemistry.h"
#include "tools/equilibria/thermochemistry.h"

namespace {

void Refused(FileStatus status, const char* path, const std::string& input) {
    if (status == FileOk || status == FileMissing) return;
    fuzz::Check(!FileReadErrorText(LanguageCode, path, status).empty(), "a refused file without a message", input);
}

// What the tool shows of a listed half reaction: its reaction and potential fields.
bool ShownHalfCell(const std::string& key, std::string& reaction, std::string& potential, const std::string& input) {
    Record record;
    fuzz::Check(FindListRecord(RedoxListFormat(), key, record), "a listed half reaction not found", input);
    reaction = RecordField(record, RedoxKeyLine);
    potential = RecordField(record, RedoxPotentialLine);
    fuzz::Check(reaction == key, "a half reaction found under another key", input);
    return true;
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

void ReadRedoxList(int options, const std::string& input) {
    std::vector<std::string> keys;
    Refused(ReadListKeys(RedoxListFormat(), keys), RedoxDataFile, input);
    if (keys.empty()) return;
    std::string reactions[2], potentials[2];
    const std::size_t picks[2] = {0, keys.size() - 1};
    for (int i = 0; i < 2; ++i) {
        ShownHalfCell(keys[picks[i]], reactions[i], potentials[i], input);
        // The fields hold what the reversal reads of them.
        std::string reaction = reactions[i].substr(0, ReverseFieldLimit);
        std::string potential = potentials[i].substr(0, ReverseFieldLimit);
        const std::string before = reaction;
        if (ReverseHalfReaction(reaction, potential)) {
            fuzz::Check(ReverseHalfReaction(reaction, potential),
                        "a reversed half reaction that does not reverse again", input);
            // The blanks at the ends move next to the arrow; nothing else changes.
            fuzz::Check(WithoutBlanks(reaction) == WithoutBlanks(before), "reversing twice changed the half reaction",
                        input);
        } else {
            fuzz::Check(reaction == before, "a refused reversal changed the half reaction", input);
        }
    }
    const CellReaction cell =
        CombineHalfCells(reactions[0].substr(0, HalfReactionLimit), reactions[1].substr(0, HalfReactionLimit),
                         potentials[0].substr(0, PotentialLimit), potentials[1].substr(0, PotentialLimit), options);
    fuzz::Check(!cell.potentialError || cell.potential.empty(),
                "a potential shown beside a potential that is no number", input);
    fuzz::Check(cell.status != 0 || !cell.reaction.empty(), "a balanced cell without its reaction", input);
    const RelationResult relation = SolveFreeEnergyFromPotential(potentials[0].substr(0, RelationFieldLimit), "-2", "");
    fuzz::Check(relation.solved >= -1 && relation.solved <= 2, "a relation solved no field", input);
}

void CheckCut(const std::string& fixed, int decimals, const std::string& input) {
    const std::string cut = CutDecimals(fixed, decimals);
    fuzz::Check(fixed.compare(0, cut.size(), cut) == 0, "a cut text that is no beginning of it", input);
}

void ReadThermoData(const std::string& input) {
    std::vector<Record> records;
    Refused(ReadRecordFile(ThermoDataFile, records), ThermoDataFile, input);
    const std::vector<std::string> lines = balance::ReadThermoData();
    for (std::size_t r = 0; r < records.size() && r < 8; ++r) {
        const Record& record = records[r];
        const std::string key = RecordField(record, ThermoKeyLine);
        // The balancer finds the first record of the key, with that record's values (a species
        // is never empty, nor a key line that the record lacks).
        if (record.size() >= ThermoKeyLine && !key.empty() &&
            FindRecord(records, ThermoKeyLine, key) == static_cast<int>(r)) {
            const balance::ThermoRecord found = balance::FindThermoRecord(lines, key);
            fuzz::Check(found.found, "the balancer misses a record of thermody.dat", input);
            for (int v = 0; v < 4; ++v)
                fuzz::Check(found.line[v] == RecordField(record, ThermoEnthalpyLine + v),
                            "the balancer reads other values than the record holds", input);
        }
        const std::string values[4] = {RecordField(record, ThermoEnthalpyLine), RecordField(record, ThermoGibbsLine),
                                       RecordField(record, ThermoEntropyLine),
                                       RecordField(record, ThermoHeatCapacityLine)};
        const ThermoEntryCheck check = CheckThermoDataEntry(key.substr(0, ThermoNameLimit), values);
        fuzz::Check(check.key.find(' ') == std::string::npos, "a checked key with a blank", input);
        for (const std::string& value : values) {
            const std::string joules = ConvertCaloriesToJoules(value.substr(0, ThermoNumberLimit));
            for (int decimals : {-1, 0, 2}) CheckCut(joules, decimals, input);
            CheckCut(value, 1, input);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::EnterScratchFolder();
    LanguageCode = data[0] & 2 ? LanguageEnglish : LanguageNorwegian;
    const bool redox = (data[0] & 1) == 0;
    const std::string content = fuzz::Text(data + 1, size - 1);
    const std::string input = std::to_string(data[0]) + ": " + content;
    if (redox) {
        fuzz::WriteFile("dats/datfiles/atomdata/redox.dat", content);
        ReadRedoxList((data[0] >> 2) & 3, input);
    } else {
        fuzz::WriteFile("dats/datfiles/atomdata/thermody.dat", content);
        ReadThermoData(input);
    }
    return 0;
}
