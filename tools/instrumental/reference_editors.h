// What the three reference list editors (MASSIRDAT, MASSMSDAT, MASSNMR) and the Spectroscopy
// dialog's experiment list have in common on top of the list editor.
#pragma once
#include "framework/list_editor.h"

#include "tools/instrumental/spectra_lists.h"

#include <cstddef>
#include <string>

// A reference list of records keyed by line 1, named "element" in its duplicate message and
// "during" in its missing-selection message; the record comes from buildRecord (the engine's
// record builders), the field table serving LoadPresentFields only.
ListEditorSetup ReferenceListSetup(std::string path, int recordLines, int keyId, std::size_t keyReadLength);

// Shows the message of a failed editor check ("VORNAT", OK); answers whether the check passed.
bool ReferenceCheckPassed(plat::Dialog& dialog, SpectroscopyCheck check);

// A record built from typed texts, every line made storable: a leading backslash, which would
// open a record of its own, becomes a blank.
Record StorableRecord(Record record);

// Puts the selected entry's record into the key control and the setup's field controls; a
// control whose line the record lacks keeps its text. False (nothing changed) when nothing is
// selected or no record has the entry's key.
bool LoadPresentFields(plat::Dialog& dialog, const ListEditor& editor);
