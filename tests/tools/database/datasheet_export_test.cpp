// The data sheet's two web pages, written without a window.
#include "tools/database/datasheet_export.h"

#include "tools/database/database_files.h"
#include "core/files/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class DataSheetExportTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        ChemicalRecord.Clear();
        DataSheetText.clear();
    }
    void TearDown() override {
        ChemicalRecord.Clear();
        DataSheetText.clear();
        ScratchDirTest::TearDown();
    }
    // A record whose texts need escaping, with Norwegian letters (code page 1252 bytes).
    static void FillRecord() {
        auto& f = ChemicalRecord.fields;
        f[FieldName] = "SALPETERSYRE <65%> & \"RØYKENDE\"";
        f[FieldFormula] = "HNO3";
        f[FieldCasNumber] = "7697-37-2";
        f[FieldAlternativeName] = "ÆTSENDE SYRE";
        f[FieldMeltingPoint] = "-42";
        f[53] = "<";
        f[FieldBoilingPoint] = "83";
        f[184] = "blandbar";
        f[159] = "12";
        f[160] = "2024 Åse & Øyvind";
        f[FieldHealthCode] = "C";
        f[FieldFireCode] = "O";
        f[FieldEnvironmentCode] = "";
        DataSheetText = "ring 113|R35 <sterkt> etsende |S1/2 |||\"øye\" & hud\r\nskyll|||||";
    }
};

}  // namespace

TEST(DataSheetExportNames, OneToSevenLettersDigitsDashAndUnderscore) {
    struct Case {
        const char* name;
        ExportNameStatus status;
    } cases[] = {
        {"compund", ExportNameOk},       {"a", ExportNameOk},          {"H2O-1_x", ExportNameOk},
        {"eightchr", ExportNameTooLong}, {"../x", ExportNameInvalid},  {"a\"b", ExportNameInvalid},
        {"", ExportNameInvalid},         {"a b", ExportNameInvalid},   {"a\\b", ExportNameInvalid},
        {"sølv", ExportNameInvalid},     {"x.htm", ExportNameInvalid}, {"../../etc/x", ExportNameTooLong},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckExportName(c.name), c.status) << c.name;
}

TEST(DataSheetExportNames, FormulasGetSubscriptsAfterLettersAndBrackets) {
    const std::string sub2 = "</BIG><SUB>2</SUB><BIG>";
    const std::string sub4 = "</BIG><SUB>4</SUB><BIG>";
    EXPECT_EQ(FormulaHtml("H2SO4"), "H" + sub2 + "SO" + sub4);
    EXPECT_EQ(FormulaHtml("Ca(OH)2"), "Ca(OH)" + sub2);
    EXPECT_EQ(FormulaHtml("2H2O"), "2H" + sub2 + "O");
    EXPECT_EQ(FormulaHtml("CuSO4*5H2O"), "CuSO" + sub4 + "*5H" + sub2 + "O");
    EXPECT_EQ(FormulaHtml("[13]C1.5"), "[13]C</BIG><SUB>1.5</SUB><BIG>");
    EXPECT_EQ(FormulaHtml("A<2&"), "A&lt;2&amp;");
    EXPECT_EQ(HazardPicturesHtml("T+", "F+", "N"),
              "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/Tx.GIF\">"
              "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/Fx.GIF\">"
              "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/N.GIF\">");
    EXPECT_EQ(HazardPicturesHtml("", "x", "1"), "");
}

TEST_F(DataSheetExportTest, PagesAreEscapedDeclareTheirCodePageAndLinkToEachOther) {
    FillRecord();
    ASSERT_EQ(ExportDataSheetHtml("nitric").status, FileOk);
    const std::string sheet = ReadRaw("dats/htmfiles/nitric.htm");
    const std::string tech = ReadRaw("dats/htmfiles/nitric1.htm");
    ASSERT_FALSE(sheet.empty());
    ASSERT_FALSE(tech.empty());
    const std::string charset = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">";
    for (const std::string* page : {&sheet, &tech}) {
        EXPECT_EQ(page->rfind("<HTML><HEAD>" + charset, 0), 0u);
        EXPECT_NE(page->find("<TITLE>VORNAT DATABLAD</TITLE>"), std::string::npos);
        EXPECT_EQ(page->size() - page->find("</HTML>"), 9u) << "one line end, at the end";
    }
    // Every text escaped, the Norwegian letters as 1252 bytes.
    EXPECT_NE(sheet.find("<BIG><BIG>SALPETERSYRE &lt;65%&gt; &amp; &quot;R\xD8YKENDE&quot;</BIG></BIG>"),
              std::string::npos);
    EXPECT_NE(sheet.find("Revidert:2024 \xC5se &amp; \xD8yvind"), std::string::npos);
    EXPECT_NE(sheet.find("<BIG><BIG>HNO</BIG><SUB>3</SUB><BIG></BIG></BIG>"), std::string::npos);
    EXPECT_NE(sheet.find("R.-setninger</BIG></TD><TD>R35 &lt;sterkt&gt; etsende </TD>"), std::string::npos);
    EXPECT_NE(sheet.find("F&oslash;rstehjelp"), std::string::npos);
    // A line break inside a section is a line break of the page.
    EXPECT_NE(sheet.find("redcross.GIF\"></BIG></TD><TD>&quot;\xF8ye&quot; &amp; hud<BR>skyll</TD>"),
              std::string::npos);
    EXPECT_NE(sheet.find("helsepersonell</BIG></TD><TD>ring 113</TD>"), std::string::npos);
    EXPECT_EQ(sheet.find("<sterkt>"), std::string::npos);
    // The hazard pictures: health, then fire; no environment code, no picture.
    EXPECT_NE(sheet.find("<TD><IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/C.GIF\">"
                         "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/O.GIF\"></TD>"),
              std::string::npos);
    // The links between the two pages.
    EXPECT_NE(sheet.find("<A HREF=\"nitric1.htm\">Tekniske data</A>"), std::string::npos);
    EXPECT_NE(tech.find("<A HREF=\"nitric.htm\">Tilbake</A>"), std::string::npos);
    // The technical rows: only those whose field holds something show a text.
    EXPECT_NE(tech.find("Chem. abstr. nr</BIG>.</TD><TD>7697-37-2</TD>"), std::string::npos);
    EXPECT_NE(tech.find("Alternative navn</BIG></TD><TD>\xC6TSENDE SYRE</TD>"), std::string::npos);
    EXPECT_NE(tech.find("Smeltepunkt</BIG></TD><TD>&lt; -42 <sup>o</sup>C</TD>"), std::string::npos);
    EXPECT_NE(tech.find("Kokepunkt</BIG></TD><TD> 83 <sup>o</sup>C</TD>"), std::string::npos);
    EXPECT_NE(tech.find("(vann)</BIG></TD><TD>blandbar ved  <sup>o</sup>C</TD>"), std::string::npos);
    EXPECT_NE(tech.find("Formelmasse</BIG></TD><TD></TD>"), std::string::npos);
    EXPECT_NE(tech.find("permittivitet</BIG></TD><TD></TD>"), std::string::npos);
}

TEST_F(DataSheetExportTest, SectionsAsTheDataSheetHoldsThem) {
    ChemicalRecord.fields[FieldName] = "X";
    for (const char* sheet : {"", "only text"}) {
        DataSheetText = sheet;
        const std::string page = DataSheetPageHtml("x");
        // The section cells: ten, each empty but the instruction to health personnel.
        size_t cells = 0;
        for (size_t at = page.find("</BIG></TD><TD>"); at != std::string::npos;
             at = page.find("</BIG></TD><TD>", at + 1))
            ++cells;
        EXPECT_EQ(cells, 10u) << sheet;
        EXPECT_NE(page.find("helsepersonell</BIG></TD><TD>" + std::string(sheet) + "</TD>"), std::string::npos);
        EXPECT_NE(page.find("Lagring</BIG></TD><TD></TD>"), std::string::npos) << sheet;
    }
    // Line breaks of every kind (a bare LF once the text is long) are the page's.
    DataSheetText = "a\r\nb\nc\rd|";
    EXPECT_NE(DataSheetPageHtml("x").find("helsepersonell</BIG></TD><TD>a<BR>b<BR>c<BR>d</TD>"), std::string::npos);
}

TEST_F(DataSheetExportTest, RefusedNamesAndUnwritableFoldersWriteNothing) {
    FillRecord();
    for (const char* name : {"../x", "a\"b", "eightchr", ""}) {
        const ExportResult r = ExportDataSheetHtml(name);
        EXPECT_EQ(r.status, FileWriteError) << name;
    }
    EXPECT_FALSE(std::filesystem::exists("dats"));
    EXPECT_FALSE(std::filesystem::exists("x.htm"));

    // The folder is a file.
    WriteRaw("dats/htmfiles", "not a folder");
    ExportResult r = ExportDataSheetHtml("x");
    EXPECT_EQ(r.status, FileWriteError);
    EXPECT_EQ(r.path, "dats\\htmfiles");
    std::filesystem::remove("dats/htmfiles");

    // The second page cannot be written: it names the page.
    std::filesystem::create_directories("dats/htmfiles/x1.htm");
    r = ExportDataSheetHtml("x");
    EXPECT_EQ(r.status, FileWriteError);
    EXPECT_EQ(r.path, "dats\\htmfiles\\x1.htm");
}
