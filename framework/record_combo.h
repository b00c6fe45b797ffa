// A drop-down combo box that offers the keys of a record file (the salts of solprod.dat, the
// weak acids of acconst.dat). The list is read again each time it drops down, so it follows
// the file's editor; choosing an entry puts its record into the dialog's fields.
#pragma once
#include "platform/windows/controls.h"

#include <initializer_list>
#include <string>
#include <utility>

// Fills the combo's list with the key line of every record of path, in file order; the typed
// text stays. A missing or unreadable file gives an empty list.
void RefillRecordCombo(plat::ComboBox& combo, const std::string& path, int keyLine);

// The record of the chosen entry (the first whose key line equals its text): its key into the
// combo, each (line, field) into its field. False, with nothing changed, when nothing is
// chosen, the file cannot be read or no record has that key.
bool LoadChosenRecord(plat::ComboBox& combo, const std::string& path, int keyLine,
                      std::initializer_list<std::pair<int, plat::Edit*>> fields);
