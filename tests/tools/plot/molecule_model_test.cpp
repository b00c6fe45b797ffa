// The viewer's parameter file and the PDB reader, on small files made in the test.
#include "tools/plot/molecule_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/files/scratch_dir.h"
#include "kit/foreign_names.h"
#include "settings/settings.h"
#include "tools/plot/molecule_fixtures.h"
#include "tools/plot/molecule_view.h"

using moltest::AtomLine;
using moltest::SmallTable;

namespace {

// --- the parameter file -------------------------------------------------------------------

std::string Entry(const std::string& symbol, int number, const std::string& radius,
                  const std::string& rgb, const std::string& english, const std::string& norwegian) {
    return symbol + "\r\n" + std::to_string(number) + "\r\n" + radius + "\r\n" + radius + "\r\n" +
           radius + "\r\n" + rgb + "\r\n" + english + "\r\n" + norwegian + "\r\n\\\r\n";
}

const std::string ParameterHead =
    "\\\r\nRadius scale factor 1\r\n2.0\r\nRadius scale factor 2\r\n1\r\n"
    "Radius scale factor 3\r\n0.5\r\nStart folder\r\ndats\\pdbfiles\\\r\n"
    "\\\r\nElement records: symbol, number, radii, red, green, blue, names\r\n\\\r\n";

class MoleculeParameters : public ScratchDirTest {
protected:
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        ScratchDirTest::TearDown();
    }
};

TEST_F(MoleculeParameters, ReadsEntriesScaledRadiiAndTheLanguagesNames) {
    WriteRaw("dats/mwpara.dat",
             ParameterHead + Entry("?", 0, "0.5", "255\r\n20\r\n147", "Unknown", "Ukjent") +
                 Entry("Cl2", 17, "1.0", "300\r\n-5\r\nabc", "Chlorine", "Klor") +
                 Entry("C1", 6, "oops", "128\r\n128\r\n128", "Carbon with a long name", "Karbon"));
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        ElementDisplayTable table;
        std::string folder = "unchanged";
        ASSERT_EQ(ReadMoleculeViewParameters(MoleculeViewParameterPath, language, table, folder),
                  FileOk);
        EXPECT_EQ(folder, "dats\\pdbfiles\\");
        ASSERT_EQ(table.count, 3);
        const ElementDisplayRecord& unknown = table.entries[0];
        EXPECT_EQ(unknown.symbol, "?");
        EXPECT_FLOAT_EQ(unknown.radius[0], 1.0f);   // 0.5 x 2.0
        EXPECT_FLOAT_EQ(unknown.radius[1], 0.5f);   // 0.5 x 1
        EXPECT_FLOAT_EQ(unknown.radius[2], 0.25f);  // 0.5 x 0.5
        EXPECT_EQ(unknown.red, 255);
        EXPECT_EQ(unknown.green, 20);
        EXPECT_EQ(unknown.blue, 147);
        const ElementDisplayRecord& chlorine = table.entries[1];
        EXPECT_EQ(chlorine.symbol, "Cl");  // a third character is not part of the symbol
        EXPECT_EQ(chlorine.number, 17);
        EXPECT_EQ(chlorine.red, 255);      // colours brought into 0 to 255
        EXPECT_EQ(chlorine.green, 0);
        EXPECT_EQ(chlorine.blue, 0);
        const ElementDisplayRecord& carbon = table.entries[2];
        EXPECT_EQ(carbon.symbol, "C");     // a digit is not a second letter
        EXPECT_FLOAT_EQ(carbon.radius[0], 0.0f);
        if (language == LanguageNorwegian) {
            EXPECT_EQ(unknown.name, "Ukjent");
            EXPECT_EQ(chlorine.name, "Klor");
            EXPECT_EQ(carbon.name, "Karbon");
        } else {
            EXPECT_EQ(unknown.name, "Unknown");
            EXPECT_EQ(chlorine.name, "Chlorine");
            EXPECT_EQ(carbon.name, "");    // 15 characters or more are not kept
        }
        EXPECT_EQ(FindElementDisplayEntry(table, "Cl"), 1);
        EXPECT_EQ(FindElementDisplayEntry(table, "CL"), 0);  // letter case counts
        EXPECT_EQ(FindElementDisplayEntry(table, "Xe"), 0);
    }
}

TEST_F(MoleculeParameters, KeepsTheTableWithoutAFileAndStopsAfter104Entries) {
    ElementDisplayTable table = SmallTable();
    std::string folder = "kept";
    EXPECT_EQ(ReadMoleculeViewParameters("dats\\mwpara.dat", LanguageNorwegian, table, folder), FileMissing);
    EXPECT_EQ(table.count, 6);
    EXPECT_EQ(folder, "kept");

    WriteRaw("dats/mwpara.dat", "\\\r\nonly one record\r\n");
    EXPECT_EQ(ReadMoleculeViewParameters("dats\\mwpara.dat", LanguageNorwegian, table, folder), FileOk);
    EXPECT_EQ(table.count, 6);

    WriteRaw("dats/mwpara.dat", "\\\r\n\\\r\n");  // two backslash lines: no entries
    EXPECT_EQ(ReadMoleculeViewParameters("dats\\mwpara.dat", LanguageNorwegian, table, folder), FileOk);
    EXPECT_EQ(table.count, 0);

    std::string many = ParameterHead;
    for (int i = 0; i < 110; ++i)
        many += Entry("E" + std::string(1, static_cast<char>('a' + i % 26)), i, "1", "1\r\n2\r\n3",
                      "E", "E");
    WriteRaw("dats/mwpara.dat", many);
    EXPECT_EQ(ReadMoleculeViewParameters("dats\\mwpara.dat", LanguageEnglish, table, folder), FileOk);
    EXPECT_EQ(table.count, ElementDisplayMaxEntries);
    EXPECT_EQ(table.entries[103].number, 103);
    EXPECT_EQ(table.entries[104].number, 0);
}

// --- the element of an atom record ----------------------------------------------------------

TEST(PdbElementSymbol, ElementColumnsFirstElseTheAtomName) {
    const struct {
        std::string line;
        const char* symbol;
    } cases[] = {
        {AtomLine("ATOM", 1, " CA ", 0, 0, 0), "C"},      // alpha carbon: blank, then C
        {AtomLine("HETATM", 1, "CA  ", 0, 0, 0), "Ca"},   // two letters: calcium
        {AtomLine("HETATM", 1, "FE  ", 0, 0, 0), "Fe"},
        {AtomLine("ATOM", 1, " N  ", 0, 0, 0), "N"},
        {AtomLine("ATOM", 1, "1HG1", 0, 0, 0), "H"},      // a digit, then the letter
        {AtomLine("ATOM", 1, "HG12", 0, 0, 0), "Hg"},     // no element columns: the name rule
        {AtomLine("ATOM", 1, "HG12", 0, 0, 0, " H"), "H"},// element columns win
        {AtomLine("ATOM", 1, "CA  ", 0, 0, 0, " C"), "C"},
        {AtomLine("HETATM", 1, "FE  ", 0, 0, 0, "FE"), "Fe"},
        {AtomLine("HETATM", 1, "CL1 ", 0, 0, 0, "cl"), "Cl"},
        {AtomLine("ATOM", 1, " CA ", 0, 0, 0, "  "), "C"},  // blank element columns
        {AtomLine("ATOM", 1, " CA ", 0, 0, 0, "1+"), "C"},  // not an element
        {AtomLine("ATOM", 1, "ca  ", 0, 0, 0), "ca"},       // the first letter as written
        {AtomLine("ATOM", 1, "  12", 0, 0, 0), ""},
        {"ATOM      1 C", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PdbElementSymbol(c.line), c.symbol) << c.line;
}

TEST(MoleculeDisplayScale, FitsTheLargestExtentAndNeverDividesByZero) {
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(0, 0), 100.0f);
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(1, 0), 100.0f);
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(2, 0.3), static_cast<float>(200 / 0.3));
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(2, 0.5), 400.0f);
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(2, 1.5), 100.0f);
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(2, 0.0), 100.0f);     // coincident atoms
    EXPECT_FLOAT_EQ(MoleculeDisplayScale(5, 0.0004), 100.0f);  // within the format's precision
}

// --- reading files --------------------------------------------------------------------------

const std::string Base = "VORNAT - MOLECULAR 3-D VIEWER";

class PdbReader : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        LanguageCode = LanguageEnglish;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        ScratchDirTest::TearDown();
    }
    int Read(const std::string& path) { return ReadPdbFile(ResolvePath(path), table, model, view, message); }
    static std::string Water(const std::string& eol) {
        return "COMPND    WATER" + eol + "AUTHOR    US" + eol +
               AtomLine("HETATM", 1, " O  ", 0.0, 0.0, 0.0, " O") + eol +
               AtomLine("HETATM", 2, " H1 ", 0.757, 0.586, 0.0, " H") + eol +
               AtomLine("HETATM", 3, " H2 ", -0.757, 0.586, 0.0, " H") + eol + "END" + eol;
    }

    ElementDisplayTable table = SmallTable();
    MoleculeModel model;
    MoleculeViewState view;
    plat::TextWithPath message;
    // The message as the box shows it: the name between the texts.
    std::string Said() const { return message.before + message.diskPath + message.after; }
    // The viewer's title for the molecule read, the same way.
    std::string Caption() const {
        const plat::TextWithPath caption = MoleculeCaption(Base, model);
        return caption.before + caption.diskPath + caption.after;
    }
};

TEST_F(PdbReader, ReadsAtomsCentredWithTextsAndSetsTheView) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(eol));
        WriteRaw("dats/pdbfiles/water.pdb", Water(eol));
        view = MoleculeViewState{};
        view.angleX = view.angleY = 0.3f;
        view.atomSizeFactor = 2.0f;
        ASSERT_EQ(Read("dats\\pdbfiles\\water.pdb"), PdbReadOk);
        EXPECT_EQ(Said(), "");
        ASSERT_EQ(model.atoms.size(), 3u);
        EXPECT_EQ(model.atomRecords, 3);
        EXPECT_EQ(model.atoms[0].entry, 3);
        EXPECT_EQ(model.atoms[1].entry, 1);
        EXPECT_FLOAT_EQ(model.atoms[0].y, -0.293f);  // centred on the middle of the box
        EXPECT_FLOAT_EQ(model.atoms[1].x, 0.757f);
        EXPECT_FLOAT_EQ(model.atoms[1].y, 0.293f);
        EXPECT_EQ(model.statistics, "H = 2  (Hydrogen)\r\nO = 1  (Oxygen)\r\nTOTAL = 3");
        EXPECT_EQ(model.fileInformation, "COMPND    WATER\r\nAUTHOR    US\r\n");
        EXPECT_EQ(model.folder, "dats/pdbfiles/");
        EXPECT_EQ(model.fileName, "water.pdb");
        EXPECT_EQ(Caption(), Base + " - water.pdb");
        EXPECT_FLOAT_EQ(view.zoom, static_cast<float>(200 / (1.514 + 0.5)));
        EXPECT_EQ(view.loadScale, view.zoom);
        EXPECT_EQ(view.angleX, 0.0f);
        EXPECT_EQ(view.angleY, 0.0f);
        EXPECT_EQ(view.atomSizeFactor, 2.0f);  // kept by loads
        EXPECT_TRUE(view.justLoaded);
        EXPECT_FALSE(MoleculeAtomsDropped(model));
    }
}

TEST_F(PdbReader, TakesRecordsWhereverTheFirstEightCharactersNameThem) {
    const std::string remark120 = "REMARK   2 " + std::string(109, 'r');
    const std::string longLine = "REMARK   3 " + std::string(242, 'x') + AtomLine("ATOM", 9, " C  ", 9, 9, 9);
    WriteRaw("odd.pdb", AtomLine(" ATOM", 1, " C  ", -123.456, 1, 2) + "\n" +  // leading blank
                            remark120 + "\n" + longLine + "\n" +
                            "REMARK   4 before a tab\t" + AtomLine("HETATM", 2, "CL  ", 1, 2, 3) +
                            "\n" + "ATOM      3  X   MOL A   1       0.000   0.000   0.000\n" +
                            "CONECT    1    2\nEND\n");
    ASSERT_EQ(Read("odd.pdb"), PdbReadOk) << Said();
    EXPECT_EQ(model.atomRecords, 3);  // no record from the cut end of the long line
    EXPECT_EQ(model.atoms[1].entry, 5);
    EXPECT_EQ(model.atoms[2].entry, 0);  // X: not in the table
    EXPECT_FLOAT_EQ(model.atoms[0].x - model.atoms[1].x, -124.456f);
    EXPECT_FLOAT_EQ(model.atoms[0].z - model.atoms[1].z, 1.0f);  // z negated: -2 - (-3)
    EXPECT_EQ(model.fileInformation, remark120.substr(0, 96) + "\r\n" + longLine.substr(0, 96) +
                                         "\r\nREMARK   4 before a tab\r\n");
    EXPECT_EQ(model.statistics, "? = 1  (Unknown)\r\nC = 1  (Carbon)\r\nCl = 1  (Chlorine)\r\nTOTAL = 3");
    EXPECT_EQ(model.folder, "");
    EXPECT_EQ(Caption(), Base + " - odd.pdb");
}

TEST_F(PdbReader, KeepsTheFileInformationUnder1000Characters) {
    std::string file;
    for (int i = 0; i < 12; ++i) file += "REMARK " + std::string(i == 10 ? 40 : 93, 'a' + i) + "\n";
    WriteRaw("info.pdb", file);
    ASSERT_EQ(Read("info.pdb"), PdbReadOk);
    // Ten lines of 98 fill 980; the eleventh (49) does not fit, the twelfth is skipped too.
    EXPECT_EQ(model.fileInformation.size(), 980u);
    EXPECT_EQ(model.fileInformation.find('k'), std::string::npos);
    EXPECT_EQ(model.statistics, "TOTAL = 0");
}

TEST_F(PdbReader, RefusesARecordItCannotDrawAndKeepsTheMolecule) {
    const std::string good = AtomLine("HETATM", 3, " H2 ", -0.757, 0.586, 0.0, " H");
    const struct {
        std::string line;
        const char* says;
    } cases[] = {
        {good.substr(0, 50), "too short for its coordinates (columns 31-54)"},
        {good.substr(0, 30) + "  1.2.3 " + good.substr(38), "x coordinate (columns 31-38) is not a number: \"  1.2.3 \""},
        {good.substr(0, 38) + "     abc" + good.substr(46), "y coordinate (columns 39-46)"},
        {good.substr(0, 46) + "        " + good.substr(54), "z coordinate (columns 47-54)"},
        {good.substr(0, 30) + " 1.0e+05" + good.substr(38), "x coordinate"},
        {good.substr(0, 30) + "     nan" + good.substr(38), "x coordinate"},
        {good.substr(0, 30) + "   - 1.0" + good.substr(38), "x coordinate"},
    };
    WriteRaw("water.pdb", Water("\r\n"));
    ASSERT_EQ(Read("water.pdb"), PdbReadOk);
    const MoleculeModel before = model;
    view.justLoaded = false;
    view.zoom = 33;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteRaw("bad.pdb", "REMARK\r\n\r\n" + c.line + "\r\n");
        ASSERT_EQ(Read("bad.pdb"), PdbBadFile);
        EXPECT_EQ(message.before, "PDB FILE ERROR\n\nLine 3 of ");
        EXPECT_EQ(message.diskPath, "bad.pdb");
        EXPECT_NE(message.after.find(c.says), std::string::npos) << Said();
        EXPECT_EQ(model.fileName, before.fileName);
        EXPECT_EQ(model.statistics, before.statistics);
        EXPECT_EQ(model.atoms.size(), before.atoms.size());
        EXPECT_EQ(view.zoom, 33);
        EXPECT_FALSE(view.justLoaded);
    }
    LanguageCode = LanguageNorwegian;
    ASSERT_EQ(Read("bad.pdb"), PdbBadFile);
    EXPECT_EQ(Said().rfind("FEIL I PDB-FIL\n\nLinje 3 i bad.pdb: x-koordinaten", 0), 0u);
    // A file chosen on disk is named as the system names it: a name with a letter 1252 lacks, and
    // one with a byte that is no UTF-8 (1252 would show either as '?').
    const std::string notUtf8 = std::string("b\xE6") + "d.pdb";  // a Latin-1 "bæd"
    for (const std::string& name : {std::string(kit::GreekText) + ".pdb", notUtf8}) {
        std::ofstream(name, std::ios::binary) << cases[0].line << "\r\n";
        ASSERT_EQ(ReadPdbFile(name, table, model, view, message), PdbBadFile);
        EXPECT_EQ(message.before, "FEIL I PDB-FIL\n\nLinje 1 i ");
        EXPECT_EQ(message.diskPath, name);
        const plat::TextWithPath caption = MoleculeCaption(Base, model);
        EXPECT_EQ(caption.diskPath, "water.pdb") << "the title keeps the molecule shown";
    }
}

TEST_F(PdbReader, AFileThatCannotBeOpenedGivesTheEmptyMolecule) {
    WriteRaw("water.pdb", Water("\n"));
    ASSERT_EQ(Read("water.pdb"), PdbReadOk);
    std::filesystem::create_directories("dats/pdbfiles/folder.pdb");
    for (const char* path : {"dats\\pdbfiles\\missing.pdb", "dats\\pdbfiles\\folder.pdb"}) {
        view.justLoaded = false;
        EXPECT_EQ(Read(path), PdbCannotOpen);
        EXPECT_EQ(Said(), "");
        EXPECT_TRUE(model.atoms.empty());
        EXPECT_EQ(model.statistics, "TOTAL = 0");
        EXPECT_EQ(model.fileInformation, "");
        EXPECT_EQ(model.folder, "dats/pdbfiles/");
        EXPECT_EQ(Caption(), Base + " - " + model.fileName);
        EXPECT_EQ(view.zoom, 100.0f);
        EXPECT_EQ(view.loadScale, 100.0f);
        EXPECT_TRUE(view.justLoaded);
    }
}

TEST_F(PdbReader, ASingleAtomSitsAtTheCentreWithScale100) {
    WriteRaw("one.pdb", AtomLine("HETATM", 1, "CA  ", 5, -6, 7));
    ASSERT_EQ(Read("one.pdb"), PdbReadOk);
    ASSERT_EQ(model.atoms.size(), 1u);
    EXPECT_EQ(model.atoms[0].x, 0.0f);
    EXPECT_EQ(model.atoms[0].y, 0.0f);
    EXPECT_EQ(model.atoms[0].z, 0.0f);
    EXPECT_EQ(model.atoms[0].entry, 4);
    EXPECT_EQ(view.zoom, 100.0f);
}

TEST_F(PdbReader, KeepsTheFirstAtomsOfAFileThatHasTooMany) {
    std::string file;
    for (int i = 1; i <= 2600; ++i) file += AtomLine("ATOM", i, " C  ", i * 0.01, 0, 0) + "\n";
    WriteRaw("big.pdb", file);
    ASSERT_EQ(Read("big.pdb"), PdbReadOk);
    EXPECT_EQ(model.atoms.size(), static_cast<size_t>(MoleculeAtomCapacity));
    EXPECT_EQ(model.atomRecords, 2600);
    EXPECT_EQ(model.statistics, "C = 2600  (Carbon)\r\nTOTAL = 2600");
    EXPECT_TRUE(MoleculeAtomsDropped(model));
    // Centred and scaled on the atoms kept: x from 0.01 to 25.01, centre 12.51.
    EXPECT_NEAR(model.atoms.front().x, 0.01 - 12.51, 1e-4);
    EXPECT_NEAR(model.atoms.back().x, 25.01 - 12.51, 1e-4);
    EXPECT_FLOAT_EQ(view.zoom, MoleculeDisplayScale(MoleculeAtomCapacity, 25.0));

    // A protein of 6,000 atoms whose later atoms lie far off: the kept ones fill the view.
    file.clear();
    for (int i = 1; i <= 6000; ++i) {
        const double far = i > MoleculeAtomCapacity ? 500 : 0;
        file += AtomLine("ATOM", i, " C  ", far + (i % 50) * 0.2, far + (i % 7), -far) + "\n";
    }
    WriteRaw("protein.pdb", file);
    ASSERT_EQ(Read("protein.pdb"), PdbReadOk);
    EXPECT_EQ(model.statistics, "C = 6000  (Carbon)\r\nTOTAL = 6000");
    float low[2] = {1e9f, 1e9f}, high[2] = {-1e9f, -1e9f};
    for (const MoleculeAtom& a : model.atoms) {
        low[0] = std::min(low[0], a.x), high[0] = std::max(high[0], a.x);
        low[1] = std::min(low[1], a.y), high[1] = std::max(high[1], a.y);
    }
    EXPECT_NEAR(low[0], -4.9, 1e-4);
    EXPECT_NEAR(high[0], 4.9, 1e-4);
    EXPECT_NEAR(low[1], -3, 1e-4);
    EXPECT_NEAR(high[1], 3, 1e-4);
    EXPECT_FLOAT_EQ(view.zoom, MoleculeDisplayScale(MoleculeAtomCapacity, 9.8));

    file.clear();
    for (int i = 1; i <= MoleculeAtomCapacity; ++i) file += AtomLine("ATOM", i, " C  ", i, 0, 0) + "\n";
    WriteRaw("full.pdb", file);
    ASSERT_EQ(Read("full.pdb"), PdbReadOk);
    EXPECT_FALSE(MoleculeAtomsDropped(model));
}

}  // namespace
