#include "tools/periodic/egenskap.h"

#include "core/elements/elements.h"
#include "platform/controls.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/units.h"
#include "settings/settings.h"
#include "tools/periodic/egenskap_ids.h"
#include "tools/periodic/element_lists.h"
#include "tools/periodic/element_properties.h"
#include "tools/periodic/shared.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

Cwm_EgenskaperDlg* ElementPropertiesWindow = nullptr;

namespace {

namespace Id = EgenskaperId;

const ControlText EnglishButtonTexts[] = {
    {Id::StableIsotopes, "Stable isotopes"}, {Id::History, "History"},
    {Id::Susceptibility, "Susceptibility"}, {Id::UnstableIsotopes, "Unstable isotopes"},
    {Id::Decay, "Decay"}, {Id::Help, "Help"}, {plat::IdCancel, "Close"}};

Look TableFont() { return GreyField().withFont(FixedPitchTable()); }

// The raised parts of the units: exponents and degree marks.
const int RaisedUnitIds[] = {525, 527, 530, 533, 536, 538, 542, 544, 548, 550, 553, 555, 557};

// Each unit's parts one after the other from the unit's first label, every part placed after the
// measured text before it; a factor after an exponent a little apart, the metre a blank apart.
const TextAnchor UnitPlaces[] = {
    // left column: degrees, g/cm3, *10-10 m, cm3/mol, W cm-1 K-1
    {526, 525, nullptr, false}, {536, 535, nullptr, false}, {533, 532, nullptr, false},
    {534, 533, nullptr, false, 3}, {538, 537, nullptr, false}, {539, 538, nullptr, false},
    {542, 541, nullptr, false}, {543, 542, nullptr, false, 2}, {544, 543, nullptr, false},
    // right column: degrees, *10-10 m, J g-1 K-1, *106 Ohm-1 cm-1
    {528, 527, nullptr, false}, {530, 529, nullptr, false}, {531, 530, nullptr, false, 3},
    {548, 547, nullptr, false}, {549, 548, nullptr, false, 2}, {550, 549, nullptr, false},
    {553, 552, nullptr, false}, {554, 553, nullptr, false, 2}, {555, 554, nullptr, false},
    {556, 555, nullptr, false, 2}, {557, 556, nullptr, false}};

// A stable isotope row gives its values under these headings, in this order (its first value
// stands at the list's left edge, the spin after the mass within the mass's column); a
// susceptibility row uses the first two.
const int TabbedHeadings[] = {Id::Heading2Top, Id::Heading3Top, Id::Heading6Top, Id::Heading5Top,
                              Id::Heading7Top, Id::Heading9Top, Id::Heading8Top};
// The mass text before the spin, padded to 11 characters.
constexpr const char* PaddedMass = "100.905580 ";

// The list's tab stops at the left edges of those headings, in dialog units from the list's own;
// the mass's stop as far in as the spin after it needs to begin under the spin's heading.
std::vector<int> ListTabStops(const plat::Window& list) {
    std::vector<int> stops;
    const plat::DialogTemplate* dialog = plat::findDialogTemplate("EGENSKAPER");
    if (!dialog) return stops;
    auto left = [dialog](int id) {
        for (const plat::ControlTemplate& c : dialog->controls)
            if (c.id == id) return c.x;
        return 0;
    };
    for (int id : TabbedHeadings) stops.push_back(left(id) - left(Id::List));
    const int massUnits = (list.textExtent(PaddedMass).cx * 4 + plat::DluPixelsX - 1) / plat::DluPixelsX;
    stops[1] = std::max(stops[1], left(Id::Heading4Top) - massUnits - left(Id::List));
    return stops;
}

std::vector<int> UnraisedLabelIds() {
    std::vector<int> ids;
    for (int id : IdRange(EgenskaperId::FirstLabel, EgenskaperId::LastLabel))
        if (std::find(std::begin(RaisedUnitIds), std::end(RaisedUnitIds), id) == std::end(RaisedUnitIds))
            ids.push_back(id);
    return ids;
}

}  // namespace

Cwm_EgenskaperBaseDlg::~Cwm_EgenskaperBaseDlg() {
    if (ElementPropertiesWindow == this) ElementPropertiesWindow = nullptr;
}

bool Cwm_EgenskaperBaseDlg::Create(const char* templateName, plat::Window* parent) {
    return CSimModelessDlg::Create(templateName, parent);
}

std::vector<ControlRow> Cwm_EgenskaperBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {
        Style(IdRange(Id::FirstField, Id::LastField), GreyField()),
        Style(ListHeadingIds, GreyField()),
        Style({Id::FocusField}, GreyField()),
        Style({Id::Spare}, TableFont()),
        Style({Id::AcidBaseLabel}, GreyField()),
        Style(UnraisedLabelIds(), GreyField()),
        Style(RaisedUnitIds, Superscript()),
        Style({Id::LeftBracket, Id::RightBracket}, GreyField()),
    };
    for (int i = 0; i < 5; ++i) rows.push_back(Bind(m_ModeRadios[i], Id::FirstModeRadio + i, GreyField()));
    rows.push_back(Style({Id::ListFrame}, WhiteInputField()));
    rows.push_back(Style({Id::MuSign}, PictureButton("MU_TEGN")));
    rows.push_back(Bind(m_List, Id::List, TableFont()));
    return rows;
}

Cwm_EgenskaperDlg::Cwm_EgenskaperDlg() {
    on(Id::StableIsotopes, plat::Notify::Clicked, [this] { OnStableIsotopes(); });
    on(Id::History, plat::Notify::Clicked, [this] { OnHistory(); });
    on(Id::Susceptibility, plat::Notify::Clicked, [this] { OnSusceptibility(); });
    on(Id::UnstableIsotopes, plat::Notify::Clicked, [this] { OnUnstableIsotopes(); });
    on(Id::Decay, plat::Notify::Clicked, [this] { OnDecay(); });
    on(Id::Help, plat::Notify::Clicked, [this] { OnHelp(); });
}

int Cwm_EgenskaperDlg::InitDialogData() {
    PlaceAgainstText(*this, UnitPlaces);
    m_List.setTabStops(ListTabStops(m_List));
    return 1;
}

void Cwm_EgenskaperDlg::ShowElementProperties() {
    m_List.resetContent();

    const int language = LanguageCode;
    if (language == LanguageEnglish) {
        SetDialogTexts(*this, "VORNAT - PERIODIC TABLE - PROPERTIES", EnglishButtonTexts);
        for (const ElementPropertyField& f : ElementPropertyFields) setItemText(f.labelId, f.englishLabel);
    }

    const int mode = ElementListMode;
    if (mode >= ListModeStableIsotopes && mode <= ListModeDecay)
        plat::checkRadioButton(*this, Id::FirstModeRadio, Id::LastModeRadio, Id::FirstModeRadio + mode);
    else
        for (CUserButton& radio : m_ModeRadios) radio.setCheck(0);

    const int z = SelectedElementZ;
    if (z <= 0 || z > ElementCount) return;

    for (const ElementPropertyField& f : ElementPropertyFields) setItemText(f.id, ElementFieldText(f.id, z, language));

    for (int id : ListHeadingIds) setItemText(id, "");
    for (const ListHeading& h : ListHeadings(mode, language)) setItemText(h.id, h.text);
    for (const std::string& row : ListRows(mode, z)) m_List.addString(row);
}

void Cwm_EgenskaperDlg::OnStableIsotopes() {
    ElementListMode = ListModeStableIsotopes;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnHistory() {
    ElementListMode = ListModeHistory;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnSusceptibility() {
    ElementListMode = ListModeSusceptibility;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnUnstableIsotopes() {
    ElementListMode = ListModeUnstableIsotopes;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnDecay() {
    ElementListMode = ListModeDecay;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnHelp() {
    const char* legend = NorwegianTexts() ? ElementListLegendNorwegian : ElementListLegendEnglish;
    plat::messageBox(this, legend, ElementListLegendCaption, plat::MbOk);
}

Cwm_EgenskaperDlg* ShowElementPropertiesDialog(plat::Window* parent) {
    Cwm_EgenskaperDlg* window = ShowModelessDialog(ElementPropertiesWindow, "EGENSKAPER", parent);
    if (window) window->ShowElementProperties();
    return window;
}
