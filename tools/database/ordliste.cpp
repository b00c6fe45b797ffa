#include "tools/database/ordliste.h"

#include "tools/database/ordliste_ids.h"

#include "core/records/records.h"
#include "settings/settings.h"

#include <string>

namespace {

namespace Id = OrdlisteId;

const char* const EnglishDictionaryFile = "dats\\datfiles\\atomdata\\enoliste.dat";
const char* const NorwegianDictionaryFile = "dats\\datfiles\\atomdata\\nooliste.dat";

// (The hidden label over the explanation names it for screen readers.)
const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"},     {Id::ExplanationLabel, "Contents"},
                                           {Id::WordLabel, "Edit word"},  {Id::ListLabel, "Selection list"},
                                           {Id::EraseText, "Erase text"}, {Id::EditGroup, "Edit list box"},
                                           {Id::AddGroup, "Add word"},    {Id::Before, "Before"},
                                           {Id::After, "After"},          {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"}};

}  // namespace

const char* DictionaryFile() { return EnglishTexts() ? EnglishDictionaryFile : NorwegianDictionaryFile; }

std::vector<ControlRow> Cwm_ORDLISTEBaseDlg::ControlTable() {
    return {
        Bind(m_Word, Id::Word),
        Bind(m_Explanation, Id::Explanation),
        Bind(m_List, Id::List),
        Style({Id::AddGroup, Id::WordLabel, Id::ExplanationLabel, Id::ListLabel, Id::EditGroup}, GreyField()),
    };
}

Cwm_ORDLISTEDlg::Cwm_ORDLISTEDlg(const char* name, plat::Window* parent)
    : Cwm_ORDLISTEBaseDlg(name, parent), m_Records(*this, m_List, DictionaryListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { m_Records.LoadSelectedRecord(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
}

ListEditorSetup Cwm_ORDLISTEDlg::DictionaryListSetup() {
    ListEditorSetup setup;
    setup.file.path = DictionaryFile();
    setup.file.recordLines = DictionaryRecordLines;
    setup.file.keyLine = DictionaryWordLine;
    setup.file.noun = WordNoun;
    setup.file.ending = HighlightBeforeUsing;
    // The last word deleted leaves an empty record, so the file always holds one.
    setup.file.keepEmptyRecord = true;
    setup.keyId = Id::Word;
    setup.keyReadLength = DictionaryWordLimit;
    setup.fields = {{DictionaryExplanationLine, Id::Explanation, DictionaryExplanationLimit, ListFieldKind::MultiLine}};
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.checks = [this] { return BlankLeadingBackslash(); };
    return setup;
}

int Cwm_ORDLISTEDlg::InitDialogData() {
    m_Records.LoadList();
    // Typing stops at what a record stores, so nothing typed is cut off unseen.
    m_Word.limitText(static_cast<int>(DictionaryWordLimit));
    m_Explanation.limitText(static_cast<int>(DictionaryExplanationLimit));
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - DICTIONARY", EnglishControlTexts);
    return 1;
}

bool Cwm_ORDLISTEDlg::BlankLeadingBackslash() {
    std::string text = m_Explanation.text();
    if (IsBackslashLine(text)) {
        text[0] = ' ';
        m_Explanation.setText(text);
    }
    return true;
}

void Cwm_ORDLISTEDlg::OnEraseText() {
    m_Word.setText("");
    m_Explanation.setText("");
}

int RunDictionaryDialog(plat::Window* parent) { return RunModalDialog<Cwm_ORDLISTEDlg>("ORDLISTE", parent); }
