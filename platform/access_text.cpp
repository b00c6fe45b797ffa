// The text a screen reader reads in a one-line field: every item (character, word, sentence,
// line) at, before and after every offset, the end of the text included, and the field's
// attributes as one run over the whole text. Qt 6.4's own line-edit interface loops for ever on a
// word or sentence at the end of the text (it searches backwards from a boundary it never leaves)
// and answers every attribute run as empty, so that a reader joining the runs drops the last
// character; this one is written on the line edit's public interface alone.
#include "platform/access_p.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace plat {
namespace {

// Where the items of one kind begin, in order: the first at 0; the text's end closes the last.
// The finder only moves forward, so the walk ends at the text's end.
std::vector<int> itemStarts(const QString& text, QAccessible::TextBoundaryType type) {
    std::vector<int> starts{0};
    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default: return starts;  // a line, a paragraph, no boundary: the one line is the whole text
    }
    QTextBoundaryFinder finder(kind, text);
    for (qsizetype p = finder.toNextBoundary(); p > starts.back() && p < text.size(); p = finder.toNextBoundary())
        starts.push_back(int(p));
    return starts;
}

struct Item {
    int start, end;
};

// The item of the text at an offset: the one holding it, at the end the last one; a character
// is empty there (no character stands at the end).
Item itemAt(const std::vector<int>& starts, int length, int offset, QAccessible::TextBoundaryType type) {
    if (type == QAccessible::CharBoundary && offset >= length) return {length, length};
    const auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    return {*(next - 1), next == starts.end() ? length : *next};
}

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly()) s.readOnly = true;
        else s.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description) s = edit()->placeholderText();
        return s;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) replaceText(0, characterCount(), text);
        else QAccessibleWidget::setText(t, text);
    }

    // ---- text ----
    QString text(int startOffset, int endOffset) const override {
        const QString s = shown();
        const int start = std::clamp(startOffset, 0, int(s.size()));
        const int end = endOffset < 0 ? int(s.size()) : std::clamp(endOffset, start, int(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clampOffset(position)); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (hidden()) return none(start, end);
        const QString s = shown();
        const Item at = itemAt(itemStarts(s, type), int(s.size()), position(offset), type);
        return answer(s, at, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (hidden()) return none(start, end);
        const QString s = shown();
        const std::vector<int> starts = itemStarts(s, type);
        const Item at = itemAt(starts, int(s.size()), position(offset), type);
        // The item that ends where the one at the offset begins; none before the first.
        if (at.start == 0) return answer(s, {0, 0}, start, end);
        return answer(s, itemAt(starts, int(s.size()), at.start - 1, type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (hidden()) return none(start, end);
        const QString s = shown();
        const std::vector<int> starts = itemStarts(s, type);
        const Item at = itemAt(starts, int(s.size()), position(offset), type);
        // The item that begins where the one at the offset ends; none after the last.
        if (at.end >= s.size()) return answer(s, {int(s.size()), int(s.size())}, start, end);
        return answer(s, itemAt(starts, int(s.size()), at.end, type), start, end);
    }

    // One run over the whole text, whatever the offset: the field has one font.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        const QFont f = edit()->font();
        QString size = QString::number(f.pointSizeF()) + QStringLiteral("pt");
        if (f.pointSizeF() <= 0) size = QString::number(f.pixelSize()) + QStringLiteral("px");
        return QStringLiteral("font-family:%1;font-size:%2;").arg(f.family(), size);
    }

    // The rectangle of a character on the screen, measured from the caret's place (the field may
    // have scrolled its text); none past the end.
    QRect characterRect(int offset) const override {
        const QString s = edit()->displayText();
        if (offset < 0 || offset >= s.size()) return QRect();
        const QFontMetrics m(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursor = std::clamp(edit()->cursorPosition(), 0, int(s.size()));
        const int x = caret.center().x() + m.horizontalAdvance(s.left(offset)) - m.horizontalAdvance(s.left(cursor));
        const int width = std::max(1, m.horizontalAdvance(s.mid(offset, 1)));
        const int top = caret.center().y() - m.height() / 2;
        return QRect(edit()->mapToGlobal(QPoint(x, top)), QSize(width, m.height()));
    }
    // The character under a point on the screen; -1 outside the field.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        const int length = characterCount();
        if (!edit()->rect().contains(local) || length == 0) return -1;
        int offset = edit()->cursorPositionAt(local);  // the nearest caret place: a character's edge
        if (offset >= length || (offset > 0 && point.x() < characterRect(offset).left())) --offset;
        return std::clamp(offset, 0, length - 1);
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = -1;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        start = clampOffset(start);
        end = clampOffset(end);
        edit()->setSelection(start, end - start);
    }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(clampOffset(end));
        edit()->setCursorPosition(clampOffset(start));
    }

    // ---- editing, as typing would: never in a read-only field ----
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        start = clampOffset(start);
        end = std::max(start, clampOffset(end));
        edit()->setSelection(start, end - start);
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // A password is never read out.
    bool hidden() const { return edit()->echoMode() != QLineEdit::Normal; }
    QString shown() const { return hidden() ? QString() : edit()->text(); }
    int clampOffset(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // -2 is the caret; an offset beyond the text is its end.
    int position(int offset) const { return clampOffset(offset == -2 ? cursorPosition() : offset); }
    static QString answer(const QString& s, Item item, int* start, int* end) {
        *start = item.start;
        *end = item.end;
        return s.mid(item.start, item.end - item.start);
    }
    static QString none(int* start, int* end) {
        *start = *end = -1;
        return QString();
    }
};

}  // namespace

QAccessibleInterface* makeLineEditAccessible(QLineEdit* edit) { return new LineEditAccessible(edit); }

}  // namespace plat
