#include "core/records/records.h"

#include <algorithm>

#include "core/records/record_texts.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"

namespace {

const char* const BackslashLine = "\\";

bool HasBackslashLine(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '\\') return true;
    }
    return false;
}

bool AllEmpty(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (!line.empty()) return false;
    }
    return true;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// True for a byte no line of a line list holds: NUL and the other control bytes, but TAB (the
// line ends are gone from the lines). A file that holds one is a foreign or binary file.
bool IsForeignListByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t') || b == 0x7F;
}

// An entry the file can hold: one line for a line list, without a byte no list holds; for a record file, field lines
// none of which would open a record, as many as the file's records have.
bool EntryFits(const ListFileFormat& file, const Record& entry) {
    if (file.layout == LineListLayout && entry.size() != 1) return false;
    if (file.layout == RecordFileLayout) {
        if (file.recordLines > 0 && static_cast<int>(entry.size()) != file.recordLines) return false;
        if (file.keyLine < 1 || file.keyLine > static_cast<int>(entry.size())) return false;
    }
    for (const std::string& line : entry) {
        if (HasLineBreak(line)) return false;
        if (file.layout == RecordFileLayout && IsBackslashLine(line)) return false;
        if (file.layout == LineListLayout && std::any_of(line.begin(), line.end(), IsForeignListByte)) return false;
    }
    return true;
}

std::string EntryKey(const ListFileFormat& file, const Record& entry) {
    return file.layout == LineListLayout ? entry.front() : RecordField(entry, file.keyLine);
}

// A file cut into the pieces a command moves: the lines before the first entry, then one piece
// per entry (a line list: its line; a record file: the backslash line that opens the record and
// the record's lines), and for a record file the closing backslash line with whatever follows it.
struct FilePieces {
    std::vector<std::string> front;
    std::vector<std::vector<std::string>> entries;
    std::vector<std::string> back;
};

FilePieces CutIntoPieces(const ListFileFormat& file, const std::vector<std::string>& lines) {
    FilePieces pieces;
    if (file.layout == LineListLayout) {
        for (const std::string& line : lines) pieces.entries.push_back({line});
        return pieces;
    }
    std::vector<std::vector<std::string>> opened;  // from each backslash line to the next
    for (const std::string& line : lines) {
        if (IsBackslashLine(line)) opened.push_back({line});
        else if (opened.empty()) pieces.front.push_back(line);
        else opened.back().push_back(line);
    }
    // A file without any backslash line (missing, empty, or only stray lines) is the empty
    // list: it gets the backslash line a new record needs, behind what it holds.
    if (opened.empty()) opened.push_back({BackslashLine});
    pieces.back = opened.back();
    opened.pop_back();
    pieces.entries = std::move(opened);
    return pieces;
}

std::string PieceKey(const ListFileFormat& file, const std::vector<std::string>& piece) {
    if (file.layout == LineListLayout) return piece.front();
    // piece[0] is the backslash line; field j is piece[j].
    return file.keyLine >= 1 && file.keyLine < static_cast<int>(piece.size()) ? piece[file.keyLine] : std::string();
}

std::vector<std::string> JoinPieces(const FilePieces& pieces) {
    std::vector<std::string> lines = pieces.front;
    for (const auto& piece : pieces.entries) lines.insert(lines.end(), piece.begin(), piece.end());
    lines.insert(lines.end(), pieces.back.begin(), pieces.back.end());
    return lines;
}

// The lines of a line list; FileNotAList (no lines) for a file that holds a byte no line list
// holds, which is no list: rewritten as one, its bytes would be lost.
FileStatus ReadLineListLines(const std::string& path, std::vector<std::string>& lines) {
    const FileStatus status = ReadTextLines(path, lines);
    for (const std::string& line : lines) {
        if (std::any_of(line.begin(), line.end(), IsForeignListByte)) {
            lines.clear();
            return FileNotAList;
        }
    }
    return status;
}

// The file's lines; FileNotAList (no lines) for a line list with bytes no list holds,
// FileNoRecords (no lines) for a record file that holds lines but no separator line.
FileStatus ReadListLines(const ListFileFormat& file, std::vector<std::string>& lines) {
    if (file.layout == LineListLayout) return ReadLineListLines(file.path, lines);
    const FileStatus status = ReadTextLines(file.path, lines);
    if (status == FileOk && !HasBackslashLine(lines) && !AllEmpty(lines)) {
        lines.clear();
        return FileNoRecords;
    }
    return status;
}

// The selected entry of a list that has entries, -1 when none (or out of range).
int SelectedIndex(const ListBoxState& list) {
    const int count = static_cast<int>(list.items.size());
    return list.selected >= 0 && list.selected < count ? list.selected : -1;
}

// The checks that need no file, in the order the user meets them.
ListEditStatus CheckCommand(const ListFileFormat& file, ListOperation op, const Record& entry, const ListBoxState& list,
                            std::string& message) {
    const int count = static_cast<int>(list.items.size());
    const int selected = SelectedIndex(list);
    if (op == ListDelete) return count == 0 || selected < 0 ? ListEditNothing : ListEditDone;
    if (!EntryFits(file, entry)) return ListEditBadEntry;
    const std::string key = EntryKey(file, entry);
    if (file.keyLimit > 0 && key.size() > file.keyLimit) {
        message = KeyTooLongText(LanguageCode, file.noun, file.keyLimit);
        return ListEditKeyTooLong;
    }
    if (count > 0 && selected < 0) {
        message = MissingHighlightText(LanguageCode, file.ending);
        return ListEditMissingHighlight;
    }
    for (int i = 0; i < count; ++i) {
        if (EqualsNoCase1252(list.items[i], key)) {
            if (op != ListReplace || i != selected) {
                message = DuplicationWarningText(LanguageCode, file.noun);
                return ListEditDuplicate;
            }
            break;  // the first equal item decides
        }
    }
    return ListEditDone;
}

// True when the list shows these keys. A list box holds its texts as Unicode, so a byte code
// page 1252 leaves undefined comes back from it as '?'.
bool ListShowsKeys(const ListBoxState& list, const std::vector<std::string>& keys) {
    if (keys.size() != list.items.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != list.items[i] && Utf8ToCp1252(Cp1252ToUtf8(keys[i])) != list.items[i]) return false;
    return true;
}

// The list the file now holds, the old selection kept by its key where it can be.
void ReloadList(const std::vector<std::string>& keys, ListBoxState& list) {
    const int selected = SelectedIndex(list);
    const std::string selectedKey = selected >= 0 ? list.items[selected] : std::string();
    list.items = keys;
    list.selected = keys.empty() ? -1 : 0;
    if (selected < 0) return;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == selectedKey) {
            list.selected = static_cast<int>(i);
            break;
        }
    }
}

// The new entry's piece: its line, or a backslash line and its field lines.
std::vector<std::string> NewPiece(const ListFileFormat& file, const Record& entry) {
    if (file.layout == LineListLayout) return entry;
    std::vector<std::string> piece = {BackslashLine};
    piece.insert(piece.end(), entry.begin(), entry.end());
    return piece;
}

}  // namespace

bool IsBackslashLine(const std::string& line) { return !line.empty() && line[0] == '\\'; }

FileStatus ReadLineList(const std::string& path, std::vector<std::string>& entries) {
    return ReadLineListLines(path, entries);
}

FileStatus ReadRecordFile(const std::string& path, std::vector<Record>& records) {
    records.clear();
    std::vector<std::string> lines;
    FileStatus status = ReadTextLines(path, lines);
    if (status == FileOk && !HasBackslashLine(lines) && !AllEmpty(lines)) return FileNoRecords;
    Record current;
    bool open = false;  // a backslash line has opened a record
    for (const std::string& line : lines) {
        if (IsBackslashLine(line)) {
            if (open) records.push_back(current);
            current.clear();
            open = true;
        } else if (open) {
            current.push_back(line);
        }
    }
    return status;
}

std::string RecordField(const Record& record, int field) {
    if (field < 1 || field > static_cast<int>(record.size())) return std::string();
    return record[field - 1];
}

std::vector<std::string> RecordKeys(const std::vector<Record>& records, int keyField) {
    std::vector<std::string> keys;
    for (const Record& r : records) keys.push_back(RecordField(r, keyField));
    return keys;
}

int FindRecord(const std::vector<Record>& records, int keyField, const std::string& key) {
    for (size_t i = 0; i < records.size(); ++i)
        if (RecordField(records[i], keyField) == key) return static_cast<int>(i);
    return -1;
}

FileStatus ReadListKeys(const ListFileFormat& file, std::vector<std::string>& keys) {
    keys.clear();
    std::vector<std::string> lines;
    const FileStatus status = ReadListLines(file, lines);
    if (status != FileOk) return status;
    if (file.layout == LineListLayout) {
        keys = lines;
        return status;
    }
    for (const auto& piece : CutIntoPieces(file, lines).entries) keys.push_back(PieceKey(file, piece));
    return status;
}

bool FindListRecord(const ListFileFormat& file, const std::string& key, Record& record) {
    std::vector<std::string> lines;
    if (ReadListLines(file, lines) != FileOk) return false;
    for (const auto& piece : CutIntoPieces(file, lines).entries) {
        if (PieceKey(file, piece) != key) continue;
        if (file.layout == LineListLayout) record = piece;
        else record.assign(piece.begin() + 1, piece.end());
        return true;
    }
    return false;
}

ListEditStatus EditListFile(const ListFileFormat& file, ListOperation op, const Record& entry, ListBoxState& list,
                            std::string& message) {
    message.clear();
    ListEditStatus status = CheckCommand(file, op, entry, list, message);
    if (status != ListEditDone) return status;

    // No other program's save may land between the check of the file and its rewrite.
    const FileRewriteLock hold(file.path);
    if (hold.Status() != FileOk) {
        message = FileWriteErrorText(LanguageCode, file.path, hold.Status());
        return ListEditFileError;
    }
    // A file that is there but not read (or a record file without its separator line) is named
    // and left as it is: it is not "could not be written", and nothing of it may be lost.
    std::vector<std::string> lines;
    const FileStatus read = ReadListLines(file, lines);
    if (read != FileOk && read != FileMissing) {
        message = FileReadErrorText(LanguageCode, file.path, read) + NothingChangedText(LanguageCode);
        return ListEditFileError;
    }
    FilePieces pieces = CutIntoPieces(file, lines);
    std::vector<std::string> keys;
    for (const auto& piece : pieces.entries) keys.push_back(PieceKey(file, piece));
    if (!ListShowsKeys(list, keys)) {
        // Another window or program changed the file: the list's indexes no longer name the
        // records they did, so nothing is written.
        ReloadList(keys, list);
        message = ListChangedText(LanguageCode);
        return ListEditFileChanged;
    }

    ListBoxState updated = list;
    const int count = static_cast<int>(list.items.size());
    const int selected = SelectedIndex(list);
    auto at = [&pieces](int index) { return pieces.entries.begin() + index; };
    if (op == ListDelete && count == 1 && file.keepEmptyRecord && file.layout == RecordFileLayout) {
        // The only entry gives way to an empty record, listed as an empty entry.
        pieces.entries[0] =
            NewPiece(file, Record(static_cast<std::size_t>(std::max({file.recordLines, file.keyLine, 1}))));
        updated.items = {std::string()};
        updated.selected = 0;
    } else if (op == ListDelete) {
        pieces.entries.erase(at(selected));
        updated.items.erase(updated.items.begin() + selected);
        updated.selected = count == 1 ? -1 : std::min(selected, count - 2);
    } else {
        const std::string key = EntryKey(file, entry);
        // Where the new entry goes among the old ones.
        int place = 0;
        if (count > 0) place = op == ListBefore ? selected : selected + 1;
        if (op == ListReplace && count > 0) {
            pieces.entries[selected] = NewPiece(file, entry);
            updated.items[selected] = key;
            updated.selected = selected;
        } else {
            pieces.entries.insert(at(place), NewPiece(file, entry));
            updated.items.insert(updated.items.begin() + place, key);
            updated.selected = place;
        }
    }
    const FileStatus written = WriteTextLines(file.path, JoinPieces(pieces));
    if (written == FileChanged) {
        // A program that takes no lock wrote (or removed) the file after it was checked: as
        // above, the list shows what the file holds now (where it can be read) and nothing is
        // written.
        const FileStatus again = ReadListKeys(file, keys);
        if (again == FileOk || again == FileMissing) ReloadList(keys, list);
        message = ListChangedText(LanguageCode);
        return ListEditFileChanged;
    }
    if (written != FileOk) {
        message = FileWriteErrorText(LanguageCode, file.path, written);
        return ListEditFileError;
    }
    list = updated;
    return ListEditDone;
}

ListEditStatus InsertListEntry(const std::string& path, RecordLayout layout, ListOperation op, const std::string& key,
                               const std::vector<std::string>& entry, ListBoxState& list, std::string& message) {
    ListFileFormat file;
    file.path = path;
    file.layout = layout;
    if (op != ListDelete && (entry.empty() || entry.front() != key)) {
        message.clear();
        return ListEditBadEntry;
    }
    return EditListFile(file, op, entry, list, message);
}

ListEditStatus DeleteListEntry(const std::string& path, RecordLayout layout, ListBoxState& list,
                               std::string& message) {
    ListFileFormat file;
    file.path = path;
    file.layout = layout;
    return EditListFile(file, ListDelete, {}, list, message);
}

std::string ListLineText(const std::string& typed) {
    std::string line;
    for (char c : typed)
        if (c == '\r' || c == '\n' || !IsForeignListByte(c)) line += c;
    return line;
}

std::string StoredFieldLine(const std::string& typed, std::size_t length, StoredFieldKind kind) {
    std::string line = typed;
    if (kind == DataFieldText)
        for (char& c : line)
            if (c == '\\' || c == '\x07') c = ' ';
    if (kind != PlainFieldText) line = PackMultiLineText(line);
    if (length > 0 && line.size() > length) line.resize(length);
    if (IsBackslashLine(line)) line[0] = ' ';
    return line;
}

std::string PackMultiLineText(const std::string& text) {
    std::string field;
    for (char c : text) {
        if (c == '\n')
            field += '\x07';
        else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20)
            field += c;
    }
    return field;
}

std::string UnpackMultiLineText(const std::string& field) {
    std::string text;
    for (char c : field) {
        if (c == '\x07')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}
