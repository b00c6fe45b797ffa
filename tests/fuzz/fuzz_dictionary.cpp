// The dictionary's word file and the quick phrase files: the first byte chooses (bit 0: the word
// file, else a phrase file, its category from bits 4-6), the language (bit 1) and the entry the
// editor works on (bits 2-3); the rest is the file.
//
// Word file: every listed word is found again with its explanation, an explanation shown and
// stored again is stored as it was, and a replaced record reads back as typed.
// Phrase file: joined phrases stay within their limit and say whether one was left out; an
// insertion and a removal change the list by one phrase; a saved list reads back the same.
#include <string>
#include <vector>

#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "tools/database/datasheet.h"

namespace {

// The word file as the dictionary's list editor keeps it: a record of nine lines, the word on
// line 1, the explanation (line breaks as BEL) on line 3.
constexpr int WordLine = 1, ExplanationLine = 3, WordRecordLines = 9;
constexpr std::size_t WordLimit = 251, ExplanationLimit = 3996;

ListFileFormat WordFile() {
    ListFileFormat format;
    format.path = LanguageCode == LanguageEnglish ? "dats\\datfiles\\atomdata\\enoliste.dat"
                                                  : "dats\\datfiles\\atomdata\\nooliste.dat";
    format.recordLines = WordRecordLines;
    format.keyLine = WordLine;
    return format;
}

bool PlainStoredText(const std::string& field) {
    for (unsigned char c : field)
        if (c < 0x20 && c != '\a' && c != '\t') return false;
    return field.empty() || field[0] != '\\';
}

void ReadWordFile(int pick, const std::string& input) {
    const ListFileFormat format = WordFile();
    ListBoxState list;
    const FileStatus status = ReadListKeys(format, list.items);
    if (status != FileOk && status != FileMissing) {
        fuzz::Check(!FileReadErrorText(LanguageCode, format.path, status).empty(), "a refused file without a message",
                    input);
        return;
    }
    if (list.items.empty()) return;
    list.selected = pick % static_cast<int>(list.items.size());
    Record record;
    fuzz::Check(FindListRecord(format, list.items[list.selected], record), "a listed word not found", input);
    // The explanation as its multi-line field shows it, and as the editor stores it again.
    const std::string stored = RecordField(record, ExplanationLine);
    const std::string shown = UnpackMultiLineText(stored);
    if (PlainStoredText(stored) && stored.size() <= ExplanationLimit) {
        fuzz::Check(StoredFieldLine(shown, ExplanationLimit, MultiLineFieldText) == stored,
                    "an explanation stored again differs", input);
    }

    // Replace the selected record with the word and explanation as typed.
    const std::string word =
        StoredFieldLine(RecordField(record, WordLine).substr(0, WordLimit) + "x", WordLimit, PlainFieldText);
    const std::string explanation = StoredFieldLine(shown + "\r\nmore", ExplanationLimit, MultiLineFieldText);
    Record entry(WordRecordLines);
    entry[WordLine - 1] = word;
    entry[ExplanationLine - 1] = explanation;
    std::string message;
    const std::string before = fuzz::ReadBytes(ResolvePath(format.path));
    std::vector<std::string> lines;  // the file's lines, which the edit writes again
    ReadTextLines(format.path, lines);
    const ListEditStatus edit = EditListFile(format, ListReplace, entry, list, message);
    if (edit != ListEditDone) {
        fuzz::Check(fuzz::ReadBytes(ResolvePath(format.path)) == before, "a failed edit changed the word file", input);
        return;
    }
    if (!fuzz::Typed(lines) || !fuzz::Typed({word, explanation})) return;  // see fuzz::Typed
    std::vector<std::string> keys;
    ReadListKeys(format, keys);
    fuzz::Check(keys == list.items, "the word list and the file differ", input);
    Record back;
    fuzz::Check(FindListRecord(format, word, back), "a replaced word not found", input);
    fuzz::Check(RecordField(back, ExplanationLine) == explanation, "a replaced explanation reads back differently",
                input);
}

void ReadPhraseFile(int category, int pick, bool before, const std::string& input) {
    const char* path = PhraseCategoryFile(category);
    std::vector<std::string> phrases;
    const FileStatus status = ReadLineList(path, phrases);
    if (status != FileOk && status != FileMissing) return;

    // Every other phrase from the picked one, joined as the editor transfers them.
    std::vector<std::string> selected;
    for (std::size_t i = pick; i < phrases.size(); i += 2) selected.push_back(phrases[i]);
    std::string joined;
    const bool all = JoinPhrases(selected, joined);
    fuzz::Check(joined.size() <= PhraseTextLimit, "joined phrases beyond their limit", input);
    std::string whole;
    for (const std::string& phrase : selected) whole += phrase;
    fuzz::Check(all == (joined == whole), "joined phrases that say wrongly whether all fit", input);

    std::vector<std::string> edited = phrases;
    const std::vector<int> one = {phrases.empty() ? 0 : pick % static_cast<int>(phrases.size())};
    const PhraseEditStatus inserted =
        InsertPhrase(edited, phrases.empty() ? std::vector<int>() : one, before, "new phrase");
    fuzz::Check(inserted == PhraseEditDone && edited.size() == phrases.size() + 1,
                "an insertion that did not add one phrase", input);
    RemovePhrases(edited, one);
    fuzz::Check(edited.size() == phrases.size(), "a removal that did not remove one phrase", input);

    // The editor saves the list as it shows it.
    fuzz::Check(WriteTextLines(path, edited) == FileOk, "a phrase file not saved", input);
    std::vector<std::string> back;
    ReadLineList(path, back);
    if (fuzz::Typed(edited)) fuzz::Check(back == edited, "a saved phrase list reads back differently", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::EnterScratchFolder();
    LanguageCode = data[0] & 2 ? LanguageEnglish : LanguageNorwegian;
    const int pick = (data[0] >> 2) & 3;
    const std::string content = fuzz::Text(data + 1, size - 1);
    const std::string input = std::to_string(data[0]) + ": " + content;
    if (data[0] & 1) {
        fuzz::WriteFile(fuzz::Disk(WordFile().path), content);
        ReadWordFile(pick, input);
    } else {
        const int category = 1 + ((data[0] >> 4) & 7);  // 1-8: the editor never opens category 0
        fuzz::WriteFile(ResolvePath(PhraseCategoryFile(category)), content);
        ReadPhraseFile(category, pick, data[0] & 0x80, input);
    }
    return 0;
}
