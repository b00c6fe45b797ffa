#include "tools/equilibria/redoks.h"

#include "tools/calculators/shared.h"
#include "tools/equilibria/electrochemistry.h"
#include "tools/equilibria/redoks_ids.h"
#include "tools/equilibria/redoxdat.h"

#include "core/records/records.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <string>

namespace {

namespace Id = RedoksId;

// The bits of HalfCellTurnFlags: reverse what list 1 (2) puts into its fields.
constexpr int TurnFirstBit = 1, TurnSecondBit = 2;
constexpr const char* RoomTemperature = "298.15";

// The examples: half reaction 1 and 2, their potentials and -n; nothing more is filled.
struct Example {
    const char *half1, *half2, *potential1, *potential2, *minusN;
};
const Example Examples[] = {
    {"Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "", ""},
    {"H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", ""},
    {"Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "1.09", "-0.34", "-2"},
    {"Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-0.77", "1.23", "-4"},
};

// The names for screen readers of the fields no label before them names (the equations' units
// stand right of them) and of the controls that come in pairs.
const ControlName ControlNames[] = {
    {Id::List1, "Halvcellereaksjoner, liste 1", "Half cell reactions, list 1"},
    {Id::List2, "Halvcellereaksjoner, liste 2", "Half cell reactions, list 2"},
    {Id::TurnBySelection1, "Snu ligning ved valg, liste 1", "Turn equation by selection, list 1"},
    {Id::TurnBySelection2, "Snu ligning ved valg, liste 2", "Turn equation by selection, list 2"},
    {Id::Half1, "Halvcellereaksjon 1", "Half cell reaction 1"},
    {Id::Potential1, "Standard reduksjonspotensial 1 (V)", "Standard reduction potential 1 (V)"},
    {Id::Reverse1, "Snu halvcellereaksjon 1", "Turn half cell reaction 1"},
    {Id::Half2, "Halvcellereaksjon 2", "Half cell reaction 2"},
    {Id::Potential2, "Standard reduksjonspotensial 2 (V)", "Standard reduction potential 2 (V)"},
    {Id::Reverse2, "Snu halvcellereaksjon 2", "Turn half cell reaction 2"},
    {Id::CellReaction, "Cellereaksjon", "Cell reaction"},
    {Id::CellPotential, "Cellepotensial (V)", "Cell potential (V)"},
    {Id::WaterOption, "Vann: H+ + OH- (H3O+ + OH-)", "Water: H+ + OH- (H3O+ + OH-)"},
    {Id::MinusN, "Antall elektroner n (mol)", "Number of electrons n (mol)"},
    {Id::RelationPotential, "Potensial E (V)", "Potential E (V)"},
    {Id::SolveFreeEnergy, "Beregn delta G", "Calculate delta G"},
    {Id::FreeEnergy, "Delta G (J)", "Delta G (J)"},
    {Id::Temperature, "Temperatur T (K)", "Temperature T (K)"},
    {Id::LnK, "ln K", "ln K"},
    {Id::SolveLnK, "Beregn minus delta G", "Calculate minus delta G"},
    {Id::MinusFreeEnergy, "Minus delta G (J)", "Minus delta G (J)"},
    {Id::FreeEnergyDelta, "Delta", "Delta"},
    {Id::MinusFreeEnergyDelta, "Delta", "Delta"},
    {Id::K, "Likevektskonstant K", "Equilibrium constant K"}};

const ControlText EnglishControlTexts[] = {{Id::TurnBySelection1, "Turn eq. by selection"},
                                           {Id::TurnBySelection2, "Turn eq. by selection"},
                                           {Id::Reverse1, "Turn"},
                                           {Id::Reverse2, "Turn"},
                                           {Id::Calculate, "Calculate"},
                                           {Id::HalfCellGroup, "Half cell reactions"},
                                           {Id::ExamplesLabel, "Examples:"},
                                           {Id::EraseText, "Erase text"},
                                           {Id::BalanceGroup, "Balance-Options"},
                                           {Id::RemoveMultiple, "Remove mult.species"},
                                           {Id::WaterGroup, "Water"},
                                           {Id::SolveFreeEnergy, "Calculate-->"},
                                           {Id::SolveLnK, "Calculate-->"},
                                           {Id::ElectrochemicalData, "Electrochemical data"},
                                           {plat::IdCancel, "Close"}};

}  // namespace

Cwm_REDOKSBaseDlg::Cwm_REDOKSBaseDlg(const char* name, plat::Window* parent) : GeneratedDlg(name, parent) {
    on(Id::ElectrochemicalData, plat::Notify::Clicked, [this] { OnElectrochemicalData(); });
}

std::vector<ControlRow> Cwm_REDOKSBaseDlg::ControlTable() {
    return {
        Bind(m_TurnBySelection1, Id::TurnBySelection1, GreyField()),
        Bind(m_TurnBySelection2, Id::TurnBySelection2, GreyField()),
        Bind(m_List1, Id::List1, WhiteInputField()),
        Bind(m_List2, Id::List2, WhiteInputField()),
        Bind(m_Half1, Id::Half1, ComputedInputField(EquationSigns)),
        Bind(m_Potential1, Id::Potential1, ComputedInputField()),
        Bind(m_Half2, Id::Half2, ComputedInputField(EquationSigns)),
        Bind(m_Potential2, Id::Potential2, ComputedInputField()),
        Bind(m_CellReaction, Id::CellReaction, GreyField()),
        Bind(m_CellPotential, Id::CellPotential, GreyField()),
        Bind(m_RemoveMultiple, Id::RemoveMultiple, GreyField()),
        Bind(m_WaterOption, Id::WaterOption, GreyField()),
        Bind(m_MinusN, Id::MinusN, ComputedInputField()),
        Bind(m_RelationPotential, Id::RelationPotential, ComputedInputField()),
        Bind(m_FreeEnergy, Id::FreeEnergy, ComputedInputField()),
        Bind(m_Temperature, Id::Temperature, ComputedInputField()),
        Bind(m_LnK, Id::LnK, ComputedInputField()),
        Bind(m_MinusFreeEnergy, Id::MinusFreeEnergy, ComputedInputField()),
        Bind(m_K, Id::K, GreyField()),
        Style({Id::FreeEnergyDelta, Id::MinusFreeEnergyDelta}, ButtonImage("DELTA", true, DrawStretched)),
        Style({Id::HalfCellGroup, Id::ExamplesLabel, Id::BalanceGroup, Id::WaterGroup}, GreyField()),
        Style(IdRange(Id::FirstLabel, Id::LastLabel), GreyField()),
        Style(Id::Spares, WhiteInputField()),
    };
}

void Cwm_REDOKSBaseDlg::OnElectrochemicalData() { RunRedoxDataDialog(this); }

Cwm_REDOKSDlg::Cwm_REDOKSDlg(const char* name, plat::Window* parent) : Cwm_REDOKSBaseDlg(name, parent) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { CombineHalfCells(); });
    on(Id::List1, plat::Notify::DoubleClicked, [this] { CombineHalfCells(); });
    on(Id::List2, plat::Notify::DoubleClicked, [this] { CombineHalfCells(); });
    on(Id::List1, plat::Notify::SelChange, [this] { ShowSelectedHalfCell(1); });
    on(Id::List2, plat::Notify::SelChange, [this] { ShowSelectedHalfCell(2); });
    on(Id::Reverse1, plat::Notify::Clicked, [this] { ReverseHalfReaction(1); });
    on(Id::Reverse2, plat::Notify::Clicked, [this] { ReverseHalfReaction(2); });
    on(Id::TurnBySelection1, plat::Notify::Clicked, [this] { OnTurnBySelection(TurnFirstBit); });
    on(Id::TurnBySelection2, plat::Notify::Clicked, [this] { OnTurnBySelection(TurnSecondBit); });
    on(Id::RemoveMultiple, plat::Notify::Clicked, [this] { OnBalanceOption(RemoveCommonSpeciesOption); });
    on(Id::WaterOption, plat::Notify::Clicked, [this] { OnBalanceOption(MergeWaterIonsOption); });
    on(Id::SolveFreeEnergy, plat::Notify::Clicked, [this] { SolveFreeEnergyFromPotential(); });
    on(Id::SolveLnK, plat::Notify::Clicked, [this] { SolveFreeEnergyFromLnK(); });
    for (int i = 0; i < 4; ++i) on(Id::Examples[i], plat::Notify::Clicked, [this, i] { OnExample(i); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
}

int Cwm_REDOKSDlg::InitDialogData() {
    DataListChangedFlag = 0;
    LoadLists();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - ELECTROCHEMISTRY", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    SetExampleButtonNames(*this, Id::Examples[0], 4);
    m_TurnBySelection1.setCheck(HalfCellTurnFlags == 1 || HalfCellTurnFlags == 3 ? 1 : 0);
    m_TurnBySelection2.setCheck(HalfCellTurnFlags == 2 || HalfCellTurnFlags == 3 ? 1 : 0);
    m_Temperature.setText(RoomTemperature);
    m_RemoveMultiple.setCheck(RedoxBalanceOptions == 1 || RedoxBalanceOptions == 3 ? 1 : 0);
    m_WaterOption.setCheck(RedoxBalanceOptions == 2 || RedoxBalanceOptions == 3 ? 1 : 0);
    return 1;
}

void Cwm_REDOKSDlg::OnActivate(bool active) {
    if (DataListChangedFlag != 0) {
        LoadLists();
        DataListChangedFlag = 0;
    }
    Cwm_REDOKSBaseDlg::OnActivate(active);
}

Cwm_REDOKSDlg::HalfCellControls Cwm_REDOKSDlg::HalfCell(int which) {
    if (which == 1) return {m_List1, m_TurnBySelection1, m_Half1, m_Potential1};
    return {m_List2, m_TurnBySelection2, m_Half2, m_Potential2};
}

void Cwm_REDOKSDlg::LoadLists() {
    std::vector<std::string> keys;
    const FileStatus status = ReadListKeys(RedoxListFormat(), keys);
    TellFileNotRead(RedoxDataFile, status);
    for (CUserListBox* list : {&m_List1, &m_List2}) {
        list->resetContent();
        for (const std::string& key : keys) list->addString(key);
        if (!keys.empty()) list->setCurSel(0);
    }
}

void Cwm_REDOKSDlg::ShowSelectedHalfCell(int which) {
    const HalfCellControls cell = HalfCell(which);
    const int selected = cell.list.curSel();
    if (selected < 0) return;
    Record record;
    if (!FindListRecord(RedoxListFormat(), cell.list.getText(selected), record)) return;
    cell.reaction.setText(RecordField(record, RedoxKeyLine));
    cell.potential.setText(RecordField(record, RedoxPotentialLine));
    if (cell.turnBySelection.getCheck() == 1) ReverseHalfReaction(which);
}

void Cwm_REDOKSDlg::ReverseHalfReaction(int which) {
    const HalfCellControls cell = HalfCell(which);
    std::string reaction = cell.reaction.text(ReverseFieldLimit);
    std::string potential = cell.potential.text(ReverseFieldLimit);
    if (!::ReverseHalfReaction(reaction, potential)) {
        m_CellReaction.setText(ArrowMissingText);
        return;
    }
    cell.reaction.setText(reaction);
    cell.potential.setText(potential);
}

void Cwm_REDOKSDlg::CombineHalfCells() {
    const plat::WaitCursor wait;
    const CellReaction cell =
        ::CombineHalfCells(m_Half1.text(HalfReactionLimit), m_Half2.text(HalfReactionLimit),
                           m_Potential1.text(PotentialLimit), m_Potential2.text(PotentialLimit), RedoxBalanceOptions);
    m_CellReaction.setText(cell.reaction);
    m_CellPotential.setText(cell.potential);
    m_RelationPotential.setText(cell.potential);
    if (cell.potentialError) ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
}

void Cwm_REDOKSDlg::OnTurnBySelection(int bit) { HalfCellTurnFlags = ToggleFlagBit(HalfCellTurnFlags, bit); }

void Cwm_REDOKSDlg::OnBalanceOption(int bit) {
    RedoxBalanceOptions = ToggleFlagBit(RedoxBalanceOptions, bit);
    CombineHalfCells();
}

void Cwm_REDOKSDlg::SolveFreeEnergyFromPotential() {
    const RelationResult result =
        ::SolveFreeEnergyFromPotential(m_RelationPotential.text(RelationFieldLimit), m_MinusN.text(RelationFieldLimit),
                                       m_FreeEnergy.text(RelationFieldLimit));
    CUserEdit* const fields[] = {&m_RelationPotential, &m_MinusN, &m_FreeEnergy};
    if (result.solved >= 0) fields[result.solved]->setText(result.value);
    if (result.error) ShowMessage(this, CalculationErrorText(LanguageCode));
}

void Cwm_REDOKSDlg::SolveFreeEnergyFromLnK() {
    const RelationResult result =
        SolveEquilibriumConstant(m_Temperature.text(RelationFieldLimit), m_MinusFreeEnergy.text(RelationFieldLimit),
                                 m_LnK.text(RelationFieldLimit));
    CUserEdit* const fields[] = {&m_Temperature, &m_MinusFreeEnergy, &m_LnK};
    if (result.solved >= 0) fields[result.solved]->setText(result.value);
    if (!result.k.empty()) m_K.setText(result.k);
    if (result.error) ShowMessage(this, CalculationErrorText(LanguageCode));
}

void Cwm_REDOKSDlg::OnExample(int index) {
    OnEraseText();
    const Example& example = Examples[index];
    m_Half1.setText(example.half1);
    m_Half2.setText(example.half2);
    m_Potential1.setText(example.potential1);
    m_Potential2.setText(example.potential2);
    m_MinusN.setText(example.minusN);
}

void Cwm_REDOKSDlg::OnEraseText() {
    for (CUserEdit* field : {&m_FreeEnergy, &m_MinusN, &m_RelationPotential, &m_MinusFreeEnergy, &m_LnK, &m_K, &m_Half1,
                             &m_Half2, &m_Potential1, &m_Potential2, &m_CellPotential, &m_CellReaction})
        field->setText("");
}

int RunElectrochemistryDialog(plat::Window* parent) { return RunModalDialog<Cwm_REDOKSDlg>("REDOKS", parent); }
