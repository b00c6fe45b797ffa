/*
 * Exercises the generated-dialog framework on live windows: modal, modeless, client-view and
 * toolbar dialogs declared like tools, with control tables binding wrappers and looks to control
 * ids. The gLog vector records what the framework's OnInitDialog and the tool's InitDialogData
 * each saw and in which order, so tests can check wrappers are attached and coloured before the
 * tool's data step. Static alive counters and the gSheet pointer show when the framework deletes a
 * window object. The fixture resets shared state and compares live drawing objects to catch leaks;
 * later tests cover background brushes and bitmaps, notifications, scrolling, grow-to-fit and the
 * frame's slots.
 */
#include "kit/kit.h"

#include "framework/generated.h"
#include "framework/private_message.h"
#include "framework/scroll.h"

#include "platform/windows/controls.h"
#include "platform/windows/units.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace plat;

// Shared across the probe and the tool classes; Generated's SetUp clears it so each test sees only
// its own dialog's steps.
std::vector<std::string> gLog;

// The framework class with a window into its initialisation.
class ProbeModal : public CSimModalDlg {
public:
    using CSimModalDlg::CSimModalDlg;
    // Logs before calling the base, so the entry shows whether the wrapper for 10006 was attached
    // before the framework's own initialisation ran.
    int OnInitDialog() override {
        // By now every wrapper stands for its control.
        gLog.push_back(dynamic_cast<CUserEdit*>(item(10006)) ? "framework init, attached" : "framework init");
        return CSimModalDlg::OnInitDialog();
    }
};

// A graphic button that counts the paints it hears of.
class CountingPicture : public CUserGraphicButton {
public:
    int paints = 0;
    // Counts only the private paint-children code, then forwards every message so the button keeps
    // its normal behaviour.
    std::intptr_t onMessage(unsigned m, std::uintptr_t code, std::intptr_t param) override {
        if (m == BLDPrivateMessage() && code == BldPaintChildren) ++paints;
        return CUserGraphicButton::onMessage(m, code, param);
    }
};

// A tool's pair of classes, declared the way every tool declares its own.
class Cwm_FwtestBaseDlg : public GeneratedDlg<ProbeModal> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Input;
    CUserEdit m_Result;
    CUserStatic m_Label;
    CUserStatic m_Blue;
    CountingPicture m_Picture;
    CUserGraphicButton m_Tool;
    // Each row ties a member wrapper to a control id and a look; id 110 is a picture the parent
    // paints, id 111 a button with its own image.
    std::vector<ControlRow> ControlTable() override {
        return {
            Bind(m_Input, 10006, WhiteInputField()),
            Bind(m_Result, 10003, GreyField().withFont(FixedPitchTable())),
            Bind(m_Label, 101, Label()),
            Bind(m_Blue, 102, BlueTextOnGrey(LabelFont())),
            Bind(m_Picture, 110, ParentPicture("FWBMP", true, DrawStretched)),
            Bind(m_Tool, 111, PictureButton("FWGREEN")),
        };
    }
};

class Cwm_FwtestDlg : public Cwm_FwtestBaseDlg {
public:
    Cwm_FwtestDlg(const char* name, Window* parent) : Cwm_FwtestBaseDlg(name, parent) {
        // The handler lives as long as the dialog; the initialisation test clicks 100 once and
        // expects calculated to read 1.
        on(100, Notify::Clicked, [this] { ++calculated; });
    }
    int InitDialogData() override {
        // Runs after the framework's step; seeing both the label's brush and the result's font
        // proves the looks from ControlTable were applied first.
        gLog.push_back(m_Label.m_hBrush && m_Result.m_hFont ? "data, coloured" : "data");
        // This answer becomes OnInitDialog's answer, as the failing-init test shows by calling
        // OnInitDialog again and getting 0.
        return initAnswer;
    }
    static int initAnswer;
    int calculated = 0;
    CountingPicture& picture() { return m_Picture; }
    CUserStatic& label() { return m_Label; }
};
// Reset to 1 in SetUp because one test sets it to 0.
int Cwm_FwtestDlg::initAnswer = 1;

// Answers whatever the dialog ended with, or -1 when the template cannot be found.
int RunFwtestDialog(Window* parent, const char* name = "FWTEST") { return RunModalDialog<Cwm_FwtestDlg>(name, parent); }

Color pixel(const QImage& img, int x, int y) {
    QColor c(img.pixel(x, y));
    return rgb(c.red(), c.green(), c.blue());
}

class Generated : public kit::GuiTest {
protected:
    // Records the live drawing object count after the base SetUp so TearDown compares against a
    // clean start.
    void SetUp() override {
        kit::GuiTest::SetUp();
        gLog.clear();
        Cwm_FwtestDlg::initAnswer = 1;
        live_ = liveGdiObjects();
    }
    void TearDown() override {
        // Events are processed first so that deferred deletions happen before the leak count is
        // taken.
        kit::processEvents();
        EXPECT_EQ(liveGdiObjects(), live_) << "drawing objects leaked";
        kit::GuiTest::TearDown();
    }
    int live_ = 0;
};

TEST_F(Generated, MissingTemplateShowsTheBoxAndAnswersMinusOne) {
    EXPECT_EQ(RunFwtestDialog(nullptr, "NOSUCHDIALOG"), -1);
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot create dialog box  NOSUCHDIALOG");
    EXPECT_EQ(kit::messageBoxes()[0].caption, "VORNAT");
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(MbIconStop));
    // Neither initialisation step ran for a template that does not exist.
    EXPECT_TRUE(gLog.empty());
}

TEST_F(Generated, InitialisationOrderAndResult) {
    kit::onNextModal([](Dialog& dlg) {
        auto& d = static_cast<Cwm_FwtestDlg&>(dlg);
        // A generated dialog carries help id 1 and answers 1 to the help hit test, where a plain
        // framework dialog answers 0.
        EXPECT_EQ(d.m_nHelpId, 1);
        EXPECT_EQ(d.OnHelpHitTest(), 1);
        EXPECT_EQ(d.m_hBackBrush, stockBrush(StockLtGrayBrush));
        // The background is a stock brush, so the dialog must not own or delete it.
        EXPECT_EQ(d.m_bOwnBackBrush, 0);
        EXPECT_EQ(d.item(101), &d.label());
        EXPECT_TRUE(kit::click(dlg, 100));
        EXPECT_EQ(d.calculated, 1);
        EXPECT_TRUE(kit::click(dlg, IdCancel));
    });
    EXPECT_EQ(RunFwtestDialog(nullptr), IdCancel);
    // Framework step first with the wrapper already attached, then the tool's data step with the
    // looks already set.
    EXPECT_EQ(gLog, (std::vector<std::string>{"framework init, attached", "data, coloured"}));
    EXPECT_TRUE(kit::messageBoxes().empty());
    // The stock background brush lives on after the dialog.
    EXPECT_TRUE(stockBrush(StockLtGrayBrush)->isStock());
    EXPECT_EQ(stockBrush(StockLtGrayBrush)->color, rgb(192, 192, 192));
}

TEST_F(Generated, FailingInitDialogDataStillLeavesTheWrappersAttachedAndColoured) {
    Cwm_FwtestDlg::initAnswer = 0;
    kit::onNextModal([](Dialog& dlg) {
        auto& d = static_cast<Cwm_FwtestDlg&>(dlg);
        EXPECT_EQ(d.item(101), &d.label());
        EXPECT_NE(d.label().m_hBrush.get(), nullptr);
        // Calling it again inside the dialog gives the tool's own answer back, and the wrappers
        // stay attached despite the failure.
        EXPECT_EQ(d.OnInitDialog(), 0); // what InitDialogData answers
        dlg.endDialog(5);
    });
    // The run answers the code given to endDialog.
    EXPECT_EQ(RunFwtestDialog(nullptr), 5);
    ASSERT_GE(gLog.size(), 2u);
    EXPECT_EQ(gLog[1], "data, coloured");
}

TEST_F(Generated, LooksAndPicturesOnScreen) {
    kit::onNextModal([](Dialog& dlg) {
        auto& d = static_cast<Cwm_FwtestDlg&>(dlg);
        QImage img = kit::capture(dlg);
        // Reads from the captured image, not the live window, so processing events afterwards does
        // not change what is checked.
        kit::processEvents();
        // The dialog is grey, the input field white, the label's back grey.
        EXPECT_EQ(pixel(img, 345, 200), rgb(192, 192, 192));
        Rect in = d.item(10006)->rect();
        EXPECT_EQ(pixel(img, in.right - 4, in.top + in.height() / 2), rgb(255, 255, 255));
        Rect blue = d.item(102)->rect();
        int bluePixels = 0;
        for (int y = blue.top; y < blue.bottom; ++y)
            for (int x = blue.left; x < blue.right; ++x) {
                Color c = pixel(img, x, y);
                // Counts clearly blue pixels inside label 102, so the exact text rendering does
                // not matter, only that more than five are blue.
                if (blueOf(c) > 150 && redOf(c) < 100 && greenOf(c) < 100) ++bluePixels;
            }
        EXPECT_GT(bluePixels, 5);
        // The parent-paint picture: the button hidden, the bitmap stretched at its place.
        CountingPicture& pic = d.picture();
        EXPECT_FALSE(pic.isVisible());
        // The parent-painted picture keeps its button hidden and the dialog draws the bitmap at
        // its place: red at its top left, blue at its bottom right.
        EXPECT_EQ(pic.m_bHidden, 1);
        Rect p = pic.rect();
        EXPECT_EQ(pixel(img, p.left + 2, p.top + 2), rgb(255, 0, 0));
        EXPECT_EQ(pixel(img, p.right - 2, p.bottom - 2), rgb(0, 0, 255));
        // Every paint reaches it again.
        int paints = pic.paints;
        EXPECT_GE(paints, 1);
        kit::capture(dlg);
        // Each fresh capture repaints and sends the picture another paint-children message.
        EXPECT_GT(pic.paints, paints);
        EXPECT_EQ(pic.m_bHidden, 1);
        // The state picture: a raised 3-D face with the bitmap inside.
        Rect t = d.item(111)->rect();
        // Matches the bevel's frame and first ring: black one pixel in on the top edge, white one
        // pixel further in, then the green image inside.
        EXPECT_EQ(pixel(img, t.left + 1, t.top), rgb(0, 0, 0));
        EXPECT_EQ(pixel(img, t.left + 1, t.top + 1), rgb(255, 255, 255));
        EXPECT_EQ(pixel(img, t.left + 5, t.top + 5), rgb(0, 255, 0));
        // "wmp3dbutton" without a wrapper: the dialog draws a plain face; "WMP3DBUTTONS" is not one.
        Rect plain = d.item(112)->rect();
        EXPECT_EQ(pixel(img, plain.left + 1, plain.top), rgb(0, 0, 0));
        // Item 112 gets a black frame and a grey face with no wrapper; item 113's top edge is not
        // black, so it got no face.
        EXPECT_EQ(pixel(img, plain.left + 5, plain.top + 5), rgb(192, 192, 192));
        Rect other = d.item(113)->rect();
        EXPECT_NE(pixel(img, other.left + 1, other.top), rgb(0, 0, 0));
    });
    RunFwtestDialog(nullptr);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// A parent-paint picture whose bitmap is missing. A missing picture is reported once per name
// for the life of the process, so each dialog takes a name no dialog before it used.
class Cwm_MissingPictureDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
    CountingPicture m_Picture;
    // Holds the name the latest dialog used, so the test can match the message box text.
    static inline std::string name;

protected:
    std::vector<ControlRow> ControlTable() override {
        static int made = 0;
        // Runs for each dialog made, giving every dialog a fresh name because a missing bitmap is
        // reported only once per name.
        name = "NOSUCHPARENTPIC" + std::to_string(++made);
        return {Bind(m_Picture, 110, ParentPicture(name, true, DrawStretched))};
    }
};

TEST_F(Generated, MissingParentPictureIsReportedOnceAfterThePaint) {
    kit::onNextModal([](Dialog& dlg) {
        auto& d = static_cast<Cwm_MissingPictureDlg&>(dlg);
        QImage img = kit::capture(dlg);
        kit::processEvents();
        EXPECT_GE(d.m_Picture.paints, 1);
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot load bitmap  " + Cwm_MissingPictureDlg::name);
        EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(MbIconInformation));
        Rect p = d.m_Picture.rect();
        // The bitmap failed, so the picture's place shows only the grey dialog background.
        EXPECT_EQ(pixel(img, p.left + 2, p.top + 2), rgb(192, 192, 192)); // left undrawn
        kit::capture(dlg);
        kit::capture(dlg);
        kit::processEvents();
        // More paints add no further message boxes for the same name.
        EXPECT_EQ(kit::messageBoxes().size(), 1u);
    });
    EXPECT_EQ((RunModalDialog<Cwm_MissingPictureDlg>("FWTEST", nullptr)), IdCancel);
}

// A modeless window with its show function.
class Cwm_FwsheetBaseDlg : public GeneratedDlg<CSimModelessDlg> {
protected:
    CUserStatic m_Label;
    std::vector<ControlRow> ControlTable() override { return {Bind(m_Label, 201, Label())}; }
};

class Cwm_FwsheetDlg : public Cwm_FwsheetBaseDlg {
public:
    Cwm_FwsheetDlg() { ++alive; }
    ~Cwm_FwsheetDlg() override { --alive; }
    // Returns saves, letting a test make OK fail to save and keep the window open.
    bool UpdateData(bool) override { return saves; }
    // A tool that finds it cannot work closes its window while it is being made.
    int InitDialogData() override {
        // Destroying inside the data step must leave gSheet cleared and the object deleted, as the
        // give-up test checks.
        if (givesUp) destroy();
        return 1;
    }
    static int alive;
    static bool saves;
    static bool givesUp;
};
int Cwm_FwsheetDlg::alive = 0;
bool Cwm_FwsheetDlg::saves = true;
bool Cwm_FwsheetDlg::givesUp = false;

// ShowModelessDialog fills this pointer when it makes the window and the framework clears it when
// the window goes.
Cwm_FwsheetDlg* gSheet = nullptr;
Cwm_FwsheetDlg* ShowSheet(Window* parent, const char* name = "FWSHEET") {
    // A second call while the window exists shows it again and returns the same object rather than
    // making another.
    return ShowModelessDialog(gSheet, name, parent);
}

// The same controls declared without members: the dialog makes their wrappers.
class Cwm_FwstyledDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    std::vector<ControlRow> ControlTable() override {
        // Style rows name ids without members, and the dialog makes wrappers of the kind each
        // control needs with the given look.
        return {Style({10003, 101, 999}, GreyField().withFont(FixedPitchTable())),
                Style({111}, PictureButton("FWGREEN")), Style({112}, GreyField())};
    }
};

TEST_F(Generated, StyledControlsGetWrappersOfTheirKindWithTheirLooks) {
    kit::onNextModal([](Dialog& dlg) {
        auto* table = dynamic_cast<CUserEdit*>(dlg.item(10003));
        auto* label = dynamic_cast<CUserStatic*>(dlg.item(101));
        ASSERT_TRUE(table && label);
        EXPECT_TRUE(table->m_hFont && table->m_hBrush);
        EXPECT_EQ(label->m_crBack, rgb(192, 192, 192));
        auto* picture = dynamic_cast<CUserGraphicButton*>(dlg.item(111));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->m_pszNormal, "FWGREEN");
        EXPECT_NE(dynamic_cast<CUserButton*>(dlg.item(112)), nullptr);
        // Ids not listed in the table get no wrapper.
        EXPECT_EQ(dynamic_cast<CUserEdit*>(dlg.item(10006)), nullptr);  // not in the table
        EXPECT_TRUE(kit::click(dlg, IdCancel));
    });
    EXPECT_EQ(RunModalDialog<Cwm_FwstyledDlg>("FWTEST", nullptr), IdCancel);
}

TEST_F(Generated, ModelessWindowOpenedTwiceExistsOnceAndIsCreatedAnewAfterClosing) {
    Cwm_FwsheetDlg::alive = 0;
    Cwm_FwsheetDlg* first = ShowSheet(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gSheet, first);
    EXPECT_TRUE(first->isVisible());
    first->show(false);
    // Hidden by show(false), it becomes visible again through the same call.
    EXPECT_EQ(ShowSheet(nullptr), first); // shown again, not made again
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Cwm_FwsheetDlg::alive, 1);
    // OK that cannot save keeps it open; Cancel closes it and the object goes.
    Cwm_FwsheetDlg::saves = false;
    // UpdateData answering false keeps the window after OK.
    EXPECT_TRUE(kit::click(*first, IdOk));
    EXPECT_TRUE(first->exists());
    Cwm_FwsheetDlg::saves = true;
    EXPECT_TRUE(kit::click(*first, IdCancel));
    // Processing events lets the deferred deletion run before alive and gSheet are checked.
    kit::processEvents();
    EXPECT_EQ(Cwm_FwsheetDlg::alive, 0);
    EXPECT_EQ(gSheet, nullptr);
    Cwm_FwsheetDlg* second = ShowSheet(nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Cwm_FwsheetDlg::alive, 1);
    EXPECT_TRUE(kit::click(*second, IdOk));  // OK closes too
    kit::processEvents();
    EXPECT_EQ(Cwm_FwsheetDlg::alive, 0);
    EXPECT_EQ(gSheet, nullptr);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(Generated, ModelessWindowThatCannotBeCreatedIsDeletedAndItsPointerCleared) {
    Cwm_FwsheetDlg::alive = 0;
    // On a missing template the framework deletes the object itself and leaves gSheet null.
    EXPECT_EQ(ShowSheet(nullptr, "NOSUCHSHEET"), nullptr);
    EXPECT_EQ(gSheet, nullptr);
    EXPECT_EQ(Cwm_FwsheetDlg::alive, 0);
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot create dialog box  NOSUCHSHEET");
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(MbIconStop));
}

TEST_F(Generated, ModelessWindowThatClosesItselfWhileMadeIsGoneAndItsPointerCleared) {
    Cwm_FwsheetDlg::alive = 0;
    Cwm_FwsheetDlg::givesUp = true;
    EXPECT_EQ(ShowSheet(nullptr), nullptr);
    Cwm_FwsheetDlg::givesUp = false;
    EXPECT_EQ(gSheet, nullptr);
    EXPECT_EQ(Cwm_FwsheetDlg::alive, 0);
    // The window was made, so the framework shows no box; only the tool explains why it closed.
    EXPECT_TRUE(kit::messageBoxes().empty()); // it was made; the tool tells its own reason
    kit::processEvents();
    // The next call makes a fresh window, so the earlier give-up left no stale pointer behind.
    Cwm_FwsheetDlg* again = ShowSheet(nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(gSheet, again);
    again->destroy();
    // Destroying the window also clears the shared pointer.
    EXPECT_EQ(gSheet, nullptr);
}

class Windows : public kit::GuiTest {};

TEST_F(Windows, BackgroundBrushOriginAndOwnership) {
    const int live = liveGdiObjects();
    {
        CSimModalDlg d;
        d.m_hBackBrush = createSolidBrush(rgb(1, 2, 3));
        // Marks the brush as owned, so the dialog object deletes it when it goes, as the later
        // leak check shows.
        d.m_bOwnBackBrush = 1;
        DrawContext dc;
        dc.setBrushOrigin(3, 4);
        EXPECT_EQ(d.OnCtlColor(dc, &d, CtlKind::Dialog), d.m_hBackBrush);
        // With scrolling off the returned brush is selected and the origin is left alone.
        EXPECT_EQ(dc.brushOrigin().x, 3); // scrolling off: the origin stays
        EXPECT_EQ(dc.brushOrigin().y, 4);
        EXPECT_EQ(dc.brush(), d.m_hBackBrush);
        d.m_bScroll = 1;
        d.m_nScrollX = 10;
        d.m_nScrollY = 20;
        d.OnCtlColor(dc, &d, CtlKind::Dialog);
        // With scrolling on the origin is shifted back by the scroll position: 3 - 10 = -7 and 4 -
        // 20 = -16.
        EXPECT_EQ(dc.brushOrigin().x, -7);
        EXPECT_EQ(dc.brushOrigin().y, -16);
        EXPECT_EQ(d.OnHelpHitTest(), 0);
        EXPECT_EQ(d.m_bAutoMenuEnable, 1);
    } // the owned brush goes with the window object
    // The owned brush was freed with the dialog, restoring the live object count.
    EXPECT_EQ(liveGdiObjects(), live);
    CSimModalDlg plain;
    DrawContext dc;
    // No background brush means the dialog answers null and the default colours apply.
    EXPECT_EQ(plain.OnCtlColor(dc, &plain, CtlKind::Dialog), nullptr); // no brush: default colours
}

TEST_F(Windows, BackgroundBitmapInItsModes) {
    CSimModalDlg d;
    d.m_hBackBrush = stockBrush(StockWhiteBrush);
    d.m_pszBackBitmap = "FWBMP";
    ASSERT_TRUE(d.create("FWPANEL", nullptr)); // 175 x 98, the children in the left half
    d.show(true);
    d.m_nBackBitmapMode = DrawStretched;
    QImage img = kit::capture(d);
    // Stretched over the whole 175 x 98 client, the bitmap's blue half reaches the right edge top
    // to bottom.
    EXPECT_EQ(pixel(img, 170, 2), rgb(0, 0, 255));
    EXPECT_EQ(pixel(img, 170, 95), rgb(0, 0, 255));
    d.m_nBackBitmapMode = DrawCentred;
    d.invalidate();
    img = kit::capture(d);
    EXPECT_EQ(pixel(img, 170, 2), rgb(192, 192, 192));
    // Centred, the 20 x 10 bitmap starts at (77, 44), so its last column 19 at x 96 is blue, and
    // the far edge is grey.
    EXPECT_EQ(pixel(img, (175 - 20) / 2 + 19, (98 - 10) / 2), rgb(0, 0, 255));
    // Unscaled, it moves with the scroll position.
    d.m_nBackBitmapMode = DrawUnscaled;
    d.m_nScrollX = 5;
    d.invalidate();
    img = kit::capture(d);
    // At scroll x 5 the screen's column 4 shows bitmap column 9, and column 15 shows column 20,
    // past the bitmap's width, so the white brush shows.
    EXPECT_EQ(pixel(img, 4, 2), rgb(255, 0, 0)); // bitmap column 9, the last red one
    EXPECT_EQ(pixel(img, 5, 2), rgb(0, 0, 255));
    EXPECT_EQ(pixel(img, 14, 2), rgb(0, 0, 255));
    EXPECT_EQ(pixel(img, 15, 2), rgb(255, 255, 255)); // beyond the bitmap: the brush
    EXPECT_TRUE(kit::messageBoxes().empty());
    d.destroy();
}

// A framework window that notes what it hears under the framework's names.
class ListeningDlg : public CSimModalDlg {
public:
    std::vector<std::string> heard;
    void OnActivate(bool active) override { heard.push_back(active ? "active" : "inactive"); }
    void OnLButtonDown(unsigned, Point at) override { note("down", at); }
    void OnLButtonUp(unsigned, Point at) override { note("up", at); }
    // The left-button flag turns a mouse move into a drag.
    void OnMouseMove(unsigned flags, Point at) override { note(flags & MouseLeft ? "drag" : "move", at); }
    void OnRButtonDown(unsigned, Point at) override { note("right down", at); }
    void OnDestroy() override { heard.push_back("destroy"); }
    void PostNcDestroy() override { heard.push_back("gone"); }

private:
    void note(const char* what, Point at) {
        heard.push_back(std::string(what) + " " + std::to_string(at.x) + "," + std::to_string(at.y));
    }
};

TEST_F(Windows, ToolsHearThePlatformsNotificationsUnderTheFrameworksNames) {
    ListeningDlg d;
    ASSERT_TRUE(d.create("FWSCROLL", nullptr));
    kit::activate(d);
    kit::mouseClick(d, 30, 40);
    kit::mouseDrag(d, 10, 20, 12, 22);
    kit::mouseClick(d, 5, 6, true);
    kit::deactivate(d);
    d.destroy();
    // The desktop may report an activation more than once; the mouse comes in its order.
    std::vector<std::string> mouse;
    // Activation lines are dropped first because the desktop may repeat them; the mouse, destroy
    // and gone entries must then match in order.
    for (const std::string& h : d.heard)
        if (h != "active" && h != "inactive") mouse.push_back(h);
    EXPECT_EQ(mouse, (std::vector<std::string>{"down 30,40", "up 30,40", "down 10,20", "drag 12,22", "up 12,22",
                                               "right down 5,6", "destroy", "gone"}));
    ASSERT_FALSE(d.heard.empty());
    EXPECT_EQ(d.heard.front(), "active");
    EXPECT_NE(std::find(d.heard.begin(), d.heard.end(), "inactive"), d.heard.end());
    EXPECT_EQ(d.heard.back(), "gone");
}

TEST_F(Windows, ScrollingFrameworkWindowFollowsItsScrollBar) {
    CSimModalDlg d;
    ASSERT_TRUE(d.create("FWSCROLL", nullptr));
    Window* bar = d.item(403);
    // Calling through the Window reference reaches the platform's scroll handler, which the
    // framework routes into its own scrolling.
    Window& platformSide = d; // the platform reports the bar's moves through its handler
    const int lowTop = d.item(402)->rect().top;
    // The position stays put until m_bScroll is set.
    platformSide.onScroll(bar, ScrollBottom, 0); // scrolling off: nothing
    EXPECT_EQ(d.item(402)->rect().top, lowTop);
    d.m_bScroll = 1;
    d.m_nVLineStep = 8; // 13 pixels
    platformSide.onScroll(bar, ScrollLineDown, 0);
    EXPECT_EQ(d.m_nScrollY, 13);
    EXPECT_EQ(d.m_nScrollX, 0);
    // Each child moves up by the new scroll position.
    EXPECT_EQ(d.item(402)->rect().top, lowTop - 13);
    d.destroy();
}

TEST_F(Windows, GrowToFitMakesTheClientAreaTheChildrenExtent) {
    CSimModalDlg d;
    ASSERT_TRUE(d.create("FWSCROLL", nullptr));
    Point e = GetChildrenExtent(d);
    EXPECT_EQ(RequestGrowToFit(d, 5, 7), 1);
    // The client area becomes the children's extent plus the given margins on each axis.
    EXPECT_EQ(d.clientRect().width(), e.x + 5);
    EXPECT_EQ(d.clientRect().height(), e.y + 7);
    // A second request with no margins leaves the client as it was, because the children already
    // fit.
    EXPECT_EQ(RequestGrowToFit(d, 0, 0), 1); // fits already: unchanged
    EXPECT_EQ(d.clientRect().width(), e.x + 5);
    // An unknown private code answers 0.
    EXPECT_EQ(d.send(BLDPrivateMessage(), 9, 0), 0); // codes a dialog does not know
    d.destroy();
}

// The main frame keeps its stored windows in FrameSlots.
class TestFrame : public FrameWindow {
public:
    FrameSlots frameSlots;
    // Only the private message reaches the slots; every other message answers 0.
    std::intptr_t onMessage(unsigned m, std::uintptr_t code, std::intptr_t param) override {
        return m == BLDPrivateMessage() ? frameSlots.Answer(unsigned(code), param) : 0;
    }
};

class Cwm_FwpanelClientBaseDlg : public GeneratedDlg<CSimClientDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserStatic m_Title;
    CUserGraphicButton m_Logo;
    std::vector<ControlRow> ControlTable() override {
        return {Bind(m_Title, 301, Label()), Bind(m_Logo, 302, ButtonImage("FWBMP", true, DrawStretched))};
    }
};

class Cwm_FwpanelClientDlg : public Cwm_FwpanelClientBaseDlg {
public:
    explicit Cwm_FwpanelClientDlg(const char* name) : Cwm_FwpanelClientBaseDlg(name) { ++alive; }
    ~Cwm_FwpanelClientDlg() override { --alive; }
    int InitDialogData() override {
        // Records whether the wrapper for 301 was already attached when the tool's data step ran.
        initialised = item(301) == &m_Title;
        return 1;
    }
    bool initialised = false;
    static int alive;
};
int Cwm_FwpanelClientDlg::alive = 0;

TEST_F(Windows, ClientViewInTheFrameAndItsSlot) {
    Cwm_FwpanelClientDlg::alive = 0;
    TestFrame frame;
    ASSERT_TRUE(frame.create("VORNAT", "FWMENU"));
    auto* first = new Cwm_FwpanelClientDlg("FWPANEL");
    // Without a frame nothing is made and 0 comes back.
    EXPECT_EQ(first->CreateInFrame(nullptr), 0);
    ASSERT_NE(first->CreateInFrame(&frame), 0);
    EXPECT_TRUE(first->initialised);
    EXPECT_EQ(frame.client(), first);
    EXPECT_EQ(frame.frameSlots.Get(SlotClientView), first);
    EXPECT_EQ(first->clientRect().width(), dluToPixelsX(100));
    // The frame's client width grows to fit the panel, dluToPixelsX(100) wide.
    EXPECT_EQ(frame.widget() ? frame.clientRect().width() : 0, dluToPixelsX(100)); // the frame fits the panel
    // A second view replaces the first, which deletes itself.
    auto* second = new Cwm_FwpanelClientDlg("FWPANEL");
    // Any window inside the frame is enough to find it; the replaced view deletes itself, leaving
    // one alive.
    ASSERT_NE(second->CreateInFrame(first), 0); // any window inside the frame finds it
    EXPECT_EQ(Cwm_FwpanelClientDlg::alive, 1);
    EXPECT_EQ(frame.frameSlots.Get(SlotClientView), second);
    // The logo draws its own picture, stretched over the button.
    QImage img = kit::capture(*second);
    Rect logo = second->item(302)->rect();
    // The logo draws its own stretched picture: red at its lower left, blue at its upper right.
    EXPECT_EQ(pixel(img, logo.left + 1, logo.bottom - 2), rgb(255, 0, 0));
    EXPECT_EQ(pixel(img, logo.right - 2, logo.top + 1), rgb(0, 0, 255));
    // Keys that are not slot keys store and answer nothing.
    FrameSlot odd{second, 0x1234};
    // A key that is not a slot key is neither stored nor answered.
    EXPECT_EQ(frame.send(BLDPrivateMessage(), BldSetFrameSlot, reinterpret_cast<std::intptr_t>(&odd)), 0);
    EXPECT_EQ(frame.send(BLDPrivateMessage(), BldGetFrameSlot, 0x1234), 0);
    // Destroying the panel empties slot 0.
    second->destroy();
    EXPECT_EQ(Cwm_FwpanelClientDlg::alive, 0);
    // Destroying the panel deletes it and clears the client-view slot.
    EXPECT_EQ(frame.send(BLDPrivateMessage(), BldGetFrameSlot, SlotClientView), 0);
    // A missing template: nothing made, the caller keeps the object.
    auto* missing = new Cwm_FwpanelClientDlg("NOSUCHPANEL");
    EXPECT_EQ(missing->CreateInFrame(&frame), 0);
    // A failed creation leaves the object with the caller, who must delete it.
    delete missing;
    frame.destroy();
}

class Cwm_FwbarDlg : public GeneratedDlg<CSimToolbar> {
public:
    Cwm_FwbarDlg() { ++alive; }
    ~Cwm_FwbarDlg() override { --alive; }
    static int alive;

protected:
    CUserStatic m_Label;
    std::vector<ControlRow> ControlTable() override { return {Bind(m_Label, 201, Label())}; }
};
int Cwm_FwbarDlg::alive = 0;

TEST_F(Windows, ToolbarDockedInTheFrameAndItsSlot) {
    Cwm_FwbarDlg::alive = 0;
    TestFrame frame;
    ASSERT_TRUE(frame.create("VORNAT", "FWMENU"));
    auto* panel = new Cwm_FwpanelClientDlg("FWPANEL");
    ASSERT_NE(panel->CreateInFrame(&frame), 0);
    frame.show(true);
    kit::processEvents();
    const int width = frame.widget()->width();
    auto* bar = new Cwm_FwbarDlg;
    // 0x1234 is no dock key, so no bar is made.
    EXPECT_EQ(bar->CreateInFrame(&frame, "FWSHEET", 0x1234, 0xE800), 0); // no such dock key
    // Passing the panel, a window inside the frame, also finds the frame; the bar docks under
    // SlotBarLeft with id 0xE800.
    ASSERT_NE(bar->CreateInFrame(panel, "FWSHEET", SlotBarLeft, 0xE800), 0);
    kit::processEvents();
    EXPECT_EQ(bar->m_nDockKey, SlotBarLeft);
    EXPECT_EQ(bar->id(), 0xE800);
    EXPECT_EQ(bar->m_nHelpId, 1); // the generated initialisation ran
    EXPECT_EQ(frame.frameSlots.Get(SlotBarLeft), bar);
    EXPECT_EQ(frame.frameSlots.Get(SlotClientView), panel);
    // Docking on the left widens the frame by the bar's client width.
    EXPECT_EQ(frame.widget()->width(), width + bar->clientRect().width());
    DockEdge edge = DockEdge::Top;
    EXPECT_TRUE(frame.barEdge(*bar, edge));
    EXPECT_EQ(edge, DockEdge::Left);
    // A second bar under the same key replaces the first, which deletes itself.
    auto* second = new Cwm_FwbarDlg;
    ASSERT_NE(second->CreateInFrame(&frame, "FWSHEET", SlotBarLeft, 0xE800), 0);
    kit::processEvents();
    // The second bar under the same key replaces the first, which deletes itself.
    EXPECT_EQ(Cwm_FwbarDlg::alive, 1);
    EXPECT_EQ(frame.frameSlots.Get(SlotBarLeft), second);
    EXPECT_EQ(frame.widget()->width(), width + second->clientRect().width());
    second->destroy();
    kit::processEvents();
    EXPECT_EQ(Cwm_FwbarDlg::alive, 0);
    EXPECT_EQ(frame.frameSlots.Get(SlotBarLeft), nullptr);
    // Destroying the bar empties its slot and the frame returns to its earlier width.
    EXPECT_EQ(frame.widget()->width(), width);
    frame.destroy();
}

} // namespace
