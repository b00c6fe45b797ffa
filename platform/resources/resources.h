// Compiled-in resources: dialog templates, menus, the string table, bitmaps and icons. The text
// formats are described in resources/README.md. Every lookup by name ignores case.
// Part of resources/; uses types.h only. Include it to read a template, a menu or a string by name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class ControlType { Static, Edit, ListBox, ComboBox, Button, DefButton, CheckBox, RadioButton, GroupBox, ScrollBar };

// Control flags of a template line.
enum ControlFlag : unsigned {
    CtlHidden = 1u << 0,       // not shown
    CtlDisabled = 1u << 1,     // disabled
    CtlTabStop = 1u << 2,      // reached by Tab
    CtlGroup = 1u << 3,        // starts a group (radio buttons)
    CtlMultiline = 1u << 4,    // edit: several lines
    CtlReadOnly = 1u << 5,     // edit: not editable
    CtlAutoHScroll = 1u << 6,  // edit: scrolls horizontally while typing
    CtlAutoVScroll = 1u << 7,  // edit: scrolls vertically while typing
    CtlVScroll = 1u << 8,      // vertical scroll bar; scroll bar control: vertical
    CtlHScroll = 1u << 9,      // horizontal scroll bar
    CtlNotify = 1u << 10,      // list box / static / button: sends notifications
    CtlSort = 1u << 11,        // list or combo box keeps its items sorted
    CtlBorder = 1u << 12,      // thin border
    CtlCenter = 1u << 13,      // text centred
    CtlRight = 1u << 14,       // text right-aligned
    CtlOwnerDraw = 1u << 15,   // button drawn by its owner
    CtlDropDown = 1u << 16,    // combo box: editable with a drop-down list
    CtlDropDownList = 1u << 17,// combo box: drop-down list only
    CtlAuto = 1u << 18,        // check box / radio button toggles itself
    CtlWantReturn = 1u << 19,  // multi-line edit: Enter makes a new line
    CtlPassword = 1u << 20,    // edit: shows stars
    CtlUpperCase = 1u << 21,   // edit: upper-cases what is typed
    CtlUseTabStops = 1u << 22, // list box: expands tabs
    CtlFrame = 1u << 23,       // static: a sunken frame, no text
    CtlMultipleSel = 1u << 24, // list box: clicks select and deselect, any number selected
    CtlResult = 1u << 25,      // a result: what the program writes in it is told
};

// Dialog style flags.
enum DialogStyle : unsigned {
    DlgPopup = 1u << 0,
    DlgChild = 1u << 1,
    DlgCaption = 1u << 2,
    DlgSysMenu = 1u << 3,
    DlgModalFrame = 1u << 4,
    DlgBorder = 1u << 5,
    DlgVScroll = 1u << 6,
    DlgHScroll = 1u << 7,
    DlgMinimizeBox = 1u << 8,
    DlgVisible = 1u << 9,
};

struct ControlTemplate {
    int id = -1;
    ControlType type = ControlType::Static;
    std::string text; // 1252
    int x = 0, y = 0, w = 0, h = 0; // dialog units
    unsigned flags = 0;
};

struct DialogTemplate {
    std::string name;
    std::string caption;
    int x = 0, y = 0, w = 0, h = 0; // dialog units
    int fontSize = 8;
    std::string fontFace = "Helv";
    unsigned style = 0;
    std::vector<ControlTemplate> controls; // in template (creation and Tab) order
};

struct MenuItem {
    int id = 0;           // 0 for a separator or a popup
    std::string text;     // 1252; "&&" shows one ampersand
    bool separator = false;
    bool popup = false;
    std::vector<MenuItem> items; // a popup's items
};

struct MenuTemplate {
    std::string name;
    std::vector<MenuItem> items;
};

// The dialog template of that name; null when there is none.
const DialogTemplate* findDialogTemplate(std::string_view name);
// The menu of that name; null when there is none.
const MenuTemplate* findMenu(std::string_view name);
// The string-table text with that id; false (text untouched) when there is none.
bool loadString(int id, std::string& text);
// The names of all dialog templates, in name order.
std::vector<std::string> dialogTemplateNames();
// Every error met while reading the resource files ("file:line: message"); empty when clean.
const std::vector<std::string>& resourceErrors();
// True when a bitmap (or icon) resource of that name exists.
bool hasBitmap(std::string_view name);
bool hasIcon(std::string_view name);

// Parses one dialog file's text (used by the loader and the tests); errors are appended.
std::vector<DialogTemplate> parseDialogs(std::string_view text, const std::string& file,
                                         std::vector<std::string>& errors);
std::vector<MenuTemplate> parseMenus(std::string_view text, const std::string& file,
                                     std::vector<std::string>& errors);
std::vector<std::pair<int, std::string>> parseStrings(std::string_view text, const std::string& file,
                                                      std::vector<std::string>& errors);

} // namespace plat
