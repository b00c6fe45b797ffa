// The ternary plot's saved diagrams ("experiments"): one backslash record of 49 field lines per
// diagram in notrplot.dat (Norwegian) or entrplot.dat (English), key on field 1. The list
// editor (framework/list_editor.h) keeps the file as ExperimentListFormat describes it and
// stores the lines BuildExperimentRecord gives; ReadExperimentRecord reads a stored record back.
//
// Field lines: 1 name; 2-11 splines 0-9 ("closed x y x y ..."); 12 the option string; 13-15 side
// texts; 16-18 corner texts A, B, C; 19-24 data texts of sets 0-5 (line breaks as BEL);
// 25-28 empty; 29-34 legends of sets 0-5; 35-49 empty.
#pragma once
#include <string>
#include <vector>

#include "core/records/records.h"
#include "settings/settings.h"
#include "tools/ternary/ternary_geometry.h"

constexpr int TernaryExperimentRecordLines = 49;
constexpr int ExperimentTextLimit = 251;  // name, side, corner texts and legends

struct ExperimentRecord {
    std::string name;
    TernaryDiagram diagram;  // texts, data texts, legends and splines (the points are not stored)
    TernaryPlotSettingsValues settings;
};

// The file of the language: dats\datfiles\atomdata\notrplot.dat for 47, else entrplot.dat.
const char* ExperimentFilePath(int languageCode);
// That file as the list editor keeps it: records of 49 lines keyed on field 1, "element" /
// "et navn" in the duplicate message and the "during" form of the missing-selection message.
ListFileFormat ExperimentListFormat(int languageCode);

// The twelve option characters: grid/direction state and current data set as digits, then
// percent, hide symbols, hide text, connect default, numbers and legend hidden as "1" (value 1)
// or "0", then "0000".
std::string ExperimentOptionString(const TernaryPlotSettingsValues& settings);
// The eight options from the first eight characters; a character that is not a digit is 0.
TernaryPlotSettingsValues ReadExperimentOptions(const std::string& options);

// The record's 49 field lines. Texts are cut to their fields' lengths (251, data texts 2555)
// and kept on one line; a leading backslash becomes a blank; in a data text every backslash and
// BEL becomes a blank, other control characters but tab are dropped and line feeds become BEL.
// A spline keeps at most 49 points.
std::vector<std::string> BuildExperimentRecord(const ExperimentRecord& record);

// A record's field lines (field 1 first) back into a diagram: spline lines split at blanks
// into integers (the first is the closed flag; x y pairs, an unfinished pair dropped, at most
// 49 points), data texts with BEL as CR LF. Missing lines read as empty; longer texts than the
// fields take are cut.
ExperimentRecord ReadExperimentRecord(const Record& fields);
