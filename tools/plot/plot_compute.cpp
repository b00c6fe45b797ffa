#include "tools/plot/plot_compute.h"

#include <cmath>
#include <utility>

#include "core/evaluator/evaluator.h"
#include "core/evaluator/expression_text.h"
#include "core/numbers/numbers.h"
#include "core/text/number_text.h"
#include "settings/settings.h"
#include "tools/plot/curve_fit_engine.h"
#include "tools/plot/plot_datasets.h"
#include "tools/plot/plot_layout.h"
#include "tools/plot/xy_data.h"

namespace {

constexpr float RangeMargin = 0.125f;
constexpr int GeneratedRows = 400;
constexpr int GeneratedCapacity = 11284;
constexpr double GeneratedStep = 0.0025062656641604013;  // 1/399: 400 rows from X-min to X-max
constexpr double FunctionRangeMargin = 0.025;
constexpr int ExpressionMode = 1;
constexpr int FunctionCurveSlot = 2;

bool DataOn() { return PlotDisabledParts == 0 || PlotDisabledParts == 2; }
bool FunctionOn() { return PlotDisabledParts == 0 || PlotDisabledParts == 1; }

// The last used index c of the data points (points at 2 to c).
int PointIndex(const PlotPicture& p) { return static_cast<int>(p.points.x[1]); }

// The range f(x) is sampled in: an axis with equal limits is widened by 1 on either side, as the
// engine widens it for the ticks and the points, so the curve lands on the same scale.
PlotLimits SamplingWindow(const PlotLimits& range) {
    PlotLimits w = range;
    for (int lo : {PlotXMin, PlotYMin}) {
        if (w[lo] == w[lo + 1]) {
            w[lo] -= 1.0f;
            w[lo + 1] += 1.0f;
        }
    }
    return w;
}

struct FunctionSums {
    double signedSum = 0.0, absSum = 0.0;
};

int SampleFunction(const std::string& f, float a, float b, PlotPicture& picture, FunctionSums& sums) {
    double scratch = 0.0;
    const PlotLimits window = SamplingWindow(PlotRange);
    return SampleExpressionForPlot(ExpressionMode, PlotRadians, DerivativeOrder, FunctionCurveSlot, f, sums.signedSum,
                                   sums.absSum, a, b, scratch, window.data(), FunctionExtent.data(),
                                   FuncPlotGeometry.data(), picture.curves.rows);
}

void ResetBuffers(PlotPicture& p) {
    p.curves.rows[0][0] = PlotCurveCapacity;
    p.curves.rows[0][1] = 0.0f;
    p.curves.rows[2][0] = PlotCurveCapacity;
    p.curves.rows[2][1] = 0.0f;
    p.points.x[0] = XYSeriesCapacity;
    p.points.x[1] = 0.0f;
    p.ticks.rows[0][0] = AxisTickCapacity;
    p.ticks.rows[0][1] = 0;
    p.ticks.rows[2][1] = 0;
}

// Minimum above maximum on an axis: both swapped, and the fields show them.
void OrderRange(PlotFieldTexts& fields) {
    for (int lo : {PlotXMin, PlotYMin}) {
        if (PlotRange[lo] > PlotRange[lo + 1]) {
            std::swap(PlotRange[lo], PlotRange[lo + 1]);
            fields.range[lo] = FormatG(PlotRange[lo]);
            fields.range[lo + 1] = FormatG(PlotRange[lo + 1]);
        }
    }
}

// All four limits zero, or one axis (not both) without a span: the range is automatic.
void CheckRange() {
    const bool allZero = PlotRange[0] == 0 && PlotRange[1] == 0 && PlotRange[2] == 0 && PlotRange[3] == 0;
    const bool flatX = PlotRange[PlotXMin] == PlotRange[PlotXMax];
    const bool flatY = PlotRange[PlotYMin] == PlotRange[PlotYMax];
    if (allZero || flatX != flatY) PlotRangeState = 0;
}

// The evaluator's code of a value the plot cannot take ("GEN.PLOT-ERROR"): here a range beyond
// the float numbers the plot works in.
constexpr int ValueBeyondPlotCode = 99;
// The engine's code of a derivative over two equal X.
constexpr int EqualXCode = 3;

// Data of at least one pair but too few for the derivative asked for (one more than its order):
// EqualXCode when two of them share X (they have no slope at all), TooFewPairsCode otherwise; 0
// when the text holds no pair.
constexpr int TooFewPairsCode = -1;
int FewPairsCode(std::string text) {
    float x[3], y[3];
    int pairs = 0;
    ReadXYDataText(text, x, y, 3, pairs);
    if (pairs == 0) return 0;
    SortXYData(x, y, pairs);
    for (int i = 1; i < pairs; ++i)
        if (x[i] == x[i - 1]) return EqualXCode;
    return TooFewPairsCode;
}

bool FiniteRange(const PlotLimits& r) {
    return std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2]) && std::isfinite(r[3]);
}

const char* IntegralLabel(int kind) {
    // kind 0: f(x), 1: g(x), 2: their difference; "~" when a derivative is plotted.
    static const char* const exact[] = {"    f(x)dx  =", "    g(x)dx  =", "(f(x)-g(x))dx="};
    static const char* const approx[] = {"    f(x)dx  ~", "    g(x)dx  ~", "(f(x)-g(x))dx~"};
    return DerivativeOrder != 0 ? approx[kind] : exact[kind];
}
const char* const UnknownIntegralLabel = "    ?(x)dx  =";

// What the integral display needs from the computation.
struct IntegralInputs {
    float a = 0.0f, b = 0.0f, xlo = 0.0f, xhi = 0.0f;
    std::string equation;
    double fInt = 0.0;
    int status = 0;  // of the integration of f(x), then of the fit's equation
    std::string message;
    FunctionSums f, g;
    double interpolationIntegral = 0.0;
};

void IntegralDisplay(IntegralInputs& in, int pointIndex, PlotFieldTexts& fields) {
    const bool english = LanguageCode != LanguageNorwegian;
    fields.upperLimit = FormatG(in.b);
    fields.lowerLimit = FormatG(in.a);

    double gInt = in.interpolationIntegral;
    if (!in.equation.empty() && in.status == 0 && CurrentFitModel < 1000) {
        std::string message;
        in.status = IntegrateExpression(in.equation, message, gInt, PlotRadians, in.a, in.b);
        in.message = message;
    }
    double fInt = DerivativeOrder == 0 ? in.fInt : in.f.signedSum;
    // Sums that cancel to within a millionth of their area are noise around zero.
    if (in.g.absSum != 0.0 && std::fabs(in.g.signedSum) / in.g.absSum < 1e-6) gInt = 0.0;
    if (in.f.absSum != 0.0 && std::fabs(in.f.signedSum) / in.f.absSum < 1e-6) fInt = 0.0;

    const bool functionDrawn = FunctionPresent == 1 && FunctionSampleStatus == 0;
    const bool twoPoints = pointIndex > 2;
    std::string v;
    bool outside = false;
    if (twoPoints && functionDrawn) {
        fields.integralLabel = IntegralLabel(2);
        const double area = in.f.absSum + in.g.absSum;
        v = std::fabs(in.f.signedSum - in.g.signedSum) / area < 1e-5 ? "0.0000" : FormatNumber("%f", fInt - gInt);
    } else if (twoPoints) {
        fields.integralLabel = IntegralLabel(1);
        v = FormatNumber("%f", gInt);
    } else if (functionDrawn) {
        fields.integralLabel = IntegralLabel(0);
        v = FormatNumber("%f", fInt);
    }
    if (twoPoints && CurrentFitModel > 1000 && (in.xhi < in.a || in.xlo > in.b)) outside = true;

    if (in.equation.empty() && CurrentFitModel < 1000) {
        if (functionDrawn) {
            fields.integralLabel = IntegralLabel(0);
            v = FormatG(fInt);
        } else {
            fields.integralLabel = UnknownIntegralLabel;
            v.clear();
        }
    }
    if (!v.empty()) v = RoundedIntegralText(v);

    if (outside) {
        fields.upperLimit = std::string();
        fields.lowerLimit = std::string();
        fields.integralLabel = english ? "X OUTSIDE" : "X   UTENF.";
        fields.integralValue = english ? " INTERP.AREA" : " INTERP.OMR.";
    } else if (in.status > 0 && DerivativeOrder == 0) {
        fields.integralValue = in.message;
    } else {
        fields.integralValue = v;
    }
}

// What one computation carries from phase to phase.
struct PlotRun {
    std::string xy, f, g;  // the data text as used, f(x) and g(x,y)
    bool gPresent = false, dataPresent = false;
    FunctionSums fSums;
    float a = 0.0f, b = 0.0f;      // the sampling, then the integration limits
    float xlo = 0.0f, xhi = 0.0f;  // the X extent an interpolation covers
    std::string equation, rSquared, sse;
    int gError = 0;
    IntegralInputs integral;
    bool functionRanged = false;  // the function's values went into the automatic range
    int dataCode = 0;             // the final fit pass's answer
    bool beyondRange = false;     // values beyond the float numbers: nothing to draw in
    int fewPairsCode = 0;         // the data were too few for the derivative (FewPairsCode)
    bool yFieldsKept = false;     // the Y range fields keep what they hold
};

// The picture emptied and given the input's texts and the display choices.
void StartPicture(const PlotInput& input, PlotPicture& picture) {
    ResetBuffers(picture);
    FunctionPresent = 0;
    FunctionExtent = {};
    picture.yLabelStripLeft = FuncPlotGeometry[FrameLeft];
    picture.title = input.title;
    picture.xAxisText = input.xAxisText;
    picture.yAxisText = input.yAxisText;
    picture.hidePoints = PlotHidePoints == 1;
    picture.grid = PlotGrid == 1;
    picture.frame = PlotFrame == 1;
}

// The texts cut to their limits; what of data, f(x) and g(x,y) is there to show. Data from
// g(x,y) is generated here; data switched off or too short for the derivative is dropped.
void ReadInputs(const PlotInput& input, PlotRun& run, PlotFieldTexts& fields) {
    run.xy = input.xyData.substr(0, PlotDataTextLimit);
    run.f = FunctionOn() ? input.function.substr(0, PlotExpressionLimit) : std::string();
    run.g = input.manipulation.substr(0, PlotExpressionLimit);

    FunctionSampleStatus = 1;
    FunctionPresent = HasPrintableChar(run.f) ? 1 : 0;
    run.gPresent = HasPrintableChar(run.g);
    run.dataPresent = HasDigit(run.xy);

    // Without data, a function or g(x,y) alone is shown from -10 to 10 unless a range was typed.
    if (!run.dataPresent && (run.gPresent || FunctionPresent) && PlotRangeState == 0 &&
        PlotRange[PlotXMin] == PlotRange[PlotXMax]) {
        PlotRange[PlotXMin] = -10.0f;
        PlotRange[PlotXMax] = 10.0f;
        fields.range[PlotXMin] = "-10";
        fields.range[PlotXMax] = "10";
    }
    // Data from g(x,y): 400 pairs from X-min to X-max, shown in the data field.
    if (run.gPresent && !run.dataPresent) {
        const double xmin = PlotRange[PlotXMin], xmax = PlotRange[PlotXMax];
        TabulateExpression(run.xy, run.g, (xmax - xmin) * GeneratedStep, xmin, xmax, GeneratedCapacity, GeneratedRows);
        run.dataPresent = true;
        fields.xyData = run.xy;
        if (!DataOn()) run.xy.clear();
    }
    // Data switched off, or too few pairs for the derivative: not used.
    std::string probe = run.xy;
    if (!DataOn() || HasMoreXYPairsThan(probe, DerivativeOrder) == 0) {
        if (DataOn() && DerivativeOrder > 0) run.fewPairsCode = FewPairsCode(run.xy);
        run.dataPresent = false;
        run.xy.clear();
    }
}

// f(x) alone: with an automatic range, its values give the Y range.
void SampleFunctionAlone(PlotRun& run, PlotPicture& picture) {
    const bool automatic = PlotRangeState == 0;
    run.functionRanged = automatic;
    if (automatic) PlotRange[PlotYMin] = PlotRange[PlotYMax] = 0.0f;
    FunctionSampleStatus = SampleFunction(run.f, 0.0f, 0.0f, picture, run.fSums);
    if (automatic) {
        const float lo = FunctionExtent[ExtentLow], hi = FunctionExtent[ExtentHigh];
        PlotRange[PlotYMin] = static_cast<float>(lo - (hi - lo) * FunctionRangeMargin);
        PlotRange[PlotYMax] = static_cast<float>(hi + (hi - lo) * FunctionRangeMargin);
        PlotRangeState = 1;
    }
}

// One pass of the fit and its equation over the data text given; answers the engine's code.
int FitPass(int pass, PlotRun& run, std::string& xy, float& from, float& to, PlotPicture& picture) {
    return ComputeCurveFitAndEquation(pass, picture.labels, xy, run.equation, run.g, run.rSquared, run.sse, RangeMargin,
                               picture.curves, from, to, picture.points, picture.ticks, FuncPlotGeometry, run.gError,
                               PlotRange, FunctionExtent, run.integral.g.signedSum, run.integral.g.absSum,
                               run.integral.interpolationIntegral);
}

// Data and f(x): with an automatic range, f(x) is sampled over the data's X extent and its
// values join the data's in the Y range.
void SampleFunctionWithData(PlotRun& run, PlotPicture& picture) {
    const bool automatic = PlotRangeState == 0;
    run.functionRanged = automatic;
    if (automatic) {
        std::string probe = run.xy;
        FitPass(PlotRangePass, run, probe, run.a, run.b, picture);
        const double span = PlotRange[PlotXMax] - PlotRange[PlotXMin];
        const double inward = span * (1 + RangeMargin) / (1 + 2 * RangeMargin);
        const float xmin = PlotRange[PlotXMin], xmax = PlotRange[PlotXMax];
        PlotRange[PlotXMin] = static_cast<float>(xmax - inward);
        PlotRange[PlotXMax] = static_cast<float>(xmin + inward);
    }
    FunctionSampleStatus = SampleFunction(run.f, run.a, run.b, picture, run.fSums);
    if (automatic) FunctionExtent[ExtentFlag] = 1.0f;
}

// The integral runs over the plotted range, or over the part of it an interpolation covers;
// f(x) is sampled again over it and integrated.
void IntegrateOverRange(PlotRun& run, PlotPicture& picture) {
    if (run.xlo != run.xhi && CurrentFitModel > 1000) {
        run.a = std::max(run.xlo, PlotRange[PlotXMin]);
        run.b = std::min(run.xhi, PlotRange[PlotXMax]);
    } else {
        run.a = PlotRange[PlotXMin];
        run.b = PlotRange[PlotXMax];
    }
    if (FunctionSampleStatus == 0) {
        run.fSums = FunctionSums();
        FunctionSampleStatus = SampleFunction(run.f, run.a, run.b, picture, run.fSums);
        if (DerivativeOrder == 0 && PlotIntegralOff == 0)
            run.integral.status =
                IntegrateExpression(run.f, run.integral.message, run.integral.fInt, PlotRadians, run.a, run.b);
    }
}

// The fields of a picture with content: equation, fit quality, integral and the range as used.
void WriteContentFields(PlotRun& run, int pointIndex, PlotPicture& picture, PlotFieldTexts& fields) {
    fields.equation = run.equation;
    fields.rSquared = run.rSquared;
    fields.sse = run.sse;
    if (PlotIntegralOff == 0) {
        IntegralInputs& integral = run.integral;
        integral.a = run.a;
        integral.b = run.b;
        integral.xlo = run.xlo;
        integral.xhi = run.xhi;
        integral.equation = run.equation;
        integral.f = run.fSums;
        IntegralDisplay(integral, pointIndex, fields);
    }
    for (int i = 0; i < 4; ++i) {
        if (run.yFieldsKept && (i == PlotYMin || i == PlotYMax)) continue;
        const std::string text = FormatG(PlotRange[static_cast<std::size_t>(i)]);
        fields.range[static_cast<std::size_t>(i)] = text;
        PreviousPlotRange[static_cast<std::size_t>(i)] = PlotRangeFieldValue(text);
    }
    picture.yLabelStripLeft = YTickLabelStripLeft(picture.ticks, picture.labels);
}

// The error fields of f(x) and g(x,y), and the integral fields when the integral is off.
void WriteErrorFields(const PlotRun& run, int pointIndex, PlotFieldTexts& fields) {
    if (FunctionPresent == 1 && FunctionSampleStatus > 0)
        GetEvaluatorErrorName(fields.functionError, FunctionSampleStatus, LanguageCode);
    if (DataOn() && (run.dataCode == EqualXCode || run.fewPairsCode == EqualXCode)) {
        // The slope between two points of equal X has no value.
        fields.dataError = LanguageCode == LanguageNorwegian ? "LIKE X: INGEN DERIVERT" : "EQUAL X: NO DERIVATIVE";
    } else if (DataOn() && run.fewPairsCode == TooFewPairsCode) {
        // Too few points for the derivative: none to plot.
        fields.dataError = "XY-DATA ?";
    } else if (run.beyondRange && !run.functionRanged) {
        GetEvaluatorErrorName(fields.dataError, ValueBeyondPlotCode, LanguageCode);
    } else if (run.gPresent && DataOn()) {
        if (pointIndex < 1) fields.dataError = "XY-DATA ?";
        else GetEvaluatorErrorName(fields.dataError, run.gError, LanguageCode);
    }
    if (PlotIntegralOff == 1) {
        fields.integralLabel = "INTEGRAL";
        fields.integralValue = LanguageCode == LanguageNorwegian ? "DEAKTIVERT" : "DEACTIVATED";
        fields.upperLimit = std::string();
        fields.lowerLimit = std::string();
    }
}

}  // namespace

PlotDataMessage ComputeFunctionPlot(const PlotInput& input, PlotPicture& picture, PlotFieldTexts& fields) {
    fields = PlotFieldTexts();
    StartPicture(input, picture);
    OrderRange(fields);
    CheckRange();
    const PlotLimits orderedRange = PlotRange;

    PlotRun run;
    ReadInputs(input, run, fields);
    if (FunctionPresent == 1 && !run.dataPresent) SampleFunctionAlone(run, picture);
    if (PlotDisabledParts == 0 && run.dataPresent && FunctionPresent == 1) SampleFunctionWithData(run, picture);
    run.dataCode = FitPass(PlotFinalPass, run, run.xy, run.xlo, run.xhi, picture);
    // Values (or a span) beyond the float numbers give no range to draw in: nothing is drawn,
    // the range stays as it was typed, and the values are named as the plot's number error.
    run.beyondRange = !FiniteRange(PlotRange);
    if (run.beyondRange) {
        ResetBuffers(picture);
        PlotRange = orderedRange;
        if (run.functionRanged) FunctionSampleStatus = ValueBeyondPlotCode;
    }
    IntegrateOverRange(run, picture);
    if (run.functionRanged && !run.dataPresent && FunctionSampleStatus > 0) {
        // f(x) alone did not evaluate, so no curve is drawn and its values give no range: the Y
        // range and its fields stay as they were.
        PlotRange[PlotYMin] = orderedRange[PlotYMin];
        PlotRange[PlotYMax] = orderedRange[PlotYMax];
        run.yFieldsKept = true;
    }

    const int c = PointIndex(picture);
    PlotDataMessage message = PlotDataMessage::None;
    if (c > PlotMaxDataPairs + 1) message = PlotDataMessage::TooManyPairs;
    else if (static_cast<int>(run.xy.size()) > PlotDataTextLimit - 1) message = PlotDataMessage::TooManyCharacters;

    if (PlotIntegralOff == 0) {
        fields.integralLabel = UnknownIntegralLabel;
        fields.integralValue.clear();
    }
    picture.content = !run.beyondRange && (c > 0 || FunctionPresent == 1);
    picture.printedContent = !run.beyondRange && (c > 0 || (FunctionSampleStatus <= 0 && FunctionPresent == 1));
    picture.functionCurve = !run.beyondRange && FunctionSampleStatus == 0 && FunctionPresent == 1;
    if (picture.content) {
        WriteContentFields(run, c, picture, fields);
    } else {
        // Nothing drawn: no result of earlier data stays beside the empty plot.
        fields.equation = fields.rSquared = fields.sse = std::string();
        fields.upperLimit = fields.lowerLimit = std::string();
    }
    PlotRangeState = 1;
    WriteErrorFields(run, c, fields);
    return message;
}

std::string PlotDataMessageText(PlotDataMessage message, int languageCode) {
    const bool norwegian = languageCode == LanguageNorwegian;
    switch (message) {
    case PlotDataMessage::TooManyPairs:
        return (norwegian ? "FOR MANGE TALLPAR\n\nMax " : "TOO MANY NUMBERS\n\nMax ") +
               FormatInteger(PlotMaxDataPairs) + (norwegian ? " X,Y-punkter!" : " X,Y-points!");
    case PlotDataMessage::TooManyCharacters:
        return norwegian ? "FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)"
                         : "TOO MANY CHARACTERS IN DATA: (X Y) EDIT FIELD";
    default: return std::string();
    }
}

std::string RoundedIntegralText(const std::string& text) {
    double r = std::round(LeadingNumber(text) * 10000.0) * 0.0001;
    if (r == 0.0) r = 0.0;  // never "-0"
    return FormatNumber("%.5G", r);
}
