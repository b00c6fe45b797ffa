#include "tools/database/record_form.h"

#include <algorithm>

#include "settings/settings.h"

namespace {

// A section as the data sheet window gives it back and a store writes it: the line breaks become
// BEL and a CR is dropped, so CR LF and LF are one text; and the window's text box gives a
// non-breaking space back as a blank.
bool SameSection(const std::string& a, const std::string& b) {
    auto asTyped = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        std::replace(text.begin(), text.end(), static_cast<char>(0xA0), ' ');
        return text;
    };
    return a == b || asTyped(a) == asTyped(b);
}

bool SameCodes(const HazardSymbolCodeValues& a, const HazardSymbolCodeValues& b) {
    return a.health == b.health && a.fire == b.fire && a.environment == b.environment;
}

}  // namespace

DatabaseRecordForm LayTypedChangesOver(const DatabaseRecordForm& shown, const DatabaseRecordForm& typed,
                                       const DatabaseRecordForm& current) {
    DatabaseRecordForm form = current;
    for (size_t line = 0; line < form.fields.size(); ++line)
        if (typed.fields[line] != shown.fields[line]) form.fields[line] = typed.fields[line];

    const DataSheetSections shownSections = SplitDataSheetSections(shown.dataSheet);
    const DataSheetSections typedSections = SplitDataSheetSections(typed.dataSheet);
    DataSheetSections sections = SplitDataSheetSections(current.dataSheet);
    bool sheetTyped = false;
    for (int k = 0; k < DataSheetSectionCount; ++k) {
        if (SameSection(typedSections[k], shownSections[k])) continue;
        sections[k] = typedSections[k];
        sheetTyped = true;
    }
    if (sheetTyped) form.dataSheet = JoinDataSheetSections(sections).whole;

    HazardSymbolCodeValues& codes = form.codes;
    if (typed.codes.health != shown.codes.health) codes.health = typed.codes.health;
    if (typed.codes.fire != shown.codes.fire) codes.fire = typed.codes.fire;
    if (typed.codes.environment != shown.codes.environment) codes.environment = typed.codes.environment;
    return form;
}

bool DataSheetTyped(const DatabaseRecordForm& shown, const DataSheetSections& sections,
                    const HazardSymbolCodeValues& codes) {
    const DataSheetSections shownSections = SplitDataSheetSections(shown.dataSheet);
    for (int k = 0; k < DataSheetSectionCount; ++k)
        if (!SameSection(sections[k], shownSections[k])) return true;
    return !SameCodes(codes, shown.codes);
}

std::string UnsavedRecordText(int languageCode, bool closing) {
    if (languageCode == LanguageEnglish)
        return std::string(
                   "UNSAVED CHANGES\n\nThe record has changes that are not saved, in its fields or its data "
                   "sheet.\n") +
               (closing ? "Save the record before you close the database?\n\nYes: save it (Overskrive, or Lagre for "
                          "a new record) and close\nNo: close without the changes\nCancel: stay in the database"
                        : "Save the record before you go to another one?\n\nYes: save it (Overskrive, or Lagre for "
                          "a new record)\nNo: go on without the changes\nCancel: stay on the record");
    return std::string(
               "ULAGREDE ENDRINGER\n\nPosten har endringer som ikke er lagret, i feltene eller i databladet.\n") +
           (closing ? "Vil du lagre posten før du lukker databasen?\n\nJa: lagre (Overskrive, eller Lagre for en ny "
                      "post) og lukk\nNei: lukk uten endringene\nAvbryt: bli i databasen"
                    : "Vil du lagre posten før du går til en annen?\n\nJa: lagre (Overskrive, eller Lagre for en ny "
                      "post)\nNei: gå videre uten endringene\nAvbryt: bli på posten");
}

std::string NoFurtherRecord(int languageCode, bool foundNone) {
    if (languageCode == LanguageEnglish)
        return foundNone ? "No record matches: the first record is shown"
                         : "No further matches: the first record is shown";
    return foundNone ? "Ingen treff: første post vises" : "Ingen flere treff: første post vises";
}

std::string RecordFieldEntry(const std::string& typed, int line, int languageCode, std::string& said) {
    const bool english = languageCode == LanguageEnglish;
    said.clear();
    const auto say = [&said](const char* sentence) { said += said.empty() ? sentence : std::string("\n") + sentence; };
    std::string text = typed;
    if (text.find('\t') != std::string::npos) {
        std::replace(text.begin(), text.end(), '\t', ' ');
        say(english ? "A record cannot store a tab: it became a blank."
                    : "En post kan ikke lagre tabulatortegn: det ble et mellomrom.");
    }
    const std::string stored = StoredRecordField(text, line, true);
    if (stored == text) return text;
    // A name's letters going to upper case need no sentence: the field shows them as they are typed.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }))
        say(english ? "A record cannot store control characters: they were left out."
                    : "En post kan ikke lagre kontrolltegn: de ble utelatt.");
    if (stored.compare(0, 2, " \\") == 0 && text.compare(0, 2, " \\") != 0)
        say(english ? "A field that begins with \\ is stored with a blank before it: the blank is there now."
                    : "Et felt som begynner med \\, lagres med et mellomrom foran: mellomrommet står der nå.");
    else if (stored.empty() && text.find(' ') != std::string::npos)
        say(english ? "A field of one blank is stored empty: it is empty now."
                    : "Et felt med bare ett mellomrom lagres tomt: det er tomt nå.");
    return stored;
}

bool HoldsUndefinedBytes(const std::string& stored) {
    return std::any_of(stored.begin(), stored.end(), [](char c) {
        const unsigned char b = static_cast<unsigned char>(c);
        return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    });
}

std::string UndefinedBytesEditedText(int languageCode) {
    if (languageCode == LanguageEnglish)
        return "This field held characters another program wrote that cannot be shown (each shown as a "
               "replacement sign). Changed, the field stores each of them as ?.";
    return "Feltet hadde tegn et annet program skrev, som ikke kan vises (hvert vist som et erstatningstegn). "
           "Når feltet er endret, lagres hvert av dem som ?.";
}

void ShownFieldText::TellUndefinedBytesOnce(const std::string& text, int languageCode, std::string& said) {
    if (undefinedTold || !Typed(text) || !HoldsUndefinedBytes(stored)) return;
    undefinedTold = true;
    said += (said.empty() ? "" : "\n") + UndefinedBytesEditedText(languageCode);
}

size_t DataSheetFittingPart(const std::string& inserted, size_t room) {
    size_t used = 0, end = 0;
    while (end < inserted.size()) {
        const bool lineBreak = inserted.compare(end, 2, "\r\n") == 0;
        const size_t cost = lineBreak ? 3 : inserted[end] == '\n' ? 2 : 1;
        if (used + cost > room) break;
        used += cost;
        end += lineBreak ? 2 : 1;
    }
    return end;
}

std::string DataSheetFullText(int languageCode) {
    if (languageCode == LanguageEnglish)
        return "RISIKO/SIKKERHET has no room for more text: the rest of the text was left out.";
    return "RISIKO/SIKKERHET har ikke plass til mer tekst: resten av teksten ble utelatt.";
}
