// The web page export of a database record's data sheet. The input (after a byte whose bit 0
// also writes the pages to disk) is a database file; its first record is loaded as the
// database dialog loads it and both pages are made.
//
// Each page parses: every '<' opens one of the page's own tags and every '&' one of its
// character references, so no '<' or '&' of a field is left raw; and the text of the page,
// its tags left out and its references read, holds the text of every field the page shows.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/database/database_files.h"
#include "tools/database/datasheet.h"
#include "tools/database/datasheet_export.h"

namespace {

const char* const Tags[] = {"HTML",  "HEAD", "META", "TITLE", "BODY", "TABLE", "TR", "TD",
                            "SMALL", "BIG",  "P",    "SUB",   "SUP",  "IMG",   "A",  "CAPTION", "BR"};
const struct {
    const char* text;
    char c;
} References[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&oslash;", 'o'}};

bool KnownTag(const std::string& tag) {
    if (tag.compare(0, 4, "!-- ") == 0 && tag.size() >= 6 && tag.compare(tag.size() - 2, 2, "--") == 0) return true;
    std::size_t start = tag.size() > 0 && tag[0] == '/' ? 1 : 0;
    std::size_t end = start;
    while (end < tag.size() && tag[end] != ' ') ++end;
    std::string name = tag.substr(start, end - start);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const char* known : Tags)
        if (name == known) return true;
    return false;
}

// The text of a page: tags left out (a <BR> read as a line feed), references read. Stops the run
// on a raw '<' or '&'.
std::string PageText(const std::string& page, const std::string& input) {
    std::string text;
    for (std::size_t i = 0; i < page.size();) {
        if (page[i] == '<') {
            const std::size_t close = page.find('>', i);
            fuzz::Check(close != std::string::npos, "a page with an unclosed tag", input);
            const std::string tag = page.substr(i + 1, close - i - 1);
            fuzz::Check(tag.find('<') == std::string::npos && KnownTag(tag),
                        "a page with a tag of its own: <" + tag + ">", input);
            if (tag == "BR") text += '\n';
            i = close + 1;
        } else if (page[i] == '&') {
            bool known = false;
            for (const auto& reference : References) {
                const std::string r = reference.text;
                if (page.compare(i, r.size(), r) == 0) {
                    text += reference.c;
                    i += r.size();
                    known = true;
                    break;
                }
            }
            fuzz::Check(known, "a page with a raw '&'", input);
        } else if (page[i] == '>') {
            fuzz::Finding("a page with a raw '>'", input);
        } else {
            text += page[i++];
        }
    }
    return text;
}

// A data sheet section's line breaks (CR LF, LF or CR) as the page writes them: one line feed each.
std::string OneLineFeedEach(const std::string& section) {
    std::string out;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\r' || c == '\n') {
            out += '\n';
            if (c == '\r' && i + 1 < section.size() && section[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void CheckHolds(const std::string& text, const std::string& field, const std::string& what, const std::string& input) {
    fuzz::Check(text.find(field) != std::string::npos, "a page without its " + what, input);
}

// The technical page's rows: the field that must hold something for the row to show, and the
// fields the row then shows.
const struct {
    int condition;
    std::vector<int> fields;
} TechnicalRows[] = {
    {FieldCasNumber, {FieldCasNumber}},
    {FieldAlternativeName, {FieldAlternativeName}},
    {FieldEnglishName, {FieldEnglishName}},
    {FieldFormulaMass, {FieldFormulaMass}},
    {FieldMeltingPoint, {53, FieldMeltingPoint}},
    {FieldBoilingPoint, {72, FieldBoilingPoint}},
    {FieldVapourPressure, {85, FieldVapourPressure}},
    {FieldVapourDensity, {44, FieldVapourDensity}},
    {FieldDensity, {40, FieldDensity}},
    {FieldFlashPoint, {87, FieldFlashPoint}},
    {189, {189}},
    {190, {FieldPermittivity, 190}},
    {184, {184, 180}},
    {185, {185}},
    {FieldColour, {FieldColour}},
    {22, {22}},
    {27, {27}},
    {183, {183, 182}},
    {187, {188, 187}},
    {195, {195, 196}},
    {157, {157}},
    {194, {194}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string input = fuzz::Text(data, size);
    DatabaseFileImage image;
    image.text = input.substr(1);
    IndexDatabaseRecords(image);
    if (image.RecordCount() == 0) return 0;
    LoadDatabaseRecord(DatabaseRecordLines(image, 1));
    const auto& f = ChemicalRecord.fields;

    const std::string sheet = PageText(DataSheetPageHtml("page"), input);
    CheckHolds(sheet, f[159], "sheet number", input);
    CheckHolds(sheet, f[160], "revision", input);
    CheckHolds(sheet, f[FieldName], "name", input);
    CheckHolds(sheet, f[FieldFormula], "formula", input);
    const DataSheetSections sections = SplitDataSheetSections(DataSheetText);
    for (int s = 0; s < DataSheetSectionCount; ++s)
        CheckHolds(sheet, OneLineFeedEach(sections[s]), "section " + std::to_string(s), input);

    const std::string technical = PageText(TechnicalPageHtml("page"), input);
    for (const auto& row : TechnicalRows) {
        if (f[row.condition].empty()) continue;
        for (int field : row.fields) CheckHolds(technical, f[field], "field " + std::to_string(field), input);
    }

    if (data[0] & 1) {
        fuzz::EnterScratchFolder();
        const ExportResult written = ExportDataSheetHtml("page");
        fuzz::Check(written.status == FileOk, "the pages not written", input);
        for (bool t : {false, true}) PageText(fuzz::ReadBytes(fuzz::Disk(ExportPagePath("page", t))), input);
    }
    return 0;
}
