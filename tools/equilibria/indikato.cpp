#include "tools/equilibria/indikato.h"

#include "settings/settings.h"
#include "tools/equilibria/indikato_ids.h"

#include <string>

namespace {

namespace Id = IndikatorerId;

// The pH scale and the ranges read the same in both languages.
const ControlText EnglishControlTexts[] = {
    {Id::FirstName, "Alizarin Yellow R"},   {Id::FirstName + 1, "Ethyl Orange"},     {Id::FirstName + 2, "Litmus"},
    {Id::FirstName + 3, "Phenolphthalein"}, {Id::FirstName + 4, "Bromothymol Blue"}, {Id::FirstName + 5, "Methyl Red"},
    {Id::LastName, "Methyl Orange"},        {Id::Title, "Acid-base indicators"},     {plat::IdCancel, "Close"}};

// What each band shows from below its range to above it, in the labels' order: the picture's
// colours told in words.
struct BandColours {
    const char* norwegian;
    const char* english;
};
const BandColours Colours[Id::LastName - Id::FirstName + 1] = {
    {"gul til rød", "yellow to red"},                               // Alizarin Yellow R
    {"rød til gul", "red to yellow"},                               // Ethyl Orange
    {"rød til blå", "red to blue"},                                 // Litmus
    {"fargeløs til rosa", "colourless to pink"},                    // Phenolphthalein
    {"gul gjennom grønn til blå", "yellow through green to blue"},  // Bromothymol Blue
    {"rød til gul", "red to yellow"},                               // Methyl Red
    {"rød til gul", "red to yellow"}};                              // Methyl Orange

// Where the picture draws the bands: below the ruler, one under the other, in its pixels.
constexpr int BandsTop = 10, BandHeight = 20;

// The text without the blanks round it.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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
    const bool english = EnglishTexts();
    if (english) SetDialogTexts(*this, "VORNAT - INDICATORS", EnglishControlTexts);
    // The chart told in words, a band at a time: each indicator with its range and its colours.
    std::vector<std::string> bands;
    for (int band = 0; band <= Id::LastName - Id::FirstName; ++band) {
        std::string range = Trimmed(itemText(Id::FirstRange + band, 40));
        if (range.size() > 2 && range.front() == '(' && range.back() == ')') range = range.substr(1, range.size() - 2);
        bands.push_back(Trimmed(itemText(Id::FirstName + band, 40)) + ", pH " + range + ", " +
                        (english ? Colours[band].english : Colours[band].norwegian));
    }
    if (plat::Window* picture = item(Id::Chart)) {
        const plat::Rect at = picture->rect();  // the control is the picture's size: stretched 1:1
        plat::ChartCells cells;
        cells.columns = 1;
        cells.rows = int(bands.size());
        cells.rect = [at](int, int row) {
            const int top = at.top + BandsTop + row * BandHeight;
            return plat::Rect{at.left, top, at.right, top + BandHeight};
        };
        cells.name = [bands](int, int row) { return bands[std::size_t(row)]; };
        m_Chart = std::make_unique<plat::CellChart>(
            *picture, english ? "Colours over the pH scale" : "Farger over pH-skalaen", std::move(cells));
    }
    return 1;
}

int RunIndicatorsDialog(plat::Window* parent) { return RunModalDialog<Cwm_INDIKATORERDlg>("INDIKATORER", parent); }
