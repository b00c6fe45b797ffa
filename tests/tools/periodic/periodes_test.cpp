// The periodic table window: cell texts, missing values, English texts, the remembered property
// and the hand-over of a clicked element.
#include "tools/periodic/periodes.h"
#include "tools/periodic/egenskap.h"
#include "tools/periodic/element_words.h"
#include "tools/periodic/periodes_ids.h"
#include "tools/periodic/shared.h"

#include "core/elements/elements.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/periodic/element_property.h"

#include "kit/kit.h"
#include "raised_units.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace Id = PeriodesystemetId;

class PeriodicTable : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        saved_[0] = LanguageCode;
        saved_[1] = PeriodicTableProperty;
        saved_[2] = SelectedElementZ;
        LanguageCode = LanguageNorwegian;
        PeriodicTableProperty = Id::AtomicNumberRadio;
        SelectedElementZ = 0;
    }
    void TearDown() override {
        kit::GuiTest::TearDown();
        LanguageCode = saved_[0];
        PeriodicTableProperty = saved_[1];
        SelectedElementZ = saved_[2];
    }
    // Opens the table, runs the script in it and closes it with "Lukk".
    void run(const std::function<void(plat::Dialog&)>& script) {
        kit::onNextModal([script](plat::Dialog& dlg) {
            script(dlg);
            EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
        });
        EXPECT_EQ(RunPeriodicTableDialog(nullptr), 2);
        EXPECT_EQ(kit::modalsOpened().front(), "PERIODESYSTEMET");
    }
    // The ids of the checked property radios.
    static std::vector<int> checkedRadios(plat::Dialog& dlg) {
        std::vector<int> ids;
        for (int id : Id::PropertyRadioSearchOrder)
            if (kit::buttonState(dlg, id) & plat::ButtonChecked) ids.push_back(id);
        return ids;
    }
    int saved_[3] = {};
};

struct CellCase {
    int property;
    int z;
    const char* text;
};

TEST_F(PeriodicTable, CellTextsOfEachKindInNorwegian) {
    const CellCase cases[] = {
        {Id::AtomicMassRadio, 1, "1.007940"},    // six decimals, rounded from the table's own digits
        {Id::AtomicMassRadio, 34, "78.960000"},  // not the widened float's 78.959999
        {Id::MeltingPointRadio, 2, "-272.200000"},
        {Id::MeltingPointRadio, 100, ""},  // -999: unknown
        {Id::BoilingPointRadio, 91, ""},
        {Id::DensityRadio, 61, ""},           // density -1
        {Id::ElectronegativityRadio, 2, ""},  // no electronegativity
        {Id::ElectronegativityRadio, 8, "3.440000"},
        {Id::ElectricalConductivityRadio, 1, ""},
        {Id::ThermalConductivityRadio, 6, "1.290000"},
        {Id::NameRadio, 47, "Sølv"},
        {Id::NameRadio, 5, "Bor  "},
        {Id::PhaseRadio, 2, "Gass"},
        {Id::PhaseRadio, 80, "Væske"},
        {Id::PhaseRadio, 26, "Fast"},
        {Id::PhaseRadio, 100, ""},
        {Id::PhaseRadio, 91, "Fast"},  // boiling point unknown, melting point known
        {Id::OxidationStatesRadio, 7, "3,-3,5,4,2"},
        {Id::OxidationStatesRadio, 2, ""},
        {Id::OxidationStatesRadio, 8, "-2"},
        {Id::AcidBaseRadio, 2, ""},
        {Id::AcidBaseRadio, 7, "Sur"},
        {Id::AcidBaseRadio, 13, "Amfot."},
        {Id::AcidBaseRadio, 11, "Basisk"},
        {Id::CrystalStructureRadio, 85, ""},
        {Id::CrystalStructureRadio, 26, "Romsentrert kubisk"},
        {Id::CrystalStructureRadio, 29, "Flatsentrert kubisk"},
        {Id::CrystalStructureRadio, 15, "Monoklin"},
        {Id::ElectronConfigurationRadio, 26, "[Ar]3d^6 4s^2"},
        {Id::StableIsotopesRadio, 43, "0"},
        {Id::StableIsotopesRadio, 50, "10"},
        {Id::AtomicVolumeRadio, 26, "7.100000"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.property) + " / " + std::to_string(c.z));
        PeriodicTableProperty = c.property;
        run([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::field(dlg, Id::ElementCell(c.z)), c.text);
            EXPECT_EQ(checkedRadios(dlg), std::vector<int>{c.property});
        });
    }
}

TEST_F(PeriodicTable, AnInvalidRememberedPropertyShowsAtomicNumbers) {
    for (int remembered : {624, 0, 700}) {
        SCOPED_TRACE(remembered);
        PeriodicTableProperty = remembered;
        run([](plat::Dialog& dlg) {
            EXPECT_EQ(checkedRadios(dlg), std::vector<int>{Id::AtomicNumberRadio});
            for (int z = 1; z <= ElementCount; ++z) {
                EXPECT_EQ(kit::field(dlg, Id::ElementCell(z)), std::to_string(z));
                EXPECT_EQ(kit::field(dlg, Id::ElementButton(z)), ElementTable[z - 1].symbol);
            }
        });
        EXPECT_EQ(PeriodicTableProperty, Id::AtomicNumberRadio);
    }
}

TEST_F(PeriodicTable, ARadioRefillsTheCellsAndIsRememberedForTheNextOpening) {
    run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::click(dlg, Id::MeltingPointRadio));
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(2)), "-272.200000");
        EXPECT_EQ(PeriodicTableProperty, Id::MeltingPointRadio);
        EXPECT_TRUE(kit::click(dlg, Id::OxidationStatesRadio));
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(7)), "3,-3,5,4,2");
        EXPECT_TRUE(kit::click(dlg, Id::AtomicNumberRadio));
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(7)), "7");
        EXPECT_TRUE(kit::click(dlg, Id::AtomicVolumeRadio));
    });
    EXPECT_EQ(PeriodicTableProperty, Id::AtomicVolumeRadio);
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(checkedRadios(dlg), std::vector<int>{Id::AtomicVolumeRadio});
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(26)), "7.100000");
    });
}

TEST_F(PeriodicTable, EnglishTexts) {
    LanguageCode = LanguageEnglish;
    PeriodicTableProperty = Id::NameRadio;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - PERIODIC TABLE");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(3)), "Lithium");
        EXPECT_EQ(kit::field(dlg, Id::FirstCell), "Hydrogen");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(74)), "Wolfram");
        EXPECT_EQ(kit::field(dlg, Id::AtomicNumberRadio), "Atomic number");
        EXPECT_EQ(kit::field(dlg, Id::SpecificHeatRadio), "Specific heat capacity       Jg   K");
        EXPECT_EQ(kit::field(dlg, Id::CrystalStructureRadio), "Crystal structure");
        EXPECT_EQ(kit::field(dlg, Id::GroupLabel), "Group");
        EXPECT_EQ(kit::field(dlg, Id::LanthanidesLabel), "Lanthanides ->");
        EXPECT_EQ(kit::field(dlg, Id::ActinidesLabel), "Actinides    ->");
        EXPECT_EQ(kit::field(dlg, Id::Graphics), "Graphics");
        EXPECT_EQ(kit::field(dlg, plat::IdCancel), "Close");
        EXPECT_EQ(kit::field(dlg, Id::Group18Label), "18/VIIIA");  // same in both languages
        EXPECT_TRUE(kit::click(dlg, Id::PhaseRadio));
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(2)), "Gas");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(80)), "Liquid");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(26)), "Solid");
        EXPECT_TRUE(kit::click(dlg, Id::AcidBaseRadio));
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(7)), "Acidic");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(13)), "Amphot.");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(11)), "Basic");
        EXPECT_TRUE(kit::click(dlg, Id::CrystalStructureRadio));
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(29)), "Cubic, face centered");
        EXPECT_EQ(kit::field(dlg, Id::ElementCell(16)), "Orthorhombic");
        kit::keepCapture(kit::capture(dlg), "periodes_en.png");
    });
}

TEST_F(PeriodicTable, NorwegianWindowAsCaptured) {
    PeriodicTableProperty = Id::AtomicMassRadio;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "PERIODESYSTEMET");
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "periodes_no.png");
        // Cells are white, the dialog light grey.
        plat::Window* cell = dlg.item(Id::ElementCell(26));
        ASSERT_NE(cell, nullptr);
        const plat::Rect r = cell->rect();
        EXPECT_EQ(image.pixel(r.right - 3, r.top + 3) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(image.pixel(1, image.height() - 2) & 0xFFFFFF, 0xC0C0C0u);
    });
}

TEST_F(PeriodicTable, ExponentsStandAfterTheirUnitsWithoutCoveringACaptionInBothLanguages) {
    const std::vector<raised_units::Place> places = {
        {690, 606, "C"},  {626, 608, "C"},   {627, 609, "g/cm"}, {628, 610, "*10"}, {630, 611, "*10"},
        {641, 696, "cm"}, {632, 614, "Jg"},  {634, 614, "K"},    {635, 617, "*10"}, {637, 617, "Ohm"},
        {639, 617, "cm"}, {640, 618, "Wcm"}, {642, 618, "K"},    {691, 625, "C"}};
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        PeriodicTableProperty = Id::AtomicNumberRadio;  // cells short enough to show whole
        run([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::hiddenTexts(dlg), std::vector<std::string>{}) << language;
            raised_units::expectBesideTheirWords(dlg, places);
            // A fill puts the superscripts' texts back: they stay where they were placed.
            EXPECT_TRUE(kit::click(dlg, Id::PhaseRadio));
            raised_units::expectBesideTheirWords(dlg, places);
        });
    }
}

TEST_F(PeriodicTable, OxidationStatesStopAtFiveAndAtTheFirstZero) {
    const int8_t many[8] = {7, 6, 4, 3, 2, -1, 0, 0};
    EXPECT_EQ(OxidationStatesText(many), "7,6,4,3,2");
    const int8_t gap[8] = {2, 0, 3, 0, 0, 0, 0, 0};
    EXPECT_EQ(OxidationStatesText(gap), "2");
    const int8_t none[8] = {};
    EXPECT_EQ(OxidationStatesText(none), "");
}

TEST_F(PeriodicTable, AClickedElementIsShownInTheOnePropertiesWindow) {
    run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::click(dlg, Id::ElementButton(26)));  // iron
        EXPECT_EQ(SelectedElementZ, 26);
        Cwm_EgenskaperDlg* first = ElementPropertiesWindow;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->owner(), &dlg);
        EXPECT_TRUE(kit::click(dlg, Id::ElementButton(80)));  // mercury
        EXPECT_EQ(SelectedElementZ, 80);
        EXPECT_EQ(ElementPropertiesWindow, first);
        EXPECT_TRUE(first->isVisible());
    });
    kit::processEvents();
    EXPECT_EQ(ElementPropertiesWindow, nullptr); // gone with the table
    EXPECT_EQ(SelectedElementZ, 80);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The element the keys are on (0: none).
int FocusedElement(plat::Dialog& dlg) {
    const int id = kit::focusedId(dlg);
    return id >= Id::ElementButton(1) && id <= Id::ElementButton(ElementCount) ? id - Id::ElementButton(1) + 1 : 0;
}

TEST_F(PeriodicTable, TheArrowsMoveByTheTablesPlacesAndTypingASymbolGoesToIt) {
    run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::focus(dlg, Id::ElementButton(1)));
        const struct Move {
            int key;
            int to;  // the element reached
        } moves[] = {
            {Qt::Key_Up, 1},     {Qt::Key_Left, 1},  // H: nothing above or left of it
            {Qt::Key_Right, 2},                      // H to He, over the gap of the first period
            {Qt::Key_Right, 3},  {Qt::Key_Left, 2},  // past a row's end to the next one's start, and back
            {Qt::Key_Down, 10},  {Qt::Key_Left, 9},  // He to Ne, F
            {Qt::Key_Left, 8},   {Qt::Key_Left, 7},    {Qt::Key_Left, 6},   {Qt::Key_Left, 5},
            {Qt::Key_Left, 4},                        // B to Be, over the gap of groups 3 to 12
            {Qt::Key_Down, 12},  {Qt::Key_Down, 20},  // Mg, Ca
            {Qt::Key_Right, 21}, {Qt::Key_Up, 12},    // Sc; nothing above it: Mg, the nearest
            {Qt::Key_Down, 20},  {Qt::Key_Right, 21},  {Qt::Key_Right, 22}, {Qt::Key_Right, 23},
            {Qt::Key_Right, 24}, {Qt::Key_Right, 25},  {Qt::Key_Right, 26},  // Fe, seven keys from Mg
            {Qt::Key_Down, 44},  {Qt::Key_Down, 76},                         // Ru, Os
            {Qt::Key_Down, 61},  {Qt::Key_Down, 93},  // the lanthanides' Pm under it, the actinides' Np
            {Qt::Key_Up, 61},    {Qt::Key_Left, 60},   {Qt::Key_Left, 59},  {Qt::Key_Left, 58},
            {Qt::Key_Left, 89},  {Qt::Key_Right, 58},  // from Ce, first in its row, to Ac ending the one above
            {Qt::Key_Up, 73},    {Qt::Key_Left, 72},   // Ta above it, Hf
            {Qt::Key_Down, 89},                        // no period 7 under Hf: Ac, the nearest below
            {Qt::Key_Down, 58},  {Qt::Key_Down, 90},   // Ce, Th
            {Qt::Key_End, 103},  {Qt::Key_Right, 103}, {Qt::Key_Home, 90},  // Th's row; nothing after its end
            {Qt::Key_Up, 58},    {Qt::Key_Up, 73},     {Qt::Key_Home, 55},  {Qt::Key_End, 86},  // Ta; Cs, Rn
        };
        for (const Move& m : moves) {
            const int from = FocusedElement(dlg);
            kit::pressKey(dlg, m.key);
            EXPECT_EQ(FocusedElement(dlg), m.to) << "from " << from << " by key " << std::hex << m.key;
        }
        // Ctrl+Home and Ctrl+End: the table's first and last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(FocusedElement(dlg), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(FocusedElement(dlg), 103);
        // A symbol typed: its element, the exact symbol before a longer one.
        const auto type = [&dlg](const char* letters) {
            for (const char* c = letters; *c; ++c) kit::pressKey(dlg, Qt::Key_A + (*c - 'a'));
        };
        type("fe");
        EXPECT_EQ(FocusedElement(dlg), 26);
        kit::keepCapture(kit::capture(dlg), "periodes_keys.png");
        kit::pressKey(dlg, Qt::Key_Left);  // after a move the letters begin anew
        type("c");
        EXPECT_EQ(FocusedElement(dlg), 6);
        type("l");
        EXPECT_EQ(FocusedElement(dlg), 17);
        kit::pressKey(dlg, Qt::Key_Up);
        type("nn");  // N, then the next symbol beginning with N
        EXPECT_EQ(FocusedElement(dlg), 10);
    });
}

TEST_F(PeriodicTable, TheElementsAreOneTabStopEnteredAtTheLastOneAndTheyTellTheirCells) {
    LanguageCode = LanguageEnglish;
    PeriodicTableProperty = Id::DensityRadio;
    run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::focus(dlg, Id::ElementButton(26)));
        // Once round the window by Tab: Graphics, Close, the property radios, and of the elements
        // and their cells only the element left.
        std::vector<int> stops;
        do {
            kit::pressKey(dlg, Qt::Key_Tab);
            stops.push_back(kit::focusedId(dlg));
        } while (FocusedElement(dlg) == 0 && stops.size() < 300);
        EXPECT_EQ(stops.front(), Id::Graphics);
        EXPECT_EQ(stops.back(), Id::ElementButton(26));
        EXPECT_LE(stops.size(), 3u + 22u + 1u);
        for (int id : stops) EXPECT_TRUE(id < Id::FirstCell || id > Id::ElementCell(ElementCount)) << id;
        // Shift+Tab leaves the table, Tab comes back to the element last on.
        kit::pressKey(dlg, Qt::Key_Right);
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(FocusedElement(dlg), 0);
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(FocusedElement(dlg), 27);
        // Its name, and the cell's value with the property's caption.
        QAccessibleInterface* cobalt = QAccessible::queryAccessibleInterface(dlg.item(Id::ElementButton(27))->widget());
        EXPECT_EQ(plat::fromQt(cobalt->text(QAccessible::Name)), "Cobalt (Co)");
        EXPECT_EQ(plat::fromQt(cobalt->text(QAccessible::Description)),
                  std::string(ElementPropertyWholeCaption(ElementProperty::Density, true)) + ": " +
                      kit::field(dlg, Id::ElementCell(27)));
        EXPECT_TRUE(kit::click(dlg, Id::MeltingPointRadio));
        EXPECT_EQ(plat::fromQt(cobalt->text(QAccessible::Description)),
                  std::string(ElementPropertyWholeCaption(ElementProperty::MeltingPoint, true)) + ": " +
                      kit::field(dlg, Id::ElementCell(27)));
        // From the radio clicked, Tab goes to the element; Enter opens its properties.
        kit::pressKey(dlg, Qt::Key_Tab);
        ASSERT_EQ(FocusedElement(dlg), 27);
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(SelectedElementZ, 27);
    });
}

TEST_F(PeriodicTable, GraphicsOpensTheGraphsOverTheTable) {
    run([](plat::Dialog& dlg) {
        kit::onNextModal([](plat::Dialog& graphs) { EXPECT_TRUE(graphs.owner() != nullptr); });
        EXPECT_TRUE(kit::click(dlg, Id::Graphics));
        EXPECT_TRUE(dlg.exists());
    });
    ASSERT_EQ(kit::modalsOpened().size(), 2u);
    EXPECT_EQ(kit::modalsOpened()[1], "PERSYSGRAF");
}

} // namespace
