// Drawing objects and the drawing context: pens, brushes, fonts, bitmaps and icons, drawn with
// GDI-like state (selected objects, text and back colour and mode, raster operation, current
// position) over QPainter on a window, an image (bitmap) or a printer page.
// Created objects belong to the caller until deleteObject; stock objects are never deleted.
// Drawing code holds what it creates in an Owned handle and keeps a DrawStateGuard on the
// context, so it writes no epilogue of its own.
// Coordinates are logical pixels: on a scaled screen (device pixel ratio 1.5, 2) thin solid lines,
// rectangle outlines and the focus rectangle fill whole logical pixels, each once, so the end
// pixel rule and XOR drawing hold as at ratio 1, only larger; thin curves, polygon outlines and
// dashes are one logical pixel wide, on the rows and columns they cover at ratio 1. On a printer
// a one-pixel line is a stroke, the thinnest the page shows (its pixels are too fine to set one
// by one). Each resource picture is decoded from its PNG once and shared; drawn at another size
// than its own (a stretch, or any picture on a scaled screen) it draws a scaled copy of the
// device's size, kept per picture, part and size (most recently used first, at most 32 MB and
// 128 copies): smooth when scaling down or by a fraction, whole pixels when scaling up by whole
// factors.
// Part of drawing/; uses types.h only, never windows/. Include it to draw in a window's paint, on a
// bitmap or a printer page.
#pragma once
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;
class QImage;
class QFont;

namespace plat {

class GdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap, Icon };
    virtual ~GdiObject();
    Kind kind() const { return kind_; }
    bool isStock() const { return stock_; }
protected:
    explicit GdiObject(Kind kind);
private:
    friend GdiObject* stockObject(int which);
    Kind kind_;
    bool stock_ = false;
};

enum PenStyle { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5, PenInsideFrame = 6 };

class Pen : public GdiObject {
public:
    Pen(int style, int width, Color color) : GdiObject(Kind::Pen), style(style), width(width), color(color) {}
    int style;
    int width;
    Color color;
};

enum BrushStyle { BrushSolid = 0, BrushNull = 1, BrushPattern = 3 };

class Bitmap;

class Brush : public GdiObject {
public:
    Brush(int style, Color color);
    ~Brush() override;
    int style;
    Color color;
    std::unique_ptr<QImage> pattern; // BrushPattern only
};

// A full font description; heights in pixels (negative: character height without internal
// leading, positive: cell height, 0: the default), escapement in tenths of a degree.
struct FontSpec {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string face; // 1252; "Helv", "Fixedsys", "Times New Roman", ...
};

class Font : public GdiObject {
public:
    explicit Font(const FontSpec& spec);
    ~Font() override;
    FontSpec spec;
    const QFont& qfont() const { return *qfont_; }
private:
    std::unique_ptr<QFont> qfont_;
};

class Bitmap : public GdiObject {
public:
    explicit Bitmap(const QImage& image, Kind kind = Kind::Bitmap);
    ~Bitmap() override;
    int width() const;
    int height() const;
    QImage& image() { return *image_; }
    const QImage& image() const { return *image_; }
private:
    std::unique_ptr<QImage> image_;
};

// An icon is a bitmap with transparency, drawn at its own size.
using Icon = Bitmap;

// Stock objects (never deleted).
enum StockId {
    StockWhiteBrush = 0, StockLtGrayBrush = 1, StockGrayBrush = 2, StockDkGrayBrush = 3,
    StockBlackBrush = 4, StockNullBrush = 5, StockWhitePen = 6, StockBlackPen = 7, StockNullPen = 8,
    StockSystemFont = 13, StockFixedFont = 11, StockVarFont = 12,
};

Pen* createPen(int style, int width, Color color);
Brush* createSolidBrush(Color color);
// A brush tiled with the bitmap; null when the bitmap is null.
Brush* createPatternBrush(const Bitmap* bitmap);
// A font from the full description; faces of the old system map to the Liberation fonts.
Font* createFont(const FontSpec& spec);
// A bitmap resource by name; null when there is none.
Bitmap* loadBitmap(std::string_view name);
// An icon resource by name; null when there is none.
Icon* loadIcon(std::string_view name);
// An empty white bitmap to draw into.
Bitmap* createBitmap(int width, int height);
// A stock object; null for an unknown number.
GdiObject* stockObject(int which);
Brush* stockBrush(int which);
Pen* stockPen(int which);
Font* stockFont(int which);
// Deletes a created object; false (and nothing done) for null or a stock object.
bool deleteObject(GdiObject* object);
// How many created objects are alive (for leak checks).
int liveGdiObjects();

// Owns one created pen, brush, font, bitmap or icon and deletes it when the handle goes (a
// stock object or null is left alone, as deleteObject does). Move-only.
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(T* object) : object_(object) {}
    ~Owned() { deleteObject(object_); }
    Owned(Owned&& other) noexcept : object_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Deletes the object held and holds another (or none).
    void reset(T* object = nullptr) {
        T* old = object_;
        object_ = object;
        deleteObject(old);
    }
    // Gives the object up without deleting it.
    T* release() {
        T* object = object_;
        object_ = nullptr;
        return object;
    }

private:
    T* object_ = nullptr;
};

// Raster operations of lines and shapes.
enum Rop2 { R2Black = 1, R2Not = 6, R2XorPen = 7, R2Nop = 11, R2NotXorPen = 10, R2CopyPen = 13, R2White = 16 };
// Raster operations of block transfers.
enum Rop3 : std::uint32_t {
    SrcCopy = 0x00CC0020, SrcPaint = 0x00EE0086, SrcAnd = 0x008800C6, SrcInvert = 0x00660046,
    NotSrcCopy = 0x00330008, PatCopy = 0x00F00021, PatInvert = 0x005A0049, DstInvert = 0x00550009,
    Blackness = 0x00000042, Whiteness = 0x00FF0062,
};
// Text alignment flags.
enum TextAlign : unsigned { AlignLeft = 0, AlignRight = 2, AlignCenter = 6, AlignTop = 0, AlignBottom = 8, AlignBaseline = 24 };
// drawText format flags.
enum TextFormat : unsigned {
    FmtLeft = 0, FmtCenter = 1, FmtRight = 2, FmtVCenter = 4, FmtBottom = 8, FmtWordBreak = 0x10,
    FmtSingleLine = 0x20, FmtExpandTabs = 0x40, FmtNoClip = 0x100, FmtCalcRect = 0x400,
};
// Device capabilities; NumColors answers the colours shown (16777216 on true colour, 2 on a
// two-colour device).
enum class DeviceCap { HorzRes, VertRes, HorzSizeMm, VertSizeMm, LogPixelsX, LogPixelsY, BitsPixel, NumColors, RasterCaps };
constexpr int RasterBitBlt = 0x0001;
constexpr int RasterStretchBlt = 0x0800;

class DrawContext {
public:
    // A context without a device: holds state only (colour requests use it).
    DrawContext();
    // Draws with an open painter on its device (window paints, printer pages).
    explicit DrawContext(QPainter* painter);
    // Draws into a bitmap until destroyed.
    explicit DrawContext(Bitmap& bitmap);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    bool hasDevice() const { return painter_ != nullptr; }
    QPainter* painter() const { return painter_; }

    // Selects a pen, brush or font; answers the previously selected object of that kind.
    GdiObject* select(GdiObject* object);
    Pen* pen() const { return pen_; }
    Brush* brush() const { return brush_; }
    Font* font() const { return font_; }

    Color setTextColor(Color c);
    Color textColor() const { return textColor_; }
    Color setBackColor(Color c);
    Color backColor() const { return backColor_; }
    int setBackMode(int mode);
    int backMode() const { return backMode_; }
    int setRop2(int rop);
    int rop2() const { return rop2_; }
    unsigned setTextAlign(unsigned align);
    void setBrushOrigin(int x, int y);
    Point brushOrigin() const { return brushOrigin_; }
    // True when the last colour setters were called (colour requests read these).
    bool textColorSet() const { return textColorSet_; }
    bool backColorSet() const { return backColorSet_; }
    bool backModeSet() const { return backModeSet_; }

    void moveTo(int x, int y);
    Point position() const { return pos_; }
    // A line from the current position to (x, y), without its end pixel; moves there.
    void lineTo(int x, int y);
    void polyline(const std::vector<Point>& points);
    void polygon(const std::vector<Point>& points);
    // Outline with the pen, inside with the brush; right and bottom edges are outside.
    void rectangle(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    void fillRect(const Rect& r, const Brush* brush);
    void setPixel(int x, int y, Color c);
    // The pixel's colour on a bitmap; 0xFFFFFFFF on other devices or outside.
    Color pixel(int x, int y) const;
    // Text at (x, y) by the text alignment, in the font's escapement.
    void textOut(int x, int y, std::string_view text);
    Size textExtent(std::string_view text) const;
    // Text in a rectangle by format flags; answers the text height (FmtCalcRect: sets r only).
    int drawText(std::string_view text, Rect& r, unsigned format);
    bool bitBlt(int x, int y, int w, int h, const Bitmap& source, int sx, int sy, std::uint32_t rop);
    bool stretchBlt(int x, int y, int w, int h, const Bitmap& source, int sx, int sy, int sw, int sh, std::uint32_t rop);
    // A block filled with the current brush (PatCopy, PatInvert) or inverted (DstInvert).
    bool patBlt(int x, int y, int w, int h, std::uint32_t rop);
    bool drawIcon(int x, int y, const Icon& icon);
    // The dotted focus rectangle, drawn by inverting (a second call removes it).
    void drawFocusRect(const Rect& r);
    void invertRect(const Rect& r);
    int deviceCaps(DeviceCap cap) const;
    // The part of a window being painted (the whole device outside window paints).
    Rect paintRect() const;
    void setPaintRect(const Rect& r) { paintRect_ = r; hasPaintRect_ = true; }

private:
    friend class DrawStateGuard;
    void applyPen(bool forLines);
    void applyRop(std::uint32_t rop3OrZero);
    void initState();
    QPainter* painter_ = nullptr;
    std::unique_ptr<QPainter> ownPainter_;
    QImage* image_ = nullptr; // when drawing into a bitmap
    Pen* pen_ = nullptr;
    Brush* brush_ = nullptr;
    Font* font_ = nullptr;
    Color textColor_ = rgb(0, 0, 0);
    Color backColor_ = rgb(255, 255, 255);
    int backMode_ = Opaque;
    int rop2_ = R2CopyPen;
    unsigned textAlign_ = 0;
    bool textColorSet_ = false, backColorSet_ = false, backModeSet_ = false;
    Point pos_;
    Point brushOrigin_;
    Rect paintRect_;
    bool hasPaintRect_ = false;
};

// Keeps a drawing context's selected pen, brush and font, its text and back colours, back mode,
// raster operation and text alignment, and puts them all back when it goes. Objects selected
// while it lives must outlive it: create them (Owned) before the guard.
class DrawStateGuard {
public:
    explicit DrawStateGuard(DrawContext& dc);
    ~DrawStateGuard();
    DrawStateGuard(const DrawStateGuard&) = delete;
    DrawStateGuard& operator=(const DrawStateGuard&) = delete;

private:
    DrawContext& dc_;
    Pen* pen_;
    Brush* brush_;
    Font* font_;
    Color textColor_, backColor_;
    int backMode_, rop2_;
    unsigned textAlign_;
    bool textColorSet_, backColorSet_, backModeSet_;
};

} // namespace plat
