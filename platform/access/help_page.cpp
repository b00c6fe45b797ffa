// The manual's page as screen readers know it (help_page_p.h): a document named by its title, its
// text read through the text interface (a screen reader's say-all reads it by sentences or lines
// from the caret), and its links children of their own, so that the link Tab reaches is told as a
// link by its text. Uses the readable text (access_p.h), the screen-pixel bases
// (screen_pixels_p.h), the screen reader notice (screen_reader_p.h) and Qt's text browser; knows
// nothing of the manual's window.
#include "platform/access/help_page_p.h"

#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"
#include "platform/access/screen_reader_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace plat {
namespace {

// A link of the page: where its text lies in the document, and where it leads.
struct PageLink {
    int start = 0, end = 0;
    QString href;
};

// The links of the document in reading order; neighbouring fragments of one address are one link.
std::vector<PageLink> pageLinks(const QTextDocument* doc) {
    std::vector<PageLink> links;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            const int start = fragment.position(), end = start + fragment.length();
            if (!links.empty() && links.back().end == start && links.back().href == format.anchorHref())
                links.back().end = end;
            else links.push_back({start, end, format.anchorHref()});
        }
    }
    return links;
}

// The text a screen reader gets: the document's plain text, a picture's place a blank (position
// for position the document's).
QString readableText(const QTextDocument* doc) {
    QString text = doc->toPlainText();
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    return text;
}

class PageAccessible;

// A link is told by its text (its name); its text for reading is the page from the link on, so
// that a screen reader's say-all from the link Tab reached reads on through the page (from a
// part without text it read the link only).
class LinkAccessible : public AccessiblePart, public QAccessibleActionInterface, public ReadableText {
public:
    LinkAccessible(PageAccessible* page, int index);
    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text: the page's from the link's start, the caret at the link.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;

protected:
    QRect place() const override;
    Item itemAt(int position, QAccessible::TextBoundaryType type) const override;

private:
    int base() const;  // where the link begins in the page's text
    PageAccessible* page_;
    int index_;
};

class PageAccessible : public ScreenPixelsAccessible, public ReadableText {
public:
    explicit PageAccessible(QTextBrowser* browser) : ScreenPixelsAccessible(browser, QAccessible::Document) {}
    ~PageAccessible() override { forgetLinks(); }

    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    QTextDocument* document() const { return browser()->document(); }
    const std::vector<PageLink>& links() const {
        if (!linksRead_) {
            links_ = pageLinks(document());
            linksRead_ = true;
        }
        return links_;
    }
    QAccessibleInterface* link(int index) const {
        if (index < 0 || index >= int(links().size())) return nullptr;
        if (linkFaces_.size() < links_.size()) linkFaces_.resize(links_.size(), 0);
        if (!linkFaces_[size_t(index)])
            linkFaces_[size_t(index)] =
                QAccessible::registerAccessibleInterface(new LinkAccessible(const_cast<PageAccessible*>(this), index));
        return QAccessible::accessibleInterface(linkFaces_[size_t(index)]);
    }
    // The link whose text holds the position; -1 when none.
    int linkAt(int position) const {
        const std::vector<PageLink>& all = links();
        for (size_t i = 0; i < all.size(); ++i)
            if (position >= all[i].start && position < all[i].end) return int(i);
        return -1;
    }
    int focusedLink() const { return focusedLink_; }
    // The keys moved onto the link at the position: it becomes the focus screen readers follow.
    void focusLinkAt(int position) {
        focusedLink_ = linkAt(position);
        if (QAccessibleInterface* face = link(focusedLink_)) {
            QAccessibleEvent event(face, QAccessible::Focus);
            tellScreenReaders(event);
        }
    }
    // The caret left the link the keys were on (an arrow key): the page is the focus again, told
    // so (a screen reader follows the caret of the focus it was told only).
    void caretMoved() {
        if (focusedLink_ < 0 || onFocusedLink()) return;
        focusedLink_ = -1;
        if (!browser()->hasFocus()) return;
        QAccessibleEvent event(browser(), QAccessible::Focus);
        tellScreenReaders(event);
    }
    // A new page: its links and its text are others.
    void forgetLinks() {
        for (QAccessible::Id id : linkFaces_)
            if (id) QAccessible::deleteAccessibleInterface(id);
        linkFaces_.clear();
        links_.clear();
        linksRead_ = false;
        text_.clear();
        textRead_ = false;
        focusedLink_ = -1;
    }
    // Where the text from start to end begins on its line, in Qt's global logical pixels.
    QRect textRect(int start, int end) const {
        QTextCursor c(document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        QRect r = browser()->cursorRect(c);
        c.setPosition(std::clamp(end, 0, characterCount()));
        const QRect last = browser()->cursorRect(c);
        if (last.top() == r.top() && last.left() > r.left()) r.setRight(last.left());
        return QRect(browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return browser()->documentTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.focusable = true;
        return s;
    }
    int childCount() const override { return int(links().size()); }
    QAccessibleInterface* child(int index) const override { return link(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < linkFaces_.size(); ++i)
            if (linkFaces_[i] && QAccessible::accessibleInterface(linkFaces_[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = browser()->viewport()->mapFromGlobal(fromScreen(QPoint(x, y)));
        return link(linkAt(browser()->cursorForPosition(at).position()));
    }
    QAccessibleInterface* focusChild() const override { return browser()->hasFocus() ? link(focusedLink_) : nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text: every boundary at every offset, the end included (ReadableText); the attributes
    // one run over the whole text.
    // The link the keys are on is marked by a selection, which is no text the user selected:
    // the page reports none, and its caret at the link's start.
    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = browser()->textCursor();
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() && !onFocusedLink() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = browser()->textCursor();
        c.clearSelection();
        browser()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor c(document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        c.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        browser()->setTextCursor(c);
    }
    int cursorPosition() const override {
        return onFocusedLink() ? links_[size_t(focusedLink_)].start : browser()->textCursor().position();
    }
    void setCursorPosition(int position) override {
        QTextCursor c(document());
        c.setPosition(std::clamp(position, 0, characterCount()));
        browser()->setTextCursor(c);
    }
    QString text(int start, int end) const override {
        // A screen reader's every step asks for text two or three times: the page's is read
        // once, until the next page.
        if (!textRead_) {
            text_ = readableText(document());
            textRead_ = true;
        }
        const QString& all = text_;
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return std::max(0, document()->characterCount() - 1); }
    QRect characterRect(int offset) const override { return onScreen(textRect(offset, offset + 1)); }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = browser()->viewport()->mapFromGlobal(fromScreen(point));
        if (!browser()->viewport()->rect().contains(at)) return -1;
        return browser()->cursorForPosition(at).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        browser()->ensureCursorVisible();
    }

    // The item of the page's text at the position (for a link's view of it).
    std::pair<int, int> pageItem(int position, QAccessible::TextBoundaryType type) const {
        const Item item = itemAt(position, type);
        return {item.start, item.end};
    }

protected:
    // A line as the page lays it out, a paragraph its block with its line break.
    Item itemAt(int position, QAccessible::TextBoundaryType type) const override {
        return laidOutItem(document(), position, type);
    }

private:
    // The cursor's selection is the link the keys are on.
    bool onFocusedLink() const {
        if (focusedLink_ < 0 || focusedLink_ >= int(links().size())) return false;
        const QTextCursor c = browser()->textCursor();
        const PageLink& l = links_[size_t(focusedLink_)];
        return c.hasSelection() && c.selectionStart() == l.start && c.selectionEnd() == l.end;
    }
    mutable std::vector<PageLink> links_;
    mutable std::vector<QAccessible::Id> linkFaces_;
    mutable bool linksRead_ = false;
    mutable QString text_;  // the page's readable text, once read
    mutable bool textRead_ = false;
    int focusedLink_ = -1;
};

LinkAccessible::LinkAccessible(PageAccessible* page, int index) : AccessiblePart(page), page_(page), index_(index) {}

bool LinkAccessible::isValid() const { return page_->isValid() && index_ < int(page_->links().size()); }

QString LinkAccessible::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    const PageLink& link = page_->links()[size_t(index_)];
    if (t == QAccessible::Name) return page_->text(link.start, link.end).simplified();
    return {};
}

QRect LinkAccessible::place() const {
    const PageLink& link = page_->links()[size_t(index_)];
    return page_->textRect(link.start, link.end);
}

QAccessible::State LinkAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.linked = true;
    s.focused = page_->focusedLink() == index_ && page_->browser()->hasFocus();
    return s;
}

int LinkAccessible::base() const { return isValid() ? page_->links()[size_t(index_)].start : 0; }

void LinkAccessible::setCursorPosition(int position) { page_->setCursorPosition(position + base()); }

QString LinkAccessible::text(int start, int end) const { return page_->text(start + base(), end + base()); }

int LinkAccessible::characterCount() const { return std::max(0, page_->characterCount() - base()); }

QRect LinkAccessible::characterRect(int offset) const { return page_->characterRect(offset + base()); }

int LinkAccessible::offsetAtPoint(const QPoint& point) const {
    const int at = page_->offsetAtPoint(point);
    return at < base() ? -1 : at - base();
}

void LinkAccessible::scrollToSubstring(int start, int end) { page_->scrollToSubstring(start + base(), end + base()); }

ReadableText::Item LinkAccessible::itemAt(int position, QAccessible::TextBoundaryType type) const {
    const auto [start, end] = page_->pageItem(position + base(), type);
    return {std::max(0, start - base()), std::max(0, end - base())};
}

void LinkAccessible::doAction(const QString& action) {
    if (action != pressAction() || !isValid()) return;
    emit page_->browser()->anchorClicked(QUrl(page_->links()[size_t(index_)].href));
}

PageAccessible* pageAccessible(QTextBrowser* browser) {
    return dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(browser));
}

}  // namespace

QAccessibleInterface* makePageAccessible(QTextBrowser* page) { return new PageAccessible(page); }

int pageLinkAt(QTextBrowser* page, int position) {
    const PageAccessible* face = pageAccessible(page);
    return face ? face->linkAt(position) : -1;
}

void focusPageLinkAt(QTextBrowser* page, int position) {
    if (PageAccessible* face = pageAccessible(page)) face->focusLinkAt(position);
}

void pageCaretMoved(QTextBrowser* page) {
    if (PageAccessible* face = pageAccessible(page)) face->caretMoved();
}

bool pageReplaced(QTextBrowser* page) {
    PageAccessible* face = pageAccessible(page);
    if (!face) return false;
    face->forgetLinks();
    return true;
}

}  // namespace plat
