#include "tools/periodic/periodes.h"

#include "core/elements/elements.h"
#include "settings/settings.h"
#include "tools/periodic/egenskap.h"
#include "tools/periodic/periodes_ids.h"
#include "tools/periodic/persysgr.h"
#include "tools/periodic/property_cells.h"
#include "tools/periodic/shared.h"

namespace {

namespace Id = PeriodesystemetId;

// The radios in member order, with their English captions.
const ControlText RadioTexts[PropertyRadioCount] = {
    {604, "Atomic number"}, {607, "Name"}, {605, "Relative atomic mass  u"}, {606, "Melting point   C"},
    {608, "Boiling point    C"}, {609, "Density   g/cm"}, {610, "Covalent radius   *10     m"},
    {611, "Atomic radius      *10     m"}, {696, "Atomic volume  cm   /mol"},
    {613, "First ionization potential V"}, {614, "Specific heat capacity       Jg   K"},
    {617, "Electrical conductivity  *10   Ohm   cm"}, {618, "Thermal conductivity    Wcm   K"},
    {612, "Electronegativity Pauling"}, {616, "Heat of fusion kJ/mol"}, {615, "Heat of vaporization kJ/mol"},
    {619, "Acid-base properties"}, {623, "Number of stable isotopes"}, {621, "Electron configuration"},
    {622, "Oxidation states"}, {625, "Phase           20   C"}, {620, "Crystal structure"}};

const ControlText EnglishControlTexts[] = {
    {Id::GroupLabel, "Group"}, {Id::LanthanidesLabel, "Lanthanides ->"},
    {Id::ActinidesLabel, "Actinides    ->"}, {Id::Graphics, "Graphics"}, {plat::IdCancel, "Close"}};

// The superscripts each fill puts back.
const ControlText Superscripts[10] = {
    {628, "-10"}, {630, "-10"}, {626, "o"}, {690, "o"}, {691, "o"}, {632, "-1"}, {640, "-1"}, {637, "-1"},
    {635, "6"}, {641, "3"}};

// Where each superscript stands in its radio's caption: after the unit it raises, a degree mark
// before its "C". The captions leave blanks there, narrower in some texts than others.
const TextAnchor SuperscriptPlaces[] = {
    {690, 606, "C", true},     {626, 608, "C", true},     {627, 609, "cm", false},  {628, 610, "*10", false},
    {630, 611, "*10", false},  {641, 696, "cm", false},   {632, 614, "Jg", false},  {634, 614, "K", false},
    {635, 617, "*10", false},  {637, 617, "Ohm", false},  {639, 617, "cm", false},  {640, 618, "Wcm", false},
    {642, 618, "K", false},    {691, 625, "C", true}};

} // namespace

Cwm_PeriodesystemetBaseDlg::Cwm_PeriodesystemetBaseDlg(const char* name, plat::Window* parent)
    : GeneratedDlg(name, parent) {
    for (int z = 1; z <= ElementCount; ++z)
        on(Id::FirstElementButton - 1 + z, plat::Notify::Clicked, [this, z] { OnElementButton(z); });
    on(Id::Graphics, plat::Notify::Clicked, [this] { OnGraphics(); });
}

std::vector<ControlRow> Cwm_PeriodesystemetBaseDlg::ControlTable() {
    std::vector<ControlRow> rows;
    const Look cell = WhiteInputField().withFont(LabelFont());
    for (int i = 0; i < ElementCount; ++i) rows.push_back(Bind(m_Cells[i], Id::FirstCell + i, cell));
    for (int i = 0; i < PropertyRadioCount; ++i) rows.push_back(Bind(m_Radios[i], RadioTexts[i].id, GreyField()));
    rows.push_back(Style(Id::Headings, Label()));
    rows.push_back(Style({Id::LanthanidesLabel, Id::ActinidesLabel}, GreyField()));
    rows.push_back(Style(Id::Superscripts, Superscript()));
    return rows;
}

void Cwm_PeriodesystemetBaseDlg::OnElementButton(int z) {
    SelectedElementZ = z;
    ShowElementPropertiesDialog(this);
}

void Cwm_PeriodesystemetBaseDlg::OnGraphics() { RunPeriodicGraphicsDialog(this); }

Cwm_PeriodesystemetDlg::Cwm_PeriodesystemetDlg(const char* name, plat::Window* parent)
    : Cwm_PeriodesystemetBaseDlg(name, parent) {
    for (const ControlText& r : RadioTexts) on(r.id, plat::Notify::Clicked, [this] { FillPropertyCells(); });
}

int Cwm_PeriodesystemetDlg::InitDialogData() {
    if (EnglishTexts()) {
        SetDialogTexts(*this, "VORNAT - PERIODIC TABLE", RadioTexts);
        SetDialogTexts(*this, nullptr, EnglishControlTexts);
    }
    PlaceAgainstText(*this, SuperscriptPlaces);
    if (!IsPeriodicTablePropertyId(PeriodicTableProperty)) PeriodicTableProperty = Id::AtomicNumberRadio;
    if (CUserButton* radio = Radio(PeriodicTableProperty)) radio->setCheck(1);
    for (int z = 1; z <= ElementCount; ++z) setItemText(Id::FirstElementButton - 1 + z, ElementTable[z - 1].symbol);
    FillPropertyCells();
    return 1;
}

CUserButton* Cwm_PeriodesystemetDlg::Radio(int id) {
    for (CUserButton& radio : m_Radios)
        if (radio.id() == id) return &radio;
    return nullptr;
}

void Cwm_PeriodesystemetDlg::FillPropertyCells() {
    int property = Id::AtomicNumberRadio;
    for (int id : PropertyRadioSearchOrder) {
        CUserButton* radio = Radio(id);
        if (id != Id::AtomicNumberRadio && radio && (radio->getState() & plat::ButtonChecked)) {
            property = id;
            break;
        }
    }
    PeriodicTableProperty = property;
    SetDialogTexts(*this, nullptr, Superscripts);
    for (int z = 1; z <= ElementCount; ++z) m_Cells[z - 1].setText(PropertyCellText(property, z));
}

int RunPeriodicTableDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_PeriodesystemetDlg>("PERIODESYSTEMET", parent);
}
