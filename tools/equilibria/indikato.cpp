#include "tools/equilibria/indikato.h"

#include "settings/settings.h"
#include "tools/equilibria/indikato_ids.h"

namespace {

namespace Id = IndikatorerId;

// The pH scale and the ranges read the same in both languages.
const ControlText EnglishControlTexts[] = {
    {Id::FirstName, "Alizarin Yellow R"},   {Id::FirstName + 1, "Ethyl Orange"},     {Id::FirstName + 2, "Litmus"},
    {Id::FirstName + 3, "Phenolphthalein"}, {Id::FirstName + 4, "Bromothymol Blue"}, {Id::FirstName + 5, "Methyl Red"},
    {Id::LastName, "Methyl Orange"},        {Id::Title, "Acid-base indicators"},     {plat::IdCancel, "Close"}};

// The pH scale is one text that spaces its numbers with blanks: at 13 pixels the numbers stand
// within 2 pixels of the picture's ticks, 30 pixels a pH unit.
plat::FontSpec ScaleFont() { return HelvFont(-13, 400); }

}  // namespace

std::vector<ControlRow> Cwm_INDIKATORERBaseDlg::ControlTable() {
    return {Style({Id::Chart}, ButtonImage("INDIKAT1", true, DrawStretched)),
            Style({Id::Scale}, GreyField().withFont(ScaleFont())),
            Style(IdRange(Id::FirstName, Id::LastName), GreyField()),
            Style({Id::Title}, GreyField().withFont(HelvFont(-19, 400))),
            Style(IdRange(Id::FirstRange, Id::LastRange), GreyField())};
}

int Cwm_INDIKATORERDlg::InitDialogData() {
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - INDICATORS", EnglishControlTexts);
    return 1;
}

int RunIndicatorsDialog(plat::Window* parent) { return RunModalDialog<Cwm_INDIKATORERDlg>("INDIKATORER", parent); }
