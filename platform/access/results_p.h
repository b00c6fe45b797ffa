// Inside the platform layer: results, the controls the program writes its answers in, and what a
// screen reader is told when it writes them. Use it where controls are made from a template (to
// mark the results), where the program writes a control's text (to tell it) and where the first
// focus is chosen (a result the user cannot edit is passed by).
#pragma once

class QWidget;

namespace plat {

// A result: a read-only edit its template makes a Tab stop, or any control its template marks
// `result` (an editable field the program also writes, as a calculator's, a label, a box of
// several lines). Whatever its kind, a screen reader is told what the program writes in it while
// its window is the active one, with announce: its name and text ("Balanced equation 2H2 + O2 =
// 2H2O"; of a box its first eight lines with text and the number of the rest; the results
// written in one go together, in template order; runs of a sign that only fill a line out to
// its columns, "MASS*****", not said). The program writes every kind through one path,
// Window::setText, which tells resultWritten. A window's first focus passes by a result the
// user cannot edit (unless nothing else takes the focus).
void markResultField(QWidget* control);
bool isResultField(const QWidget* control);
// A result the user cannot edit (a read-only edit, a label).
bool readsOnly(const QWidget* control);
// The program wrote the text of a field, a label or a box of several lines.
void resultWritten(QWidget* field);

}  // namespace plat
