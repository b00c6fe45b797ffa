// Line lists and record files: the input (after two bytes that choose the operation and the
// selected entry) is the file. Reading answers a status; an editor operation that succeeds
// leaves the list and the file holding the same entries, a record file with one more backslash
// line than records; one that fails leaves the file as it was.
#include <filesystem>

#include "core/records/records.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings.h"

namespace {

const char* const ListPath = "dats\\datfiles\\atomdata\\balequ.dat";
const char* const ListDisk = "dats/datfiles/atomdata/balequ.dat";
const char* const RecordPath = "dats\\datfiles\\atomdata\\redox.dat";
const char* const RecordDisk = "dats/datfiles/atomdata/redox.dat";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::EnterScratchFolder();
    const ListOperation op = static_cast<ListOperation>(data[0] % 4);
    const int selected = static_cast<int>(data[1] % 8) - 1;
    const std::string file = fuzz::Text(data + 2, size - 2);
    const std::string input = std::to_string(op) + " " + std::to_string(selected) + " " + file;
    LanguageCode = data[0] & 0x10 ? LanguageEnglish : LanguageNorwegian;

    // A line list.
    fuzz::WriteFile(ListDisk, file);
    ListBoxState list;
    if (ReadLineList(ListPath, list.items) == FileOk) {
        list.selected = selected < static_cast<int>(list.items.size()) ? selected : -1;
        std::string message;
        const ListEditStatus status = InsertListEntry(ListPath, LineListLayout, op, "New entry",
                                                      {"New entry"}, list, message);
        std::vector<std::string> back;
        ReadLineList(ListPath, back);
        if (status == ListEditDone) {
            if (fuzz::Typed(list.items)) fuzz::Check(back == list.items, "the line list and the file differ", input);
        } else {
            fuzz::Check(fuzz::ReadBytes(ListDisk) == file, "a failed edit changed the line list", input);
        }
    }

    // A record file of two field lines per record.
    fuzz::WriteFile(RecordDisk, file);
    std::vector<Record> records;
    const FileStatus read = ReadRecordFile(RecordPath, records);
    if (read != FileOk && read != FileMissing) {
        fuzz::Check(!FileReadErrorText(LanguageCode, RecordPath, read).empty(),
                    "a refused file without a message", input);
        return 0;
    }
    list.items = RecordKeys(records, 1);
    list.selected = selected < static_cast<int>(list.items.size()) ? selected : -1;
    std::vector<std::string> lines;
    ReadTextLines(RecordPath, lines);
    int backslashes = 0;
    for (const std::string& l : lines) backslashes += IsBackslashLine(l) ? 1 : 0;
    // Only a file whose every line lies between backslash lines keeps records and list in step.
    const bool wellFormed = !lines.empty() && IsBackslashLine(lines.front()) &&
                            IsBackslashLine(lines.back()) &&
                            backslashes == static_cast<int>(records.size()) + 1;
    if (!wellFormed) return 0;
    std::string message;
    const bool typed = fuzz::Typed(lines);  // the file's lines, which the edit writes again
    const ListEditStatus status = InsertListEntry(RecordPath, RecordFileLayout, op, "New entry",
                                                  {"New entry", "value"}, list, message);
    std::vector<Record> after;
    ReadRecordFile(RecordPath, after);
    if (status == ListEditDone) {
        if (typed) fuzz::Check(RecordKeys(after, 1) == list.items, "the record list and the file differ", input);
        ReadTextLines(RecordPath, lines);
        backslashes = 0;
        for (const std::string& l : lines) backslashes += IsBackslashLine(l) ? 1 : 0;
        fuzz::Check(backslashes == static_cast<int>(after.size()) + 1,
                    "a record file without one more backslash line than records", input);
    } else {
        fuzz::Check(fuzz::ReadBytes(RecordDisk) == file, "a failed edit changed the record file", input);
    }
    return 0;
}
