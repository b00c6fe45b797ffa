// The risk and safety data sheet below its windows: the ten sections inside DataSheetText, the
// hazard symbol lists, the quick phrase categories, and the state the chemical database dialog,
// the data sheet window and the quick phrase editor share.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

constexpr int DataSheetSectionCount = 10;
using DataSheetSections = std::array<std::string, DataSheetSectionCount>;

// The sections in their order inside DataSheetText.
enum DataSheetSection {
    SectionHealthPersonnel = 0,  // instruction to health personnel
    SectionRiskPhrases = 1,
    SectionSafetyPhrases = 2,
    SectionHealthHazard = 3,
    SectionFireHazard = 4,
    SectionFirstAid = 5,
    SectionPrevention = 6,
    SectionStorage = 7,
    SectionDisposal = 8,
    SectionOther = 9,
};

// The most of a section (and of a phrase transfer) the windows read.
constexpr size_t SectionReadLimit = 3989;
// The count of the sections joined so far at which a section no longer fits.
constexpr size_t DataSheetJoinLimit = 3990;
// The longest text of joined phrases.
constexpr size_t PhraseTextLimit = 3997;

// DataSheetWindowState: what the data sheet window does at its next activation.
enum DataSheetWindowStates {
    DataSheetClosed = 0,
    DataSheetOpen = 1,
    DataSheetLoad = 2,  // load DataSheetText into the sections
    DataSheetJoin = 3,  // join the sections into DataSheetText
};
extern int DataSheetWindowState;

// DataSheetWarning: what the last join had to change, asked about before the next store.
enum DataSheetWarnings {
    DataSheetClean = 0,
    DataSheetBarReplaced = 1,  // a '|' typed in a section is stored as '#'
    DataSheetTextLeftOut = 2,  // a section did not fit and is not in DataSheetText
    DataSheetBoth = 3,
};
extern int DataSheetWarning;

// How much a section adds to the join's count: its length, its line feeds, and one.
size_t SectionJoinCount(const std::string& section);

struct DataSheetJoinResult {
    std::string text;   // each section followed by '|'
    std::string whole;  // the same with no section left out: the sections as typed
    int warning = DataSheetClean;
    std::array<bool, DataSheetSectionCount> leftOut{};  // the sections that did not fit
};
// Joins the sections in order: a '|' in a section becomes '#'; a section with which the count
// reaches 3990 is left out (its place stays empty; an empty section is never left out) and the
// count goes on without it.
DataSheetJoinResult JoinDataSheetSections(const DataSheetSections& sections);

// The sections of a data sheet text: section k the text after the k-th '|' up to the next;
// sections the text has no part for are empty, and a text of blanks only (in its first 3990
// characters) gives ten empty sections.
DataSheetSections SplitDataSheetSections(const std::string& text);

// True when the text holds a character above code 20 other than '|': the record has a data
// sheet.
bool DataSheetHasText(const std::string& text);

// The text "Fjern tekst og innsett mal" puts into a section ("" for the sections it empties).
const char* DataSheetTemplate(int section);

// The hazard symbol lists: each entry a code, a '-' and a description.
enum HazardKind { HazardHealth, HazardFire, HazardEnvironment };
// The file of a symbol list.
const char* HazardSymbolFile(HazardKind kind);
// The code of an entry: the characters before a '-' at its second or third place, empty when
// there is none; for health and fire a '+' after the first character is written 'x' (T+ is Tx).
std::string HazardCodeOfEntry(const std::string& entry, HazardKind kind);
// The first entry whose code is this code, -1 when none is (an empty code: the first entry
// without a code, the lists' "no symbol" entry).
int FindHazardEntry(const std::vector<std::string>& entries, const std::string& code, HazardKind kind);

// The phrase categories of the quick phrase editor, 0-8; category k fills data sheet section k.
constexpr int PhraseCategoryCount = 9;
// The file of a category; category 0 (fare.dat) is never opened by the editor.
const char* PhraseCategoryFile(int category);

// The selected phrases joined in list order without separator; a phrase with which the text
// would exceed 3997 characters is left out. False when one was left out.
bool JoinPhrases(const std::vector<std::string>& phrases, std::string& text);

// What a phrase transfer that does not fit says.
constexpr const char* TransferTooLongText = "TEKSTFELTINNHOLD FOR STORT\n\nReduser tekstmengden før overføring!";

// The question asked before the database goes to another record while the data sheet holds text
// (or symbols) not yet stored with the record shown: Yes stores the record, No goes on without
// it, Cancel stays. English for LanguageEnglish, Norwegian otherwise.
std::string UnsavedDataSheetText(int languageCode);

// True when a transfer of this text fits beside the data sheet: together under 3990 characters.
bool PhraseTransferFits(const std::string& transfer, const std::string& dataSheet);
// True when the sections with the transfer appended to section `section` still join whole.
bool PhraseAppendFits(const DataSheetSections& sections, int section, const std::string& transfer);
// The room of section k in the joined sheet: the most SectionJoinCount of its text may be for the
// sheet, the other sections as they are, to join whole (below 1 when they leave it none).
long DataSheetRoom(const DataSheetSections& sections, int k);

enum PhraseEditStatus {
    PhraseEditDone = 0,
    PhraseEditNeedsOneSelected,  // an insertion into a list of phrases needs exactly one selected
    PhraseEditLineBreak,         // the new phrase holds a line break: a phrase file holds a phrase a line
};
// Puts a new phrase before or after the one selected phrase; into an empty list as its only
// phrase. A phrase holding a line break (CR or LF) is refused, the list unchanged.
PhraseEditStatus InsertPhrase(std::vector<std::string>& phrases, const std::vector<int>& selected, bool before,
                              const std::string& phrase);
// Removes the selected phrases.
void RemovePhrases(std::vector<std::string>& phrases, const std::vector<int>& selected);
