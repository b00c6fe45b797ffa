// The chemical database dialog: six search fields composed into a query of the database search
// language, the walk record by record and database by database, every field of the current
// record, and the commands that store, overwrite and delete it, export it as web pages and open
// its data sheet and the formula information window. Norwegian texts in both languages. Opened
// by RunChemicalDatabaseDialog below.
#pragma once
#include "framework/generated.h"

#include "tools/database/browse_store.h"
#include "tools/database/database_query.h"
#include "tools/database/record_form.h"

#include <array>
#include <string>
#include <vector>

class Cwm_KjemikaliedatabaseBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserComboBox m_SearchName, m_Property1, m_Property2;
    CUserEdit m_SearchCas, m_SearchLabel, m_SearchFormula, m_SearchValue1, m_SearchValue2;
    CUserEdit m_Tolerance, m_RecordNumber, m_NumberInFile, m_FileTitle, m_Messages, m_ExportName;
    CUserStatic m_Unit1, m_Unit2;
    CUserButton m_FormulaModes[3], m_WholeNames, m_AutoFormulaMass, m_SaveAfter, m_DeleteWarning;
    CUserButton m_HasDataSheet;
    std::array<CUserEdit, 40> m_Fields;  // the record's fields, as DatabaseFieldControls() lists them
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_KjemikaliedatabaseDlg : public Cwm_KjemikaliedatabaseBaseDlg {
public:
    Cwm_KjemikaliedatabaseDlg(const char* name, plat::Window* parent);
    // Fills the name list and the property lists, puts the options in place, resets the walk
    // and shows the first record; answers 1.
    int InitDialogData() override;

    // One command: the store of StoreOperation (its fields and their checks first), then the
    // search of the search fields' query (the empty query while restartPending is 1), and the
    // windows that follow the shown record.
    // Answers false when the command showed no record: a store refused, cancelled or failed
    // (the fields keep what was typed), a query the search fields cannot make, or a formula the
    // search cannot read; and false after a store refused because the file no longer held the
    // shown record where it stood (the record is then read again and shown, what the user
    // changed laid over it) or no longer holds it at all (the form stays as typed).
    bool ExecuteDatabaseCommand();

    // Close, Escape and the window's close button: changes the form holds unsaved are asked
    // about first (LeaveRecord); Cancel keeps the window open.
    void OnCancel() override;

private:
    void OnSearch(DatabaseStep step);
    void OnStep(DatabaseStep step);
    void RunStep(DatabaseStep step);
    // Before the walk leaves the record shown, or the window closes (closing): typing into the
    // form's fields or the data sheet (or a symbol chosen) that is not stored with the record is
    // not dropped without asking. Yes stores the record (Overwrite, or Save for a new one), No
    // drops it, Cancel stays. False: stay. The record's question also where only the data sheet
    // was typed into when the whole form is left (wholeRecord: a new record).
    bool LeaveRecord(bool closing, bool wholeRecord = false);
    // True when a field's text differs from what the field showed of the record.
    bool FieldsTyped();
    // The user changed field i: what it cannot keep as typed is mapped at once, and said.
    void OnFieldChange(size_t i);
    void OnFormulaMode(int mode);
    void OnOption(int id);
    void OnClearSearch();
    void OnNewRecord();
    // Save and Overwrite: true when stored.
    bool OnSave();
    bool OnOverwrite();
    void OnDelete();
    void OnExport();
    void OnDataSheet();
    void OnFormulaInfo();
    void OnPropertyLists();
    void OnFormulaCheck();
    void OnNumberCheck(int id);

    enum class StoreOutcome {
        Done,       // stored (or, for the export's copy, the checks said yes)
        Refused,    // refused, cancelled or failed: the fields stay as typed
        ReadAgain,  // the file no longer holds the shown record where it stood: nothing stored,
                    // the record is read again
        Deleted     // an overwrite found the shown record deleted: nothing stored, the form
                    // stays as typed and holds a record no file holds
    };
    // The store part: the fields into ChemicalRecord with their checks, then the store; every
    // failure is told, naming the file.
    StoreOutcome StoreFields();
    // What the form holds: the fields (the lines no field shows as the record shown had them),
    // the data sheet and the hazard codes.
    DatabaseRecordForm Typed();
    // Puts a form on screen, over the record shown.
    void ShowForm(const DatabaseRecordForm& form);
    // Puts a record's lines into the fields as the record shown (m_shownFields).
    void PutShownFields(const std::array<std::string, RecordSlotCount>& lines);
    // Field i's text as a store takes it: the record's own bytes while it shows them untouched.
    std::string FieldValue(size_t i);
    // The search fields' query; a refusal is told.
    SearchQueryStatus SearchQuery(std::string& commandWord, std::string& argument);
    // The search part; false when the query was refused (nothing shown).
    bool SearchAndShow();
    void ShowRecord();
    CUserEdit& Field(int control);
    void FillPropertyLists();
    void FillNameList();
    void AddName(const std::string& name);
    void RemoveName(const std::string& name);

    // The record as last shown (its fields, data sheet and codes as loaded), for the name list,
    // for the lines an overwrite keeps and the export shows that no field of the dialog shows,
    // and to tell what the user changed; a new record empties its fields.
    DatabaseRecordForm m_shown;
    // What each field was given of the record shown (a new record: nothing) and gave back.
    std::array<ShownFieldText, 40> m_shownFields;
    // The form holds a new record ("Klargjøre ny post") that no file holds yet.
    bool m_newRecord = false;
    // The program is putting texts into the fields: no typing.
    bool m_settingFields = false;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunChemicalDatabaseDialog(plat::Window* parent);
