// Inside the platform layer: what the old dialog system told screen readers and the keyboard of
// every control, given here too. Names: an edit, combo or list box is named by the label before
// it in the template (else the nearest label left of it or above it), with the unit written right
// of it and the title of the group box it stands in ("Tallsøk: Formelmasse g/mol"); the labels
// become its buddies, so the labelled-by relation holds too; the name follows the labels' texts
// when the program changes them, unless the program named the control itself. Roles: radio buttons report
// the radio role (they are not auto-exclusive here, which Qt's own interface would need).
// Results: a read-only edit its template makes a Tab stop, or a control it marks `result`, is a
// result, and what the program writes in it is told as a notification.
// Keys: Alt with a letter types nothing into a text field.
#pragma once
#include "platform/services/resources.h"

#include <QAccessible>
#include <QString>

#include <vector>

class QAccessibleInterface;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextDocument;
class QWidget;

namespace plat {

// Installs the layer's accessible interfaces (radio buttons, line edits, combo boxes) and the Alt filter (once
// per application).
void installAccessibility();

// The text a screen reader reads in one of the layer's text widgets (a line edit, the manual's
// multi-line box): every item (character, word, sentence, line, paragraph) at, before and after every
// offset, the end of the text included, each found in bounded time, and the attributes as one
// run over the whole text. Qt 6.4's own looped for ever on a word at a field's end and answered
// every attribute run as empty. An offset of -2 is the caret; -1 and one past the end are the
// end. The widget's interface gives the text, its length and the caret.
class ReadableText : public QAccessibleTextInterface {
public:
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString attributes(int offset, int* start, int* end) const override;

protected:
    struct Item {
        int start, end;
    };
    // The item of the kind that holds a position (0 to the length): at the end the last one, a
    // character there empty. Characters and sentences as Unicode bounds them; a word runs from
    // its start to the next word's start, the blanks after it included, as screen readers count
    // words ("Fe " and "+ " in "Fe + O2"); a line and a paragraph are the whole text unless the
    // widget says otherwise.
    virtual Item itemAt(int position, QAccessible::TextBoundaryType type) const;
    // A line or a paragraph of a text laid out by a document (other items as itemAt): a line as
    // it is shown (a paragraph wrapped is several), a paragraph its block, each from its start
    // to the next one's, the line break included, as AT-SPI bounds lines.
    Item laidOutItem(const QTextDocument* document, int position, QAccessible::TextBoundaryType type) const;
    // The attributes of the whole text.
    virtual QString runAttributes() const { return {}; }
    // The position an offset stands for.
    int position(int offset) const;

private:
    QString answer(Item item, int* start, int* end) const;
    Item wordAt(int at, int count) const;
};

// A line edit's accessible interface: its text read item by item, the end included, and its
// attributes as one run (access_text.cpp).
QAccessibleInterface* makeLineEditAccessible(QLineEdit* edit);
// A multi-line box's, editable or read-only: the same, its lines the lines it shows.
QAccessibleInterface* makeTextEditAccessible(QPlainTextEdit* box);

// Names the controls of a new dialog from its labels; widgets[i] stands for t.controls[i].
void nameControlsFromLabels(const DialogTemplate& t, const std::vector<QWidget*>& widgets);

// The control takes its name from these labels (their names in order, following their texts),
// and they label it (its buddies).
void nameFromLabels(QWidget* control, const std::vector<QWidget*>& labels);

// A group box's title changed: the controls it names take the new name.
void labelTextChanged(QWidget* label);
// Sets a label's shown text; the controls it names take the new name. A label that labels a
// control doubles its ampersands (Qt would make the letter after one a mnemonic).
void setLabelText(QLabel* label, const QString& shown);

// A frame of a template without text (a fraction's bar): decoration a screen reader passes over.
// Marked as it is made, before anything asks for its interface.
void markDecoration(QWidget* frame);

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

// The program's own name for a control: it stays whatever its label says later (a combo box's
// goes on a hidden label, its buddy: on Linux a combo box's own name is its value).
void setProgramName(QWidget* control, const QString& name);

// The name a label's shown text gives: blanks run together, a word broken over two lines by a
// hyphen whole again ("Risiko-\nsetninger" is "Risikosetninger", "Syre-\nBase" "Syre-Base").
QString nameFromLabelText(const QString& shown);
// The name a label (or a group box's title) gives the control it names.
QString labelName(const QWidget* label);

}  // namespace plat
