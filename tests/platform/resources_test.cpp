/*
 * Checks what the resource layer reads from its data files: a dialog template field by field,
 * case-blind lookups of dialogs, menus, bitmaps and icons, the string table, and a menu tree. It
 * also feeds small texts straight to parseDialogs, parseMenus and parseStrings to check their
 * error messages and their handling of comments, quotes and line endings. Bitmaps and icons are
 * loaded by name and handed back through deleteObject.
 */
#include "platform/resources/resources.h"
#include "kit/kit.h"
#include "platform/drawing/gdi.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using plat::ControlType;

// Each message from plat::resourceErrors() becomes its own failure, so all errors show at once and
// an empty list passes.
TEST(Resources, EveryCompiledFileReadsWithoutErrors) {
    for (const std::string& e : plat::resourceErrors()) ADD_FAILURE() << e;
}

TEST(Resources, EveryTemplateHasUniqueControlIdsAndControlsInsideIt) { kit::expectTemplatesSound(); }

// The lookup is made in lower case while the stored name reads back as "PTEST": the template keeps
// its name as written.
TEST(Resources, TestTemplateReadsAsWritten) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("ptest");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "PTEST");
    EXPECT_EQ(t->caption, "PRØVE");
    EXPECT_EQ(t->caption.size(), 5u); // 1252 bytes, one per character
    EXPECT_EQ(t->fontFace, "Helv");
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_EQ(t->x, 0);
    EXPECT_EQ(t->y, 6);
    EXPECT_EQ(t->w, 200);
    EXPECT_EQ(t->h, 150);
    EXPECT_EQ(t->style, unsigned(plat::DlgPopup | plat::DlgCaption | plat::DlgSysMenu | plat::DlgModalFrame));
    // Controls are expected in the order written, and flags are compared as the whole set, so one
    // extra or missing flag fails.
    struct Expect { int id; ControlType type; const char* text; unsigned flags; } expect[] = {
        {100, ControlType::DefButton, "Beregn", plat::CtlTabStop},
        {10006, ControlType::Edit, "", plat::CtlAutoHScroll | plat::CtlBorder | plat::CtlTabStop},
        {10003, ControlType::Edit, "", plat::CtlReadOnly | plat::CtlAutoHScroll | plat::CtlBorder},
        {10112, ControlType::Edit, "", plat::CtlMultiline | plat::CtlReadOnly | plat::CtlAutoVScroll | plat::CtlVScroll | plat::CtlBorder},
        {10120, ControlType::ListBox, "", plat::CtlNotify | plat::CtlBorder | plat::CtlVScroll | plat::CtlTabStop},
        {2, ControlType::Button, "Lukk", plat::CtlTabStop},
        {101, ControlType::Static, "Ubalansert ligning", 0},
        {115, ControlType::GroupBox, "Gruppe", 0},
        {201, ControlType::RadioButton, "En", plat::CtlAuto | plat::CtlGroup | plat::CtlTabStop},
        {202, ControlType::RadioButton, "To", plat::CtlAuto},
        {203, ControlType::CheckBox, "Merk", plat::CtlAuto | plat::CtlGroup | plat::CtlTabStop},
        {10146, ControlType::Button, "Før", plat::CtlTabStop},
        {10148, ControlType::Button, "filskriv", plat::CtlHidden | plat::CtlDisabled},
        {1, ControlType::Button, "OK", plat::CtlHidden | plat::CtlDisabled},
    };
    // ASSERT, not EXPECT: the loop below indexes t->controls up to expect's size, and a shorter
    // list would be read past its end.
    ASSERT_EQ(t->controls.size(), std::size(expect));
    for (size_t i = 0; i < std::size(expect); ++i) {
        const plat::ControlTemplate& c = t->controls[i];
        EXPECT_EQ(c.id, expect[i].id) << i;
        EXPECT_EQ(c.type, expect[i].type) << i;
        EXPECT_EQ(c.text, expect[i].text) << i;
        EXPECT_EQ(c.flags, expect[i].flags) << i;
    }
    // Only the first control's place is checked, with the numbers as written in the template.
    EXPECT_EQ(t->controls[0].x, 137);
    EXPECT_EQ(t->controls[0].y, 31);
    EXPECT_EQ(t->controls[0].w, 53);
    EXPECT_EQ(t->controls[0].h, 19);
}

TEST(Resources, LookupsIgnoreCase) {
    EXPECT_EQ(plat::findDialogTemplate("PTest"), plat::findDialogTemplate("PTEST"));
    // An unknown name gives null rather than an error.
    EXPECT_EQ(plat::findDialogTemplate("nosuch"), nullptr);
    EXPECT_NE(plat::findMenu("pmenu"), nullptr);
    EXPECT_EQ(plat::findMenu("nosuch"), nullptr);
    EXPECT_TRUE(plat::hasBitmap("ptestbmp"));
    EXPECT_TRUE(plat::hasBitmap("PTestBmp"));
    EXPECT_TRUE(plat::hasIcon("PTESTICON"));
    EXPECT_FALSE(plat::hasBitmap("ptesticon")); // icons and bitmaps are kept apart
}

TEST(Resources, StringTable) {
    // s starts non-empty so that a failed lookup can be seen to leave it as it was.
    std::string s = "unchanged";
    EXPECT_FALSE(plat::loadString(12345, s));
    EXPECT_EQ(s, "unchanged");
    ASSERT_TRUE(plat::loadString(4001, s));
    EXPECT_EQ(s, "Cannot create dialog box ");
    ASSERT_TRUE(plat::loadString(9001, s));
    // The trailing space stays, so texts are not trimmed.
    EXPECT_EQ(s, "Prøve ");
    ASSERT_TRUE(plat::loadString(9002, s));
    // The escapes \n and \" come back as a newline and a quote.
    EXPECT_EQ(s, "Line one\nLine two \"quoted\"");
}

TEST(Resources, MenuTree) {
    const plat::MenuTemplate* m = plat::findMenu("PMENU");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->items.size(), 2u);
    EXPECT_TRUE(m->items[0].popup);
    EXPECT_EQ(m->items[0].text, "Fil");
    ASSERT_EQ(m->items[0].items.size(), 3u);
    EXPECT_EQ(m->items[0].items[0].id, 500);
    EXPECT_TRUE(m->items[0].items[1].separator);
    EXPECT_EQ(m->items[0].items[2].text, "Avslutt");
    EXPECT_EQ(m->items[1].text, "Mer && mer"); // shown with one ampersand
}

TEST(Resources, ParseErrorsNameFileAndLine) {
    // Only the first error of each case is checked; it names the file given to the parser and,
    // where one line is at fault, its number counted from 1, while a dialog that has no end names
    // only the file.
    struct Case { const char* text; const char* error; } cases[] = {
        {"dialog A\n  1 knob \"x\" 0 0 1 1\nend\n", "f.dlg:2: unknown control kind knob"},
        {"dialog A\n  1 edit \"x\" 0 0 1 1 shiny\nend\n", "f.dlg:2: unknown flag shiny"},
        {"dialog A\n  1 edit \"x\" 0 0 1\nend\n", "f.dlg:2: expected: id kind \"text\" x y w h flags"},
        {"dialog A\n  caption \"open\nend\n", "f.dlg:2: unclosed quote"},
        {"dialog A\n  style popup wobbly\nend\n", "f.dlg:2: unknown style wobbly"},
        {"dialog A\n  1 edit \"x\" 0 0 1 1\n", "f.dlg: dialog A has no end"},
        {"  1 edit \"x\" 0 0 1 1\n", "f.dlg:1: expected: dialog NAME"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        plat::parseDialogs(c.text, "f.dlg", errors);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0], c.error);
    }
    std::vector<std::string> errors;
    // The id "x" is no number, so the item line is rejected; the popup and menu around it still
    // close without errors of their own.
    plat::parseMenus("menu M\n popup \"P\"\n  item x \"y\"\n end\nend\n", "m.menu", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "m.menu:3: expected: item ID \"text\"");
    errors.clear();
    // The first line parses, and only the second, whose id is a word, errs, which makes exactly
    // one error.
    plat::parseStrings("12 \"ok\"\nthirteen \"no\"\n", "s.str", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "s.str:2: expected: ID \"text\"");
}

TEST(Resources, CommentsBlankLinesAndQuotedHashes) {
    std::vector<std::string> errors;
    // One input covers a comment line, a blank line, a comment after the name, a '#' inside quotes
    // kept as text, a CRLF line end, the id -1 and a \t escape.
    auto d = plat::parseDialogs("# top\n\ndialog X # trailing\n  caption \"# not a comment\"\r\n  -1 static \"a\\tb\" 0 0 1 1\nend\n", "f", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].caption, "# not a comment");
    ASSERT_EQ(d[0].controls.size(), 1u);
    EXPECT_EQ(d[0].controls[0].id, -1);
    EXPECT_EQ(d[0].controls[0].text, "a\tb");
}

TEST(Resources, BitmapsAndIconsLoadByName) {
    plat::Bitmap* b = plat::loadBitmap("ptestbmp");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 8);
    EXPECT_EQ(b->height(), 6);
    // The loaded bitmap is given back through deleteObject, which answers true for it.
    EXPECT_TRUE(plat::deleteObject(b));
    EXPECT_EQ(plat::loadBitmap("nosuch"), nullptr);
    plat::Icon* i = plat::loadIcon("ptesticon");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->kind(), plat::GdiObject::Kind::Icon);
    plat::deleteObject(i);
}

} // namespace
