// The messages of the list editors and of whole-file rewrites: an upper-case heading, a blank
// line and the explanation.
#pragma once
#include <cstddef>
#include <string>

#include "core/files/files.h"

// What a list's messages call its entries: the English noun and the Norwegian noun phrase.
struct ListNoun {
    const char* english;
    const char* norwegian;
};
inline constexpr ListNoun EquationNoun{"equation", "en ligning"};
inline constexpr ListNoun FormulaNoun{"formula", "en formel"};
inline constexpr ListNoun WordNoun{"word", "et ord"};
inline constexpr ListNoun ElementNoun{"element", "et element"};
inline constexpr ListNoun NameNoun{"element", "et navn"};  // plot data sets, ternary diagrams

// How the English missing-selection message ends: "highlighted during add/delete!" or
// "highlighted before using add/delete options!". The Norwegian text has one ending.
enum HighlightEnding { HighlightDuring, HighlightBeforeUsing };

// The selection is missing: English for LanguageEnglish, Norwegian otherwise.
std::string MissingHighlightText(int languageCode, HighlightEnding ending = HighlightDuring);
// The new key is already in the list: English for LanguageEnglish, Norwegian otherwise.
std::string DuplicationWarningText(int languageCode, const ListNoun& noun = EquationNoun);
// The new key is longer than the file stores it (limit characters).
std::string KeyTooLongText(int languageCode, const ListNoun& noun, std::size_t limit);
// The file no longer holds the entries the list shows (another window or program changed it):
// nothing was written and the list was read again.
const char* ListChangedText(int languageCode);
// A file could not be written (a list editor's rewrite, Setup's settings file, a store), named by
// its program path: English for LanguageEnglish, Norwegian otherwise. For FileBusy the message
// says that another program is saving the file and to try again, for FileChanged that another
// program changed it while it was being saved, for FileDiskFull that the disk (or the quota) is
// full.
std::string FileWriteErrorText(int languageCode, const std::string& path, FileStatus status = FileWriteError);
// Said after a message of a rewrite that stopped (FileReadErrorText): begins with a blank.
const char* NothingChangedText(int languageCode);
// A record file no longer holds the record shown where it stood (another window or program
// changed the file): nothing was written and the record was read again. Names the file.
std::string RecordChangedText(int languageCode, const std::string& path);
// As RecordChangedText, for a save or an overwrite: the record was read again under what was
// typed, which stays in the fields, so that saving or overwriting again stores it.
std::string RecordChangedTypingKeptText(int languageCode, const std::string& path);
// An overwrite found that another window or program deleted the record shown (path: the file
// that no longer holds it): nothing was stored, the fields keep what was typed, and Save stores
// it as a new record.
std::string RecordDeletedText(int languageCode, const std::string& path);
// As RecordDeletedText, for a delete: nothing was deleted (the record in the deleted one's place
// was never shown), and the fields still show the record.
std::string RecordDeletedBeforeDeleteText(int languageCode, const std::string& path);

// A file that exists but was not read: it cannot be read (FileReadError), is larger than its
// readers take (FileTooLarge, sizeLimit its limit), another program kept writing it
// (FileBusy), it is a line list with bytes no list holds (FileNotAList) or a record file
// without its separator line (FileNoRecords). The message names the file by its
// program path; English for LanguageEnglish, Norwegian otherwise. Empty for any other status.
std::string FileReadErrorText(int languageCode, const std::string& path, FileStatus status,
                              std::uint64_t sizeLimit = DataFileSizeLimit);
