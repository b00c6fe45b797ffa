/*
 * Tests for the element properties window, driven the way the periodic table drives it. Each test
 * sets SelectedElementZ through Click, which calls ShowElementPropertiesDialog on the fixture's
 * table frame. The tests then read fields, list rows, radio states, accessibility data and widget
 * geometry through the kit helpers. One window is shared: a later Click returns the window already
 * open and refills it, so the tests depend on the order of clicks. LanguageCode and
 * ElementListMode are globals the window reads, and the fixture resets them around every test.
 */
#include "tools/periodic/egenskap.h"
#include "tools/periodic/egenskap_ids.h"

#include "kit/kit.h"

#include "core/files/files.h"
#include "platform/qtext.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "settings/settings.h"
#include "tools/periodic/element_description.h"
#include "tools/periodic/element_lists.h"
#include "tools/periodic/element_properties.h"
#include "tools/periodic/shared.h"

#include "properties_window.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace Id = EgenskaperId;

using properties_window::PropertiesWindow;

// Pairs a control id with the accessible name its value widget must carry, unit included.
struct PropertyFieldCase {
    int id;
    const char* caption;
};

// One expected field text: the element's atomic number, the control id and the exact text the
// window shows for it, where an empty string means the value is missing.
struct FieldCase {
    int z;
    int field;
    const char* text;
};

// The default language is Norwegian, so names and crystal structures are checked in that language;
// numbers are printed with four decimals.
TEST_F(PropertiesWindow, FieldsShowTheElementAndLeaveMissingValuesEmpty) {
    const FieldCase cases[] = {
        {1, Id::NameField, "Hydrogen"},
        {1, Id::AtomicMassField, "1.0079"},
        {1, Id::MeltingPointField, "-259.1400"},
        {1, Id::SymbolField, "H"},
        {1, Id::AtomicNumberField, "1"},
        {1, Id::OxidationStatesField, "1,-1"},
        {1, Id::StableIsotopesField, "2"},
        // helium: no acid-base code and no electronegativity, but a thermal conductivity
        {2, Id::AcidBaseField, ""},
        {2, Id::ElectronegativityField, ""},
        {2, Id::BoilingPointField, "-268.9280"},
        {5, Id::NameField, "Bor  "},
        {17, Id::OxidationStatesField, "1,-1,3,5,7"},
        {26, Id::NameField, "Jern"},
        {26, Id::ElectronConfigurationField, "[Ar]3d^6 4s^2"},
        {26, Id::AcidBaseField, "Amfot."},
        {26, Id::CrystalStructureField, "Romsentrert kubisk"},
        {26, Id::DensityField, "7.8600"},
        {26, Id::StableIsotopesField, "4"},
        {25, Id::AtomicMassField, "54.9381"},  // 54.93805 rounded; the widened float prints 54.9380
        {43, Id::StableIsotopesField, "0"},
        // fermium: no melting point, boiling point, density or crystal structure
        {100, Id::MeltingPointField, ""},
        {100, Id::BoilingPointField, ""},
        {100, Id::DensityField, ""},
        {100, Id::CrystalStructureField, ""},
        {92, Id::AtomicRadiusField, ""},
        {92, Id::CrystalStructureField, "Ortorombisk"},
        {92, Id::OxidationStatesField, "6,5,4,3"},
        {6, Id::HeatOfFusionField, ""},
        {6, Id::ElectricalConductivityField, "0.0006"},
        {8, Id::ElectricalConductivityField, ""},
        {103, Id::SymbolField, "Lr"},
        {103, Id::AtomicNumberField, "103"},
        {103, Id::ElectronegativityField, ""},
    };
    // Click reuses the open window, so each case refills the same fields for a new element; the
    // streamed Z and field id show which case failed.
    for (const FieldCase& c : cases) {
        Cwm_EgenskaperDlg* w = Click(c.z);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(kit::field(*w, c.field), c.text) << "Z " << c.z << " field " << c.field;
    }
    // Helium is checked separately for a nonempty thermal conductivity, because only the presence
    // of that value is pinned, not its text.
    Cwm_EgenskaperDlg* w = Click(2);
    EXPECT_NE(kit::field(*w, Id::ThermalConductivityField), "");
    EXPECT_EQ(w->text(), "PERIODESYSTEMET - EGENSKAPER");
    EXPECT_EQ(kit::field(*w, Id::MeltingPointLabel), "Smeltepunkt:");
    // Missing values must stay empty fields and never raise a message box.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(PropertiesWindow, EnglishTextsAndNames) {
    // The language is set before the first Click, so the window is built in English from the
    // start.
    LanguageCode = LanguageEnglish;
    Cwm_EgenskaperDlg* w = Click(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(), "VORNAT - PERIODIC TABLE - PROPERTIES");
    EXPECT_EQ(kit::field(*w, Id::FirstField), "Lithium");
    EXPECT_EQ(kit::field(*w, Id::SymbolField), "Li");
    EXPECT_EQ(kit::field(*w, Id::AtomicNumberField), "3");
    EXPECT_EQ(kit::field(*w, Id::AcidBaseField), "Basic");
    EXPECT_EQ(kit::field(*w, Id::CrystalStructureField), "Cubic, body centered");
    const std::pair<int, const char*> texts[] = {
        {Id::StableIsotopes, "Stable isotopes"},
        {Id::History, "History"},
        {Id::Susceptibility, "Susceptibility"},
        {Id::UnstableIsotopes, "Unstable isotopes"},
        {Id::Decay, "Decay"},
        {Id::Help, "Help"},
        {plat::IdCancel, "Close"},
        {Id::NameLabel, "Name:"},
        {Id::MeltingPointLabel, "Melting point"},
        {Id::AcidBaseLabel, "Acid-base properties:"},
        {Id::AtomicNumberLabel, "Atomic number:"},
        {Id::IonisationPotentialLabel, "First ionization potential:"},
        {Id::StableIsotopesLabel, "Number of stable isotopes:"},
        {Id::Heading1Top, "Stable"},
        {Id::Heading8Bottom, "ratio (rad/T s)"},
    };
    // Each pair is a control id and its English caption; the id is streamed so a failing caption
    // can be found.
    for (const auto& [id, text] : texts) EXPECT_EQ(kit::field(*w, id), text) << id;
    Click(1);
    EXPECT_EQ(kit::field(*w, Id::FirstField), "Hydrogen");  // no English name of its own
    // Element 74 also keeps the name 'Wolfram' in English.
    Click(74);
    EXPECT_EQ(kit::field(*w, Id::FirstField), "Wolfram");
}

// Each caption labels its value (a screen reader reads it with the value, and not as loose text
// when the window opens), in both languages and after the list mode changes; the label says the
// whole name the window gives the value, with its unit.
TEST_F(PropertiesWindow, EachCaptionLabelsItsValue) {
    // Each pair is a caption label id and the id of the value field that label must name.
    const std::pair<int, int> fields[] = {{Id::AtomicMassLabel, Id::AtomicMassField},
                                          {Id::IonisationPotentialLabel, Id::IonisationPotentialField},
                                          {Id::SpecificHeatLabel, Id::SpecificHeatField},
                                          {Id::HeatOfVaporisationLabel, Id::HeatOfVaporisationField},
                                          {Id::HeatOfFusionLabel, Id::HeatOfFusionField},
                                          {Id::StableIsotopesLabel, Id::StableIsotopesField},
                                          {Id::NameLabel, Id::NameField}};
    // Both languages are checked in one test, so the labelling must be rebuilt with each new
    // window, not only set once.
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        Cwm_EgenskaperDlg* w = Click(26);
        ASSERT_NE(w, nullptr);
        // Clicking a mode radio re-lays out the list part; the relations below must still hold
        // afterwards.
        EXPECT_TRUE(kit::click(*w, Id::StableIsotopes));
        for (const auto& [label, field] : fields) {
            // The accessibility interface of the value's own widget is the one a screen reader
            // queries.
            QAccessibleInterface* value = QAccessible::queryAccessibleInterface(w->item(field)->widget());
            ASSERT_NE(value, nullptr);
            const auto labels = value->relations(QAccessible::Label);
            // Exactly one label relation is required, so a duplicate label or a missing one both
            // fail.
            ASSERT_EQ(labels.size(), 1) << field;
            EXPECT_EQ(labels.front().first->object(), w->item(label)->widget()) << field;
            // The value's accessible name must equal its label's name, which is how the caption is
            // read with the value.
            EXPECT_EQ(labels.front().first->text(QAccessible::Name), value->text(QAccessible::Name)) << field;
        }
        // The name holds the caption and its unit, in the window's current language.
        EXPECT_EQ(
            plat::fromQt(
                QAccessible::queryAccessibleInterface(w->item(Id::AtomicMassField)->widget())->text(QAccessible::Name)),
            language == LanguageEnglish ? "Relative atomic mass u" : "Relativ atommasse u");
        // The window is destroyed so the next language builds a new one; processEvents lets the
        // deferred deletion run.
        w->destroy();
        kit::processEvents();
    }
}

TEST_F(PropertiesWindow, OpenedTwiceExistsOnceAndFollowsTheClickedElement) {
    Cwm_EgenskaperDlg* first = Click(1);
    ASSERT_NE(first, nullptr);
    // ElementPropertiesWindow is the global that records the single open window.
    EXPECT_EQ(ElementPropertiesWindow, first);
    EXPECT_TRUE(first->isVisible());
    // The window's owner is the table frame, which ties its lifetime to the table's.
    EXPECT_EQ(first->owner(), &table);
    // The window is hidden here; the next Click must show it again rather than make a second one.
    first->show(false);
    EXPECT_EQ(Click(26), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(kit::field(*first, Id::SymbolField), "Fe");
    // after a mode radio and the legend box, the next click still shows the new element
    EXPECT_TRUE(kit::click(*first, Id::Susceptibility));
    EXPECT_TRUE(kit::click(*first, Id::Help));
    EXPECT_EQ(Click(8), first);
    EXPECT_EQ(kit::field(*first, Id::SymbolField), "O");
    // The Susceptibility mode chosen before stays in force when a new element is clicked.
    EXPECT_EQ(kit::listItems(*first, Id::List), ListSusceptibility(8));
    // closed: the next click makes a new window
    EXPECT_TRUE(kit::click(*first, plat::IdCancel));
    // Closing is only finished after the event loop runs; until then the global may still point at
    // the window.
    kit::processEvents();
    EXPECT_EQ(ElementPropertiesWindow, nullptr);
    Cwm_EgenskaperDlg* second = Click(6);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ElementPropertiesWindow, second);
    EXPECT_EQ(kit::field(*second, Id::SymbolField), "C");
    // it goes with the table that owns it
    table.destroy();
    // Destroying the owner takes the window with it, and the global is cleared again.
    kit::processEvents();
    EXPECT_EQ(ElementPropertiesWindow, nullptr);
}

TEST_F(PropertiesWindow, StableIsotopeList) {
    Cwm_EgenskaperDlg* w = Click(1);
    ASSERT_NE(w, nullptr);
    // ElementListMode 0, set by the fixture, opens the window with only the stable isotope radio
    // checked.
    EXPECT_EQ(CheckedRadios(*w), std::vector<int>{Id::StableIsotopes});
    const std::vector<std::string> rows = kit::listItems(*w, Id::List);
    ASSERT_EQ(rows.size(), 2u);
    // rfind with position 0 tests that the row starts with the given prefix: the isotope,
    // abundance and padded mass, separated by tabs.
    EXPECT_EQ(rows[0].rfind("H[1]\t99.989\t1.007825   ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("H[2]\t", 0), 0u) << rows[1];
    // The window's rows must equal what ListStableIsotopes produces for the same element.
    EXPECT_EQ(rows, ListStableIsotopes(1));
    EXPECT_EQ(kit::field(*w, Id::Heading1Top), "Stabile");
    EXPECT_EQ(kit::field(*w, Id::Heading2Bottom), "forekomst(%)");
    EXPECT_EQ(kit::field(*w, Id::Heading8Bottom), "forhold(rad/T s)");
    // Click(50) returns the same window, now filled with element 50's ten stable isotopes.
    EXPECT_EQ(kit::listItems(*Click(50), Id::List).size(), 10u);
    // no stable isotopes: headings, no rows
    Click(43);
    // Element 43 has no stable isotopes (its count field reads "0"), so the list is empty while
    // the headings stay.
    EXPECT_TRUE(kit::listItems(*w, Id::List).empty());
    EXPECT_EQ(kit::field(*w, Id::Heading1Bottom), "isotoper");
}

TEST_F(PropertiesWindow, EachListModeShowsItsRowsWholeUnderItsHeadings) {
    Cwm_EgenskaperDlg* w = Click(92);
    ASSERT_NE(w, nullptr);

    // Each radio sets ElementListMode: History 1, Susceptibility 2, Unstable isotopes 3, Decay 4
    // and Stable isotopes 0.
    EXPECT_TRUE(kit::click(*w, Id::History));
    EXPECT_EQ(ElementListMode, 1);
    EXPECT_EQ(CheckedRadios(*w), std::vector<int>{Id::History});
    std::vector<std::string> history;
    // ReadElementDescription returns the number of lines it read; the vector is cut to that count
    // before it is compared.
    const int n = ReadElementDescription(history, 92, 77);
    ASSERT_GT(n, 0);
    history.resize(n);
    EXPECT_EQ(kit::listItems(*w, Id::List), history);
    EXPECT_EQ(kit::field(*w, Id::Heading1Bottom), "Historikk");
    EXPECT_EQ(kit::field(*w, Id::Heading1Top), "");
    EXPECT_EQ(kit::field(*w, Id::Heading2Top), "");

    EXPECT_TRUE(kit::click(*w, Id::Susceptibility));
    EXPECT_EQ(ElementListMode, 2);
    EXPECT_EQ(kit::listItems(*w, Id::List), ListSusceptibility(92));
    EXPECT_EQ(kit::listItems(*w, Id::List).size(), 6u);
    EXPECT_EQ(kit::field(*w, Id::Heading1Top), "Gr.stoff");
    EXPECT_EQ(kit::field(*w, Id::Heading2Bottom), " (Kelvin)");
    EXPECT_EQ(kit::field(*w, Id::Heading3Bottom), "(10-4 cgs)");
    // A heading that is set in one mode must be cleared when another mode is chosen, not left
    // over.
    EXPECT_EQ(kit::field(*w, Id::Heading1Bottom), "");  // the previous mode's heading is gone

    EXPECT_TRUE(kit::click(*w, Id::UnstableIsotopes));
    EXPECT_EQ(ElementListMode, 3);
    const std::vector<std::string> unstable = kit::listItems(*w, Id::List);
    EXPECT_FALSE(unstable.empty());
    // The unstable isotope rows must equal what ListScrambledBlock returns for that file and
    // element.
    EXPECT_EQ(unstable, ListScrambledBlock(UnstableIsotopeFile, 92));
    EXPECT_EQ(kit::field(*w, Id::Heading3Top), "Halveringstid");
    EXPECT_EQ(kit::field(*w, Id::Heading9Top), "    Spinn");

    EXPECT_TRUE(kit::click(*w, Id::Decay));
    EXPECT_EQ(ElementListMode, 4);
    EXPECT_EQ(CheckedRadios(*w), std::vector<int>{Id::Decay});
    const std::vector<std::string> decay = kit::listItems(*w, Id::List);
    EXPECT_FALSE(decay.empty());
    EXPECT_EQ(decay, ListScrambledBlock(DecayFile, 92));
    // Decay mode leaves every list heading empty.
    for (int id : Id::ListHeadings) EXPECT_EQ(kit::field(*w, id), "") << id;

    EXPECT_TRUE(kit::click(*w, Id::StableIsotopes));
    EXPECT_EQ(ElementListMode, 0);
    // Going back to mode 0 restores the stable isotope rows for the same element.
    EXPECT_EQ(kit::listItems(*w, Id::List), ListStableIsotopes(92));
}

TEST_F(PropertiesWindow, EnglishHeadingsAndHistory) {
    LanguageCode = LanguageEnglish;
    // The mode is set before the window opens, so it opens straight into History with English
    // headings.
    ElementListMode = 1;
    Cwm_EgenskaperDlg* w = Click(26);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kit::field(*w, Id::Heading1Bottom), "History");
    std::vector<std::string> history;
    // The vector is cut to the count returned, as in the Norwegian history check.
    history.resize(ReadElementDescription(history, 26, 77));
    EXPECT_FALSE(history.empty());
    EXPECT_EQ(kit::listItems(*w, Id::List), history);
    EXPECT_TRUE(kit::click(*w, Id::UnstableIsotopes));
    EXPECT_EQ(kit::field(*w, Id::Heading4Bottom), "Modes");
    EXPECT_EQ(kit::field(*w, Id::Heading7Bottom), "intensities");
    EXPECT_TRUE(kit::click(*w, Id::Susceptibility));
    EXPECT_EQ(kit::field(*w, Id::Heading1Top), "Element");
    EXPECT_EQ(kit::field(*w, Id::Heading3Top), "Susceptibility");
}

TEST_F(PropertiesWindow, MissingDataFilesGiveTheirEmptyListsWithoutMessages) {
    // The data files copied in by SetUp are removed, so every list file is missing from here on.
    std::filesystem::remove_all("dats");
    Cwm_EgenskaperDlg* w = Click(1);
    ASSERT_NE(w, nullptr);
    std::vector<std::string> rows = kit::listItems(*w, Id::List);
    ASSERT_EQ(rows.size(), 2u);
    // The row still carries hydrogen's isotope, abundance and mass, followed by padding and empty
    // columns.
    EXPECT_EQ(rows[0], "H[1]\t99.989\t1.007825      \t   \t   \t   \t   \t   ");
    EXPECT_EQ(kit::field(*w, Id::Heading1Top), "Stabile");
    EXPECT_TRUE(kit::click(*w, Id::Susceptibility));
    // Susceptibility still shows its six rows, each of two tabs with empty values.
    EXPECT_EQ(kit::listItems(*w, Id::List), std::vector<std::string>(6, "\t\t"));
    for (int radio : {Id::History, Id::UnstableIsotopes, Id::Decay}) {
        EXPECT_TRUE(kit::click(*w, radio));
        // The other three modes show no rows at all when their file is missing.
        EXPECT_TRUE(kit::listItems(*w, Id::List).empty()) << radio;
    }
    EXPECT_EQ(kit::field(*w, Id::FirstField), "Hydrogen");
    // Missing files must not raise any message box.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(PropertiesWindow, LegendBox) {
    Cwm_EgenskaperDlg* w = Click(92);
    ASSERT_NE(w, nullptr);
    // The legend takes its language from LanguageCode at the moment Help is clicked, so one click
    // in each language gives two boxes.
    EXPECT_TRUE(kit::click(*w, Id::Help));
    LanguageCode = LanguageEnglish;
    EXPECT_TRUE(kit::click(*w, Id::Help));
    ASSERT_EQ(kit::messageBoxes().size(), 2u);
    // The kit records message boxes in the order they were shown, so index 0 is the Norwegian box.
    const kit::MessageBoxRecord& no = kit::messageBoxes()[0];
    EXPECT_EQ(no.text, ElementListLegendNorwegian);
    // The first 48 characters are the legend's heading line.
    EXPECT_EQ(no.text.substr(0, 48), "USTABILE ISOTOPER/NEDBRYTNING - TEGN & SYMBOLER:");
    // An isomeric transition goes down, from the higher state to the lower, in both languages.
    EXPECT_NE(no.text.find("\nIT = isomerisk transisjon fra h\xF8yere til lavere isomerisk tilstand\n"),
              std::string::npos);
    EXPECT_EQ(no.caption, "VORNAT");
    EXPECT_EQ(no.style, unsigned(plat::MbOk));
    // The box is owned by the properties window, not by the table.
    EXPECT_EQ(no.owner, w);
    const kit::MessageBoxRecord& en = kit::messageBoxes()[1];
    EXPECT_EQ(en.text, ElementListLegendEnglish);
    EXPECT_NE(en.text.find("\n\nFor more info - use the VORNAT dictionary"), std::string::npos);
    EXPECT_NE(en.text.find("\nIT = isomeric transition from upper to lower isomeric state\n"), std::string::npos);
    // The box changes neither the mode nor the rows.
    EXPECT_EQ(kit::listItems(*w, Id::List), ListStableIsotopes(92));  // the box changes nothing
}

TEST_F(PropertiesWindow, ModeOutsideTheFiveShowsNoListUntilARadioIsChosen) {
    // The mode is 7, outside the range 0 to 4 that the radios set.
    ElementListMode = 7;
    Cwm_EgenskaperDlg* w = Click(26);
    ASSERT_NE(w, nullptr);
    // With such a mode no radio is checked, and the list and its headings stay empty.
    EXPECT_TRUE(CheckedRadios(*w).empty());
    EXPECT_TRUE(kit::listItems(*w, Id::List).empty());
    for (int id : Id::ListHeadings) EXPECT_EQ(kit::field(*w, id), "") << id;
    // The element's own fields are still filled.
    EXPECT_EQ(kit::field(*w, Id::FirstField), "Jern");
    EXPECT_TRUE(kit::click(*w, Id::Susceptibility));
    // Choosing a radio brings the mode back into range.
    EXPECT_EQ(ElementListMode, 2);
    EXPECT_EQ(CheckedRadios(*w), std::vector<int>{Id::Susceptibility});
    EXPECT_EQ(kit::listItems(*w, Id::List).size(), 6u);
}

// The history heading follows the description file's language: a language without one gets none.
TEST_F(PropertiesWindow, HistoryHeadingOnlyInTheLanguagesWithADescription) {
    // LanguageCode 1 is used together with history mode, and the test expects no heading from it.
    LanguageCode = 1;
    ElementListMode = 1;
    Cwm_EgenskaperDlg* w = Click(26);
    ASSERT_NE(w, nullptr);
    for (int id : Id::ListHeadings) EXPECT_EQ(kit::field(*w, id), "") << id;
}

TEST_F(PropertiesWindow, NoElementYetLeavesTheWindowEmpty) {
    // Z 0 is the fixture's starting value: the window opens with its default radio but with no
    // element shown.
    Cwm_EgenskaperDlg* w = Click(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(CheckedRadios(*w), std::vector<int>{Id::StableIsotopes});
    EXPECT_EQ(kit::field(*w, Id::FirstField), "");
    EXPECT_TRUE(kit::listItems(*w, Id::List).empty());
}

TEST_F(PropertiesWindow, ListModeIsSettingsLine40) {
    Cwm_EgenskaperDlg* w = Click(1);
    ASSERT_NE(w, nullptr);
    // The radio sets ElementListMode to 3, and the settings writer stores that global.
    EXPECT_TRUE(kit::click(*w, Id::UnstableIsotopes));
    ASSERT_EQ(WriteSettingsFile(), FileOk);
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines(SettingsFilePath, lines), FileOk);
    ASSERT_GE(lines.size(), 40u);
    // Index 39 is the file's fortieth line, which holds the list mode.
    EXPECT_EQ(lines[39], "3");
    // the next run starts in that mode
    EXPECT_TRUE(kit::click(*w, plat::IdCancel));
    kit::processEvents();
    // The global is reset first so that only ReadSettingsFile can bring back the 3.
    ElementListMode = 0;
    ReadSettingsFile();
    EXPECT_EQ(ElementListMode, 3);
    Cwm_EgenskaperDlg* again = Click(92);
    ASSERT_NE(again, nullptr);
    // The new window opens in the restored mode with its radio checked and the element's rows
    // shown.
    EXPECT_EQ(CheckedRadios(*again), std::vector<int>{Id::UnstableIsotopes});
    EXPECT_EQ(kit::listItems(*again, Id::List), ListScrambledBlock(UnstableIsotopeFile, 92));
}

// The Tab key goes through the window as it is read: each stop shown, beginning lower than the
// one before or on its line to the right of it, and round to the first again; the values are stops, named
// by their captions; the headings are none, and take no typing. The window opens on the first
// value, so that the top row comes first: the name, the symbol, Close.
TEST_F(PropertiesWindow, TheTabKeyGoesThroughTheValuesAsTheWindowIsRead) {
    LanguageCode = LanguageEnglish;
    Cwm_EgenskaperDlg* w = Click(26);
    ASSERT_NE(w, nullptr);
    // Letting queued events run first allows the window to settle its initial focus.
    kit::processEvents();
    // The starting focus is taken as the first stop, and the loop ends when Tab returns to it.
    std::vector<int> stops{kit::focusedId(*w)};
    ASSERT_EQ(stops.front(), Id::NameField) << "the window opens on its first value";
    // The 60-press cap stops the loop if Tab never comes round; the assertion after it tells that
    // case apart.
    for (int i = 0; i < 60; ++i) {
        kit::pressKey(*w, Qt::Key_Tab);
        if (kit::focusedId(*w) == stops.front()) break;
        stops.push_back(kit::focusedId(*w));
    }
    ASSERT_EQ(kit::focusedId(*w), stops.front()) << "Tab came round";
    // The 22 values, Close, the list modes, Help and the list; the top row first.
    ASSERT_EQ(stops.size(), 22u + 4u);
    // The first four stops are the name, the symbol, Close and then the atomic mass.
    EXPECT_EQ(std::vector<int>(stops.begin(), stops.begin() + 4),
              (std::vector<int>{Id::NameField, Id::SymbolField, plat::IdCancel, Id::AtomicMassField}));
    for (size_t i = 0; i < stops.size(); ++i) {
        plat::Window* stop = w->item(stops[i]);
        ASSERT_NE(stop, nullptr) << stops[i];
        const plat::Rect r = stop->rect();
        // Every stop must be visible and have a nonempty rectangle.
        EXPECT_TRUE(stop->isVisible() && r.width() > 0 && r.height() > 0) << stops[i];
        if (i == 0) continue;
        // Its top lower than the one before's, or on the same line (a pixel or two apart) right of it.
        const plat::Rect before = w->item(stops[i - 1])->rect();
        // Tops within 2 pixels count as one line. Example: a previous stop at top 40, left 10 and
        // this one at top 41, left 90 is one line and passes because 90 > 10.
        const bool sameLine = std::abs(r.top - before.top) <= 2;
        EXPECT_TRUE(sameLine ? r.left > before.left : r.top > before.top) << stops[i - 1] << " then " << stops[i];
    }
    // Three sample values must be tab stops, and each one's accessible name is its caption with
    // the unit.
    for (const PropertyFieldCase& f :
         {PropertyFieldCase{Id::NameField, "Name"}, PropertyFieldCase{Id::DensityField, "Density g/cm³"},
          PropertyFieldCase{Id::ElectricalConductivityField, "Electrical conductivity x10^6 Ohm^-1 cm^-1"}}) {
        EXPECT_NE(std::find(stops.begin(), stops.end(), f.id), stops.end()) << f.id;
        EXPECT_EQ(plat::fromQt(w->item(f.id)->widget()->accessibleName()), f.caption);
    }
    for (int id : Id::ListHeadings) {
        // Each heading must be a QLineEdit, so the test can check that it is read-only and not a
        // tab stop.
        auto* heading = qobject_cast<QLineEdit*>(w->item(id)->widget());
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->isReadOnly()) << id;
        EXPECT_EQ(std::find(stops.begin(), stops.end(), id), stops.end()) << id;
    }
    // The list says its columns as the headings over it name them.
    EXPECT_EQ(plat::fromQt(w->item(Id::List)->widget()->accessibleDescription()),
              "Columns: Stable isotopes; Abundance (%); Atomic mass(u); Spin (I); Resonance freq.(MHz); Relative "
              "receptivity; Magnetic moment; Quadrupole moment; Magnetogyric ratio (rad/T s)");
    // A new list mode leaves the values as they are: a screen reader is not read them again.
    kit::activate(*w);
    const size_t told = kit::toldNotices().size();
    EXPECT_TRUE(kit::click(*w, Id::History));
    kit::processEvents();
    // A mode change adds no notices, so the values are not read out again.
    EXPECT_EQ(kit::toldNotices().size(), told);
}

TEST_F(PropertiesWindow, HistoryShowsAtMost98Rows) {
    // Element 1's text: 110 rows of 76-character words.
    std::string text;
    // Each of the 110 words is 75 copies of one letter plus a space, with the letter cycling from
    // 'a' to 'z'.
    for (int i = 0; i < 110; ++i) text += std::string(75, char('a' + i % 26)) + " ";
    std::vector<std::string> lines = {"1", "H", "", text};
    // The file is overwritten with only this element's record, so the window shows this text as
    // hydrogen's history.
    ASSERT_EQ(WriteTextLines("DATS\\datfiles\\atomdef\\ngrstoff.dat", lines), FileOk);
    ElementListMode = 1;
    Cwm_EgenskaperDlg* w = Click(1);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> rows = kit::listItems(*w, Id::List);
    // The list stops at 98 rows although the text holds 110 words, one word per row.
    ASSERT_EQ(rows.size(), 98u);
    EXPECT_EQ(rows[0], std::string(75, 'a'));
    // Row 97 holds the 98th word, whose letter is 'a' + 97 % 26 = 't'.
    EXPECT_EQ(rows[97], std::string(75, char('a' + 97 % 26)));
}

TEST_F(PropertiesWindow, EveryLabelHeadingAndUnitShowsWholeInEveryModeAndLanguage) {
    // Set VORNAT_CAPTURE_DIR to keep the pictures.
    const char* dir = std::getenv("VORNAT_CAPTURE_DIR");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        for (int mode = 0; mode <= 4; ++mode) {
            ElementListMode = mode;
            // Mode 0 uses element 50 for its many stable isotopes; the other modes use element 92,
            // which has rows in each.
            Cwm_EgenskaperDlg* w = Click(mode == 0 ? 50 : 92);
            ASSERT_NE(w, nullptr);
            // hiddenTexts must find no label, heading or unit cut off or hidden; the language and
            // mode name the failing layout.
            EXPECT_EQ(kit::hiddenTexts(*w), std::vector<std::string>{}) << language << " mode " << mode;
            QImage image = kit::capture(*w);
            EXPECT_FALSE(image.isNull());
            if (dir)
                image.save(QString::fromStdString(std::string(dir) + "/egenskap_" + std::to_string(language) +
                                                  "_" + std::to_string(mode) + ".png"));
        }
        // The window is destroyed after each language, so the next language's captions are laid
        // out in a fresh window.
        ElementPropertiesWindow->destroy();
        kit::processEvents();
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(PropertiesWindow, EachUnitPartFollowsTheTextBeforeIt) {
    // *10-10 m, the degree mark and C, W cm-1 K-1, *106 Ohm-1: each part right after the one
    // before; a factor after an exponent two pixels apart, the metre a blank's width.
    const int units[][4] = {{532, 533, 534, 0}, {525, 526, 0, 0}, {541, 542, 543, 544}, {552, 553, 554, 555}};
    // The expected pixel gap before a part: 3 before 534, 2 before 543 and 554, and none before
    // any other.
    auto gapBefore = [](int id) { return id == 534 ? 3 : id == 543 || id == 554 ? 2 : 0; };
    Cwm_EgenskaperDlg* w = Click(26);
    ASSERT_NE(w, nullptr);
    for (const auto& unit : units) {
        // The loop walks neighbouring pairs until the row ends or reaches its 0. Example: {525,
        // 526, 0, 0} checks only 525 then 526, expecting a gap of 0.
        for (int i = 0; i + 1 < 4 && unit[i + 1] != 0; ++i) {
            const std::vector<plat::Rect> before = kit::wordBoxes(*w, unit[i]);
            const std::vector<plat::Rect> after = kit::wordBoxes(*w, unit[i + 1]);
            ASSERT_FALSE(before.empty() || after.empty()) << unit[i];
            // The gap runs from the right edge of the earlier part's last word to the left edge of
            // the later part's first word.
            EXPECT_EQ(after.front().left - before.back().right, gapBefore(unit[i + 1])) << unit[i + 1];
        }
    }
}

// Each value of a stable isotope row begins under its own heading (the span of the heading's two
// fields), in both languages: the list's tab stops stand at the headings.
TEST_F(PropertiesWindow, StableIsotopeValuesStandUnderTheirHeadings) {
    // The row's values in order, each with its heading; the spin follows the mass, which is
    // padded to 11 characters.
    const std::pair<int, int> headings[] = {
        {Id::Heading1Top, Id::Heading1Bottom},  // isotope
        {Id::Heading2Top, Id::Heading2Bottom},  // abundance
        {Id::Heading3Top, Id::Heading3Bottom},  // atomic mass
        {Id::Heading4Top, Id::Heading4Bottom},  // spin
        {Id::Heading6Top, Id::Heading6Bottom},  // resonance frequency
        {Id::Heading5Top, Id::Heading5Bottom},  // relative receptivity
        {Id::Heading7Top, Id::Heading7Bottom},  // magnetic moment
        {Id::Heading9Top, Id::Heading9Bottom},  // quadrupole moment
        {Id::Heading8Top, Id::Heading8Bottom},  // magnetogyric ratio
    };
    const struct {
        int z;
        const char* isotope;
    } rows[] = {{1, "H[1]"}, {1, "H[2]"}, {44, "Ru[101]"}, {44, "Ru[99]"}, {50, "Sn[119]"}, {50, "Sn[115]"}};
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        for (const auto& r : rows) {
            Cwm_EgenskaperDlg* w = Click(r.z);
            ASSERT_NE(w, nullptr);
            const std::vector<std::string> items = kit::listItems(*w, Id::List);
            // The row is found by its isotope followed by a tab, so "H[1]" cannot match another
            // isotope's row that starts with it.
            const auto found = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
                return item.rfind(std::string(r.isotope) + "\t", 0) == 0;
            });
            ASSERT_NE(found, items.end()) << r.isotope;
            const std::string& item = *found;
            const std::vector<int> lefts = kit::listCharacterLefts(*w, Id::List, int(found - items.begin()));
            // listCharacterLefts gives one x position per character and one more for the end of
            // the row.
            ASSERT_EQ(lefts.size(), item.size() + 1);
            // Where each value begins: after each tab, and the spin 11 characters into the mass.
            std::vector<size_t> starts{0};
            for (size_t i = 0; i < item.size(); ++i)
                if (item[i] == '\t') starts.push_back(i + 1);
            ASSERT_EQ(starts.size(), 8u) << item;
            // The spin has no tab of its own: it begins 11 characters into the mass. Example: in
            // "H[1]\t99.989\t1.007825   ..." the starts are 0, 5 and 12, so the spin starts at 23.
            starts.insert(starts.begin() + 3, starts[2] + 11);
            for (size_t k = 0; k < starts.size(); ++k) {
                // A start past the end of the row or on a tab marks an empty value, which has
                // nothing to place.
                if (starts[k] >= item.size() || item[starts[k]] == '\t') continue;  // no value
                const plat::Rect top = w->item(headings[k].first)->rect();
                const plat::Rect bottom = w->item(headings[k].second)->rect();
                // The heading spans from the leftmost to the rightmost of its two fields, and the
                // value must begin at or after that left edge and before that right edge.
                const int left = std::min(top.left, bottom.left), right = std::max(top.right, bottom.right);
                EXPECT_GE(lefts[starts[k]], left) << r.isotope << " value " << k << " in " << language;
                EXPECT_LT(lefts[starts[k]], right) << r.isotope << " value " << k << " in " << language;
            }
        }
    }
}

}  // namespace
