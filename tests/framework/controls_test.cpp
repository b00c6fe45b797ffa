#include "kit/kit.h"

#include "framework/controls.h"
#include "framework/private_message.h"

#include "platform/drawing/gdi.h"
#include "platform/windows/dialog.h"

#include <QWidget>

namespace {

using namespace plat;

class Controls : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        live_ = liveGdiObjects();
    }
    void TearDown() override {
        kit::processEvents();
        EXPECT_EQ(liveGdiObjects(), live_) << "drawing objects leaked";
        kit::GuiTest::TearDown();
    }
    static Brush* ask(Window& control, DrawContext& dc) {
        return reinterpret_cast<Brush*>(control.send(BLDPrivateMessage(), BldColorRequest, reinterpret_cast<std::intptr_t>(&dc)));
    }
    int live_ = 0;
};

TEST_F(Controls, ColourAnswers) {
    Dialog d;
    ASSERT_TRUE(d.create("FWTEST", nullptr));
    {
        CUserStatic nothing, greyNoBrush, blue;
        CUserEdit white;
        ASSERT_TRUE(nothing.attach(d, 101));
        ASSERT_TRUE(greyNoBrush.attach(d, 102));
        ASSERT_TRUE(white.attach(d, 10006));
        ASSERT_TRUE(blue.attach(d, 10003));
        DrawContext dc;
        // Nothing set: 0, and the dialog's own colours apply.
        EXPECT_EQ(ask(nothing, dc), nullptr);
        EXPECT_FALSE(dc.backModeSet());
        // Colours without a brush: the stock white brush with the grey back colour, transparent.
        greyNoBrush.SetControlColors(false, 0, true, rgb(192, 192, 192), Transparent);
        EXPECT_EQ(ask(greyNoBrush, dc), stockBrush(StockWhiteBrush));
        EXPECT_EQ(dc.backColor(), rgb(192, 192, 192));
        EXPECT_EQ(dc.backMode(), Transparent);
        EXPECT_FALSE(dc.textColorSet());
        // A brush of its own, and the text colour.
        Brush* w = white.SetBackColorBrush(rgb(255, 255, 255));
        DrawContext dc2;
        EXPECT_EQ(ask(white, dc2), w);
        EXPECT_FALSE(dc2.backModeSet()); // a brush alone sets no colours
        blue.SetControlColors(true, rgb(0, 0, 255), true, rgb(192, 192, 192), Transparent);
        Brush* grey = blue.SetBackColorBrush(rgb(192, 192, 192));
        DrawContext dc3;
        EXPECT_EQ(ask(blue, dc3), grey);
        EXPECT_EQ(dc3.textColor(), rgb(0, 0, 255));
        // Other codes and other messages answer 0.
        EXPECT_EQ(blue.send(BLDPrivateMessage(), BldPaintChildren, reinterpret_cast<std::intptr_t>(&dc3)), 0);
        EXPECT_EQ(blue.send(BLDPrivateMessage() + 1, BldColorRequest, reinterpret_cast<std::intptr_t>(&dc3)), 0);
        // A plain control without a wrapper answers 0 too.
        EXPECT_EQ(ask(*d.item(100), dc3), nullptr);
    }
    d.destroy();
}

TEST_F(Controls, BrushesOwnedAreDeletedOnceAndStockBrushesNever) {
    Dialog d;
    ASSERT_TRUE(d.create("FWTEST", nullptr));
    Brush* stock = stockBrush(StockLtGrayBrush);
    const int base = liveGdiObjects();
    {
        CUserStatic s;
        ASSERT_TRUE(s.attach(d, 101));
        s.SetBackColorBrush(rgb(1, 2, 3));
        EXPECT_EQ(liveGdiObjects(), base + 1);
        s.SetBackColorBrush(rgb(4, 5, 6)); // the first one is deleted
        EXPECT_EQ(liveGdiObjects(), base + 1);
        EXPECT_EQ(s.SetBackStockBrush(StockLtGrayBrush), stock);
        EXPECT_FALSE(s.OwnsBrush());
        EXPECT_EQ(liveGdiObjects(), base); // the solid brush went; the stock one is not counted
        // A pattern of a missing bitmap leaves no brush; a present one gives an owned brush.
        EXPECT_EQ(s.SetBackPatternBrush("NOSUCHPATTERN"), nullptr);
        EXPECT_EQ(s.m_hBrush.get(), nullptr);
        EXPECT_FALSE(s.OwnsBrush());
        EXPECT_NE(s.SetBackPatternBrush("FWGREEN"), nullptr);
        EXPECT_TRUE(s.OwnsBrush());
        s.SetBackStockBrush(StockLtGrayBrush);
    } // the stock brush stays with the wrapper gone
    EXPECT_TRUE(stock->isStock());
    EXPECT_EQ(stockBrush(StockLtGrayBrush), stock);
    EXPECT_EQ(stock->color, rgb(192, 192, 192));
    EXPECT_TRUE(kit::messageBoxes().empty()); // a missing pattern is not reported
    d.destroy();
}

TEST_F(Controls, FontNeedsAnAttachedControlAndReplacesThePrevious) {
    CUserStatic loose;
    EXPECT_EQ(loose.SetControlFont(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Helv"), 0);
    EXPECT_EQ(loose.m_hFont.get(), nullptr);
    EXPECT_EQ(liveGdiObjects(), live_); // no lasting font
    Dialog d;
    ASSERT_TRUE(d.create("FWTEST", nullptr));
    const int base = liveGdiObjects();
    {
        CUserEdit e;
        ASSERT_TRUE(e.attach(d, 10003));
        EXPECT_EQ(e.SetControlFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Fixedsys"), 1);
        Font* first = e.m_hFont.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(e.widget()->font().pixelSize(), 12);
        EXPECT_EQ(e.SetControlFont(-20, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Helv"), 1);
        EXPECT_NE(e.m_hFont.get(), first);
        EXPECT_EQ(e.widget()->font().pixelSize(), 20);
        EXPECT_EQ(liveGdiObjects(), base + 1); // only the font in use
    }
    d.destroy();
}

TEST_F(Controls, GraphicButtonKeepsItsNamesAndMode) {
    CUserGraphicButton b;
    EXPECT_EQ(b.m_nMode, 0);
    b.SetButtonStateImages("UP", "", "DOWN", "", true, 1);
    EXPECT_EQ(b.m_nMode, 3);
    EXPECT_EQ(b.m_pszNormal, "UP");
    EXPECT_EQ(b.m_pszSelected, "DOWN");
    b.SetParentGraphic("PIC", false, 2);
    EXPECT_EQ(b.m_nMode, 2);
    EXPECT_EQ(b.m_pszImage, "PIC");
    EXPECT_EQ(b.m_pszNormal, ""); // the previous names are freed
    EXPECT_EQ(b.m_bBitmap, 0);
    EXPECT_EQ(b.m_nDrawMode, 2);
    b.FreeButtonImages();
    EXPECT_EQ(b.m_pszImage, "");
    EXPECT_EQ(b.m_nMode, 2);
}

} // namespace
