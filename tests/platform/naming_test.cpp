// The naming rules read from a template's plain data, no widget made: which label names a field
// (the one before it, else the nearest on its left or above it), the unit right of it, the group
// box around it, and the signs small labels put in a label's gaps.
#include "platform/access/naming_p.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace plat;

ControlTemplate item(ControlType type, const char* text, int x, int y, int w, int h) {
    return ControlTemplate{-1, type, text, x, y, w, h, 0};
}

ControlTemplate label(const char* text, int x, int y, int w, int h = 8) {
    return item(ControlType::Static, text, x, y, w, h);
}
ControlTemplate edit(int x, int y, int w = 40) { return item(ControlType::Edit, "", x, y, w, 12); }
// Stands between a label and the field after it, so that the field's label is found by its place.
ControlTemplate button(int x = 150, int y = 100) { return item(ControlType::Button, "OK", x, y, 40, 14); }

TEST(Naming, EachFieldTakesTheLabelItsPlaceGivesIt) {
    const struct {
        const char* what;
        std::vector<ControlTemplate> controls;
        size_t field;
        ControlNaming expected;
    } cases[] = {
        {"left of it", {label("Temperatur", 5, 20, 40), button(), edit(50, 19)}, 2, {0, -1, -1}},
        {"above it", {label("Masse", 10, 10, 40), button(), edit(11, 22)}, 2, {0, -1, -1}},
        {"the nearer of two",
         {label("Fjern", 5, 20, 30), label("Nær", 40, 20, 30), button(), edit(72, 19)},
         3,
         {1, -1, -1}},
        {"before it, with its unit and the group box's caption",
         {item(ControlType::GroupBox, "Tallsøk", 0, 0, 200, 60), label("Formelmasse", 5, 15, 50), edit(60, 14, 50),
          label("g/mol", 112, 15, 20)},
         2,
         {1, 3, 0}},
        {"a group box that is its label names it once",
         {item(ControlType::GroupBox, "Tid", 0, 0, 100, 40), edit(5, 12)},
         1,
         {0, -1, -1}},
        {"a raised letter is no unit",
         {label("Volum", 5, 20, 30), edit(40, 19), label("m", 82, 17, 4, 6)},
         1,
         {0, -1, -1}},
        {"a sign says nothing", {label("=", 5, 20, 6), edit(14, 19)}, 1, {-1, -1, -1}},
        {"too far off", {label("Temperatur", 5, 20, 40), button(), edit(100, 19)}, 2, {-1, -1, -1}},
        {"too far above", {label("Masse", 10, 0, 40), button(), edit(11, 30)}, 2, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        DialogTemplate t;
        t.controls = c.controls;
        const std::vector<ControlNaming> naming = templateNaming(t, std::vector<bool>(t.controls.size(), true));
        ASSERT_EQ(naming.size(), t.controls.size()) << c.what;
        const ControlNaming& got = naming[c.field];
        EXPECT_EQ(got.label, c.expected.label) << c.what;
        EXPECT_EQ(got.unit, c.expected.unit) << c.what;
        EXPECT_EQ(got.group, c.expected.group) << c.what;
    }
    // A label not made names nothing.
    DialogTemplate t;
    t.controls = {label("Temperatur", 5, 20, 40), edit(50, 19)};
    EXPECT_EQ(templateNaming(t, {false, true})[1].label, -1);
    // The parts read as one name, the group's title first unless the parts begin with it.
    EXPECT_EQ(composedName({QStringLiteral(u"Formelmasse"), QStringLiteral(u"g/mol")}, QStringLiteral(u"Tallsøk")),
              QStringLiteral(u"Tallsøk: Formelmasse g/mol"));
    EXPECT_EQ(composedName({QStringLiteral(u"Tid")}, QStringLiteral(u"Tid")), QStringLiteral(u"Tid"));
}

TEST(Naming, SmallLabelsFillTheGapsOfALabel) {
    const struct {
        std::vector<ControlTemplate> controls;
        QStringList fills;
        QString said;
    } cases[] = {
        // A raised "o" is a degree mark, a lowered digit an index, a raised digit an exponent.
        {{label("Celsius (   C)", 10, 20, 60), label("o", 45, 17, 4, 6)},
         {QStringLiteral(u"°")},
         QStringLiteral(u"Celsius (°C)")},
        {{label("in. H   O", 10, 20, 40), label("2", 30, 24, 4)}, {QStringLiteral(u"₂")}, QStringLiteral(u"in. H₂O")},
        {{label("cm   ", 10, 20, 30), label("3", 24, 17, 4, 6)}, {QStringLiteral(u"³")}, QStringLiteral(u"cm³")},
        // Two gaps and one sign: the text stays as it is.
        {{label("a   b   c", 10, 20, 60), label("2", 20, 24, 4)}, {}, QStringLiteral(u"a   b   c")},
    };
    for (const auto& c : cases) {
        DialogTemplate t;
        t.controls = c.controls;
        const QStringList fills = gapFills(t, t.controls[0]);
        EXPECT_EQ(fills, c.fills) << t.controls[0].text;
        EXPECT_EQ(filledGaps(QString::fromLatin1(t.controls[0].text.c_str()), fills), c.said) << t.controls[0].text;
    }
}

}  // namespace
