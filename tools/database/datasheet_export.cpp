#include "tools/database/datasheet_export.h"

#include "tools/database/database_files.h"
#include "core/text/cp1252.h"
#include "tools/database/datasheet.h"

namespace {

const char* const PageHead =
    "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"
    "<!-- kommentar --><TITLE>VORNAT DATABLAD</TITLE></HEAD>";

std::string Field(int line) { return EscapeHtml(ChemicalRecord.fields[line]); }

// A data sheet section: escaped, each line break (CR LF, or a bare LF or CR) a line break of
// the page.
std::string SectionHtml(const std::string& section) {
    const std::string escaped = EscapeHtml(section);
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\r' || c == '\n') {
            out += "<BR>";
            if (c == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsCountCharacter(char c) { return IsAsciiDigit(c) || c == '.'; }

// The data sheet page's rows of sections, in the page's order: the head cell, then the section.
struct SectionRow {
    const char* head;
    int section;
};
const SectionRow SectionRows[] = {
    {"</TD></TR><TR><TD><BIG>R.-setninger</BIG></TD><TD>", SectionRiskPhrases},
    {"</TD></TR><TR><TD><BIG>S.-setninger</BIG></TD><TD>", SectionSafetyPhrases},
    {"</TD></TR><TR><TD><BIG>Helsefare</BIG></TD><TD>", SectionHealthHazard},
    {"</TD></TR><TR><TD><BIG>Brannfare</BIG></TD><TD>", SectionFireHazard},
    {"</TD></TR><TR><TD><BIG>F&oslash;rstehjelp</BIG><P><BIG><IMG WIDTH=\"70\" HEIGHT=\"70\" "
     "ALIGN=\"Middle\" SRC=\"htmutil/redcross.GIF\"></BIG></TD><TD>",
     SectionFirstAid},
    {"</TD></TR><TR><TD><BIG>Forebyggende</BIG><P><BIG>tiltak</BIG></TD><TD>", SectionPrevention},
    {"</TD></TR><TR><TD><BIG>Lagring</BIG></TD><TD>", SectionStorage},
    {"</TD></TR><TR><TD><BIG>Destruering</BIG></TD><TD>", SectionDisposal},
    {"</TD></TR><TR><TD><BIG>Instruksjon til</BIG><P><BIG>helsepersonell</BIG></TD><TD>", SectionHealthPersonnel},
    {"</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>", SectionOther},
};

// The technical page's rows: the head cell, the field that must hold something for the row to
// show its text, and that text.
struct TechnicalRow {
    const char* head;
    int condition;
    std::string (*text)();
};
const char* const Degrees = " <sup>o</sup>C";
const TechnicalRow TechnicalRows[] = {
    {"</CAPTION><TR><TD><BIG>Chem. abstr. nr</BIG>.</TD><TD>", FieldCasNumber, [] { return Field(FieldCasNumber); }},
    {"</TD></TR><TR><TD><BIG>Alternative navn</BIG></TD><TD>", FieldAlternativeName,
     [] { return Field(FieldAlternativeName); }},
    {"</TD></TR><TR><TD><BIG>Navn (Eng.)</BIG></TD><TD>", FieldEnglishName, [] { return Field(FieldEnglishName); }},
    {"</TD></TR><TR><TD><BIG>Formelmasse</BIG></TD><TD>", FieldFormulaMass,
     [] { return Field(FieldFormulaMass) + " gram/mol"; }},
    {"</TD></TR><TR><TD><BIG>Smeltepunkt</BIG></TD><TD>", FieldMeltingPoint,
     [] { return Field(53) + " " + Field(FieldMeltingPoint) + Degrees; }},
    {"</TD></TR><TR><TD><BIG>Kokepunkt</BIG></TD><TD>", FieldBoilingPoint,
     [] { return Field(72) + " " + Field(FieldBoilingPoint) + Degrees; }},
    {"</TD></TR><TR><TD><BIG>Damptrykk</BIG></TD><TD>", FieldVapourPressure,
     [] {
         std::string text = Field(85) + " " + Field(FieldVapourPressure) + " kPa";
         if (!ChemicalRecord.fields[FieldVapourPressureTemperature].empty())
             text += " ved " + Field(FieldVapourPressureTemperature) + Degrees;
         return text;
     }},
    {"</TD></TR><TR><TD><BIG>Tetthet (Luft=1)</BIG></TD><TD>", FieldVapourDensity,
     [] { return Field(44) + " " + Field(FieldVapourDensity); }},
    {"</TD></TR><TR><TD><BIG>Tetthet</BIG></TD><TD>", FieldDensity,
     [] { return Field(40) + " " + Field(FieldDensity) + " kg/dm</big><sup>3</sup><big>"; }},
    {"</TD></TR><TR><TD><BIG>Flammepunkt</BIG></TD><TD>", FieldFlashPoint,
     [] { return Field(87) + " " + Field(FieldFlashPoint) + Degrees; }},
    {"</TD></TR><TR><TD><BIG>Brennbar grense i luft</BIG></TD><TD>", 189, [] { return Field(189) + " vol.%"; }},
    {"</TD></TR><TR><TD><BIG>Relativ permittivitet</BIG></TD><TD>", 190,
     [] { return Field(FieldPermittivity) + " ved " + Field(190) + Degrees; }},
    {"</TD></TR><TR><TD><BIG>L&oslash;selighet (vann)</BIG></TD><TD>", 184,
     [] { return Field(184) + " ved " + Field(180) + Degrees; }},
    {"</TD></TR><TR><TD><BIG>L&oslash;sningsmidler</BIG></TD><TD>", 185, [] { return Field(185); }},
    {"</TD></TR><TR><TD><BIG>Farge</BIG></TD><TD>", FieldColour, [] { return Field(FieldColour); }},
    {"</TD></TR><TR><TD><BIG>Utseende/konsistens</BIG></TD><TD>", 22, [] { return Field(22); }},
    {"</TD></TR><TR><TD><BIG>Lukt</BIG></TD><TD>", 27, [] { return Field(27); }},
    {"</TD></TR><TR><TD><BIG>Giftighet-metode</BIG></TD><TD>", 183, [] { return Field(183) + " " + Field(182); }},
    {"</TD></TR><TR><TD><BIG>Adm. norm</BIG></TD><TD>", 187, [] { return Field(188) + " " + Field(187); }},
    {"</TD></TR><TR><TD><BIG>Threshold limit value (TLV)</BIG></TD><TD>", 195,
     [] { return Field(195) + " " + Field(196); }},
    {"</TD></TR><TR><TD><BIG>Referanser</BIG></TD><TD>", 157, [] { return Field(157); }},
    {"</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>", 194, [] { return Field(194); }},
};

// One hazard picture, or nothing for a code that does not begin with a capital letter.
std::string HazardPicture(std::string code, bool plusAsX) {
    if (code.empty() || !IsAsciiUpper(code[0])) return std::string();
    if (plusAsX && code.size() >= 2 && code[1] == '+') code[1] = 'x';
    return "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/" + EscapeHtml(code) + ".GIF\">";
}

}  // namespace

ExportNameStatus CheckExportName(const std::string& name) {
    if (name.size() > ExportNameLimit) return ExportNameTooLong;
    if (name.empty()) return ExportNameInvalid;
    for (char c : name)
        if (!IsAsciiAlnum(c) && c != '-' && c != '_') return ExportNameInvalid;
    return ExportNameOk;
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string FormulaHtml(const std::string& formula) {
    std::string out;
    size_t i = 0;
    while (i < formula.size()) {
        const char c = formula[i];
        out += EscapeHtml(std::string(1, c));
        ++i;
        const bool countFollows = IsAsciiAlpha(c) || c == ')' || c == ']';
        if (countFollows && i < formula.size() && IsCountCharacter(formula[i])) {
            out += "</BIG><SUB>";
            while (i < formula.size() && IsCountCharacter(formula[i])) out += formula[i++];
            out += "</SUB><BIG>";
        }
    }
    return out;
}

std::string HazardPicturesHtml(const std::string& health, const std::string& fire, const std::string& environment) {
    return HazardPicture(health, true) + HazardPicture(fire, true) + HazardPicture(environment, false);
}

std::string DataSheetPageHtml(const std::string& baseName) {
    const DataSheetSections sections = SplitDataSheetSections(DataSheetText);
    const auto& f = ChemicalRecord.fields;
    std::string page = PageHead;
    page += "<BODY><TABLE BORDER CELLSPACING=\"1\"><TR><TD><SMALL>Datablad nr." + Field(159);
    page += "</SMALL><TD><SMALL>Revidert:" + Field(160);
    page += "</SMALL></TD></TR><TR><TD ROWSPAN=3><BIG>Navn</BIG><P><BIG>Formel</BIG>";
    page += "<P><P><BIG>Faresymbol</BIG><P></TD><TD><P ALIGN=Left><BIG><BIG>" + Field(FieldName);
    page += "</BIG></BIG></TD></TR><TR><TD><P ALIGN=Left><BIG><BIG>" + FormulaHtml(f[FieldFormula]);
    page += "</BIG></BIG></TD></TR><TR><TD>";
    page += HazardPicturesHtml(f[FieldHealthCode], f[FieldFireCode], f[FieldEnvironmentCode]);
    for (const SectionRow& row : SectionRows) page += row.head + SectionHtml(sections[row.section]);
    page += "</TD></TR></TABLE><P><A HREF=\"" + baseName + "1.htm\">Tekniske data</A><P><P><P><P></BODY></HTML>";
    return page;
}

std::string TechnicalPageHtml(const std::string& baseName) {
    std::string page = PageHead;
    page += "<BODY><TABLE BORDER CELLSPACING=\"1\"><CAPTION><BIG><BIG>Tekniske data</BIG></BIG>";
    for (const TechnicalRow& row : TechnicalRows) {
        page += row.head;
        if (!ChemicalRecord.fields[row.condition].empty()) page += row.text();
    }
    page += "</TD></TR></TABLE><P><A HREF=\"" + baseName + ".htm\">Tilbake</A></BODY></HTML>";
    return page;
}

std::string ExportPagePath(const std::string& baseName, bool technical) {
    return std::string(HtmlExportFolder) + "\\" + baseName + (technical ? "1" : "") + ".htm";
}

ExportResult ExportDataSheetHtml(const std::string& baseName) {
    ExportResult result;
    if (CheckExportName(baseName) != ExportNameOk) {
        result.status = FileWriteError;
        result.path = HtmlExportFolder;
        return result;
    }
    if (CreateFolder(HtmlExportFolder) != FileOk) {
        result.status = FileWriteError;
        result.path = HtmlExportFolder;
        return result;
    }
    for (bool technical : {false, true}) {
        const std::string path = ExportPagePath(baseName, technical);
        // One line: the sections' line breaks are the page's <BR>.
        const std::string page = technical ? TechnicalPageHtml(baseName) : DataSheetPageHtml(baseName);
        if (WriteTextFile(path, page) != FileOk) {
            result.status = FileWriteError;
            result.path = path;
            return result;
        }
    }
    return result;
}
