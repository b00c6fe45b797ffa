#include "tools/database/datasheet.h"

#include <algorithm>

#include "settings/settings.h"

int DataSheetWindowState = DataSheetClosed;
int DataSheetWarning = DataSheetClean;

size_t SectionJoinCount(const std::string& section) {
    return section.size() + static_cast<size_t>(std::count(section.begin(), section.end(), '\n')) + 1;
}

DataSheetJoinResult JoinDataSheetSections(const DataSheetSections& sections) {
    DataSheetJoinResult result;
    size_t count = 0;
    bool replaced = false;
    bool leftOut = false;
    for (int k = 0; k < DataSheetSectionCount; ++k) {
        std::string section = sections[k];
        const size_t added = SectionJoinCount(section);
        if (section.find('|') != std::string::npos) {
            std::replace(section.begin(), section.end(), '|', '#');
            replaced = true;
        }
        result.whole += section;
        result.whole += '|';
        if (count + added >= DataSheetJoinLimit) {
            // An empty section loses nothing by not fitting.
            if (!section.empty()) {
                result.leftOut[k] = true;
                leftOut = true;
            }
        } else {
            count += added;
            result.text += section;
        }
        result.text += '|';
    }
    result.warning = (replaced ? DataSheetBarReplaced : 0) | (leftOut ? DataSheetTextLeftOut : 0);
    return result;
}

DataSheetSections SplitDataSheetSections(const std::string& text) {
    DataSheetSections sections;
    const std::string head = text.substr(0, DataSheetJoinLimit);
    if (head.find_first_not_of(' ') == std::string::npos) return sections;
    size_t start = 0;
    for (int k = 0; k < DataSheetSectionCount && start <= text.size(); ++k) {
        const size_t bar = text.find('|', start);
        sections[k] = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return sections;
}

std::string UnsavedDataSheetText(int languageCode) {
    if (languageCode == LanguageEnglish)
        return "UNSAVED DATA SHEET\n\nRISIKO/SIKKERHET holds text that is not saved with the record.\n"
               "Save the record before you go to another one?\n\nYes: save it (Overskrive, or Lagre for a new "
               "record)\nNo: go on without the text\nCancel: stay on the record";
    return "ULAGRET DATABLAD\n\nRISIKO/SIKKERHET har tekst som ikke er lagret i posten.\n"
           "Vil du lagre posten før du går til en annen?\n\nJa: lagre (Overskrive, eller Lagre for en ny "
           "post)\nNei: gå videre uten teksten\nAvbryt: bli på posten";
}

bool DataSheetHasText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c != '|' && static_cast<unsigned char>(c) > 20; });
}

const char* DataSheetTemplate(int section) {
    switch (section) {
    case SectionHealthHazard: return "GENERELT> ØYE> SVELGING> INNÅNDING> HUDKONTAKT>";
    case SectionFirstAid: return "ØYE> SVELGING> INNÅNDING> HUDKONTAKT>";
    case SectionDisposal: return "AVFALLSGRUPPE> SPILL/SØL>";
    default: return "";
    }
}

const char* HazardSymbolFile(HazardKind kind) {
    switch (kind) {
    case HazardHealth: return "dats\\datfiles\\fastedit\\fsyhelse.dat";
    case HazardFire: return "dats\\datfiles\\fastedit\\fsybrann.dat";
    default: return "dats\\datfiles\\fastedit\\fsymiljo.dat";
    }
}

std::string HazardCodeOfEntry(const std::string& entry, HazardKind kind) {
    std::string code;
    if (entry.size() > 1 && entry[1] == '-') code = entry.substr(0, 1);
    else if (entry.size() > 2 && entry[2] == '-') code = entry.substr(0, 2);
    // The pictures and the stored codes name T+ and F+ as Tx and Fx.
    if (kind != HazardEnvironment && code.size() == 2 && code[1] == '+') code[1] = 'x';
    return code;
}

int FindHazardEntry(const std::vector<std::string>& entries, const std::string& code, HazardKind kind) {
    std::string wanted = code;
    if (kind != HazardEnvironment && wanted.size() >= 2 && wanted[1] == '+') wanted[1] = 'x';
    for (size_t i = 0; i < entries.size(); ++i)
        if (HazardCodeOfEntry(entries[i], kind) == wanted) return static_cast<int>(i);
    return -1;
}

const char* PhraseCategoryFile(int category) {
    static const char* const Files[PhraseCategoryCount] = {
        "dats\\datfiles\\fastedit\\fare.dat",     "dats\\datfiles\\fastedit\\rsetn.dat",
        "dats\\datfiles\\fastedit\\ssetn.dat",    "dats\\datfiles\\fastedit\\hfare.dat",
        "dats\\datfiles\\fastedit\\bfare.dat",    "dats\\datfiles\\fastedit\\fhjelp.dat",
        "dats\\datfiles\\fastedit\\ftiltak.dat",  "dats\\datfiles\\fastedit\\lagring.dat",
        "dats\\datfiles\\fastedit\\destruer.dat",
    };
    return Files[std::clamp(category, 0, PhraseCategoryCount - 1)];
}

bool JoinPhrases(const std::vector<std::string>& phrases, std::string& text) {
    text.clear();
    bool all = true;
    for (const std::string& phrase : phrases) {
        if (text.size() + phrase.size() > PhraseTextLimit) {
            all = false;
            continue;
        }
        text += phrase;
    }
    return all;
}

bool PhraseTransferFits(const std::string& transfer, const std::string& dataSheet) {
    return transfer.size() + dataSheet.size() < DataSheetJoinLimit;
}

bool PhraseAppendFits(const DataSheetSections& sections, int section, const std::string& transfer) {
    if (section < 0 || section >= DataSheetSectionCount) return false;
    DataSheetSections joined = sections;
    joined[section] += transfer;
    const DataSheetJoinResult result = JoinDataSheetSections(joined);
    return std::none_of(result.leftOut.begin(), result.leftOut.end(), [](bool b) { return b; });
}

long DataSheetRoom(const DataSheetSections& sections, int k) {
    // Empty sections after the last that holds text never lose anything: they are not counted.
    int last = k;
    for (int j = k + 1; j < DataSheetSectionCount; ++j)
        if (!sections[j].empty()) last = j;
    long used = 0;
    for (int j = 0; j <= last; ++j)
        if (j != k) used += static_cast<long>(SectionJoinCount(sections[j]));
    return static_cast<long>(DataSheetJoinLimit) - 1 - used;
}

PhraseEditStatus InsertPhrase(std::vector<std::string>& phrases, const std::vector<int>& selected, bool before,
                              const std::string& phrase) {
    if (phrase.find_first_of("\r\n") != std::string::npos) return PhraseEditLineBreak;
    if (phrases.empty()) {
        phrases.push_back(phrase);
        return PhraseEditDone;
    }
    if (selected.size() != 1 || selected[0] < 0 || selected[0] >= static_cast<int>(phrases.size()))
        return PhraseEditNeedsOneSelected;
    phrases.insert(phrases.begin() + selected[0] + (before ? 0 : 1), phrase);
    return PhraseEditDone;
}

void RemovePhrases(std::vector<std::string>& phrases, const std::vector<int>& selected) {
    std::vector<int> order = selected;
    std::sort(order.rbegin(), order.rend());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (int i : order)
        if (i >= 0 && i < static_cast<int>(phrases.size())) phrases.erase(phrases.begin() + i);
}
