// Inside the platform layer: what the layer tells screen readers of its own, beside what Qt
// tells them of its widgets. Use announce for a short text the user did not move the focus to (a
// result, what a search found); tellScreenReaders for an event of an interface (a focus, a name
// that changed), so that the tests hear it too.
#pragma once

class QAccessibleEvent;
class QString;
class QWidget;

namespace plat {

// Sends the event to the screen reader (when one listens) and to the test hook.
void tellScreenReaders(QAccessibleEvent& event);
// True when a screen reader or the test hook listens: work done only to tell them may be skipped
// otherwise.
bool screenReadersListen();
// Tells a short text (results written, what a search found, what a field left out) without
// moving the focus: a notification of the window, which a screen reader speaks as it shows (the
// window looks as it did). The one way the layer tells screen readers a text of its own; the
// test hook hears it as the notification's ObjectShow.
void announce(QWidget* within, const QString& text);

// While it lives, the field (set by the program) tells screen readers nothing when its window is
// held by a QuietFieldTexts and the field has not the focus; otherwise the test hook hears the
// field's text change as it ends.
class FieldTextUntold {
public:
    explicit FieldTextUntold(QWidget* field);
    ~FieldTextUntold();
    FieldTextUntold(const FieldTextUntold&) = delete;
    FieldTextUntold& operator=(const FieldTextUntold&) = delete;

private:
    QWidget* field_;
    bool untold_ = false;
    void (*old_)(QAccessibleEvent*) = nullptr;
};

}  // namespace plat
