// Inside the platform layer (and its tests): the program's look, the same on every desktop.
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
