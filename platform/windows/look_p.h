// Inside the platform layer (and its tests): the program's look, the same on every desktop, since
// the tools draw dark text on fixed light surfaces in fixed pixel coordinates. It is the Fusion
// style with the program's own light palette (black text, white fields, disabled text in grey
// 128, 128, 128; links blue, visited ones purple; tool tips black on light yellow), whatever the
// desktop's theme says. The palette sets every colour role: a role left unset would come from
// the theme (a high-contrast theme's cyan links on the manual's white page). It is also put over
// a theme's palettes for single widget classes, and again after a theme change at run time.
// A menu bar that takes the keyboard (Alt) highlights its selected menu as a pressed one, so the
// user sees which menu the keys act on; F10 in a frame opens its first menu, as desktops do.
// The keyboard focus shows in every window as it opens, without a key pressed first (the
// manual and Qt's print dialog too): the layer marks each window shown as moved by keys. A
// focused push button gets the dotted focus rectangle inside its edge (4 pixels in from an
// owner-drawn button's, after its owner drew; 3 in the others, the default button too, whose
// outline the style draws with or without the focus). A framed list or multi-line field with
// the focus marks its frame as the style marks a one-line field's (drawing/focus_mark_p.h); a
// field without a frame gets the dotted rectangle.
// Part of windows/ (app.cpp sets it); uses Qt only.
#pragma once

class QPalette;

namespace plat {
// Puts the program's style and palette on the application: the style's own fixed light palette,
// whatever the desktop's theme says, with the program's changes on top.
void applyProgramLook();
// The program's palette: the same light colours whatever the desktop's theme, every role set.
QPalette lightPalette();
}  // namespace plat
