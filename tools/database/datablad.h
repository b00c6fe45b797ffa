// The risk and safety data sheet window "DATABLAD": one modeless window that edits the ten
// sections of DataSheetText and the three hazard symbols of HazardSymbolCodes. Every activation
// and deactivation joins the sections into DataSheetText (or loads them from it when the
// database has shown another record) and appends a pending quick phrase transfer. Text typed
// into a section never leaves the window: a section that does not fit is left out of
// DataSheetText and the user is told. Norwegian texts in both languages.
#pragma once
#include "framework/generated.h"

#include "tools/database/datasheet.h"
#include "tools/database/record_form.h"
#include "tools/database/sheet_windows.h"

#include <array>
#include <string>
#include <vector>

class Cwm_DatabladBaseDlg : public GeneratedDlg<CSimModelessDlg> {
protected:
    std::array<CUserEdit, DataSheetSectionCount> m_Sections;
    std::array<CUserComboBox, 3> m_Symbols;  // health, fire, environment
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_DatabladDlg : public Cwm_DatabladBaseDlg {
public:
    Cwm_DatabladDlg();
    // Loads DataSheetText into the sections and fills the symbol lists; answers 1.
    int InitDialogData() override;

    // What every activation and deactivation does: join or load by DataSheetWindowState, then
    // the window is open (state 1); a pending phrase transfer is appended to its section; the
    // symbol lists show the current codes.
    void Activated();
    // Joins (state 3) or loads (state 2) by DataSheetWindowState; nothing in any other state.
    void JoinOrLoad();
    // The sections as typed; one the user has not typed into since it was loaded is the
    // record's own text, byte for byte.
    DataSheetSections Sections() const;

    void OnActivate(bool active) override;
    // Enter: JoinOrLoad; the window stays open.
    void OnOK() override;
    // Close: the sections are joined first.
    void OnCancel() override;
    void OnDestroy() override;

private:
    void JoinSections();
    void LoadSections();
    void ShowSections(const DataSheetSections& sections);
    void AppendTransfer();
    void SelectSymbols();
    void OnInsertTemplates();
    void OnClearText();
    void OnSectionChange(int k);
    // Keeps of what the user just entered into section k as much as the data sheet has room
    // for; false when some of it was left out that the field has not said it left out.
    bool FitEntry(int k);
    // Limits each section's field to its room in the joined sheet, so that a paste past it is
    // cut, and said to be, by the field itself.
    void LimitSections();
    // Sets a section's text as the program's; answers the text the section then gives back.
    std::string SetSectionText(int k, const std::string& text);
    void OnSymbolChange(int kind);
    // Tells once, after the current handler, that a section is left out of the data sheet.
    void TellLeftOut(bool leftOut);

    std::array<std::vector<std::string>, 3> m_symbolEntries;
    // What each section was given when it was last loaded, and gave back.
    std::array<ShownFieldText, DataSheetSectionCount> m_loaded;
    // Set while the program sets a section's text: no entry of the user's.
    bool m_loading = false;
    // Each section's limit as LimitSections last set it.
    std::array<int, DataSheetSectionCount> m_limits{};
    bool m_destroying = false;
    bool m_leftOutTold = false;
    // Each section's text as it stood before the last change, to find what the user entered.
    std::array<std::string, DataSheetSectionCount> m_previous;
};

// The one window, null when none is open.
extern Cwm_DatabladDlg* DataSheetWindow;

// True while the window is open (state 1).
bool DataSheetWindowOpen();
// The database has shown another record: an open window loads DataSheetText (state 2, then 1).
void ReloadDataSheetDialog();
// Before a store or an export: an open window's sections into DataSheetText (state 3, then 1).
void JoinDataSheetDialog();
