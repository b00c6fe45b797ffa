#include "tools/plot/curve_fit_engine.h"

#include "settings/settings.h"
#include "tools/plot/curve_fit.h"
#include "tools/plot/plot_curves.h"
#include "tools/plot/plot_range.h"
#include "tools/plot/xy_data.h"

int ComputeCurveFitAndEquation(int mode, AxisTickLabels& labels, std::string& xyText,
                               std::string& equation, const std::string& gText,
                               std::string& rSquaredText, std::string& sseText, float margin,
                               PlotCurveBuffer& curves, float& firstX, float& lastX,
                               XYSeriesBuffer& points, AxisTickTable& ticks,
                               const PlotGeometry& geometry, int& gError, PlotLimits& range,
                               FunctionExtentValues& extent, double& signedIntegral,
                               double& absIntegral, double& interpolationIntegral) {
    firstX = 0.0f;
    lastX = 0.0f;
    interpolationIntegral = 0.0;

    XYSeriesBuffer series;
    int n = 0;
    if (ReadXYDataText(xyText, series.x, series.y, MaxXYPairs, n) != 0) return 0;
    ApplyDataManipulation(gText, PlotRadians, series.x, series.y, n, gError);
    SortXYData(series.x, series.y, n);
    const int derivativeCode = DifferentiateXYData(series.x, series.y, n, DerivativeOrder);
    if (n > 1) {
        firstX = series.x[0];
        lastX = series.x[n - 1];
    }

    const int model = CurrentFitModel;
    int fitted = model;
    bool succeeded = false;
    FitResult result;
    FitCoefficients coefficients;
    if (mode != PlotRangePass) {
        XYSeriesBuffer work;
        if (model == FitBest) {
            fitted = FitBestModel(series.x, series.y, work.x, work.y, n, result, coefficients);
            succeeded = fitted != FitNone;
        } else {
            succeeded = FitCurve(series, work, result, coefficients, n, model) == 0;
        }
    }

    PlotLimits settled{};
    const int rangeCode =
        SettlePlotRange(series.x, series.y, n, margin, range, extent, PlotRangeState, settled);
    const int code = derivativeCode != 0 ? derivativeCode : rangeCode;
    if (mode == PlotRangePass) return code;

    const PlotLimits mapping = MappingRange(settled);
    MapDataPoints(series.x, series.y, n, mapping, geometry, points);
    PlaceAxisTicks(settled, mapping, geometry, ticks, labels);

    const CurveFrame frame = MakeCurveFrame(geometry, mapping);
    const bool isModel = FindFitModel(fitted) != nullptr;
    if (succeeded && isModel)
        SweepFittedCurve(fitted, coefficients, frame, curves, signedIntegral, absIntegral);
    FormatFitResultTexts(fitted, succeeded && isModel, coefficients, result, equation,
                         rSquaredText, sseText);
    if ((model == FitPolyline || model == FitCubicSpline) && n > 1)
        interpolationIntegral = SweepInterpolatingCurve(model, series, n, settled, frame, curves,
                                                        signedIntegral, absIntegral);
    return code;
}
