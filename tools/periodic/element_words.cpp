#include "tools/periodic/element_words.h"
#include "core/text/number_text.h"

#include <cstdio>

const char* AcidBaseText(int code, bool english) {
    if (code == 3 || code == 4) return english ? "Acidic" : "Sur";
    if (code == 5) return english ? "Amphot." : "Amfot.";
    if (code >= 6 && code <= 8) return english ? "Basic" : "Basisk";
    return "";
}

const char* CrystalStructureText(int code, bool english) {
    static const char* const English[8] = {"Cubic, face centered", "Cubic, body centered", "Cubic",
                                           "Hexagonal", "Rhombohedral", "Tetragonal",
                                           "Orthorhombic", "Monoclinic"};
    static const char* const Norwegian[8] = {"Flatsentrert kubisk", "Romsentrert kubisk", "Kubisk",
                                             "Heksagonal", "Rombisk", "Tetragonal",
                                             "Ortorombisk", "Monoklin"};
    if (code < 1 || code > 8) return "";
    return english ? English[code - 1] : Norwegian[code - 1];
}

std::string OxidationStatesText(const int8_t states[8]) {
    std::string text;
    for (int i = 0; i < 5 && states[i] != 0; ++i) {
        if (i > 0) text += ',';
        text += FormatInteger(states[i]);
    }
    return text;
}
