#include "tools/database/database_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>

#include "core/records/records.h"
#include "core/text/cp1252.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"

ChemicalRecordValues ChemicalRecord;
std::string DataSheetText;
HazardSymbolCodeValues HazardSymbolCodes;

namespace {

constexpr char Bel = '\x07';
constexpr size_t HazardCodeLength = 3;
// Derived formulas longer than this are not stored (they would read back as empty fields).
constexpr size_t DerivedFieldLimit = 49;

// Empty, or a single blank: a field the store leaves as it is.
bool IsBlankField(const std::string& field) { return field.empty() || field == " "; }

// The text without its control characters (codes below the blank).
std::string WithoutControlCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20) kept += c;
    return kept;
}

}  // namespace

std::string RecordNameUpperCase(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), ToUpper1252);
    return name;
}

std::string StoredRecordField(const std::string& text, int line, bool blankAsEmpty) {
    // Control characters go first, so that no backslash can come to the front afterwards.
    std::string field = WithoutControlCharacters(text);
    if (IsNameFieldLine(line)) field = RecordNameUpperCase(field);
    // The blank in front of a leading backslash must not make a field that reads back (48
    // characters) too long to read back: its last character goes instead.
    if (!field.empty() && field[0] == '\\')
        field = " " + field.substr(0, field.size() <= FieldLengthLimit ? FieldLengthLimit - 1 : FieldSlotLimit - 2);
    if (field.size() > FieldSlotLimit) field.resize(FieldSlotLimit);
    if (blankAsEmpty && field == " ") field.clear();
    return field;
}

const std::vector<DatabaseFieldControl>& DatabaseFieldControls() {
    static const std::vector<DatabaseFieldControl> table = {
        {3, 10017, "Navn"},
        {4, 10035, "Alt. navn"},
        {5, 10018, "CAS-nr."},
        {7, 10083, "Navn(Eng.)"},
        {8, 10034, "Formel"},
        {10, 10020, "Formelmasse"},
        {14, 10028, "Farge"},
        {22, 10029, "Utseende/konsistens"},
        {27, 10053, "Lukt"},
        {40, 10110, "Tetthet"},
        {41, 10109, "Tetthet"},
        {44, 10131, "Tetthet (Luft=1)"},
        {45, 10130, "Tetthet (Luft=1)"},
        {53, 10024, "Smeltepunkt"},
        {54, 10021, "Smeltepunkt"},
        {72, 10025, "Kokepunkt"},
        {73, 10022, "Kokepunkt"},
        {85, 10116, "Damptrykk"},
        {86, 10107, "Damptrykk"},
        {87, 10026, "Flammepunkt"},
        {88, 10023, "Flammepunkt"},
        {157, 10240, "Ref."},
        {159, 10227, "DB nr."},
        {160, 10187, "Revidert (dato, navn)"},
        {175, 10155, "Produsent/importør"},
        {180, 10140, "Temp."},
        {181, 10077, "Etikett"},
        {182, 10033, "Giftighet - metode"},
        {183, 10032, "Giftighet - metode"},
        {184, 10030, "Løselighet (vann)"},
        {185, 10031, "Løsningsmidler"},
        {187, 10136, "Adm.norm - enhet"},
        {188, 10135, "Adm.norm - enhet"},
        {189, 10134, "Brennbar grense i luft"},
        {190, 10123, "Temp."},
        {191, 10124, "Rel. permittivitet"},
        {193, 10086, "Emballasje/mengde"},
        {194, 10087, "Annet"},
        {195, 10132, "TLV - enhet"},
        {196, 10153, "TLV - enhet"},
    };
    return table;
}

bool IsNumericFieldLine(int line) {
    switch (line) {
    case 10: case 35: case 36: case 37: case 41: case 45:
    case 54: case 73: case 86: case 88: case 191:
        return true;
    default:
        return false;
    }
}

bool IsNameFieldLine(int line) {
    return line == FieldName || line == FieldAlternativeName || line == FieldEnglishName ||
           line == FieldFourthName;
}

void ChemicalRecordValues::Clear() {
    for (std::string& field : fields) field.clear();
}

std::string SubstituteLanguageDigits(const std::string& path, int languageCode) {
    std::string digits = std::to_string(languageCode);
    if (digits.size() == 2) digits = "0" + digits;
    std::string result = path;
    size_t next = 0;
    for (char& c : result) {
        if (c != '?') continue;
        if (next >= digits.size() || next >= 3) break;
        c = digits[next++];
    }
    return result;
}

FileStatus ReadDatabaseList(int languageCode, std::vector<DatabaseListEntry>& entries) {
    entries.clear();
    std::vector<std::string> lines;
    const FileStatus status = ReadTextLines(DatabaseListPath, lines);
    for (const std::string& line : lines) {
        DatabaseListEntry entry;
        entry.isDatabase = !line.empty() && line[0] != '*';
        if (entry.isDatabase) entry.path = SubstituteLanguageDigits(line, languageCode);
        entries.push_back(entry);
    }
    return status;
}

std::string DatabaseFileTitle(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find('.', start);
    return path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

bool IsClosingDatabase(const std::string& path) {
    const std::string name = ClosingDatabaseName;
    if (path.size() < name.size()) return false;
    for (size_t i = 0; i + name.size() <= path.size(); ++i)
        if (EqualsNoCase1252(std::string_view(path).substr(i, name.size()), name)) return true;
    return false;
}

bool IsDatabasePathAllowed(const std::string& path) {
    if (path.empty() || path[0] == '\\' || path[0] == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

size_t DatabaseFileImage::RecordEnd(int r) const {
    return static_cast<size_t>(r) < recordStart.size() ? recordStart[r] : closingLine;
}

void IndexDatabaseRecords(DatabaseFileImage& image) {
    std::string& text = image.text;
    if (!text.empty() && text.back() != '\n') text += '\n';
    image.recordStart.clear();
    // Each backslash that begins a line (a backslash is rare inside a line).
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1))
        if (at == 0 || text[at - 1] == '\n') image.recordStart.push_back(at);
    image.closingLine = text.size();
    if (image.recordStart.empty()) return;
    // The last backslash line closes the file unless a record's text follows it (a file whose
    // closing line was lost); empty lines after it are no record.
    const size_t last = image.recordStart.back();
    if (text.find_first_not_of('\n', text.find('\n', last)) != std::string::npos) return;
    image.closingLine = last;
    image.recordStart.pop_back();
}

bool HoldsTextButNoRecord(const DatabaseFileImage& image) {
    return image.recordStart.empty() && image.closingLine == image.text.size() &&
           image.text.find_first_not_of('\n') != std::string::npos;
}

FileStatus ReadDatabaseFile(const std::string& path, DatabaseFileImage& image) {
    image = DatabaseFileImage();
    const FileStatus status = ReadTextFile(path, image.text, DatabaseFileSizeLimit);
    IndexDatabaseRecords(image);
    return status;
}

namespace {

// Room a text keeps beyond its size for the records later stores add: about a hundredth.
size_t WithRoom(size_t size) { return size + size / 128 + 4096; }

// text[begin, end) replaced by piece. A text that must grow gets a new buffer of its new size
// and some room, not the double that growing in place would take: a database is large.
void SpliceText(std::string& text, size_t begin, size_t end, const std::string& piece) {
    const size_t size = text.size() - (end - begin) + piece.size();
    if (size <= text.capacity()) {
        text.replace(begin, end - begin, piece);
        return;
    }
    std::string grown;
    grown.reserve(WithRoom(size));
    grown.append(text, 0, begin).append(piece).append(text, end, std::string::npos);
    text.swap(grown);
}

}  // namespace

void ReplaceDatabaseRecords(DatabaseFileImage& image, size_t begin, size_t end, const std::string& records) {
    SpliceText(image.text, begin, end, records);
    std::vector<size_t>& starts = image.recordStart;
    const auto first = std::lower_bound(starts.begin(), starts.end(), begin);
    const auto last = std::lower_bound(first, starts.end(), end);
    std::vector<size_t> added;
    for (size_t line = 0; line < records.size(); line = records.find('\n', line) + 1) {
        if (records[line] == '\\') added.push_back(begin + line);
        if (records.find('\n', line) == std::string::npos) break;
    }
    const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(records.size()) - static_cast<std::ptrdiff_t>(end - begin);
    const auto after = starts.insert(starts.erase(first, last), added.begin(), added.end()) +
                       static_cast<std::ptrdiff_t>(added.size());
    for (auto it = after; it != starts.end(); ++it) *it = static_cast<size_t>(static_cast<std::ptrdiff_t>(*it) + shift);
    if (image.closingLine >= end)
        image.closingLine = static_cast<size_t>(static_cast<std::ptrdiff_t>(image.closingLine) + shift);
}

bool DatabaseFileStamp::operator==(const DatabaseFileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size && modified == other.modified &&
           changed == other.changed;
}

namespace {

// The stamp of a file by its path on disk.
bool StampOfDiskFile(const std::string& diskPath, DatabaseFileStamp& stamp) {
    struct stat st;
    if (diskPath.empty() || ::stat(diskPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = static_cast<unsigned long long>(st.st_size);
    stamp.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.changed = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return true;
}

// A database file kept between commands: the image as read (or as a store wrote it) and the
// stamp the file had then.
struct KeptDatabaseFile {
    DatabaseFileStamp stamp;
    DatabaseFileImage image;
};

// By the file's absolute path on disk, so that the same relative path in another working
// directory is another file.
std::map<std::string, KeptDatabaseFile> KeptDatabaseFiles;

}  // namespace

bool StampDatabaseFile(const std::string& path, DatabaseFileStamp& stamp) {
    return StampOfDiskFile(ResolvePath(path), stamp);
}

FileStatus ReadKeptDatabaseFile(const std::string& path, DatabaseFileImage*& image, bool* readNow) {
    const std::string key = DiskPath(path);
    DatabaseFileStamp stamp;
    const bool stamped = StampOfDiskFile(key, stamp);
    auto kept = KeptDatabaseFiles.find(key);
    if (readNow) *readNow = false;
    if (stamped && kept != KeptDatabaseFiles.end() && kept->second.stamp == stamp) {
        image = &kept->second.image;
        return FileOk;
    }
    // The old image goes before the file is read again: both would not fit beside each other.
    if (kept != KeptDatabaseFiles.end()) KeptDatabaseFiles.erase(kept);
    image = nullptr;
    if (readNow) *readNow = true;
    KeptDatabaseFile read;
    // The stamp is taken before the read: a change made while it reads makes the next stamp differ.
    read.stamp = stamp;
    const FileStatus status = ReadDatabaseFile(path, read.image);
    if (status != FileOk) return status;
    if (!stamped) return FileMissing;  // no file when the stamp was taken (what was read came later)
    image = &KeptDatabaseFiles.emplace(key, std::move(read)).first->second.image;
    return FileOk;
}

bool DatabaseImageOnDisk(const std::string& path, const DatabaseFileImage& image) {
    const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const std::string& text = image.text;
    // Every line ends with CR LF on disk: the file's size is known before a byte is read.
    struct stat st;
    const size_t size = text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    bool same = ::fstat(fd, &st) == 0 && static_cast<unsigned long long>(st.st_size) == size;
    // Read in pieces of at most 1 MiB, no larger than the file (a buffer is zero-filled).
    std::vector<char> piece(same ? std::min<size_t>(size + 1, 1 << 20) : 0);
    size_t at = 0;         // in text
    bool feedDue = false;  // a CR was read: its LF and the text's line feed come next
    while (same) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = n == 0 && !feedDue && at == text.size();
            break;
        }
        for (ssize_t k = 0; k < n && same; ++k) {
            const char c = piece[static_cast<size_t>(k)];
            if (feedDue) {
                same = c == '\n';
                feedDue = false;
                ++at;
            } else if (c == '\r') {
                same = at < text.size() && text[at] == '\n';
                feedDue = true;
            } else {
                same = c != '\n' && at < text.size() && text[at] == c;
                ++at;
            }
        }
    }
    ::close(fd);
    return same;
}

void DatabaseFileWritten(const std::string& path) {
    const std::string key = DiskPath(path);
    auto kept = KeptDatabaseFiles.find(key);
    if (kept == KeptDatabaseFiles.end()) return;
    if (!StampOfDiskFile(key, kept->second.stamp)) KeptDatabaseFiles.erase(kept);
}

void ForgetDatabaseFile(const std::string& path) { KeptDatabaseFiles.erase(DiskPath(path)); }

void ReleaseDatabaseFiles() { KeptDatabaseFiles.clear(); }

DatabaseRecordLines::DatabaseRecordLines(const DatabaseFileImage& image, int r, int lineLimit) {
    const std::string_view text(image.text);
    const size_t end = image.RecordEnd(r);
    const size_t limit = static_cast<size_t>(std::min(lineLimit, RecordLineCount));
    lines_.reserve(limit);
    // Byte by byte: most lines are empty or short, for which a call per line costs more.
    const char* data = text.data();
    size_t line = image.RecordBegin(r);
    for (size_t at = line; at < end; ++at) {
        if (data[at] != '\n') continue;
        lines_.emplace_back(data + line, at - line);
        line = at + 1;
        if (lines_.size() >= static_cast<size_t>(lineLimit)) break;
    }
}

std::string_view DatabaseRecordLines::Line(int n) const {
    return n >= 1 && n <= Count() ? lines_[static_cast<size_t>(n) - 1] : std::string_view();
}

std::string_view DatabaseRecordLines::SearchLine(int n) const {
    const std::string_view line = Line(n);
    return line.size() > FieldLengthLimit ? std::string_view() : line;
}

bool LoadDatabaseRecord(const DatabaseRecordLines& record) {
    ChemicalRecord.Clear();
    for (int n = FieldIndexLine; n < FieldDataSheet; ++n)
        ChemicalRecord.fields[n] = std::string(record.SearchLine(n));
    DataSheetText = DataSheetDisplayForm(std::string(record.Line(FieldDataSheet)));
    HazardSymbolCodes.health = ChemicalRecord.fields[FieldHealthCode].substr(0, HazardCodeLength);
    HazardSymbolCodes.fire = ChemicalRecord.fields[FieldFireCode].substr(0, HazardCodeLength);
    HazardSymbolCodes.environment =
        ChemicalRecord.fields[FieldEnvironmentCode].substr(0, HazardCodeLength);
    return record.Count() == RecordLineCount;
}

std::string DataSheetDisplayForm(const std::string& stored) {
    std::string text;
    text.reserve(stored.size() + 64);
    for (char c : stored) {
        if (c != Bel)
            text += c;
        else if (text.size() + 2 < DataSheetLimit)
            text += "\r\n";
        else
            text += '\n';
    }
    return text;
}

std::string DataSheetStorageForm(const std::string& display) {
    std::string stored = PackMultiLineText(display);
    if (stored.size() > DataSheetLimit) stored.resize(DataSheetLimit);
    if (!stored.empty() && stored[0] == '\\') stored.insert(stored.begin(), ' ');
    return stored;
}

float StoichiometricFormula(const std::string& formula, FormulaComposition& composition,
                            std::string& out) {
    std::string text = formula;
    int32_t kind = 0;
    float charge = 0.0f;
    float second = 0.0f;
    const float result = dcalk(composition.counts, DatabaseFormulaTextMode, text,
                               composition.isotopeFlags, 0, DatabaseFormulaOptions, kind, charge,
                               second);
    out.clear();
    if (result > 0) FormatCompositionTable(composition.counts, out, composition.isotopeFlags, 1);
    return result;
}

std::string QualityFormula(const std::string& stoichiometric) {
    std::string quality;
    bool massNumber = false;  // inside the digits that follow '(' or '['
    for (char c : stoichiometric) {
        if (c == '.') continue;
        if (IsAsciiDigit(c)) {
            if (massNumber) quality += c;
            continue;
        }
        quality += c;
        massNumber = c == '(' || c == '[';
    }
    return quality;
}

std::string NormaliseRecordForStore() {
    std::string sheet = DataSheetStorageForm(DataSheetText);
    auto& fields = ChemicalRecord.fields;
    for (int k = FieldIndexLine; k <= FieldDataSheet; ++k) fields[k] = StoredRecordField(fields[k], k, false);
    fields[FieldLast].clear();

    float mass = 0.0f;
    std::string stoichiometric;
    if (!IsBlankField(fields[FieldFormula]))
        mass = StoichiometricFormula(fields[FieldFormula], ChemicalRecord.composition, stoichiometric);
    if (mass > 0) {
        if (DatabaseAutoFormulaMass == 1) {
            char text[64];
            std::snprintf(text, sizeof text, "%f", static_cast<double>(mass));
            fields[FieldFormulaMass] = text;
        }
        const std::string quality = QualityFormula(stoichiometric);
        fields[FieldStoichiometric] = stoichiometric.size() <= DerivedFieldLimit ? stoichiometric : "";
        fields[FieldQualityFormula] = quality.size() <= DerivedFieldLimit ? quality : "";
    } else {
        if (DatabaseAutoFormulaMass == 1) fields[FieldFormulaMass].clear();
        fields[FieldStoichiometric].clear();
        fields[FieldQualityFormula].clear();
    }
    return sheet;
}

std::vector<std::string> CollectRecordNames(int languageCode) {
    std::vector<std::string> names;
    std::vector<DatabaseListEntry> entries;
    ReadDatabaseList(languageCode, entries);
    for (const DatabaseListEntry& entry : entries) {
        if (!entry.isDatabase || IsClosingDatabase(entry.path) || !IsDatabasePathAllowed(entry.path))
            continue;
        // Kept: the dialog's first command shows a record of the same files.
        DatabaseFileImage* kept = nullptr;
        if (ReadKeptDatabaseFile(entry.path, kept) != FileOk) continue;
        const DatabaseFileImage& image = *kept;
        const std::string_view text(image.text);
        for (int r = 1; r <= static_cast<int>(image.RecordCount()); ++r) {
            // Line FieldName of the record, found without cutting the record into all its lines.
            const size_t end = image.RecordEnd(r);
            size_t line = image.RecordBegin(r);
            for (int n = 1; n < FieldName && line < end; ++n) line = text.find('\n', line) + 1;
            if (line >= end) continue;
            const std::string_view name = text.substr(line, text.find('\n', line) - line);
            if (!name.empty()) names.emplace_back(name.substr(0, RecordNameLimit));
        }
    }
    return names;
}
