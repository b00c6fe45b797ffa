// Inside the platform layer: the names screen readers read for a dialog's controls, given by the
// labels beside them. Use it where controls are made from a template (nameControlsFromLabels), or
// where the program changes a label's text or names a control itself; which label names which
// control is decided by the rules of naming_p.h, this applies them to the widgets.
// The labels that name a control become its buddies, so the labelled-by relation holds too (Qt's
// lists report no relations: there the name alone says it). The name follows the labels' texts
// when the program changes them (its English texts, say), unless the program named the control
// itself. Qt's AT-SPI bridge reports each label as a relation of its own, and a screen reader
// reads the first alone, then the control's name where that says more ("Mirror: Mirror:
// README"): so the first label (in creation order) of a control named by several carries the
// control's whole name.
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
// and they label it (its buddies): for labels the rules cannot find (the captions under picture
// buttons, a link's text), so that no screen reader reads them apart from their control.
void nameFromLabels(QWidget* control, const std::vector<QWidget*>& labels);

// A group box's title changed: the controls it names take the new name.
void labelTextChanged(QWidget* label);
// Sets a label's shown text; the controls it names take the new name. A label that labels a
// control doubles its ampersands (Qt would make the letter after one a mnemonic).
void setLabelText(QLabel* label, const QString& shown);

// The program's own name for a control (Window::setAccessibleName), for what no label names:
// fields whose meaning the dialog paints or writes beside them, buttons whose texts are signs or
// said twice ("+" and "-", two "Delete"), a caption the template splits over labels ("Tetthet
// g/cm³"). It stays whatever its labels say later, and ends the relations of the labels it does
// not begin with; a caption it begins with keeps labelling the control and says the whole name,
// so a screen reader does not read it apart as the window opens.
// On Linux a combo box's own name is its value (as Qt gives it) and its label comes through the
// labelled-by relation: a combo box that no label of the template is the buddy of (named by a
// group box, or by the program) gets its name on a hidden label of its own, its buddy.
void setProgramName(QWidget* control, const QString& name);

// The name a label (or a group box's title) gives the control it names.
QString labelName(const QWidget* label);

}  // namespace plat
