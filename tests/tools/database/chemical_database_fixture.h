// A small chemical database for the dialog tests: two databases of three and two records, the
// closing database, the hazard symbol files and two phrase files, written in the stored form
// into the test's working directory; the dialog run by a script.
#pragma once
#include "kit/child_process.h"
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/calculators/shared.h"
#include "tools/database/database_fixture.h"
#include "tools/database/datablad.h"
#include "tools/database/datasheet.h"
#include "tools/database/kjemik1.h"
#include "tools/database/kjemik1_ids.h"
#include "tools/database/plakat.h"
#include "tools/database/shared.h"

#include "platform/windows/controls.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Kid = KjemikaliedatabaseId;
using Strings = std::vector<std::string>;

// A record with its derived formula fields (11 and 39) as a store writes them.
inline Lines ChemicalOf(Fields fields, const std::string& sheet = std::string()) {
    if (fields.count(FieldFormula)) {
        FormulaComposition composition{};
        std::string stoichiometric;
        StoichiometricFormula(fields[FieldFormula], composition, stoichiometric);
        fields[FieldStoichiometric] = stoichiometric;
        fields[FieldQualityFormula] = QualityFormula(stoichiometric);
    }
    return RecordOf(fields, sheet);
}

class ChemicalDatabaseTool : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        DatabaseFormulaOptions = 3;
        DatabaseFormulaTextMode = 0;
        DatabaseSearchDefault = 8;
        DatabaseSearchTolerance = 1.1f;
        DatabaseFormulaSearchMode = 0;
        DatabaseDeleteWarningOff = 0;
        DatabaseSaveAfterRecord = 1;
        DatabaseWholeNameSearch = 0;
        DatabaseAutoFormulaMass = 1;
        DatabasePropertyIndex1 = 0;
        DatabasePropertyIndex2 = 3;  // Kokepunkt
        QuickEditTransfer = QuickEditTransferValues();
        ChemicalRecord.Clear();
        DataSheetText.clear();
        HazardSymbolCodes = HazardSymbolCodeValues();
        FormulaMessageBuffer.clear();
        WriteFixture();
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }

    static void Write(const std::string& path, const Lines& lines) {
        std::filesystem::path p(path);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(path, std::ios::binary) << Crlf(lines);
    }
    static Lines Read(const std::string& path) {
        Lines lines;
        ReadTextLines(path, lines);
        return lines;
    }
    // The names (field 3) of a database file's records, in file order.
    static Strings NamesIn(const std::string& path) {
        DatabaseFileImage image;
        ReadDatabaseFile(path, image);
        Strings names;
        for (int r = 1; r <= static_cast<int>(image.RecordCount()); ++r)
            names.emplace_back(DatabaseRecordLines(image, r).SearchLine(FieldName));
        return names;
    }
    // One line of record r of a database file.
    static std::string LineOf(const std::string& path, int r, int line) {
        DatabaseFileImage image;
        ReadDatabaseFile(path, image);
        return std::string(DatabaseRecordLines(image, r).Line(line));
    }

    static constexpr const char* First = "dats/database/first.dat";
    static constexpr const char* Second = "dats/database/second.dat";
    static constexpr const char* WaterSheet =
        "ring lege|R1 |S2 |helse|brann|ØYE> skyll\x07SVELGING> drikk|vern|lagre|avfall|annet|";

    static void WriteFixture() {
        Write("dats/opendats.dat", {"* databaser", "dats\\database\\first.dat", "dats\\database\\second.dat",
                                    "dats\\database\\avslutt.dat", "*"});
        Write(First, DatabaseOf({
                         ChemicalOf({{FieldName, "VANN"},
                                     {FieldEnglishName, "WATER"},
                                     {FieldCasNumber, "7732-18-5"},
                                     {FieldFormula, "H2O"},
                                     {FieldFormulaMass, "18.015"},
                                     {FieldFourthName, "DIHYDROGENMONOKSID"},
                                     {FieldMeltingPoint, "0"},
                                     {FieldBoilingPoint, "100"},
                                     {FieldVapourPressureTemperature, "20"},
                                     {FieldVapourPressure, "2.3"},
                                     {FieldColour, "fargeløs"}},
                                    WaterSheet),
                         ChemicalOf({{FieldName, "TUNGTVANN"},
                                     {FieldEnglishName, "HEAVY WATER"},
                                     {FieldFormula, "D2O"},
                                     {FieldBoilingPoint, "101.4"},
                                     {FieldHealthCode, "Xi"}}),
                         ChemicalOf({{FieldName, "ETANOL"},
                                     {FieldEnglishName, "ETHANOL"},
                                     {FieldFormula, "C2H6O"},
                                     {FieldBoilingPoint, "78.3"},
                                     {FieldFireCode, "F"}}),
                     }));
        Write(Second, DatabaseOf({
                          ChemicalOf({{FieldName, "NATRIUMKLORID"},
                                      {FieldFormula, "NaCl"},
                                      {FieldMeltingPoint, "801"},
                                      {FieldBoilingPoint, "1413"}}),
                          ChemicalOf({{FieldName, "SALPETERSYRE"},
                                      {FieldFormula, "HNO3"},
                                      {FieldBoilingPoint, "83"},
                                      {FieldHealthCode, "C"},
                                      {FieldFireCode, "O"}}),
                      }));
        Write("dats/database/avslutt.dat", {});
        Write("dats/datfiles/fastedit/fsyhelse.dat",
              {"Ingen helsefaremerking", "T+-Meget giftig", "C-Etsende", "Xi-Irriterende"});
        Write("dats/datfiles/fastedit/fsybrann.dat",
              {"Ingen brannfaremerking", "F+-Ekstremt brannfarlig", "F-Meget brannfarlig", "O-Oksiderende"});
        Write("dats/datfiles/fastedit/fsymiljo.dat", {"Ingen miljøfaremerking", "N-Miljøskadelig"});
        Write("dats/datfiles/fastedit/rsetn.dat", {"R1 Eksplosiv. ", "R10 Brannfarlig. ", "R36 Irriterer. "});
        Write("dats/datfiles/fastedit/fhjelp.dat", {"ØYE> Skyll. ", "SVELGING> Drikk vann. "});
    }

    // Runs the database dialog with the script and closes it.
    void Run(const std::function<void(plat::Dialog&)>& script) {
        kit::runAndClose(RunChemicalDatabaseDialog, script);
        kit::processEvents();
    }

    // The record the dialog shows: its name, absolute number and number in its file.
    static std::string Shown(plat::Dialog& dlg) {
        return kit::field(dlg, Kid::Name) + " " + kit::field(dlg, Kid::RecordNumber) + "/" +
               kit::field(dlg, Kid::NumberInFile);
    }
    static plat::ComboBox& Combo(plat::Dialog& dlg, int id) { return *dynamic_cast<plat::ComboBox*>(dlg.item(id)); }
    static Strings ComboItems(plat::Dialog& dlg, int id) {
        Strings items;
        plat::ComboBox& c = Combo(dlg, id);
        for (int i = 0; i < c.count(); ++i) items.push_back(c.getText(i));
        return items;
    }
    static bool Checked(plat::Dialog& dlg, int id) { return (kit::buttonState(dlg, id) & plat::ButtonChecked) != 0; }
    // The texts of the message boxes shown since the test began.
    static Strings Boxes() {
        Strings texts;
        for (const kit::MessageBoxRecord& box : kit::messageBoxes()) texts.push_back(box.text);
        return texts;
    }
    // The text of the last message box, empty when none was shown.
    static std::string LastBox() {
        return kit::messageBoxes().empty() ? std::string() : kit::messageBoxes().back().text;
    }
    static bool Begins(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

    // Another program over the same files: a second process that runs `change` through the engine
    // and ends. Answers whether it ended saying that the change was made.
    static bool InAnotherProgram(const std::function<bool()>& change) {
        return kit::Child([&change] { return change() ? 0 : 1; }).Wait() == 0;
    }
    // What the other program does: shows the record of this name, lets `edit` change it in memory
    // (ChemicalRecord, DataSheetText), and overwrites it; with StoreDelete, deletes it.
    static bool StoreByName(const std::string& name, int operation, const std::function<void()>& edit = {}) {
        PrepareDatabaseStep(DatabaseStepSearch);
        ExecuteDatabaseSearch("sk", "na\\" + name);
        if (ChemicalRecord.fields[FieldName] != name) return false;
        if (edit) edit();
        StoreOperation = operation;
        return ExecuteDatabaseStore().stored;
    }
};
