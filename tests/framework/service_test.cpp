#include "kit/kit.h"

#include "framework/service.h"

#include "platform/drawing/gdi.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"

#include <QColor>
#include <QImage>

#include <cctype>
#include <string>

namespace {

using namespace plat;

const Color Grey = rgb(192, 192, 192);
const Color Shadow = rgb(127, 127, 127);
const Color White = rgb(255, 255, 255);
const Color Black = rgb(0, 0, 0);
const Color Red = rgb(255, 0, 0);
const Color Blue = rgb(0, 0, 255);
const Color Green = rgb(0, 255, 0);

class Messages : public kit::GuiTest {};

TEST_F(Messages, StringMessageJoinsTheNameWhenItFitsInTwoHundred) {
    struct Case {
        int id;
        std::string append;
        bool withAppend;
        std::string expected;
    } cases[] = {
        {0, "X", true, " X"},
        {4001, "BALANSERE", true, "Cannot create dialog box  BALANSERE"},
        {4004, "", false, "Cannot load bitmap "},
        {9101, std::string(49, 'n'), true, std::string(150, 'x') + " " + std::string(49, 'n')}, // 150 + 49 + 1 = 200
        {9101, std::string(50, 'n'), true, std::string(150, 'x')},                               // 201: the name is left out
        {9102, "", false, std::string(199, 'y')},                                                // the text itself: 199 at most
    };
    for (const Case& c : cases) {
        kit::answerNextMessageBox(ResultCancel);
        EXPECT_EQ(ShowStringMessage(nullptr, c.id, c.withAppend ? c.append.c_str() : nullptr, MbIconStop | MbOkCancel),
                  ResultCancel);
    }
    ASSERT_EQ(kit::messageBoxes().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(kit::messageBoxes()[i].text, cases[i].expected) << "case " << i;
        EXPECT_EQ(kit::messageBoxes()[i].caption, "VORNAT");
        EXPECT_EQ(kit::messageBoxes()[i].style, unsigned(MbIconStop | MbOkCancel));
    }
}

TEST_F(Messages, MissingStringShowsOneBoxAndAnswersZero) {
    EXPECT_EQ(ShowStringMessage(nullptr, 9999, "X", MbIconInformation), 0);
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot load string.");
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(MbSystemModal | MbIconStop));
}

// Drawing into a bitmap through an owner-draw item of a real button.
class Faces : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        live_ = liveGdiObjects();
        ASSERT_TRUE(dialog_.create("FWTEST", nullptr));
        bmp_ = createBitmap(60, 40);
        bmp_->image().fill(Qt::white);
    }
    void TearDown() override {
        deleteObject(bmp_);
        dialog_.destroy();
        kit::processEvents();
        EXPECT_EQ(liveGdiObjects(), live_) << "drawing objects leaked";
        kit::GuiTest::TearDown();
    }
    DrawItem item(int id, Rect r, unsigned state = 0, unsigned action = DrawItem::DrawEntire) {
        DrawItem it;
        it.controlId = id;
        it.control = dialog_.item(id);
        it.rect = r;
        it.state = state;
        it.action = action;
        return it;
    }
    Color at(int x, int y) const {
        QRgb p = bmp_->image().pixel(x, y);
        return rgb(qRed(p), qGreen(p), qBlue(p));
    }
    Dialog dialog_;
    Bitmap* bmp_ = nullptr;
    int live_ = 0;
};

TEST_F(Faces, BevelRaisedAndPressed) {
    // A 20 x 14 button at (2, 3): W = 20, H = 14.
    struct Pixel {
        int col, row;
        Color raised, pressed;
    } pixels[] = {
        {0, 0, White, White},         // corners stay
        {19, 13, White, White},
        {1, 0, Black, Black},         // frame
        {0, 1, Black, Black},
        {18, 13, Black, Black},
        {19, 12, Black, Black},
        {1, 1, White, Black},         // first inner ring
        {17, 1, White, Black},
        {18, 1, Shadow, Black},
        {1, 12, Shadow, Black},
        {18, 12, Shadow, Black},
        {2, 2, White, Shadow},        // second ring
        {16, 2, White, Shadow},
        {17, 2, Shadow, Shadow},
        {2, 11, Shadow, Shadow},
        {17, 11, Shadow, White},
        {3, 3, White, Grey},          // third: the face pen when pressed (raised: the face, not drawn)
        {17, 3, Shadow, Grey},
        {3, 10, White, Grey},
    };
    for (bool pressed : {false, true}) {
        bmp_->image().fill(Qt::white);
        {
            DrawContext dc(*bmp_);
            Pen* mine = createPen(PenSolid, 1, Red);
            dc.select(mine);
            EXPECT_EQ(Draw3DBevel(dc, 2, 3, 14, 8, pressed), 1);
            EXPECT_EQ(dc.pen(), mine); // the caller's pen is back
            deleteObject(mine);
        }
        for (const Pixel& p : pixels) {
            EXPECT_EQ(at(2 + p.col, 3 + p.row), pressed ? p.pressed : p.raised)
                << (pressed ? "pressed " : "raised ") << p.col << "," << p.row;
        }
    }
}

TEST_F(Faces, TwoColourDeviceGetsWhiteShadowAndFace) {
    Bitmap mono(QImage(30, 20, QImage::Format_Mono));
    mono.image().fill(0); // black
    {
        DrawContext dc(mono);
        ASSERT_EQ(dc.deviceCaps(DeviceCap::NumColors), 2);
        Draw3DBevel(dc, 0, 0, 14, 8, false);
    }
    QImage img = mono.image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(img.pixel(1, 1)), QColor(Qt::white));  // the light edge
    EXPECT_EQ(QColor(img.pixel(18, 1)), QColor(Qt::white)); // the shadow, white here
    EXPECT_EQ(QColor(img.pixel(17, 2)), QColor(Qt::white));
}

TEST_F(Faces, PlainFaceIsGreyAndDisabledFaceIsHatchedToItsLastPixels) {
    DrawContext dc(*bmp_);
    DrawItem it = item(111, Rect{0, 0, 20, 14}, DrawItem::Disabled);
    it.dc = &dc;
    EXPECT_EQ(Draw3DButtonFace(it, "", true, 0), 1);
    // The face (3..16, 3..10) is grey everywhere: grey fill and grey hatch.
    for (int y = 3; y <= 10; ++y)
        for (int x = 3; x <= 16; ++x) EXPECT_EQ(at(x, y), Grey) << x << "," << y;
    // Over a picture the hatch shows: rows with an odd coordinate start at the face's left column.
    bmp_->image().fill(Qt::white);
    DrawItem pic = item(111, Rect{0, 0, 26, 16}, DrawItem::Disabled);
    pic.dc = &dc;
    EXPECT_EQ(Draw3DButtonFace(pic, "FWBMP", true, DrawUnscaled), 1);
    // Face 3..22 x 3..12; the bitmap is 20 x 10 (red columns 0-9 of the bitmap).
    EXPECT_EQ(at(3, 3), Grey);   // odd row, first column
    EXPECT_EQ(at(4, 3), Red);
    EXPECT_EQ(at(3, 4), Red);    // even row starts with the second pixel
    EXPECT_EQ(at(4, 4), Grey);
    EXPECT_EQ(at(22, 12), Grey); // the last column and row are hatched too
    EXPECT_EQ(at(21, 11), Grey);
    EXPECT_EQ(at(22, 11), Blue);
}

TEST_F(Faces, PressedFaceMovesOnePixel) {
    DrawContext dc(*bmp_);
    DrawItem up = item(111, Rect{0, 0, 26, 16});
    up.dc = &dc;
    Draw3DButtonFace(up, "FWBMP", true, DrawUnscaled);
    EXPECT_EQ(at(3, 3), Red);
    EXPECT_EQ(at(13, 3), Blue); // bitmap column 10 at face column 3 + 10
    bmp_->image().fill(Qt::white);
    DrawItem down = item(111, Rect{0, 0, 26, 16}, DrawItem::Selected);
    down.dc = &dc;
    Draw3DButtonFace(down, "FWBMP", true, DrawUnscaled);
    EXPECT_EQ(at(4, 4), Red);
    EXPECT_EQ(at(13, 4), Red);
    EXPECT_EQ(at(14, 4), Blue);
}

TEST_F(Faces, FaceAnswersZeroForNonButtonsFocusChangesAndMissingImages) {
    DrawContext dc(*bmp_);
    DrawItem label = item(101, Rect{0, 0, 20, 14});
    label.dc = &dc;
    EXPECT_EQ(Draw3DButtonFace(label, "", true, 0), 0);
    DrawItem focusOnly = item(111, Rect{0, 0, 20, 14}, 0, DrawItem::Focus);
    focusOnly.dc = &dc;
    EXPECT_EQ(Draw3DButtonFace(focusOnly, "", true, 0), 0);
    DrawItem icon = item(111, Rect{0, 0, 20, 14});
    icon.dc = &dc;
    EXPECT_EQ(Draw3DButtonFace(icon, "NOSUCHFACEICON", false, 0), 0);
    EXPECT_TRUE(kit::messageBoxes().empty()); // a face icon is not reported
    EXPECT_EQ(at(0, 1), White);               // and no bevel
    EXPECT_EQ(Draw3DButtonFace(icon, "FWICON", false, 0), 1);
    EXPECT_EQ(at(4, 4), Green);
    EXPECT_EQ(at(3, 3), White); // the icon's transparent corner
}

TEST_F(Faces, BitmapDrawModes) {
    struct Case {
        const char* what;
        int mode, w, h;
        std::vector<std::pair<Point, Color>> expect;
    } cases[] = {
        // Unscaled: the rectangle's size from the bitmap's top-left corner.
        {"unscaled", DrawUnscaled, 12, 6, {{{0, 0}, Red}, {{9, 5}, Red}, {{10, 0}, Blue}, {{11, 5}, Blue}, {{12, 0}, White}}},
        {"stretched", DrawStretched, 40, 20, {{{19, 19}, Red}, {{20, 0}, Blue}, {{39, 19}, Blue}}},
        // Centred with room: grey frame around the bitmap at its own size.
        {"centred", DrawCentred, 30, 20, {{{0, 0}, Grey}, {{4, 10}, Grey}, {{5, 5}, Red}, {{24, 14}, Blue}, {{25, 14}, Grey}, {{24, 15}, Grey}}},
        // Exactly the bitmap's size: a copy, no grey.
        {"centred same size", DrawCentred, 20, 10, {{{0, 0}, Red}, {{19, 9}, Blue}, {{20, 0}, White}}},
        // One pixel narrower than the bitmap: stretched.
        {"centred narrow", DrawCentred, 19, 20, {{{0, 19}, Red}, {{18, 19}, Blue}, {{0, 0}, Red}}},
    };
    for (const Case& c : cases) {
        bmp_->image().fill(Qt::white);
        {
            DrawContext dc(*bmp_);
            EXPECT_EQ(BlitBitmapResource(dc, "fwbmp", 0, 0, c.w, c.h, SrcCopy, c.mode), 1) << c.what;
        }
        for (const auto& [p, colour] : c.expect) EXPECT_EQ(at(p.x, p.y), colour) << c.what << " at " << p.x << "," << p.y;
    }
}

TEST_F(Faces, MissingBitmapIsReportedOncePerName) {
    // A missing picture is reported once per name for the life of the process: each run of the
    // case takes names no run before it used.
    static int runs = 0;
    const std::string run = std::to_string(++runs);
    const std::string bmp1 = "NOSUCHBMP1R" + run, bmp2 = "NOSUCHBMP2R" + run, icon = "NOSUCHICON1R" + run;
    std::string lower = bmp1;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    DrawContext dc(*bmp_);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BlitBitmapResource(dc, bmp1, 0, 0, 10, 10, SrcCopy, 0), 0);
    EXPECT_EQ(BlitBitmapResource(dc, lower, 0, 0, 10, 10, SrcCopy, 0), 0);
    EXPECT_EQ(BlitBitmapResource(dc, bmp2, 0, 0, 10, 10, SrcCopy, 0), 0);
    ASSERT_EQ(kit::messageBoxes().size(), 2u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot load bitmap  " + bmp1);
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(MbIconInformation));
    EXPECT_EQ(kit::messageBoxes()[1].text, "Cannot load bitmap  " + bmp2);
    EXPECT_EQ(at(0, 0), White); // undrawn
    DrawItem it = item(111, Rect{0, 0, 10, 10});
    it.dc = &dc;
    EXPECT_EQ(DrawIconResource(it, icon), 0);
    EXPECT_EQ(DrawIconResource(it, icon), 0);
    ASSERT_EQ(kit::messageBoxes().size(), 3u);
    EXPECT_EQ(kit::messageBoxes()[2].text, "Cannot load icon  " + icon);
}

TEST_F(Faces, StateImagesChooseByState) {
    struct Case {
        unsigned state;
        const char *focused, *selected, *disabled;
        Color expected;
    } cases[] = {
        {DrawItem::Disabled | DrawItem::Selected, "", "FWICON", "FWGREEN", Green}, // disabled first
        {DrawItem::Selected | DrawItem::Focused, "FWGREEN", "FWICON", "", Green},   // icon name as bitmap: missing
        {DrawItem::Focused, "FWGREEN", "", "x", Green},
        {0, "FWGREEN", "", "", Red},                                                 // normal
        {DrawItem::Disabled, "FWGREEN", "", "", Red},                                // no disabled image: normal
    };
    for (const Case& c : cases) {
        bmp_->image().fill(Qt::white);
        DrawContext dc(*bmp_);
        DrawItem it = item(111, Rect{0, 0, 20, 10}, c.state);
        it.dc = &dc;
        int r = DrawStateBitmap(it, "FWBMP", c.focused, c.selected, c.disabled, DrawStretched);
        if (std::string(c.selected) == "FWICON" && !(c.state & DrawItem::Disabled)) {
            EXPECT_EQ(r, 0); // "FWICON" is no bitmap
            continue;
        }
        EXPECT_EQ(r, 1);
        EXPECT_EQ(at(1, 1), c.expected) << c.state; // drawn plainly: no bevel at (1, 1)
    }
    // With an empty normal image and another state's image that does not apply: nothing, 1.
    DrawContext dc(*bmp_);
    bmp_->image().fill(Qt::white);
    DrawItem it = item(111, Rect{0, 0, 20, 10});
    it.dc = &dc;
    EXPECT_EQ(DrawStateBitmap(it, "", "", "", "FWGREEN", 0), 1);
    EXPECT_EQ(at(5, 5), White);
}

TEST_F(Faces, PlainThreeDButtonsByTheirText) {
    struct Case {
        int id;
        int expected;
    } cases[] = {{111, 1}, {112, 1}, {113, 0}, {110, 0}, {101, 0}};
    for (const Case& c : cases) {
        bmp_->image().fill(Qt::white);
        DrawContext dc(*bmp_);
        DrawItem it = item(c.id, Rect{0, 0, 20, 14});
        it.dc = &dc;
        EXPECT_EQ(DrawPlain3DButton(it), c.expected) << c.id;
        EXPECT_EQ(at(5, 5), c.expected ? Grey : White) << c.id;
    }
}

TEST_F(Faces, GreyOptionIsOffInTheProgram) {
    DrawContext dc;
    for (int id : {10006, 101, 111}) EXPECT_EQ(GetOptionGreyBrush(dialog_.item(id), &dc), nullptr);
    EXPECT_EQ(GetOptionGreyBrush(nullptr, &dc), nullptr);
    EXPECT_FALSE(dc.backColorSet());
}

} // namespace
