#include "kit/kit.h"

#include "platform/drawing/gdi.h"
#include "platform/drawing/paint_p.h"
#include "platform/resources/resources_p.h"
#include "platform/services/services.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace plat;

class Drawing : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        live_ = liveGdiObjects();
        bmp_ = createBitmap(40, 30);
    }
    void TearDown() override {
        deleteObject(bmp_);
        EXPECT_EQ(liveGdiObjects(), live_) << "drawing objects leaked";
        kit::GuiTest::TearDown();
    }
    Color at(int x, int y) const {
        QRgb p = bmp_->image().pixel(x, y);
        return rgb(qRed(p), qGreen(p), qBlue(p));
    }
    int live_ = 0;
    Bitmap* bmp_ = nullptr;
};

const Color White = rgb(255, 255, 255);
const Color Black = rgb(0, 0, 0);

TEST_F(Drawing, LinesLeaveOutTheirEndPixel) {
    struct Case { int x0, y0, x1, y1; } cases[] = {{2, 5, 10, 5}, {3, 2, 3, 9}, {2, 2, 8, 8}, {10, 8, 2, 4}};
    for (const Case& c : cases) {
        bmp_->image().fill(Qt::white);
        {
            DrawContext dc(*bmp_);
            dc.moveTo(c.x0, c.y0);
            dc.lineTo(c.x1, c.y1);
            EXPECT_EQ(dc.position().x, c.x1);
        }
        EXPECT_EQ(at(c.x0, c.y0), Black) << c.x0 << "," << c.y0;
        EXPECT_EQ(at(c.x1, c.y1), White) << c.x1 << "," << c.y1;
    }
    bmp_->image().fill(Qt::white);
    {
        DrawContext dc(*bmp_);
        dc.moveTo(2, 5);
        dc.lineTo(10, 5);
    }
    for (int x = 2; x < 10; ++x) EXPECT_EQ(at(x, 5), Black) << x;
}

// Lines, a polyline and a rectangle outline with thin pens, then the same XOR line twice.
void drawThinFigures(DrawContext& dc) {
    const Owned<Pen> red(createPen(PenSolid, 1, rgb(255, 0, 0)));
    dc.moveTo(2, 5);
    dc.lineTo(12, 5);
    dc.moveTo(20, 2);
    dc.lineTo(20, 12);
    dc.moveTo(2, 10);
    dc.lineTo(10, 18);
    dc.moveTo(24, 28);
    dc.lineTo(4, 20);  // shallow, right to left
    dc.polyline({{30, 2}, {38, 6}, {31, 13}});
    DrawStateGuard state(dc);
    dc.select(red.get());
    dc.select(stockBrush(StockNullBrush));
    dc.rectangle(25, 15, 36, 24);
    dc.setRop2(R2XorPen);
    dc.moveTo(14, 0);
    dc.lineTo(14, 30);
    dc.moveTo(14, 0);
    dc.lineTo(14, 30);
}

TEST_F(Drawing, ThinLinesAreWholeAtEveryDevicePixelRatio) {
    // At ratio 1 the reference; on a scaled screen every logical pixel must come out as it did
    // there (no dotted lines), the end pixels left out just the same. Device pixels that straddle
    // two logical pixels (at ratio 1.5) may go either way and are not compared.
    QImage reference(40, 30, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter p(&reference);
        DrawContext dc(&p);
        drawThinFigures(dc);
    }
    ASSERT_EQ(reference.pixelColor(2, 5), QColor(Qt::black));
    ASSERT_EQ(reference.pixelColor(12, 5), QColor(Qt::white));  // the end pixel
    for (double ratio : {1.0, 1.5, 2.0}) {
        QImage scaled(int(40 * ratio), int(30 * ratio), QImage::Format_RGB32);
        scaled.setDevicePixelRatio(ratio);
        scaled.fill(Qt::white);
        {
            QPainter p(&scaled);
            DrawContext dc(&p);
            drawThinFigures(dc);
        }
        int compared = 0, wrong = 0;
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x) {
                double lx = (x + 0.5) / ratio, ly = (y + 0.5) / ratio;
                double fx = lx - std::floor(lx), fy = ly - std::floor(ly);
                if (fx < 0.2 || fx > 0.8 || fy < 0.2 || fy > 0.8) continue;
                ++compared;
                if (scaled.pixel(x, y) != reference.pixel(int(lx), int(ly))) ++wrong;
            }
        EXPECT_GT(compared, 40 * 30 / 2) << ratio;
        EXPECT_EQ(wrong, 0) << "ratio " << ratio;
    }
}

TEST_F(Drawing, StyledLinesAndOutlinesKeepTheirPlaceAtRatioTwo) {
    // Dashes, a dotted rectangle and a filled polygon's outline: a pen as wide as a logical pixel,
    // on the rows and columns a one-pixel pen covers at ratio 1 (never half a pixel up or left).
    auto draw = [](double ratio, bool styled) {
        QImage image(int(40 * ratio), int(30 * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        DrawContext dc(&p);
        const Owned<Pen> dash(createPen(styled ? PenDash : PenSolid, 1, Black));
        const Owned<Pen> dot(createPen(styled ? PenDot : PenSolid, 1, Black));
        const Owned<Brush> grey(createSolidBrush(rgb(192, 192, 192)));
        DrawStateGuard state(dc);
        dc.select(dash.get());
        dc.moveTo(2, 5);
        dc.lineTo(38, 5);
        dc.select(dot.get());
        dc.select(stockBrush(StockNullBrush));
        dc.rectangle(2, 10, 20, 26);
        dc.select(stockPen(StockBlackPen));
        dc.select(grey.get());
        dc.polygon({{24, 10}, {36, 10}, {36, 24}, {24, 24}});
        p.end();
        return image;
    };
    const QImage band = draw(1, false), one = draw(1, true), two = draw(2, true);
    auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 64; };
    int outside = 0, dashInk = 0, dashGaps = 0, polygonGaps = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            if (dark(two, x, y) && !dark(band, x / 2, y / 2)) ++outside;
            if (y / 2 == 5 && x / 2 >= 2 && x / 2 < 38) (dark(two, x, y) ? dashInk : dashGaps) += 1;
            if (x >= 48 && dark(one, x / 2, y / 2) && !dark(two, x, y)) ++polygonGaps;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(dashInk, 40);   // dashes...
    EXPECT_GT(dashGaps, 20);  // ...and gaps between them
    EXPECT_EQ(polygonGaps, 0);
    EXPECT_EQ(two.pixel(60, 30), qRgb(192, 192, 192));  // the polygon's inside
}

TEST_F(Drawing, XorPenDrawnTwiceRestoresThePicture) {
    Pen* red = createPen(PenSolid, 1, rgb(255, 0, 0));
    {
        DrawContext dc(*bmp_);
        Brush* b = createSolidBrush(rgb(0, 128, 0));
        dc.fillRect(Rect{0, 0, 20, 30}, b);
        deleteObject(b);
        dc.select(red);
        EXPECT_EQ(dc.setRop2(R2XorPen), int(R2CopyPen));
        dc.moveTo(0, 10);
        dc.lineTo(39, 10);
    }
    EXPECT_EQ(at(5, 10), rgb(255, 128, 0));  // green ^ red
    EXPECT_EQ(at(30, 10), rgb(0, 255, 255)); // white ^ red
    {
        DrawContext dc(*bmp_);
        dc.select(red);
        dc.setRop2(R2XorPen);
        dc.moveTo(0, 10);
        dc.lineTo(39, 10);
    }
    EXPECT_EQ(at(5, 10), rgb(0, 128, 0));
    EXPECT_EQ(at(30, 10), White);
    deleteObject(red);
}

TEST_F(Drawing, RectangleOutlinesWithPenAndFillsWithBrush) {
    Brush* blue = createSolidBrush(rgb(0, 0, 255));
    {
        DrawContext dc(*bmp_);
        dc.select(blue);
        dc.rectangle(5, 5, 15, 12);
    }
    EXPECT_EQ(at(5, 5), Black);
    EXPECT_EQ(at(14, 11), Black);   // right and bottom edges are inside...
    EXPECT_EQ(at(15, 11), White);   // ...and the next pixel is not
    EXPECT_EQ(at(14, 12), White);
    EXPECT_EQ(at(6, 6), rgb(0, 0, 255));
    EXPECT_EQ(at(13, 10), rgb(0, 0, 255));
    {
        DrawContext dc(*bmp_);
        dc.select(stockPen(StockNullPen));
        dc.select(stockBrush(StockBlackBrush));
        dc.rectangle(20, 20, 25, 25); // no outline: the filled area is one pixel smaller
    }
    EXPECT_EQ(at(20, 20), Black);
    EXPECT_EQ(at(23, 23), Black);
    EXPECT_EQ(at(24, 24), White);
    deleteObject(blue);
}

TEST_F(Drawing, StockObjectsAreNeverDeleted) {
    int before = liveGdiObjects();
    Brush* grey = stockBrush(StockLtGrayBrush);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->color, rgb(192, 192, 192));
    EXPECT_TRUE(grey->isStock());
    EXPECT_FALSE(deleteObject(grey));
    EXPECT_EQ(stockBrush(StockLtGrayBrush), grey);
    EXPECT_FALSE(deleteObject(nullptr));
    EXPECT_EQ(stockBrush(StockBlackPen), nullptr); // a pen is not a brush
    Brush* own = createSolidBrush(rgb(1, 2, 3));
    EXPECT_EQ(liveGdiObjects(), before + 1);
    EXPECT_TRUE(deleteObject(own));
    EXPECT_EQ(liveGdiObjects(), before);
}

TEST_F(Drawing, OwnedObjectsGoWithTheirHandleAndStockOnesStay) {
    const int before = liveGdiObjects();
    {
        Owned<Pen> pen(createPen(PenSolid, 1, Black));
        Owned<Brush> stock(stockBrush(StockWhiteBrush));
        Owned<Font> none;
        EXPECT_EQ(liveGdiObjects(), before + 1);
        Owned<Pen> moved(std::move(pen));
        // What a move leaves behind is the point here. NOLINTNEXTLINE(bugprone-use-after-move)
        EXPECT_FALSE(pen);
        moved.reset(createPen(PenDot, 1, White)); // the first pen goes at once
        EXPECT_EQ(liveGdiObjects(), before + 1);
    }
    EXPECT_EQ(liveGdiObjects(), before);
    EXPECT_EQ(stockBrush(StockWhiteBrush)->color, White);
}

TEST_F(Drawing, StateGuardPutsBackObjectsColoursAndModes) {
    DrawContext dc(*bmp_);
    const Owned<Pen> pen(createPen(PenSolid, 3, rgb(1, 2, 3)));
    const Owned<Font> font(createFont(FontSpec{}));
    GdiObject* const oldPen = dc.pen();
    GdiObject* const oldFont = dc.font();
    const Color oldText = dc.textColor();
    {
        DrawStateGuard state(dc);
        dc.select(pen.get());
        dc.select(font.get());
        dc.setTextColor(rgb(9, 9, 9));
        dc.setBackColor(rgb(8, 8, 8));
        dc.setBackMode(Transparent);
        dc.setRop2(R2XorPen);
    }
    EXPECT_EQ(dc.pen(), oldPen);
    EXPECT_EQ(dc.font(), oldFont);
    EXPECT_EQ(dc.textColor(), oldText);
    EXPECT_EQ(dc.backColor(), White);
    EXPECT_EQ(dc.backMode(), Opaque);
    EXPECT_EQ(dc.rop2(), int(R2CopyPen));
    EXPECT_FALSE(dc.textColorSet()); // as if nothing had been set
}

TEST_F(Drawing, FontsMapOldFacesToLiberationFonts) {
    struct Case { const char* face; int height; const char* family; int pixels; } cases[] = {
        {"Helv", -11, "Liberation Sans", 11},
        {"Fixedsys", -12, "Liberation Mono", 12},
        {"Times New Roman", -20, "Liberation Serif", 20},
    };
    for (const Case& c : cases) {
        FontSpec s;
        s.height = c.height;
        s.face = c.face;
        Font* f = createFont(s);
        QFontInfo info(f->qfont());
        EXPECT_EQ(info.family().toStdString(), c.family) << c.face;
        EXPECT_EQ(f->qfont().pixelSize(), c.pixels) << c.face;
        deleteObject(f);
    }
    FontSpec cell;
    cell.height = 23; // a cell height is larger than the character height it gives
    cell.face = "Helv";
    Font* f = createFont(cell);
    EXPECT_LT(f->qfont().pixelSize(), 23);
    EXPECT_GT(f->qfont().pixelSize(), 15);
    deleteObject(f);
}

TEST_F(Drawing, TextUsesTextColourAndOpaqueBackground) {
    {
        DrawContext dc(*bmp_);
        dc.setTextColor(rgb(255, 0, 0));
        dc.setBackColor(rgb(0, 255, 0));
        dc.setBackMode(Opaque);
        dc.textOut(1, 1, "WW");
    }
    Size ext;
    {
        DrawContext dc(*bmp_);
        ext = dc.textExtent("WW");
    }
    EXPECT_GT(ext.cx, 6);
    EXPECT_GT(ext.cy, 8);
    int red = 0, green = 0;
    for (int y = 1; y < 1 + ext.cy; ++y)
        for (int x = 1; x < 1 + ext.cx; ++x) {
            Color c = at(x, y);
            if (c == rgb(0, 255, 0)) ++green;
            if (redOf(c) > 200 && greenOf(c) < 60) ++red;
        }
    EXPECT_GT(red, 5);
    EXPECT_GT(green, 5);
    EXPECT_EQ(at(1 + ext.cx + 1, 2), White);
}

TEST_F(Drawing, EscapementTurnsTheText) {
    FontSpec spec;
    spec.height = -11;
    spec.escapement = 900; // upwards
    spec.face = "Helv";
    Font* f = createFont(spec);
    {
        DrawContext dc(*bmp_);
        dc.select(f);
        dc.setBackMode(Transparent);
        dc.textOut(5, 28, "WWW");
        dc.select(stockFont(StockSystemFont));
    }
    // The ink runs up from (5, 28) in a narrow column.
    int top = 30, left = 40, right = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (at(x, y) != White) {
                top = std::min(top, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_LT(top, 28 - 15);
    EXPECT_GE(left, 4);
    EXPECT_LT(right - left, 14);
    deleteObject(f);
}

TEST_F(Drawing, BitmapsCopyAndStretch) {
    Bitmap* src = loadBitmap("ptestbmp"); // 8 x 6: left half red, right half blue
    ASSERT_NE(src, nullptr);
    {
        DrawContext dc(*bmp_);
        EXPECT_EQ(dc.deviceCaps(DeviceCap::NumColors), 16777216); // never the old -1
        EXPECT_EQ(dc.deviceCaps(DeviceCap::RasterCaps) & RasterBitBlt, RasterBitBlt);
        EXPECT_TRUE(dc.bitBlt(0, 0, 8, 6, *src, 0, 0, SrcCopy));
        EXPECT_TRUE(dc.stretchBlt(10, 0, 16, 12, *src, 0, 0, 8, 6, SrcCopy));
    }
    EXPECT_EQ(at(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(at(7, 5), rgb(0, 0, 255));
    EXPECT_EQ(at(8, 0), White);
    EXPECT_EQ(at(17, 11), rgb(255, 0, 0));
    EXPECT_EQ(at(18, 11), rgb(0, 0, 255));
    EXPECT_EQ(at(26, 0), White);
    Icon* icon = loadIcon("ptesticon"); // green in the middle, transparent corners
    ASSERT_NE(icon, nullptr);
    {
        DrawContext dc(*bmp_);
        dc.drawIcon(30, 20, *icon);
    }
    EXPECT_EQ(at(31, 21), rgb(0, 255, 0));
    EXPECT_EQ(at(30, 20), White);
    deleteObject(icon);
    deleteObject(src);
}

TEST_F(Drawing, PicturesAreDecodedOnceAndScaledOncePerSize) {
    // The decoded pictures and scaled copies live as long as the process: an earlier case may
    // have made them already, so the first repaint makes at most one of each, the others none.
    const int decodes = resourceImageDecodes();
    const int copies = scaledImageCopies();
    int decodesAfterFirst = 0, copiesAfterFirst = 0;
    for (int repaint = 0; repaint < 3; ++repaint) {
        if (repaint == 1) {
            decodesAfterFirst = resourceImageDecodes();
            copiesAfterFirst = scaledImageCopies();
        }
        const Owned<Bitmap> picture(loadBitmap("ptestbmp"));  // 8 x 6: left half red, right half blue
        const Owned<Icon> icon(loadIcon("ptesticon"));
        ASSERT_TRUE(picture && icon);
        DrawContext dc(*bmp_);
        dc.stretchBlt(0, 0, 3, 2, *picture, 0, 0, 8, 6, SrcCopy);     // down
        dc.stretchBlt(10, 0, 24, 18, *picture, 0, 0, 8, 6, SrcCopy);  // up three times
        dc.drawIcon(0, 20, *icon);
    }
    EXPECT_LE(decodesAfterFirst - decodes, 2);  // at most the first load of each
    EXPECT_LE(copiesAfterFirst - copies, 2);    // at most one per size
    EXPECT_EQ(resourceImageDecodes(), decodesAfterFirst);
    EXPECT_EQ(scaledImageCopies(), copiesAfterFirst);
    // Scaled down smoothly: the middle pixel mixes both halves.
    EXPECT_GT(redOf(at(1, 0)), 40);
    EXPECT_GT(blueOf(at(1, 0)), 40);
    // Scaled up by a whole factor: whole blocks, no mixed pixel.
    for (int y = 0; y < 18; ++y)
        for (int x = 10; x < 34; ++x) EXPECT_EQ(at(x, y), x < 22 ? rgb(255, 0, 0) : rgb(0, 0, 255)) << x << "," << y;
    // Drawing into a loaded picture leaves the next load as it was.
    {
        const Owned<Bitmap> picture(loadBitmap("ptestbmp"));
        DrawContext dc(*picture);
        dc.patBlt(0, 0, 8, 6, Blackness);
    }
    const Owned<Bitmap> again(loadBitmap("ptestbmp"));
    EXPECT_EQ(again->image().pixel(0, 0), qRgb(255, 0, 0));
    // On a screen of ratio 2 a picture drawn at its size shows whole blocks too.
    QImage screen(32, 24, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::white);
    {
        QPainter p(&screen);
        DrawContext dc(&p);
        dc.bitBlt(0, 0, 8, 6, *again, 0, 0, SrcCopy);
    }
    for (int x = 0; x < 16; ++x) EXPECT_EQ(screen.pixel(x, 11), x < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x;
}

TEST_F(Drawing, FocusRectangleTwiceLeavesNothing) {
    QImage before = bmp_->image().copy();
    {
        DrawContext dc(*bmp_);
        dc.drawFocusRect(Rect{2, 2, 20, 12});
    }
    EXPECT_EQ(at(2, 2), Black);
    EXPECT_NE(bmp_->image(), before);
    {
        DrawContext dc(*bmp_);
        dc.drawFocusRect(Rect{2, 2, 20, 12});
    }
    EXPECT_EQ(bmp_->image(), before);
}

TEST_F(Drawing, APrintersThinLinesAreStrokesNotDots) {
    // Two hundred one-pixel lines across a page: as dots they would fill megabytes.
    kit::printToFileNext(workDir() + "/lines.pdf");
    Printer printer;
    ASSERT_TRUE(printDialog(nullptr, printer));
    ASSERT_TRUE(printer.begin("test"));
    const Owned<Pen> thin(createPen(PenSolid, 1, rgb(0, 0, 0)));
    printer.dc()->select(thin.get());
    for (int y = 100; y < 4100; y += 20) {
        printer.dc()->moveTo(100, y);
        printer.dc()->lineTo(4000, y + 7);
    }
    ASSERT_TRUE(printer.end());
    QFile pdf(QString::fromStdString(workDir() + "/lines.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_LT(pdf.size(), 20000);
}

TEST_F(Drawing, PrinterDrawsPagesIntoAFile) {
    kit::printToFileNext(workDir() + "/out.pdf");
    Printer printer;
    ASSERT_TRUE(printDialog(nullptr, printer));
    ASSERT_TRUE(printer.begin("test"));
    ASSERT_NE(printer.dc(), nullptr);
    EXPECT_GT(printer.dc()->deviceCaps(DeviceCap::HorzRes), 1000);
    EXPECT_GE(printer.dc()->deviceCaps(DeviceCap::LogPixelsX), 300);
    printer.dc()->textOut(100, 100, "Side 1");
    EXPECT_TRUE(printer.newPage());
    printer.dc()->rectangle(100, 100, 500, 500);
    EXPECT_TRUE(printer.end());
    EXPECT_EQ(printer.dc(), nullptr);
    QFile pdf(QString::fromStdString(workDir() + "/out.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // Cancelled: no further hook answer queued.
    Printer second;
    EXPECT_FALSE(printDialog(nullptr, second));
}

} // namespace
