#include "core/records/record_texts.h"

const char* MissingHighlightText(int languageCode) {
    if (languageCode == 44)
        return "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during "
               "add/delete!";
    return "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!";
}

const char* DuplicationWarningText(int languageCode) {
    if (languageCode == 44)
        return "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box "
               "equation!\n\n";
    return "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en ligning\nsom fra før "
           "befinner seg i listen!\n\n";
}
