// Drawing objects and the drawing context over QPainter (gdi.h), the scaled copies of pictures
// and the paint depth (paint_p.h). Uses qtext.h (conversions) and resources/ (resource images),
// never windows/.
#include "platform/drawing/gdi.h"

#include "platform/drawing/paint_p.h"
#include "platform/qtext.h"
#include "platform/resources/resources_p.h"

#include "core/text/cp1252.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>

namespace plat {
namespace {

// The count of drawing objects not yet destroyed: each GdiObject constructor adds one and each
// destructor removes one, while stockObject subtracts its own objects, so liveGdiObjects reports
// only the non-stock objects still alive.
int gLive = 0;
// How many times ScaledCopies had to scale a picture instead of reusing a kept copy; drawing the
// same picture at the same size again leaves it unchanged.
int gScaledCopies = 0;

// Built from the red, green and blue parts only, so the result is always fully opaque.
QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// Faces of the old system and the fonts that stand in for them.
struct FaceMap {
    // The requested name, matched without regard to case in the 1252 code page.
    const char* face;
    // The family the font is built with when the face matches.
    const char* family;
};
// familyFor searches this in order and takes the first match.
const FaceMap kFaces[] = {
    {"Helv", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},         {"System", "Liberation Sans"},
    {"Fixedsys", "Liberation Mono"},      {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},   {"Terminal", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"}, {"Tms Rmn", "Liberation Serif"},
    {"Times", "Liberation Serif"},
};

// A listed face gives its family, so "courier new" gives Liberation Mono; an empty face gives the
// sans family; any other name passes through unchanged, so "Verdana" stays "Verdana".
QString familyFor(const std::string& face) {
    for (const FaceMap& f : kFaces)
        if (EqualsNoCase1252(face, f.face)) return QString::fromLatin1(f.family);
    if (face.empty()) return QStringLiteral("Liberation Sans");
    return toQt(face);
}

// The pixel size when a FontSpec's height is 0, and the size of the stock system and variable
// fonts.
constexpr int kDefaultFontPixels = 11; // the dialog font, "Helv" 8

} // namespace

GdiObject::GdiObject(Kind kind) : kind_(kind) { ++gLive; }
GdiObject::~GdiObject() { --gLive; }

Brush::Brush(int style, Color color) : GdiObject(Kind::Brush), style(style), color(color) {}
Brush::~Brush() = default;

// The QFont is built once here: the family from the face table, the pixel size from the height, a
// clamped weight, the style flags, and a stretch when an average width is asked for.
Font::Font(const FontSpec& s) : GdiObject(Kind::Font), spec(s), qfont_(std::make_unique<QFont>()) {
    QFont& f = *qfont_;
    f.setFamily(familyFor(s.face));
    // PreferMatch asks Qt's font matcher for the exact requested size rather than a nearby one.
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    // Every object passes through here, stock ones included, so the live count rises for a stock
    // object too until stockObject takes it back off.
    int pixels = kDefaultFontPixels;
    // A negative height is the character height in pixels, taken directly: -13 gives 13 pixels.
    if (s.height < 0) {
        pixels = -s.height;
    } else if (s.height > 0) {
        // A cell height: scale by the family's ascent + descent per em.
        QFont probe(f);
        // Probing at 100 pixels measures the family's cell per em. If ascent plus descent comes to
        // 115 there, a cell height of 23 gives round(23 * 100 / 115) = 20 pixels. If the metrics
        // report no height, the cell height is used as is.
        probe.setPixelSize(100);
        QFontMetricsF m(probe);
        double cell = m.ascent() + m.descent();
        pixels = cell > 0 ? int(std::lround(s.height * 100.0 / cell)) : s.height;
    }
    // A very small cell height can round to 0, so the size is kept at 1 or more.
    f.setPixelSize(pixels < 1 ? 1 : pixels);
    // A weight of 0 or less means 400, and anything above 1000 is cut to 1000; a value such as 700
    // passes through unchanged.
    int weight = s.weight <= 0 ? 400 : s.weight;
    f.setWeight(QFont::Weight(weight > 1000 ? 1000 : weight));
    f.setItalic(s.italic != 0);
    f.setUnderline(s.underline != 0);
    f.setStrikeOut(s.strikeOut != 0);
    // With kerning off, a string's advance is the sum of its characters' advances, whatever their
    // neighbours.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    // A positive width asks for that average character width, and the stretch is the percentage of
    // the font's own average: width 6 over an average of 5 gives stretch 120. It is measured after
    // the size and weight are set, because both change the average.
    if (s.width > 0) {
        QFontMetricsF m(f);
        double avg = m.averageCharWidth();
        if (avg > 0) f.setStretch(int(std::lround(100.0 * s.width / avg)));
    }
}
Font::~Font() = default;

// The object keeps its own QImage; loadIcon builds one with Kind::Icon.
Bitmap::Bitmap(const QImage& image, Kind kind) : GdiObject(kind), image_(std::make_unique<QImage>(image)) {}
Bitmap::~Bitmap() = default;
int Bitmap::width() const { return image_->width(); }
int Bitmap::height() const { return image_->height(); }

// Each create and load function returns a new object that the caller owns. It counts as live until
// deleteObject frees it.
Pen* createPen(int style, int width, Color color) { return new Pen(style, width, color); }
Brush* createSolidBrush(Color color) { return new Brush(BrushSolid, color); }
// A null bitmap gives no brush. Otherwise the brush keeps its own copy of the image, so the bitmap
// can be deleted afterwards.
Brush* createPatternBrush(const Bitmap* bitmap) {
    if (!bitmap) return nullptr;
    Brush* b = new Brush(BrushPattern, 0);
    b->pattern = std::make_unique<QImage>(bitmap->image());
    return b;
}
Font* createFont(const FontSpec& spec) { return new Font(spec); }
// Returns null when the resource yields no image.
Bitmap* loadBitmap(std::string_view name) {
    QImage image = loadResourceImage(name, false);
    if (image.isNull()) return nullptr;
    return new Bitmap(image);
}
Icon* loadIcon(std::string_view name) {
    QImage image = loadResourceImage(name, true);
    if (image.isNull()) return nullptr;
    return new Bitmap(image, GdiObject::Kind::Icon);
}
// Sizes below 1 become 1, so a zero or negative request still gets a 1×1 white picture. The
// premultiplied ARGB format lets DrawContext's bitmap constructor open a QPainter on it.
Bitmap* createBitmap(int width, int height) {
    QImage image(width < 1 ? 1 : width, height < 1 ? 1 : height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return new Bitmap(image);
}

// Each stock object is created on its first request and kept in the static table for the rest of
// the run, so later calls return the same pointer. An index outside 0–15, or one with no case,
// gives null and is not cached.
GdiObject* stockObject(int which) {
    static GdiObject* table[16] = {};
    if (which < 0 || which >= 16) return nullptr;
    if (table[which]) return table[which];
    GdiObject* o = nullptr;
    switch (which) {
    case StockWhiteBrush: o = new Brush(BrushSolid, rgb(255, 255, 255)); break;
    case StockLtGrayBrush: o = new Brush(BrushSolid, rgb(192, 192, 192)); break;
    case StockGrayBrush: o = new Brush(BrushSolid, rgb(128, 128, 128)); break;
    case StockDkGrayBrush: o = new Brush(BrushSolid, rgb(64, 64, 64)); break;
    case StockBlackBrush: o = new Brush(BrushSolid, rgb(0, 0, 0)); break;
    case StockNullBrush: o = new Brush(BrushNull, 0); break;
    case StockWhitePen: o = new Pen(PenSolid, 0, rgb(255, 255, 255)); break;
    case StockBlackPen: o = new Pen(PenSolid, 0, rgb(0, 0, 0)); break;
    case StockNullPen: o = new Pen(PenNull, 0, 0); break;
    // A positive height, so this size goes through the cell scaling in Font's constructor.
    case StockFixedFont: { FontSpec s; s.height = 12; s.face = "Fixedsys"; o = new Font(s); break; }
    // Both names get the same spec, but each has its own table slot and therefore its own object.
    case StockVarFont: case StockSystemFont: { FontSpec s; s.height = -kDefaultFontPixels; s.face = "Helv"; o = new Font(s); break; }
    default: return nullptr;
    }
    // The stock mark makes deleteObject refuse the object, which would otherwise leave the static
    // table pointing at freed memory.
    o->stock_ = true;
    --gLive; // stock objects are not counted as created
    table[which] = o;
    return o;
}

// Null when the index names another kind: stockBrush(StockBlackPen) is null.
Brush* stockBrush(int which) {
    GdiObject* o = stockObject(which);
    return o && o->kind() == GdiObject::Kind::Brush ? static_cast<Brush*>(o) : nullptr;
}
Pen* stockPen(int which) {
    GdiObject* o = stockObject(which);
    return o && o->kind() == GdiObject::Kind::Pen ? static_cast<Pen*>(o) : nullptr;
}
Font* stockFont(int which) {
    GdiObject* o = stockObject(which);
    return o && o->kind() == GdiObject::Kind::Font ? static_cast<Font*>(o) : nullptr;
}

// Returns false and deletes nothing for null or stock objects.
bool deleteObject(GdiObject* object) {
    if (!object || object->isStock()) return false;
    delete object;
    return true;
}

int liveGdiObjects() { return gLive; }

namespace {
// The number of PaintScopes currently alive; nested scopes add to it.
int gPaintDepth = 0;
}  // namespace
PaintScope::PaintScope() { ++gPaintDepth; }
PaintScope::~PaintScope() { --gPaintDepth; }
bool insidePaint() { return gPaintDepth > 0; }

int scaledImageCopies() { return gScaledCopies; }

// ---- DrawContext ----

DrawContext::DrawContext() { initState(); }

// The caller's painter is borrowed and must outlive the context.
DrawContext::DrawContext(QPainter* painter) : painter_(painter) { initState(); }

// Draws into the bitmap through a painter of its own. pixel() can read back only in this form,
// because only here is image_ set.
DrawContext::DrawContext(Bitmap& bitmap) : image_(&bitmap.image()) {
    ownPainter_ = std::make_unique<QPainter>(image_);
    painter_ = ownPainter_.get();
    initState();
}

DrawContext::~DrawContext() {
    // Ends only a painter the context made itself; a borrowed painter stays active.
    if (ownPainter_) ownPainter_->end();
}

// Every context starts with the stock black pen, white brush and system font. Antialiasing is off
// so that lines land on whole pixels.
void DrawContext::initState() {
    pen_ = stockPen(StockBlackPen);
    brush_ = stockBrush(StockWhiteBrush);
    font_ = stockFont(StockSystemFont);
    if (painter_) painter_->setRenderHint(QPainter::Antialiasing, false);
}

// Puts a pen, brush or font in place and returns the one it replaces, for the caller to select
// back later. Bitmaps, icons and null change nothing and return null. The context never deletes
// what is selected into it.
GdiObject* DrawContext::select(GdiObject* object) {
    if (!object) return nullptr;
    GdiObject* old = nullptr;
    switch (object->kind()) {
    case GdiObject::Kind::Pen: old = pen_; pen_ = static_cast<Pen*>(object); break;
    case GdiObject::Kind::Brush: old = brush_; brush_ = static_cast<Brush*>(object); break;
    case GdiObject::Kind::Font: old = font_; font_ = static_cast<Font*>(object); break;
    default: return nullptr;
    }
    return old;
}

// Each setter returns the previous value. The *Set_ flags record that a value was set explicitly.
Color DrawContext::setTextColor(Color c) { Color o = textColor_; textColor_ = c; textColorSet_ = true; return o; }
Color DrawContext::setBackColor(Color c) { Color o = backColor_; backColor_ = c; backColorSet_ = true; return o; }
int DrawContext::setBackMode(int mode) { int o = backMode_; backMode_ = mode; backModeSet_ = true; return o; }
// Only stored here: applyPen and applyRop(0) turn it into the painter's composition mode at each
// draw.
int DrawContext::setRop2(int rop) { int o = rop2_; rop2_ = rop; return o; }
unsigned DrawContext::setTextAlign(unsigned align) { unsigned o = textAlign_; textAlign_ = align; return o; }
// Takes effect at the next pen, rectangle, fill or pattern draw, each of which sets the painter's
// brush origin.
void DrawContext::setBrushOrigin(int x, int y) { brushOrigin_ = {x, y}; }

// Captures the selected objects, colours, modes, alignment and set-flags, and the destructor
// writes them back. The current position and the brush origin are not restored.
DrawStateGuard::DrawStateGuard(DrawContext& dc)
    : dc_(dc), pen_(dc.pen_), brush_(dc.brush_), font_(dc.font_), textColor_(dc.textColor_),
      backColor_(dc.backColor_), backMode_(dc.backMode_), rop2_(dc.rop2_), textAlign_(dc.textAlign_),
      textColorSet_(dc.textColorSet_), backColorSet_(dc.backColorSet_), backModeSet_(dc.backModeSet_) {}

// Only the pointers are restored; objects selected while the guard was alive are not deleted.
DrawStateGuard::~DrawStateGuard() {
    dc_.pen_ = pen_;
    dc_.brush_ = brush_;
    dc_.font_ = font_;
    dc_.textColor_ = textColor_;
    dc_.backColor_ = backColor_;
    dc_.backMode_ = backMode_;
    dc_.rop2_ = rop2_;
    dc_.textAlign_ = textAlign_;
    dc_.textColorSet_ = textColorSet_;
    dc_.backColorSet_ = backColorSet_;
    dc_.backModeSet_ = backModeSet_;
}

namespace {

// A null brush, or one with the null style, gives no fill. A pattern brush with an image tiles
// that image. Any other brush fills solid in its colour, including a pattern brush without an
// image.
QBrush qbrush(const Brush* b) {
    if (!b || b->style == BrushNull) return Qt::NoBrush;
    if (b->style == BrushPattern && b->pattern) return QBrush(*b->pattern);
    return QBrush(qcolor(b->color));
}

// Only the binary modes that have a Qt raster op are mapped here. R2Black, R2White and R2Nop are
// handled in applyPen by changing or dropping the pen; every other mode draws normally.
QPainter::CompositionMode rop2Mode(int rop) {
    switch (rop) {
    case R2XorPen: return QPainter::RasterOp_SourceXorDestination;
    case R2NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case R2Not: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// Gives 1 when there is no painter or no device.
double devicePixelRatio(const QPainter* painter) {
    const QPaintDevice* d = painter ? painter->device() : nullptr;
    return d ? d->devicePixelRatio() : 1.0;
}

// A one-pixel pen on a scaled device is drawn half a pixel right of and below the coordinates:
// a pen as wide as a pixel, centred there, covers the pixels a one-pixel pen covers at ratio 1
// (those right of and below the mathematical line).
QPointF thinPenOffset(const QPainter* painter, const Pen* pen) {
    // At a ratio of 1 no offset is needed, because applyPen's one-device-pixel cosmetic pen
    // already lands on the right pixels.
    return pen && pen->width <= 1 && devicePixelRatio(painter) != 1.0 ? QPointF(0.5, 0.5) : QPointF();
}

// Fills whole logical pixels in the colour, with the painter's raster operation. Filled areas
// scale with the device pixel ratio where a cosmetic pen's points would stay one device pixel.
void fillPixelRuns(QPainter& painter, const QVector<QRect>& runs, const QColor& color) {
    // The rectangles are drawn with no pen and a solid brush, so each covers exactly its own
    // pixels. The painter's pen and brush are left changed, and the composition mode is left as it
    // was, so an XOR mode still applies.
    if (runs.isEmpty()) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRects(runs.constData(), int(runs.size()));
}

// Scaled copies of pictures, the most recently used first, within a budget: a picture drawn at
// the same size again (every repaint of a stretched logo) is scaled once.
class ScaledCopies {
public:
    // The key is the image's cacheKey plus the source rectangle and the target size. Qt changes
    // the cacheKey whenever an image is modified, so a redrawn bitmap misses and is scaled again,
    // and its old entries age out. A hit is spliced to the front.
    QImage get(const QImage& image, const QRect& source, const QSize& size) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->image == image.cacheKey() && it->source == source && it->scaled.size() == size) {
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().scaled;
            }
        }
        ++gScaledCopies;
        // A copy is cut only when the source is part of the image.
        const QImage part = source == image.rect() ? image : image.copy(source);
        // Whole pixels when every source pixel becomes a whole block of device pixels; smooth
        // otherwise (scaling down, or up by a fraction).
        const bool wholeFactors = size.width() % source.width() == 0 && size.height() % source.height() == 0;
        QImage scaled =
            part.scaled(size, Qt::IgnoreAspectRatio, wholeFactors ? Qt::FastTransformation : Qt::SmoothTransformation);
        bytes_ += scaled.sizeInBytes();
        entries_.push_front(Entry{image.cacheKey(), source, scaled});
        // The oldest entries are dropped until the total is within 32 MiB and 128 entries. The
        // entry just added is never dropped, so a single copy over the budget is still kept and
        // returned.
        while (entries_.size() > 1 && (bytes_ > kBudgetBytes || entries_.size() > kMaxEntries)) {
            bytes_ -= entries_.back().scaled.sizeInBytes();
            entries_.pop_back();
        }
        return scaled;
    }

private:
    static constexpr qsizetype kBudgetBytes = 32 * 1024 * 1024;
    static constexpr std::size_t kMaxEntries = 128;
    struct Entry {
        // The source image's cacheKey, not the image itself.
        qint64 image;
        QRect source;
        QImage scaled;
    };
    std::list<Entry> entries_;
    qsizetype bytes_ = 0;
};

// Created on the first scaled draw and shared by every context.
ScaledCopies& scaledCopies() {
    static ScaledCopies copies;
    return copies;
}

// Draws the source part of an image into the target rectangle. Where the device shows the
// target at another size than the source (a stretch, or a scaled screen), a scaled copy of the
// device's size is drawn pixel for pixel; mirrored or turned drawing goes to the painter as is.
void drawImagePart(QPainter& painter, const QRect& target, const QImage& image, const QRect& source) {
    // The painter scales by itself when either rectangle is empty, or when the device transform
    // rotates, shears or projects (a type beyond TxScale) or mirrors (a scale of 0 or less).
    const QTransform device = painter.deviceTransform();
    if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0 || source.height() <= 0 ||
        device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0) {
        painter.drawImage(target, image, source);
        return;
    }
    // The target's size in device pixels: a 20×10 target at ratio 2 becomes 40×20.
    const QRectF onDevice = device.mapRect(QRectF(target));
    const QSize size(qRound(onDevice.width()), qRound(onDevice.height()));
    // When the device size already equals the source size, no copy is needed. An empty size, after
    // rounding, also skips the cache.
    if (size == source.size() || size.isEmpty()) {
        painter.drawImage(target, image, source);
        return;
    }
    const QImage scaled = scaledCopies().get(image, source, size);
    // The whole copy goes into the target rectangle. The painter's scale maps it back onto about
    // size device pixels, one copy pixel to each.
    painter.drawImage(QRectF(target), scaled, QRectF(0, 0, size.width(), size.height()));
}

} // namespace

// Sets the composition mode from a ternary raster code, or from the current binary mode when rop3
// is 0. Unknown codes draw normally.
void DrawContext::applyRop(std::uint32_t rop3) {
    if (!painter_) return;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (rop3 == 0) {
        mode = rop2Mode(rop2_);
    } else {
        switch (rop3) {
        case SrcInvert: case PatInvert: mode = QPainter::RasterOp_SourceXorDestination; break;
        case SrcAnd: mode = QPainter::RasterOp_SourceAndDestination; break;
        case SrcPaint: mode = QPainter::RasterOp_SourceOrDestination; break;
        case NotSrcCopy: mode = QPainter::RasterOp_NotSource; break;
        case DstInvert: mode = QPainter::RasterOp_NotDestination; break;
        default: mode = QPainter::CompositionMode_SourceOver; break;
        }
    }
    // Raster operations exist only on raster devices; elsewhere draw plainly.
    if (mode >= QPainter::RasterOp_SourceOrDestination &&
        !(painter_->paintEngine() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)))
        mode = QPainter::CompositionMode_SourceOver;
    painter_->setCompositionMode(mode);
}

// Turns the selected pen and binary mode into the painter's pen, then sets the brush origin and
// the composition mode. R2Black and R2White force the colour; a null pen or R2Nop leaves no pen.
void DrawContext::applyPen(bool) {
    if (!painter_) return;
    Color c = pen_ ? pen_->color : 0;
    if (rop2_ == R2Black) c = rgb(0, 0, 0);
    if (rop2_ == R2White) c = rgb(255, 255, 255);
    if (!pen_ || pen_->style == PenNull || rop2_ == R2Nop) {
        painter_->setPen(Qt::NoPen);
    } else {
        QPen p(qcolor(c));
        // A thin pen is one logical pixel wide: on a scaled screen as wide as the pixel is, never
        // one device pixel (which would leave a thin line's curves and dashes half as wide).
        bool oneDevicePixel = pen_->width <= 1 && devicePixelRatio(painter_) == 1.0;
        // At ratio 1 this is a cosmetic width-0 pen, one device pixel wide. Otherwise it is at
        // least one logical unit wide, so width 0 at ratio 2 draws 2 device pixels.
        p.setWidth(oneDevicePixel ? 0 : std::max(pen_->width, 1));
        p.setCosmetic(oneDevicePixel);
        switch (pen_->style) {
        case PenDash: p.setStyle(Qt::DashLine); break;
        case PenDot: p.setStyle(Qt::DotLine); break;
        case PenDashDot: p.setStyle(Qt::DashDotLine); break;
        case PenDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
        default: p.setStyle(Qt::SolidLine); break;
        }
        // Flat caps keep a thin line from reaching past its ends.
        p.setCapStyle(pen_->width <= 1 ? Qt::FlatCap : Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        painter_->setPen(p);
    }
    painter_->setBrushOrigin(brushOrigin_.x, brushOrigin_.y);
    applyRop(0);
}

void DrawContext::moveTo(int x, int y) { pos_ = {x, y}; }

// The position moves even when nothing is drawn (no painter, a null pen, R2Nop), so the next
// lineTo starts from here.
void DrawContext::lineTo(int x, int y) {
    Point from = pos_;
    pos_ = {x, y};
    if (!painter_ || !pen_ || pen_->style == PenNull || rop2_ == R2Nop) return;
    applyPen(true);
    // Only printers take the branch below.
    const bool printer = painter_->device() && painter_->device()->devType() == QInternal::Printer;
    if (pen_->width <= 1 && printer) {
        // A printer's pixels are too fine to matter one by one, and a page is a list of strokes,
        // not of dots: the thinnest line the page shows.
        if (x != from.x || y != from.y) painter_->drawLine(QPoint(from.x, from.y), QPoint(x, y));
        return;
    }
    // An integer Bresenham walk from the start that stops before the end point. From (0,0) to
    // (4,1) it visits (0,0), (1,0), (2,1) and (3,1) and fills the rectangles (0,0,2,1) and
    // (2,1,2,1), leaving (4,1) unfilled.
    if (pen_->width <= 1 && (pen_->style == PenSolid || pen_->style == PenInsideFrame)) {
        // Thin solid lines pixel by pixel, so the end pixel is left out exactly and an XOR
        // line touches every pixel once. The pixels are filled as whole logical pixels in runs
        // along the line, so a scaled screen shows the same line, only larger.
        int dx = std::abs(x - from.x), dy = -std::abs(y - from.y);
        int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1;
        // Runs are merged along x when the line is at least as wide as it is tall; dy is held
        // negative.
        bool alongX = dx >= -dy;
        int err = dx + dy;
        int cx = from.x, cy = from.y;
        QVector<QRect> runs;
        int runX = cx, runY = cy, runLength = 0;
        auto flush = [&] {
            if (runLength == 0) return;
            // A run grown leftward or upward starts runLength - 1 before runX: three pixels
            // walking left from x = 5 cover x = 3 to 5.
            if (alongX) runs << QRect(sx > 0 ? runX : runX - runLength + 1, runY, runLength, 1);
            else runs << QRect(runX, sy > 0 ? runY : runY - runLength + 1, 1, runLength);
        };
        // A line whose ends coincide skips the loop and draws nothing.
        while (!(cx == x && cy == y)) {
            bool extends = runLength > 0 && (alongX ? cy == runY && cx == runX + sx * runLength
                                                    : cx == runX && cy == runY + sy * runLength);
            if (extends) {
                ++runLength;
            } else {
                flush();
                runX = cx;
                runY = cy;
                runLength = 1;
            }
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; cx += sx; }
            if (e2 <= dx) { err += dx; cy += sy; }
        }
        flush();
        // The colour is read back from the painter so that R2Black and R2White apply. The
        // composition mode set by applyPen stays, so XOR works pixel by pixel.
        fillPixelRuns(*painter_, runs, painter_->pen().color());
        return;
    }
    // For example, (0,0) to (10,0) has len 10 and f = 0.9, so the line ends at (9,0). A
    // zero-length line returns early.
    if (pen_->width <= 1) {
        // A thin styled line: stop one pixel short along the longer axis.
        int dx = x - from.x, dy = y - from.y;
        double len = std::max(std::abs(dx), std::abs(dy));
        if (len < 1) return;
        double f = (len - 1) / len;
        QPointF start(from.x, from.y), end(from.x + dx * f, from.y + dy * f);
        if (const QPointF o = thinPenOffset(painter_, pen_); !o.isNull()) {
            // Through the centres of the first and last pixel, reaching to their outer edges, so
            // the dashes start where they start at ratio 1.
            const QPointF half = QPointF(dx, dy) * (0.5 / std::hypot(double(dx), double(dy)));
            start += o - half;
            end += o + half;
        }
        painter_->drawLine(start, end);
        return;
    }
    // A wide pen draws from point to point, end included, with the round caps set by applyPen.
    painter_->drawLine(QPoint(from.x, from.y), QPoint(x, y));
}

// Each segment goes through lineTo, so every segment leaves out its end pixel, and the last point
// is never drawn. A single point draws nothing. The current position is restored afterwards.
void DrawContext::polyline(const std::vector<Point>& points) {
    if (points.empty()) return;
    Point keep = pos_;
    moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
    pos_ = keep;
}

// With fewer than 2 points nothing is drawn. Otherwise the polygon is filled with the current
// brush and outlined with the pen, and Qt closes it with its default odd-even fill.
void DrawContext::polygon(const std::vector<Point>& points) {
    if (!painter_ || points.size() < 2) return;
    applyPen(false);
    painter_->setBrush(qbrush(brush_));
    QPolygon poly;
    for (const Point& p : points) poly << QPoint(p.x, p.y);
    const QPointF o = thinPenOffset(painter_, pen_);
    if (o.isNull()) {
        painter_->drawPolygon(poly);
        return;
    }
    // Scaled: the inside as at ratio 1, then the outline on the pixels it has there.
    const QPen pen = painter_->pen();
    painter_->setPen(Qt::NoPen);
    painter_->drawPolygon(poly);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    // Only the outline moves by the offset; the fill drawn above stays where it is.
    painter_->drawPolygon(QPolygonF(poly).translated(o));
}

// Right and bottom are exclusive. With a pen, (0,0,10,5) fills x 1–8 and y 1–3 and outlines x 0
// and 9, y 0 and 4. With a null pen the fill is QRect(0,0,9,4), which covers x 0–8 and y 0–3.
void DrawContext::rectangle(int l, int t, int r, int b) {
    if (!painter_ || r <= l || b <= t) return;
    bool nullPen = !pen_ || pen_->style == PenNull;
    // Set first so the fill also uses the binary mode.
    applyRop(0);
    if (brush_ && brush_->style != BrushNull) {
        painter_->setBrushOrigin(brushOrigin_.x, brushOrigin_.y);
        QRect inside = nullPen ? QRect(l, t, r - l - 1, b - t - 1)
                               : QRect(l + 1, t + 1, r - l - 2, b - t - 2);
        if (inside.width() > 0 && inside.height() > 0) painter_->fillRect(inside, qbrush(brush_));
    }
    if (!nullPen) {
        applyPen(false);
        painter_->setBrush(Qt::NoBrush);
        if (pen_->width <= 1 && (pen_->style == PenSolid || pen_->style == PenInsideFrame)) {
            // The outline as whole logical pixels, each once (see lineTo).
            QVector<QRect> edges{QRect(l, t, r - l, 1)};
            if (b - t > 1) edges << QRect(l, b - 1, r - l, 1);
            if (b - t > 2) {
                edges << QRect(l, t + 1, 1, b - t - 2);
                if (r - l > 1) edges << QRect(r - 1, t + 1, 1, b - t - 2);
            }
            fillPixelRuns(*painter_, edges, painter_->pen().color());
        } else if (pen_->width <= 1) {
            // Qt outlines a QRect from left to left + width, so one less puts the stroke on column
            // r - 1 and row b - 1.
            const QRect box(l, t, r - l - 1, b - t - 1);
            const QPointF o = thinPenOffset(painter_, pen_);
            if (o.isNull()) painter_->drawRect(box);
            else painter_->drawRect(QRectF(box).translated(o));
        } else {
            // The outline is inset by half the pen width so the stroke stays inside the box: width
            // 4 on (0,0,20,10) strokes QRectF(2,2,16,6), which covers 0–20 by 0–10.
            int w = pen_->width;
            painter_->drawRect(QRectF(l + w / 2.0, t + w / 2.0, r - l - w, b - t - w));
        }
    }
}

// The bounding box is exclusive on the right and bottom. It is filled with the brush and outlined
// with the pen, as polygon() does.
void DrawContext::ellipse(int l, int t, int r, int b) {
    if (!painter_ || r <= l || b <= t) return;
    applyPen(false);
    painter_->setBrush(qbrush(brush_));
    const QRect box(l, t, r - l - 1, b - t - 1);
    const QPointF o = thinPenOffset(painter_, pen_);
    if (o.isNull()) {
        painter_->drawEllipse(box);
        return;
    }
    const QPen pen = painter_->pen();  // as polygon()
    painter_->setPen(Qt::NoPen);
    painter_->drawEllipse(box);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(QRectF(box).translated(o));
}

// Ignores the selected brush and the binary mode and draws the given brush plainly. An empty
// rectangle, a null brush or a brush with the null style draws nothing.
void DrawContext::fillRect(const Rect& r, const Brush* brush) {
    if (!painter_ || r.isEmpty() || !brush || brush->style == BrushNull) return;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setBrushOrigin(brushOrigin_.x, brushOrigin_.y);
    painter_->fillRect(QRect(r.left, r.top, r.width(), r.height()), qbrush(brush));
}

// One logical pixel, drawn plainly whatever the binary mode.
void DrawContext::setPixel(int x, int y, Color c) {
    if (!painter_) return;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(QRect(x, y, 1, 1), qcolor(c));
}

// Returns 0xFFFFFFFFu when there is no bitmap or the point is outside it.
Color DrawContext::pixel(int x, int y) const {
    if (!image_ || !image_->valid(x, y)) return 0xFFFFFFFFu;
    QRgb p = image_->pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

// Width is the text's advance and height is ascent plus descent, both in the selected font, or in
// a default QFont when none is selected; no painter is needed.
Size DrawContext::textExtent(std::string_view text) const {
    QFontMetrics m(font_ ? font_->qfont() : QFont());
    return Size{m.horizontalAdvance(toQt(text)), m.ascent() + m.descent()};
}

// Draws at the reference point, with the alignment moving the text's cell relative to it.
void DrawContext::textOut(int x, int y, std::string_view text) {
    if (!painter_) return;
    QFont f = font_ ? font_->qfont() : QFont();
    QFontMetrics m(f);
    QString s = toQt(text);
    int w = m.horizontalAdvance(s);
    int h = m.ascent() + m.descent();
    int ox = 0, oy = 0; // the cell's top-left relative to the reference point
    // Centre and right move the cell left by half or all of its width, so a 40-pixel-wide text
    // centred at x = 100 starts at 80. Baseline lifts the cell by the ascent; bottom lifts it by
    // the whole height.
    if ((textAlign_ & 6) == AlignCenter) ox = -w / 2;
    else if (textAlign_ & AlignRight) ox = -w;
    if ((textAlign_ & AlignBaseline) == AlignBaseline) oy = -m.ascent();
    else if (textAlign_ & AlignBottom) oy = -h;
    // save and restore keep the translation, rotation, font, pen and mode from affecting later
    // draws.
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->translate(x, y);
    int esc = font_ ? font_->spec.escapement : 0;
    // Escapement is in tenths of a degree: 900 gives rotate(-90), a quarter turn counter-clockwise
    // on screen.
    if (esc != 0) painter_->rotate(-esc / 10.0);
    // In opaque mode the cell is filled with the back colour first, inside the rotated frame.
    if (backMode_ == Opaque) painter_->fillRect(QRect(ox, oy, w, h), qcolor(backColor_));
    painter_->setFont(f);
    painter_->setPen(qcolor(textColor_));
    // Qt's point is the baseline, so the cell's top plus the ascent.
    painter_->drawText(QPoint(ox, oy + m.ascent()), s);
    painter_->restore();
}

// Measures the text in the rectangle and returns its height. With FmtCalcRect it only measures:
// r's right and bottom are set from the measured size and nothing is drawn. Vertical alignment
// applies only to single lines; multi-line text always starts at the top.
int DrawContext::drawText(std::string_view text, Rect& r, unsigned format) {
    QFont f = font_ ? font_->qfont() : QFont();
    QFontMetrics m(f);
    QString s = toQt(text);
    int flags = 0;
    if (format & FmtCenter) flags |= Qt::AlignHCenter;
    else if (format & FmtRight) flags |= Qt::AlignRight;
    else flags |= Qt::AlignLeft;
    if (format & FmtSingleLine) {
        flags |= Qt::TextSingleLine;
        if (format & FmtVCenter) flags |= Qt::AlignVCenter;
        else if (format & FmtBottom) flags |= Qt::AlignBottom;
        else flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & FmtWordBreak) flags |= Qt::TextWordWrap;
    if (format & FmtExpandTabs) flags |= Qt::TextExpandTabs;
    QRect box(r.left, r.top, r.width(), r.height());
    // The measured text box, placed inside box according to the alignment flags.
    QRect used = m.boundingRect(box, flags, s);
    if (format & FmtCalcRect) {
        r.right = r.left + used.width();
        r.bottom = r.top + used.height();
        return used.height();
    }
    // With no painter it still returns the measured height.
    if (!painter_) return used.height();
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Unless FmtNoClip is given, the text is clipped to the rectangle, intersected with any clip
    // already set.
    if (!(format & FmtNoClip)) painter_->setClipRect(box, Qt::IntersectClip);
    // Only the measured text area is filled, not the whole rectangle.
    if (backMode_ == Opaque) painter_->fillRect(used, qcolor(backColor_));
    painter_->setFont(f);
    painter_->setPen(qcolor(textColor_));
    painter_->drawText(box, flags, s);
    painter_->restore();
    return used.height();
}

// Codes that use no source go to patBlt. Any other code sets its mode, draws the w×h source part
// at (x,y), then returns the painter to source-over.
bool DrawContext::bitBlt(int x, int y, int w, int h, const Bitmap& src, int sx, int sy, std::uint32_t rop) {
    if (!painter_) return false;
    if (rop == Blackness || rop == Whiteness || rop == DstInvert || rop == PatCopy || rop == PatInvert)
        return patBlt(x, y, w, h, rop);
    applyRop(rop);
    drawImagePart(*painter_, QRect(x, y, w, h), src.image(), QRect(sx, sy, w, h));
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// The sw×sh source part is scaled into w×h through drawImagePart, so repeated stretches reuse one
// scaled copy.
bool DrawContext::stretchBlt(int x, int y, int w, int h, const Bitmap& src, int sx, int sy, int sw, int sh, std::uint32_t rop) {
    if (!painter_) return false;
    applyRop(rop);
    drawImagePart(*painter_, QRect(x, y, w, h), src.image(), QRect(sx, sy, sw, sh));
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// Blackness and Whiteness are plain fills. DstInvert inverts the destination whatever the fill
// colour, and PatInvert XORs the brush in. PatCopy and any other code fill with the brush
// normally.
bool DrawContext::patBlt(int x, int y, int w, int h, std::uint32_t rop) {
    if (!painter_) return false;
    QRect r(x, y, w, h);
    painter_->setBrushOrigin(brushOrigin_.x, brushOrigin_.y);
    switch (rop) {
    case Blackness: painter_->setCompositionMode(QPainter::CompositionMode_SourceOver); painter_->fillRect(r, Qt::black); break;
    case Whiteness: painter_->setCompositionMode(QPainter::CompositionMode_SourceOver); painter_->fillRect(r, Qt::white); break;
    case DstInvert: applyRop(DstInvert); painter_->fillRect(r, Qt::black); break;
    case PatInvert: applyRop(PatInvert); painter_->fillRect(r, qbrush(brush_)); break;
    default: painter_->setCompositionMode(QPainter::CompositionMode_SourceOver); painter_->fillRect(r, qbrush(brush_)); break;
    }
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// The whole icon is drawn at its own size in source-over mode, so its alpha blends with what is
// beneath.
bool DrawContext::drawIcon(int x, int y, const Icon& icon) {
    if (!painter_) return false;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawImagePart(*painter_, QRect(x, y, icon.width(), icon.height()), icon.image(), icon.image().rect());
    return true;
}

// A second call on the same rectangle removes the mark again. For a 6×4 frame, the top dots fall
// at x 0, 2 and 4 on rows 0 and 3, and the sides get y 2 at x 0 and 5.
void DrawContext::drawFocusRect(const Rect& r) {
    if (!painter_ || r.isEmpty()) return;
    // Every other pixel of the frame, inverted (whole logical pixels, as lines are).
    QVector<QRect> dots;
    for (int x = r.left; x < r.right; x += 2) {
        dots << QRect(x, r.top, 1, 1);
        // A one-row frame skips the bottom row, which would otherwise be inverted twice and
        // cancel.
        if (r.bottom - 1 > r.top) dots << QRect(x, r.bottom - 1, 1, 1);
    }
    // The sides start two below the top, so the corners, already dotted by the rows, are not
    // inverted again.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        dots << QRect(r.left, y, 1, 1);
        // A one-column frame likewise skips the right side.
        if (r.right - 1 > r.left) dots << QRect(r.right - 1, y, 1, 1);
    }
    painter_->save();
    painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    fillPixelRuns(*painter_, dots, QColor(255, 255, 255));
    painter_->restore();
}

// Inverts the destination through patBlt, so doing it twice restores the original.
void DrawContext::invertRect(const Rect& r) { patBlt(r.left, r.top, r.width(), r.height(), DstInvert); }

// A paint rectangle set on the context wins. Otherwise this gives the whole device, or an empty
// Rect without a painter.
Rect DrawContext::paintRect() const {
    if (hasPaintRect_) return paintRect_;
    QPaintDevice* d = painter_ ? painter_->device() : nullptr;
    return d ? Rect{0, 0, d->width(), d->height()} : Rect{};
}

// Values are read from the painter's device. Without one, sizes are 0, resolution is 96 dpi and
// depth is 32 bits.
int DrawContext::deviceCaps(DeviceCap cap) const {
    QPaintDevice* d = painter_ ? painter_->device() : nullptr;
    switch (cap) {
    case DeviceCap::HorzRes: return d ? d->width() : 0;
    case DeviceCap::VertRes: return d ? d->height() : 0;
    case DeviceCap::HorzSizeMm: return d ? d->widthMM() : 0;
    case DeviceCap::VertSizeMm: return d ? d->heightMM() : 0;
    case DeviceCap::LogPixelsX: return d ? d->logicalDpiX() : 96;
    case DeviceCap::LogPixelsY: return d ? d->logicalDpiY() : 96;
    case DeviceCap::BitsPixel: return d ? d->depth() : 32;
    case DeviceCap::NumColors: {
        // The colours the device shows, never the old "-1" of palette-less devices, so a
        // "fewer than 3 colours" test means a two-colour device only.
        int depth = d ? d->depth() : 32;
        // Depth 8 gives 256 and 16 gives 65536; 24 or 32 gives 16777216; 1 gives 2.
        return depth >= 24 ? 16777216 : depth <= 1 ? 2 : (1 << depth);
    }
    // Bitmap blits and stretches are reported for any device.
    case DeviceCap::RasterCaps: return d ? (RasterBitBlt | RasterStretchBlt) : 0;
    }
    return 0;
}

} // namespace plat
