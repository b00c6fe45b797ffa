#include "tools/plot/molecule_model.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/files/files.h"
#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "tools/plot/molecule_view.h"

namespace {

constexpr size_t CoordinateEnd = 54;  // a record must reach column 54 to hold z
constexpr double CoincidentExtent = 0.001;

// One coordinate field: blanks around an optional sign, digits and at most one point, with at
// least one digit (the fixed-point form the format writes; no exponent). False otherwise.
bool ReadCoordinate(const std::string& field, float& value) {
    const size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const size_t last = field.find_last_not_of(' ');
    const std::string text = field.substr(first, last - first + 1);
    size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < text.size(); ++i) {
        if (IsAsciiDigit(text[i])) ++digits;
        else if (text[i] == '.' && points == 0) ++points;
        else return false;
    }
    if (digits == 0) return false;
    value = static_cast<float>(ReadDecimal(text));
    return std::isfinite(value);
}

std::string Capitalised(char first, char second) {
    std::string s(1, ToUpper1252(first));
    if (second != '\0') s += ToLower1252(second);
    return s;
}

struct Box {
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    bool empty = true;
    void take(const float v[3]) {
        for (int k = 0; k < 3; ++k) {
            low[k] = empty ? v[k] : std::min(low[k], v[k]);
            high[k] = empty ? v[k] : std::max(high[k], v[k]);
        }
        empty = false;
    }
};

// The text of a refused file around its name: a heading, the line and what is wrong with it.
plat::TextWithPath BadFileMessage(int lineNumber, const std::string& fileName, const std::string& fault) {
    const bool norwegian = LanguageCode == LanguageNorwegian;
    return {std::string(norwegian ? "FEIL I PDB-FIL\n\nLinje " : "PDB FILE ERROR\n\nLine ") +
                std::to_string(lineNumber) + (norwegian ? " i " : " of "),
            fileName,
            ": " + fault + (norwegian ? "\n\nMolekylet som vises, beholdes." : "\n\nThe molecule shown is kept.")};
}

std::string ShortRecordFault() {
    return LanguageCode == LanguageNorwegian ? "atomposten er for kort for koordinatene (kolonne 31-54)."
                              : "the atom record is too short for its coordinates (columns 31-54).";
}

std::string NotANumberFault(int axis, const std::string& field) {
    static const char* const names[] = {"x", "y", "z"};
    const std::string columns = std::to_string(31 + 8 * axis) + "-" + std::to_string(38 + 8 * axis);
    return LanguageCode == LanguageNorwegian
               ? std::string(names[axis]) + "-koordinaten (kolonne " + columns +
                     ") er ikke et tall: \"" + field + "\"."
               : std::string("the ") + names[axis] + " coordinate (columns " + columns +
                     ") is not a number: \"" + field + "\".";
}

// Folder and file name (both on disk) from the path on disk; the folder ends with the last '/'
// before the first control character.
void TakePath(const std::string& path, MoleculeModel& model) {
    const auto control = std::find_if(path.begin(), path.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 32; });
    const std::string usable(path.begin(), control);
    const size_t cut = usable.find_last_of('/');
    model.folder = cut == std::string::npos ? std::string() : usable.substr(0, cut + 1);
    model.fileName = cut == std::string::npos ? path : path.substr(cut + 1);
}

// The file's lines as the viewer takes them: any byte below 32 ends a line, empty lines are
// skipped, and a line longer than MoleculeLineLimit keeps its start. Counts lines as an editor
// does (CR LF, LF or CR), for messages.
class PdbLineReader {
public:
    explicit PdbLineReader(std::ifstream& in) : in_(in), buffer_(65536) {}
    // The next line and the number of the line it starts on; false at the end of the file.
    bool next(std::string& line, int& lineNumber) {
        line.clear();
        for (;;) {
            if (pos_ == size_) {
                in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
                size_ = static_cast<size_t>(in_.gcount());
                pos_ = 0;
                if (size_ == 0) {
                    lineNumber = lineNumber_;
                    return !line.empty();
                }
            }
            const char c = buffer_[pos_++];
            const char before = previous_;
            previous_ = c;
            if (static_cast<unsigned char>(c) >= 32) {
                if (line.size() < static_cast<size_t>(MoleculeLineLimit)) line += c;
                continue;
            }
            lineNumber = lineNumber_;
            if (c == '\r' || (c == '\n' && before != '\r')) ++lineNumber_;
            if (!line.empty()) return true;
        }
    }

private:
    std::ifstream& in_;
    std::vector<char> buffer_;
    size_t size_ = 0, pos_ = 0;
    char previous_ = '\0';
    int lineNumber_ = 1;
};

bool NameWithin(const std::string& head, const char* name) {
    return head.find(name) != std::string::npos;
}

std::string StatisticsText(const ElementDisplayTable& table, const MoleculeModel& model) {
    std::string text;
    for (int u = 0; u < table.count; ++u) {
        if (model.entryCounts[u] <= 0 || text.size() >= static_cast<size_t>(MoleculeStatisticsLimit))
            continue;
        const ElementDisplayRecord& e = table.entries[u];
        text += e.symbol + " = " + std::to_string(model.entryCounts[u]) + "  (" + e.name + ")\r\n";
    }
    return text + "TOTAL = " + std::to_string(model.atomRecords);
}

void ResetView(MoleculeViewState& view, float scale) {
    view.zoom = view.loadScale = scale;
    view.angleX = view.angleY = view.angleZ = 0;
    view.justLoaded = true;
}

}  // namespace

float MoleculeDisplayScale(int storedAtoms, double extent) {
    if (storedAtoms < 2 || extent < CoincidentExtent) return 100.0f;
    return static_cast<float>(extent > 0.5 ? 200.0 / (extent + 0.5) : 200.0 / extent);
}

std::string PdbElementSymbol(const std::string& line) {
    if (line.size() >= 77) {
        const std::string field = line.substr(76, 2);
        const size_t first = field.find_first_not_of(' ');
        if (first != std::string::npos) {
            const std::string letters = field.substr(first, field.find_last_not_of(' ') - first + 1);
            if (std::all_of(letters.begin(), letters.end(), IsAsciiAlpha))
                return Capitalised(letters[0], letters.size() > 1 ? letters[1] : '\0');
        }
    }
    if (line.size() < 14) return std::string();
    const char c13 = line[12], c14 = line[13];
    if (IsAsciiAlpha(c13) && IsAsciiAlpha(c14)) return std::string(1, c13) + ToLower1252(c14);
    if (IsAsciiAlpha(c14)) return std::string(1, c14);
    return std::string();
}

int ReadPdbFile(const std::string& path, const ElementDisplayTable& table, MoleculeModel& model,
                MoleculeViewState& view, plat::TextWithPath& message) {
    message = plat::TextWithPath();
    MoleculeModel read;
    read.folder = model.folder;
    read.fileName = model.fileName;
    if (!path.empty()) TakePath(path, read);

    std::ifstream in;
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        read.statistics = StatisticsText(table, read);
        model = read;
        ResetView(view, MoleculeDisplayScale(0, 0));
        if (path.empty()) view.justLoaded = false;
        return PdbCannotOpen;
    }

    PdbLineReader reader(in);
    std::string line;
    int lineNumber = 0;
    Box box;
    while (reader.next(line, lineNumber)) {
        const std::string head = line.substr(0, 8);
        if (NameWithin(head, "COMPND") || NameWithin(head, "REMARK") || NameWithin(head, "AUTHOR")) {
            std::string text = LooksLikeUtf8(line) ? Utf8ToCp1252(line) : line;
            text = text.substr(0, MoleculeInfoLineLimit) + "\r\n";
            if (read.fileInformation.size() + text.size() < static_cast<size_t>(MoleculeInfoLimit))
                read.fileInformation += text;
            continue;
        }
        if (!NameWithin(head, "ATOM") && !NameWithin(head, "HETATM")) continue;
        if (line.size() < CoordinateEnd) {
            message = BadFileMessage(lineNumber, read.fileName, ShortRecordFault());
            return PdbBadFile;
        }
        float v[3];
        for (int k = 0; k < 3; ++k) {
            const std::string field = line.substr(30 + 8 * k, 8);
            if (!ReadCoordinate(field, v[k])) {
                message = BadFileMessage(lineNumber, read.fileName, NotANumberFault(k, field));
                return PdbBadFile;
            }
        }
        v[2] = -v[2];
        const int entry = FindElementDisplayEntry(table, PdbElementSymbol(line));
        ++read.entryCounts[entry];
        ++read.atomRecords;
        // Centre and scale come from the atoms kept, which are all that is drawn: a box of every
        // record would put the drawn part of a large molecule in a corner or out of sight.
        if (read.atoms.size() < static_cast<size_t>(MoleculeAtomCapacity)) {
            box.take(v);
            read.atoms.push_back(MoleculeAtom{v[0], v[1], v[2], entry});
        }
    }

    double extent = 0;
    float centre[3] = {0, 0, 0};
    if (!box.empty) {
        for (int k = 0; k < 3; ++k) {
            extent = std::max(extent, static_cast<double>(box.high[k]) - box.low[k]);
            centre[k] = static_cast<float>((static_cast<double>(box.low[k]) + box.high[k]) / 2);
        }
    }
    for (MoleculeAtom& a : read.atoms) {
        a.x -= centre[0];
        a.y -= centre[1];
        a.z -= centre[2];
    }
    read.statistics = StatisticsText(table, read);
    const float scale = MoleculeDisplayScale(static_cast<int>(read.atoms.size()), extent);
    model = std::move(read);
    ResetView(view, scale);
    return PdbReadOk;
}

plat::TextWithPath MoleculeCaption(const std::string& captionBase, const MoleculeModel& model) {
    if (model.fileName.empty()) return {captionBase, "", ""};
    return {captionBase + " - ", model.fileName, ""};
}
