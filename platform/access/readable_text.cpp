// The text a screen reader reads in the layer's text widgets (ReadableText, access_p.h): every
// item at, before and after an offset, found in bounded time, and a laid-out document's lines and
// paragraphs; the text fields (text/fields_access.cpp) and the manual's page (help_page.cpp) read
// theirs through it. Uses QtGui's text boundaries and layout only.
#include "platform/access/access_p.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace plat {

int ReadableText::position(int offset) const {
    const int count = characterCount();
    if (offset == -2) offset = cursorPosition();
    return offset < 0 || offset > count ? count : offset;
}

// The finder goes one step back to the item's start and one forward to its end: no walk that
// could miss its end.
ReadableText::Item ReadableText::itemAt(int position, QAccessible::TextBoundaryType type) const {
    const int count = characterCount();
    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default: return {0, count};  // a line, a paragraph, no boundary: the whole text
    }
    if (type == QAccessible::CharBoundary && position >= count) return {count, count};
    if (count == 0) return {0, 0};
    const int at = std::clamp(position, 0, count - 1);
    if (type == QAccessible::WordBoundary) return wordAt(at, count);
    QTextBoundaryFinder finder(kind, text(0, count));
    finder.setPosition(at);
    const int start = finder.isAtBoundary() ? at : std::max(0, int(finder.toPreviousBoundary()));
    finder.setPosition(start);
    const qsizetype next = finder.toNextBoundary();
    return {start, next <= start ? count : std::min(int(next), count)};
}

// A word as screen readers count words: from a word's start (the first character, or one that
// is no blank after a bound of Unicode's words: a sign is a word of its own) to the next word's
// start, the blanks after it included ("Fe " and "+ " in "Fe + O2"); a reader that moves by
// word speaks what lies between two such starts. The finder steps once each way.
ReadableText::Item ReadableText::wordAt(int at, int count) const {
    const QString s = text(0, count);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, s);
    const auto startsWord = [&s](qsizetype p) { return p <= 0 || (p < s.size() && !s.at(p).isSpace()); };
    finder.setPosition(at);
    qsizetype start = at;
    if (!finder.isAtBoundary() || !startsWord(at)) {
        do start = finder.toPreviousBoundary();
        while (start > 0 && !startsWord(start));
    }
    start = std::max<qsizetype>(start, 0);
    finder.setPosition(std::max<qsizetype>(start, at));
    qsizetype end = finder.toNextBoundary();
    while (end > 0 && end < count && !startsWord(end)) end = finder.toNextBoundary();
    return {int(start), end <= start ? count : int(std::min<qsizetype>(end, count))};
}

ReadableText::Item ReadableText::laidOutItem(const QTextDocument* document, int position,
                                             QAccessible::TextBoundaryType type) const {
    const int count = characterCount();
    if ((type != QAccessible::ParagraphBoundary && type != QAccessible::LineBoundary) || count == 0)
        return ReadableText::itemAt(position, type);
    const int at = std::clamp(position, 0, count - 1);
    const QTextBlock block = document->findBlock(at);
    Item item{block.position(), std::min(block.position() + block.length(), count)};
    const QTextLayout* layout = block.layout();
    if (type == QAccessible::LineBoundary && layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(at - block.position());
        if (line.isValid()) {
            item.start = block.position() + line.textStart();
            if (line.lineNumber() + 1 < layout->lineCount())
                item.end = block.position() + layout->lineAt(line.lineNumber() + 1).textStart();
        }
    }
    return item;
}

QString ReadableText::answer(Item item, int* start, int* end) const {
    *start = item.start;
    *end = item.end;
    return text(item.start, item.end);
}

QString ReadableText::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    return answer(itemAt(position(offset), type), start, end);
}

QString ReadableText::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    const Item at = itemAt(position(offset), type);
    // The item that ends where the one at the offset begins; none before the first.
    if (at.start <= 0) return answer({0, 0}, start, end);
    return answer(itemAt(at.start - 1, type), start, end);
}

QString ReadableText::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    const int count = characterCount();
    const Item at = itemAt(position(offset), type);
    // The item that begins where the one at the offset ends; none after the last.
    if (at.end >= count) return answer({count, count}, start, end);
    return answer(itemAt(at.end, type), start, end);
}

// One run over the whole text, whatever the offset.
QString ReadableText::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return runAttributes();
}

}  // namespace plat
