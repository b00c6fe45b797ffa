// What a window's fields tell screen readers while the program fills many of them at once. Held
// by tools that show a whole record; the layer's field setting (Window::setText) asks it.
#pragma once

class QWidget;

namespace plat {

class Window;

// While it lives, a field of `window` (a one-line field or a box of lines) that the program sets
// and that has not the focus tells screen readers nothing of its new text. A form that shows a
// record sets dozens of fields at once, two or three events each, and a screen reader sets aside
// what comes in such a flood, the notice that names what was shown with it. A reader asks a field
// for its text as the focus reaches it; what was shown is told once, by the result or notice the
// program gives after. The field with the focus tells its change as always. Scopes may nest.
class QuietFieldTexts {
public:
    explicit QuietFieldTexts(Window& window);
    ~QuietFieldTexts();
    QuietFieldTexts(const QuietFieldTexts&) = delete;
    QuietFieldTexts& operator=(const QuietFieldTexts&) = delete;

private:
    const QWidget* held_;
};

}  // namespace plat
