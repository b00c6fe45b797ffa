// Inside the platform layer: the text fields' widgets, a field of one line (also an editable
// combo box's edit part) and one of several lines, made by the dialogs from their templates. Use
// them for every control the user types into: each takes what the user enters by the rule of
// entry_p.h through its one way in, `enter`, and says what it left out with the field's message
// (field_message_p.h). Every path the user's text takes (a key, a paste by key, menu or middle
// button, a drop, an input method's commit, a screen reader's edit through enterText) hands its
// text to `enter`, which asks the rule, puts in what the rule keeps and shows the message. Undo
// and redo only bring back texts the field held; data without text (an image, a selection nobody
// owns any longer) pastes nothing.
// A field whose text is longer than 2,048 characters lays it out without shaping (fitShaping):
// shaping a line of 32,767 characters again at every key and paint took more than a frame's time,
// and the fields hold Latin text only (1252), in fonts the program does not kern.
// Implemented in edits.cpp; they use the rule, the message and Qt Widgets, never the windows
// (windows/ uses them): what a field needs of the windows, the colours the dialog asks for, is
// given to it (setFieldColours).
#pragma once
#include "platform/text/entry_p.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

class QComboBox;

namespace plat {

// The colours a field shows come from the windows (the dialog's colour requests): a field asks
// for them again as it takes or loses the focus, since it shows its selection only with the
// focus. The windows set this before they make a field; until then a field keeps its colours.
using FieldColours = void (*)(QWidget* field);
void setFieldColours(FieldColours colours);

// A field of one line, also the edit part of an editable combo box. What the user types, pastes,
// drops or commits through an input method goes in by the layer's rule for entries (entry_p.h):
// only characters the files hold, up to the field's limit; every such path goes through
// `enter`, the one place that asks the rule and shows the field's message. A text the program
// sets passes whole and unchanged, and editing a text longer than the limit never cuts it.
// Undo and redo only bring back texts the field held.
class LineEditWidget : public QLineEdit {
public:
    LineEditWidget(const QString& text, QWidget* parent);
    // The field's own limit (0: none, the layer's).
    int limit() const { return limit_; }
    void setLimit(int n) { limit_ = std::max(n, 0); }
    // Makes it a field that computes, with its own signs (FieldRule).
    void setComputes(const QString& signs);
    // Enters the user's text at the selection, in its place: a paste, a screen reader's edit.
    void enterText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The one way in: what the rule keeps of `typed`, which replaces `replaced` characters,
    // goes to `put` (with whether it takes the place of the character before the caret too)
    // unless it is a key the rule keeps as it is (answer false: Qt types it), and the field says
    // what it left out.
    bool enter(const QString& typed, qsizetype replaced, bool key,
               const std::function<void(const QString&, bool joined)>& put);
    // Pastes what the rule keeps of the clipboard's (or the selection's) text.
    void paste(QClipboard::Mode mode);
    // The room the user has for the entry that replaces `replaced` characters of the text.
    qsizetype room(qsizetype replaced) const;
    // The field the user sees: the combo box when this is one's edit part.
    QWidget* shownField();
    // True when a key typed as it is may skip Qt's completion of the text from a combo box's
    // items: no item is that long.
    bool nothingToComplete() const;
    void fitShaping();
    FieldRule rule_;
    int limit_ = 0;
    bool plainShaping_ = false;
};

// Makes an editable combo box's edit part a field of one line of the layer's.
void makeComboEdit(QComboBox* combo);

// A field of several lines, with the same rule for entries as one of one line and its one way
// in as well. Read-only, it still takes a caret the keys move (Qt's would take the mouse only),
// so a screen reader reads it by line and word.
class TextEditWidget : public QPlainTextEdit {
public:
    explicit TextEditWidget(QWidget* parent);
    bool wantReturn = false;
    // The field's own limit (0: none, the layer's).
    int limit() const { return limit_; }
    void setLimit(int n) { limit_ = std::max(n, 0); }
    void setComputes(const QString& signs);
    // Enters the user's text at the selection, in its place: a paste, a screen reader's edit.
    void enterText(const QString& text);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The one way in, as a one-line field's.
    bool enter(const QString& typed, qsizetype replaced, bool key,
               const std::function<void(const QString&, bool joined)>& put);
    qsizetype room(qsizetype replaced) const;
    // Ctrl+Right and Ctrl+Left (with Shift, selecting) within a line: to the next or previous
    // word's start as screen readers are told the words, so that one moving by word hears a
    // number whole (Qt's own caret stops at its decimal point). False for any other key, and at
    // a line's end, where Qt's move goes on to the next line.
    bool moveByWord(const QKeyEvent* e);
    // Inserts at the caret in place of the selection (and of the character before, `joined`).
    void insertKept(const QString& text, bool joined);
    void fitShaping();
    FieldRule rule_{FieldLines::Several};
    int limit_ = 0;
    bool plainShaping_ = false;
};

}  // namespace plat
