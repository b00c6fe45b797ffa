// Inside the platform layer (and its tests): the field's message, a small window with the look of
// a tool tip beside a text field, that says what the field did to the user's entry (the
// characters it left out, the rest cut at its limit: the words are the rule's, entry_p.h, in the
// program's language) or what the program has to say of the field's value as the user types
// (Edit::showMessage, after the field's own of the same entry). Use it for what a field changed
// in or says of the user's entry, while the user goes on typing; a check that stops the work asks
// with a message box (services.h) instead. Implemented in field_message.cpp, on Qt Widgets and
// the screen reader notices (access/).
#pragma once
#include <QString>

class QWidget;

namespace plat {

// Shows `text` beside the field (below it, as a tool tip is shown) and has the field's window
// announce it to screen readers (Qt tells them of no tool tip window). It goes after ten seconds,
// when the focus moves to another control, when the field's window hides, when the keys stay away
// from that window for more than a moment (a compositor may hand them to a menu and back only
// after the menu's Paste), or when another message replaces it; the same message again only keeps
// it longer, without another announcement. The right one for what the field changed in the
// user's entry (characters left out, a full field): it stops nothing and the user types on. A
// check that stops the work (a value the tool cannot take) asks with a message box instead
// (services.h).
void showFieldMessage(QWidget* field, const QString& text);
// The message shown now (empty: none), and the field it speaks of.
QString shownFieldMessage();
QWidget* shownFieldMessageField();
// How many times a message has been shown, or shown again, so far: the message shown now came
// after a moment when the count was lower.
int fieldMessagesShown();
// Takes the message away now.
void hideFieldMessage();

}  // namespace plat
