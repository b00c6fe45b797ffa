// The Gas equations and the Unit conversions dialogs, driven by control id.
#include "kit/kit.h"

#include "tools/calculators/convert.h"
#include "tools/calculators/convert_ids.h"
#include "tools/calculators/convert_units.h"
#include "tools/calculators/gaseq1.h"
#include "tools/calculators/gaseq1_ids.h"
#include "tools/calculators/gaseq1_solve.h"

#include "platform/drawing/gdi.h"
#include "platform/services/services.h"
#include "platform/windows/dialog.h"
#include "platform/windows/units.h"
#include "settings/settings.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// ---- the dialogs ----

namespace GasId = Gaseq1Id;

class GasConvertDialogs : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        GasActiveEquation = 0;
        ConvertFocusedField = 0;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
    // Runs the tool with the script; answers what the run function answered.
    static int RunGas(std::function<void(plat::Dialog&)> script) {
        kit::onNextModal(std::move(script));
        return RunGasEquationsDialog(nullptr);
    }
    static int RunConvert(std::function<void(plat::Dialog&)> script) {
        kit::onNextModal(std::move(script));
        return RunConvertDialog(nullptr);
    }
    // Types the texts into the fields in order and presses Enter in the last one.
    static void TypeAndEnter(plat::Dialog& d, const std::vector<std::pair<int, std::string>>& fields) {
        for (const auto& [id, text] : fields) ASSERT_TRUE(kit::setField(d, id, text)) << id;
        kit::pressKey(d, Qt::Key_Return);
    }
    static const kit::MessageBoxRecord* LastBox(std::size_t before) {
        return kit::messageBoxes().size() > before ? &kit::messageBoxes().back() : nullptr;
    }
};

struct GasDialogCase {
    std::vector<std::pair<int, std::string>> typed; // the last one keeps the focus
    int solvedId;
    const char* expected;
};

TEST_F(GasConvertDialogs, GasEnterInAnyFieldSolvesItsEquation) {
    const GasDialogCase cases[] = {
        {{{GasId::IdealP, "1"}, {GasId::IdealV, "22.414"}, {GasId::IdealN, "1"}, {GasId::IdealT, ""}},
         GasId::IdealT,
         "273.152"},
        {{{GasId::IdealP, "1"}, {GasId::IdealN, "1"}, {GasId::IdealT, "273.15"}}, GasId::IdealV, "22.4139"},
        {{{GasId::IdealP, "1"}, {GasId::IdealV, "22 414"}, {GasId::IdealN, "1000"}},
         GasId::IdealT,
         "273.152"},  // blanks inside
        {{{GasId::IdealV, "22.4"}, {GasId::IdealN, "0"}, {GasId::IdealT, "273"}}, GasId::IdealP, "0"},
        {{{GasId::CombinedP1, "1"},
          {GasId::CombinedV1, "2"},
          {GasId::CombinedT1, "300"},
          {GasId::CombinedP2, "2"},
          {GasId::CombinedT2, "300"}},
         GasId::CombinedV2,
         "1"},
        {{{GasId::GrahamV2, "400"}, {GasId::GrahamM2, "32"}, {GasId::GrahamM1, "2"}}, GasId::GrahamV1, "1600"},
        {{{GasId::KineticM, "2"}, {GasId::KineticV, "3"}}, GasId::KineticE, "9"},
        {{{GasId::KineticE, "9"}, {GasId::KineticM, "2"}}, GasId::KineticV, "3"},
        {{{GasId::KineticE, "2E300"}, {GasId::KineticM, "4"}, {GasId::KineticV, ""}}, GasId::KineticV, "1E+150"},
    };
    for (const GasDialogCase& c : cases) {
        SCOPED_TRACE(c.solvedId);
        const std::size_t boxes = kit::messageBoxes().size();
        RunGas([&](plat::Dialog& d) {
            TypeAndEnter(d, c.typed);
            if (c.expected) {
                EXPECT_EQ(kit::field(d, c.solvedId), c.expected);
                EXPECT_EQ(kit::messageBoxes().size(), boxes);
            } else {
                EXPECT_EQ(kit::field(d, c.solvedId), "");
            }
            // The typed fields keep their texts as typed.
            for (const auto& [id, text] : c.typed) {
                if (id != c.solvedId) {
                    EXPECT_EQ(kit::field(d, id), text);
                }
            }
        });
    }
}

TEST_F(GasConvertDialogs, GasMessagesInBothLanguages) {
    struct Case {
        int language;
        std::vector<std::pair<int, std::string>> typed;
        const char* text;
    };
    const Case cases[] = {
        {LanguageNorwegian,
         {{GasId::IdealP, "0"}, {GasId::IdealN, "1"}, {GasId::IdealT, "273"}},
         "Beregningsfeil: Nevner=0 !!"},
        {LanguageEnglish,
         {{GasId::IdealP, "0"}, {GasId::IdealN, "1"}, {GasId::IdealT, "273"}},
         "Calculation Error: Denominator=0 !!"},
        {LanguageNorwegian,
         {{GasId::IdealP, "1"}, {GasId::IdealV, "2"}, {GasId::IdealN, "3"}, {GasId::IdealT, "4"}},
         "Ett av feltene skal være tomt.\nDe resterende feltene skal inneholde gyldige tallverdier."},
        {LanguageEnglish,
         {{GasId::IdealP, "1"}, {GasId::IdealV, "2"}},
         "One of the fields must be empty.\nThe rest of the fields must contain valid numbers."},
        // A field that is not a number counts as open: with another field empty, two are open.
        {LanguageEnglish,
         {{GasId::IdealP, "1"}, {GasId::IdealV, "2x"}, {GasId::IdealN, "1"}},
         "One of the fields must be empty.\nThe rest of the fields must contain valid numbers."},
        {LanguageNorwegian, {{GasId::KineticE, "-9"}, {GasId::KineticM, "2"}}, "TALLFEIL\n\n"},
        {LanguageEnglish,
         {{GasId::GrahamV2, "400"}, {GasId::GrahamM2, "-32"}, {GasId::GrahamM1, "2"}},
         "NUMBER ERROR\n\n"},
        // A result beyond the double range is a number error too.
        {LanguageNorwegian, {{GasId::KineticM, "1E300"}, {GasId::KineticV, "1E300"}}, "TALLFEIL\n\n"},
        // So is a decimal comma, whether another field is open or it would be the open one.
        {LanguageNorwegian, {{GasId::IdealP, "1,5"}, {GasId::IdealV, "22.4"}, {GasId::IdealN, "1"}}, "TALLFEIL\n\n"},
        {LanguageEnglish,
         {{GasId::IdealV, "22.4"}, {GasId::IdealN, "1"}, {GasId::IdealT, "273"}, {GasId::IdealP, "1,5"}},
         "NUMBER ERROR\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LanguageCode = c.language;
        const std::size_t boxes = kit::messageBoxes().size();
        RunGas([&](plat::Dialog& d) {
            TypeAndEnter(d, c.typed);
            const kit::MessageBoxRecord* box = LastBox(boxes);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text, c.text);
            EXPECT_EQ(box->caption, "VORNAT");
            EXPECT_EQ(box->style, unsigned(plat::MbOk));
            EXPECT_EQ(box->owner, &d);
            // Nothing is written: the typed fields keep their texts, the others stay empty.
            for (const auto& [id, text] : c.typed) EXPECT_EQ(kit::field(d, id), text) << id;
            for (int id : {GasId::IdealP, GasId::IdealV, GasId::IdealN, GasId::IdealT, GasId::GrahamV1, GasId::KineticE,
                           GasId::KineticM, GasId::KineticV}) {
                bool typed = false;
                for (const auto& t : c.typed) typed = typed || t.first == id;
                if (!typed) {
                    EXPECT_EQ(kit::field(d, id), "") << id;
                }
            }
        });
    }
}

TEST_F(GasConvertDialogs, GasNonNumberIsTheOpenFieldAndOnlyTheActiveEquationIsRead) {
    RunGas([](plat::Dialog& d) {
        // A full combined gas law stays as it is while the kinetic energy is solved.
        for (int id : {GasId::CombinedP1, GasId::CombinedV1, GasId::CombinedT1, GasId::CombinedP2, GasId::CombinedV2,
                       GasId::CombinedT2})
            kit::setField(d, id, "1");
        TypeAndEnter(d, {{GasId::KineticE, "abc"}, {GasId::KineticM, "2"}, {GasId::KineticV, "3"}});
        EXPECT_EQ(kit::field(d, GasId::KineticE), "9");
        EXPECT_EQ(GasActiveEquation, 4);
        for (int id : {GasId::CombinedP1, GasId::CombinedV1, GasId::CombinedT1, GasId::CombinedP2, GasId::CombinedV2,
                       GasId::CombinedT2})
            EXPECT_EQ(kit::field(d, id), "1");
        EXPECT_TRUE(kit::messageBoxes().empty());
    });
}

TEST_F(GasConvertDialogs, GasFocusStartsInTheEquationUsedLast) {
    // The first opening starts in P of the ideal gas law: typing and Enter calculate it.
    RunGas([&](plat::Dialog& d) {
        EXPECT_EQ(kit::focusedId(d), GasId::IdealP);
        EXPECT_EQ(GasActiveEquation, 1);
        kit::pressKey(d, Qt::Key_Return);
        ASSERT_TRUE(kit::focus(d, GasId::CombinedP2));
    });
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(GasActiveEquation, 2);
    // The next opening starts in P1, the first field of the combined gas law used last.
    RunGas([&](plat::Dialog& d) {
        EXPECT_EQ(kit::focusedId(d), GasId::CombinedP1);
        EXPECT_EQ(GasActiveEquation, 2);
        TypeAndEnter(d, {{GasId::CombinedP1, "1"},
                         {GasId::CombinedV1, "2"},
                         {GasId::CombinedT1, "300"},
                         {GasId::CombinedP2, "2"},
                         {GasId::CombinedT2, "300"}});
        EXPECT_EQ(kit::field(d, GasId::CombinedV2), "1");
    });
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes().back().text,
              "Ett av feltene skal være tomt.\nDe resterende feltene skal inneholde gyldige tallverdier.");
}

TEST_F(GasConvertDialogs, GasTextsAndClose) {
    struct Case {
        int language;
        const char* caption;
        std::vector<std::pair<int, const char*>> texts;
    };
    const Case cases[] = {
        {LanguageNorwegian,
         "GASSLIGNINGER",
         {{plat::IdCancel, "Lukk"},
          {GasId::IdealGroup, "Ideell Gasslov     "},
          {GasId::CombinedGroup, "Kombinert Gasslov"},
          {GasId::GrahamGroup, "Diffusjon              "},
          {GasId::KineticGroup, "Kinetisk Energi"}}},
        {LanguageEnglish,
         "VORNAT - GAS EQUATIONS",
         {{plat::IdCancel, "Close"},
          {GasId::IdealGroup, "The Ideal Gas Law"},
          {GasId::CombinedGroup, "Combined Gas Law"},
          {GasId::GrahamGroup, "Graham's Law Of Diffusion"},
          {GasId::KineticGroup, "Kinetic Energy"}}},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        EXPECT_EQ(RunGas([&](plat::Dialog& d) {
                      EXPECT_EQ(d.text(), c.caption);
                      for (const auto& [id, text] : c.texts) EXPECT_EQ(kit::field(d, id), text) << id;
                      // The hidden buttons are there, Enter's own not disabled.
                      ASSERT_NE(d.item(GasId::Calculate), nullptr);
                      EXPECT_FALSE(d.item(GasId::Calculate)->isVisible());
                      EXPECT_TRUE(d.item(GasId::Calculate)->isEnabled());
                      EXPECT_FALSE(d.item(plat::IdOk)->isEnabled());
                      TypeAndEnter(d, {{GasId::IdealP, "1"}, {GasId::IdealV, "22.414"}, {GasId::IdealN, "1"}});
                      kit::capture(d).save(c.language == LanguageEnglish ? "/tmp/gasconv-gaseq1-en.png" : "/tmp/gasconv-gaseq1-no.png");
                      EXPECT_TRUE(kit::click(d, plat::IdCancel));
                  }),
                  plat::IdCancel);
    }
}

// Dark pixels in a rectangle of dialog units.
int DarkPixels(const QImage& img, int x, int y, int w, int h) {
    const plat::Rect r = plat::dluRectToPixels(x, y, w, h);
    int dark = 0;
    for (int py = r.top; py < r.bottom && py < img.height(); ++py)
        for (int px = r.left; px < r.right && px < img.width(); ++px)
            if (qGray(img.pixel(px, py)) < 64) ++dark;
    return dark;
}

TEST_F(GasConvertDialogs, GasDrawingShowsTheFormulas) {
    RunGas([](plat::Dialog& d) {
        const QImage img = kit::capture(d);
        img.save("/tmp/gasconv-gaseq1.png");
        const plat::Rect client = d.clientRect();
        ASSERT_GE(img.width(), client.width());
        // Fraction bars and bracket pieces are solid black.
        const struct { int x, y, w, h; } bars[] = {
            {3, 96, 137, 1}, {155, 96, 136, 1}, {3, 171, 66, 1}, {96, 171, 53, 1}, {87, 143, 1, 60}, {156, 143, 1, 60},
            {167, 225, 1, 27}, {239, 225, 1, 27}};
        for (const auto& b : bars) {
            const plat::Rect r = plat::dluRectToPixels(b.x, b.y, b.w, b.h);
            EXPECT_EQ(DarkPixels(img, b.x, b.y, b.w, b.h), r.width() * r.height()) << b.x << "," << b.y;
        }
        // Symbols, units, indices and exponents are drawn where the formulas place them.
        const struct { int x, y, w, h; } texts[] = {
            {28, 22, 8, 8},    // P of the ideal gas law
            {208, 40, 50, 8},  // mol * 0.082057
            {138, 36, 4, 6},   // the raised 3 of dm3
            {268, 29, 4, 6},   // the 3 of R's unit
            {25, 69, 5, 8},    // P1
            {30, 72, 4, 7},    // its index
            {60, 100, 5, 8},   // T1
            {145, 92, 5, 8},   // =
            {159, 136, 18, 15}, // the exponent 1/2
            {22, 224, 5, 8},   // E
            {28, 227, 4, 7},   // its lowered k
            {242, 217, 7, 15}, // the exponent 2
        };
        for (const auto& t : texts) EXPECT_GT(DarkPixels(img, t.x, t.y, t.w, t.h), 3) << t.x << "," << t.y;
        // Away from the formulas the dialog is plain.
        EXPECT_EQ(DarkPixels(img, 300, 140, 55, 60), 0);
    });
}

TEST_F(GasConvertDialogs, GasDiffusionIndicesStandInsideTheirBrackets) {
    // (d2) and (d1) of Graham's law: the index after the d, the bracket after the index, each
    // where the text before it ends in the formulas' font.
    const plat::Owned<plat::Bitmap> bitmap(plat::createBitmap(8, 8));
    plat::DrawContext dc(*bitmap);
    const std::vector<PlacedFormulaText> texts = PlaceFormulaTexts(dc);
    for (int index : {Gaseq1Id::GrahamD2Index, Gaseq1Id::GrahamD1Index}) {
        SCOPED_TRACE(index);
        const auto at = std::find_if(texts.begin(), texts.end(), [index](const auto& t) { return t.id == index; });
        ASSERT_TRUE(at != texts.end() && at != texts.begin() && at + 1 != texts.end());
        const PlacedFormulaText &open = at[-1], &close = at[1];
        EXPECT_EQ(open.text, "(d");
        EXPECT_EQ(close.text, ")");
        EXPECT_GT(at->right, at->left);
        EXPECT_GE(at->left, open.right);
        EXPECT_GE(close.left, at->right);
        EXPECT_GT(at->top, open.top);  // lowered
        EXPECT_EQ(close.top, open.top);
    }
}

// ---- conversions dialog ----

struct ConvertDialogCase {
    int field;
    std::string typed;
    std::vector<std::pair<int, const char*>> expected;
};

TEST_F(GasConvertDialogs, ConvertEnterConvertsTheFocusedFieldsGroup) {
    const ConvertDialogCase cases[] = {
        {CelsiusField, "100", {{KelvinField, "373.15"}, {FahrenheitField, "212"}}},
        {KelvinField, "0", {{CelsiusField, "-273.15"}, {FahrenheitField, "-459.67"}}},
        {FahrenheitField, "32", {{KelvinField, "273.15"}, {CelsiusField, "0"}}},
        {ConvertId::AtmosphereField,
         "1",
         {{ConvertId::PascalField, "101325"},
          {ConvertId::PoundalPerSquareFootField, "68087.4"},
          {ConvertId::BarField, "1.01325"},
          {ConvertId::MillimetreMercuryField, "760.002"},
          {ConvertId::PsiField, "14.6959"},
          {ConvertId::TonForcePerSquareInchField, "0.00656067"}}},
        {ConvertId::MileField,
         "1",
         {{ConvertId::MetreField, "1609.34"},
          {ConvertId::InchField, "63359.8"},
          {ConvertId::FootField, "5279.99"},
          {ConvertId::YardField, "1760"}}},
        {ConvertId::PoundField,
         "1",
         {{ConvertId::KilogramField, "0.453592"},
          {ConvertId::GrainField, "7000"},
          {ConvertId::TroyOunceField, "14.5833"}}},
        {ConvertId::HorsepowerField,
         "1",
         {{ConvertId::WattField, "745.7"}, {ConvertId::MetricHorsepowerField, "1.01387"}}},
        {ConvertId::ThermField,
         "1",
         {{ConvertId::JouleField, "1.05506E+08"},
          {ConvertId::BtuField, "100000"},
          {ConvertId::ThermieField, "25.2075"}}},
        {ConvertId::PoundForceField,
         "1",
         {{ConvertId::NewtonField, "4.44822"},
          {ConvertId::DyneField, "444822"},
          {ConvertId::KilogramForceField, "0.453592"}}},
        {ConvertId::MetreField,
         "1 000",
         {{ConvertId::MileField, "0.621373"}, {ConvertId::FootField, "3280.84"}}},  // blanks inside
    };
    for (const ConvertDialogCase& c : cases) {
        SCOPED_TRACE(c.typed + " in " + std::to_string(c.field));
        RunConvert([&](plat::Dialog& d) {
            TypeAndEnter(d, {{c.field, c.typed}});
            for (const auto& [id, text] : c.expected) EXPECT_EQ(kit::field(d, id), text) << id;
            EXPECT_EQ(kit::field(d, c.field), c.typed); // kept as typed
            EXPECT_EQ(ConvertFocusedField, c.field);
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(GasConvertDialogs, ConvertFocusEmptiesOnlyTheRestOfItsGroup) {
    RunConvert([](plat::Dialog& d) {
        TypeAndEnter(d, {{CelsiusField, "100"}});
        TypeAndEnter(d, {{ConvertId::BarField, "1"}});
        EXPECT_EQ(kit::field(d, KelvinField), "373.15");
        EXPECT_EQ(kit::field(d, ConvertId::AtmosphereField), "0.986923");
        // Back into kelvin: Celsius and Fahrenheit are emptied, the pressures stay.
        ASSERT_TRUE(kit::focus(d, KelvinField));
        EXPECT_EQ(ConvertFocusedField, KelvinField);
        EXPECT_EQ(kit::field(d, KelvinField), "373.15");
        EXPECT_EQ(kit::field(d, CelsiusField), "");
        EXPECT_EQ(kit::field(d, FahrenheitField), "");
        EXPECT_EQ(kit::field(d, ConvertId::BarField), "1");
        EXPECT_EQ(kit::field(d, ConvertId::AtmosphereField), "0.986923");
        // Into another pressure unit: every other pressure is emptied.
        ASSERT_TRUE(kit::focus(d, ConvertId::TonForcePerSquareInchField));
        for (int id = ConvertId::PascalField; id <= ConvertId::TonForcePerSquareFootField; ++id)
            EXPECT_EQ(kit::field(d, id), "") << id;
        EXPECT_EQ(kit::field(d, KelvinField), "373.15");
    });
}

TEST_F(GasConvertDialogs, ConvertReturningToTheWindowEmptiesTheResults) {
    RunConvert([](plat::Dialog& d) {
        TypeAndEnter(d, {{ConvertId::FootField, "1"}});
        TypeAndEnter(d, {{KelvinField, "300"}});
        EXPECT_EQ(kit::field(d, CelsiusField), "26.85");
        EXPECT_EQ(kit::field(d, ConvertId::MetreField), "0.3048");
        // Another window becomes active, then this one again: the focused kelvin field gets the
        // focus back and empties its group's other fields.
        kit::deactivate(d);
        QApplication::setActiveWindow(nullptr);
        kit::processEvents();
        kit::activate(d);
        EXPECT_EQ(kit::focusedId(d), KelvinField);
        EXPECT_EQ(kit::field(d, KelvinField), "300");
        EXPECT_EQ(kit::field(d, CelsiusField), "");
        EXPECT_EQ(kit::field(d, FahrenheitField), "");
        EXPECT_EQ(kit::field(d, ConvertId::MetreField), "0.3048");
    });
}

TEST_F(GasConvertDialogs, ConvertNumberErrorsAndEmptyFields) {
    struct Case {
        int language;
        int field;
        const char* typed;
        const char* message; // null: none
    };
    const Case cases[] = {
        {LanguageNorwegian, ConvertId::PoundForcePerSquareFootField, "12a", "TALLFEIL\n\n"},
        {LanguageEnglish, ConvertId::PoundForcePerSquareFootField, "12a", "NUMBER ERROR\n\n"},
        {0, CelsiusField, "1.2.3", "NUMBER ERROR\n\n"},  // Norwegian only for 47
        {LanguageNorwegian, ConvertId::ThermieField, "--1", "TALLFEIL\n\n"},
        {LanguageNorwegian, ConvertId::TonForcePerSquareInchField, "1E32",
         "TALLFEIL\n\n"},                                                   // beyond the single-precision range
        {LanguageNorwegian, ConvertId::ErgField, "1E-40", "TALLFEIL\n\n"},  // below it
        {LanguageNorwegian, CelsiusField, "1E308", "TALLFEIL\n\n"},         // Fahrenheit beyond the double range
        {LanguageNorwegian, ConvertId::BarField, "1,5", "TALLFEIL\n\n"},    // a decimal comma
        {LanguageEnglish, KelvinField, "300,15", "NUMBER ERROR\n\n"},
        {LanguageNorwegian, KelvinField, "   ", "TALLFEIL\n\n"},  // blanks only are not empty
        {LanguageNorwegian, ConvertId::MetreField, "", nullptr},
        {LanguageNorwegian, FahrenheitField, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
        LanguageCode = c.language;
        const std::size_t boxes = kit::messageBoxes().size();
        RunConvert([&](plat::Dialog& d) {
            TypeAndEnter(d, {{c.field, c.typed}});
            const kit::MessageBoxRecord* box = LastBox(boxes);
            if (!c.message) {
                EXPECT_EQ(box, nullptr);
            } else {
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->text, c.message);
                EXPECT_EQ(box->caption, "VORNAT");
                EXPECT_EQ(box->style, unsigned(plat::MbOk));
                EXPECT_EQ(box->owner, &d);
            }
            EXPECT_EQ(kit::field(d, c.field), c.typed);
            const int g = FindConversionGroup(c.field);
            if (g >= 0) {
                const ConversionGroup& group = ConversionGroupAt(g);
                for (int i = 0; i < group.count; ++i) {
                    if (group.units[i].fieldId != c.field) {
                        EXPECT_EQ(kit::field(d, group.units[i].fieldId), "");
                    }
                }
            }
        });
    }
}

TEST_F(GasConvertDialogs, ConvertFocusStartsInTheFieldUsedLast) {
    RunConvert([&](plat::Dialog& d) {
        // The first opening starts in kelvin; Enter in the empty field converts nothing.
        EXPECT_EQ(kit::focusedId(d), KelvinField);
        EXPECT_EQ(ConvertFocusedField, KelvinField);
        kit::pressKey(d, Qt::Key_Return);
        TypeAndEnter(d, {{ConvertId::YardField, "2"}});
        EXPECT_EQ(kit::field(d, ConvertId::MetreField), "1.8288");
    });
    EXPECT_EQ(ConvertFocusedField, ConvertId::YardField);
    RunConvert([&](plat::Dialog& d) {
        // The next opening starts in the yard field: what is typed there converts at Enter.
        EXPECT_EQ(kit::focusedId(d), ConvertId::YardField);
        kit::pressKey(d, Qt::Key_Return);  // the kept field is empty: nothing happens
        for (int id : {ConvertId::MetreField, ConvertId::InchField, ConvertId::FootField, ConvertId::YardField,
                       ConvertId::MileField})
            EXPECT_EQ(kit::field(d, id), "");
        TypeAndEnter(d, {{ConvertId::YardField, "1"}});
        EXPECT_EQ(kit::field(d, ConvertId::FootField), "3");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(GasConvertDialogs, ConvertTabOrderRunsThroughLengthBeforeForce) {
    RunConvert([](plat::Dialog& d) {
        std::vector<int> order;
        for (int i = 0; i < 44; ++i) {
            order.push_back(kit::focusedId(d));
            kit::pressKey(d, Qt::Key_Tab);
        }
        std::vector<int> expected = {KelvinField, CelsiusField, FahrenheitField};
        for (int id = ConvertId::PascalField; id <= ConvertId::TonForcePerSquareInchField; ++id) expected.push_back(id);
        for (int id = ConvertId::JouleField; id <= ConvertId::KilowattHourField; ++id) expected.push_back(id);
        for (int id :
             {ConvertId::WattField, ConvertId::HorsepowerField, ConvertId::MetricHorsepowerField, ConvertId::MetreField,
              ConvertId::InchField, ConvertId::FootField, ConvertId::YardField, ConvertId::MileField,
              ConvertId::NewtonField, ConvertId::DyneField, ConvertId::PoundalField, ConvertId::OunceForceField,
              ConvertId::PoundForceField, ConvertId::KilogramForceField, ConvertId::TonForceField,
              ConvertId::KilogramField, ConvertId::GrainField, ConvertId::TroyOunceField, ConvertId::PoundField})
            expected.push_back(id);
        expected.push_back(plat::IdCancel);
        expected.push_back(KelvinField);
        EXPECT_EQ(order, expected);
    });
}

TEST_F(GasConvertDialogs, ConvertTexts) {
    struct Case {
        int language;
        const char* caption;
        std::vector<std::pair<int, const char*>> texts;
    };
    const Case cases[] = {
        {LanguageNorwegian,
         "KONVERTERINGER",
         {{plat::IdCancel, "Lukk"},
          {ConvertId::TemperatureGroup, "Temperatur"},
          {ConvertId::PressureGroup, "Trykk - Stress - Kraft/areal"},
          {ConvertId::HorsepowerHourLabel, "hk t"},
          {ConvertId::KilowattHourLabel, "kWt"},
          {ConvertId::EnergyGroup, "Energi - Varme - Arbeid"},
          {ConvertId::HorsepowerLabel, "hk"},
          {ConvertId::MetricHorsepowerLabel, "mtr.hk"},
          {ConvertId::PowerGroup, "Effekt"},
          {ConvertId::ForceGroup, "Kraft - Vekt"},
          {ConvertId::LengthGroup, "Lengde"},
          {ConvertId::MassGroup, "Masse"},
          {ConvertId::CelsiusLabel, "Celsius (   C)"},
          {ConvertId::CelsiusDegreeMark, "o"},
          {ConvertId::AtmosphereLabel, "std.atmos."}}},
        {LanguageEnglish,
         "VORNAT - CONVERSIONS",
         {{plat::IdCancel, "Close"},
          {ConvertId::TemperatureGroup, "Temperature"},
          {ConvertId::PressureGroup, "Pressure - Stress - Force/area"},
          {ConvertId::HorsepowerHourLabel, "hp h"},
          {ConvertId::KilowattHourLabel, "kWh"},
          {ConvertId::EnergyGroup, "Energy - Heat - Work"},
          {ConvertId::HorsepowerLabel, "hp"},
          {ConvertId::MetricHorsepowerLabel, "mtr.hp(ch,PS)"},
          {ConvertId::PowerGroup, "Power"},
          {ConvertId::ForceGroup, "Force - Weight"},
          {ConvertId::LengthGroup, "Length"},
          {ConvertId::MassGroup, "Mass"},
          {ConvertId::CelsiusLabel, "Celsius (   C)"},
          {ConvertId::CelsiusDegreeMark, "o"},
          {ConvertId::AtmosphereLabel, "std.atmos."}}},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        EXPECT_EQ(RunConvert([&](plat::Dialog& d) {
                      EXPECT_EQ(d.text(), c.caption);
                      for (const auto& [id, text] : c.texts) EXPECT_EQ(kit::field(d, id), text) << id;
                      kit::capture(d).save(c.language == LanguageEnglish ? "/tmp/gasconv-convert-en.png" : "/tmp/gasconv-convert-no.png");
                      EXPECT_TRUE(kit::click(d, plat::IdCancel));
                  }),
                  plat::IdCancel);
    }
}

} // namespace
