// Inside the platform layer: the accessible interfaces the layer gives Qt's widgets, one file per
// family (as Qt's own accessibility keeps them), declared here in short. Screen readers read them
// through Qt's accessibility (AT-SPI on Linux). Use it to install them (once, as the application
// starts) and to mark what they read: a frame that is decoration. The names they read come from
// labels_p.h, the results they tell from results_p.h, the manual's page has its own
// (help_page_p.h); their places on the screen come from screen_pixels_p.h.
// Roles: radio buttons report the radio role (they are not auto-exclusive here, their groups are
// button groups, and Qt's own interface reports such a button as a check box); a drop-down list
// reads its shown text as a text of its own, which a reader speaks as its value (Qt 6.4 gives it
// only as the name, which a reader passes over when a label names the box); a frame without
// text is reported invisible and passed over (Qt's own reads it out as a "frame").
#pragma once
#include <QAccessible>
#include <QString>

class QAbstractButton;
class QAccessibleInterface;
class QComboBox;
class QListView;
class QTextDocument;
class QWidget;

namespace plat {

// Installs the layer's accessible interfaces (radio buttons, combo boxes, decoration, panes) and
// the layer's key filters (key_filters.cpp), once per application.
void installAccessibility();
// The key filters every window of the application takes: Alt with a letter types nothing into a
// text field, and a window's first focus shows its mark (key_filters.cpp).
void installKeyFilters();

// The families' interfaces, made by the factory the first time a widget's interface is asked for.
// A radio button (buttons.cpp).
QAccessibleInterface* makeRadioButtonAccessible(QAbstractButton* button);
// A frame markDecoration marked (buttons.cpp).
QAccessibleInterface* makeDecorationAccessible(QWidget* frame);
bool isDecoration(const QObject* frame);
// A combo box (combo_box.cpp).
QAccessibleInterface* makeComboBoxAccessible(QComboBox* combo);
// A list view, a dialog's or a combo box's drop-down list, and its items (list.cpp).
QAccessibleInterface* makeListAccessible(QListView* view);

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
    // its start to the next word's start, the blanks after it included, as AT-SPI counts words
    // ("Fe " and "+ " in "Fe + O2": a sign is a word of its own), so a reader moving by word
    // speaks what lies between two starts, the first move after Home too; a line and a paragraph
    // are the whole text unless the widget says otherwise.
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

// A frame of a template without text (a fraction's bar): decoration a screen reader passes over.
// Marked as it is made, before anything asks for its interface.
void markDecoration(QWidget* frame);

}  // namespace plat
