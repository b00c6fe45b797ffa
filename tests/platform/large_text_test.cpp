// The program started on a desktop whose font is 18 pt, set as a desktop sets it (qt6ct, the
// program's environment in tests/platform/CMakeLists.txt): everything is drawn 1.75 times larger,
// texts and the layout alike, while Qt's own texts keep the desktop's size. The other platform
// tests run at the desktops' usual sizes, where the program keeps its pixels.
#include "kit/kit.h"

#include "platform/access/pictures.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "platform/windows/units.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <string>

namespace {

// The box of an image part's dark pixels (empty when there are none).
QRect inkBox(const QImage& image, const QRect& part) {
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) box |= QRect(x, y, 1, 1);
    return box;
}

class LargeText : public kit::GuiTest {};

TEST_F(LargeText, ALargerDesktopFontScalesDialogsWithTheirTexts) {
    ASSERT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(), 18) << "the theme's font";
    // 18 pt over the normal 11 pt: 1.75, through Qt's own scale, which programs started from here
    // do not take along.
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.75);
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // Qt's own texts (the menus, its dialogs, its buttons) keep the desktop's 18 pt rather than
    // growing twice, also once the theme has set its font as the application's (as the program
    // runs).
    kit::processEvents();
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF() * 1.75, 18);
    for (const char* className : {"QMenuBar", "QMenu", "QMessageBox", "QPushButton", "QLabel"})
        EXPECT_DOUBLE_EQ(QApplication::font(className).pointSizeF() * 1.75, 18) << className;

    plat::Dialog d;
    ASSERT_TRUE(d.create("PTEST", nullptr));
    d.show(true);
    kit::processEvents();
    // The layout is the template's, in logical pixels of 1.75 device pixels each.
    const plat::Rect client = d.clientRect();
    EXPECT_EQ(client.width(), plat::dluToPixelsX(200));
    EXPECT_EQ(client.height(), plat::dluToPixelsY(150));
    const QImage large = kit::capture(d);
    EXPECT_NEAR(large.width(), client.width() * 1.75, 1);
    EXPECT_NEAR(large.height(), client.height() * 1.75, 1);
    // A label's text grows with it: 1.75 times as tall and as wide as the same dialog drawn at
    // the usual size.
    QImage usual(client.width(), client.height(), QImage::Format_RGB32);
    d.clientWidget()->render(&usual);
    const plat::Rect r = d.item(101)->rect();
    const QRect label(r.left, r.top, r.width(), r.height());
    const QRect small = inkBox(usual, label);
    const QRect big = inkBox(large, QRect(label.topLeft() * 1.75, label.size() * 1.75));
    ASSERT_FALSE(small.isEmpty());
    EXPECT_NEAR(big.height(), small.height() * 1.75, 2) << small.height();
    EXPECT_NEAR(big.width(), small.width() * 1.75, 4) << small.width();
    d.destroy();
}

// Assistive tools are told places in the screen's pixels: a magnifier following the focus looks
// where the control is. The layer's interfaces say so (a radio button's, a field's and its
// characters', a chart's and its cells', a list's and its items', a push button's, a check box's,
// a label's, a group box's, a scroll bar's, the window's), and a point of the screen a tool asks
// about finds what lies there; Qt's own tell Qt's logical pixels, 1.75 times too small (README).
TEST_F(LargeText, TheLayersAccessibleInterfacesTellScreenPixels) {
    plat::Dialog d;
    ASSERT_TRUE(d.create("PTEST", nullptr));
    d.show(true);
    kit::processEvents();
    const auto expectScreenPixels = [](const QRect& told, const QRect& logical, const char* what) {
        EXPECT_NEAR(told.left(), logical.left() * 1.75, 0.5) << what;
        EXPECT_NEAR(told.top(), logical.top() * 1.75, 0.5) << what;
        EXPECT_NEAR(told.width(), logical.width() * 1.75, 1) << what;
        EXPECT_NEAR(told.height(), logical.height() * 1.75, 1) << what;
    };
    const auto logicalRect = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    for (const auto& [id, role] : {std::pair{201, QAccessible::RadioButton}, {10006, QAccessible::EditableText}}) {
        QWidget* w = d.item(id)->widget();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->role(), role);
        expectScreenPixels(a->rect(), logicalRect(w), "control");
    }
    // Every other kind of control a tool reads or the focus reaches, and the window: each in its
    // place as it is drawn.
    const std::pair<int, QAccessible::Role> controls[] = {{100, QAccessible::Button},
                                                          {2, QAccessible::Button},
                                                          {203, QAccessible::CheckBox},
                                                          {101, QAccessible::StaticText},
                                                          {115, QAccessible::Grouping}};
    for (const auto& [id, role] : controls) {
        QWidget* w = d.item(id)->widget();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->role(), role) << id;
        expectScreenPixels(a->rect(), logicalRect(w), std::to_string(id).c_str());
    }
    QWidget* window = d.clientWidget()->window();
    QAccessibleInterface* windowFace = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(windowFace, nullptr);
    EXPECT_EQ(windowFace->role(), QAccessible::Dialog);
    expectScreenPixels(windowFace->rect(), logicalRect(window), "window");
    // A point of the screen inside a button finds it.
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(d.item(2)->widget());
    QAccessibleInterface* surface = close->parent();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->childAt(close->rect().center().x(), close->rect().center().y()), close);
    // A character of a field: inside the field's place, and found at its middle.
    ASSERT_TRUE(kit::setField(d, 10006, "CuSO4"));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.item(10006)->widget());
    const QRect character = field->textInterface()->characterRect(2);
    EXPECT_TRUE(field->rect().contains(character)) << character.x() << "," << character.y();
    EXPECT_EQ(field->textInterface()->offsetAtPoint(character.center()), 2);

    // A chart of two cells over a button's place.
    QWidget* over = d.item(10146)->widget();
    const QRect place = over->geometry();
    plat::ChartCells cells;
    cells.columns = 2;
    cells.rows = 1;
    cells.rect = [place](int column, int) {
        const int half = place.width() / 2, left = place.left() + column * half;
        return plat::Rect{left, place.top(), left + half, place.bottom() + 1};
    };
    cells.name = [](int column, int) { return column == 0 ? std::string("left") : std::string("right"); };
    plat::CellChart chart(*d.item(10146), "Chart", std::move(cells));
    QAccessibleInterface* chartFace = nullptr;
    for (QWidget* w : over->parentWidget()->findChildren<QWidget*>())
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w); a && a->role() == QAccessible::List)
            chartFace = a;
    ASSERT_NE(chartFace, nullptr);
    expectScreenPixels(chartFace->rect(), logicalRect(over), "chart");
    QAccessibleInterface* right = chartFace->child(1);
    ASSERT_NE(right, nullptr);
    const int half = place.width() / 2;
    expectScreenPixels(right->rect(), QRect(over->mapToGlobal(QPoint(half, 0)), QSize(half, place.height())), "cell");
    EXPECT_EQ(chartFace->childAt(right->rect().center().x(), right->rect().center().y()), right);

    // A list and its items, each row in its place; a point of the screen finds its row, and the
    // current row is the one the list tells as its focus.
    auto* list = dynamic_cast<plat::ListBox*>(d.item(10120));
    ASSERT_NE(list, nullptr);
    for (const char* item : {"H2O\t18.02", "NaCl\t58.44", "CuSO4\t159.6"}) list->addString(item);
    list->setCurSel(1);
    kit::processEvents();
    auto* view = qobject_cast<QAbstractItemView*>(list->widget());
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* listFace = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(listFace, nullptr);
    EXPECT_EQ(listFace->role(), QAccessible::List);
    expectScreenPixels(listFace->rect(), logicalRect(view), "list");
    ASSERT_EQ(listFace->childCount(), 3);
    QAccessibleInterface* row = listFace->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), "NaCl\t58.44");
    EXPECT_TRUE(row->state().selected);
    EXPECT_EQ(listFace->focusChild(), row);
    EXPECT_EQ(listFace->child(1), row) << "an item is kept";
    const QRect rowRect = view->visualRect(view->model()->index(1, 0));
    expectScreenPixels(row->rect(), QRect(view->viewport()->mapToGlobal(rowRect.topLeft()), rowRect.size()), "item");
    EXPECT_EQ(listFace->childAt(row->rect().center().x(), row->rect().center().y()), row);
    ASSERT_NE(listFace->tableInterface(), nullptr);
    EXPECT_EQ(listFace->tableInterface()->selectedRows(), QList<int>{1});
    d.destroy();

    plat::Dialog pane;
    ASSERT_TRUE(pane.create("PPANE", nullptr));
    pane.show(true);
    kit::processEvents();
    QWidget* bar = pane.item(305)->widget();
    QAccessibleInterface* barFace = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(barFace, nullptr);
    EXPECT_EQ(barFace->role(), QAccessible::ScrollBar);
    ASSERT_NE(barFace->valueInterface(), nullptr);
    expectScreenPixels(barFace->rect(), logicalRect(bar), "scroll bar");
    // A drop-down list, open, and its item.
    auto* combo = dynamic_cast<plat::ComboBox*>(pane.item(304));
    ASSERT_NE(combo, nullptr);
    for (const char* item : {"acid", "base"}) combo->addString(item);
    auto* box = qobject_cast<QComboBox*>(combo->widget());
    ASSERT_NE(box, nullptr);
    box->showPopup();
    kit::processEvents();
    QAccessibleInterface* dropDown = QAccessible::queryAccessibleInterface(box)->child(0);
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->role(), QAccessible::List);
    QAbstractItemView* shown = box->view();
    expectScreenPixels(dropDown->rect(), logicalRect(shown), "drop-down list");
    ASSERT_NE(dropDown->child(1), nullptr);
    EXPECT_EQ(dropDown->child(1)->text(QAccessible::Name), "base");
    const QRect baseRect = shown->visualRect(shown->model()->index(1, 0));
    expectScreenPixels(dropDown->child(1)->rect(),
                       QRect(shown->viewport()->mapToGlobal(baseRect.topLeft()), baseRect.size()), "drop-down item");
    box->hidePopup();
    pane.destroy();

    // A message box in its place, with what Qt's own interface told of it: its text as the value
    // (a reader that reads an alert by its value says the message) and its further text.
    QMessageBox message(QMessageBox::Warning, "VORNAT", "Cannot open the file.");
    message.setInformativeText("It is in use.");
    message.show();
    kit::processEvents();
    QAccessibleInterface* boxFace = QAccessible::queryAccessibleInterface(&message);
    ASSERT_NE(boxFace, nullptr);
    EXPECT_EQ(boxFace->role(), QAccessible::AlertMessage);
    EXPECT_EQ(boxFace->text(QAccessible::Name), "VORNAT");
    EXPECT_EQ(boxFace->text(QAccessible::Value), "Cannot open the file.");
    EXPECT_EQ(boxFace->text(QAccessible::Help), "It is in use.");
    expectScreenPixels(boxFace->rect(), logicalRect(&message), "message box");
}

}  // namespace
