#include "tools/calculators/molekylk.h"

#include "tools/calculators/molcalc.h"
#include "tools/calculators/molclc2.h"
#include "tools/calculators/molekylk_ids.h"
#include "tools/calculators/shared.h"

#include "framework/service.h"
#include "settings/settings.h"

#include <vector>

namespace {

namespace Id = MolekylkalkulatorId;

// "Helv" 11 bold: the labels, fields, buttons and list of the calculator.
plat::FontSpec BoldLabelFont() {
    plat::FontSpec f = LabelFont();
    f.weight = 700;
    return f;
}

const char* const ExampleFormulas[6] = {"H2SO4", "H[2]2SO4", "2gH2SO4", "2mH2SO4", "2gS,H2SO4", "2mS,H2SO4"};

const ControlText EnglishControlTexts[] = {
    {plat::IdCancel, "Close"}, {Id::ExamplesLabel, "Examples:"}, {Id::FormulaLabel, "Formula"},
    {Id::Calculate, "Calculate"}, {Id::ResultLabel, "Calculated values"},
    {Id::TableHeader, "Atom       Mol                                Mass(g)                    Mass(%)"},
    {Id::NamesAndFormulas, "Name and formula"}};

}  // namespace

Cwm_MolekylkalkulatorBaseDlg::Cwm_MolekylkalkulatorBaseDlg(const char* name, plat::Window* parent)
    : GeneratedDlg(name, parent) {
    on(Id::NamesAndFormulas, plat::Notify::Clicked, [this] { OnNamesAndFormulas(); });
}

std::vector<ControlRow> Cwm_MolekylkalkulatorBaseDlg::ControlTable() {
    const plat::FontSpec bold = BoldLabelFont();
    const Look grey = GreyField().withFont(bold);
    return {
        Style({Id::TableHeader, Id::FormulaLabel, Id::ResultLabel, Id::ExamplesLabel}, grey),
        Bind(m_Formula, Id::Formula, ComputedInputField(FormulaSigns).withFont(bold)),
        Bind(m_Result, Id::Result, grey),
        Bind(m_Table, Id::Table, GreyField().withFont(FixedPitchTable())),
        Style({plat::IdOk, plat::IdCancel, Id::Calculate}, Look().withFont(bold)),
        Style(Id::Examples, Look().withFont(bold)),
        Style({Id::NamesAndFormulas}, Look().withFont(bold)),
        Bind(m_Names, Id::Names, Look().withFont(bold)),
    };
}

void Cwm_MolekylkalkulatorBaseDlg::OnNamesAndFormulas() { RunNameFormulaListDialog(this); }

Cwm_MolekylkalkulatorDlg::Cwm_MolekylkalkulatorDlg(const char* name, plat::Window* parent)
    : Cwm_MolekylkalkulatorBaseDlg(name, parent) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { CalculateMolecularFormula(); });
    for (int i = 0; i < 6; ++i) on(Id::FirstExample + i, plat::Notify::Clicked, [this, i] { OnExample(i); });
    on(Id::Names, plat::Notify::SelChange, [this] { OnNameSelChange(); });
    on(Id::Names, plat::Notify::DoubleClicked, [this] { OnNameDblClk(); });
}

int Cwm_MolekylkalkulatorDlg::InitDialogData() {
    DataListChangedFlag = 0;
    // Tab stops that keep the table's four columns on one line of the field, under the header's
    // words: a number shorter than 8 characters is followed by two tabs, a longer one by one, so
    // the two stops of a column lie 7 to 8 characters of the table font apart.
    m_Table.setTabStops({28, 60, 86, 118, 146});
    LoadNames();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - MOLECULAR CALCULATOR", EnglishControlTexts);
    SetExampleButtonNames(*this, Id::FirstExample, 6);
    // For screen readers: the list of named formulas, which no label names.
    m_Names.setAccessibleName(EnglishTexts() ? "Names and formulas" : "Navn og formler");
    return 1;
}

void Cwm_MolekylkalkulatorDlg::LoadNames() {
    m_Names.resetContent();
    std::vector<std::string> names;
    TellFileNotRead(NamedFormulaFile(LanguageCode), LoadFormulaNames(NamedFormulaFile(LanguageCode), names));
    for (const std::string& name : names) m_Names.addString(name);
    if (m_Names.count() > 0) m_Names.setCurSel(0);
}

void Cwm_MolekylkalkulatorDlg::CalculateMolecularFormula() {
    const plat::WaitCursor wait;
    m_Table.setText("");
    std::string result, table;
    CalculateFormulaTexts(m_Formula.text(MolecularFormulaFieldLength), result, table);
    m_Result.setText(result);
    m_Table.setText(table);
}

void Cwm_MolekylkalkulatorDlg::OnExample(int index) { m_Formula.setText(ExampleFormulas[index]); }

void Cwm_MolekylkalkulatorDlg::OnNameSelChange() {
    int sel = m_Names.curSel();
    if (sel < 0) return;
    std::string formula;
    if (FindNamedFormula(NamedFormulaFile(LanguageCode), m_Names.getText(sel), formula)) m_Formula.setText(formula);
}

void Cwm_MolekylkalkulatorDlg::OnNameDblClk() { CalculateMolecularFormula(); }

void Cwm_MolekylkalkulatorDlg::OnActivate(bool active) {
    if (DataListChangedFlag != 0) {
        LoadNames();
        DataListChangedFlag = 0;
    }
    Cwm_MolekylkalkulatorBaseDlg::OnActivate(active);
}

int RunMolecularCalculatorDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_MolekylkalkulatorDlg>("MOLEKYLKALKULATOR", parent);
}
