// The property graphs: where the symbols and axes go, the remembered property and view, and
// the drawing as captured.
#include "tools/periodic/persysgr.h"
#include "tools/periodic/persysgr_ids.h"
#include "tools/periodic/property_graph.h"

#include "core/elements/elements.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include "kit/kit.h"
#include "raised_units.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class PropertyGraphs : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        saved_[0] = LanguageCode;
        saved_[1] = PeriodicGraphProperty;
        saved_[2] = PeriodicGraphMainGroupsOnly;
        LanguageCode = LanguageNorwegian;
        PeriodicGraphProperty = PersysgrafId::AtomicMassRadio;
        PeriodicGraphMainGroupsOnly = 0;
    }
    void TearDown() override {
        kit::GuiTest::TearDown();
        LanguageCode = saved_[0];
        PeriodicGraphProperty = saved_[1];
        PeriodicGraphMainGroupsOnly = saved_[2];
    }
    void run(const std::function<void(plat::Dialog&)>& script) {
        kit::onNextModal([script](plat::Dialog& dlg) {
            script(dlg);
            EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
        });
        EXPECT_EQ(RunPeriodicGraphicsDialog(nullptr), 2);
    }
    static std::vector<int> checkedRadios(plat::Dialog& dlg) {
        std::vector<int> ids;
        for (int id = PersysgrafId::FirstRadio; id < PersysgrafId::FirstRadio + 16; ++id)
            if (kit::buttonState(dlg, id) & plat::ButtonChecked) ids.push_back(id);
        return ids;
    }
    int saved_[3] = {};
};

bool isBlue(QRgb p) { return qBlue(p) > 180 && qRed(p) < 120 && qGreen(p) < 120; }
bool isBlack(QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; }
bool isRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100; }

// Blue pixels inside the box of a 12-pixel symbol whose top-left is (x, y).
int bluePixelsAt(const QImage& image, int x, int y, int width) {
    int n = 0;
    for (int yy = y; yy < y + 12; ++yy)
        for (int xx = x; xx < x + width; ++xx)
            if (isBlue(image.pixel(xx, yy))) ++n;
    return n;
}

TEST_F(PropertyGraphs, AtomicMassAsDrawn) {
    run([](plat::Dialog& dlg) {
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "persysgr_mass.png");
        // The horizontal axis from x 16 to 609 at y 399, the vertical one up to y 149 with its tick.
        for (int x : {16, 300, 609}) EXPECT_TRUE(isBlack(image.pixel(x, 399))) << x;
        EXPECT_FALSE(isBlack(image.pixel(612, 399)));
        for (int y : {398, 300, 149}) EXPECT_TRUE(isBlack(image.pixel(16, y))) << y;
        EXPECT_FALSE(isBlack(image.pixel(16, 146)));
        EXPECT_TRUE(isBlack(image.pixel(19, 149)));
        // Every symbol is blue ink at its place and nowhere else on its row.
        const GraphLayout g = LayoutPropertyGraph(ElementProperty::AtomicMass, false);
        for (const GraphSymbol& s : g.symbols) {
            const int width = ElementTable[s.z - 1].symbol[1] ? 10 : 6;
            EXPECT_GT(bluePixelsAt(image, s.x, s.y, width), 3) << ElementTable[s.z - 1].symbol;
        }
        // The grey band at the top, white below it.
        EXPECT_EQ(image.pixel(300, 100) & 0xFFFFFF, 0xC0C0C0u);
        EXPECT_EQ(image.pixel(300, 420) & 0xFFFFFF, 0xFFFFFFu);
        // No blue outside the symbols' boxes, the caption's and the radios' row.
        int stray = 0;
        for (int y = 135; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!isBlue(image.pixel(x, y))) continue;
                bool inside = false;
                for (const GraphSymbol& s : g.symbols)
                    if (x >= s.x && x < s.x + 16 && y >= s.y - 2 && y < s.y + 14) inside = true;
                if (!inside) ++stray;
            }
        EXPECT_EQ(stray, 0);
    });
    EXPECT_EQ(PeriodicGraphProperty, PersysgrafId::AtomicMassRadio);
}

TEST_F(PropertyGraphs, MainGroupViewHeadingsAndSeparators) {
    PeriodicGraphMainGroupsOnly = 1;
    PeriodicGraphProperty = PersysgrafId::MeltingPointRadio;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::buttonState(dlg, PersysgrafId::MainGroups) & plat::ButtonChecked, plat::ButtonChecked);
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "persysgr_main_melting.png");
        const GraphLayout g = LayoutPropertyGraph(ElementProperty::MeltingPoint, true);
        for (int x : MainGroupSeparators) EXPECT_TRUE(isBlack(image.pixel(x, 390))) << x;
        int red = 0;
        for (int y = 379 - g.A; y < 379 - g.A + 14; ++y)
            for (int x = 56; x < 600; ++x)
                if (isRed(image.pixel(x, y))) ++red;
        EXPECT_GT(red, 50);
        for (const GraphSymbol& s : g.symbols) {
            const int width = ElementTable[s.z - 1].symbol[1] ? 10 : 6;
            EXPECT_GT(bluePixelsAt(image, s.x, s.y, width), 3) << ElementTable[s.z - 1].symbol;
        }
    });
}

TEST_F(PropertyGraphs, PropertyAndViewRememberedAndRestored) {
    PeriodicGraphProperty = 0;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(checkedRadios(dlg), std::vector<int>{PersysgrafId::AtomicMassRadio});
        EXPECT_EQ(kit::field(dlg, PersysgrafId::FirstRadio), "Relativ atommasse   u");
        EXPECT_EQ(kit::buttonState(dlg, PersysgrafId::MainGroups) & plat::ButtonChecked, 0u);
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::ElectronegativityRadio));
        kit::capture(dlg);
        EXPECT_EQ(PeriodicGraphProperty, PersysgrafId::ElectronegativityRadio);
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::MainGroups));
        EXPECT_EQ(PeriodicGraphMainGroupsOnly, 1);
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::MainGroups));
        EXPECT_EQ(PeriodicGraphMainGroupsOnly, 0);
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::StableIsotopesRadio));
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::MainGroups));
        kit::capture(dlg);
    });
    EXPECT_EQ(PeriodicGraphProperty, PersysgrafId::StableIsotopesRadio);
    EXPECT_EQ(PeriodicGraphMainGroupsOnly, 1);
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(checkedRadios(dlg), std::vector<int>{PersysgrafId::StableIsotopesRadio});
        EXPECT_EQ(kit::buttonState(dlg, PersysgrafId::MainGroups) & plat::ButtonChecked, plat::ButtonChecked);
    });
}

TEST_F(PropertyGraphs, AFocusedRadioThatIsNotCheckedIsNotTheProperty) {
    run([](plat::Dialog& dlg) {
        // As a press on a radio released beside it leaves it: focused, not checked.
        dlg.item(PersysgrafId::BoilingPointRadio)->setFocus();
        kit::processEvents();
        ASSERT_EQ(kit::focusedId(dlg), PersysgrafId::BoilingPointRadio);
        ASSERT_EQ(kit::buttonState(dlg, PersysgrafId::BoilingPointRadio) & plat::ButtonChecked, 0u);
        dlg.invalidate();
        kit::capture(dlg);
        EXPECT_EQ(PeriodicGraphProperty, PersysgrafId::AtomicMassRadio);
    });
}

TEST_F(PropertyGraphs, AViewSettingOfTwoOpensAllElementsAndTheFirstClickSetsOne) {
    PeriodicGraphMainGroupsOnly = 2;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::buttonState(dlg, PersysgrafId::MainGroups) & plat::ButtonChecked, 0u);
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::MainGroups));
        EXPECT_EQ(PeriodicGraphMainGroupsOnly, 1);
    });
}

TEST_F(PropertyGraphs, ExponentsStandAfterTheirUnitsWithoutCoveringACaptionInBothLanguages) {
    const std::vector<raised_units::Place> places = {
        {117, 102, "C"},  {118, 103, "C"},   {119, 104, "g/cm"}, {120, 105, "*10"}, {121, 106, "*10"},
        {122, 107, "cm"}, {123, 109, "Jg"},  {124, 109, "K"},    {125, 110, "*10"}, {126, 110, "Ohm"},
        {127, 110, "cm"}, {129, 111, "Wcm"}, {128, 111, "K"}};
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        run([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::hiddenTexts(dlg), std::vector<std::string>{}) << language;
            kit::keepCapture(kit::capture(dlg), language == LanguageEnglish ? "persysgr_en.png" : "persysgr_no.png");
            raised_units::expectBesideTheirWords(dlg, places);
        });
    }
}

TEST_F(PropertyGraphs, EnglishTexts) {
    LanguageCode = LanguageEnglish;
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - PERIODIC TABLE - GRAPHICS");
        EXPECT_EQ(kit::field(dlg, PersysgrafId::MainGroups), "Group IA - VIIIA");
        EXPECT_EQ(kit::field(dlg, PersysgrafId::FirstRadio), "Relative atomic mass  u");
        EXPECT_EQ(kit::field(dlg, PersysgrafId::SpecificHeatRadio), "Specific heat capacity       Jg   K");
        EXPECT_EQ(kit::field(dlg, PersysgrafId::StableIsotopesRadio), "Number of stable isotopes");
        EXPECT_EQ(kit::field(dlg, plat::IdCancel), "Close");
        EXPECT_EQ(kit::field(dlg, PersysgrafId::CovalentRadiusExponent), "-10");
        kit::keepCapture(kit::capture(dlg), "persysgr_en.png");
    });
}

} // namespace

namespace {

// The chosen table property, graph property and view reach lines 41-43 of the settings file
// when the settings are saved, and come back from it.
TEST_F(PropertyGraphs, ChoicesReachTheSettingsFileLines41To43) {
    const int savedTable = PeriodicTableProperty;
    PeriodicTableProperty = 622;
    run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::HeatOfFusionRadio));
        EXPECT_TRUE(kit::click(dlg, PersysgrafId::MainGroups));
        kit::capture(dlg);
    });
    std::filesystem::create_directories("dats");
    ASSERT_EQ(WriteSettingsFile(), FileOk);
    std::ifstream in("dats/vornpar.dat");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 43u);
    EXPECT_EQ(lines[40], "622");
    EXPECT_EQ(lines[41], "113");
    EXPECT_EQ(lines[42], "1");
    PeriodicTableProperty = PeriodicGraphProperty = PeriodicGraphMainGroupsOnly = 0;
    ReadSettingsFile();
    EXPECT_EQ(PeriodicTableProperty, 622);
    EXPECT_EQ(PeriodicGraphProperty, PersysgrafId::HeatOfFusionRadio);
    EXPECT_EQ(PeriodicGraphMainGroupsOnly, 1);
    PeriodicTableProperty = savedTable;
}

} // namespace
