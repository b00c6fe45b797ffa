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
    bool Typed(const std::string& text) const { return text != shows; }
    // The field's text as a store takes it.
    std::string AsStored(const std::string& text) const { return Typed(text) ? text : stored; }
};

// The question asked before the database goes to another record (closing false) or is closed
// (closing true) while its form holds changes not stored: typed into the record's fields or its
// data sheet. Yes stores the record, No goes on without the changes, Cancel stays. English for
// LanguageEnglish, Norwegian otherwise.
std::string UnsavedRecordText(int languageCode, bool closing);
