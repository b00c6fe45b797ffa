#include "core/records/record_texts.h"

#include <string>

#include "core/text/number_text.h"
#include "settings/settings.h"

std::string MissingHighlightText(int languageCode, HighlightEnding ending) {
    if (languageCode == LanguageEnglish)
        return std::string("MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted ") +
               (ending == HighlightBeforeUsing ? "before using add/delete options!" : "during add/delete!");
    return "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!";
}

std::string DuplicationWarningText(int languageCode, const ListNoun& noun) {
    if (languageCode == LanguageEnglish)
        return std::string("DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box ") + noun.english +
               "!\n\n";
    return std::string("DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen ") + noun.norwegian +
           "\nsom fra før befinner seg i listen!\n\n";
}

std::string KeyTooLongText(int languageCode, const ListNoun& noun, std::size_t limit) {
    const std::string count = FormatInteger(static_cast<long long>(limit));
    if (languageCode == LanguageEnglish)
        return std::string("ILLEGAL LENGTH\n\nA list box ") + noun.english + " may hold at most " + count +
               " characters!";
    std::string phrase = noun.norwegian;
    if (!phrase.empty() && phrase[0] >= 'a' && phrase[0] <= 'z') phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    return "ULOVLIG LENGDE\n\n" + phrase + " i listen kan ha høyst " + count + " tegn!";
}

const char* ListChangedText(int languageCode) {
    if (languageCode == LanguageEnglish)
        return "LIST CHANGED\n\nThe file was changed by another window or program.\nThe list has been read "
               "again; nothing was changed.";
    return "LISTEN ER ENDRET\n\nFilen er endret av et annet vindu eller program.\nListen er lest inn på nytt; "
           "ingenting er endret.";
}

std::string FileWriteErrorText(int languageCode, const std::string& path, FileStatus status) {
    if (status == FileBusy) {
        if (languageCode == LanguageEnglish)
            return "FILE BUSY\n\nThe file " + path +
                   " is being saved by another program. Nothing was changed; try again in a moment.";
        return "FILEN ER OPPTATT\n\nFilen " + path +
               " lagres av et annet program. Ingenting er endret; prøv igjen om litt.";
    }
    if (status == FileChanged) {
        if (languageCode == LanguageEnglish)
            return "FILE CHANGED\n\nThe file " + path +
                   " was changed by another program while it was being saved. Nothing was changed; try again.";
        return "FILEN ER ENDRET\n\nFilen " + path +
               " ble endret av et annet program mens den ble lagret. Ingenting er endret; prøv igjen.";
    }
    if (status == FileDiskFull) {
        if (languageCode == LanguageEnglish)
            return "DISK FULL\n\nThe file " + path +
                   " could not be written: no space is left on the disk (or your disk quota is used up). Nothing "
                   "was changed; make room and try again.";
        return "DISKEN ER FULL\n\nFilen " + path +
               " kunne ikke skrives: det er ikke mer plass på disken (eller diskkvoten din er brukt opp). "
               "Ingenting er endret; frigjør plass og prøv igjen.";
    }
    if (languageCode == LanguageEnglish)
        return "FILE ERROR\n\nThe file " + path + " could not be written. Nothing was changed.";
    return "FILFEIL\n\nFilen " + path + " kunne ikke skrives. Ingenting er endret.";
}

const char* NothingChangedText(int languageCode) {
    return languageCode == LanguageEnglish ? " Nothing was changed." : " Ingenting er endret.";
}

std::string RecordChangedText(int languageCode, const std::string& path) {
    if (languageCode == LanguageEnglish)
        return "RECORD CHANGED\n\nThe file " + path +
               " was changed by another window or program.\nThe record has been read again; nothing was changed.";
    return "POSTEN ER ENDRET\n\nFilen " + path +
           " er endret av et annet vindu eller program.\nPosten er lest inn på nytt; ingenting er endret.";
}

std::string RecordChangedTypingKeptText(int languageCode, const std::string& path) {
    if (languageCode == LanguageEnglish)
        return "RECORD CHANGED\n\nThe file " + path +
               " was changed by another window or program.\nNothing was stored; the record has been read again "
               "under what you typed, which the fields still show.\nSave or overwrite again to store it.";
    return "POSTEN ER ENDRET\n\nFilen " + path +
           " er endret av et annet vindu eller program.\nIngenting er lagret; posten er lest inn på nytt under det "
           "du skrev, som feltene fortsatt viser.\nLagre eller overskriv igjen for å lagre det.";
}

namespace {

// The heading and the first sentence of the messages of a record another window or program
// deleted.
std::string RecordDeletedHead(int languageCode, const std::string& path) {
    if (languageCode == LanguageEnglish)
        return "RECORD DELETED\n\nThe record shown was deleted by another window or program: the file " + path +
               " no longer holds it.\n";
    return "POSTEN ER SLETTET\n\nPosten som vises, er slettet av et annet vindu eller program: filen " + path +
           " har den ikke lenger.\n";
}

}  // namespace

std::string RecordDeletedText(int languageCode, const std::string& path) {
    if (languageCode == LanguageEnglish)
        return RecordDeletedHead(languageCode, path) +
               "Nothing was stored; the fields still show what you typed.\nSave (Lagre) stores it as a new record.";
    return RecordDeletedHead(languageCode, path) +
           "Ingenting er lagret; feltene viser fortsatt det du skrev.\nLagre lagrer det som en ny post.";
}

std::string RecordDeletedBeforeDeleteText(int languageCode, const std::string& path) {
    if (languageCode == LanguageEnglish)
        return RecordDeletedHead(languageCode, path) +
               "Nothing was deleted; the fields still show the record.\nSave (Lagre) stores it again.";
    return RecordDeletedHead(languageCode, path) +
           "Ingenting er slettet; feltene viser fortsatt posten.\nLagre lagrer den på nytt.";
}

std::string FileReadErrorText(int languageCode, const std::string& path, FileStatus status,
                              std::uint64_t sizeLimit) {
    const bool english = languageCode == LanguageEnglish;
    const std::string size = sizeLimit >= 1024 * 1024
                                 ? std::to_string(sizeLimit / (1024 * 1024)) + " MB"
                                 : std::to_string(sizeLimit / 1024) + " kB";
    switch (status) {
    case FileReadError:
        if (english) return "FILE ERROR\n\nThe file " + path + " could not be read.";
        return "FILFEIL\n\nFilen " + path + " kunne ikke leses.";
    case FileTooLarge:
        if (english) {
            return "FILE ERROR\n\nThe file " + path + " is larger than " + size + " and was not read.";
        }
        return "FILFEIL\n\nFilen " + path + " er større enn " + size + " og ble ikke lest.";
    case FileBusy:
        if (english) {
            return "FILE BUSY\n\nThe file " + path +
                   " was being written by another program and was not read. Try again in a moment.";
        }
        return "FILEN ER OPPTATT\n\nFilen " + path +
               " ble skrevet av et annet program og ble ikke lest. Prøv igjen om litt.";
    case FileNotAList:
        if (english) {
            return "FILE ERROR\n\nThe file " + path +
                   " holds control characters (such as NUL) that no list holds, and was not read as a list.";
        }
        return "FILFEIL\n\nFilen " + path +
               " inneholder kontrolltegn (som NUL) som ingen liste har, og ble ikke lest som en liste.";
    case FileNoRecords:
        if (english) {
            return "FILE ERROR\n\nThe file " + path +
                   " has no separator line (a line \\) and cannot be read as records.";
        }
        return "FILFEIL\n\nFilen " + path +
               " mangler skillelinjen (en linje \\) og kan ikke leses som poster.";
    default:
        return std::string();
    }
}
