// The database dialog's form of one record, without a window: the record as it was shown, what
// the user typed over it, and what a refused overwrite lays over the record as the file now
// holds it.
#pragma once
#include <array>
#include <string>

#include "tools/database/database_files.h"
#include "tools/database/datasheet.h"

// One record on the form: its fields by line (ChemicalRecord's slots; the lines no control shows
// as the record had them), the data sheet in display form and the hazard codes.
struct DatabaseRecordForm {
    std::array<std::string, RecordSlotCount> fields;
    std::string dataSheet;
    HazardSymbolCodeValues codes;
};

// The form `typed`, which the user made from `shown` (the record as it was shown), laid over
// `current` (the record as the file now holds it): each field line, data sheet section and hazard
// code in which typed differs from shown is typed's, all else is current's, so that another
// program's change to what the user left alone stays. The sections so mixed are kept whole even
// where together they no longer fit the data sheet (neither program's text is dropped unseen):
// the data sheet window leaves out what does not fit and says so, and a store asks first.
DatabaseRecordForm LayTypedChangesOver(const DatabaseRecordForm& shown, const DatabaseRecordForm& typed,
                                       const DatabaseRecordForm& current);

// True when the data sheet part of a form (the sections as the data sheet window holds them, and
// the hazard codes) differs from the record as it was shown: going to another record drops it.
// Line breaks count alike whether written CR LF or LF, and a non-breaking space as the blank the
// window gives back for it.
bool DataSheetTyped(const DatabaseRecordForm& shown, const DataSheetSections& sections,
                    const HazardSymbolCodeValues& codes);

// A field as the dialog put a stored text into it: the stored bytes, and the text the field then
// gave back (a field shows a byte 1252 leaves undefined as '?', and gives a line break or a
// non-breaking space back in its own way). While the field gives that text back the user has not
// typed into it, and a store keeps the stored bytes.
struct ShownFieldText {
    std::string stored;
    std::string shows;
    // The field has said since then that it stores bytes it could not show as '?'.
    bool undefinedTold = false;
    bool Typed(const std::string& text) const { return text != shows; }
    // The field's text as a store takes it.
    std::string AsStored(const std::string& text) const { return Typed(text) ? text : stored; }
    // Adds to `said` (its sentences a line each), the first time the field is changed to a typed
    // `text` while the stored text holds bytes 1252 leaves undefined, that a store writes each as
    // '?' (UndefinedBytesEditedText).
    void TellUndefinedBytesOnce(const std::string& text, int languageCode, std::string& said);
};

// The question asked before the database goes to another record (closing false) or is closed
// (closing true) while its form holds changes not stored: typed into the record's fields or its
// data sheet. Yes stores the record, No goes on without the changes, Cancel stays. English for
// LanguageEnglish, Norwegian otherwise.
std::string UnsavedRecordText(int languageCode, bool closing);

// What the message field says when a search began again at the first record and shows it: with
// foundNone the search began at the first record and no record matches it; otherwise there was
// no further match after the record it began at.
std::string NoFurtherRecord(int languageCode, bool foundNone);

// What record field `line` keeps of a text the user typed into it, so that the field shows what
// a store writes: a tab becomes a blank (a store would drop it), and the rest is as an overwrite
// writes it (StoredRecordField: other control characters go, a name's letters go to upper case,
// a text that begins with a backslash gets a blank before it, a field of one blank becomes
// empty). `said` gets a sentence for each change but the upper case, which the field shows as
// it is typed, in the language of languageCode, and stays empty otherwise.
std::string RecordFieldEntry(const std::string& typed, int line, int languageCode, std::string& said);

// True when a stored text holds a byte 1252 leaves undefined (81, 8D, 8F, 90, 9D), which its field
// shows as U+FFFD and gives back as '?'.
bool HoldsUndefinedBytes(const std::string& stored);
// What such a field says when the user first changes it: from then on it stores a '?' for each.
std::string UndefinedBytesEditedText(int languageCode);

// The length of the longest start of `inserted` (a text the user put into a data sheet section,
// line breaks CR LF) whose join count (SectionJoinCount: a line break counts three) is at most
// `room`; a line break is never split.
size_t DataSheetFittingPart(const std::string& inserted, size_t room);
// What a section says of an entry cut where the data sheet was full.
std::string DataSheetFullText(int languageCode);
