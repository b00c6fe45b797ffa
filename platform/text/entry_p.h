// Inside the platform layer (and its tests): the rule for what the user types, pastes or drops
// into a text field. The text fields (one line, several lines, an editable combo box's edit part)
// are the boundary of the user's text, the one place where the program's text meets the
// desktop's, so a field takes only what the program's files can hold, and only as much as the
// field takes:
// - a character code page 1252 lacks becomes its look-alike at once, where it has one
//   (storableCharacter, qtext.h), visibly in the field; a letter and the combining marks after
//   it (typed with it, or a mark typed after its letter) become the 1252 letter they make, one
//   mark at a time, and a mark that makes none is left out; any other character (and a control
//   character other than tab and the line breaks) is left out, the rest of the entry goes in, and
//   the field says which characters it left out and why;
// - typing and pasting stop at the field's limit: its own (Edit::limitText, ComboBox::limitText),
//   else 32,767 characters, a line break counting as one; a paste beyond it goes in up to it (its
//   start kept), and the field says the rest was left out.
// A character's fate depends only on itself and the marks that follow it, never on the rest of
// the entry, and the rule's work grows with the part of the entry that goes in (and the
// characters it names), never with the square of anything. So a field shows exactly what will
// be stored: fromQt gives its bytes, and they show back as the field showed them. Texts the
// program sets (setText, replaceSel, a combo box's items, also when the user chooses one) never
// meet the rule: they pass whole and unchanged, longer than the limit too.
// A field that only computes (a formula, a number, an equation, an expression: setFieldComputes,
// in the framework ComputedInputField or Look::withComputes) says that it cannot take a character,
// not that the files cannot hold it, and its own signs go before the rest of the rule (an
// equation's arrows as its ">", a formula's dots as its "*"). A field whose text goes into a data
// file (names, explanations, data sheets, the data editors' records) is no such field.
// The rule uses Qt Core only (and the settings, for the language of its words), so it is tested
// without widgets. Use it where an entry of the user's goes into a field: the text fields do
// (fields_p.h), and show what it answers with the field's message (field_message_p.h).
#pragma once
#include <QString>

#include <vector>

namespace plat {

// The most characters the user can type or paste into a field that sets no limit of its own.
constexpr int UserTextLimit = 32767;
// The limit of a field whose own limit is `own` (0: none of its own).
inline int userTextLimit(int own) { return own > 0 ? own : UserTextLimit; }

enum class FieldLines { One, Several };

// What a field takes. A field that computes (a formula, a number, an equation) refuses what it
// cannot use in its own words, not the files', and may have signs of its own, taken before
// anything else of the rule (also for a character 1252 holds, a formula's "·" as its "*"):
// `signs` holds pairs, a character and the field's sign for it (u"→>").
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

}  // namespace plat
