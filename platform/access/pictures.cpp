// What keyboard and screen-reader users get of what a window paints (pictures.h): a picture's
// interface and the chart of cells with its keys and its cells' interfaces. Uses the screen-pixel
// bases, the screen reader notice, drawing (gdi.h), the text rules and the window it is made on.
#include "platform/access/pictures.h"

#include "platform/access/screen_pixels_p.h"
#include "platform/access/screen_reader_p.h"
#include "platform/drawing/gdi.h"
#include "platform/qtext.h"
#include "platform/services/window_lookup_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace plat {
namespace {

// On a control that only shows a picture.
constexpr const char* kPictureProperty = "platPicture";
// On such a control when the window paints its picture (a stand-in is told of it instead).
constexpr const char* kPaintedProperty = "platPaintedPicture";

// A picture the window paints where its control lies hidden: a widget of nothing but its place,
// which stands in for the control before screen readers (the clicks go through to the window).
class PictureStandIn : public QWidget {
public:
    explicit PictureStandIn(QWidget* control) : QWidget(control->parentWidget()), control(control) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->geometry());
        show();
    }
    QPointer<QWidget> control;
};

// A picture: the graphic role, named by the program or hidden. Its button text is no name (an
// owner-drawn button's text is the marker its drawing is chosen by).
class PictureAccessible : public ScreenPixelsAccessible {
public:
    explicit PictureAccessible(QWidget* w) : ScreenPixelsAccessible(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        const QWidget* named = namedBy();
        // Painted by the window: its stand-in has the name.
        if (!named || widget()->property(kPaintedProperty).toBool()) return {};
        if (t == QAccessible::Name) return named->accessibleName();
        if (t == QAccessible::Description) return named->accessibleDescription();
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        // Without a name it only decorates: a screen reader passes it by as it passes by what
        // is not shown. Painted by the window, the control is not what they are told of.
        const QWidget* named = namedBy();
        if (!named || named->accessibleName().isEmpty() || widget()->property(kPaintedProperty).toBool())
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override { return {}; }

private:
    // The widget whose name the picture has: the control, or for a stand-in its control.
    const QWidget* namedBy() const {
        if (auto* standIn = dynamic_cast<const PictureStandIn*>(widget())) return standIn->control.data();
        return widget();
    }
};

// The chart's widget: transparent over the painted chart (the clicks go through to the dialog),
// it holds the current cell and draws its mark.
class ChartWidget : public QWidget {
public:
    ChartWidget(QWidget* over, QString chartName, ChartCells chartCells)
        : QWidget(over->parentWidget()), name(std::move(chartName)), cells(std::move(chartCells)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
        setGeometry(over->geometry());
        QWidget::setTabOrder(over, this);
        show();
    }
    // A cell's place in the widget.
    QRect cellRect(int c, int r) const {
        if (!cells.rect) return {};
        const Rect cell = cells.rect(c, r);
        return QRect(cell.left, cell.top, cell.width(), cell.height()).translated(-pos());
    }
    void moveTo(int c, int r, bool choose);
    // Tells screen readers the current cell as the focus.
    void tellCurrent();

    QString name;
    ChartCells cells;
    int column = 0, row = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        // Two dotted frames inside the cell's lines, so that the mark shows on any colour.
        QPainter p(this);
        DrawContext dc(&p);
        for (int inset : {2, 3}) {
            const QRect r = cellRect(column, row).adjusted(inset, inset, -inset, -inset);
            dc.drawFocusRect(Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        int c = column, r = row;
        switch (e->key()) {
        case Qt::Key_Left: --c; break;
        case Qt::Key_Right: ++c; break;
        case Qt::Key_Up: --r; break;
        case Qt::Key_Down: ++r; break;
        case Qt::Key_Home:
            c = 0;
            if (ctrl) r = 0;
            break;
        case Qt::Key_End:
            c = cells.columns - 1;
            if (ctrl) r = cells.rows - 1;
            break;
        default: QWidget::keyPressEvent(e); return;
        }
        c = std::clamp(c, 0, std::max(0, cells.columns - 1));
        r = std::clamp(r, 0, std::max(0, cells.rows - 1));
        if (c != column || r != row) moveTo(c, r, true);
        e->accept();
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        update(cellRect(column, row));
        // Entered by the keys: the cell marked is the one shown.
        if ((e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) && cells.chosen)
            cells.chosen(column, row);
        // Told after the chart itself, which Qt tells once this returns.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) tellCurrent();
        });
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update(cellRect(column, row));
    }
};

class ChartAccessible;

// A cell of the chart, named by what the chart says of it.
class ChartCellAccessible : public AccessiblePart {
public:
    ChartCellAccessible(ChartAccessible* chart, int column, int row);
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

protected:
    QRect place() const override;

private:
    ChartAccessible* chart_;
    int column_, row_;
};

// The chart: a list of its cells, row by row, the current one focused while the chart has the
// focus.
class ChartAccessible : public ScreenPixelsAccessible {
public:
    explicit ChartAccessible(ChartWidget* chart) : ScreenPixelsAccessible(chart, QAccessible::List) {}
    ~ChartAccessible() override {
        for (QAccessible::Id id : cells_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }
    ChartWidget* chart() const { return static_cast<ChartWidget*>(widget()); }
    QAccessibleInterface* cell(int column, int row) const {
        const ChartCells& cells = chart()->cells;
        if (column < 0 || row < 0 || column >= cells.columns || row >= cells.rows) return nullptr;
        const size_t index = size_t(row) * size_t(cells.columns) + size_t(column);
        if (cells_.size() <= index) cells_.resize(size_t(cells.columns) * size_t(cells.rows), 0);
        if (!cells_[index])
            cells_[index] = QAccessible::registerAccessibleInterface(
                new ChartCellAccessible(const_cast<ChartAccessible*>(this), column, row));
        return QAccessible::accessibleInterface(cells_[index]);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return chart()->name;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
    int childCount() const override { return chart()->cells.columns * chart()->cells.rows; }
    QAccessibleInterface* child(int index) const override {
        const int columns = chart()->cells.columns;
        return columns > 0 && index >= 0 ? cell(index % columns, index / columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = chart()->mapFromGlobal(fromScreen(QPoint(x, y)));
        for (int r = 0; r < chart()->cells.rows; ++r)
            for (int c = 0; c < chart()->cells.columns; ++c)
                if (chart()->cellRect(c, r).contains(at)) return cell(c, r);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return chart()->hasFocus() ? cell(chart()->column, chart()->row) : nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> cells_;
};

ChartCellAccessible::ChartCellAccessible(ChartAccessible* chart, int column, int row)
    : AccessiblePart(chart), chart_(chart), column_(column), row_(row) {}

QString ChartCellAccessible::text(QAccessible::Text t) const {
    const ChartCells& cells = chart_->chart()->cells;
    if (t != QAccessible::Name || !cells.name) return {};
    return toQt(cells.name(column_, row_));
}

QRect ChartCellAccessible::place() const {
    const QRect r = chart_->chart()->cellRect(column_, row_);
    return QRect(chart_->chart()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State ChartCellAccessible::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    const ChartWidget* chart = chart_->chart();
    s.selected = chart->column == column_ && chart->row == row_;
    s.focused = s.selected && chart->hasFocus();
    return s;
}

void ChartWidget::moveTo(int c, int r, bool choose) {
    update(cellRect(column, row));
    column = c;
    row = r;
    update(cellRect(column, row));
    if (choose && cells.chosen) cells.chosen(column, row);
    if (hasFocus()) tellCurrent();
}

void ChartWidget::tellCurrent() {
    auto* chart = dynamic_cast<ChartAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* cell = chart ? chart->cell(column, row) : nullptr) {
        QAccessibleEvent focused(cell, QAccessible::Focus);
        tellScreenReaders(focused);
    }
}

QAccessibleInterface* picturesAccessible(const QString&, QObject* object) {
    if (auto* chart = dynamic_cast<ChartWidget*>(object)) return new ChartAccessible(chart);
    if (auto* standIn = dynamic_cast<PictureStandIn*>(object)) return new PictureAccessible(standIn);
    if (object && object->isWidgetType() && object->property(kPictureProperty).toBool())
        return new PictureAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void installPicturesAccessible() {
    static const bool installed = (QAccessible::installFactory(picturesAccessible), true);
    (void)installed;
}

}  // namespace

void showsPicture(Window& control, bool paintedByWindow) {
    QWidget* w = widgetOf(&control);
    if (!w) return;
    installPicturesAccessible();
    w->setProperty(kPictureProperty, true);
    if (paintedByWindow && !w->property(kPaintedProperty).toBool() && w->parentWidget()) {
        w->setProperty(kPaintedProperty, true);
        new PictureStandIn(w);
    }
    // Screen readers may have asked for it as a button already: it is made again, as a picture.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face && !dynamic_cast<PictureAccessible*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

struct CellChart::Impl {
    QPointer<QWidget> widget;  // the chart's widget, gone with its dialog
    ChartWidget* chart() const { return static_cast<ChartWidget*>(widget.data()); }
};

CellChart::CellChart(Window& control, std::string_view name, ChartCells cells) : d_(std::make_unique<Impl>()) {
    QWidget* over = widgetOf(&control);
    if (!over || !over->parentWidget()) return;
    installPicturesAccessible();
    d_->widget = new ChartWidget(over, toQt(name), std::move(cells));
}

CellChart::~CellChart() { delete d_->widget.data(); }

void CellChart::setCurrent(int column, int row) {
    ChartWidget* w = d_->chart();
    if (!w || column < 0 || row < 0 || column >= w->cells.columns || row >= w->cells.rows) return;
    w->moveTo(column, row, false);
}

}  // namespace plat
