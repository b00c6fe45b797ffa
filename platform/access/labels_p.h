// Inside the platform layer: the names screen readers read for a dialog's controls, given by the
// labels beside them. Use it where controls are made from a template (nameControlsFromLabels), or
// where the program changes a label's text or names a control itself; which label names which
// control is decided by the rules of naming_p.h, this applies them to the widgets.
// An edit, combo or list box is named by the label before it in the template (else the nearest
// label left of it or above it), with the unit written right of it and the title of the group box
// it stands in ("Tallsøk: Formelmasse g/mol"); the labels become its buddies, so the labelled-by
// relation holds too; the name follows the labels' texts when the program changes them, unless
// the program named the control itself.
#pragma once
#include "platform/resources/resources.h"

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace plat {

// Names the controls of a new dialog from its labels; widgets[i] stands for t.controls[i] (null
// for one not made).
void nameControlsFromLabels(const DialogTemplate& t, const std::vector<QWidget*>& widgets);

// The control takes its name from these labels (their names in order, following their texts),
// and they label it (its buddies).
void nameFromLabels(QWidget* control, const std::vector<QWidget*>& labels);

// A group box's title changed: the controls it names take the new name.
void labelTextChanged(QWidget* label);
// Sets a label's shown text; the controls it names take the new name. A label that labels a
// control doubles its ampersands (Qt would make the letter after one a mnemonic).
void setLabelText(QLabel* label, const QString& shown);

// The program's own name for a control: it stays whatever its label says later (a combo box's
// goes on a hidden label, its buddy: on Linux a combo box's own name is its value).
void setProgramName(QWidget* control, const QString& name);

// The name a label (or a group box's title) gives the control it names.
QString labelName(const QWidget* label);

}  // namespace plat
