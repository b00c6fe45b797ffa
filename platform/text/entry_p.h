// Inside the platform layer: the rule for what the user types, pastes or drops into a text
// field. The field is the one place where the program's text meets the desktop's, so it takes
// only what the program's files can hold, and only as much as the field takes:
// - a character code page 1252 lacks becomes its look-alike at once, where it has one
//   (storableCharacter, qtext.h), visibly in the field; a letter followed by a combining mark
//   becomes the 1252 letter of both where there is one; any other character is left out, and
//   the field says which characters it left out and why;
// - typing and pasting stop at the field's limit: its own (Edit::limitText), else 32,767
//   characters; a paste beyond it goes in up to it, and the field says the rest was left out.
// A character's fate depends only on itself and the marks that follow it, never on the rest of
// the entry, and the rule's work grows with the part of the entry that goes in (and the
// characters it names), never with the square of anything. So a field shows exactly what will
// be stored. Texts the program sets pass whole and unchanged. The rule uses Qt Core only; the
// widgets that ask it are in edits.cpp, the message they show in field_message.cpp.
#pragma once
#include <QString>

#include <vector>

class QWidget;

namespace plat {

// The most characters the user can type or paste into a field that sets no limit of its own.
constexpr int UserTextLimit = 32767;
// The limit of a field whose own limit is `own` (0: none of its own).
inline int userTextLimit(int own) { return own > 0 ? own : UserTextLimit; }

enum class FieldLines { One, Several };

// What a field takes. A field that computes (a formula, a number, an equation) refuses what it
// cannot use in its own words, not the files', and may have signs of its own for characters
// 1252 lacks: `signs` holds pairs, a character and the field's sign for it (u"→>").
struct FieldRule {
    FieldRule(FieldLines l = FieldLines::One) : lines(l) {}  // NOLINT: a rule is its lines at least
    FieldLines lines;
    bool computes = false;
    QString signs;
};

// What goes into a field of an entry the user made.
struct Entry {
    QString text;                   // what goes in
    std::vector<char32_t> refused;  // the characters left out, as typed, each once, in order (at most 5)
    int refusedKinds = 0;           // how many different characters were left out
    bool cut = false;               // the entry was longer than the room left: the rest left out
    bool joined = false;            // text's first character takes the place of `before` (takeEntry)
    bool computes = false;          // the field computes (its message speaks for the field)
};

// What of `typed` goes into a field with room for `room` more characters. Line breaks (CR LF,
// CR, LF and the Unicode line and paragraph separators) become LF in a field of several lines;
// in a field of one line they become a blank, and those that end the entry go (a line copied
// with its end). Control characters other than tab and line breaks are left out, as are those
// storableCharacter refuses. `before` is the character before the caret (0: none, or one the
// program set that the rule would not take): a combining mark at the start of the entry composes
// with it, and the entry then says so (joined).
Entry takeEntry(const QString& typed, qsizetype room, const FieldRule& rule, char32_t before = 0);

// What the field says of an entry, in the program's language: the characters left out (named,
// with their code, and in words for one that shows nothing), and that the rest was left out at
// `limit` characters. Empty when everything went in as typed or as its look-alike.
QString entryMessage(const Entry& entry, int limit);
// What the field says of a key typed into a field that is full.
QString fullFieldMessage(int limit);

// Shows `text` beside the field (below it, as a tool tip is shown) and has screen readers
// announce it. It goes after some seconds, when the field loses the focus or its window hides,
// or when another message replaces it; the same message again only keeps it longer. The right
// one for what the field changed in the user's entry (characters left out, a full field): it
// stops nothing and the user types on. A check that stops the work (a value the tool cannot
// take) asks with a message box instead (services.h).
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
