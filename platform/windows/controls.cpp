// The controls of a dialog (controls.h) over their Qt widgets. Uses text/ (a field's entry rule and
// message) and the other windows/ files.
#include "platform/windows/controls.h"

#include "platform/qtext.h"
#include "platform/text/field_message_p.h"
#include "platform/text/fields_p.h"
#include "platform/windows/app.h"
#include "platform/windows/units.h"
#include "platform/windows/widgets_p.h"

#include "core/text/cp1252.h"

#include <algorithm>

#include <QButtonGroup>
#include <QPointer>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

namespace plat {
namespace {

// Raises the list's programmatic count while it lives and lowers it again as it goes, so nested
// changes stack; a null list is passed over.
struct ProgramChange {
    explicit ProgramChange(ListWidget* l) : list(l) { if (list) ++list->programmatic; }
    ~ProgramChange() { if (list) --list->programmatic; }
    ListWidget* list;
};

// Converts tab stops in dialog units to pixels; an empty list gives one stop of 32 units, so {}
// gives {dluToPixelsX(32)} and {16, 40} gives two stops.
std::vector<int> stopsToPixels(const std::vector<int>& units) {
    std::vector<int> px;
    if (units.empty()) px.push_back(dluToPixelsX(32));
    for (int u : units) px.push_back(dluToPixelsX(u));
    return px;
}

// Set on a sorted list or combo box whose items the program has put out of order (an insert at
// a chosen place); cleared when it is emptied.
constexpr const char* OutOfOrderProperty = "platOutOfOrder";

// A widget that never had the property set reads as in order, since an unset property converts to
// false.
bool inOrder(const QWidget* w) { return !w->property(OutOfOrderProperty).toBool(); }

// The sorted position for text among n items read by get(i): after equal items, that is before
// the first item that sorts after it. Items in order are searched by halves; items out of order
// are walked from the start, which finds that first item wherever it stands.
template <class Get>
int sortedPosition(int n, std::string_view text, bool ordered, Get get) {
    // Out of order: walks from the start to the first item that sorts after text, so for items b,
    // a, c and text b it passes b and a and stops before c, answering 2.
    if (!ordered) {
        int i = 0;
        while (i < n && CompareNoCase1252(get(i), text) <= 0) ++i;
        return i;
    }
    // Upper bound by halves. For items a, b, b, c and text b, middle 2 (b) moves low to 3, then
    // middle 3 (c) moves high to 3, answering 3, after both b's.
    int low = 0, high = n;
    while (low < high) {
        // Computed from the distance between the bounds so low + high cannot overflow.
        const int middle = low + (high - low) / 2;
        if (CompareNoCase1252(get(middle), text) <= 0) low = middle + 1;
        else high = middle;
    }
    return low;
}

// Before text is inserted at index among the n items of a sorted list: notes in w when it will
// stand out of order there.
template <class Get>
void noteInsert(QWidget* w, int index, int n, std::string_view text, Get get) {
    // Once marked, a list stays out of order until it is emptied, so there is nothing more to
    // check.
    if (!inOrder(w)) return;
    // The text fits when the item before it sorts no later and the item after it sorts no earlier.
    // With items a, c, putting b at 2 compares it with c before it, which sorts after, so the list
    // is marked.
    const bool fits = (index == 0 || CompareNoCase1252(get(index - 1), text) <= 0) &&
                      (index >= n || CompareNoCase1252(text, get(index)) <= 0);
    if (!fits) w->setProperty(OutOfOrderProperty, true);
}

// Texts in the order a sorted list takes them when they are added one by one into it while it
// is empty: each after the equal ones before it, so a stable sort, on the text as the list gives
// it back. firstAt: where the first text ends up.
QStringList sortedBatch(const std::vector<std::string>& texts, int& firstAt) {
    // Each text goes to Qt and back so that the sort keys are the texts as the list will give them
    // back, the same texts addString compares against.
    std::vector<QString> shown;
    std::vector<std::string> keys;
    shown.reserve(texts.size());
    keys.reserve(texts.size());
    for (const std::string& t : texts) {
        shown.push_back(toQt(t));
        keys.push_back(fromQt(shown.back()));
    }
    std::vector<int> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // The stable sort keeps equal texts in the order given, which matches addString placing each
    // text after the equal ones. For {"c", "a", "b"} the order is 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return CompareNoCase1252(keys[a], keys[b]) < 0; });
    QStringList items;
    items.reserve(static_cast<qsizetype>(order.size()));
    // Stays 0 for an empty batch. In the example above, index 0 ("c") ends at position 2.
    firstAt = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        if (order[k] == 0) firstAt = static_cast<int>(k);
        items.push_back(std::move(shown[static_cast<size_t>(order[k])]));
    }
    return items;
}

// Converts the texts to Qt strings in the order given.
QStringList plainBatch(const std::vector<std::string>& texts) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& t : texts) items.push_back(toQt(t));
    return items;
}

// Searches from the item after start and wraps around, so each item is checked once. With n = 5
// and start = 3 it tries 4, 0, 1, 2, 3. A start out of range begins at 0, and an empty list
// answers -1.
template <class Get>
int findExact(int n, int start, std::string_view text, Get get) {
    if (n <= 0) return -1;
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        if (EqualsNoCase1252(get(i), text)) return i;
    }
    return -1;
}

} // namespace

// ---- Edit ----

void Edit::setSel(int start, int end) {
    // Single-line field. A negative start removes the selection, and an end that is negative or
    // past the text means the end of the text. Reversed bounds are swapped, so on a text of 5
    // characters setSel(4, 2) selects positions 2 to 4.
    if (auto* e = qobject_cast<QLineEdit*>(widget())) {
        int n = e->text().length();
        if (start < 0) { e->deselect(); return; }
        if (end < 0 || end > n) end = n;
        if (start > n) start = n;
        if (start > end) std::swap(start, end);
        e->setSelection(start, end - start);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) {
        QTextCursor c = t->textCursor();
        // characterCount includes the document's closing paragraph separator, so subtracting one
        // gives the last position a cursor can take.
        int n = t->document()->characterCount() - 1;
        // Here the bounds are not swapped: the anchor goes to start and the cursor to end, so a
        // reversed pair keeps the cursor at the lower position.
        if (start < 0) { c.clearSelection(); t->setTextCursor(c); return; }
        if (end < 0 || end > n) end = n;
        if (start > n) start = n;
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    }
}

void Edit::getSel(int& start, int& end) const {
    // Both stay 0 when the widget is neither kind of edit.
    start = end = 0;
    if (auto* e = qobject_cast<QLineEdit*>(widget())) {
        // Without a selection both ends are the cursor position.
        if (e->hasSelectedText()) {
            start = e->selectionStart();
            end = start + e->selectionLength();
        } else {
            start = end = e->cursorPosition();
        }
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) {
        // selectionStart and selectionEnd are ordered whatever side the anchor is on.
        QTextCursor c = t->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
    }
}

// Both kinds of edit replace the selected text with the new text, or insert it at the cursor when
// nothing is selected.
void Edit::replaceSel(std::string_view text) {
    QString s = toQt(text);
    if (auto* e = qobject_cast<QLineEdit*>(widget())) {
        e->insert(s);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) {
        // Windows line ends become single newlines before the text goes into the plain text
        // document.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t->insertPlainText(s);
    }
}

void Edit::setReadOnly(bool readOnly) {
    if (auto* e = qobject_cast<QLineEdit*>(widget())) e->setReadOnly(readOnly);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) t->setReadOnly(readOnly);
    // The kind is recorded on any widget, whichever kind of edit it is: Static while read-only,
    // Edit otherwise.
    if (QWidget* w = widget()) w->setProperty(kKindProperty, int(readOnly ? CtlKind::Static : CtlKind::Edit));
}

bool Edit::isReadOnly() const {
    if (auto* e = qobject_cast<QLineEdit*>(widget())) return e->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) return t->isReadOnly();
    return false;
}

// Reaches only the program's own edit widgets; any other widget ignores the limit.
void Edit::limitText(int n) {
    if (auto* e = dynamic_cast<LineEditWidget*>(widget())) e->setLimit(n);
    else if (auto* t = dynamic_cast<TextEditWidget*>(widget())) t->setLimit(n);
}

void Edit::showMessage(std::string_view text) {
    if (!widget() || text.empty()) return;
    // Said once the entry is in, after the field's own message of it: a change handler runs
    // while the entry goes in, before the field says what it left out. It joins only a message
    // shown since (of this entry), never one left from an earlier entry.
    const QPointer<QWidget> w = widget();
    const QString said = toQt(text);
    // The count of field messages shown so far; the task compares against it to tell a message of
    // this entry from an older one.
    const int before = fieldMessagesShown();
    postTask([w, said, before] {
        if (!w) return;
        const bool ofThisEntry = shownFieldMessageField() == w && fieldMessagesShown() > before;
        const QString shown = ofThisEntry ? shownFieldMessage() : QString();
        // If the field's own message "X" was shown since, the result is "X", a newline, then the
        // text; if "X" already contains the text it is shown unchanged; with no such message only
        // the text is shown.
        showFieldMessage(w, shown.isEmpty() ? said : shown.contains(said) ? shown : shown + QLatin1Char('\n') + said);
    });
}

// One stop becomes a repeating distance with no fixed positions; several stops become fixed
// positions.
void Edit::setTabStops(const std::vector<int>& units) {
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) {
        std::vector<int> px = stopsToPixels(units);
        QTextOption o = t->document()->defaultTextOption();
        if (px.size() == 1) {
            o.setTabArray({});
            o.setTabStopDistance(px[0]);
        } else {
            QList<qreal> a;
            for (int p : px) a << p;
            o.setTabArray(a);
        }
        t->document()->setDefaultTextOption(o);
    }
}

int Edit::lineCount() const {
    // A document always has at least one block, so an empty multi-line edit counts 1 line; a
    // single-line field counts 1, and no widget counts 0.
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget())) return t->document()->blockCount();
    return widget() ? 1 : 0;
}

// ---- ListBox ----

namespace {
// Null when the control's widget is not a ListWidget, and then the ListBox calls answer -1, an
// empty value, or nothing.
ListWidget* listOf(const Window* w) { return dynamic_cast<ListWidget*>(w->widget()); }
}

int ListBox::addString(std::string_view text) {
    ListWidget* l = listOf(this);
    if (!l) return -1;
    int index = l->count();
    // A sorted list takes the text after the equal items; an unsorted one appends it. The answer
    // is the index where the text went.
    if (l->sorted)
        index = sortedPosition(l->count(), text, inOrder(l), [l](int i) { return fromQt(l->item(i)->text()); });
    ProgramChange pc(l);
    l->insertItem(index, toQt(text));
    return index;
}

int ListBox::addStrings(const std::vector<std::string>& texts) {
    ListWidget* l = listOf(this);
    if (!l) return -1;
    // A sorted list that already holds items takes the texts one by one, so each lands at its own
    // sorted place among the old ones.
    if (l->sorted && l->count() > 0) {
        for (const std::string& t : texts) addString(t);
        return l->count();
    }
    int firstAt = 0;
    // An empty or unsorted list takes every text in one insert, sorted first when the list is
    // sorted.
    const QStringList items = l->sorted ? sortedBatch(texts, firstAt) : plainBatch(texts);
    ProgramChange pc(l);
    l->insertItems(l->count(), items);
    return l->count();
}

int ListBox::insertString(int index, std::string_view text) {
    ListWidget* l = listOf(this);
    // An index past the end is refused; a negative one appends. A sorted list takes the text where
    // it is told, and noteInsert records when that breaks the order.
    if (!l || index > l->count()) return -1;
    if (index < 0) index = l->count();
    if (l->sorted) noteInsert(l, index, l->count(), text, [l](int i) { return fromQt(l->item(i)->text()); });
    ProgramChange pc(l);
    l->insertItem(index, toQt(text));
    return index;
}

int ListBox::deleteString(int index) {
    ListWidget* l = listOf(this);
    if (!l || index < 0 || index >= l->count()) return -1;
    ProgramChange pc(l);
    // Read before the item is removed, since removing it loses its state.
    bool wasSelected = l->item(index)->isSelected();
    delete l->takeItem(index);
    // The old single-selection lists left no item selected then; a list of several selected
    // items keeps the others.
    if (wasSelected && l->selectionMode() == QAbstractItemView::SingleSelection) l->clearSelection();
    return l->count();
}

void ListBox::resetContent() {
    if (ListWidget* l = listOf(this)) {
        ProgramChange pc(l);
        l->clear();
        // Emptying the list also clears the out-of-order mark, so later adds use the search by
        // halves again.
        l->setProperty(OutOfOrderProperty, false);
    }
}

int ListBox::count() const {
    ListWidget* l = listOf(this);
    return l ? l->count() : -1;
}

std::string ListBox::getText(int index) const {
    ListWidget* l = listOf(this);
    if (!l || index < 0 || index >= l->count()) return {};
    return fromQt(l->item(index)->text());
}

int ListBox::findStringExact(int start, std::string_view text) const {
    ListWidget* l = listOf(this);
    if (!l) return -1;
    return findExact(l->count(), start, text, [l](int i) { return fromQt(l->item(i)->text()); });
}

int ListBox::curSel() const {
    ListWidget* l = listOf(this);
    if (!l) return -1;
    // The answer is the row of the first item selectedItems gives, or -1 when nothing is selected.
    QList<QListWidgetItem*> sel = l->selectedItems();
    return sel.isEmpty() ? -1 : l->row(sel.first());
}

int ListBox::setCurSel(int index) {
    ListWidget* l = listOf(this);
    if (!l) return -1;
    ProgramChange pc(l);
    // An index out of range clears the selection and answers -1. Otherwise only that row is
    // selected, becomes current, and is scrolled into view.
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        return -1;
    }
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    l->scrollToItem(l->item(index));
    return index;
}

bool ListBox::getSel(int index) const {
    ListWidget* l = listOf(this);
    return l && index >= 0 && index < l->count() && l->item(index)->isSelected();
}

int ListBox::setSel(int index, bool select) {
    ListWidget* l = listOf(this);
    // An index of -1 selects or clears every item; anything below -1 or past the end answers -1.
    // Success answers 0.
    if (!l || index < -1 || index >= l->count()) return -1;
    ProgramChange pc(l);
    if (index == -1) {
        if (select) l->selectAll();
        else l->clearSelection();
    } else {
        l->item(index)->setSelected(select);
    }
    return 0;
}

int ListBox::selCount() const {
    ListWidget* l = listOf(this);
    return l ? static_cast<int>(l->selectedItems().size()) : -1;
}

std::vector<int> ListBox::selItems() const {
    std::vector<int> items;
    if (ListWidget* l = listOf(this))
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->isSelected()) items.push_back(i);
    return items;
}

void ListBox::setTabStops(const std::vector<int>& units) {
    if (ListWidget* l = listOf(this)) {
        // The stops are kept on the list's delegate in pixels, and the viewport is repainted so
        // the rows redraw with them.
        l->delegate->stopsPx = stopsToPixels(units);
        l->viewport()->update();
    }
}

int ListBox::topIndex() const {
    ListWidget* l = listOf(this);
    if (!l) return -1;
    // The row under a point just inside the viewport's corner is the first one visible. An empty
    // list has no item there and answers 0.
    QListWidgetItem* it = l->itemAt(2, 2);
    return it ? l->row(it) : 0;
}

void ListBox::setTopIndex(int index) {
    ListWidget* l = listOf(this);
    // An index out of range is ignored.
    if (l && index >= 0 && index < l->count()) l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
}

// ---- ComboBox ----

namespace {
QComboBox* comboOf(const Window* w) { return qobject_cast<QComboBox*>(w->widget()); }
}

int ComboBox::addString(std::string_view text) {
    QComboBox* c = comboOf(this);
    if (!c) return -1;
    int index = c->count();
    // A combo box's sorted flag is read from a widget property, where a list keeps it in a field.
    if (c->property("platSorted").toBool())
        index = sortedPosition(c->count(), text, inOrder(c), [c](int i) { return fromQt(c->itemText(i)); });
    QSignalBlocker block(c);
    // Signals are blocked for the insert, and the edit text is saved and put back, because an
    // insert into an empty combo box makes its first item current and so would replace what the
    // user typed.
    QString edit = c->isEditable() ? c->currentText() : QString();
    c->insertItem(index, toQt(text));
    if (c->isEditable()) c->setEditText(edit);
    return index;
}

int ComboBox::addStrings(const std::vector<std::string>& texts) {
    QComboBox* c = comboOf(this);
    if (!c) return -1;
    const bool sorted = c->property("platSorted").toBool();
    if (sorted && c->count() > 0) {
        for (const std::string& t : texts) addString(t);
        return c->count();
    }
    // firstAt is where texts[0] ends up; the current index is set to it below.
    int firstAt = 0;
    const QStringList items = sorted ? sortedBatch(texts, firstAt) : plainBatch(texts);
    QSignalBlocker block(c);
    const QString edit = c->isEditable() ? c->currentText() : QString();
    const bool wasEmpty = c->count() == 0;
    c->insertItems(c->count(), items);
    // One by one, the first text added to an empty list became the current item and stayed so.
    if (wasEmpty && !items.isEmpty()) c->setCurrentIndex(firstAt);
    if (c->isEditable()) c->setEditText(edit);
    return c->count();
}

int ComboBox::insertString(int index, std::string_view text) {
    QComboBox* c = comboOf(this);
    // Same rules as the list: past the end is refused, negative appends, and a sorted combo box
    // only notes the broken order.
    if (!c || index > c->count()) return -1;
    if (index < 0) index = c->count();
    if (c->property("platSorted").toBool())
        noteInsert(c, index, c->count(), text, [c](int i) { return fromQt(c->itemText(i)); });
    QSignalBlocker block(c);
    QString edit = c->isEditable() ? c->currentText() : QString();
    c->insertItem(index, toQt(text));
    if (c->isEditable()) c->setEditText(edit);
    return index;
}

int ComboBox::deleteString(int index) {
    QComboBox* c = comboOf(this);
    if (!c || index < 0 || index >= c->count()) return -1;
    QSignalBlocker block(c);
    // The removal emits no signals; the answer is the number of items left.
    c->removeItem(index);
    return c->count();
}

void ComboBox::resetContent() {
    if (QComboBox* c = comboOf(this)) {
        QSignalBlocker block(c);
        c->clear();
        c->setProperty(OutOfOrderProperty, false);
    }
}

int ComboBox::count() const {
    QComboBox* c = comboOf(this);
    return c ? c->count() : -1;
}

std::string ComboBox::getText(int index) const {
    QComboBox* c = comboOf(this);
    if (!c || index < 0 || index >= c->count()) return {};
    return fromQt(c->itemText(index));
}

int ComboBox::findStringExact(int start, std::string_view text) const {
    QComboBox* c = comboOf(this);
    if (!c) return -1;
    return findExact(c->count(), start, text, [c](int i) { return fromQt(c->itemText(i)); });
}

int ComboBox::curSel() const {
    // currentIndex is -1 when no item is current.
    QComboBox* c = comboOf(this);
    return c ? c->currentIndex() : -1;
}

int ComboBox::setCurSel(int index) {
    QComboBox* c = comboOf(this);
    if (!c) return -1;
    QSignalBlocker block(c);
    if (index < 0 || index >= c->count()) {
        // An index out of range leaves no current item and empties an editable combo box's text.
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(QString());
        return -1;
    }
    c->setCurrentIndex(index);
    return index;
}

void ComboBox::limitText(int n) {
    if (QComboBox* c = comboOf(this))
        if (auto* e = dynamic_cast<LineEditWidget*>(c->lineEdit())) e->setLimit(n);
}

void setFieldComputes(Window& field, std::u16string_view signs) {
    const QString s = QString::fromUtf16(signs.data(), qsizetype(signs.size()));
    QWidget* w = field.widget();
    // A combo box passes the signs on to its line edit; widgets other than the program's edits
    // ignore them.
    if (auto* c = qobject_cast<QComboBox*>(w)) w = c->lineEdit();
    if (auto* e = dynamic_cast<LineEditWidget*>(w)) e->setComputes(s);
    else if (auto* t = dynamic_cast<TextEditWidget*>(w)) t->setComputes(s);
}

// ---- Button ----

int Button::getCheck() const {
    auto* b = qobject_cast<QAbstractButton*>(widget());
    if (!b || !b->isCheckable()) return 0;
    if (auto* cb = qobject_cast<QCheckBox*>(b)) {
        Qt::CheckState s = cb->checkState();
        // 1 means checked and 2 partially checked (check boxes only); 0 means unchecked, and also
        // answers for a button that cannot be checked.
        return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
    }
    return b->isChecked() ? 1 : 0;
}

void Button::setCheck(int state) {
    auto* b = qobject_cast<QAbstractButton*>(widget());
    if (!b || !b->isCheckable()) return;
    QSignalBlocker block(b);
    if (auto* cb = qobject_cast<QCheckBox*>(b)) {
        // State 2 first turns on the third state; any state other than 1 or 2 unchecks the box.
        if (state == 2) cb->setTristate(true);
        cb->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        return;
    }
    QButtonGroup* g = b->group();
    bool exclusive = g && g->exclusive();
    if (exclusive && state == 0) g->setExclusive(false); // an exclusive group cannot clear itself
    b->setChecked(state != 0);
    // The group is made exclusive again as soon as the button is cleared.
    if (exclusive && state == 0) g->setExclusive(true);
}

unsigned Button::getState() const {
    QWidget* w = widget();
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b) return 0;
    // The low two bits hold the check state from getCheck, with the pushed and focus flags added
    // on top.
    unsigned s = unsigned(getCheck()) & 3u;
    if (b->isDown()) s |= ButtonPushed;
    if (b->hasFocus()) s |= ButtonFocus;
    return s;
}

void Button::click() {
    // Only an enabled button is clicked, and the click emits its signals as a user's click would.
    if (auto* b = qobject_cast<QAbstractButton*>(widget()))
        if (b->isEnabled()) b->click();
}

// ---- ScrollBar ----

void ScrollBar::setRange(int min, int max) {
    if (auto* s = qobject_cast<QScrollBar*>(widget())) {
        // Blocking signals keeps the program's change from emitting rangeChanged or valueChanged;
        // Qt clamps the value into the range.
        QSignalBlocker block(s);
        s->setRange(min, max);
    }
}

void ScrollBar::setPos(int pos) {
    if (auto* s = qobject_cast<QScrollBar*>(widget())) {
        QSignalBlocker block(s);
        s->setValue(pos);
    }
}

int ScrollBar::pos() const {
    auto* s = qobject_cast<QScrollBar*>(widget());
    return s ? s->value() : 0;
}

bool ScrollBar::isVertical() const {
    auto* s = qobject_cast<QScrollBar*>(widget());
    return s && s->orientation() == Qt::Vertical;
}

void checkRadioButton(Window& dialog, int first, int last, int checked) {
    // Each child whose id lies in first..last is checked only when its id equals checked, so with
    // 10..12 and 11 only child 11 is checked, and a checked id outside the range clears them all.
    // Buttons go through setCheck, so exclusive groups can be cleared.
    for (Window* c : dialog.children()) {
        if (c->id() < first || c->id() > last) continue;
        if (auto* b = dynamic_cast<Button*>(c)) b->setCheck(c->id() == checked ? 1 : 0);
        else if (auto* ab = qobject_cast<QAbstractButton*>(c->widget())) {
            QSignalBlocker block(ab);
            ab->setChecked(c->id() == checked);
        }
    }
}

} // namespace plat
