// Inside the platform layer: what the user types, pastes or drops into a text field. The field
// is the one place where the program's text meets the desktop's, so it takes only what the
// program's files can hold, and only as much as the field takes:
// - a character code page 1252 lacks becomes its look-alike at once, where it has one
//   (storableCharacter, qtext.h), visibly in the field; any other is left out, and the field
//   says which characters it left out and why;
// - typing and pasting stop at the field's limit: its own (Edit::limitText), else 32,767
//   characters; a paste beyond it goes in up to it, and the field says the rest was left out.
// So a field shows exactly what will be stored. Texts the program sets pass whole and unchanged.
// The field speaks through a message beside it, which its window tells screen readers.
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

// What goes into a field of an entry the user made.
struct Entry {
    QString text;                   // what goes in
    std::vector<char32_t> refused;  // the characters left out for the files, each once, in order
    int refusedKinds = 0;           // how many different characters were left out
    bool cut = false;               // the entry was longer than the room left: the rest left out
};

// What of `typed` goes into a field with room for `room` more characters. Line breaks (CR LF,
// CR, LF and the Unicode line and paragraph separators) become LF in a field of several lines;
// in a field of one line they become a blank, and those that end the entry go (a line copied
// with its end) unless `wholeEntry` is false: `typed` is then only the part of an entry that
// changed the text, whose end is not known. Control characters other than tab and line breaks
// are left out, as are those storableCharacter refuses.
Entry takeEntry(const QString& typed, qsizetype room, FieldLines lines, bool wholeEntry = true);

// takeEntry composes letters with their marks a piece of this many characters at a time (a
// piece ends before a character that starts one), so that a paste of megabytes costs as much as
// its pieces: Qt composes a whole text in a time that grows with its square.
constexpr qsizetype ComposedPiece = 4096;

// What the field says of an entry, in the program's language: the characters left out (named,
// with their code), and that the rest was left out at `limit` characters. Empty when everything
// went in as typed or as its look-alike.
QString entryMessage(const Entry& entry, int limit);
// What the field says of a key typed into a field that is full.
QString fullFieldMessage(int limit);

// Shows `text` beside the field (below it, as a tool tip is shown) and has screen readers
// announce it. It goes after some seconds, when the field loses the focus or its window hides,
// or when another message replaces it; the same message again only keeps it longer.
void showFieldMessage(QWidget* field, const QString& text);
// The message shown now (empty: none), and the field it speaks of.
QString shownFieldMessage();
QWidget* shownFieldMessageField();
// Takes the message away now.
void hideFieldMessage();

}  // namespace plat
