// Inside the platform layer: results, the controls the program writes its answers in, and what a
// screen reader is told when it writes them. Use it where controls are made from a template (to
// mark the results), where the program writes a control's text (to tell it) and where the first
// focus is chosen (a result the user cannot edit is passed by).
#pragma once

class QWidget;

namespace plat {

// A result: a read-only edit its template makes a Tab stop, or any control its template marks
// `result` (an editable field the program also writes, a label, a box of several lines). A
// screen reader is told what the program writes in it (the name and the text, a box's first
// lines; the results written in one go together, in template order) while its window is the
// active one. A window's first focus passes by a result the user cannot edit (unless nothing
// else takes the focus).
void markResultField(QWidget* control);
bool isResultField(const QWidget* control);
// A result the user cannot edit (a read-only edit, a label).
bool readsOnly(const QWidget* control);
// The program wrote the text of a field, a label or a box of several lines.
void resultWritten(QWidget* field);

}  // namespace plat
