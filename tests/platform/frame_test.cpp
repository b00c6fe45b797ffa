#include "kit/kit.h"

#include "platform/drawing/gdi.h"
#include "platform/hooks.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "platform/windows/units.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

using namespace plat;

// A pane that colours its controls and draws its owner-drawn button, as the framework will.
class Pane : public Dialog {
public:
    Brush* grey = stockBrush(StockLtGrayBrush);
    Brush* white = createSolidBrush(rgb(255, 255, 255));
    std::vector<int> asked;
    int drawn = 0;
    ~Pane() override { deleteObject(white); }
    Brush* onColorRequest(DrawContext& dc, Window* control, CtlKind kind) override {
        if (kind == CtlKind::Dialog) return grey;
        asked.push_back(control->id());
        if (control->id() == 301) {
            dc.setBackMode(Transparent);
            return white;
        }
        if (control->id() == 300) {
            dc.setTextColor(rgb(0, 0, 255));
            return grey;
        }
        return nullptr;
    }
    bool onDrawItem(DrawItem& item) override {
        ++drawn;
        Brush* red = createSolidBrush(rgb(255, 0, 0));
        item.dc->fillRect(item.rect, red);
        deleteObject(red);
        return true;
    }
};

// A wrapper attached to a control gets the control's own requests first.
class Wrapper : public Button {
public:
    int drawn = 0;
    bool onDrawItem(DrawItem& item) override {
        ++drawn;
        item.dc->fillRect(item.rect, stockBrush(StockBlackBrush));
        return true;
    }
};

class Frames : public kit::GuiTest {};

TEST_F(Frames, FrameWithMenuAndPaneFitsThePane) {
    FrameWindow frame;
    EXPECT_FALSE(frame.create("VORNAT", "nosuchmenu"));
    ASSERT_TRUE(frame.create("VORNAT", "pmenu"));
    Pane pane;
    EXPECT_FALSE(pane.createPane("nosuch", frame));
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    frame.show(true);
    kit::processEvents();
    EXPECT_EQ(frame.client(), &pane);
    EXPECT_EQ(pane.parent(), &frame);
    EXPECT_EQ(frame.children().size(), 1u);
    EXPECT_EQ(pane.clientRect().width(), 210);  // 120 units
    EXPECT_EQ(pane.clientRect().height(), 130); // 80 units
    EXPECT_EQ(frame.widget()->width(), 210);
    EXPECT_GT(frame.widget()->height(), 130); // the menu bar above the pane
    EXPECT_EQ(frame.text(), "VORNAT");
    EXPECT_EQ(frame.widget()->minimumSize(), frame.widget()->maximumSize()); // not resizable
}

TEST_F(Frames, DockedBarsGrowTheFrameAndGoAgain) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "pmenu"));
    Pane pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    const int width = frame.widget()->width(), height = frame.widget()->height();
    Dialog left, top;
    EXPECT_FALSE(left.createBar("nosuch", frame, DockEdge::Left, 0x1400));
    ASSERT_TRUE(left.createBar("PHIDDEN", frame, DockEdge::Left, 0x1400));
    ASSERT_TRUE(top.createBar("PDISABLED", frame, DockEdge::Top, 0x2800));
    frame.show(true);
    kit::processEvents();
    EXPECT_EQ(left.id(), 0x1400);
    EXPECT_EQ(left.parent(), &frame);
    EXPECT_EQ(frame.client(), &pane);
    EXPECT_EQ(frame.widget()->width(), width + left.clientRect().width());
    EXPECT_EQ(frame.widget()->height(), height + top.clientRect().height());
    DockEdge edge = DockEdge::Bottom;
    EXPECT_TRUE(frame.barEdge(left, edge));
    EXPECT_EQ(edge, DockEdge::Left);
    EXPECT_FALSE(frame.barEdge(pane, edge));
    // The left bar runs the full height: its top is the frame's client top.
    EXPECT_EQ(left.widget()->parentWidget()->y(), top.widget()->parentWidget()->y());
    left.destroy();
    top.destroy();
    kit::processEvents();
    EXPECT_EQ(frame.widget()->width(), width);
    EXPECT_EQ(frame.widget()->height(), height);
}

TEST_F(Frames, DestroyingTheFrameTakesThePaneAndItsControls) {
    static std::vector<std::string> order;
    order.clear();
    class Tracked : public FrameWindow {
    public:
        void onDestroy() override { order.push_back("frame destroy"); }
        void onPostDestroy() override { order.push_back("frame last"); }
    } frame;
    class TrackedPane : public Pane {
    public:
        void onDestroy() override { order.push_back("pane destroy"); }
        void onPostDestroy() override { order.push_back("pane last"); }
    } pane;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    Window* edit = pane.item(301);
    frame.destroy();
    EXPECT_EQ(order, (std::vector<std::string>{"frame destroy", "pane destroy", "pane last", "frame last"}));
    EXPECT_FALSE(pane.exists());
    EXPECT_FALSE(edit->exists());
    kit::processEvents();
    EXPECT_EQ(Window::fromWidget(nullptr), nullptr);
}

TEST_F(Frames, EscapeAndEnterLeaveAPaneAndABarInPlace) {
    // A pane or a bar has neither Ok nor Cancel: the keys of a dialog change nothing there, also
    // when pressed twice in a row as a user leaving a tool does.
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Pane pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    Pane bar;
    ASSERT_TRUE(bar.createBar("PPANE", frame, DockEdge::Bottom, 0xE801));
    frame.show(true);
    kit::activate(frame);
    EXPECT_TRUE(pane.isPane());
    for (Dialog* d : {static_cast<Dialog*>(&pane), static_cast<Dialog*>(&bar)}) {
        ASSERT_TRUE(kit::focus(*d, 303));  // a check box: Enter finds no push button focused
        for (int key : {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) kit::pressKey(*d, key);
        EXPECT_TRUE(d->exists());
        EXPECT_TRUE(d->widget()->isVisible());
        d->onCancel();
        d->onOK();
        kit::processEvents();
        EXPECT_TRUE(d->exists());
    }
    EXPECT_EQ(frame.client(), &pane);
    // A handler of its own still hears the keys.
    int cancels = 0;
    pane.on(IdCancel, Notify::Clicked, [&] { ++cancels; });
    ASSERT_TRUE(kit::focus(pane, 301));
    kit::pressKey(pane, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
}

TEST_F(Frames, DialogsArePlacedFromTheClientAreaBelowTheMenuBar) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Pane pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    frame.show(true);
    frame.widget()->move(100, 80);
    kit::processEvents();
    QWidget* menu = static_cast<QMainWindow*>(frame.widget())->menuWidget();
    ASSERT_GT(menu->height(), 0);
    const QPoint client = pane.widget()->mapToGlobal(QPoint(0, 0));  // the pane fills the client area
    EXPECT_EQ(client, frame.widget()->mapToGlobal(QPoint(0, menu->height())));
    // "PTEST" sits 6 units (10 pixels) down, at the left edge: opened over the pane, it is placed
    // from the frame's client area, so the menu bar stays free.
    Dialog d("PTEST", &pane);
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_EQ(dlg.widget()->pos(), client + QPoint(0, 10));
        EXPECT_GE(dlg.widget()->pos().y(), menu->mapToGlobal(QPoint(0, menu->height())).y());
    });
    d.doModal();
    // A dialog over a dialog counts from that dialog's client area.
    Dialog outer("PPANE", nullptr);
    ASSERT_TRUE(outer.create("PPANE", nullptr));
    outer.widget()->move(300, 200);
    outer.show(true);
    kit::processEvents();
    Dialog inner("PTEST", &outer);
    kit::onNextModal([&](Dialog& dlg) { EXPECT_EQ(dlg.widget()->pos(), outer.widget()->mapToGlobal(QPoint(0, 10))); });
    inner.doModal();
    outer.destroy();
}

// The free area of the screen, and whether a window's frame lies on it.
QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
bool onScreen(const QWidget* window) { return freeArea().contains(window->frameGeometry()); }

TEST_F(Frames, DialogsOpenOnTheScreenTheirFramesCounted) {
    // An owner near the screen's bottom right corner, framed by now: a dialog placed from its
    // client area would reach past the edges, a box centred over it too.
    Dialog owner;
    ASSERT_TRUE(owner.create("PPANE", nullptr));
    owner.widget()->move(freeArea().bottomRight() - QPoint(120, 90));
    owner.show(true);
    kit::processEvents();
    ASSERT_NE(owner.widget()->frameGeometry(), owner.widget()->geometry());  // the frame is known
    Dialog d("PTEST", &owner);
    kit::onNextModal([](Dialog& dlg) {
        EXPECT_TRUE(onScreen(dlg.widget()));
        // The frame comes from the owner's before the dialog shows: it opens in the corner.
        EXPECT_EQ(dlg.widget()->frameGeometry().bottomRight(), freeArea().bottomRight());
    });
    d.doModal();
    hooks::setMessageBox(nullptr);
    kit::lookAtQtDialog([&owner] { messageBox(&owner, "Ved kanten", "VORNAT", MbOk); },
                        [](QWidget& box) { EXPECT_TRUE(onScreen(&box)); });
    owner.destroy();
}

// A dialog that writes down where the mouse and the paint reach it, and draws a black square.
class Canvas : public Dialog {
public:
    using Dialog::Dialog;
    Point pressed{-1, -1};
    Rect painted{};
    void onMouse(MouseAction action, Point p, unsigned) override {
        if (action == MouseAction::LeftDown) pressed = p;
    }
    void onPaint(DrawContext& dc) override {
        painted = dc.paintRect();
        const Owned<Brush> black(createSolidBrush(rgb(0, 0, 0)));
        dc.fillRect(Rect{2000, 1100, 2010, 1110}, black.get());
    }
};

TEST_F(Frames, ADialogLargerThanTheScreenOpensOnItAndItsClientAreaScrolls) {
    Canvas d("PHUGE", nullptr);
    kit::onNextModal([](Dialog& dlg) {
        auto& canvas = static_cast<Canvas&>(dlg);
        QWidget* window = dlg.widget();
        EXPECT_TRUE(onScreen(window));
        // The client area keeps the template's size inside the window, which scrolls it.
        const Rect client = dlg.clientRect();
        EXPECT_EQ(client.width(), dluToPixelsX(1200));
        EXPECT_EQ(client.height(), dluToPixelsY(720));
        EXPECT_LT(window->width(), client.width());
        EXPECT_LT(window->height(), client.height());
        QWidget* surface = dlg.clientWidget();
        ASSERT_NE(surface, window);
        EXPECT_EQ(dlg.item(12)->widget()->parentWidget(), surface);
        // Tab to the far field brings it into view.
        ASSERT_TRUE(kit::focus(dlg, 10));
        kit::pressKey(dlg, Qt::Key_Tab);
        kit::pressKey(dlg, Qt::Key_Tab);
        ASSERT_EQ(kit::focusedId(dlg), 12);
        QWidget* far = dlg.item(12)->widget();
        EXPECT_TRUE(window->rect().contains(QRect(far->mapTo(window, QPoint(0, 0)), far->size())));
        // The mouse and the paint come in the client area's own coordinates, and the drawing
        // lines up with the controls wherever the view stands.
        kit::mouseClick(dlg, 2005, 1105);
        EXPECT_EQ(canvas.pressed.x, 2005);
        EXPECT_EQ(canvas.pressed.y, 1105);
        const QImage shot = kit::capture(dlg);
        EXPECT_EQ(shot.size(), QSize(client.width(), client.height()));
        EXPECT_EQ(shot.pixelColor(2005, 1105), QColor(Qt::black));
        EXPECT_GT(canvas.painted.right, 2000);
    });
    d.doModal();
}

TEST_F(Frames, ADialogThatFitsTheScreenOnlyUnframedScrollsOnceFramed) {
    // Opened with no framed window to learn the frame from (the first window of a session):
    // the desktop's frame then makes it too large, and its controls move into a scroll area.
    Dialog d("PSCREEN", nullptr);
    kit::onNextModal([](Dialog& dlg) {
        kit::processEvents();
        EXPECT_TRUE(onScreen(dlg.widget()));
        EXPECT_EQ(dlg.clientRect().width(), dluToPixelsX(1097));
        EXPECT_EQ(dlg.item(12)->widget()->parentWidget(), dlg.clientWidget());
        // Every control is where it was, shown or hidden as it was, and Tab keeps its order.
        EXPECT_TRUE(dlg.item(10)->isVisible());
        EXPECT_FALSE(dlg.item(11)->isVisible());
        EXPECT_EQ(dlg.item(12)->rect().left, dluToPixelsX(1030));
        ASSERT_TRUE(kit::focus(dlg, 10));
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), 12);
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), 2);
    });
    d.doModal();
}

TEST_F(Frames, MenuCommandsRouteToPaneFrameThenApplication) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Pane pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    std::vector<std::string> log;
    pane.on(500, Notify::Clicked, [&] { log.push_back("pane 500"); });
    kit::app().on(501, [&] { log.push_back("app 501"); });
    EXPECT_TRUE(frame.isMenuItemEnabled(500));
    EXPECT_TRUE(frame.isMenuItemEnabled(501));
    EXPECT_FALSE(frame.isMenuItemEnabled(502)); // nothing handles it
    EXPECT_TRUE(frame.chooseMenuItem(500));
    EXPECT_TRUE(frame.chooseMenuItem(501));
    EXPECT_FALSE(frame.chooseMenuItem(502));
    EXPECT_EQ(log, (std::vector<std::string>{"pane 500", "app 501"}));
    frame.setAutoMenuEnable(false);
    EXPECT_TRUE(frame.isMenuItemEnabled(502));
    // Switching menus: a missing one keeps the old.
    EXPECT_FALSE(frame.setMenu("nosuch"));
    EXPECT_EQ(frame.menuName(), "PMENU");
    EXPECT_TRUE(frame.setMenu("pmenu2"));
    EXPECT_EQ(frame.menuName(), "PMENU2");
    EXPECT_FALSE(frame.chooseMenuItem(500));
    kit::app().on(501, nullptr);
}

TEST_F(Frames, ColourRequestsReachTheWidgetsAndTheCapture) {
    Pane pane;
    ASSERT_TRUE(pane.create("PPANE", nullptr));
    pane.show(true);
    QImage img = kit::capture(pane);
    ASSERT_FALSE(img.isNull());
    // Dialog background: the grey brush.
    EXPECT_EQ(QColor(img.pixel(200, 125)), QColor(192, 192, 192));
    // The edit's background: the white brush (inside its frame).
    Rect e = pane.item(301)->rect();
    EXPECT_EQ(QColor(img.pixel(e.right - 4, e.top + e.height() / 2)), QColor(255, 255, 255));
    // The label's text colour: blue pixels in the label.
    Rect l = pane.item(300)->rect();
    int blue = 0;
    for (int y = l.top; y < l.bottom; ++y)
        for (int x = l.left; x < l.right; ++x) {
            QColor c(img.pixel(x, y));
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
        }
    EXPECT_GT(blue, 5);
    EXPECT_NE(std::count(pane.asked.begin(), pane.asked.end(), 300), 0);
    // The owner-drawn button: drawn by the dialog in red.
    Rect b = pane.item(302)->rect();
    EXPECT_GT(pane.drawn, 0);
    EXPECT_EQ(QColor(img.pixel(b.left + 3, b.top + 3)), QColor(255, 0, 0));
    pane.destroy();
}

// WCAG contrast of the darkest pixel of an area against the colour at its corner (the field's
// surface): the text's contrast.
double textContrast(const QImage& image, const QRect& area) {
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    double darkest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, luminance(image.pixel(x, y)));
    double surface = luminance(image.pixel(area.topLeft()));
    return (surface + 0.05) / (darkest + 0.05);
}

TEST_F(Frames, ReadOnlyValueFieldsShowDarkTextTheUserCannotChange) {
    // The read-only value fields of a tool sit on the grey surface; their values are the data
    // of the window and must read as well as typed text does, disabled or not.
    class Fields : public Dialog {
    public:
        Brush* onColorRequest(DrawContext& dc, Window*, CtlKind) override {
            dc.setBackColor(rgb(192, 192, 192));
            dc.setBackMode(Transparent);
            return stockBrush(StockLtGrayBrush);
        }
    } fields;
    ASSERT_TRUE(fields.create("PFIELDS", nullptr));
    fields.show(true);
    for (int id : {400, 401}) fields.setItemText(id, "12.011 g/mol");
    QImage shot = kit::capture(fields);
    for (int id : {400, 401}) {
        Rect r = fields.item(id)->rect();
        QRect inside(r.left + 3, r.top + 3, r.width() - 6, r.height() - 6);
        EXPECT_EQ(QColor(shot.pixel(inside.topLeft())), QColor(192, 192, 192)) << id;
        EXPECT_GE(textContrast(shot, inside), 4.5) << id;
        EXPECT_FALSE(kit::setField(fields, id, "1")) << id;
        EXPECT_EQ(fields.itemText(id, 40), "12.011 g/mol") << id;
    }
    EXPECT_FALSE(fields.item(400)->isEnabled());
    fields.destroy();
}

TEST_F(Frames, AttachedWrapperStandsForItsControl) {
    Pane pane;
    Wrapper w;
    EXPECT_FALSE(w.attach(pane, 302)); // no window yet
    ASSERT_TRUE(pane.create("PPANE", nullptr));
    EXPECT_FALSE(w.attach(pane, 999));
    ASSERT_TRUE(w.attach(pane, 302));
    Wrapper second;
    EXPECT_FALSE(second.attach(pane, 302)); // one wrapper per control
    EXPECT_EQ(pane.item(302), &w);
    EXPECT_EQ(w.id(), 302);
    EXPECT_EQ(w.parent(), &pane);
    pane.show(true);
    QImage img = kit::capture(pane);
    Rect b = w.rect();
    EXPECT_GT(w.drawn, 0);
    EXPECT_EQ(pane.drawn, 0); // the wrapper drew: the dialog was not asked
    EXPECT_EQ(QColor(img.pixel(b.left + 3, b.top + 3)), QColor(0, 0, 0));
    w.detach();
    EXPECT_NE(pane.item(302), &w);
    EXPECT_TRUE(w.attach(pane, 302));
    pane.destroy();
    EXPECT_FALSE(w.exists());
}

// The shape the framework gives every dialog: wrapper members attached at initialisation, the
// colour request passed on to the control as a registered message with the context.
TEST_F(Frames, ColourRequestsPassedToWrappersByMessage) {
    static const unsigned Private = registerMessage("BLDPrivateMessage");
    class ColourWrapper : public Static {
    public:
        Brush* brush = nullptr;
        std::intptr_t onMessage(unsigned m, std::uintptr_t code, std::intptr_t param) override {
            if (m != Private || code != 2 || !brush) return 0;
            auto* dc = reinterpret_cast<DrawContext*>(param);
            dc->setTextColor(rgb(0, 0, 255));
            dc->setBackMode(Transparent);
            return reinterpret_cast<std::intptr_t>(brush);
        }
    };
    class Generated : public Dialog {
    public:
        ColourWrapper label;
        Brush* grey = createSolidBrush(rgb(192, 192, 192));
        ~Generated() override { deleteObject(grey); }
        bool onInitDialog() override {
            EXPECT_TRUE(label.attach(*this, 300));
            label.brush = grey;
            return true;
        }
        Brush* onColorRequest(DrawContext& dc, Window* control, CtlKind kind) override {
            if (kind == CtlKind::Dialog) return stockBrush(StockLtGrayBrush);
            return reinterpret_cast<Brush*>(control->send(Private, 2, reinterpret_cast<std::intptr_t>(&dc)));
        }
    } d;
    ASSERT_TRUE(d.create("PPANE", nullptr));
    d.show(true);
    QImage img = kit::capture(d);
    EXPECT_EQ(d.item(300), &d.label);
    EXPECT_EQ(d.item(303)->send(Private, 2, 0), 0); // a plain control answers 0
    Rect l = d.label.rect();
    int blue = 0;
    for (int y = l.top; y < l.bottom; ++y)
        for (int x = l.left; x < l.right; ++x)
            if (QColor c(img.pixel(x, y)); c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
    EXPECT_GT(blue, 5);
    d.destroy();
}

TEST_F(Frames, GroupBoxTakesItsBrushBehindItsTitleOnly) {
    class Coloured : public Dialog {
    public:
        Brush* white = createSolidBrush(rgb(255, 255, 255));
        ~Coloured() override { deleteObject(white); }
        Brush* onColorRequest(DrawContext&, Window* control, CtlKind kind) override {
            if (kind == CtlKind::Dialog) return stockBrush(StockLtGrayBrush);
            return control->id() == 115 ? white : nullptr;
        }
    } d;
    ASSERT_TRUE(d.create("PTEST", nullptr));
    d.show(true);
    QImage img = kit::capture(d);
    Rect g = d.item(115)->rect();
    // the inside, right of the buttons in the box, shows the dialog's grey
    EXPECT_EQ(QColor(img.pixel(g.right - 6, (g.top + g.bottom) / 2)), QColor(192, 192, 192));
    int white = 0;
    for (int y = g.top; y < g.top + 8; ++y)
        for (int x = g.left + 8; x < g.left + 30; ++x)
            if (QColor(img.pixel(x, y)) == QColor(255, 255, 255)) ++white;
    EXPECT_GT(white, 20);
    d.destroy();
}

TEST_F(Frames, GroupBoxWithAHollowBrushShowsTheDialogBehindItsTitle) {
    class Hollow : public Dialog {
    public:
        Brush* onColorRequest(DrawContext&, Window* control, CtlKind kind) override {
            if (kind == CtlKind::Dialog) return stockBrush(StockLtGrayBrush);
            return control->id() == 115 ? stockBrush(StockNullBrush) : nullptr;
        }
    } d;
    ASSERT_TRUE(d.create("PTEST", nullptr));
    d.show(true);
    QImage img = kit::capture(d);
    Rect g = d.item(115)->rect();
    // every pixel of the title's strip is the dialog's grey or the title's dark text
    int grey = 0, other = 0;
    for (int y = g.top; y < g.top + 8; ++y)
        for (int x = g.left + 8; x < g.left + 30; ++x) {
            QColor c(img.pixel(x, y));
            if (c == QColor(192, 192, 192)) ++grey;
            else if (c.lightness() > 200) ++other;
        }
    EXPECT_GT(grey, 20);
    EXPECT_EQ(other, 0);
    d.destroy();
}

TEST_F(Frames, AltShowsWhichMenuOfTheBarIsSelected) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    frame.show(true);
    kit::activate(frame);
    QWidget* top = frame.widget()->window();
    auto* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    auto highlighted = [bar] {
        const QImage img = bar->grab().toImage();
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) == highlight) ++n;
        return n;
    };
    EXPECT_EQ(highlighted(), 0);
    // Alt pressed and let go alone, as a keyboard sends it
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(top, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(top, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(top, &release);
    kit::processEvents();
    ASSERT_TRUE(bar->hasFocus());
    ASSERT_NE(bar->activeAction(), nullptr);
    const QRect first = bar->actionGeometry(bar->activeAction());
    EXPECT_GT(highlighted(), first.width() * first.height() / 3);
    frame.destroy();
}

// F10 takes the keys into the menu bar from wherever the focus is in the frame: the first menu
// opens, as on the desktops.
TEST_F(Frames, F10OpensTheFirstMenu) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Pane pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    frame.show(true);
    kit::activate(frame);
    auto* bar = frame.widget()->window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    kit::processEvents();
    ASSERT_FALSE(bar->actions().isEmpty());
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, bar->actions().front()->menu());
    popup->close();
    frame.destroy();
}

TEST_F(Frames, WrapperOutlivingItsDialogIsHarmless) {
    Wrapper w;
    {
        Pane pane;
        ASSERT_TRUE(pane.create("PPANE", nullptr));
        ASSERT_TRUE(w.attach(pane, 302));
    }
    EXPECT_FALSE(w.exists());
    EXPECT_EQ(w.text(), "");
}

TEST_F(Frames, FrameHandsTheFocusToItsPaneAndTheCursorReachesIt) {
    class Panel : public Dialog {
    public:
        int focused = 0, cursor = 0;
        void onSetFocus() override { ++focused; }
        void onSetCursor() override { ++cursor; }
    };
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Panel pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    frame.show(true);
    kit::activate(frame);
    EXPECT_GE(pane.focused, 1);
    EXPECT_EQ(kit::focusedId(pane), 301); // the pane's first Tab stop
    EXPECT_EQ(pane.cursor, 0);
    kit::hover(pane, 303); // over a control is over the pane too
    EXPECT_EQ(pane.cursor, 1);
    kit::hover(pane);
    EXPECT_EQ(pane.cursor, 2);
    EXPECT_TRUE(frame.setIcon("ptesticon"));
    EXPECT_FALSE(frame.setIcon("nosuch"));
}

TEST_F(Frames, AnOwnerDrawnButtonReachedByTabShowsTheFocus) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Pane pane;  // draws button 302 red
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    frame.show(true);
    kit::activate(frame);
    ASSERT_EQ(kit::focusedId(pane), 301);
    const Rect r = pane.item(302)->rect();
    auto markAt = [&](int x, int y) { return kit::capture(pane).pixel(r.left + x, r.top + y); };
    const QRgb red = qRgb(255, 0, 0), marked = qRgb(0, 255, 255);  // red inverted
    EXPECT_EQ(markAt(4, 4), red);
    kit::pressKey(pane, Qt::Key_Tab);
    ASSERT_EQ(kit::focusedId(pane), 302);
    EXPECT_EQ(markAt(4, 4), marked);
    EXPECT_EQ(markAt(5, 4), red);  // dotted
    EXPECT_EQ(markAt(4, 6), marked);
    EXPECT_EQ(markAt(4, r.height() - 5), marked);
    EXPECT_EQ(markAt(3, 3), red);  // inside the button's edge
    kit::pressKey(pane, Qt::Key_Tab);
    EXPECT_EQ(markAt(4, 4), red);  // gone with the focus
}

TEST_F(Frames, WindowsAnswerTheirOldClassNames) {
    FrameWindow frame;
    ASSERT_TRUE(frame.create("VORNAT", "PMENU"));
    Pane pane;
    ASSERT_TRUE(pane.createPane("PPANE", frame));
    EXPECT_STREQ(frame.className(), "FRAME");
    EXPECT_STREQ(pane.className(), "DIALOG");
    EXPECT_STREQ(pane.item(300)->className(), "STATIC");
    EXPECT_STREQ(pane.item(301)->className(), "EDIT");
    EXPECT_STREQ(pane.item(302)->className(), "BUTTON");
    EXPECT_STREQ(pane.item(303)->className(), "BUTTON");
    EXPECT_STREQ(pane.item(304)->className(), "COMBOBOX");
    EXPECT_STREQ(pane.item(305)->className(), "SCROLLBAR");
    EXPECT_EQ(pane.item(304)->topLevel(), &frame);
    Window none;
    EXPECT_STREQ(none.className(), "");
}

TEST_F(Frames, OwnerDrawnButtonsReportDoubleClicksAndSurfacesTheMouse) {
    class Surface : public Pane {
    public:
        std::vector<std::string> log;
        bool onCommand(int id, Notify code, Window* control) override {
            if (code == Notify::Clicked || code == Notify::DoubleClicked)
                log.push_back((code == Notify::Clicked ? "click " : "dblclk ") + std::to_string(id));
            return Pane::onCommand(id, code, control);
        }
        void onMouse(MouseAction a, Point p, unsigned flags) override {
            const char* names[] = {"down", "up", "dbl", "rdown", "rup", "move"};
            log.push_back(std::string(names[int(a)]) + " " + std::to_string(p.x) + "," + std::to_string(p.y) +
                          ((flags & MouseLeft) ? " L" : ""));
        }
    } d;
    ASSERT_TRUE(d.create("PPANE", nullptr));
    d.show(true);
    kit::processEvents();
    EXPECT_TRUE(kit::doubleClick(d, 302));
    EXPECT_EQ(d.log, (std::vector<std::string>{"click 302", "dblclk 302"}));
    d.log.clear();
    kit::mouseDrag(d, 150, 100, 160, 110);
    EXPECT_EQ(d.log, (std::vector<std::string>{"down 150,100 L", "move 160,110 L", "up 160,110"}));
    d.destroy();
}

TEST_F(Frames, ScrollBarsReportTheirScrollCodes) {
    class Scrolled : public Dialog {
    public:
        std::vector<std::pair<int, int>> seen;
        void onScroll(Window* bar, int code, int pos) override {
            EXPECT_EQ(bar->id(), 305);
            seen.push_back({code, pos});
        }
    } d;
    ASSERT_TRUE(d.create("PPANE", nullptr));
    d.show(true);
    kit::processEvents();
    auto* bar = dynamic_cast<ScrollBar*>(d.item(305));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVertical());
    bar->setRange(0, 100);
    bar->setPos(40);
    EXPECT_EQ(bar->pos(), 40);
    EXPECT_TRUE(d.seen.empty()); // the program's own changes report nothing
    Rect r = bar->rect();
    QTest::mouseClick(bar->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(r.width() / 2, r.height() - 3));
    ASSERT_FALSE(d.seen.empty());
    EXPECT_EQ(d.seen.front().first, 1); // one line down
    d.destroy();
}

TEST_F(Frames, ActivationReachesTheWindow) {
    class Watch : public Dialog {
    public:
        std::vector<bool> seen;
        void onActivate(bool active) override { seen.push_back(active); }
    } d;
    ASSERT_TRUE(d.create("PPANE", nullptr));
    d.show(true);
    d.seen.clear();
    kit::activate(d);
    kit::deactivate(d);
    ASSERT_GE(d.seen.size(), 2u);
    EXPECT_TRUE(d.seen[d.seen.size() - 2]);
    EXPECT_FALSE(d.seen.back());
    d.destroy();
}

} // namespace
