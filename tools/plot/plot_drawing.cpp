#include "tools/plot/plot_drawing.h"

#include "framework/text_fit.h"
#include "platform/drawing/gdi.h"

#include <string>

namespace {

const plat::Color Black = plat::rgb(0, 0, 0);
const plat::Color DarkRed = plat::rgb(128, 0, 0);

constexpr int GridPenWidth = 1, FramePenWidth = 2, CurvePenWidth = 2, PointPenWidth = 3;
constexpr int PointRadius = 4;
constexpr int TickLength = 5;

plat::Pen* ScaledPen(const PlotDevice& d, int width, plat::Color colour) {
    return plat::createPen(plat::PenSolid, ScaledPenWidth(d, width), colour);
}

plat::Font* TimesFont(const PlotDevice& d, int height, int escapement = 0) {
    return ::TimesFont(ScaledFontHeight(d, height), escapement);
}

// A line between two points of dialog pixels.
void Line(plat::DrawContext& dc, const PlotDevice& d, double x0, double y0, double x1, double y1) {
    dc.moveTo(MapX(d, x0), MapY(d, y0));
    dc.lineTo(MapX(d, x1), MapY(d, y1));
}

void Text(plat::DrawContext& dc, const PlotDevice& d, int x, int y, const std::string& text) {
    dc.textOut(MapX(d, x), MapY(d, y), text);
}

// A text of the given font height on a page: where it is longer than `room` device pixels, it is
// drawn in a font as much smaller as it needs to fit, so that it ends inside the page (or before
// the title) instead of being cut. The font selected before is selected again.
void TextWithin(plat::DrawContext& dc, const PlotDevice& d, int x, int y, const std::string& text, int height,
                int escapement, int room) {
    const plat::Owned<plat::Font> font(
        TimesFontWithin(text, ScaledFontHeight(d, height), escapement, d.printer ? room : 0));
    plat::GdiObject* before = dc.select(font.get());
    Text(dc, d, x, y, text);
    dc.select(before);
}

int XTickCount(const AxisTickTable& t) { return t.rows[0][1]; }
int YTickCount(const AxisTickTable& t) { return t.rows[2][1]; }

void DrawGrid(plat::DrawContext& dc, const PlotDevice& d, const AxisTickTable& t) {
    const PlotGeometry& g = FuncPlotGeometry;
    for (int k = 2; k <= XTickCount(t) && k < AxisTickCapacity; ++k)
        Line(dc, d, t.rows[0][k], t.rows[1][k], t.rows[0][k], g[FrameBottom] - g[FrameHeight]);
    for (int k = 2; k <= YTickCount(t) && k < AxisTickCapacity; ++k)
        Line(dc, d, t.rows[2][k], t.rows[3][k], g[FrameLeft] + g[FrameWidth], t.rows[3][k]);
}

void DrawFrame(plat::DrawContext& dc, const PlotDevice& d) {
    const PlotGeometry& g = FuncPlotGeometry;
    const int left = g[FrameLeft], right = left + g[FrameWidth], bottom = g[FrameBottom], top = bottom - g[FrameHeight];
    Line(dc, d, left, top, right, top);
    Line(dc, d, left, bottom, right, bottom);
    Line(dc, d, left, top, left, bottom);
    Line(dc, d, right, top, right, bottom);
}

// One curve: rows xRow and xRow + 1 of the buffer; a pen-up marker breaks it.
void DrawCurve(plat::DrawContext& dc, const PlotDevice& d, const PlotCurveBuffer& curves, int xRow) {
    const float* xs = curves.rows[xRow];
    const float* ys = curves.rows[xRow + 1];
    const int capacity = static_cast<int>(xs[0]);
    const int n = static_cast<int>(xs[1]);
    for (int k = 2; k < n + 2 && k + 1 < capacity && k + 1 < PlotCurveCapacity; ++k) {
        if (ys[k] > 0 && xs[k] != PlotPenUp && xs[k + 1] != PlotPenUp) Line(dc, d, xs[k], ys[k], xs[k + 1], ys[k + 1]);
    }
}

void DrawPoints(plat::DrawContext& dc, const PlotDevice& d, const XYSeriesBuffer& points) {
    const PlotGeometry& g = FuncPlotGeometry;
    const int last = static_cast<int>(points.x[1]);
    for (int k = 2; k <= last && k < XYSeriesCapacity; ++k) {
        const float x = points.x[k], y = points.y[k];
        if (y > 0 && x >= g[FrameLeft] && x <= g[FrameLeft] + g[FrameWidth] && y >= g[FrameBottom] - g[FrameHeight] &&
            y <= g[FrameBottom])
            dc.ellipse(MapX(d, x - PointRadius), MapY(d, y - PointRadius), MapX(d, x + PointRadius),
                       MapY(d, y + PointRadius));
    }
}

void DrawTicks(plat::DrawContext& dc, const PlotDevice& d, const AxisTickTable& t, const AxisTickLabels& labels) {
    for (int k = 2; k <= XTickCount(t) && k < AxisTickCapacity; ++k) {
        const int x = t.rows[0][k], y = t.rows[1][k];
        Line(dc, d, x, y, x, y + TickLength);
        Text(dc, d, XTickLabelLeft(x, labels.text[0][k]), y + TickLength, labels.text[0][k]);
    }
    for (int k = 2; k <= YTickCount(t) && k < AxisTickCapacity; ++k) {
        const int x = t.rows[2][k], y = t.rows[3][k];
        Line(dc, d, x, y, x - TickLength, y);
        Text(dc, d, YTickLabelLeft(x, labels.text[1][k]), y - 8, labels.text[1][k]);
    }
}

}  // namespace

void DrawPlotPicture(plat::DrawContext& dc, const PlotPicture& p, const PlotDevice& d) {
    const plat::Owned<plat::Pen> thin(ScaledPen(d, GridPenWidth, Black));
    const plat::Owned<plat::Pen> frame(ScaledPen(d, FramePenWidth, Black));
    const plat::Owned<plat::Pen> fit(ScaledPen(d, CurvePenWidth, Black));
    const plat::Owned<plat::Pen> function(ScaledPen(d, CurvePenWidth, d.printer ? Black : DarkRed));
    const plat::Owned<plat::Pen> point(ScaledPen(d, PointPenWidth, Black));
    const plat::Owned<plat::Font> tickFont(TimesFont(d, TickLabelFontHeight));

    plat::DrawStateGuard state(dc);
    dc.setBackMode(plat::Transparent);
    dc.setTextColor(Black);
    dc.setTextAlign(plat::AlignLeft | plat::AlignTop);
    if (d.printer ? p.printedContent : p.content) {
        if (p.grid) {
            dc.select(thin.get());
            DrawGrid(dc, d, p.ticks);
        }
        if (p.frame) {
            dc.select(frame.get());
            DrawFrame(dc, d);
        }
        dc.select(fit.get());
        DrawCurve(dc, d, p.curves, 0);
        if (p.functionCurve) {
            dc.select(function.get());
            DrawCurve(dc, d, p.curves, 2);
        }
        if (!p.hidePoints) {
            dc.select(point.get());
            dc.select(plat::stockBrush(plat::StockWhiteBrush));
            DrawPoints(dc, d, p.points);
        }
        dc.select(thin.get());
        dc.select(tickFont.get());
        DrawTicks(dc, d, p.ticks, p.labels);
    }
    // On a page the texts end inside it, and the Y-axis text below the title.
    const int titleLeft = TitleLeft(p.title), xTextLeft = XAxisTextLeft(p.xAxisText);
    const int yTextX = YAxisTextX(p.yLabelStripLeft), yTextY = YAxisTextY(p.yAxisText);
    TextWithin(dc, d, titleLeft, PlotTitleTop, p.title, TitleFontHeight, 0, d.pageWidth - MapX(d, titleLeft));
    TextWithin(dc, d, xTextLeft, PlotXAxisTextTop, p.xAxisText, AxisTextFontHeight, 0,
               d.pageWidth - MapX(d, xTextLeft));
    TextWithin(dc, d, yTextX, yTextY, p.yAxisText, AxisTextFontHeight, 900,
               MapY(d, yTextY) - MapY(d, PlotTitleTop + TitleFontHeight));
}
