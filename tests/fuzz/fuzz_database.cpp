// The chemical database's query language, its walk and its store. The input's first byte
// chooses (modulo 3): the query alone, a search through a database file, or a store; its first
// line is a typed query, the rest the database file (a search) or the typed fields, one a line
// from field 2, and after them the data sheet (a store).
//
// Query: a parsed query keeps its limits; the search fields' query parses. Search: the record
// found satisfies the query and no record before it does; searching on finds a later one or
// none; deleting the last one found keeps the file's index as indexing its text gives. Store:
// the record stored reads back as it was stored.
#include <string>
#include <vector>

#include "core/formula/formula.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "tools/database/browse_store.h"
#include "tools/database/database_query.h"
#include "tools/database/search_language.h"

namespace {

const char* const DatabaseDisk = "dats/db.dat";
const char* const DatabasePath = "dats\\db.dat";

// A database of two records named ONE and TWO.
std::string TwoRecords() {
    std::string text;
    for (const char* name : {"ONE", "TWO"}) {
        text += "\\\r\n\r\n";
        text += name;
        text += "\r\n";
        for (int line = 4; line <= RecordLineCount; ++line) text += "\r\n";
    }
    return text + "\\\r\n";
}

void CheckParsed(const std::string& commandWord, const std::string& argument, const std::string& input) {
    DatabaseQuery query;
    const int state = ParseDatabaseQuery(commandWord, argument, query);
    if (state != QueryValid) return;
    fuzz::Check(query.terms.size() <= static_cast<std::size_t>(QueryTermLimit),
                "a query of more terms than it may hold", input);
    for (const SearchTerm& term : query.terms) {
        fuzz::Check(term.line >= AnyRecordLine && term.line < RecordLineCount, "a term on no record line", input);
        fuzz::Check(term.value.size() <= QueryValueLimit, "a term value beyond its limit", input);
    }
}

void ParseQuery(const std::vector<std::string>& lines, const std::string& input) {
    std::string commandWord, argument;
    const std::string text = lines.empty() ? std::string() : lines[0];
    if (SplitDatabaseQuery(text, commandWord, argument) == QueryTextTooLong) {
        // Refused whole: nothing is handed on to match.
        fuzz::Check(commandWord.empty() && argument.empty(), "a refused query handed on", input);
    }
    CheckParsed(commandWord, argument, input);

    // The search fields (lines 2-7, as the dialog reads at most 48 characters of each).
    DatabaseSearchFields fields;
    std::string* const texts[] = {&fields.name,    &fields.cas,    &fields.label,
                                  &fields.formula, &fields.value1, &fields.value2};
    for (std::size_t i = 0; i < 6; ++i)
        *texts[i] = i + 1 < lines.size() ? lines[i + 1].substr(0, FieldLengthLimit) : "";
    const int mode = static_cast<int>(input.size() % 3);
    if (ComposeDatabaseQuery(fields, input.size() % 2 == 0, mode, 1 + static_cast<int>(input.size() % 8),
                             8 - static_cast<int>(input.size() % 8), commandWord, argument) != SearchQueryOk)
        return;
    DatabaseQuery query;
    const int state = ParseDatabaseQuery(commandWord, argument, query);
    fuzz::Check(state == QueryValid || state == QueryInvalidFormula, "the search fields' query does not parse",
                input + "\nquery: " + argument);
}

// After a store the file's kept image is used without reading the file again, and its index,
// changed only where the store changed the text, is what indexing the whole text gives.
void CheckKeptIndex(const std::string& input) {
    DatabaseFileImage* kept = nullptr;
    bool readNow = true;
    if (ReadKeptDatabaseFile(DatabasePath, kept, &readNow) != FileOk) return;
    fuzz::Check(!readNow, "the file was read again after the engine's own store", input);
    DatabaseFileImage indexed;
    indexed.text = kept->text;
    IndexDatabaseRecords(indexed);
    fuzz::Check(indexed.text == kept->text && kept->recordStart == indexed.recordStart &&
                    kept->closingLine == indexed.closingLine,
                "the kept index after a store differs from indexing its text", input);
}

void Search(const std::vector<std::string>& lines, const std::string& input) {
    std::string commandWord, argument;
    if (SplitDatabaseQuery(lines.empty() ? std::string() : lines[0], commandWord, argument) == QueryTextTooLong) return;
    DatabaseQuery query;
    if (ParseDatabaseQuery(commandWord, argument, query) != QueryValid) return;
    DatabaseFileImage image;
    if (ReadDatabaseFile(DatabasePath, image) != FileOk) return;

    PrepareDatabaseStep(DatabaseStepOpen);
    PrepareDatabaseStep(DatabaseStepSearch);
    int previous = 0;
    for (int step = 0; step < 3; ++step) {
        const DatabaseCommandResult result = RunDatabaseCommand(commandWord, argument, 0);
        fuzz::Check(result.state == QueryValid, "a valid query refused by the walk", input);
        if (!result.found) break;
        const int r = DatabaseBrowseState.recordInFile;
        fuzz::Check(r > previous && r <= static_cast<int>(image.RecordCount()), "the walk found a record out of order",
                    input);
        for (int before = previous + 1; before < r; ++before)
            fuzz::Check(!RecordMatchesQuery(DatabaseRecordLines(image, before), query, DatabaseSearchDefault,
                                            DatabaseSearchTolerance),
                        "the walk passed over a record that satisfies the query", input);
        const DatabaseRecordLines record(image, r);
        fuzz::Check(RecordMatchesQuery(record, query, DatabaseSearchDefault, DatabaseSearchTolerance),
                    "the walk found a record that does not satisfy the query", input);
        fuzz::Check(ChemicalRecord.fields[FieldName] == record.SearchLine(FieldName),
                    "the record found is not the record loaded", input);
        previous = r;
        PrepareDatabaseStep(DatabaseStepContinue);
    }
    // The last record found deleted from the file as it came.
    if (previous == 0 || DatabaseBrowseState.recordInFile != previous) return;
    StoreOperation = StoreDelete;
    if (ExecuteDatabaseStore().stored) CheckKeptIndex(input);
}

void Store(bool overwrite, const std::vector<std::string>& lines, const std::string& input) {
    fuzz::WriteFile(DatabaseDisk, TwoRecords());
    PrepareDatabaseStep(DatabaseStepOpen);
    ExecuteDatabaseSearch("s", "");
    fuzz::Check(ChemicalRecord.fields[FieldName] == "ONE", "the first record not shown", input);

    // The dialog's fields (it refuses a field of more than 48 characters) and its data sheet.
    ChemicalRecord.Clear();
    std::size_t i = 1;
    for (int field = FieldIndexLine; field < FieldDataSheet && i < lines.size(); ++field, ++i)
        ChemicalRecord.fields[field] = lines[i].substr(0, FieldLengthLimit);
    DataSheetText.clear();
    for (; i < lines.size(); ++i) DataSheetText += lines[i] + "\r\n";
    const std::string sheet = DataSheetStorageForm(DataSheetText);

    StoreOperation = overwrite ? StoreOverwrite : StoreSave;
    const DatabaseCommandResult stored = ExecuteDatabaseStore();
    fuzz::Check(stored.stored && stored.status == DatabaseOk, "a store not written", input);
    CheckKeptIndex(input);
    const auto fields = ChemicalRecord.fields;  // as the store wrote them
    // The typed fields and data sheet (the first line is not stored); see fuzz::Typed.
    if (!fuzz::Typed(std::vector<std::string>(lines.begin() + (lines.empty() ? 0 : 1), lines.end()))) return;
    ExecuteDatabaseSearch("s", "");
    fuzz::Check(DatabaseBrowseState.recordInFile == (overwrite ? 1 : 2), "the stored record not shown", input);
    // A field of one blank is the file's empty field: it reads back empty.
    auto same = [](const std::string& read, const std::string& stored) {
        return read == stored || (stored == " " && read.empty());
    };
    for (int field = FieldIndexLine; field < FieldDataSheet; ++field)
        fuzz::Check(same(ChemicalRecord.fields[field], fields[field]),
                    "field " + std::to_string(field) + " reads back differently: [" + ChemicalRecord.fields[field] +
                        "] stored as [" + fields[field] + "]",
                    input);
    fuzz::Check(DataSheetStorageForm(DataSheetText) == sheet, "the data sheet reads back differently", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static bool once = false;
    if (!once) {
        once = true;
        fuzz::EnterScratchFolder();
        fuzz::WriteFile("dats/opendats.dat", "dats\\db.dat\r\ndats\\avslutt.dat\r\n*\r\n");
        fuzz::WriteFile("dats/avslutt.dat", "");
        LanguageCode = LanguageNorwegian;
        DatabaseSearchTolerance = 1.1f;
        DatabaseSaveAfterRecord = 1;
        DatabaseAutoFormulaMass = 1;
        DatabaseFormulaOptions = 3;
        DatabaseFormulaTextMode = 0;
    }
    // Each input reads its files afresh.
    ReleaseDatabaseFiles();
    DatabaseSearchDefault = 2 + data[0] / 3 % 10;  // the plain search's line
    const std::string content = fuzz::Text(data + 1, size - 1);
    const std::string input = std::to_string(data[0]) + ": " + content;
    const std::size_t end = content.find('\n');
    switch (data[0] % 3) {
    case 0: ParseQuery(fuzz::Lines(content), input); break;
    case 1:
        fuzz::WriteFile(DatabaseDisk, end == std::string::npos ? "" : content.substr(end + 1));
        Search(fuzz::Lines(content.substr(0, end)), input);
        break;
    default: Store(data[0] & 0x80, fuzz::Lines(content), input); break;
    }
    FormulaMessageBuffer.clear();
    return 0;
}
