// Inside the platform layer: what the old dialog system told screen readers and the keyboard of
// every control, given here too. Names: an edit, combo or list box is named by the label before
// it in the template (else the nearest label left of it or above it), and that label becomes its
// buddy, so the labelled-by relation holds too; the name follows the label's text when the
// program changes it, unless the program named the control itself. Roles: radio buttons report
// the radio role (they are not auto-exclusive here, which Qt's own interface would need).
// Results: a read-only edit with a name is a Tab stop in its template place, and what the program
// writes in it is told as a notification.
// Keys: Alt with a letter types nothing into a text field.
#pragma once
#include "platform/resources.h"

#include <QString>

#include <vector>

class QAccessibleInterface;
class QLabel;
class QLineEdit;
class QWidget;

namespace plat {

// Installs the layer's accessible interfaces (radio buttons, line edits) and the Alt filter (once
// per application).
void installAccessibility();

// A line edit's accessible interface: its text read item by item, the end included, and its
// attributes as one run (access_text.cpp).
QAccessibleInterface* makeLineEditAccessible(QLineEdit* edit);

// Names the controls of a new dialog from its labels; widgets[i] stands for t.controls[i].
void nameControlsFromLabels(const DialogTemplate& t, const std::vector<QWidget*>& widgets);

// A group box's title changed: the control it names takes the new name.
void labelTextChanged(QWidget* label);
// Sets a label's shown text; the control it names takes the new name. A text with an ampersand
// ends the label's buddy (Qt would make the next letter a mnemonic).
void setLabelText(QLabel* label, const QString& shown);

// A read-only edit of a template: a result. It is a Tab stop while it has a name (a keyboard user
// reads it there), and a screen reader is told what the program writes in it (the name and the
// text; the results written in one go together) while its window is the active one.
void markResultField(QWidget* edit);
bool isResultField(const QWidget* control);
// The program wrote a one-line edit's text.
void resultWritten(QWidget* edit);

// The program's own name for a control: it stays whatever its label says later (a combo box's
// goes on a hidden label, its buddy: on Linux a combo box's own name is its value).
void setProgramName(QWidget* control, const QString& name);

// The name a label's shown text gives: blanks run together, a word broken over two lines by a
// hyphen whole again ("Risiko-\nsetninger" is "Risikosetninger").
QString nameFromLabelText(const QString& shown);
// The name a label (or a group box's title) gives the control it names.
QString labelName(const QWidget* label);

}  // namespace plat
