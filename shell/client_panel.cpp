#include "shell/client_panel.h"

#include "shell/data_folder.h"
#include "shell/menu_switch.h"

#include "framework/service.h"
#include "platform/windows/app.h"
#include "settings/settings.h"
#include "tools/client_panel_ids.h"
#include "tools/tool_table.h"

#include <string>
#include <vector>

unsigned char AutoStartPending = 1;
int MenuSwitchPending = 0;

namespace {

namespace Id = ClientId;

// The tools with a picture button on the panel, in the tool table's order.
std::vector<const ToolRow*> toolButtons() {
    std::vector<const ToolRow*> rows;
    for (const ToolRow& row : ToolTable())
        if (row.button.id) rows.push_back(&row);
    return rows;
}

// The English labels, in the order they are set. The title, the database label and the FT-NMR
// label keep their texts.
const ControlText EnglishLabels[] = {
    {Id::PeriodicLabel, "   Periodic Table"}, {Id::MolecularLabel, "Molecular Calculator"},
    {Id::BalanceLabel, "       Balance"}, {Id::ThermoLabel, "  Thermochemistry"},
    {Id::SolProductLabel, "  Solubility Product"}, {Id::AcidBaseLabel, " Weak acid/base"},
    {Id::DictionaryLabel, "    Dictionary"}, {Id::ElectroLabel, "Electrochemistry"},
    {Id::SpectroLabel, "Spectroscopy"}, {Id::PlotLabel, "      Curve Fit"},
    {Id::MolViewLabel, "Molecular 3-D Viewer"}, {Id::ConvertLabel, "  Conversions"},
    {Id::GasEqLabel, "Gas Equations"}, {Id::PlotLabel2, "&& Function Plot"},
    {Id::SolChartLabel, " Solubility Chart"}, {Id::CalculatorLabel, "    Calculator"},
    {Id::TernaryLabel, "Ternary Plot"}};

// Each tool button's caption: the label (or the two labels) under it.
const struct {
    int button;
    int label, label2;
} ButtonCaptions[] = {{Id::Periodic, Id::PeriodicLabel, 0},      {Id::Database, Id::DatabaseLabel, 0},
                      {Id::Balance, Id::BalanceLabel, 0},        {Id::Molecular, Id::MolecularLabel, 0},
                      {Id::Thermo, Id::ThermoLabel, 0},          {Id::SolProduct, Id::SolProductLabel, 0},
                      {Id::AcidBase, Id::AcidBaseLabel, 0},      {Id::Dictionary, Id::DictionaryLabel, 0},
                      {Id::Electro, Id::ElectroLabel, 0},        {Id::Spectro, Id::SpectroLabel, 0},
                      {Id::Plot, Id::PlotLabel, Id::PlotLabel2}, {Id::MolView, Id::MolViewLabel, 0},
                      {Id::Convert, Id::ConvertLabel, 0},        {Id::GasEq, Id::GasEqLabel, 0},
                      {Id::Ternary, Id::TernaryLabel, 0},        {Id::Calculator, Id::CalculatorLabel, 0},
                      {Id::SolChart, Id::SolChartLabel, 0},      {Id::FtNmr, Id::FtNmrLabel, 0}};

} // namespace

int StartupToolButton(int startupTool) {
    if (startupTool == 0) return 0;
    for (const ToolRow* row : toolButtons())
        if (row->button.startupTool == startupTool) return row->button.id;
    return 0;
}

Cwm_NONAMEClientBaseDlg::Cwm_NONAMEClientBaseDlg(const char* templateName) : GeneratedDlg(templateName) {
    // Each tool button opens its tool over the panel; the result is not needed.
    for (const ToolRow* row : toolButtons()) {
        auto run = row->run;
        on(row->button.id, plat::Notify::Clicked, [this, run] { run(this); });
    }
}

std::vector<ControlRow> Cwm_NONAMEClientBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {Style({Id::Logo}, ButtonImage("VRNTLOGO", true, DrawStretched)),
                                    Style({Id::Title}, GreyField().withFont(HelvFont(-32, 700)))};
    for (const ToolRow* row : toolButtons()) {
        const ToolPanelButton& b = row->button;
        rows.push_back(b.id == Id::Database ? Bind(m_Database, b.id, PictureButton(b.picture))
                                            : Style({b.id}, PictureButton(b.picture)));
    }
    rows.push_back(Style({Id::PeriodicLabel, Id::DatabaseLabel, Id::MolecularLabel, Id::BalanceLabel, Id::ThermoLabel,
                          Id::SolProductLabel, Id::AcidBaseLabel, Id::DictionaryLabel, Id::ElectroLabel,
                          Id::SpectroLabel, Id::PlotLabel, Id::MolViewLabel, Id::ConvertLabel, Id::GasEqLabel,
                          Id::TernaryLabel, Id::CalculatorLabel, Id::PlotLabel2, Id::SolChartLabel, Id::FtNmrLabel},
                         Label()));
    return rows;
}

int Cwm_NONAMEClientDlg::InitDialogData() {
    StartupTool = 0;
    // A settings file there but not read is told; the program goes on with the defaults in the
    // desktop's language.
    if (const std::string trouble = ReadSettingsAtStart(); !trouble.empty())
        plat::postTask([trouble] { ShowMessage(plat::activeWindow(), trouble); });
    // With a start-up tool the pointer is put over the panel so that its first cursor message
    // comes as soon as the window shows.
    if (StartupTool != 0) plat::setCursorPos(200, 200);
    m_Database.show(true);
    MenuSwitchPending = 1;
    if (EnglishTexts()) SetDialogTexts(*this, nullptr, EnglishLabels);
    // The picture buttons are named by their captions for screen readers (their text is the
    // framework's drawing marker), and the captions label them.
    for (const auto& c : ButtonCaptions) {
        plat::Window* button = item(c.button);
        plat::Window* label = item(c.label);
        plat::Window* label2 = c.label2 ? item(c.label2) : nullptr;
        if (button && label) button->nameFromLabels({label, label2});
    }
    return 1;
}

void Cwm_NONAMEClientDlg::OnSetFocus() {
    if (MenuSwitchPending) {
        // English users get the English menu; every other code is read as Norwegian.
        SwitchMenuByName(this, EnglishTexts() ? "NONAM3" : "NONAME");
        MenuSwitchPending = 0;
    }
    GeneratedDlg::OnSetFocus();
}

void Cwm_NONAMEClientDlg::OnSetCursor() {
    if (AutoStartPending == 1) {
        // Cleared before the tool runs, so that nothing during its modal run opens it again.
        AutoStartPending = 0;
        int id = StartupToolButton(StartupTool);
        if (plat::Window* button = id ? item(id) : nullptr) command(id, plat::Notify::Clicked, button);
    }
    GeneratedDlg::OnSetCursor();
}

Cwm_NONAMEClientDlg* CreateClientPanel(plat::Window* frame) {
    auto* panel = new Cwm_NONAMEClientDlg("CLIENT");
    if (!panel->CreateInFrame(frame)) {
        delete panel;
        ShowStringMessage(plat::activeWindow(), kStringCannotCreateDialog, "CLIENT", plat::MbIconStop);
        return nullptr;
    }
    return panel;
}
