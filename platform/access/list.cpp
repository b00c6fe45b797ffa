// The list's interface (access_p.h): any list view (a dialog's list, a combo box's drop-down list)
// as screen readers read one, with its places in pixels of the screen. Qt 6.4's own list and its
// items tell Qt's logical pixels, and its items are made by a private class no factory reaches,
// so the list and its items are the layer's: the list role, one item a row as a child (kept and
// registered, so that the view's focus and selection events, which name a row, reach the same
// item a reader holds), the current item as the focus child, the selection as a table of one
// column, and each item's name, state and toggle action as Qt gives them. Uses the screen-pixel
// bases (screen_pixels_p.h) and Qt's item views; nothing else of the layer.
#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QListView>

#include <vector>

namespace plat {
namespace {

class ListViewAccessible;

// An item of the list: a row, named by its text as the list shows it (its columns apart by tabs).
class ListRowPart : public AccessiblePart, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    ListRowPart(ListViewAccessible* list, int row);

    bool isValid() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // ---- a cell of the list's one column ----
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // ---- toggling chooses or drops the item ----
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QRect place() const override;

private:
    QModelIndex index() const;
    ListViewAccessible* list_;
    int row_;
};

class ListViewAccessible : public ScreenPixelsAccessible, public QAccessibleTableInterface {
public:
    explicit ListViewAccessible(QListView* view) : ScreenPixelsAccessible(view, QAccessible::List) {}
    ~ListViewAccessible() override { forgetRows(); }

    QListView* view() const { return static_cast<QListView*>(widget()); }
    QModelIndex indexAt(int row) const {
        const QAbstractItemModel* model = view()->model();
        if (!model || row < 0) return {};
        return model->index(row, view()->modelColumn(), view()->rootIndex());
    }
    int rows() const {
        const QAbstractItemModel* model = view()->model();
        return model ? model->rowCount(view()->rootIndex()) : 0;
    }
    // The row's item, made the first time it is asked for and kept while the list is.
    QAccessibleInterface* row(int r) const {
        if (r < 0 || r >= rows()) return nullptr;
        if (rows_.size() <= size_t(r)) rows_.resize(size_t(r) + 1, 0);
        if (!rows_[size_t(r)])
            rows_[size_t(r)] =
                QAccessible::registerAccessibleInterface(new ListRowPart(const_cast<ListViewAccessible*>(this), r));
        return QAccessible::accessibleInterface(rows_[size_t(r)]);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // No relations, as Qt's own list: its name is its label's text already.
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    int childCount() const override { return rows(); }
    QAccessibleInterface* child(int index) const override { return row(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i] && QAccessible::accessibleInterface(rows_[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = view()->viewport()->mapFromGlobal(fromScreen(QPoint(x, y)));
        const QModelIndex index = view()->indexAt(at);
        return index.isValid() ? row(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return current.isValid() ? row(current.row()) : nullptr;
    }

    // ---- the selection, as a table of one column ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return rows(); }
    QAccessibleInterface* cellAt(int r, int column) const override { return column == 0 ? row(r) : nullptr; }
    int selectedCellCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int r : selectedRows())
            if (QAccessibleInterface* cell = row(r)) cells.append(cell);
        return cells;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> selected;
        const QItemSelectionModel* selection = view()->selectionModel();
        if (!selection) return selected;
        for (int r = 0, n = rows(); r < n; ++r)
            if (selection->isSelected(indexAt(r))) selected.append(r);
        return selected;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int r) const override {
        const QItemSelectionModel* selection = view()->selectionModel();
        const QModelIndex index = indexAt(r);
        return selection && index.isValid() && selection->isSelected(index);
    }
    // Chooses a row as the user could: one alone where one is chosen at a time.
    bool selectRow(int r) override {
        QItemSelectionModel* selection = view()->selectionModel();
        const QModelIndex index = indexAt(r);
        if (!selection || !index.isValid()) return false;
        switch (view()->selectionMode()) {
        case QAbstractItemView::NoSelection: return false;
        case QAbstractItemView::SingleSelection: view()->clearSelection(); break;
        case QAbstractItemView::ContiguousSelection:
            if (!isRowSelected(r - 1) && !isRowSelected(r + 1)) view()->clearSelection();
            break;
        default: break;
        }
        selection->select(index, QItemSelectionModel::Select);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int r) override {
        QItemSelectionModel* selection = view()->selectionModel();
        const QModelIndex index = indexAt(r);
        if (!selection || !index.isValid() || view()->selectionMode() == QAbstractItemView::NoSelection) return false;
        selection->select(index, QItemSelectionModel::Deselect);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // Rows came, went or were all replaced: the items made are forgotten (a reader asks anew).
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetRows(); }

private:
    void forgetRows() {
        for (QAccessible::Id id : rows_)
            if (id) QAccessible::deleteAccessibleInterface(id);
        rows_.clear();
    }
    mutable std::vector<QAccessible::Id> rows_;
};

ListRowPart::ListRowPart(ListViewAccessible* list, int row) : AccessiblePart(list), list_(list), row_(row) {}

QModelIndex ListRowPart::index() const { return list_->indexAt(row_); }

bool ListRowPart::isValid() const { return AccessiblePart::isValid() && index().isValid(); }

QString ListRowPart::text(QAccessible::Text t) const {
    const QModelIndex i = index();
    if (!i.isValid()) return {};
    if (t == QAccessible::Name) {
        const QString said = i.data(Qt::AccessibleTextRole).toString();
        return said.isEmpty() ? i.data(Qt::DisplayRole).toString() : said;
    }
    if (t == QAccessible::Description) return i.data(Qt::AccessibleDescriptionRole).toString();
    return {};
}

QAccessible::State ListRowPart::state() const {
    QAccessible::State s;
    const QModelIndex i = index();
    const QListView* view = list_->view();
    if (!i.isValid()) return s;
    if (!QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).intersects(place())) s.invisible = true;
    const QItemSelectionModel* selection = view->selectionModel();
    if (selection && selection->isSelected(i)) s.selected = true;
    if (view->currentIndex() == i) s.focused = true;
    const QVariant check = i.data(Qt::CheckStateRole);
    if (check.toInt() == Qt::Checked) s.checked = true;
    const Qt::ItemFlags flags = i.flags();
    if ((flags & Qt::ItemIsUserCheckable) && check.isValid()) s.checkable = true;
    if (flags & Qt::ItemIsSelectable) {
        s.selectable = true;
        s.focusable = true;
        if (view->selectionMode() == QAbstractItemView::MultiSelection) s.multiSelectable = true;
        if (view->selectionMode() == QAbstractItemView::ExtendedSelection) s.extSelectable = true;
    }
    return s;
}

QRect ListRowPart::place() const {
    const QListView* view = list_->view();
    const QRect r = view->visualRect(index());
    return r.isNull() ? QRect() : QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
}

bool ListRowPart::isSelected() const { return list_->isRowSelected(row_); }

QAccessibleInterface* ListRowPart::table() const { return list_; }

void ListRowPart::doAction(const QString& action) {
    if (action != toggleAction()) return;
    if (isSelected()) list_->unselectRow(row_);
    else list_->selectRow(row_);
}

}  // namespace

QAccessibleInterface* makeListAccessible(QListView* view) { return new ListViewAccessible(view); }

}  // namespace plat
