// The shell's resources as the loader reads them: the three menus, the client panel, Setup and
// About templates, the strings the shell shows, and the pictures the panel and About name; the
// menus and the panel hold exactly the commands and buttons of the program's rows (the shell's
// and the table of tools).
#include "platform/resources/resources.h"
#include "kit/kit.h"
#include "platform/drawing/gdi.h"
#include "platform/windows/units.h"
#include "shell/vornat.h"
#include "tools/tool_table.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using plat::ControlType;

// Every test here runs under the kit's GUI test set-up; the fixture adds nothing of its own.
class ShellResources : public kit::GuiTest {};

TEST_F(ShellResources, EveryFileReadsWithoutErrors) {
    // Each load error becomes its own failure with its message, so the test passes only when the
    // list is empty.
    for (const std::string& e : plat::resourceErrors()) ADD_FAILURE() << e;
}

// The tools' templates as much as the shell's.
TEST_F(ShellResources, EveryTemplateHasUniqueControlIdsAndControlsInsideIt) {
    // Each of these tools' templates must be found first; a missing one stops the test and names
    // the template.
    for (const char* tool : {"BALANSERE", "FUNCPLOT", "MASSSP", "FTNMRDLG", "TRIPLOT", "ORDLISTE"})
        ASSERT_NE(plat::findDialogTemplate(tool), nullptr) << tool;
    kit::expectTemplatesSound();
}

// ---- menus ----

// A menu written flat: a popup is id -1 with its title, a separator id 0, an item its id.
struct MenuLine {
    int id;
    // After flatten, this points into the menu template's own string, so the line is only usable
    // while that template and its texts stay unchanged.
    const char* text;
};

// Seven popups, one separator and commands 4000 to 4020, 29 lines in all. Texts are compared as
// stored, so a doubled ampersand stays doubled.
const MenuLine kMenuNoname[] = {
    {-1, "Fil"}, {4000, "Oppsett"}, {0, ""}, {4001, "Avslutt"},
    {-1, "Beregne"}, {4002, "Kalkulator"}, {4003, "Molekylkalkulator"}, {4004, "Balansere"},
    {4005, "Termokjemi"}, {4006, "Elektrokjemi"}, {4007, "Løselighetsprodukt"}, {4008, "Svak syre/base"},
    {-1, "Analyse"}, {4009, "Spektroskopi"},
    {-1, "Plotte/Framvise"}, {4010, "Kurvetilpasning && Funk.plott"}, {4011, "3-D Molekylframviser"},
    {4012, "Ternært plott"},
    {-1, "Søke"}, {4013, "Kjemikaliedatabase"}, {4014, "Ordliste"},
    {-1, "Tabell"}, {4015, "Periodesystemet"}, {4016, "Indikatorer"}, {4017, "Konvertere"},
    {4018, "Løselighetstabell"}, {4019, "Gassligninger"},
    {-1, "Informasjon"}, {4020, "Om VORNAT"},
};

// This has the same popups and order as the first menu, less the database item: commands 4021 to
// 4040, 28 lines.
const MenuLine kMenuNonam2[] = {
    {-1, "Fil"}, {4021, "Oppsett"}, {0, ""}, {4022, "Avslutt"},
    {-1, "Beregne"}, {4023, "Kalkulator"}, {4024, "Molekylkalkulator"}, {4025, "Balansere"},
    {4026, "Termokjemi"}, {4027, "Elektrokjemi"}, {4028, "Løselighetsprodukt"}, {4029, "Svak syre/base"},
    {-1, "Analyse"}, {4030, "Spektroskopi"},
    {-1, "Plotte/Framvise"}, {4031, "Kurvetilpasning && Funk.plott"}, {4032, "3D-Molekylframviser"},
    {4033, "Ternært plott"},
    {-1, "Søke"}, {4034, "Ordliste"},
    {-1, "Tabell"}, {4035, "Periodesystemet"}, {4036, "Indikatorer"}, {4037, "Konvertere"},
    {4038, "Løselighetstabell"}, {4039, "Gassligninger"},
    {-1, "Informasjon"}, {4040, "Om VORNAT"},
};

// This is the English menu, line for line in the second menu's places, with commands 4041 to 4060.
const MenuLine kMenuNonam3[] = {
    {-1, "File"}, {4041, "Setup"}, {0, ""}, {4042, "Exit"},
    {-1, "Calculate"}, {4043, "Calculator"}, {4044, "Molecular Calculator"}, {4045, "Balance"},
    {4046, "Thermochemistry"}, {4047, "Electrochemistry"}, {4048, "Solubility Product"},
    {4049, "Weak acid/base"},
    {-1, "Analysis"}, {4050, "Spectroscopy"},
    {-1, "Plot/View"}, {4051, "Curve Fit && Function Plot"}, {4052, "Molecular 3-D Viewer"},
    {4053, "Ternary Plot"},
    {-1, "Search"}, {4054, "Dictionary"},
    {-1, "Table"}, {4055, "Periodic Table"}, {4056, "Indicators"}, {4057, "Conversions"},
    {4058, "Solubility Chart"}, {4059, "Gas Equations"},
    {-1, "Info"}, {4060, "About VORNAT"},
};

// Only top-level popups and their direct items are written out; a plain top-level item or a nested
// popup is noted in problems and skipped, so the line count then falls short. Any separator
// becomes 0, whatever id it carries. Problems are appended to, never cleared.
std::vector<MenuLine> flatten(const plat::MenuTemplate& m, std::string& problems) {
    std::vector<MenuLine> out;
    for (const plat::MenuItem& top : m.items) {
        if (!top.popup) { problems += "an item outside a popup; "; continue; }
        out.push_back({-1, top.text.c_str()});
        for (const plat::MenuItem& it : top.items) {
            if (it.popup) { problems += "a nested popup; "; continue; }
            out.push_back({it.separator ? 0 : it.id, it.text.c_str()});
        }
    }
    return out;
}

TEST_F(ShellResources, MenusHoldEveryCommandWithItsText) {
    struct Case {
        const char* name;
        const MenuLine* lines;
        size_t count;
        // The inclusive range of command ids the menu must hold.
        int firstId, lastId;
    } cases[] = {
        {"NONAME", kMenuNoname, std::size(kMenuNoname), 4000, 4020},
        {"NONAM2", kMenuNonam2, std::size(kMenuNonam2), 4021, 4040},
        {"NONAM3", kMenuNonam3, std::size(kMenuNonam3), 4041, 4060},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const plat::MenuTemplate* m = plat::findMenu(c.name);
        ASSERT_NE(m, nullptr);
        std::string problems;
        std::vector<MenuLine> got = flatten(*m, problems);
        EXPECT_EQ(problems, "");
        // This is an assertion, not an expectation, because the loop below indexes both arrays up
        // to c.count.
        ASSERT_EQ(got.size(), c.count);
        std::set<int> ids;
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(got[i].id, c.lines[i].id) << "line " << i;
            EXPECT_STREQ(got[i].text, c.lines[i].text) << "line " << i;
            // Only commands enter the set: popups (-1) and separators (0) repeat by nature.
            if (got[i].id > 0) {
                EXPECT_TRUE(ids.insert(got[i].id).second) << got[i].id << " twice";
            }
        }
        // Every command of the menu's range, except the database command only the first menu has.
        for (int id = c.firstId; id <= c.lastId; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
        // With every id of the range present once, a size equal to the range's length leaves no
        // room for an id outside it, e.g. 4020 - 4000 + 1 = 21 for NONAME.
        EXPECT_EQ(ids.size(), size_t(c.lastId - c.firstId + 1));
    }
}

// A row's command is an item of its menu and every item is a row's command: a row added to the
// table of tools without its menu items (or an item without its row) fails here.
TEST_F(ShellResources, MenusHoldExactlyTheCommandsOfTheProgramsRows) {
    // Each menu is paired with a pointer to the ToolMenuCommands field holding its ids, so one
    // loop serves all three.
    const struct {
        const char* name;
        int ToolMenuCommands::*command;
    } menus[] = {{"NONAME", &ToolMenuCommands::menu2},
                 {"NONAM2", &ToolMenuCommands::menu3},
                 {"NONAM3", &ToolMenuCommands::menu4}};
    for (const auto& m : menus) {
        const plat::MenuTemplate* menu = plat::findMenu(m.name);
        ASSERT_NE(menu, nullptr) << m.name;
        std::string problems;
        std::set<int> items, commands;
        for (const MenuLine& l : flatten(*menu, problems))
            if (l.id > 0) items.insert(l.id);
        for (const ToolRow* row : ProgramRows())
            if (const int id = row->menus.*m.command) {
                EXPECT_TRUE(commands.insert(id).second) << m.name << " " << id << " twice";
            }
        // Set equality fails both for a row's command missing from the menu and for a menu item
        // that no row claims.
        EXPECT_EQ(items, commands) << m.name;
    }
}

TEST_F(ShellResources, NorwegianMenusDifferOnlyInTheDatabaseItemAndTwoSpellings) {
    // The names are given in lower case here and must still find the templates.
    const plat::MenuTemplate* withDb = plat::findMenu("noname");
    const plat::MenuTemplate* without = plat::findMenu("nonam2");
    ASSERT_NE(withDb, nullptr);
    ASSERT_NE(without, nullptr);
    std::string problems;
    // The two flattenings share one problems string that is not checked; the structure is checked
    // by the first menu test.
    std::vector<MenuLine> a = flatten(*withDb, problems), b = flatten(*without, problems);
    std::vector<std::string> aTexts, bTexts;
    for (const MenuLine& l : a)
        if (l.id != 4013) aTexts.push_back(l.id == 4003 ? "Molekylkalkulator" : l.id == 4011 ? "3D-Molekylframviser" : l.text);
    for (const MenuLine& l : b) bTexts.push_back(l.text);
    EXPECT_EQ(aTexts, bTexts);
}

// ---- the client panel ----

struct Expect {
    int id;
    ControlType type;
    const char* text;
    unsigned flags; // of hidden, disabled and ownerdraw
    int w = 0, h = 0; // 0: not fixed
};

// Only these three flags are compared; any other style bit of a control is free.
constexpr unsigned kFixedFlags = plat::CtlHidden | plat::CtlDisabled | plat::CtlOwnerDraw;
constexpr unsigned kHiddenOff = plat::CtlHidden | plat::CtlDisabled;
constexpr unsigned kTool = plat::CtlOwnerDraw;

// The order here need not be the template's, because expectControls looks each entry up by id.
// There are 41 controls: the logo, the title, 18 tool buttons, 19 labels and two spare buttons.
const Expect kClient[] = {
    {103, ControlType::Button, "WMPGRAPHIC", kTool, 114, 123},
    {104, ControlType::Static, "VORNAT", 0},
    {105, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {106, ControlType::Button, "WMP3DBUTTON", kTool | plat::CtlHidden, 35, 23},
    {107, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {108, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {109, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {110, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {111, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {113, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {10281, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {114, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {116, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {118, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {120, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {122, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {124, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {126, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {129, ControlType::Button, "WMP3DBUTTON", kTool, 35, 23},
    {131, ControlType::Button, "WMP3DBUTTON", kTool | kHiddenOff, 35, 23},
    {10157, ControlType::Static, "  Periodesystemet", 0},
    {10159, ControlType::Static, "Kjemikaliedatabase", 0},
    {10162, ControlType::Static, "  Molekylkalkulator", 0},
    {10161, ControlType::Static, "       Balansere", 0},
    {10160, ControlType::Static, "     Termokjemi", 0},
    {10239, ControlType::Static, "Løselighetsprodukt", 0},
    {112, ControlType::Static, "  Svak syre/base", 0},
    {10278, ControlType::Static, "      Ordliste", 0},
    {10282, ControlType::Static, "   Elektrokjemi", 0},
    {115, ControlType::Static, "Spektroskopi", 0},
    {117, ControlType::Static, " Kurvetilpasning", 0},
    {128, ControlType::Static, "&& Funksjonsplott", 0},
    {119, ControlType::Static, "3-D Molekylframviser", 0},
    {121, ControlType::Static, "Konverteringer", 0},
    {123, ControlType::Static, "Gassligninger", 0},
    {125, ControlType::Static, "Ternært plott", 0},
    {127, ControlType::Static, "    Kalkulator", 0},
    {130, ControlType::Static, "Løselighetstabell", 0},
    {132, ControlType::Static, "FT-NMR", kHiddenOff},
    {101, ControlType::Button, "Button 1", kHiddenOff},
    {102, ControlType::Button, "Button 2", kHiddenOff},
};

// Each tool button, its picture and the label (or the first line of it) under it.
struct Tool {
    int button;
    const char* picture;
    int label;
};
// All 18 tool buttons of the panel appear here, the hidden FT-NMR button 131 among them.
const Tool kTools[] = {
    {105, "PSYS", 10157},     {106, "DBSYMB", 10159},   {107, "BALSYMB", 10161},  {108, "KALKSYMB", 10162},
    {109, "TERMSYMB", 10160}, {110, "SOLPROD", 10239},  {111, "PHSYMB", 112},     {113, "ORDLISTE", 10278},
    {10281, "REOXSYMB", 10282}, {114, "MSSYMB", 115},   {116, "PLOTSYMB", 117},   {118, "MOLVIEW", 119},
    {120, "CONVSYMB", 121},   {122, "GASEQ1", 123},     {124, "TRISYMB", 125},    {126, "CALCU", 127},
    {129, "SOLUCHAR", 130},   {131, "FTNMR", 132},
};

// The panel's tool buttons are the rows' buttons, each with its row's picture, and the table
// above (labels, pictures) holds each.
TEST_F(ShellResources, ThePanelHoldsExactlyTheButtonsOfTheToolRows) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("CLIENT");
    ASSERT_NE(t, nullptr);
    std::set<int> panel, rows, listed;
    for (const plat::ControlTemplate& c : t->controls)
        if (c.text == "WMP3DBUTTON") panel.insert(c.id);
    for (const Tool& tool : kTools) listed.insert(tool.button);
    for (const ToolRow* row : ProgramRows()) {
        // A row whose button id is 0 has no panel button.
        if (!row->button.id) continue;
        EXPECT_TRUE(rows.insert(row->button.id).second) << row->button.id << " twice";
        const Tool* tool = std::find_if(std::begin(kTools), std::end(kTools),
                                        [row](const Tool& tool) { return tool.button == row->button.id; });
        // A row whose button is absent from kTools fails the second comparison below, so here its
        // picture is simply not checked.
        if (tool != std::end(kTools)) {
            EXPECT_STREQ(row->button.picture, tool->picture) << row->templateName;
        }
    }
    EXPECT_EQ(panel, rows);
    EXPECT_EQ(listed, rows);
}

// A later control with the same id replaces an earlier one, so a map smaller than the control list
// shows a duplicate. The pointers are valid only while the template lives.
std::map<int, const plat::ControlTemplate*> byId(const plat::DialogTemplate& t) {
    std::map<int, const plat::ControlTemplate*> out;
    for (const plat::ControlTemplate& c : t.controls) out[c.id] = &c;
    return out;
}

// Each expected control is checked by id. The exact count makes an extra control fail too.
void expectControls(const plat::DialogTemplate& t, const Expect* expect, size_t count) {
    auto ids = byId(t);
    EXPECT_EQ(t.controls.size(), count);
    EXPECT_EQ(ids.size(), count) << "an id twice";
    for (size_t i = 0; i < count; ++i) {
        const Expect& e = expect[i];
        SCOPED_TRACE("control " + std::to_string(e.id));
        auto it = ids.find(e.id);
        // An assertion failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(it, ids.end());
        const plat::ControlTemplate& c = *it->second;
        EXPECT_EQ(c.type, e.type);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.flags & kFixedFlags, e.flags);
        // A width of 0 means the size is not fixed, so neither width nor height is compared.
        if (e.w) {
            EXPECT_EQ(c.w, e.w);
            EXPECT_EQ(c.h, e.h);
        }
    }
}

struct Box {
    int l, t, r, b;
};
// The right and bottom edges are exclusive: x 10 with w 35 gives a box from 10 to 45.
Box box(const plat::ControlTemplate& c) { return {c.x, c.y, c.x + c.w, c.y + c.h}; }
// The comparisons are strict, so boxes that only touch do not overlap: a.r == b.l == 45 gives
// false.
bool overlaps(Box a, Box b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

TEST_F(ShellResources, ClientPanelHasEveryControl) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("CLIENT");
    ASSERT_NE(t, nullptr);
    // All sizes and places in a template are in dialog units.
    EXPECT_EQ(t->w, 281);
    EXPECT_EQ(t->h, 239);
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_EQ(t->fontFace, "Helv");
    EXPECT_EQ(t->style & plat::DlgCaption, 0u); // a child form of the main window
    expectControls(*t, kClient, std::size(kClient));
}

TEST_F(ShellResources, ClientPanelLayout) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("CLIENT");
    ASSERT_NE(t, nullptr);
    auto ids = byId(*t);
    // Each label right under its button, its box reaching past the button's middle on both sides.
    for (const Tool& tool : kTools) {
        ASSERT_TRUE(ids.count(tool.button) && ids.count(tool.label)) << tool.button;
        Box b = box(*ids[tool.button]), l = box(*ids[tool.label]);
        // This is integer halving: a button from 10 to 45 has its middle at 27.
        int middle = (b.l + b.r) / 2;
        EXPECT_GE(l.t, b.b) << tool.label;
        // The label may start at most 2 units below the button's bottom edge.
        EXPECT_LE(l.t, b.b + 2) << tool.label;
        EXPECT_LT(l.l, middle) << tool.label;
        EXPECT_GT(l.r, middle) << tool.label;
    }
    // The second line of the curve-fit label right under the first.
    EXPECT_EQ(ids[128]->y, ids[117]->y + 8);
    // The logo and the title centred, the title under the logo.
    for (int id : {103, 104}) EXPECT_LE(std::abs(2 * ids[id]->x + ids[id]->w - t->w), 1) << id;
    // The title's top must lie at or below the logo's bottom edge.
    EXPECT_GE(ids[104]->y, ids[103]->y + ids[103]->h);
    // No two visible controls share any place, and every control lies inside the panel.
    std::vector<const plat::ControlTemplate*> shown;
    // Hidden controls must also lie inside the panel, because they can be shown later.
    for (const plat::ControlTemplate& c : t->controls) {
        EXPECT_GE(c.x, 0) << c.id;
        EXPECT_GE(c.y, 0) << c.id;
        EXPECT_LE(c.x + c.w, t->w) << c.id;
        EXPECT_LE(c.y + c.h, t->h) << c.id;
        if (!(c.flags & plat::CtlHidden) || c.id == 106) shown.push_back(&c); // 106 is shown at start
    }
    // Each pair of shown controls is compared once, with j starting after i.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(overlaps(box(*shown[i]), box(*shown[j]))) << shown[i]->id << " and " << shown[j]->id;
}

// ---- Setup and About ----

const Expect kSetup[] = {
    {1, ControlType::DefButton, "OK", kHiddenOff},
    {2, ControlType::Button, "Lukk", 0},
    {10101, ControlType::Button, "Spare alle valg", 0},
    {100, ControlType::GroupBox, "Autoaktiver ved oppstart:", kHiddenOff},
    {106, ControlType::RadioButton, "Ingen", kHiddenOff},
    {101, ControlType::RadioButton, "Periodesystemet", kHiddenOff},
    {102, ControlType::RadioButton, "Kjemikaliedatabase", kHiddenOff},
    {103, ControlType::RadioButton, "Balansere", kHiddenOff},
    {104, ControlType::RadioButton, "Molekylkalkulator", kHiddenOff},
    {110, ControlType::RadioButton, "Termodynamikk", kHiddenOff},
    {111, ControlType::RadioButton, "Løselighetsprodukt", kHiddenOff},
    {112, ControlType::RadioButton, "Syre-base", kHiddenOff},
    {113, ControlType::RadioButton, "Ordliste", kHiddenOff},
};

TEST_F(ShellResources, SetupTemplate) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("VORNPARA");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "OPPSETT");
    EXPECT_EQ(t->w, 151);
    EXPECT_EQ(t->h, 105);
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_EQ(t->fontFace, "Helv");
    expectControls(*t, kSetup, std::size(kSetup));
    // The radios form one group, so selecting one clears the others.
    int groups = 0;
    // Every radio button must be automatic, and exactly one of them may start a group. A second
    // group flag would split them, so choosing in one part would not clear the other.
    for (const plat::ControlTemplate& c : t->controls)
        if (c.type == ControlType::RadioButton) {
            EXPECT_TRUE(c.flags & plat::CtlAuto) << c.id;
            if (c.flags & plat::CtlGroup) ++groups;
        }
    EXPECT_EQ(groups, 1);
}

// The four empty-text owner-drawn buttons 126 to 129 are click areas over the link texts 130 to
// 133. The two mail pairs are hidden and disabled.
const Expect kAbout[] = {
    {1, ControlType::DefButton, "OK", kHiddenOff},
    {2, ControlType::Button, "Lukk", 0},
    {118, ControlType::Button, "WMPGRAPHIC", kTool, 44, 44},
    {101, ControlType::Static, "VORNAT", 0},
    {113, ControlType::Static, "E-mail:", kHiddenOff},
    {124, ControlType::Static, "Mirror: ", 0},
    {130, ControlType::Static, "Om vornat (README)", 0},
    {131, ControlType::Static, "ny melding", kHiddenOff},
    {132, ControlType::Static, "README i datamappen", 0},
    {133, ControlType::Static, "ny melding", kHiddenOff},
    {126, ControlType::Button, "", kTool},
    {127, ControlType::Button, "", kTool | kHiddenOff},
    {128, ControlType::Button, "", kTool},
    {129, ControlType::Button, "", kTool | kHiddenOff},
};

TEST_F(ShellResources, AboutTemplate) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("OMVORNAT");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "OM VORNAT");
    EXPECT_EQ(t->w, 270);
    EXPECT_EQ(t->h, 255);
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_EQ(t->fontFace, "Helv");
    expectControls(*t, kAbout, std::size(kAbout));
    auto ids = byId(*t);
    // The logo at the top in the middle.
    EXPECT_LE(std::abs(2 * ids[118]->x + ids[118]->w - t->w), 1);
    EXPECT_LT(ids[118]->y, 20);
    // Each click area covers its link text and lies on top of it (created after it).
    auto order = [&](int id) {
        for (size_t i = 0; i < t->controls.size(); ++i)
            if (t->controls[i].id == id) return int(i);
        return -1;
    };
    for (auto [area, text] : {std::pair{126, 130}, {127, 131}, {128, 132}, {129, 133}}) {
        Box a = box(*ids[area]), x = box(*ids[text]);
        // The area must contain the text's box on all four sides; equal edges are allowed.
        EXPECT_TRUE(a.l <= x.l && a.t <= x.t && a.r >= x.r && a.b >= x.b) << area;
        EXPECT_GT(order(area), order(text)) << area;
    }
}

TEST_F(ShellResources, FailureStringsTheShellShows) {
    // The trailing space is part of each expected string.
    struct Case { int id; const char* text; } cases[] = {
        {4001, "Cannot create dialog box "}, {4002, "Cannot load menu "}, {4005, "Cannot create window "},
    };
    for (const Case& c : cases) {
        std::string s;
        // This is an assertion so that a missing string stops before s is compared.
        ASSERT_TRUE(plat::loadString(c.id, s)) << c.id;
        EXPECT_EQ(s, c.text);
    }
}

// ---- pictures ----

TEST_F(ShellResources, EveryPictureLoadsAndIsNeverMagnified) {
    // The tool pictures fill a button's face (its size less a 3-pixel bevel on each side), the
    // logo its whole button; drawn at least that large they are only ever reduced.
    int faceW = plat::dluToPixelsX(35) - 6, faceH = plat::dluToPixelsY(23) - 6;
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.picture);
        plat::Bitmap* b = plat::loadBitmap(tool.picture);
        ASSERT_NE(b, nullptr);
        // A picture no smaller than the face on either side is only ever reduced when drawn.
        EXPECT_GE(b->width(), faceW);
        EXPECT_GE(b->height(), faceH);
        // The shape of the face, so the stretch does not distort the picture.
        EXPECT_NEAR(double(b->width()) / b->height(), double(faceW) / faceH, 0.1);
        plat::deleteObject(b);
    }
    plat::Bitmap* logo = plat::loadBitmap("VRNTLOGO");
    ASSERT_NE(logo, nullptr);
    // The logo fills its whole 114 by 123 unit button with no bevel subtracted, so it must be at
    // least that size in pixels.
    EXPECT_GE(logo->width(), plat::dluToPixelsX(114));
    EXPECT_GE(logo->height(), plat::dluToPixelsY(123));
    plat::deleteObject(logo);
}

TEST_F(ShellResources, ProgramIconHasATransparentBackground) {
    plat::Icon* icon = plat::loadIcon("VRNT");
    ASSERT_NE(icon, nullptr);
    // The icon must be square and at least 32 pixels wide.
    EXPECT_GE(icon->width(), 32);
    EXPECT_EQ(icon->width(), icon->height());
    // A fully transparent corner pixel and a fully opaque centre pixel show that the icon carries
    // an alpha mask around an opaque picture.
    EXPECT_EQ(qAlpha(icon->image().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon->image().pixel(icon->width() / 2, icon->height() / 2)), 255);
    plat::deleteObject(icon);
}

} // namespace
