// The line table of dats\vornpar.dat: what each listed line holds. Lines the table does not
// list hold no value and are written as "0".
#pragma once
#include <cstddef>

enum SettingsLineKind { SettingsMarker, SettingsKey, SettingsInt, SettingsByte, SettingsFloat,
                        SettingsText };

struct SettingsLine {
    int line;               // 1 to 150
    SettingsLineKind kind;
    const char* text;       // marker and key lines
    void* value;            // int*, uint8_t*, float* or std::string*
};

extern const SettingsLine SettingsLines[];
extern const std::size_t SettingsLinesCount;

// The table entry of a line, or nullptr when the line holds no value, marker or key.
const SettingsLine* FindSettingsLine(int line);
