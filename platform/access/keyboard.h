// Controls laid out as a grid (the periodic table's elements), made one place for the keyboard,
// as the old dialogs made a group of controls: one Tab stop for them all, entered at the one
// that had the focus last (the first in the list at first) and left by the next Tab; the arrow
// keys move to the nearest of them in their direction by their places on the screen (a gap in
// the grid passed over, a row that stops short left for the nearest place beyond; Right past a
// row's end goes on to the next row's start, Left before its start back to the row above's end;
// Home and End to the row's first and last, with Ctrl to the grid's); typing the
// start of a button's text goes to that button (the first whose text is the letters typed, else
// the first that begins with them; the same letter again goes on to the next that begins with
// it; letters after a pause of a second or after an arrow begin anew). A click keeps working as
// before and makes its control the one Tab returns to.
// Use it in a tool whose dialog lays out many buttons as a grid (the periodic table), once, after
// the dialog is made.
#pragma once
#include <vector>

namespace plat {

class Dialog;

void keyboardGrid(Dialog& dialog, const std::vector<int>& ids);

}  // namespace plat
