#include "tools/database/kjemik1.h"

#include <algorithm>

#include "tools/calculators/formelin.h"
#include "tools/calculators/shared.h"
#include "tools/database/database_query.h"
#include "tools/database/datablad.h"
#include "tools/database/datasheet.h"
#include "tools/database/datasheet_export.h"
#include "tools/database/kjemik1_ids.h"
#include "tools/database/shared.h"

#include "core/files/files.h"
#include "core/formula/formula.h"
#include "core/records/record_texts.h"
#include "core/text/number_text.h"
#include "framework/service.h"
#include "platform/access/quiet_fields.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/database/database_files.h"

#include <string>

namespace {

namespace Id = KjemikaliedatabaseId;

constexpr size_t FieldReadLimit = 49;        // characters read from a field or a search field
constexpr size_t NumberReadLimit = 37;       // characters a number check reads
constexpr size_t ExportNameReadLimit = 9;    // characters read from the export name
constexpr size_t FormulaTextLimit = 49;      // CurrentChemicalFormula
constexpr int NameListLimit = 32767;         // names the name list takes
constexpr uint8_t DisplayFormulaOption = 3;  // dcalk's option for the shown formula

const char* const MissingSearchData = "Manglende søkedata";
const char* const FieldsTooLong =
    "TEKSTFELTINNHOLD FOR STORT\n\nEtt eller flere tekstfelt\ninneholder for mye tekst.\n"
    "Reduser tekstmengden før lagring!";
const char* const DataSheetQuestions[] = {
    "",
    "RESERVERTE TEGN\n\nLagre, selv om databladets\n'|'-tegn er eller vil bli\nerstattet med "
    "'#'-tegn?",
    "TEKSTOVERSKRIDELSE\n\nLagre, selv om tekst er blitt fjernet\nfra RISIKO/SIKKERHET?",
    "TEKSTOVERSKRIDELSE SAMT BRUK AV RESERVERTE TEGN\n\nLagre, selv om tekst er blitt fjernet fra "
    "databladet og det reserverte\ntegnet '|' erstattes med det lovlige tegnet '#' ?",
};
const char* const ReservedInSearch =
    "FOREKOMST AV RESERVERTE TEGN:\n\nEtt eller flere av søkefeltene\ninneholder reserverte "
    "tegn.\nFjern eller erstatt tegnene (|) og (\\)!";
const char* const SearchTooLong =
    "TEKSTFELTINNHOLD FOR STORT\n\nEtt eller flere søketekstfelt\ninneholder for mye tekst.\n"
    "Du må redusere tekstmengden!";
const char* const FormulaSearchError =
    "FORMELFEIL I FORMELSØKEFELT:\n\nForsøk på å søke etter en ugyldig formel!\nSøking i "
    "kval./kvant.-modus krever korrekt inntastet formel.\nErstatt innholdet i formelsøkefeltet "
    "med gyldig formel!";
const char* const NumberError = "TALLFEIL\n\nVORNAT har registrert feilaktig bruk av tallfelt!";
const char* const ClearQuestion =
    "FJERNING AV INNHOLDET I TEKSTFELTENE\n\nVil du i denne operasjonen også fjerne\n"
    "RISIKO/SIKKERHET tekstfeltinnhold?";
const char* const NameListFull =
    "COMBOBOXINNHOLD FOR STORT\n\nCombobox-tekstlisteoverskridelse\nNye tekstfelt vil bli avvist!";
// The question before a delete, naming the record it deletes; the form's own when it holds a
// record no file holds (no name).
std::string DeleteQuestion(const std::string& name) {
    return "SLETTING AV POST\n\nVil du virkelig slette " +
           (name.find_first_not_of(' ') == std::string::npos ? std::string("denne posten") : "posten " + name) + "?";
}
const char* const ExportNameTooLongText = "TEGNSTRENGOVERSKRIDELSE:\n\nFilnavn kan ikke inneholde mer enn 7 tegn!";
const char* const ExportNameInvalidText =
    "UGYLDIG FILNAVN:\n\nFilnavn kan bare inneholde bokstavene A-Z og a-z,\nsifre, '-' og '_'!";
const char* const ExportFailedText = "FILFEIL\n\nKunne ikke skrive ";

// The pages are written into the data folder, which the desktop hides: the message names the
// page's whole path and offers to open it. Both the message and the desktop get the path as the
// system names it, in any alphabet.
void TellWhereThePagesWent(plat::Window* owner, const std::string& baseName) {
    const std::string page = DiskPath(ExportPagePath(baseName, false));
    const plat::TextWithPath text =
        EnglishTexts() ? plat::TextWithPath{"The data sheet is saved as a web page:\n", page,
                                            "\n\nThe technical data are in " + baseName +
                                                "1.htm in the same folder.\n\nOpen the page in the web browser now?"}
                       : plat::TextWithPath{"Databladet er lagret som nettside:\n", page,
                                            "\n\nDe tekniske dataene står i " + baseName +
                                                "1.htm i samme mappe.\n\nVil du åpne siden i nettleseren nå?"};
    if (ShowMessage(owner, text, plat::MbYesNo | plat::MbIconInformation) != plat::ResultYes) return;
    // Without a program to open it (no xdg-open), or when the one started finds no web browser,
    // the desktop only writes to the log: the user is told here.
    const plat::TextWithPath failed =
        EnglishTexts() ? plat::TextWithPath{"The page could not be opened in the web browser:\n", page,
                                            "\n\nOpen it from the web browser or the file manager."}
                       : plat::TextWithPath{"Siden kunne ikke åpnes i nettleseren:\n", page,
                                            "\n\nÅpne den fra nettleseren eller filbehandleren."};
    auto tell = [failed](plat::Window* window) { ShowMessage(window, failed, plat::MbOk | plat::MbIconExclamation); };
    if (!plat::openFile(page, owner, tell)) tell(owner);
}

// A store with no database to go into.
std::string NoDatabaseNamedText(const std::string& listPath) {
    return "INGEN DATABASE\n\nListefilen " + listPath + " nevner ingen databasefil.\nIngenting er lagret.";
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Why the list file or a database was not read, as the file messages tell it: a file the list
// names that does not exist could not be read either.
FileStatus NotReadStatus(const DatabaseCommandResult& result) {
    return result.fileStatus == FileMissing ? FileReadError : result.fileStatus;
}
std::uint64_t SizeLimitOf(const DatabaseCommandResult& result) {
    return result.status == DatabaseListMissing ? DataFileSizeLimit : DatabaseFileSizeLimit;
}
bool FileNotRead(const DatabaseCommandResult& result) {
    return result.status == DatabaseListMissing || result.status == DatabaseFileUnreadable;
}

// dcalk on a formula text as the dialog shows it (messages on): the formula mass, or not above
// 0 with the message in FormulaMessageBuffer.
float EvaluateFormula(std::string formula, FormulaComposition& composition) {
    int32_t kind = 0;
    float charge = 0.0f, second = 0.0f;
    return dcalk(composition.counts, FormulaNormalMode, formula, composition.isotopeFlags, 0, DisplayFormulaOption,
                 kind, charge, second);
}

// A settings value as the dialog takes it: inside first..last, else the fallback.
int WithinOr(int value, int first, int last, int fallback) {
    return value >= first && value <= last ? value : fallback;
}

// The names for screen readers of the fields no label before them names whole (the number
// searches, the pairs of a qualifier and a value under one label, the two temperatures, the
// export name) and of the buttons whose texts are arrows. The number searches' values are named
// with their units as the properties are chosen (SearchValueName). The window is Norwegian in
// both languages, and so are its names.
const ControlName ControlNames[] = {
    {Id::Property1, "Tallsøk 1: egenskap"},
    {Id::Property2, "Tallsøk 2: egenskap"},
    {Id::FileTitle, "Database"},
    {Id::DensityQualifier, "Tetthet: tilleggstegn"},
    {Id::Density, "Tetthet (kg/dm³)"},
    {Id::VapourDensityQualifier, "Tetthet (luft=1): tilleggstegn"},
    {Id::VapourDensity, "Tetthet (luft=1)"},
    {Id::MeltingPointQualifier, "Smeltepunkt: tilleggstegn"},
    {Id::MeltingPoint, "Smeltepunkt (°C)"},
    {Id::BoilingPointQualifier, "Kokepunkt: tilleggstegn"},
    {Id::BoilingPoint, "Kokepunkt (°C)"},
    {Id::VapourPressureQualifier, "Damptrykk: tilleggstegn"},
    {Id::VapourPressure, "Damptrykk (kPa)"},
    {Id::FlashPointQualifier, "Flammepunkt: tilleggstegn"},
    {Id::FlashPoint, "Flammepunkt (°C)"},
    {Id::SolubilityTemperature, "Løselighet (vann): temp. °C"},
    {Id::PermittivityTemperature, "Rel. permittivitet: temp. °C"},
    {Id::ToxicityValue, "Giftighet: verdi"},
    {Id::ToxicityMethod, "Giftighet: metode"},
    {Id::ExposureLimit, "Adm.norm: verdi"},
    {Id::ExposureLimitUnit, "Adm.norm: enhet"},
    {Id::ThresholdLimit, "TLV: verdi"},
    {Id::ThresholdLimitUnit, "TLV: enhet"},
    {Id::ExportName, "Navn på htm-filen (.htm)"},
    {Id::Continue, "Søk videre"},
    {Id::First, "Første post"},
    {Id::Previous, "Forrige post"},
    {Id::Next, "Neste post"},
    {Id::Last, "Siste post"},
    {Id::PreviousFile, "Forrige fil"},
    {Id::NextFile, "Neste fil"}};

// The name of number search n's value field, with the unit the property is searched in.
std::string SearchValueName(int n, const char* unit) {
    std::string name = "Tallsøk " + std::to_string(n) + ": verdi";
    return *unit ? name + " " + unit : name;
}

}  // namespace

std::vector<ControlRow> Cwm_KjemikaliedatabaseBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {
        Bind(m_SearchName, Id::SearchName, WhiteInputField()),
        Bind(m_SearchCas, Id::SearchCas, WhiteInputField()),
        Bind(m_SearchLabel, Id::SearchLabel, WhiteInputField()),
        Bind(m_SearchFormula, Id::SearchFormula, ComputedInputField()),
        Bind(m_Property1, Id::Property1, WhiteInputField()),
        Bind(m_SearchValue1, Id::SearchValue1, ComputedInputField()),
        Bind(m_Unit1, Id::Unit1, GreyField()),
        Bind(m_Property2, Id::Property2, WhiteInputField()),
        Bind(m_SearchValue2, Id::SearchValue2, ComputedInputField()),
        Bind(m_Unit2, Id::Unit2, GreyField()),
        Bind(m_Tolerance, Id::Tolerance, ComputedInputField()),
        Bind(m_FormulaModes[0], Id::FormulaNormal, GreyField()),
        Bind(m_FormulaModes[1], Id::FormulaStoichiometric, GreyField()),
        Bind(m_FormulaModes[2], Id::FormulaQuality, GreyField()),
        Bind(m_WholeNames, Id::WholeNames, GreyField()),
        Bind(m_AutoFormulaMass, Id::AutoFormulaMass, GreyField()),
        Bind(m_SaveAfter, Id::SaveAfter, GreyField()),
        Bind(m_DeleteWarning, Id::DeleteWarning, GreyField()),
        Bind(m_FileTitle, Id::FileTitle, GreyField()),
        Style({Id::Logo}, PictureButton("VRNTLOGO")),
        Bind(m_RecordNumber, Id::RecordNumber, GreyField()),
        Bind(m_NumberInFile, Id::NumberInFile, GreyField()),
        Bind(m_Messages, Id::Messages, GreyField()),
        Style(IdRange(Id::FirstLabel, Id::LastLabel), GreyField()),
    };
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    for (size_t i = 0; i < fields.size() && i < m_Fields.size(); ++i)
        rows.push_back(Bind(m_Fields[i], fields[i].control, WhiteInputField()));
    rows.push_back(Bind(m_HasDataSheet, Id::HasDataSheet, GreyField()));
    rows.push_back(Bind(m_ExportName, Id::ExportName, WhiteInputField()));
    return rows;
}

Cwm_KjemikaliedatabaseDlg::Cwm_KjemikaliedatabaseDlg(const char* name, plat::Window* parent)
    : Cwm_KjemikaliedatabaseBaseDlg(name, parent) {
    using plat::Notify;
    on(Id::Search, Notify::Clicked, [this] { OnSearch(DatabaseStepSearch); });
    on(Id::Continue, Notify::Clicked, [this] { OnSearch(DatabaseStepContinue); });
    on(Id::RunCommand, Notify::Clicked, [this] { ExecuteDatabaseCommand(); });
    on(Id::First, Notify::Clicked, [this] { OnStep(DatabaseStepFirst); });
    on(Id::Next, Notify::Clicked, [this] { OnStep(DatabaseStepNext); });
    on(Id::Previous, Notify::Clicked, [this] { OnStep(DatabaseStepPrevious); });
    on(Id::Last, Notify::Clicked, [this] { OnStep(DatabaseStepLast); });
    on(Id::NextFile, Notify::Clicked, [this] { OnStep(DatabaseStepNextFile); });
    on(Id::PreviousFile, Notify::Clicked, [this] { OnStep(DatabaseStepPreviousFile); });
    for (int mode = 0; mode < 3; ++mode)
        on(Id::FormulaNormal + mode, Notify::Clicked, [this, mode] { OnFormulaMode(mode); });
    for (int id : {Id::WholeNames, Id::AutoFormulaMass, Id::SaveAfter, Id::DeleteWarning})
        on(id, Notify::Clicked, [this, id] { OnOption(id); });
    on(Id::ClearSearch, Notify::Clicked, [this] { OnClearSearch(); });
    on(Id::NewRecord, Notify::Clicked, [this] { OnNewRecord(); });
    on(Id::Save, Notify::Clicked, [this] { OnSave(); });
    on(Id::Overwrite, Notify::Clicked, [this] { OnOverwrite(); });
    on(Id::Delete, Notify::Clicked, [this] { OnDelete(); });
    on(Id::Export, Notify::Clicked, [this] { OnExport(); });
    on(Id::DataSheet, Notify::Clicked, [this] { OnDataSheet(); });
    on(Id::FormulaInfo, Notify::Clicked, [this] { OnFormulaInfo(); });
    for (int id : {Id::Property1, Id::Property2}) {
        on(id, Notify::SetFocus, [this] { OnPropertyLists(); });
        on(id, Notify::SelChange, [this] { OnPropertyLists(); });
    }
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    for (size_t i = 0; i < fields.size() && i < m_Fields.size(); ++i)
        on(fields[i].control, Notify::EditChange, [this, i] { OnFieldChange(i); });
    on(Id::Formula, Notify::KillFocus, [this] { OnFormulaCheck(); });
    for (int id : Id::NumberFields) on(id, Notify::KillFocus, [this, id] { OnNumberCheck(id); });
}

int Cwm_KjemikaliedatabaseDlg::InitDialogData() {
    FillNameList();
    if (DatabasePropertyIndex1 == 0) DatabasePropertyIndex1 = 1;
    if (DatabasePropertyIndex2 == 0) DatabasePropertyIndex2 = 2;
    FillPropertyLists();
    m_Tolerance.setText(FormatNumber("%f", DatabaseSearchTolerance));
    m_ExportName.setText("compund");
    // Typing stops at what a record's field holds, so the field shows what its save takes.
    for (CUserEdit& field : m_Fields) field.limitText(static_cast<int>(FieldLengthLimit));

    DatabaseFormulaSearchMode = WithinOr(DatabaseFormulaSearchMode, 0, 2, 0);
    plat::checkRadioButton(*this, Id::FormulaNormal, Id::FormulaQuality, Id::FormulaNormal + DatabaseFormulaSearchMode);
    DatabaseWholeNameSearch = WithinOr(DatabaseWholeNameSearch, 0, 1, 0);
    m_WholeNames.setCheck(DatabaseWholeNameSearch);
    DatabaseAutoFormulaMass = static_cast<uint8_t>(WithinOr(DatabaseAutoFormulaMass, 0, 1, 1));
    m_AutoFormulaMass.setCheck(DatabaseAutoFormulaMass);
    DatabaseSaveAfterRecord = static_cast<uint8_t>(WithinOr(DatabaseSaveAfterRecord, 0, 1, 1));
    m_SaveAfter.setCheck(DatabaseSaveAfterRecord);
    DatabaseDeleteWarningOff = WithinOr(DatabaseDeleteWarningOff, 0, 1, 0);
    m_DeleteWarning.setCheck(DatabaseDeleteWarningOff == 0 ? 1 : 0);

    // The state of the windows beside the database, and the walk from the start: the first
    // command shows the first record. The plain search compares line 2 while the dialog runs.
    DataSheetWindowState = DataSheetClosed;
    FormulaInfoActive = 0;
    CurrentChemicalFormula.clear();
    DatabaseSearchDefault = FieldIndexLine;
    FormulaMessageBuffer.clear();
    PrepareDatabaseStep(DatabaseStepOpen);
    DataSheetWarning = DataSheetClean;
    QuickEditTransfer.pending = 0;
    SetControlNames(*this, ControlNames);
    ExecuteDatabaseCommand();
    return 1;
}

bool Cwm_KjemikaliedatabaseDlg::ExecuteDatabaseCommand() {
    const plat::WaitCursor wait;
    // The record shown is told once, by the notice its name field and places give (they are
    // results); its fields, set at once, would flood a screen reader, which then drops the notice.
    const plat::QuietFieldTexts quiet(*this);
    bool stored = true;
    bool keepTyped = false;
    bool layChanges = false;
    DatabaseRecordForm typed, shown;
    std::array<ShownFieldText, 40> shownFields;
    LoadedDatabaseRecordValues madeFrom;
    const bool typedNew = m_newRecord;
    const int operation = StoreOperation;
    if (operation > StoreNone) {
        // A save or an overwrite refused for a file changed behind the dialog keeps the typing.
        const bool keepsTyping = operation == StoreSave || operation == StoreOverwrite;
        if (keepsTyping) {
            typed = Typed();
            shown = m_shown;
            shownFields = m_shownFields;
            madeFrom = LoadedDatabaseRecord;
        }
        const StoreOutcome outcome = StoreFields();
        if (operation == StoreCopyFields) return true;
        if (outcome == StoreOutcome::Refused) {
            DatabaseBrowseState.restartPending = 0;
            return false;
        }
        if (outcome == StoreOutcome::Deleted) {
            // The form stays as it was; it holds a record no file holds, which Save stores anew.
            FillNameList();
            m_newRecord = true;
            DatabaseBrowseState.restartPending = 0;
            return false;
        }
        if (outcome == StoreOutcome::ReadAgain) {
            // The file changed behind the dialog: its names and the record as they now are.
            FillNameList();
            stored = false;
            keepTyped = keepsTyping;
            // An overwrite of the record shown keeps what the user changed in it, and the record
            // as the file now holds it around that; a save, or a new record, is kept whole.
            layChanges = operation == StoreOverwrite && !typedNew;
        }
    }
    if (!SearchAndShow()) return false;
    // The record read again lies under what was typed.
    if (keepTyped) {
        ShowForm(layChanges ? LayTypedChangesOver(shown, typed, m_shown) : typed);
        m_newRecord = typedNew;
        if (operation == StoreSave) {
            // Only the walk moved (the list no longer names the database): the form is still
            // the one made from the record shown before, now a record no file holds, which Save
            // stores beside the record the walk stands at. That record was never shown, so no
            // overwrite or delete may take the form for it.
            m_shown = shown;
            m_shownFields = shownFields;
            LoadedDatabaseRecord = madeFrom;
            m_newRecord = true;
        }
        // A data sheet that no longer fits is asked about before the next store, as the data
        // sheet window's is.
        if ((JoinDataSheetSections(SplitDataSheetSections(DataSheetText)).warning & DataSheetTextLeftOut) != 0)
            DataSheetWarning |= DataSheetTextLeftOut;
    }

    // The windows beside the database follow the record shown.
    CurrentChemicalFormula = Field(Id::Formula).text(FormulaTextLimit);
    if (FormulaInfoActive == 1 && FormulaInfoWindow) FormulaInfoWindow->ShowFormulaInfo();
    if (DataSheetWindowState == DataSheetOpen) ReloadDataSheetDialog();
    DatabaseBrowseState.restartPending = 0;
    return stored;
}

Cwm_KjemikaliedatabaseDlg::StoreOutcome Cwm_KjemikaliedatabaseDlg::StoreFields() {
    auto& record = ChemicalRecord.fields;
    ChemicalRecord.Clear();
    // An overwrite keeps the lines of the record that no field of the dialog shows, and the
    // export shows them (the vapour pressure's temperature).
    if (StoreOperation == StoreOverwrite || StoreOperation == StoreCopyFields) record = m_shown.fields;
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    bool tooLong = false;
    for (size_t i = 0; i < fields.size(); ++i) {
        record[fields[i].line] = FieldValue(i);
        if (record[fields[i].line].size() > FieldLengthLimit) tooLong = true;
    }
    record[FieldEnvironmentCode] = HazardSymbolCodes.environment;
    record[FieldHealthCode] = HazardSymbolCodes.health;
    record[FieldFireCode] = HazardSymbolCodes.fire;

    const int operation = StoreOperation;
    bool go = true;
    if (StoreOperation != StoreDelete) {
        if (tooLong) {
            ShowMessage(this, FieldsTooLong);
            go = false;
        } else if (DataSheetWarning >= DataSheetBarReplaced && DataSheetWarning <= DataSheetBoth) {
            go = ShowMessage(this, DataSheetQuestions[DataSheetWarning], plat::MbYesNo) == plat::ResultYes;
            DataSheetWarning = DataSheetClean;
        }
    }
    if (StoreOperation == StoreCopyFields) {
        StoreOperation = StoreNone;
        return go ? StoreOutcome::Done : StoreOutcome::Refused;
    }
    if (!go) {
        StoreOperation = StoreNone;
        return StoreOutcome::Refused;
    }
    const DatabaseCommandResult result = ExecuteDatabaseStore();
    if (result.stored) return StoreOutcome::Done;
    // The file is as it was.
    switch (result.status) {
    case DatabaseStoreRecordChanged:
    case DatabaseStoreNoRecord:
        // A save or an overwrite keeps what was typed over the record read again, so that the
        // next one stores it; a delete shows the record it would now delete.
        ShowMessage(this, operation == StoreDelete ? RecordChangedText(LanguageNorwegian, result.path)
                                                   : RecordChangedTypingKeptText(LanguageNorwegian, result.path));
        return StoreOutcome::ReadAgain;
    case DatabaseStoreRecordDeleted:
        ShowMessage(this, operation == StoreDelete ? RecordDeletedBeforeDeleteText(LanguageNorwegian, result.path)
                                                   : RecordDeletedText(LanguageNorwegian, result.path));
        return StoreOutcome::Deleted;
    case DatabaseListMissing:
    case DatabaseFileUnreadable:
        ShowMessage(this,
                    FileReadErrorText(LanguageNorwegian, result.path, NotReadStatus(result), SizeLimitOf(result)) +
                        NothingChangedText(LanguageNorwegian));
        break;
    case DatabaseListNamesNone: ShowMessage(this, NoDatabaseNamedText(result.path)); break;
    default: ShowMessage(this, FileWriteErrorText(LanguageNorwegian, result.path, result.fileStatus)); break;
    }
    return StoreOutcome::Refused;  // the fields keep what was typed
}

DatabaseRecordForm Cwm_KjemikaliedatabaseDlg::Typed() {
    DatabaseRecordForm form = m_shown;
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    for (size_t i = 0; i < fields.size(); ++i) form.fields[fields[i].line] = FieldValue(i);
    // The open window's own sections: one it left out of DataSheetText for want of room is typed
    // too, and is kept whole.
    form.dataSheet = DataSheetWindowOpen() ? JoinDataSheetSections(DataSheetWindow->Sections()).whole : DataSheetText;
    form.codes = HazardSymbolCodes;
    return form;
}

void Cwm_KjemikaliedatabaseDlg::PutShownFields(const std::array<std::string, RecordSlotCount>& lines) {
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    // Forty fields set at once would flood a screen reader: they are read as the focus reaches them.
    const plat::QuietFieldTexts quiet(*this);
    m_settingFields = true;
    for (size_t i = 0; i < fields.size(); ++i) {
        m_Fields[i].setText(lines[fields[i].line]);
        m_shownFields[i] = {lines[fields[i].line], m_Fields[i].text()};
    }
    m_settingFields = false;
}

void Cwm_KjemikaliedatabaseDlg::OnFieldChange(size_t i) {
    if (m_settingFields) return;
    const std::string text = m_Fields[i].text();
    if (!m_shownFields[i].Typed(text)) return;
    // What the field cannot keep as typed is mapped here, where the user sees it, not at the store.
    std::string said;
    const std::string kept = RecordFieldEntry(text, DatabaseFieldControls()[i].line, LanguageCode, said);
    if (kept != text) {
        int start = 0, end = 0;
        m_Fields[i].getSel(start, end);
        const int moved = static_cast<int>(kept.size()) - static_cast<int>(text.size());
        m_settingFields = true;
        m_Fields[i].setText(kept);
        m_settingFields = false;
        const int caret = std::clamp(end + moved, 0, static_cast<int>(kept.size()));
        m_Fields[i].setSel(caret, caret);
    }
    // Bytes another program wrote that the field could not show are stored as '?' from now on.
    m_shownFields[i].TellUndefinedBytesOnce(text, LanguageCode, said);
    m_Fields[i].showMessage(said);
}

std::string Cwm_KjemikaliedatabaseDlg::FieldValue(size_t i) { return m_shownFields[i].AsStored(m_Fields[i].text()); }

bool Cwm_KjemikaliedatabaseDlg::FieldsTyped() {
    for (size_t i = 0; i < DatabaseFieldControls().size(); ++i)
        if (m_shownFields[i].Typed(m_Fields[i].text())) return true;
    return false;
}

void Cwm_KjemikaliedatabaseDlg::ShowForm(const DatabaseRecordForm& form) {
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    m_settingFields = true;
    for (size_t i = 0; i < fields.size(); ++i) m_Fields[i].setText(form.fields[fields[i].line]);
    m_settingFields = false;
    DataSheetText = form.dataSheet;
    HazardSymbolCodes = form.codes;
    m_HasDataSheet.setCheck(DataSheetHasText(DataSheetText) ? 1 : 0);
}

SearchQueryStatus Cwm_KjemikaliedatabaseDlg::SearchQuery(std::string& commandWord, std::string& argument) {
    const DatabaseSearchFields fields{m_SearchName.text(FieldReadLimit),   m_SearchCas.text(FieldReadLimit),
                                      m_SearchLabel.text(FieldReadLimit),  m_SearchFormula.text(FieldReadLimit),
                                      m_SearchValue1.text(FieldReadLimit), m_SearchValue2.text(FieldReadLimit)};
    const SearchQueryStatus status =
        ComposeDatabaseQuery(fields, DatabaseWholeNameSearch == 1, DatabaseFormulaSearchMode, DatabasePropertyIndex1,
                             DatabasePropertyIndex2, commandWord, argument);
    if (status == SearchQueryReserved) ShowMessage(this, ReservedInSearch);
    else if (status == SearchQueryTooLong) ShowMessage(this, SearchTooLong);
    return status;
}

bool Cwm_KjemikaliedatabaseDlg::SearchAndShow() {
    std::string commandWord = "s", argument;
    if (DatabaseBrowseState.restartPending != 1 && SearchQuery(commandWord, argument) != SearchQueryOk) {
        // No search: no step may wait for the next command.
        DatabaseBrowseState.browseTarget = -1;
        DatabaseBrowseState.fileStepMode = 0;
        DatabaseBrowseState.restartPending = 0;
        return false;
    }
    const DatabaseCommandResult result = ExecuteDatabaseSearch(commandWord, argument);
    if (FileNotRead(result)) TellFileNotRead(result.path, NotReadStatus(result), SizeLimitOf(result));
    if (result.state == QueryInvalidFormula) {
        ShowMessage(this, FormulaSearchError);
        return false;
    }
    m_HasDataSheet.setCheck(DataSheetHasText(DataSheetText) ? 1 : 0);
    ShowRecord();
    // The record shown is no hit: the message says so (before a formula message of the record).
    if (result.startedAgain)
        m_Messages.setText(NoFurtherRecord(LanguageCode, result.foundNone) +
                           (FormulaMessageBuffer.empty() ? "" : " - " + FormulaMessageBuffer));
    return true;
}

void Cwm_KjemikaliedatabaseDlg::ShowRecord() {
    const auto& record = ChemicalRecord.fields;
    // A stored formula that is not valid shows its message.
    FormulaMessageBuffer.clear();
    if (!IsBlank(record[FieldFormula])) EvaluateFormula(record[FieldFormula], ChemicalRecord.composition);
    m_FileTitle.setText(CurrentDatabaseTitle);
    m_Messages.setText(FormulaMessageBuffer);
    const DatabaseBrowseValues& state = DatabaseBrowseState;
    m_RecordNumber.setText(FormatInteger(state.recordsBefore + state.recordInFile));
    m_NumberInFile.setText(FormatInteger(state.recordInFile));
    PutShownFields(record);
    m_newRecord = false;
    HazardSymbolCodes.environment = record[FieldEnvironmentCode].substr(0, 3);
    HazardSymbolCodes.health = record[FieldHealthCode].substr(0, 3);
    HazardSymbolCodes.fire = record[FieldFireCode].substr(0, 3);
    m_shown.fields = record;
    m_shown.dataSheet = DataSheetText;
    m_shown.codes = HazardSymbolCodes;
}

CUserEdit& Cwm_KjemikaliedatabaseDlg::Field(int control) {
    const std::vector<DatabaseFieldControl>& fields = DatabaseFieldControls();
    size_t i = 0;
    while (i + 1 < fields.size() && fields[i].control != control) ++i;
    return m_Fields[i];
}

void Cwm_KjemikaliedatabaseDlg::OnSearch(DatabaseStep step) {
    const DatabaseSearchFields fields{m_SearchName.text(FieldReadLimit),   m_SearchCas.text(FieldReadLimit),
                                      m_SearchLabel.text(FieldReadLimit),  m_SearchFormula.text(FieldReadLimit),
                                      m_SearchValue1.text(FieldReadLimit), m_SearchValue2.text(FieldReadLimit)};
    if (!SearchFieldsHaveData(fields)) {
        m_Messages.setText(MissingSearchData);
        return;
    }
    // A query the fields cannot make is refused before the walk moves.
    std::string commandWord, argument;
    if (SearchQuery(commandWord, argument) != SearchQueryOk) return;
    RunStep(step);
}

void Cwm_KjemikaliedatabaseDlg::OnStep(DatabaseStep step) { RunStep(step); }

void Cwm_KjemikaliedatabaseDlg::RunStep(DatabaseStep step) {
    if (!LeaveRecord(false)) return;
    // A search the engine refuses shows no other record: the walk stays at the record shown.
    const DatabaseBrowseValues before = DatabaseBrowseState;
    PrepareDatabaseStep(step);
    if (!ExecuteDatabaseCommand()) DatabaseBrowseState = before;
}

bool Cwm_KjemikaliedatabaseDlg::LeaveRecord(bool closing, bool wholeRecord) {
    JoinDataSheetDialog();
    // The window's own sections: one left out of DataSheetText for want of room is typed too.
    const DataSheetSections sections =
        DataSheetWindowOpen() ? DataSheetWindow->Sections() : SplitDataSheetSections(DataSheetText);
    const bool fieldsTyped = FieldsTyped();
    if (!fieldsTyped && !DataSheetTyped(m_shown, sections, HazardSymbolCodes)) return true;
    const std::string question = fieldsTyped || closing || wholeRecord ? UnsavedRecordText(LanguageCode, closing)
                                                                       : UnsavedDataSheetText(LanguageCode);
    switch (ShowMessage(this, question, plat::MbYesNoCancel | plat::MbIconQuestion)) {
    case plat::ResultYes: return m_newRecord ? OnSave() : OnOverwrite();
    case plat::ResultNo: return true;
    default: return false;
    }
}

void Cwm_KjemikaliedatabaseDlg::OnCancel() {
    // Asked before the window begins to close; once it is ending (a second Close), it closes.
    if (!isEnding() && !LeaveRecord(true)) return;
    Cwm_KjemikaliedatabaseBaseDlg::OnCancel();
}

void Cwm_KjemikaliedatabaseDlg::OnFormulaMode(int mode) { DatabaseFormulaSearchMode = mode; }

void Cwm_KjemikaliedatabaseDlg::OnOption(int id) {
    switch (id) {
    case Id::WholeNames: DatabaseWholeNameSearch = m_WholeNames.getCheck() == 1 ? 1 : 0; break;
    case Id::AutoFormulaMass: DatabaseAutoFormulaMass = m_AutoFormulaMass.getCheck() == 1 ? 1 : 0; break;
    case Id::SaveAfter: DatabaseSaveAfterRecord = m_SaveAfter.getCheck() == 1 ? 1 : 0; break;
    default:  // the check box shows the warning; the settings line says it is off
        DatabaseDeleteWarningOff = m_DeleteWarning.getCheck() == 1 ? 0 : 1;
        break;
    }
}

void Cwm_KjemikaliedatabaseDlg::OnClearSearch() {
    for (plat::Window* field : std::initializer_list<plat::Window*>{&m_SearchName, &m_SearchCas, &m_SearchLabel,
                                                                    &m_SearchFormula, &m_SearchValue1, &m_SearchValue2})
        field->setText("");
}

void Cwm_KjemikaliedatabaseDlg::OnNewRecord() {
    // Typing into the record shown is asked about as every other leave asks, whatever the
    // delete warning says: the question below only decides what the new record starts with.
    if (!LeaveRecord(false, true)) return;
    int answer = plat::ResultNo;
    if (DatabaseDeleteWarningOff == 0) {
        answer = ShowMessage(this, ClearQuestion, plat::MbYesNoCancel);
        if (answer != plat::ResultYes && answer != plat::ResultNo) return;
    }
    PutShownFields({});
    m_newRecord = true;
    // The new record has none of the old one's lines; its name stays known to the name list.
    const std::string name = m_shown.fields[FieldName];
    m_shown.fields.fill(std::string());
    m_shown.fields[FieldName] = name;
    if (answer == plat::ResultYes) {
        DataSheetText.clear();
        HazardSymbolCodes = HazardSymbolCodeValues();
    }
    // The new record has no data sheet of its own: one carried over from the record before is
    // typed into it, and not dropped by a later leave without a question.
    m_shown.dataSheet.clear();
    m_shown.codes = HazardSymbolCodeValues();
    if (DataSheetWindowState == DataSheetOpen) ReloadDataSheetDialog();
}

bool Cwm_KjemikaliedatabaseDlg::OnSave() {
    JoinDataSheetDialog();
    StoreOperation = StoreSave;
    if (!ExecuteDatabaseCommand()) return false;
    AddName(m_shown.fields[FieldName]);
    return true;
}

bool Cwm_KjemikaliedatabaseDlg::OnOverwrite() {
    JoinDataSheetDialog();
    const std::string old = m_shown.fields[FieldName];
    StoreOperation = StoreOverwrite;
    if (!ExecuteDatabaseCommand()) return false;
    RemoveName(old);
    AddName(m_shown.fields[FieldName]);
    return true;
}

void Cwm_KjemikaliedatabaseDlg::OnDelete() {
    if (DatabaseDeleteWarningOff == 0 &&
        ShowMessage(this, DeleteQuestion(m_newRecord ? std::string() : m_shown.fields[FieldName]), plat::MbYesNo) !=
            plat::ResultYes)
        return;
    if (m_newRecord) {
        // The record on screen is a new one, in no file: deleting it discards the form, and the
        // stored record the walk stands at is shown again. None is deleted from the file.
        DatabaseBrowseValues& state = DatabaseBrowseState;
        state.recordInFile = std::max(0, state.recordInFile - 1);
        state.lastStoreOp = 0;
        state.restartPending = 1;
        ExecuteDatabaseCommand();
        return;
    }
    const std::string old = m_shown.fields[FieldName];
    StoreOperation = StoreDelete;
    if (ExecuteDatabaseCommand()) RemoveName(old);
}

void Cwm_KjemikaliedatabaseDlg::OnExport() {
    const std::string name = m_ExportName.text(ExportNameReadLimit);
    switch (CheckExportName(name)) {
    case ExportNameTooLong: ShowMessage(this, ExportNameTooLongText); return;
    case ExportNameInvalid: ShowMessage(this, ExportNameInvalidText); return;
    default: break;
    }
    JoinDataSheetDialog();
    // The pages show the fields as they stand, stored or not.
    StoreOperation = StoreCopyFields;
    ExecuteDatabaseCommand();
    const plat::WaitCursor wait;
    const ExportResult result = ExportDataSheetHtml(name);
    if (result.status != FileOk) ShowMessage(this, ExportFailedText + result.path + "!");
    else TellWhereThePagesWent(this, name);
}

void Cwm_KjemikaliedatabaseDlg::OnDataSheet() { OpenDataSheetDialog(this); }

void Cwm_KjemikaliedatabaseDlg::OnFormulaInfo() { ShowFormulaInfoDialog(this); }

void Cwm_KjemikaliedatabaseDlg::OnPropertyLists() {
    if (DatabasePropertyIndex1 > 0) {
        const int first = NumberSearchPropertyOf(m_Property1.getText(m_Property1.curSel()));
        const int second = NumberSearchPropertyOf(m_Property2.getText(m_Property2.curSel()));
        if (first > 0) DatabasePropertyIndex1 = first;
        if (second > 0) DatabasePropertyIndex2 = second;
    }
    FillPropertyLists();
}

void Cwm_KjemikaliedatabaseDlg::FillPropertyLists() {
    // Each list offers every property but the one the other list has chosen.
    DatabasePropertyIndex1 = WithinOr(DatabasePropertyIndex1, 1, NumberSearchPropertyCount, 1);
    DatabasePropertyIndex2 = WithinOr(DatabasePropertyIndex2, 1, NumberSearchPropertyCount, 2);
    if (DatabasePropertyIndex2 == DatabasePropertyIndex1) DatabasePropertyIndex2 = DatabasePropertyIndex1 == 1 ? 2 : 1;
    m_Property1.resetContent();
    m_Property2.resetContent();
    for (int i = 1; i <= NumberSearchPropertyCount; ++i) {
        if (i != DatabasePropertyIndex2) m_Property1.addString(NumberSearchPropertyAt(i).entry);
        if (i != DatabasePropertyIndex1) m_Property2.addString(NumberSearchPropertyAt(i).entry);
    }
    const NumberSearchProperty& first = NumberSearchPropertyAt(DatabasePropertyIndex1);
    const NumberSearchProperty& second = NumberSearchPropertyAt(DatabasePropertyIndex2);
    m_Property1.setCurSel(m_Property1.findStringExact(-1, first.entry));
    m_Property2.setCurSel(m_Property2.findStringExact(-1, second.entry));
    m_Unit1.setText(first.unit);
    m_Unit2.setText(second.unit);
    m_SearchValue1.setAccessibleName(SearchValueName(1, first.unit));
    m_SearchValue2.setAccessibleName(SearchValueName(2, second.unit));
}

void Cwm_KjemikaliedatabaseDlg::FillNameList() {
    m_SearchName.resetContent();
    std::vector<std::string> names = CollectRecordNames(LanguageCode);
    if (names.size() > static_cast<size_t>(NameListLimit)) names.resize(NameListLimit);
    // In one go: added one by one, each name walked the sorted list.
    m_SearchName.addStrings(names);
}

void Cwm_KjemikaliedatabaseDlg::AddName(const std::string& name) {
    if (name.empty()) return;
    if (m_SearchName.count() >= NameListLimit || m_SearchName.addString(name) < 0) ShowMessage(this, NameListFull);
}

void Cwm_KjemikaliedatabaseDlg::RemoveName(const std::string& name) {
    const int index = m_SearchName.findStringExact(-1, name);
    if (index >= 0) m_SearchName.deleteString(index);
}

void Cwm_KjemikaliedatabaseDlg::OnFormulaCheck() {
    const std::string formula = Field(Id::Formula).text(FormulaTextLimit);
    CurrentChemicalFormula = formula;
    FormulaMessageBuffer.clear();
    float mass = 0.0f;
    if (!IsBlank(formula)) mass = EvaluateFormula(formula, ChemicalRecord.composition);
    m_Messages.setText(mass > 0 ? std::string() : FormulaMessageBuffer);
    if (DatabaseAutoFormulaMass == 1)
        Field(Id::FormulaMass).setText(mass > 0 ? FormatNumber("%f", mass) : std::string());
    FormulaMessageBuffer.clear();
}

void Cwm_KjemikaliedatabaseDlg::OnNumberCheck(int id) {
    const std::string text = itemText(id, NumberReadLimit);
    std::string token;
    double value = 0;
    const bool valid = ReadDatabaseNumberField(text, token, value);
    if (valid || IsBlank(text)) {
        setItemText(id, token);
        if (valid && id == Id::Tolerance) DatabaseSearchTolerance = static_cast<float>(value);
        return;
    }
    ShowMessage(this, NumberError);
    setItemText(id, id == Id::Tolerance ? FormatNumber("%f", DatabaseSearchTolerance) : std::string());
}

int RunChemicalDatabaseDialog(plat::Window* parent) {
    const int answer = RunModalDialog<Cwm_KjemikaliedatabaseDlg>("KJEMIKALIEDATABASE", parent);
    ReleaseDatabaseFiles();  // the database files are kept only while the dialog is open
    return answer;
}
