// The help window over a small manual of its own: pages and links, Back, Forward and Contents,
// finding text in the page and in the other pages, one window raised again, the size kept
// between runs, a window that stays usable beside a running modal dialog and where the user put
// it, sections, zoom and pictures fitted to the view.
#include "kit/kit.h"

#include "core/files/files.h"
#include "platform/help/help.h"
#include "platform/qtext.h"
#include "platform/windows/dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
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
        page("sea.html", "Sea", "<p>Sea water holds sodium.</p>");
    }
    static void page(const std::string& name, const std::string& title, const std::string& body) {
        std::ofstream("manual/" + name) << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>" << title
                                        << "</title><link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>"
                                        << "</head><body>" << body << "</body></html>\n";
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
    static QListWidget* otherPages() { return plat::helpWindow()->findChild<QListWidget*>("otherPages"); }
};

TEST_F(HelpWindow, ShowsThePageWithLinksBackForwardAndContents) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QWidget* w = plat::helpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shownName(), "one.html");
    EXPECT_EQ(w->windowTitle().toStdString(), "VORNAT - Manual - One");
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

TEST_F(HelpWindow, TheFindFieldIsNamedAndAltWithALetterTypesNothingInIt) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QLineEdit* find = findField();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find)->text(QAccessible::Name).toStdString(), "Find:");
    EXPECT_EQ(otherPages()->accessibleName().toStdString(), "Also in:");
    QTest::keyClicks(find, "sod");
    QTest::keyClick(find, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(find->text().toStdString(), "sod");
}

TEST_F(HelpWindow, OneWindowRaisedAgainWithTheNewPage) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QWidget* first = plat::helpWindow();
    first->hide();
    plat::HelpRequest again = request("two.html");
    again.texts.title = "Håndbok";
    ASSERT_TRUE(plat::showHelp(again));
    EXPECT_EQ(plat::helpWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(shownName(), "two.html");
    EXPECT_EQ(plat::fromQt(first->windowTitle()), "VORNAT - Håndbok - Two");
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

TEST_F(HelpWindow, FindListsTheOtherPagesThatHoldTheWords) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QTest::keyClicks(findField(), "water");
    // Not on this page: the field says so, and the pages that have it are listed.
    ASSERT_TRUE(otherPages()->isVisible());
    std::vector<std::string> listed;
    for (int i = 0; i < otherPages()->count(); ++i) listed.push_back(otherPages()->item(i)->text().toStdString());
    EXPECT_EQ(listed, (std::vector<std::string>{"Sea", "Two"}));
    // An entry opens its page at the first hit.
    QListWidgetItem* sea = otherPages()->item(0);
    QTest::mouseClick(otherPages()->viewport(), Qt::LeftButton, {}, otherPages()->visualItemRect(sea).center());
    EXPECT_EQ(shownName(), "sea.html");
    EXPECT_EQ(browser()->textCursor().selectedText().toStdString(), "water");
    // The page shown is not listed; words found nowhere else list nothing.
    findField()->clear();
    QTest::keyClicks(findField(), "holds");
    EXPECT_EQ(otherPages()->count(), 0);
    EXPECT_FALSE(otherPages()->isVisible());
    findField()->clear();
    QTest::keyClicks(findField(), "sodium");
    ASSERT_EQ(otherPages()->count(), 1);
    EXPECT_EQ(otherPages()->item(0)->text().toStdString(), "One");
}

// The list of other pages is made for the page shown after every way of getting there: the page
// just left is listed again, the one shown is not.
TEST_F(HelpWindow, TheOtherPagesFollowEveryNewPage) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    QTest::keyClicks(findField(), "water");
    const auto listed = [] {
        std::vector<std::string> names;
        for (int i = 0; i < otherPages()->count(); ++i) names.push_back(otherPages()->item(i)->text().toStdString());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(listed(), (Names{"Sea", "Two"}));
    // a click in the list itself
    QListWidgetItem* sea = otherPages()->item(0);
    QTest::mouseClick(otherPages()->viewport(), Qt::LeftButton, {}, otherPages()->visualItemRect(sea).center());
    EXPECT_EQ(shownName(), "sea.html");
    EXPECT_EQ(listed(), Names{"Two"});
    // F1 in another window
    ASSERT_TRUE(plat::showHelp(request("two.html")));
    EXPECT_EQ(listed(), Names{"Sea"});
    // Contents, then a link
    QTest::mouseClick(button("contents"), Qt::LeftButton);
    EXPECT_EQ(shownName(), "index.html");
    EXPECT_EQ(listed(), (Names{"Sea", "Two"}));
    emit browser()->anchorClicked(QUrl("two.html#end"));
    EXPECT_EQ(listed(), Names{"Sea"});
    // Back and Forward
    QTest::mouseClick(button("back"), Qt::LeftButton);
    EXPECT_EQ(listed(), (Names{"Sea", "Two"}));
    QTest::mouseClick(button("forward"), Qt::LeftButton);
    EXPECT_EQ(listed(), Names{"Sea"});
}

TEST_F(HelpWindow, AScreenReaderKnowsTheWindowThePageAndTheLinkTheKeysReach) {
    page("links.html", "Links", "<p>Read <a href=\"one.html\">the first page</a> or <a href=\"two.html\">Two</a>.</p>");
    ASSERT_TRUE(plat::showHelp(request("links.html")));
    kit::processEvents();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(plat::helpWindow());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(plat::fromQt(window->text(QAccessible::Name)), "VORNAT - Manual - Links");
    QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(browser());
    EXPECT_EQ(doc->role(), QAccessible::Document);
    EXPECT_EQ(plat::fromQt(doc->text(QAccessible::Name)), "Links");
    ASSERT_EQ(doc->childCount(), 2);
    EXPECT_EQ(doc->child(1)->role(), QAccessible::Link);
    EXPECT_EQ(plat::fromQt(doc->child(1)->text(QAccessible::Name)), "Two");

    // Tab from link to link: each is the focus a screen reader follows, told by its text.
    kit::processEventsUntil([] { return plat::helpWindow()->isActiveWindow(); }, 5);
    browser()->setFocus();
    kit::processEvents();
    QTest::keyClick(browser(), Qt::Key_Tab);
    const kit::Told* focus = kit::lastTold(QAccessible::Focus);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->role, QAccessible::Link);
    EXPECT_EQ(focus->name, "the first page");
    QTest::keyClick(browser(), Qt::Key_Tab);
    EXPECT_EQ(kit::lastTold(QAccessible::Focus)->name, "Two");
    EXPECT_TRUE(doc->child(1)->state().focused);
    EXPECT_FALSE(doc->child(0)->state().focused);
    // Enter opens it: the new page's title is told, by the window's name and the page's focus.
    const size_t before = kit::told().size();
    QTest::keyClick(browser(), Qt::Key_Return);
    kit::processEvents();
    EXPECT_EQ(shownName(), "two.html");
    std::vector<std::string> renamed;
    for (size_t i = before; i < kit::told().size(); ++i)
        if (kit::told()[i].type == QAccessible::NameChanged) renamed.push_back(kit::told()[i].name);
    EXPECT_EQ(renamed, (std::vector<std::string>{"VORNAT - Manual - Two", "Two"}));
    ASSERT_NE(kit::lastTold(QAccessible::Focus), nullptr);
    EXPECT_EQ(kit::lastTold(QAccessible::Focus)->role, QAccessible::Document);
    EXPECT_EQ(kit::lastTold(QAccessible::Focus)->name, "Two");
    EXPECT_EQ(doc->childCount(), 0);
    // A page reached by a button of the window: its title is told.
    QApplication::setActiveWindow(plat::helpWindow());
    QTest::mouseClick(button("contents"), Qt::LeftButton);
    const kit::Told* shown = kit::lastTold(QAccessible::ObjectShow);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->role, QAccessible::Notification);
    EXPECT_EQ(shown->name, "Innhold");
}

// The arrow keys move a caret through the page, line by line, as a screen reader follows it. A
// link Tab reached reads on through the page from its start (a say-all from it reads on), and its
// mark is no selection of the user's; an arrow leaves the link, and the page is the focus again.
TEST_F(HelpWindow, TheArrowsMoveACaretThroughThePageAndReadingGoesOnFromALink) {
    page("lines.html", "Lines",
         "<p>First line.</p><p>Read <a href=\"one.html\">the first page</a> next.</p><p>Last.</p>");
    ASSERT_TRUE(plat::showHelp(request("lines.html")));
    ASSERT_TRUE(kit::waitUntilActive(plat::helpWindow()));
    QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(browser());
    QAccessibleTextInterface* text = doc->textInterface();
    ASSERT_NE(text, nullptr);
    const auto lineAtCaret = [&] {
        int start = 0, end = 0;
        return plat::fromQt(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed());
    };
    browser()->setFocus();
    kit::processEvents();
    QTest::keyClick(browser(), Qt::Key_Tab);
    EXPECT_EQ(kit::lastTold(QAccessible::Focus)->name, "the first page");
    QAccessibleTextInterface* link = doc->child(0)->textInterface();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->cursorPosition(), 0);
    int start = 0, end = 0;
    EXPECT_EQ(plat::fromQt(link->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed()),
              "the first page next.");
    EXPECT_EQ(plat::fromQt(link->textAfterOffset(0, QAccessible::LineBoundary, &start, &end).trimmed()), "Last.");
    EXPECT_EQ(text->selectionCount(), 0);
    QTest::keyClick(browser(), Qt::Key_Down);
    EXPECT_EQ(lineAtCaret(), "Last.");
    EXPECT_FALSE(doc->child(0)->state().focused);
    EXPECT_EQ(kit::lastTold(QAccessible::Focus)->role, QAccessible::Document);
    QTest::keyClick(browser(), Qt::Key_Up);
    QTest::keyClick(browser(), Qt::Key_Up);
    EXPECT_EQ(lineAtCaret(), "First line.");
}

TEST_F(HelpWindow, WhatFindFindsIsToldWithTheSentenceItIsIn) {
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    findField()->setFocus();
    QTest::keyClicks(findField(), "sodium");
    // Typing finds as it goes and says nothing; Enter, Next and Previous tell the hit, as a
    // notification shown (the keys stay in the field).
    const auto told = [] {
        std::vector<std::string> texts;
        for (const kit::Told& t : kit::told())
            if (t.type == QAccessible::ObjectShow && t.role == QAccessible::Notification) texts.push_back(t.name);
        return texts;
    };
    EXPECT_EQ(told(), std::vector<std::string>{});
    QTest::keyClick(findField(), Qt::Key_Return);
    EXPECT_EQ(told(), std::vector<std::string>{"2 of 2: Sodium burns."});
    QTest::keyClick(findField(), Qt::Key_Return);
    EXPECT_EQ(told().back(), "1 of 2: Sodium chloride dissolves.");
    EXPECT_EQ(plat::helpWindow()->focusWidget(), findField());
    findField()->clear();
    QTest::keyClicks(findField(), "potassium");
    QTest::keyClick(findField(), Qt::Key_Return);
    EXPECT_EQ(told().back(), "Not found on this page");
}

TEST_F(HelpWindow, ThePageReadsWholeByEveryBoundaryAtEveryOffset) {
    page("read.html", "Read", "<p>First sentence here. Second one.</p><p>Last.</p>");
    ASSERT_TRUE(plat::showHelp(request("read.html")));
    kit::processEvents();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(browser())->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = text->characterCount();
    EXPECT_EQ(text->text(0, length), browser()->toPlainText());
    EXPECT_TRUE(text->text(0, length).startsWith("First sentence here. Second one.\nLast."));
    int start = -1, end = -1;
    EXPECT_EQ(plat::fromQt(text->textAtOffset(3, QAccessible::SentenceBoundary, &start, &end)),
              "First sentence here. ");
    EXPECT_EQ(plat::fromQt(text->textAfterOffset(3, QAccessible::SentenceBoundary, &start, &end)), "Second one.\n");
    EXPECT_EQ(plat::fromQt(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end)), "First ");
    EXPECT_EQ(text->textAtOffset(length, QAccessible::ParagraphBoundary, &start, &end).trimmed().toStdString(),
              "Last.");
    // Every boundary at the edges and past the end: an answer within the text, at once.
    for (QAccessible::TextBoundaryType type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
        for (int offset : {0, length - 1, length, length + 1, -1, -2}) {
            for (auto ask : {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                             &QAccessibleTextInterface::textAfterOffset}) {
                start = end = -5;
                (text->*ask)(offset, type, &start, &end);
                EXPECT_TRUE(start >= 0 && start <= end && end <= length) << type << " " << offset;
            }
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, length);
        }
}

TEST_F(HelpWindow, ThePageShownAlreadyIsNotReadAgain) {
    std::string body;
    for (int i = 0; i < 80; ++i) body += "<p>Line " + std::to_string(i) + "</p>";
    page("long.html", "Long", body + "<h2 id=\"far\">Far section</h2>" + body);
    ASSERT_TRUE(plat::showHelp(request("long.html")));
    kit::processEvents();
    // A mark in the document as shown: a page read again would not have it.
    QTextCursor mark(browser()->document());
    mark.movePosition(QTextCursor::End);
    mark.insertText("MARK");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(plat::showHelp(request("long.html")));
    plat::HelpRequest atSection = request("long.html");
    atSection.section = "far";
    ASSERT_TRUE(plat::showHelp(atSection));
    kit::processEvents();
    EXPECT_TRUE(browser()->toPlainText().endsWith("MARK"));
    EXPECT_GT(browser()->verticalScrollBar()->value(), 0);  // the other section only scrolled to
    // Another page is read.
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    EXPECT_FALSE(browser()->toPlainText().contains("MARK"));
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

TEST_F(HelpWindow, UsableBesideAModalToolAndLeftWhereTheUserPutIt) {
    // The help window opened first; then a tool runs modally over its owner window.
    plat::Dialog owner("PTEST", nullptr);
    ASSERT_TRUE(owner.create("PTEST", nullptr));
    owner.widget()->show();
    ASSERT_TRUE(plat::showHelp(request("one.html")));
    kit::processEvents();
    const QPoint putHere = plat::helpWindow()->pos() + QPoint(37, 23);
    plat::helpWindow()->move(putHere);
    BlockWatch helpWatch, ownerWatch;
    plat::helpWindow()->installEventFilter(&helpWatch);
    owner.widget()->installEventFilter(&ownerWatch);
    plat::Dialog tool("PTEST", &owner);
    bool ran = false;
    kit::onNextModal([&](plat::Dialog& d) {
        kit::processEvents();
        ran = true;
        EXPECT_TRUE(ownerWatch.blocked);
        EXPECT_FALSE(helpWatch.blocked);
        // A click in the help window works while the tool is open (through the window system,
        // which drops the clicks of a blocked window).
        QWidget* help = plat::helpWindow();
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                          button("contents")->mapTo(help, button("contents")->rect().center()));
        EXPECT_EQ(shownName(), "index.html");
        // F1 in the tool shows its page in the same place.
        plat::HelpRequest again = request("two.html");
        again.owner = &d;
        ASSERT_TRUE(plat::showHelp(again));
        kit::processEvents();
        EXPECT_EQ(shownName(), "two.html");
        EXPECT_EQ(plat::helpWindow()->pos(), putHere);
        d.endDialog(plat::IdOk);
    });
    ASSERT_EQ(tool.doModal(), plat::IdOk);
    EXPECT_TRUE(ran);
    plat::helpWindow()->removeEventFilter(&helpWatch);
    owner.widget()->removeEventFilter(&ownerWatch);
    owner.destroy();
}

TEST_F(HelpWindow, OpensOverTheWindowThatAskedWithItsIcon) {
    // A size that fits the screen beside the owner.
    std::filesystem::create_directory("dats");
    WriteTextLines("dats\\helpwin.dat", {"400 320"});
    plat::Dialog owner("PTEST", nullptr);
    ASSERT_TRUE(owner.create("PTEST", nullptr));
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::red);
    owner.widget()->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    owner.widget()->move(screen.center() + QPoint(30, 20) - owner.widget()->rect().center());
    owner.widget()->show();
    kit::processEvents();
    plat::HelpRequest r = request("one.html");
    r.owner = &owner;
    ASSERT_TRUE(plat::showHelp(r));
    kit::processEvents();
    QWidget* help = plat::helpWindow();
    EXPECT_FALSE(help->windowIcon().isNull());
    if (kit::onWayland()) GTEST_SKIP() << "a Wayland compositor tells no window its place";
    const QPoint centre = owner.widget()->frameGeometry().center();
    EXPECT_LE((help->frameGeometry().center() - centre).manhattanLength(), 2)
        << help->frameGeometry().center().x() << "," << help->frameGeometry().center().y();
    owner.destroy();
}

TEST_F(HelpWindow, ShowsTheSectionAskedFor) {
    std::string body;
    for (int i = 0; i < 80; ++i) body += "<p>Line " + std::to_string(i) + "</p>";
    page("long.html", "Long", body + "<h2 id=\"far\">Far section</h2>" + body);
    plat::HelpRequest r = request("long.html");
    r.section = "far";
    ASSERT_TRUE(plat::showHelp(r));
    kit::processEvents();
    QScrollBar* bar = browser()->verticalScrollBar();
    const auto topLine = [] {
        QTextCursor c = browser()->cursorForPosition(QPoint(4, 4));
        return c.block().text().toStdString();
    };
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(topLine(), "Far section");
    EXPECT_EQ(plat::helpSection(), "far");
    // The same page without a section: its top; with it again: the section.
    ASSERT_TRUE(plat::showHelp(request("long.html")));
    kit::processEvents();
    EXPECT_EQ(bar->value(), 0);
    ASSERT_TRUE(plat::showHelp(r));
    kit::processEvents();
    EXPECT_EQ(topLine(), "Far section");
}

// The height the page gives a block of text, in pixels.
double blockHeight(const std::string& text) {
    QTextDocument* doc = plat::helpWindow()->findChild<QTextBrowser*>("page")->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text().trimmed().toStdString() == text) return doc->documentLayout()->blockBoundingRect(b).height();
    return 0;
}

TEST_F(HelpWindow, ZoomGrowsTheBodyTextAsWellAsTheHeadings) {
    // Sizes fixed in points, as the manual's style sheet has them.
    std::ofstream("manual/style.css") << "body { font-size: 10pt; }\nh1 { font-size: 16pt; }\n";
    page("sizes.html", "Sizes", "<h1>Heading</h1><p>Body text</p>");
    ASSERT_TRUE(plat::showHelp(request("sizes.html")));
    // The keys reach it once it is active, as the desktop makes it.
    ASSERT_TRUE(kit::waitUntilActive(plat::helpWindow()));
    const double body = blockHeight("Body text"), heading = blockHeight("Heading");

    ASSERT_GT(body, 0);
    for (int i = 0; i < 5; ++i) QTest::keyClick(browser(), Qt::Key_Plus, Qt::ControlModifier);
    kit::processEvents();
    EXPECT_GT(blockHeight("Body text"), body * 1.3);
    EXPECT_GT(blockHeight("Heading"), heading * 1.3);
    // Ctrl+wheel back down, then Ctrl+minus smaller than at the start.
    for (int i = 0; i < 5; ++i) {
        QWheelEvent wheel(QPointF(20, 20), browser()->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(browser()->viewport(), &wheel);
    }
    EXPECT_NEAR(blockHeight("Body text"), body, 1.0);
    QTest::keyClick(browser(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(browser(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(blockHeight("Body text"), body);
    // Another page opens at the same zoom.
    page("more.html", "More", "<p>Body text</p>");
    emit browser()->anchorClicked(QUrl("more.html"));
    EXPECT_LT(blockHeight("Body text"), body);
}

// The pictures of the page shown, at the size they are drawn.
std::vector<QSize> pictureSizes() {
    std::vector<QSize> sizes;
    QTextDocument* doc = plat::helpWindow()->findChild<QTextBrowser*>("page")->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                sizes.push_back(f.hasProperty(QTextFormat::ImageWidth) ? QSize(int(f.width()), int(f.height()))
                                                                       : QSize());
            }
    return sizes;
}

TEST_F(HelpWindow, PicturesWiderThanTheViewAreShrunkToItsWidth) {
    std::filesystem::create_directories("manual/img");
    QImage wide(1600, 400, QImage::Format_RGB32), small(60, 30, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    small.fill(Qt::green);
    ASSERT_TRUE(wide.save("manual/img/wide.png"));
    ASSERT_TRUE(small.save("manual/img/small.png"));
    page("pictures.html", "Pictures",
         "<p><img src=\"img/wide.png\" alt=\"\"/></p><p><img src=\"img/small.png\" alt=\"\"/></p>");
    ASSERT_TRUE(plat::showHelp(request("pictures.html")));
    kit::processEvents();
    const auto fits = [](int viewWidth) {
        std::vector<QSize> sizes = pictureSizes();
        ASSERT_EQ(sizes.size(), 2u);
        EXPECT_LE(sizes[0].width(), viewWidth);
        EXPECT_GT(sizes[0].width(), viewWidth - 40);
        EXPECT_NEAR(sizes[0].height() * 4.0, sizes[0].width(), 4.0);  // its own aspect
        EXPECT_EQ(sizes[1], QSize(60, 30));                           // a small one as it is
    };
    fits(browser()->viewport()->width());
    // Wider window, wider picture.
    const int before = pictureSizes()[0].width();
    const int viewBefore = browser()->viewport()->width();
    plat::helpWindow()->resize(1000, 600);
    // (A compositor may take its moment to give the window its new size.)
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser()->viewport()->width() > viewBefore; }, 5000));
    kit::processEvents();
    fits(browser()->viewport()->width());
    EXPECT_GT(pictureSizes()[0].width(), before);
}

// A dialog that counts F1.
class HelpProbe : public plat::Dialog {
public:
    using plat::Dialog::Dialog;
    int helps = 0;
    bool onHelp() override {
        ++helps;
        return true;
    }
};

TEST_F(HelpWindow, F1WithADropDownListOpenAsksForHelp) {
    HelpProbe dialog("PHIDDEN", nullptr);
    int helps = -1;
    bool closed = false;
    kit::onNextModal([&](plat::Dialog& d) {
        auto* combo = qobject_cast<QComboBox*>(d.item(11)->widget());
        ASSERT_NE(combo, nullptr);
        combo->addItem("a");
        combo->addItem("b");
        combo->setFocus();
        combo->showPopup();
        kit::processEvents();
        ASSERT_TRUE(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_F1);
        kit::processEvents();
        closed = !combo->view()->isVisible();
        helps = dialog.helps;
        d.endDialog(plat::IdOk);
    });
    dialog.doModal();
    EXPECT_EQ(helps, 1);
    EXPECT_TRUE(closed);
}

}  // namespace
