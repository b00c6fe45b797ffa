#include "tools/ternary/ternary_geometry.h"
#include "core/text/number_text.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace G = TernaryPlotGeometry;

namespace {

constexpr double LeftX = G::CentreX - G::HalfSide;   // 4900
constexpr double RightX = G::CentreX + G::HalfSide;  // 18500
constexpr double BaseY = G::CentreY + G::HalfSide;   // 17600
constexpr double ApexY = G::CentreY - G::HalfSide;   // 4000
constexpr double Step = G::HalfSide * 0.1;           // 680: half a 10 % step along the base

int Trunc(double v) { return static_cast<int>(v); }

int Clamp1(double pen) { return std::max(1, Trunc(pen)); }

// A page thickens a line by n strokes, n = trunc(X times its weight) and at least one. The
// triangle and the splines are stroked to both sides of the line (2n - 1 pixels across), the
// grid, the ticks and the legend frame to one side and drawn back by half their width (n
// pixels): pens of those widths, centred on the line, cover the same band.
int BothSidesPen(double strokes) { return 2 * Clamp1(strokes) - 1; }

// The labels' tags that a label's shown text loses in a pass.
int TagsCut(const std::string& label, std::initializer_list<const char*> tags) {
    int n = 0;
    for (const char* tag : tags)
        if (LabelHasTag(label, tag)) n += 4;
    return n;
}

// The scales of one drawing: device pixels before a page's multipliers ("screen-like"), and
// the final pixels.
class Painter {
public:
    Painter(const TernaryDevice& d, std::vector<TernaryPrimitive>& out) : d_(d), out_(out) {
        kx = static_cast<double>(d.sx * d.sx);
        ky = static_cast<double>(d.sy * d.sy);
        r = static_cast<double>(d.sy / d.sf);
        ux = static_cast<double>(d.sx * d.sx / d.sf);
        uy = static_cast<double>(d.sy * d.sy / d.sf);
    }
    double kx, ky, r, ux, uy;

    double fx(double v) const { return v * d_.scaleX; }
    double fy(double v) const { return v * d_.scaleY - d_.shiftY; }

    void line(double x1, double y1, double x2, double y2, int pen, bool blue = false) {
        add(TernaryShape::Line, x1, y1, x2, y2, pen, blue);
    }
    void box(TernaryShape shape, double l, double t, double r2, double b, int pen, bool blue = false) {
        add(shape, l, t, r2, b, pen, blue);
    }
    void text(double x, double y, const std::string& s, int font, int escapement = 0,
              bool blue = false, bool opaque = false) {
        textKept(x, y, s, font, escapement, blue, opaque, false);
    }
    // A text the side texts keep off.
    void keptText(double x, double y, const std::string& s, int font) {
        textKept(x, y, s, font, 0, false, false, true);
    }
    void textKept(double x, double y, const std::string& s, int font, int escapement, bool blue, bool opaque,
                  bool kept) {
        if (s.empty()) return;
        TernaryPrimitive p;
        p.shape = TernaryShape::Text;
        p.x1 = Trunc(x);
        p.y1 = Trunc(y);
        p.text = s;
        p.fontHeight = font;
        p.escapement = escapement;
        p.blue = blue;
        p.opaque = opaque;
        p.keptClear = kept;
        out_.push_back(std::move(p));
    }
    void polyline(std::vector<TernaryPixel>& points, int pen) {
        if (points.size() >= 2) {
            TernaryPrimitive p;
            p.shape = TernaryShape::Polyline;
            p.points = std::move(points);
            p.pen = pen;
            out_.push_back(std::move(p));
        }
        points.clear();
    }

private:
    // Strokes that truncate to the one just drawn add nothing: the fine fill steps of the
    // symbols give many of them.
    void add(TernaryShape shape, double x1, double y1, double x2, double y2, int pen, bool blue) {
        TernaryPrimitive p;
        p.shape = shape;
        p.x1 = Trunc(x1);
        p.y1 = Trunc(y1);
        p.x2 = Trunc(x2);
        p.y2 = Trunc(y2);
        p.pen = pen;
        p.blue = blue;
        p.filled = d_.fillShapes;
        if (!out_.empty()) {
            const TernaryPrimitive& q = out_.back();
            if (q.shape == shape && q.x1 == p.x1 && q.y1 == p.y1 && q.x2 == p.x2 && q.y2 == p.y2 &&
                q.pen == pen && q.blue == blue)
                return;
        }
        out_.push_back(std::move(p));
    }

    const TernaryDevice& d_;
    std::vector<TernaryPrimitive>& out_;
};

struct SymbolBox {
    double l, t, r, b;
};

// How many steps run from start by step while below limit (at most at it when inclusive), each
// value the one before plus step, as the symbols have always been drawn. The drawing loops count
// these whole steps, and a step that is not above 0 draws nothing.
int StepCount(double start, double step, double limit, bool inclusive) {
    if (!(step > 0)) return 0;
    int n = 0;
    double k = start;
    while (inclusive ? k <= limit : k < limit) {
        ++n;
        k += step;
    }
    return n;
}

// The shape of a data set, stroked in the box (final pixels). Vertical offsets are scaled by
// the device's aspect so that a page keeps the shape's proportions.
void DrawSymbol(Painter& p, const TernaryDevice& d, int set, const SymbolBox& box, bool legend,
                int pen) {
    const double L = box.l, T = box.t, R = box.r, B = box.b;
    const double w = R - L, a = d.aspect;
    const double cx = L + w / 2;
    switch (set) {
    case 0: {  // filled circle: concentric ellipses, then rows through the middle
        const double q = 0.1 * w;
        const int circles = StepCount(0, d.circleStep, (w - 2 * q) / 4, true);
        double k = 0;
        for (int i = 0; i < circles; ++i, k += d.circleStep) {
            p.box(TernaryShape::Ellipse, L + q + k, T + (q + k) * a, R - q - k, B - (q + k) * a, pen);
            if (k + 1 <= (w - 2 * q) / 2)
                p.box(TernaryShape::Ellipse, L + q + k + 1, T + (q + k) * a, R - q - k - 1,
                      B - (q + k) * a, pen);
        }
        const int rows = StepCount(0, d.rowStep, 0.4 * w, false);
        double row = 0;
        for (int i = 0; i < rows; ++i, row += d.rowStep)
            p.line(L + 0.3 * w, T + (0.3 * w + row) * a, R - 0.3 * w, T + (0.3 * w + row) * a, pen);
        break;
    }
    case 1: {  // filled square
        const double q = 0.15 * w;
        const int rows = StepCount(0, d.rowStep, w - 2 * q, false);
        double k = 0;
        for (int i = 0; i < rows; ++i, k += d.rowStep) p.line(L + q, T + (q + k) * a, R - q, T + (q + k) * a, pen);
        break;
    }
    case 2: {  // filled diamond: widening rows down to the middle, then narrowing
        double last = 0;
        const int widening = StepCount(1, d.rowStep, w / 2, true);
        double k = 1;
        for (int i = 0; i < widening; ++i, k += d.rowStep) {
            p.line(cx - k, T + k * a, cx + k, T + k * a, pen);
            last = k;
        }
        const int narrowing = StepCount(0, d.rowStep, last, false);
        double i = 0;
        for (int j = 0; j < narrowing; ++j, i += d.rowStep)
            p.line(cx - (last - i), T + (last + i) * a, cx + (last - i), T + (last + i) * a, pen);
        break;
    }
    case 3: {  // filled triangle, apex up; the points' one a unit higher and further right
        const double q = (legend ? d.legendTriangleInset : 0.05) * w;
        const double dx = legend ? 0 : 1, dy = legend ? 0 : -1;
        const int rows = StepCount(1, d.rowStep, w - 2 * q, false);
        double k = 1;
        for (int i = 0; i < rows; ++i, k += d.rowStep) {
            const double y = T + (q + k) * a + dy;
            p.line(cx - k / 2 + dx, y, cx + k / 2 + dx, y, pen);
        }
        break;
    }
    case 4: {  // plus
        const int m = Trunc(R) - Trunc(L);
        const double q = m % 2 == 0 ? m - 1 : m - 2;
        const double l0 = Trunc(L), t0 = Trunc(T);
        const int strokes = StepCount(q / 3, d.plusStep, 2 * q / 3, false);
        double k = q / 3;
        for (int i = 0; i < strokes; ++i, k += d.plusStep) {
            p.line(l0 + 1, t0 + (k + 1) * a, l0 + q + 1, t0 + (k + 1) * a, pen);
            p.line(l0 + k + 1, t0 + a, l0 + k + 1, t0 + (q + 1) * a, pen);
        }
        break;
    }
    case 5: {  // ring: concentric ellipses, on the screen thickened by inner rectangles
        const double D = 0.75 * w;
        const double l0 = Trunc(L + D / 4), t0 = Trunc(T + D / 4 * a);
        const int rings = StepCount(0, d.ringStep, D / 6, false);
        double k = 0;
        for (int i = 0; i < rings; ++i, k += d.ringStep) {
            p.box(TernaryShape::Ellipse, l0 + k, t0 + k * a, l0 + D - k, t0 + (D - k) * a, pen);
            if (d.ringRectangles && k > D / 7)
                p.box(TernaryShape::Rectangle, l0 + k + 0.5, t0 + (k + 0.5) * a, l0 + D - k,
                      t0 + (D - k) * a, pen);
        }
        break;
    }
    default:
        break;
    }
}

bool SplineEndInside(const Painter& p, const TernaryDevice& d, double x, double y) {
    const double left = LeftX * p.kx, right = RightX * p.kx, base = BaseY * p.ky;
    return x >= left + (base - y) * 0.5 && x <= right - (base - y) * 0.5 + 1 &&
           y <= base + d.splineFloorSlack;
}

std::string Cut(const std::string& s, std::size_t n) { return s.substr(0, std::min(s.size(), n)); }

}  // namespace

TernaryLogicalPoint TernaryPointPosition(float a, float b) {
    const double h = G::HalfSide;
    return {LeftX + (2.0 * b + a) * h * 0.01, BaseY - static_cast<double>(a) * 2 * h * 0.01};
}

TernaryDevice ScreenTernaryDevice() {
    TernaryDevice d;
    d.editingAids = true;
    return d;
}

TernaryDevice ClipboardTernaryDevice() {
    TernaryDevice d;
    d.sx = d.sy = 0.27f;
    d.sf = 0.14175f;
    const double k = static_cast<double>(d.sy * d.sy);
    const double r = static_cast<double>(d.sy / d.sf);
    const double u = static_cast<double>(d.sy * d.sy / d.sf);
    d.shiftY = 0.8 * G::LegendTop * k;
    d.trianglePen = 4;
    d.splinePen = 3;
    d.legendFramePen = 2;
    d.pointSymbolPen = 2;
    d.numberFont = Trunc(G::AxisNumberFont * r * r);
    d.textFont = d.sideTextFont = Trunc(G::TextFont * r * r);
    d.labelFont = Trunc(G::LabelFont * u);
    d.bigFont = Trunc(G::BigLabelFont * u);
    d.smallFont = Trunc(G::SmallLabelFont * u);
    d.circleStep = 0.2;
    d.ringStep = 0.02;
    d.ringRectangles = false;
    return d;
}

TernaryDevice PrinterTernaryDevice(int pageWidthPixels, int pageHeightPixels, int dpiX, int dpiY) {
    TernaryDevice d;
    const double aspect = dpiX > 0 && dpiY > 0 ? static_cast<double>(dpiY) / dpiX : 1.0;
    const double X = std::min(pageWidthPixels / 480.0, pageHeightPixels / (PrintedTernaryHeight * aspect * 0.88));
    const double Y = X * aspect * 0.88;
    const double u = G::ScreenScale;
    const double k = static_cast<double>(G::ScreenScale * G::ScreenScale);
    const double m = Trunc(0.3 * X) == 0 ? 1 : 0;
    d.scaleX = X;
    d.scaleY = Y;
    d.shiftY = (LeftX * k - 2.5 * G::TextFont) * Y;
    d.trianglePen = BothSidesPen(X * G::TriangleStroke);
    d.splinePen = BothSidesPen(X * G::SplineStroke);
    d.gridPen = d.tickPen = Clamp1(X * G::GridStroke + m);
    d.legendFramePen = Clamp1(X * G::LegendFrameStroke + m);
    // The symbols' fill strokes, a device pixel apart after truncation, close up only when
    // each is two pixels wide: a page's one-pixel lines are hairlines, which leave the gaps
    // between them white at every resolution the page is shown or printed in.
    d.legendSymbolPen = d.pointSymbolPen = 2;
    d.numberFont = Trunc(G::AxisNumberFont * Y);
    d.textFont = Trunc(G::TextFont * Y / 0.88);
    d.sideTextFont = Trunc(G::TextFont * Y);
    d.labelFont = Trunc(G::LabelFont * u * Y);
    d.bigFont = Trunc(G::BigLabelFont * u * Y);
    d.smallFont = Trunc(G::SmallLabelFont * u * Y);
    d.sideEscapement = 600;
    d.opaqueNumbers = true;
    d.splineFloorSlack = 0;
    d.aspect = aspect;
    const double dy = dpiY > 0 ? dpiY * 0.88 : 0.88;
    const double s = (dpiX > 0 ? dpiX : 1) / dy * (60 / dy);
    d.circleStep = d.rowStep = s;
    d.plusStep = 0.1 * s;
    d.ringStep = 0.1;
    d.legendTriangleInset = 0.05 * s;
    d.ringRectangles = false;
    d.fillShapes = false;
    d.pageWidth = pageWidthPixels;
    d.pageHeight = pageHeightPixels;
    return d;
}

TernaryCorners TernaryDeviceCorners(const TernaryDevice& device) {
    std::vector<TernaryPrimitive> none;
    const Painter p(device, none);
    TernaryCorners c;
    c.apexX = p.fx(G::CentreX * p.kx);
    c.apexY = p.fy(ApexY * p.ky);
    c.leftX = p.fx(LeftX * p.kx);
    c.leftY = p.fy(BaseY * p.ky);
    c.rightX = p.fx(RightX * p.kx);
    c.rightY = c.leftY;
    return c;
}

std::vector<TernaryLogicalLine> TernaryGridLines() {
    std::vector<TernaryLogicalLine> lines;
    for (int i = 1; i <= 9; ++i) {
        const TernaryLogicalPoint right{G::CentreX + Step * i, ApexY + 2 * Step * i};
        const TernaryLogicalPoint base{LeftX + 2 * Step * i, BaseY};
        lines.push_back({{G::CentreX - Step * i, right.y}, right});         // constant A
        lines.push_back({base, right});                                     // constant B
        lines.push_back({base, {LeftX + Step * i, BaseY - 2 * Step * i}});  // constant C
    }
    return lines;
}

std::vector<TernaryLogicalLine> TernaryTickLines() {
    const double h = G::HalfSide;
    std::vector<TernaryLogicalLine> lines;
    for (int i = 1; i <= 9; ++i) {
        const TernaryLogicalPoint right{G::CentreX + Step * i, ApexY + 2 * Step * i};
        const TernaryLogicalPoint base{LeftX + 2 * Step * i, BaseY};
        const TernaryLogicalPoint left{LeftX + Step * i, BaseY - 2 * Step * i};
        lines.push_back({right, {right.x + 0.05 * h, right.y}});
        lines.push_back({{base.x - 0.022 * h, base.y + 0.05 * h}, base});
        lines.push_back({left, {left.x - 0.03 * h, left.y - 0.06 * h}});
    }
    return lines;
}

namespace {

// The phases of one drawing, in drawing order. Each adds its primitives through the painter in
// final pixels.

// The boxes about every spline point and each spline's number beside its first point.
void DrawEditingAids(Painter& p, const TernaryDevice& d, const TernaryDiagram& diagram) {
    const double hx = G::SplineBoxHalf * static_cast<double>(d.sx);
    const double hy = G::SplineBoxHalf * static_cast<double>(d.sy);
    for (const PlotSpline& s : diagram.splines)
        for (const PlotSplinePoint& q : s.points)
            p.box(TernaryShape::Rectangle, p.fx(q.x * p.kx - hx), p.fy(q.y * p.ky - hy), p.fx(q.x * p.kx + hx),
                  p.fy(q.y * p.ky + hy), 1, true);
    for (int i = 0; i < PlotSplineCount; ++i) {
        const PlotSpline& s = diagram.splines[i];
        if (s.points.empty()) continue;
        const double x = Trunc(hx + Trunc(s.points[0].x * p.kx + hx));
        const double y = Trunc(Trunc(s.points[0].y * p.ky) - G::SplineNumberFont * 0.5 * p.r);
        p.text(p.fx(x), p.fy(y), std::to_string(i + 1), d.splineNumberFont, 0, true);
    }
}

void DrawTriangle(Painter& p, const TernaryDevice& d) {
    const TernaryCorners c = TernaryDeviceCorners(d);
    p.line(c.apexX, c.apexY, c.leftX, c.leftY, d.trianglePen);
    p.line(c.leftX, c.leftY, c.rightX, c.rightY, d.trianglePen);
    p.line(c.rightX, c.rightY, c.apexX, c.apexY, d.trianglePen);
}

// Each spline's curve as polylines of the runs of segments whose both ends are inside.
void DrawSplineCurves(Painter& p, const TernaryDevice& d, const TernaryDiagram& diagram) {
    for (const PlotSpline& s : diagram.splines) {
        const std::vector<SplineCurvePoint> curve = PlotSplineCurve(s);
        std::vector<TernaryPixel> run;
        for (std::size_t t = 0; t + 1 < curve.size(); ++t) {
            const double x1 = curve[t].x * p.kx, y1 = curve[t].y * p.ky;
            const double x2 = curve[t + 1].x * p.kx, y2 = curve[t + 1].y * p.ky;
            if (!SplineEndInside(p, d, x1, y1) || !SplineEndInside(p, d, x2, y2)) {
                p.polyline(run, d.splinePen);
                continue;
            }
            if (run.empty()) run.push_back({Trunc(p.fx(x1)), Trunc(p.fy(y1))});
            run.push_back({Trunc(p.fx(x2)), Trunc(p.fy(y2))});
        }
        p.polyline(run, d.splinePen);
    }
}

void DrawLogicalLines(Painter& p, const std::vector<TernaryLogicalLine>& lines, int pen) {
    for (const TernaryLogicalLine& l : lines)
        p.line(p.fx(l.from.x * p.kx), p.fy(l.from.y * p.ky), p.fx(l.to.x * p.kx), p.fy(l.to.y * p.ky), pen);
}

// The grid (states 1 and 2) and the direction ticks (states 2 and 3).
void DrawGridAndTicks(Painter& p, const TernaryDevice& d, int state) {
    if (state == 1 || state == 2) DrawLogicalLines(p, TernaryGridLines(), d.gridPen);
    if (state == 2 || state == 3) DrawLogicalLines(p, TernaryTickLines(), d.tickPen);
}

// The numbers along the three sides, as fractions or as percent.
void DrawAxisNumbers(Painter& p, const TernaryDevice& d, int percent) {
    const double N = G::AxisNumberFont * p.r * p.r;
    const double f = percent == 0 ? 0.01 : 1;
    const double widen = percent == 0 ? 1.2 : 1;
    for (int i = 1; i <= 9; ++i) {
        p.text(p.fx((G::CentreX + Step * i) * p.kx + 0.5 * N), p.fy((ApexY + 2 * Step * i) * p.ky - 0.5 * N),
               FormatG((100 - 10 * i) * f), d.numberFont, 0, false, d.opaqueNumbers);
        p.text(p.fx((LeftX + 2 * Step * i) * p.kx - 0.6 * N), p.fy(BaseY * p.ky + 0.5 * N), FormatG(10 * i * f),
               d.numberFont, 0, false, d.opaqueNumbers);
        p.text(p.fx((LeftX + Step * i) * p.kx - 1.35 * N * widen), p.fy((BaseY - 2 * Step * i) * p.ky - 0.5 * N),
               FormatG((100 - 10 * i) * f), d.numberFont, 0, false, d.opaqueNumbers);
    }
}

void DrawSideAndCornerTexts(Painter& p, const TernaryDevice& d, const TernaryDiagram& diagram) {
    const double kx = p.kx, ky = p.ky;
    const double N = G::AxisNumberFont * p.r * p.r;
    const double F = G::TextFont * p.r * p.r;
    auto X = [&](double v) { return p.fx(v); };
    auto Y = [&](double v) { return p.fy(v); };
    const std::string under = Cut(diagram.sideTexts[1], G::SideTextCut);
    p.keptText(X(LeftX * kx - 0.3 * F), Y(BaseY * ky + 1.14 * F), under, d.textFont);
    p.keptText(X(LeftX * kx - 4.3 * F), Y(BaseY * ky - 0.5 * F), Cut(diagram.cornerTexts[2], G::CornerTextCut),
               d.textFont);
    // The right corner's x comes from the base's logical y and the apex's y from the left
    // corner's logical x: that puts the texts beside the right corner and above the apex.
    p.keptText(X(BaseY * kx + F), Y(BaseY * ky - 0.5 * F), Cut(diagram.cornerTexts[1], G::CornerTextCut), d.textFont);
    p.keptText(X(G::CentreX * kx - 2.4 * F), Y(LeftX * ky - 1.95 * F), Cut(diagram.cornerTexts[0], G::CornerTextCut),
               d.textFont);
    p.text(X(LeftX * kx - F - 1.65 * N), Y(BaseY * ky - N), Cut(diagram.sideTexts[2], G::SideTextCut),
           d.sideTextFont, d.sideEscapement);
    p.text(X(G::CentreX * kx + 2 * N + F), Y(ApexY * ky), Cut(diagram.sideTexts[0], G::SideTextCut),
           d.sideTextFont, -d.sideEscapement);
}

// Symbol boxes: 60 symbol units wide and high, grown on a page by its x multiplier (the
// height also by the aspect, so that shapes keep their proportions on paper).
struct SymbolSize {
    double w, h;
};
SymbolSize SymbolBoxSize(const Painter& p, const TernaryDevice& d) {
    return {2 * G::SymbolHalf * p.ux * d.scaleX, 2 * G::SymbolHalf * p.uy * d.scaleX * d.aspect};
}

// A row for every data set with a legend text of more than blanks, in a frame with its title.
void DrawLegend(Painter& p, const TernaryDevice& d, const TernaryDiagram& diagram, int languageCode) {
    const double kx = p.kx, ky = p.ky, ux = p.ux, uy = p.uy;
    const SymbolSize size = SymbolBoxSize(p, d);
    int n = 0;
    double L = 0, R = 0;
    for (int s = 0; s < TernaryDataSetCount; ++s) {
        const std::string& legend = diagram.sets[s].legend;
        const bool shown = std::any_of(legend.begin(), legend.end(),
                                       [](char ch) { return static_cast<unsigned char>(ch) >= 32 && ch != ' '; });
        if (!shown) continue;
        const double row = (G::LegendFirstRow + G::LegendRowStep * n) * ky;
        p.text(p.fx(G::LegendX * kx), p.fy(row), legend, d.labelFont);
        L = G::LegendX * kx - 3 * G::SymbolHalf * ux;
        R = L + 2 * G::SymbolHalf * ux;
        const double T = row + G::SymbolHalf * uy / 1.8;
        DrawSymbol(p, d, s, {p.fx(L), p.fy(T), p.fx(L) + size.w, p.fy(T) + size.h}, true, d.legendSymbolPen);
        ++n;
    }
    if (n == 0) return;
    const double x0 = L - (R - L) / 2, x1 = x0 + G::LegendFrameWidth * kx;
    const double top = G::LegendTop * ky, title = G::LegendFirstRow * ky;
    const double bottom = (G::LegendFirstRow + G::LegendRowStep * n) * ky;
    for (double y : {top, title, bottom}) p.line(p.fx(x0), p.fy(y), p.fx(x1), p.fy(y), d.legendFramePen);
    p.line(p.fx(x0), p.fy(top), p.fx(x0), p.fy(bottom), d.legendFramePen);
    p.line(p.fx(x1), p.fy(top), p.fx(x1), p.fy(bottom), d.legendFramePen);
    if (languageCode == LanguageEnglish)
        p.text(p.fx(G::LegendX * kx + 0.18 * G::LegendFrameWidth * kx), p.fy(top), "Legend", d.labelFont);
    else p.text(p.fx(G::LegendX * kx - 0.03 * G::LegendFrameWidth * kx), p.fy(top), "Symbolforklaring", d.labelFont);
}

// A point's centre in screen-like units of the device.
TernaryLogicalPoint PointCentre(const Painter& p, const TernaryPoint& q) {
    const TernaryLogicalPoint l = TernaryPointPosition(q.a, q.b);
    return TernaryLogicalPoint{l.x * p.kx, l.y * p.ky};
}

// Every point's symbol in the box about the point.
void DrawPointSymbols(Painter& p, const TernaryDevice& d, const TernaryDiagram& diagram, int hideSymbols) {
    const SymbolSize size = SymbolBoxSize(p, d);
    for (int s = 0; s < TernaryDataSetCount; ++s) {
        for (const TernaryPoint& q : diagram.sets[s].points) {
            if (!TernaryPointInRange(q.a, q.b) || LabelHasTag(q.label, TagNoSymbol)) continue;
            if (hideSymbols == 1 && !LabelHasTag(q.label, TagIgnoreHide)) continue;
            const TernaryLogicalPoint m = PointCentre(p, q);
            const SymbolBox box{p.fx(m.x) - size.w / 2, p.fy(m.y) - size.h / 2, p.fx(m.x) + size.w / 2,
                                p.fy(m.y) + size.h / 2};
            DrawSymbol(p, d, s, box, false, d.pointSymbolPen);
        }
    }
}

// The points' labels in three passes: normal, big and small font, each without its tags.
void DrawLabels(Painter& p, const TernaryDevice& d, const TernaryDiagram& diagram, int hideText) {
    struct Pass {
        int font, nominal;
        bool big, small;
    };
    const Pass passes[] = {{d.labelFont, G::LabelFont, false, false},
                           {d.bigFont, G::BigLabelFont, true, false},
                           {d.smallFont, G::SmallLabelFont, false, true}};
    const double ux = p.ux, uy = p.uy;
    for (const Pass& pass : passes) {
        for (int s = 0; s < TernaryDataSetCount; ++s) {
            for (const TernaryPoint& q : diagram.sets[s].points) {
                const std::string& label = q.label;
                if (!TernaryPointInRange(q.a, q.b) || LabelHasTag(label, TagNoText)) continue;
                if (hideText == 1 && !LabelHasTag(label, TagIgnoreHide)) continue;
                if (LabelHasTag(label, TagBigFont) != pass.big || LabelHasTag(label, TagSmallFont) != pass.small)
                    continue;
                const int cut = pass.big || pass.small
                                    ? TagsCut(label, {TagBigFont, TagSmallFont, TagNoSymbol, TagIgnoreHide})
                                    : TagsCut(label, {TagNoSymbol, TagNoText, TagIgnoreHide});
                const std::size_t shown = label.size() > static_cast<std::size_t>(cut) ? label.size() - cut : 0;
                const TernaryLogicalPoint m = PointCentre(p, q);
                const double x = m.x + G::SymbolHalf * ux + 0.5 * G::SymbolHalf * ux;
                const double y = m.y + G::SymbolHalf * uy - G::SymbolHalf * uy - 0.5 * pass.nominal * uy;
                p.text(p.fx(x), p.fy(y), label.substr(0, shown), pass.font);
            }
        }
    }
}

}  // namespace

std::vector<TernaryPrimitive> BuildTernaryDrawing(const TernaryDiagram& diagram,
                                                  const TernaryPlotSettingsValues& options, const TernaryDevice& d,
                                                  int languageCode) {
    std::vector<TernaryPrimitive> out;
    Painter p(d, out);
    if (d.editingAids) DrawEditingAids(p, d, diagram);
    DrawTriangle(p, d);
    DrawSplineCurves(p, d, diagram);
    DrawGridAndTicks(p, d, options.gridDirection);
    if (options.numbers == 1) DrawAxisNumbers(p, d, options.percent);
    DrawSideAndCornerTexts(p, d, diagram);
    if (options.hideSymbols == 0 && options.legendHidden == 0) DrawLegend(p, d, diagram, languageCode);
    DrawPointSymbols(p, d, diagram, options.hideSymbols);
    DrawLabels(p, d, diagram, options.hideText);
    return out;
}

namespace {

struct Corner {
    double x, y;
};

// Whether the boxes' projections on the axis (ax, ay) are apart.
bool ApartAlong(const Corner (&quad)[4], const TernaryBox& box, double ax, double ay) {
    double qMin = quad[0].x * ax + quad[0].y * ay, qMax = qMin;
    for (const Corner& c : quad) {
        qMin = std::min(qMin, c.x * ax + c.y * ay);
        qMax = std::max(qMax, c.x * ax + c.y * ay);
    }
    double bMin = 0, bMax = 0;
    bool first = true;
    for (double x : {box.left, box.right})
        for (double y : {box.top, box.bottom}) {
            const double v = x * ax + y * ay;
            bMin = first ? v : std::min(bMin, v);
            bMax = first ? v : std::max(bMax, v);
            first = false;
        }
    return qMax <= bMin || bMax <= qMin;
}

}  // namespace

double TernaryTextShare(double x, double y, double width, double height, int escapement, const TernaryBox& page,
                        const std::vector<TernaryBox>& obstacles) {
    // The text runs along (dx, dy) and its cell lies on the side (-dy, dx) of that line: down
    // when unturned, y growing downwards.
    const double angle = escapement / 10.0 * 3.14159265358979323846 / 180.0;
    const double dx = std::cos(angle), dy = -std::sin(angle);
    auto fits = [&](double share) {
        const double w = width * share, h = height * share;
        const Corner quad[4] = {
            {x, y}, {x + w * dx, y + w * dy}, {x + w * dx - h * dy, y + w * dy + h * dx}, {x - h * dy, y + h * dx}};
        for (const Corner& c : quad)
            if (c.x < page.left || c.x > page.right || c.y < page.top || c.y > page.bottom) return false;
        for (const TernaryBox& box : obstacles) {
            if (!(ApartAlong(quad, box, 1, 0) || ApartAlong(quad, box, 0, 1) || ApartAlong(quad, box, dx, dy) ||
                  ApartAlong(quad, box, -dy, dx)))
                return false;
        }
        return true;
    };
    if (fits(1)) return 1;
    // The box only shrinks toward its corner as the share falls: the shares that fit are those
    // below one bound.
    double low = 0, high = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

TernaryTextPlace TernaryTextFit(double x, double y, double width, double height, int escapement, const TernaryBox& page,
                                const std::vector<TernaryBox>& obstacles) {
    const double angle = escapement / 10.0 * 3.14159265358979323846 / 180.0;
    const double dx = std::cos(angle), dy = -std::sin(angle);
    TernaryTextPlace best{x, y, TernaryTextShare(x, y, width, height, escapement, page, obstacles)};
    constexpr int Steps = 32;
    for (int i = 1; i <= Steps && best.share < 1; ++i) {
        const double along = width / 2 * i / Steps;
        const TernaryTextPlace place{
            x + along * dx, y + along * dy,
            TernaryTextShare(x + along * dx, y + along * dy, width, height, escapement, page, obstacles)};
        // A start further on only for a clearly larger text.
        if (place.share > best.share * 1.02) best = place;
    }
    return best;
}

bool InsideTernaryTriangleOnScreen(double x, double y) {
    const TernaryCorners c = TernaryDeviceCorners(ScreenTernaryDevice());
    return x >= c.leftX + (c.leftY - y) * 0.5 && x <= c.rightX - (c.leftY - y) * 0.5 && y <= c.leftY &&
           y >= c.apexY;
}

bool FindSplinePointOnScreen(const PlotSpline splines[PlotSplineCount], double x, double y,
                             int& spline, int& point) {
    const double half = G::SplineBoxHalf * static_cast<double>(G::ScreenScale);
    for (int s = 0; s < PlotSplineCount; ++s) {
        for (std::size_t i = 0; i < splines[s].points.size(); ++i) {
            double px = 0, py = 0;
            ScreenPositionOf(splines[s].points[i], px, py);
            if (x >= px - half && x <= px + half && y >= py - half && y <= py + half) {
                spline = s;
                point = static_cast<int>(i);
                return true;
            }
        }
    }
    return false;
}

PlotSplinePoint LogicalFromScreen(double x, double y) {
    const double k = static_cast<double>(G::ScreenScale * G::ScreenScale);
    return {Trunc(x / k), Trunc(y / k)};
}

void ScreenPositionOf(const PlotSplinePoint& point, double& x, double& y) {
    const double k = static_cast<double>(G::ScreenScale * G::ScreenScale);
    x = point.x * k;
    y = point.y * k;
}

int ToggleTernaryGrid(int state) {
    switch (state) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 3: return 2;
    default: return state;
    }
}

int ToggleTernaryDirection(int state) {
    switch (state) {
    case 0: return 3;
    case 3: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return state;
    }
}
