// The web page export of a database record's data sheet. The input (after a byte whose bit 0
// also writes the pages to disk) is a database file; its first record is loaded as the
// database dialog loads it and both pages are made.
//
// Each page parses: every '<' opens one of the page's own tags and every '&' one of its
// character references, so no '<' or '&' of a field is left raw; and the text of the page,
// its tags left out and its references read, holds the text of every field the page shows.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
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

bool KnownTag(std::string_view tag) {
    if (tag.compare(0, 4, "!-- ") == 0 && tag.size() >= 6 && tag.compare(tag.size() - 2, 2, "--") == 0) return true;
    std::size_t start = tag.size() > 0 && tag[0] == '/' ? 1 : 0;
    std::size_t end = start;
    while (end < tag.size() && tag[end] != ' ') ++end;
    const std::string_view name = tag.substr(start, end - start);
    const auto sameName = [&name](const char* known) {
        if (std::strlen(known) != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) != known[i]) return false;
        return true;
    };
    return std::any_of(std::begin(Tags), std::end(Tags), sameName);
}

// The text of a page: tags left out (a <BR> read as a line feed), references read. Stops the run
// on a raw '<' or '&'. (No text is made for a check that holds: a page has hundreds of tags.)
std::string PageText(const std::string& page, const std::string& input) {
    std::string text;
    text.reserve(page.size());
    for (std::size_t i = 0; i < page.size();) {
        if (page[i] == '<') {
            const std::size_t close = page.find('>', i);
            fuzz::Check(close != std::string::npos, "a page with an unclosed tag", input);
            const std::string_view tag = std::string_view(page).substr(i + 1, close - i - 1);
            if (tag.find('<') != std::string_view::npos || !KnownTag(tag))
                fuzz::Finding("a page with a tag of its own: <" + std::string(tag) + ">", input);
            if (tag == "BR") text += '\n';
            i = close + 1;
        } else if (page[i] == '&') {
            bool known = false;
            for (const auto& reference : References) {
                const std::size_t length = std::strlen(reference.text);
                if (page.compare(i, length, reference.text) == 0) {
                    text += reference.c;
                    i += length;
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

// what and number name the part the page must hold (number -1: none); the message is made only
// when the check fails.
void CheckHolds(const std::string& text, const std::string& field, const char* what, int number,
                const std::string& input) {
    if (text.find(field) == std::string::npos)
        fuzz::Finding(std::string("a page without its ") + what + (number < 0 ? "" : " " + std::to_string(number)),
                      input);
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
    CheckHolds(sheet, f[159], "sheet number", -1, input);
    CheckHolds(sheet, f[160], "revision", -1, input);
    CheckHolds(sheet, f[FieldName], "name", -1, input);
    CheckHolds(sheet, f[FieldFormula], "formula", -1, input);
    const DataSheetSections sections = SplitDataSheetSections(DataSheetText);
    for (int s = 0; s < DataSheetSectionCount; ++s)
        CheckHolds(sheet, OneLineFeedEach(sections[s]), "section", s, input);

    const std::string technical = PageText(TechnicalPageHtml("page"), input);
    for (const auto& row : TechnicalRows) {
        if (f[row.condition].empty()) continue;
        for (int field : row.fields) CheckHolds(technical, f[field], "field", field, input);
    }

    if (data[0] & 1) {
        fuzz::EnterScratchFolder();
        const ExportResult written = ExportDataSheetHtml("page");
        fuzz::Check(written.status == FileOk, "the pages not written", input);
        for (bool t : {false, true}) PageText(fuzz::ReadBytes(fuzz::Disk(ExportPagePath("page", t))), input);
    }
    return 0;
}
