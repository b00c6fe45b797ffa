// The controls of a dialog. Each class works on the control it stands for: the platform's own
// object of a template control, or a wrapper attached to it (Window::attach). Indexes are
// 0-based; -1 answers "none" or failure.
// Part of windows/ (uses window.h). Include it to work on a dialog's controls by their class.
#pragma once
#include "platform/windows/window.h"

#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Static : public Window {};

class Edit : public Window {
public:
    // Selection [start, end); end -1 means the end of the text; start -1 removes the selection.
    void setSel(int start, int end);
    void getSel(int& start, int& end) const;
    // Replaces the selection (or inserts at the caret).
    void replaceSel(std::string_view text);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // At most n characters can be typed or pasted (0: the layer's 32,767); a text the program
    // sets may be longer.
    void limitText(int n);
    // Says something of the text the user entered in the message beside the field, where the
    // field says what it left out: once the current event is handled, after the field's own
    // message of the entry, when it has one; a message left from before it replaces.
    void showMessage(std::string_view text);
    // Multi-line: tab stops in dialog units (one value: every n units).
    void setTabStops(const std::vector<int>& units);
    // Multi-line: number of lines.
    int lineCount() const;
};

class ListBox : public Window {
public:
    // Adds at the end (sorted lists: in order, after the items equal to it); answers the index.
    int addString(std::string_view text);
    // Adds every text as addString one by one would, in one go; answers the count of items.
    int addStrings(const std::vector<std::string>& texts);
    // Inserts at index (-1: at the end); answers the index, -1 when index is beyond the end.
    int insertString(int index, std::string_view text);
    // Deletes the item; answers the count left, -1 for a bad index.
    int deleteString(int index);
    void resetContent();
    int count() const;
    // The item's text; empty for a bad index.
    std::string getText(int index) const;
    // The first item after `start` (wrapping; -1 searches all) whose whole text equals text,
    // ignoring case; -1 when none.
    int findStringExact(int start, std::string_view text) const;
    // The selected item, -1 when none.
    int curSel() const;
    // Selects an item (-1: none); answers index, -1 for none or a bad index.
    int setCurSel(int index);
    // Lists of several selected items ("multiplesel"): whether an item is selected; selecting or
    // deselecting one item (index -1: every item), -1 for a bad index; how many and which items
    // are selected, in list order.
    bool getSel(int index) const;
    int setSel(int index, bool select);
    int selCount() const;
    std::vector<int> selItems() const;
    // Tab stops in dialog units (one value: every n units; empty: every 32). With several, the
    // field after the k-th tab stands at the k-th stop, or a blank after the text before it when
    // that reaches past the stop: a long value never pushes the next into the column after.
    void setTabStops(const std::vector<int>& units);
    int topIndex() const;
    void setTopIndex(int index);
};

class ComboBox : public Window {
public:
    int addString(std::string_view text);
    int addStrings(const std::vector<std::string>& texts);
    int insertString(int index, std::string_view text);
    int deleteString(int index);
    void resetContent();
    int count() const;
    std::string getText(int index) const;
    int findStringExact(int start, std::string_view text) const;
    int curSel() const;
    int setCurSel(int index);
    // Editable combo boxes: at most n characters can be typed or pasted (0: the layer's 32,767).
    void limitText(int n);
};

class Button : public Window {
public:
    // Check state: 0 clear, 1 checked, 2 indeterminate.
    int getCheck() const;
    void setCheck(int state);
    // State bits: ButtonChecked, ButtonIndeterminate, ButtonPushed, ButtonFocus.
    unsigned getState() const;
    // Clicks the button as the user would (nothing when disabled).
    void click();
};

class ScrollBar : public Window {
public:
    void setRange(int min, int max);
    void setPos(int pos);
    int pos() const;
    // True for a vertical bar (its scroll codes are vertical ones).
    bool isVertical() const;
};

// Makes a field (an edit or an editable combo box) one that computes (a formula, a number, an
// equation): a character it refuses is one the field cannot take, so its message says so rather
// than that the files cannot hold it, and `signs` gives the field's own sign for a character
// 1252 lacks, as pairs of a character and its sign (u"→>": an arrow is the field's ">").
void setFieldComputes(Window& field, std::u16string_view signs = {});

// Sets the check of radio buttons first..last: `checked` on, the others off.
void checkRadioButton(Window& dialog, int first, int last, int checked);

} // namespace plat
