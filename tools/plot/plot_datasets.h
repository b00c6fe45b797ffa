// The curve fit and function plot's saved data sets: one backslash record of 19 field lines per
// data set in noplot.dat (Norwegian) or enplot.dat (English), key on field 1. The list editor
// (framework/list_editor.h) keeps the file as PlotDataSetListFormat describes it and stores the
// lines BuildPlotDataSetRecord gives; ReadPlotDataSet reads a stored record back.
//
// Field lines: 1 name; 2 empty; 3 title; 4 X-axis text; 5 Y-axis text; 6-9 X-min, X-max, Y-min,
// Y-max as typed; 10 the option flags; 11 empty; 12 the fit model ("%d"); 13 the X Y data (line
// breaks as BEL); 14, 15 empty; 16 f(x); 17 g(x,y); 18, 19 empty.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/records/records.h"

constexpr int PlotDataSetRecordLines = 19;
constexpr int PlotDataSetTextLimit = 251;        // name, title, axis texts and range texts
constexpr int PlotDataSetXYTextLimit = 11279;    // the X Y data as the edit field holds it
constexpr int PlotDataSetExpressionLimit = 123;  // f(x) and g(x,y)

// The options a data set carries, as the values of the settings of the same names.
struct PlotDataSetOptions {
    int hidePoints = 0;       // PlotHidePoints: 1 the points are not drawn
    int grid = 0;             // PlotGrid
    int frame = 0;            // PlotFrame
    int derivativeOrder = 0;  // DerivativeOrder: 0 Y, 1 Y', 2 Y''
    int radians = 0;          // PlotRadians
    int disabledParts = 0;    // PlotDisabledParts: 1 data off, 2 function off, 3 both
    int integralOff = 0;      // PlotIntegralOff: non-zero hides the integral
    // Only from reading: false when the stored derivative was none of 0, 1, 2, so that the order
    // is 0 and none of the three derivative radios is to be checked.
    bool derivativeChecked = true;
};

// Everything one data set holds: the dialog's fields and options.
struct PlotDataSet {
    std::string name;
    std::string title, xAxisText, yAxisText;
    std::array<std::string, 4> rangeTexts;  // X-min, X-max, Y-min, Y-max as typed
    PlotDataSetOptions options;
    int fitModel = 0;                       // CurrentFitModel, a FitModelCode
    std::string xyText;                     // the X Y data, lines ending in CR LF as shown
    std::string function;                   // f(x)
    std::string manipulation;               // g(x,y)
};

// The file of the language: dats\datfiles\atomdata\noplot.dat for 47, else enplot.dat.
const char* PlotDataSetFilePath(int languageCode);
// That file as the list editor keeps it: records of 19 lines keyed on field 1, "element" /
// "et navn" in the duplicate message and the "during" form of the missing-selection message.
ListFileFormat PlotDataSetListFormat(int languageCode);

// The key a name field is listed and stored under: at most 251 characters, no line break, a
// leading backslash turned into a blank (the dialog shows the field so).
std::string PlotDataSetKey(const std::string& nameField);

// The ten characters of the option flags line: hide points, grid, frame ("1" when the value is
// 1), derivative order ('1' or '2', else '0'), radians ("1" when 1), disabled parts ('1' to '3',
// else '0'), integral off ("1" when not 0), then "000".
std::string PlotOptionFlags(const PlotDataSetOptions& options);
// The options of a flags line. A line of fewer than seven characters is not applied: false, and
// options stay as they were. A character the writer never stores reads as the last case:
// derivative order 0 with no radio checked, disabled parts 3, integral off.
bool ReadPlotOptionFlags(const std::string& line, PlotDataSetOptions& options);

// The options as the settings hold them now, and the options put into the settings.
PlotDataSetOptions CurrentPlotOptions();
void ApplyPlotOptions(const PlotDataSetOptions& options);

// The record's 19 field lines. One-line texts are cut to their fields' lengths (251, f(x) and
// g(x,y) 123), lose any line break and a leading backslash becomes a blank. The X Y data are cut
// to 11279 characters; every backslash and BEL in them becomes a blank, other control characters
// but tab are dropped and line feeds become BEL.
std::vector<std::string> BuildPlotDataSetRecord(const PlotDataSet& set);

// A record's field lines (field 1 first) back into the fields. Texts longer than their fields
// are cut; the X Y data get CR LF for every BEL, at most 11279 characters without half a line
// break. The fit model reads as a decimal integer (leading blanks and a sign allowed, no digits
// 0, beyond the int range clamped). set.options change only when the flags line is applied:
// start from CurrentPlotOptions() to keep the options a short flags line leaves alone. Missing
// lines read as empty.
void ReadPlotDataSet(const Record& fields, PlotDataSet& set);

// The number of a range text as the plot takes it: the number the text begins with (0 when
// none, or beyond the double range), a value beyond the float range as the largest float of its
// sign.
float PlotRangeFieldValue(const std::string& text);
