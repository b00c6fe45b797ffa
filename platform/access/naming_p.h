// Inside the platform layer: the naming rules, which label of a dialog's template names which
// field, read from the template's plain data alone (the items' kinds, rectangles in dialog units
// and texts): no widget is made or asked, so the rules are tested on their own. Use it where a
// template's controls get their names (labels.cpp) and nowhere that has widgets to ask instead.
// May use the template's types (resources/resources.h) and the label text rules (qtext.h).
// An edit, combo box or list box is named by its label, the unit written right of it and the
// title of the group box it stands in ("LPTV: IR", "Formelmasse g/mol"). A label names nothing
// without two letters or digits (a bracket, an equals sign, a raised exponent, "Y=", "-1").
#pragma once
#include "platform/resources/resources.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plat {

// What names one control of a template, as indexes of t.controls; -1 for none.
struct ControlNaming {
    // The label before it in the template (hidden or not), else the nearest shown label on its
    // left (on its rows) or above it (a heading that begins where it begins). Only an edit, a
    // combo box or a list box takes a label's name.
    int label = -1;
    // The unit written right of it ("g/mol", "kg", "°C"): a short word (no blank, at most 8
    // characters, a letter or a per cent sign in it) that begins at most 8 dialog units right of
    // it on its rows, not raised above it (a raised letter is an exponent), and names no control.
    int unit = -1;
    // The innermost group box with a title that holds it whole, unless that is its label.
    int group = -1;
};

// The naming of every control of the template that was made (made[i] for t.controls[i]; a control
// not made is neither named nor names): one entry per entry of made.
std::vector<ControlNaming> templateNaming(const DialogTemplate& t, const std::vector<bool>& made);

// What fills the gaps of a label's text: the small labels raised or lowered beside it (a degree
// mark raised over "Celsius (   C)" is "°", a 2 lowered under "in. H   O" is "₂", a raised digit
// an exponent), one sign a gap, in order from the left; empty when the signs do not fill every gap.
QStringList gapFills(const DialogTemplate& t, const ControlTemplate& label);
// A label's shown text with its gaps filled ("Celsius (°C)"); the text as it is when the fills
// are not those of its gaps (the program wrote another text).
QString filledGaps(const QString& shown, const QStringList& fills);

// The name a label's shown text gives: blanks run together, a word broken over two lines by a
// hyphen whole again ("Risiko-\nsetninger" is "Risikosetninger", "Syre-\nBase" "Syre-Base").
QString nameFromLabelText(const QString& shown);
// The name the parts that name a control give it: "Group: label label unit" (the group's title
// only when the parts do not begin with it); empty when the parts say nothing.
QString composedName(const QStringList& parts, const QString& groupTitle);
// Whether a caption's words (without a closing colon) begin a name the program gave.
bool captionBeginsName(const QString& caption, const QString& name);

}  // namespace plat
