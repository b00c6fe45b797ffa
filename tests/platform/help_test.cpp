// The help window over a small manual of its own: pages and links, Back, Forward and Contents,
// finding text, one window raised again, the size kept between runs, and a window that stays
// usable beside a running modal dialog.
#include "kit/kit.h"

#include "core/files/files.h"
#include "platform/dialog.h"
#include "platform/help.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWindow>

#include <filesystem>

#include <fstream>
#include <string>
#include <vector>

namespace {

class HelpWindow : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        std::filesystem::create_directories("manual");
        page("index.html", "Innhold", "<p><a href=\"one.html\">One</a> <a href=\"two.html#end\">Two</a></p>");
        page("one.html", "One", "<p>Sodium chloride dissolves. Sodium burns.</p>");
        page("two.html", "Two", "<p>Water.</p><p id=\"end\">End</p>");
    }
    static void page(const std::string& name, const std::string& title, const std::string& body) {
        std::ofstream("manual/" + name) << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>" << title
                                        << "</title></head><body>" << body << "</body></html>\n";
    }
    static plat::HelpRequest request(const std::string& page) {
        plat::HelpRequest r;
        r.page = "manual/" + page;
        r.contents = "manual/index.html";
        r.sizeFile = "dats\\helpwin.dat";
        return r;
    }
    static std::string shownName() {
        std::string p = plat::helpPage();
        return p.substr(p.find_last_of('/') + 1);
    }
    static QTextBrowser* browser() { return plat::helpWindow()->findChild<QTextBrowser*>("page"); }
    static QPushButton* button(const char* name) { return plat::helpWindow()->findChild<QPushButton*>(name); }
    static QLineEdit* findField() { return plat::helpWindow()->findChild<QLineEdit*>("find"); }
};

TEST_F(HelpWindow, ShowsThePageWithLinksBackForwardAndContents) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QWidget* w = plat::helpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shownName(), "one.html");
    EXPECT_EQ(w->windowTitle().toStdString(), "VORNAT - Help - One");
    EXPECT_FALSE(button("back")->isEnabled());

    QTest::mouseClick(button("contents"), Qt::LeftButton);
    EXPECT_EQ(shownName(), "index.html");
    // A link with a place in the page.
    emit browser()->anchorClicked(QUrl("two.html#end"));
    EXPECT_EQ(shownName(), "two.html");
    ASSERT_TRUE(button("back")->isEnabled());
    QTest::mouseClick(button("back"), Qt::LeftButton);
    EXPECT_EQ(shownName(), "index.html");
    QTest::mouseClick(button("back"), Qt::LeftButton);
    EXPECT_EQ(shownName(), "one.html");
    ASSERT_TRUE(button("forward")->isEnabled());
    QTest::mouseClick(button("forward"), Qt::LeftButton);
    EXPECT_EQ(shownName(), "index.html");
    // An address outside the manual goes nowhere.
    emit browser()->anchorClicked(QUrl("https://example.org/"));
    EXPECT_EQ(shownName(), "index.html");
}

TEST_F(HelpWindow, FindsTextInThePageRoundItsEnd) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QLineEdit* find = findField();
    QTest::keyClicks(find, "sodium");
    QTextCursor first = browser()->textCursor();
    EXPECT_EQ(first.selectedText().toStdString(), "Sodium");
    QTest::keyClick(find, Qt::Key_Return);
    QTextCursor second = browser()->textCursor();
    EXPECT_GT(second.selectionStart(), first.selectionStart());
    // Past the last one the search starts at the top again.
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(browser()->textCursor().selectionStart(), first.selectionStart());
    QTest::mouseClick(button("previous"), Qt::LeftButton);
    EXPECT_EQ(browser()->textCursor().selectionStart(), second.selectionStart());
    // Text that is not there marks the field.
    find->clear();
    QTest::keyClicks(find, "potassium");
    EXPECT_NE(find->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(browser()->textCursor().hasSelection() &&
                 browser()->textCursor().selectedText().toStdString() == "potassium");
}

TEST_F(HelpWindow, OneWindowRaisedAgainWithTheNewPage) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QWidget* first = plat::helpWindow();
    first->hide();
    plat::HelpRequest again = request("two.html");
    again.texts.title = "Hjelp";
    ASSERT_TRUE(plat::showHelp(again));
    EXPECT_EQ(plat::helpWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(shownName(), "two.html");
    EXPECT_EQ(first->windowTitle().toStdString(), "VORNAT - Hjelp - Two");
    // A page that is not there shows nothing and leaves the window as it was.
    EXPECT_FALSE(plat::showHelp(request("three.html")));
    EXPECT_EQ(shownName(), "two.html");
}

TEST_F(HelpWindow, KeepsItsSizeBetweenRuns) {
    std::filesystem::create_directory("dats");
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    plat::helpWindow()->resize(720, 480);
    plat::closeHelp();
    EXPECT_EQ(plat::helpWindow(), nullptr);
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines("dats\\helpwin.dat", lines), FileOk);
    EXPECT_EQ(lines, std::vector<std::string>{"720 480"});
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    EXPECT_EQ(plat::helpWindow()->size(), QSize(720, 480));
    plat::closeHelp();
    // A damaged file gives the ordinary size.
    WriteTextLines("dats\\helpwin.dat", {"wide tall"});
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    EXPECT_EQ(plat::helpWindow()->size(), QSize(680, 600));
}

// Records whether Qt blocks a window (a modal window elsewhere) or frees it.
class BlockWatch : public QObject {
public:
    bool blocked = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowBlocked) blocked = true;
        if (e->type() == QEvent::WindowUnblocked) blocked = false;
        return false;
    }
};

TEST_F(HelpWindow, StaysUsableBesideAModalDialog) {
    // Opened first from no dialog, the window is blocked once a modal dialog runs; asked for from
    // that dialog it becomes one of the dialog's windows and is usable beside it.
    ASSERT_TRUE(plat::showHelp(request("index.html")));
    BlockWatch watch;
    plat::helpWindow()->installEventFilter(&watch);
    plat::Dialog dialog("PTEST", nullptr);
    bool blockedBefore = false, blockedAfter = true;
    kit::onNextModal([&](plat::Dialog& d) {
        kit::processEvents();
        blockedBefore = watch.blocked;
        ASSERT_TRUE(plat::showHelp(request("one.html")));
        kit::processEvents();
        blockedAfter = watch.blocked;
        EXPECT_EQ(plat::helpWindow()->windowHandle()->transientParent(), d.widget()->windowHandle());
        d.endDialog(plat::IdOk);
    });
    ASSERT_EQ(dialog.doModal(), plat::IdOk);
    EXPECT_TRUE(blockedBefore);
    EXPECT_FALSE(blockedAfter);
    kit::processEvents();
    ASSERT_TRUE(plat::showHelp(request("two.html")));
    EXPECT_EQ(plat::helpWindow()->windowHandle()->transientParent(), nullptr);
    plat::helpWindow()->removeEventFilter(&watch);
}

}  // namespace
