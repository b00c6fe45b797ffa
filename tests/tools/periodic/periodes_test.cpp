// The periodic table window: cell texts, missing values, English texts, the remembered property
// and the hand-over of a clicked element.
#include "tools/periodic/egenskap.h"
#include "tools/periodic/periodes.h"
#include "tools/periodic/periodes_ids.h"
#include "tools/periodic/property_cells.h"
#include "tools/periodic/shared.h"
#include "tools/run_functions.h"

#include "core/elements/elements.h"
#include "platform/controls.h"
#include "settings/settings.h"

#include "kit/kit.h"

#include <cstdlib>
#include <string>

namespace {

// Saves a capture where VORNAT_CAPTURE_DIR asks for it (to look at the window).
void keepCapture(const QImage& image, const char* name) {
    if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR")) image.save(QString(dir) + "/" + name);
}

class PeriodicTable : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        saved_[0] = LanguageCode;
        saved_[1] = PeriodicTableProperty;
        saved_[2] = SelectedElementZ;
        LanguageCode = LanguageNorwegian;
        PeriodicTableProperty = 604;
        SelectedElementZ = 0;
    }
    void TearDown() override {
        kit::GuiTest::TearDown();
        LanguageCode = saved_[0];
        PeriodicTableProperty = saved_[1];
        SelectedElementZ = saved_[2];
    }
    // Opens the table, runs the script in it and closes it with "Lukk".
    void run(std::function<void(plat::Dialog&)> script) {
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
        for (int id : PropertyRadioSearchOrder)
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
        {605, 1, "1.007940"},       // six decimals, rounded from the table's own digits
        {605, 34, "78.960000"},     // not the widened float's 78.959999
        {606, 2, "-272.200000"},
        {606, 100, ""},             // -999: unknown
        {608, 91, ""},
        {609, 61, ""},              // density -1
        {612, 2, ""},               // no electronegativity
        {612, 8, "3.440000"},
        {617, 1, ""},
        {618, 6, "1.290000"},
        {607, 47, "Sølv"},
        {607, 5, "Bor  "},
        {625, 2, "Gass"},
        {625, 80, "Væske"},
        {625, 26, "Fast"},
        {625, 100, ""},
        {625, 91, "Fast"},          // boiling point unknown, melting point known
        {622, 7, "3,-3,5,4,2"},
        {622, 2, ""},
        {622, 8, "-2"},
        {619, 2, ""},
        {619, 7, "Sur"},
        {619, 13, "Amfot."},
        {619, 11, "Basisk"},
        {620, 85, ""},
        {620, 26, "Romsentrert kubisk"},
        {620, 29, "Flatsentrert kubisk"},
        {620, 15, "Monoklin"},
        {621, 26, "[Ar]3d^6 4s^2"},
        {623, 43, "0"},
        {623, 50, "10"},
        {696, 26, "7.100000"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.property) + " / " + std::to_string(c.z));
        PeriodicTableProperty = c.property;
        run([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::field(dlg, 500 + c.z), c.text);
            EXPECT_EQ(checkedRadios(dlg), std::vector<int>{c.property});
        });
    }
}

TEST_F(PeriodicTable, AnInvalidRememberedPropertyShowsAtomicNumbers) {
    for (int remembered : {624, 0, 700}) {
        SCOPED_TRACE(remembered);
        PeriodicTableProperty = remembered;
        run([](plat::Dialog& dlg) {
            EXPECT_EQ(checkedRadios(dlg), std::vector<int>{604});
            for (int z = 1; z <= ElementCount; ++z) {
                EXPECT_EQ(kit::field(dlg, 500 + z), std::to_string(z));
                EXPECT_EQ(kit::field(dlg, 100 + z), ElementTable[z - 1].symbol);
            }
        });
        EXPECT_EQ(PeriodicTableProperty, 604);
    }
}

TEST_F(PeriodicTable, ARadioRefillsTheCellsAndIsRememberedForTheNextOpening) {
    run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::click(dlg, 606));
        EXPECT_EQ(kit::field(dlg, 502), "-272.200000");
        EXPECT_EQ(PeriodicTableProperty, 606);
        EXPECT_TRUE(kit::click(dlg, 622));
        EXPECT_EQ(kit::field(dlg, 507), "3,-3,5,4,2");
        EXPECT_TRUE(kit::click(dlg, PeriodesystemetId::AtomicNumberRadio));
        EXPECT_EQ(kit::field(dlg, 507), "7");
        EXPECT_TRUE(kit::click(dlg, 696));
    });
    EXPECT_EQ(PeriodicTableProperty, 696);
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(checkedRadios(dlg), std::vector<int>{696});
        EXPECT_EQ(kit::field(dlg, 526), "7.100000");
    });
}

TEST_F(PeriodicTable, EnglishTexts) {
    LanguageCode = LanguageEnglish;
    PeriodicTableProperty = 607;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - PERIODIC TABLE");
        EXPECT_EQ(kit::field(dlg, 503), "Lithium");
        EXPECT_EQ(kit::field(dlg, PeriodesystemetId::FirstCell), "Hydrogen");
        EXPECT_EQ(kit::field(dlg, 574), "Wolfram");
        EXPECT_EQ(kit::field(dlg, PeriodesystemetId::AtomicNumberRadio), "Atomic number");
        EXPECT_EQ(kit::field(dlg, 614), "Specific heat capacity       Jg   K");
        EXPECT_EQ(kit::field(dlg, 620), "Crystal structure");
        EXPECT_EQ(kit::field(dlg, PeriodesystemetId::GroupLabel), "Group");
        EXPECT_EQ(kit::field(dlg, PeriodesystemetId::LanthanidesLabel), "Lanthanides ->");
        EXPECT_EQ(kit::field(dlg, PeriodesystemetId::ActinidesLabel), "Actinides    ->");
        EXPECT_EQ(kit::field(dlg, PeriodesystemetId::Graphics), "Graphics");
        EXPECT_EQ(kit::field(dlg, 2), "Close");
        EXPECT_EQ(kit::field(dlg, 695), "18/VIIIA"); // same in both languages
        EXPECT_TRUE(kit::click(dlg, 625));
        EXPECT_EQ(kit::field(dlg, 502), "Gas");
        EXPECT_EQ(kit::field(dlg, 580), "Liquid");
        EXPECT_EQ(kit::field(dlg, 526), "Solid");
        EXPECT_TRUE(kit::click(dlg, 619));
        EXPECT_EQ(kit::field(dlg, 507), "Acidic");
        EXPECT_EQ(kit::field(dlg, 513), "Amphot.");
        EXPECT_EQ(kit::field(dlg, 511), "Basic");
        EXPECT_TRUE(kit::click(dlg, 620));
        EXPECT_EQ(kit::field(dlg, 529), "Cubic, face centered");
        EXPECT_EQ(kit::field(dlg, 516), "Orthorhombic");
        keepCapture(kit::capture(dlg), "periodes_en.png");
    });
}

TEST_F(PeriodicTable, NorwegianWindowAsCaptured) {
    PeriodicTableProperty = 605;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "PERIODESYSTEMET");
        const QImage image = kit::capture(dlg);
        keepCapture(image, "periodes_no.png");
        // Cells are white, the dialog light grey.
        plat::Window* cell = dlg.item(526);
        ASSERT_NE(cell, nullptr);
        const plat::Rect r = cell->rect();
        EXPECT_EQ(image.pixel(r.right - 3, r.top + 3) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(image.pixel(1, image.height() - 2) & 0xFFFFFF, 0xC0C0C0u);
    });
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
        EXPECT_TRUE(kit::click(dlg, 126)); // iron
        EXPECT_EQ(SelectedElementZ, 26);
        Cwm_EgenskaperDlg* first = ElementPropertiesWindow;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->owner(), &dlg);
        EXPECT_TRUE(kit::click(dlg, 180)); // mercury
        EXPECT_EQ(SelectedElementZ, 80);
        EXPECT_EQ(ElementPropertiesWindow, first);
        EXPECT_TRUE(first->isVisible());
    });
    kit::processEvents();
    EXPECT_EQ(ElementPropertiesWindow, nullptr); // gone with the table
    EXPECT_EQ(SelectedElementZ, 80);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(PeriodicTable, GraphicsOpensTheGraphsOverTheTable) {
    run([](plat::Dialog& dlg) {
        kit::onNextModal([](plat::Dialog& graphs) { EXPECT_TRUE(graphs.owner() != nullptr); });
        EXPECT_TRUE(kit::click(dlg, PeriodesystemetId::Graphics));
        EXPECT_TRUE(dlg.exists());
    });
    ASSERT_EQ(kit::modalsOpened().size(), 2u);
    EXPECT_EQ(kit::modalsOpened()[1], "PERSYSGRAF");
}

} // namespace
