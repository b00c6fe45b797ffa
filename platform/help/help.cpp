// The manual's window (help.h): the text browser that shows a page (zoom, pictures fitted to the
// view, Tab from link to link), the window round it (Back, Forward, Contents, find, the other
// pages that hold the words) and its size kept between runs. Screen readers get the page through
// the interface of access/help_page.cpp, which this file only creates and tells what the keys
// did. Uses the access layer's notices and interfaces, the text rules, the window helpers and the
// files and number texts of core.
#include "platform/help/help.h"

#include "platform/access/help_page_p.h"
#include "platform/access/screen_pixels_p.h"
#include "platform/access/screen_reader_p.h"
#include "platform/qtext.h"
#include "platform/windows/widgets_p.h"
#include "platform/windows/window.h"

#include "core/files/files.h"
#include "core/text/number_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace plat {
namespace {

constexpr int kDefaultWidth = 680, kDefaultHeight = 600;
constexpr int kSmallest = 320;
constexpr int kGripRoom = 8;  // logical pixels left below a window the user sizes
// Zoom: each step a tenth of the page's own sizes, from half to three times.
constexpr int kZoomOutSteps = -5, kZoomInSteps = 20;
// What a text format keeps of the page as it was read, to zoom and fit from.
constexpr int kBasePointSize = QTextFormat::UserProperty + 1;
constexpr int kNaturalWidth = QTextFormat::UserProperty + 2;
constexpr int kNaturalHeight = QTextFormat::UserProperty + 3;

// The page: zoom scales every font of the page (the style sheet gives the body text, the headings
// and the tables sizes of their own, which the text browser's own zoom leaves alone), and a
// picture wider than the view is drawn at the view's width, at its own aspect.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent);
    void zoomBy(int steps);
    // Sizes the fonts and the pictures of the page shown now for the zoom and the view's width.
    void fitPage();

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Tab and Shift+Tab go from link to link: the link reached is told to screen readers.
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    // The caret moved: off the link the keys were on, that link is no longer the focus.
    void caretMoved();
    bool tabbing_ = false;  // Tab moves the caret onto the next link
    double scale() const { return 1.0 + zoomSteps_ / 10.0; }
    QSize naturalSize(const QTextImageFormat& image) const;
    int zoomSteps_ = 0;
    double basePointSize_ = 0;
};

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    basePointSize_ = document()->defaultFont().pointSizeF();
    // A caret the arrow keys move through the page, line by line and word by word, as a screen
    // reader follows it (a text browser's keys only scroll); Tab still goes from link to link.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { caretMoved(); });
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    fitPage();
    // Fitting the pictures moves what follows them: to the section once more.
    if (name.hasFragment()) scrollToAnchor(name.fragment());
}

void HelpBrowser::zoomBy(int steps) {
    const int wanted = std::clamp(zoomSteps_ + steps, kZoomOutSteps, kZoomInSteps);
    if (wanted == zoomSteps_) return;
    zoomSteps_ = wanted;
    fitPage();
}

void HelpBrowser::wheelEvent(QWheelEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        const int delta = e->angleDelta().y();
        if (delta != 0) zoomBy(delta > 0 ? 1 : -1);
        e->accept();
        return;
    }
    QTextBrowser::wheelEvent(e);
}

void HelpBrowser::resizeEvent(QResizeEvent* e) {
    QTextBrowser::resizeEvent(e);
    fitPage();
}

QSize HelpBrowser::naturalSize(const QTextImageFormat& image) const {
    const QVariant data = document()->resource(QTextDocument::ImageResource, QUrl(image.name()));
    QImage picture;
    if (data.canConvert<QImage>()) picture = data.value<QImage>();
    else if (data.canConvert<QPixmap>()) picture = data.value<QPixmap>().toImage();
    else if (data.canConvert<QByteArray>()) picture = QImage::fromData(data.toByteArray());
    return picture.size();
}

void HelpBrowser::fitPage() {
    QTextDocument* doc = document();
    doc->setUndoRedoEnabled(false);
    const double factor = scale();
    if (basePointSize_ > 0) {
        QFont font = doc->defaultFont();
        if (font.pointSizeF() != basePointSize_ * factor) {
            font.setPointSizeF(basePointSize_ * factor);
            doc->setDefaultFont(font);
        }
    }
    const int room = std::max(16, viewport()->width() - 2 * int(std::ceil(doc->documentMargin())) - 4);
    // The changes are gathered first: changing a format splits and merges the fragments.
    struct Change {
        int position, length;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = false;
            if (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(kBasePointSize)) {
                if (!format.hasProperty(kBasePointSize)) format.setProperty(kBasePointSize, format.fontPointSize());
                const double size = format.doubleProperty(kBasePointSize) * factor;
                if (format.fontPointSize() != size) {
                    format.setFontPointSize(size);
                    changed = true;
                }
            }
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                if (!image.hasProperty(kNaturalWidth)) {
                    QSize natural = naturalSize(image);
                    if (image.width() > 0 && image.height() > 0)
                        natural = QSize(int(image.width()), int(image.height()));
                    image.setProperty(kNaturalWidth, natural.width());
                    image.setProperty(kNaturalHeight, natural.height());
                }
                const int w = image.intProperty(kNaturalWidth), h = image.intProperty(kNaturalHeight);
                if (w > 0 && h > 0) {
                    const int width = std::min(w, room);
                    const int height = std::max(1, int(std::lround(double(h) * width / w)));
                    if (!image.hasProperty(QTextFormat::ImageWidth) || int(image.width()) != width ||
                        int(image.height()) != height) {
                        image.setWidth(width);
                        image.setHeight(height);
                        changed = true;
                    }
                }
                if (changed || !format.hasProperty(kNaturalWidth)) {
                    format = image;
                    changed = true;
                }
            }
            if (changed) changes.push_back({fragment.position(), fragment.length(), format});
        }
    }
    if (changes.empty()) return;
    // The reader's place stays where it was.
    const int top = verticalScrollBar()->value();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (const Change& c : changes) {
        cursor.setPosition(c.position);
        cursor.setPosition(c.position + c.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(c.format);
    }
    cursor.endEditBlock();
    verticalScrollBar()->setValue(top);
}

bool HelpBrowser::focusNextPrevChild(bool next) {
    tabbing_ = true;
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    tabbing_ = false;
    if (moved && hasFocus() && textCursor().hasSelection()) focusPageLinkAt(this, textCursor().selectionStart());
    return moved;
}

void HelpBrowser::caretMoved() {
    if (tabbing_ || !screenReadersListen()) return;
    pageCaretMoved(this);
}

void HelpBrowser::focusInEvent(QFocusEvent* e) {
    QTextBrowser::focusInEvent(e);
    // Back on a link the keys had reached: told after the page itself.
    if (textCursor().hasSelection())
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() || !textCursor().hasSelection()) return;
            if (pageLinkAt(this, textCursor().selectionStart()) >= 0)
                focusPageLinkAt(this, textCursor().selectionStart());
        });
}

// The manual's pages as plain text, read once per folder, to find the words in other pages.
struct PageText {
    QString file, title, text;
};

std::vector<PageText> readPages(const QString& folder) {
    std::vector<PageText> pages;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(file.readAll()));
        QString title = doc.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty()) title = name;
        pages.push_back({QFileInfo(file).absoluteFilePath(), title, doc.toPlainText()});
    }
    return pages;
}

// The window: a bar of buttons and the find field over the text browser, the other pages that
// hold the words found listed under the bar.
class HelpWidget : public QWidget {
public:
    explicit HelpWidget(const HelpRequest& request);
    void apply(const HelpRequest& request);
    void open(const QString& file, const QString& section);
    void saveSize();
    HelpBrowser* browser = nullptr;
    QString section;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    QVBoxLayout* makeBar();
    // The width the bar takes in one row with a find field of its usual size: measured once, and
    // again after its texts, font or style change or a child asks for other room.
    int oneRowWidth();
    int measureOneRow() const;
    // The bar in one row where the window is as wide as that, else in two: the find field and its
    // buttons under the others (a large font on a small screen).
    void arrangeBar();
    QWidget* makeOtherPages();
    void connectControls();
    void addKeys();
    void setInitialSize();
    // Finds the field's words from the caret on; `tell`: what was found is told to screen readers.
    void find(bool backward, bool tell = false);
    void findFromTop();
    void tellFound(const QString& what, bool found);
    // Tells a screen reader a short text, the focus left where it is.
    void tell(const QString& text);
    // A new page: its links are others, and its title is told.
    void pageChanged();
    void listOtherPages(const QUrl& shown);
    void openOtherPage(QListWidgetItem* item);
    void updateTitle();
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* contents_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* findLabel_ = nullptr;
    QLineEdit* findField_ = nullptr;
    QHBoxLayout* topRow_ = nullptr;
    QHBoxLayout* findRow_ = nullptr;
    int barRows_ = 0;  // as arranged; 0 before
    int oneRow_ = 0;   // oneRowWidth(); 0 to be measured
    QWidget* otherBox_ = nullptr;
    QLabel* otherLabel_ = nullptr;
    QListWidget* otherPages_ = nullptr;
    QTimer saveTimer_;
    QString contentsFile_;
    std::string sizeFile_;
    HelpTexts texts_;
    QPointer<QWidget> owner_;
    std::map<QString, std::vector<PageText>> pageTexts_;  // by folder
    bool sized_ = false;
    bool placed_ = false;
};

QPointer<HelpWidget> gHelp;

QString absoluteFile(const std::string& file) { return QFileInfo(diskPathToQt(file)).absoluteFilePath(); }

// The kept size: one line "width height"; anything else gives the default size.
QSize readSize(const std::string& sizeFile) {
    std::vector<std::string> lines;
    if (sizeFile.empty() || ReadTextLines(sizeFile, lines) != FileOk || lines.empty()) return {};
    std::istringstream in(lines[0]);
    int w = 0, h = 0;
    if (!(in >> w >> h) || w < kSmallest || h < kSmallest || w > 10000 || h > 10000) return {};
    return {w, h};
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

HelpWidget::HelpWidget(const HelpRequest& request) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("VornatHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(makeBar());
    layout->addWidget(makeOtherPages());
    browser = new HelpBrowser(this);
    browser->setObjectName(QStringLiteral("page"));
    // Only the manual's own files: a link elsewhere goes nowhere (no web browser, no network).
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    layout->addWidget(browser, 1);
    connectControls();
    addKeys();
    apply(request);
    setInitialSize();
}

QVBoxLayout* HelpWidget::makeBar() {
    auto* bar = new QVBoxLayout;
    topRow_ = new QHBoxLayout;
    findRow_ = new QHBoxLayout;
    bar->addLayout(topRow_);
    bar->addLayout(findRow_);
    back_ = makeButton(this, "back");
    forward_ = makeButton(this, "forward");
    contents_ = makeButton(this, "contents");
    findLabel_ = new QLabel(this);
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("find"));
    findField_->setClearButtonEnabled(true);
    // Its caret told once now: the first Tab into the empty field then moves no caret before the
    // focus is told (Orca would take the field for focused already and say nothing of it).
    findField_->setCursorPosition(0);
    findLabel_->setBuddy(findField_);  // its name for screen readers (its texts have no "&")
    next_ = makeButton(this, "next");
    previous_ = makeButton(this, "previous");
    close_ = makeButton(this, "close");
    back_->setEnabled(false);
    forward_->setEnabled(false);
    arrangeBar();
    return bar;
}

constexpr int kBarGap = 12;  // between the bar's groups
constexpr int kFindCharacters = 14;  // the find field's width, at least, in a bar of one row

int HelpWidget::oneRowWidth() {
    if (oneRow_ == 0) oneRow_ = measureOneRow();
    return oneRow_;
}

int HelpWidget::measureOneRow() const {
    const QWidget* const parts[] = {back_, forward_, contents_, findLabel_, previous_, next_, close_};
    const int spacing = topRow_->spacing() >= 0
                            ? topRow_->spacing()
                            : style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    int width = 2 * kBarGap + int(std::size(parts)) * spacing;
    for (const QWidget* w : parts) width += w->sizeHint().width();
    // The find field: room for some 14 characters (Qt's own size for a field is 17 x's wide,
    // its frame and clear button beside them).
    const QFontMetrics metrics = findField_->fontMetrics();
    width += findField_->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
             kFindCharacters * metrics.averageCharWidth();
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    return width + margins.left() + margins.right();
}

void HelpWidget::arrangeBar() {
    const int rows = width() >= oneRowWidth() ? 1 : 2;
    if (rows == barRows_) return;
    barRows_ = rows;
    for (QHBoxLayout* row : {topRow_, findRow_})
        while (QLayoutItem* item = row->takeAt(0)) delete item;  // the widgets stay
    QHBoxLayout* find = rows == 1 ? topRow_ : findRow_;
    topRow_->addWidget(back_);
    topRow_->addWidget(forward_);
    topRow_->addWidget(contents_);
    if (rows == 1) topRow_->addSpacing(kBarGap);
    find->addWidget(findLabel_);
    find->addWidget(findField_, 1);
    find->addWidget(previous_);
    find->addWidget(next_);
    if (rows == 1) topRow_->addSpacing(kBarGap);
    else topRow_->addStretch(1);
    topRow_->addWidget(close_);
}

// The other pages that hold the words: a short list, shown only while there are some.
QWidget* HelpWidget::makeOtherPages() {
    otherBox_ = new QWidget(this);
    auto* row = new QHBoxLayout(otherBox_);
    row->setContentsMargins(0, 0, 0, 0);
    otherLabel_ = new QLabel(otherBox_);
    otherLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    otherPages_ = new QListWidget(otherBox_);
    otherPages_->setObjectName(QStringLiteral("otherPages"));
    row->addWidget(otherLabel_);
    row->addWidget(otherPages_, 1);
    otherBox_->hide();
    return otherBox_;
}

void HelpWidget::connectControls() {
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile()) browser->setSource(browser->source().resolved(url));
    });
    connect(browser, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    // The new page comes with the signal: while it is sent, the browser's source() still names
    // the page just left (its history is updated after the signal).
    connect(browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& shown) {
        updateTitle();
        listOtherPages(shown);
        pageChanged();
    });
    connect(back_, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { open(contentsFile_, {}); });
    connect(next_, &QPushButton::clicked, this, [this] { find(false, true); });
    connect(previous_, &QPushButton::clicked, this, [this] { find(true, true); });
    connect(findField_, &QLineEdit::returnPressed, this, [this] { find(false, true); });
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        findFromTop();
        listOtherPages(browser->source());
    });
    connect(otherPages_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openOtherPage(item); });
    connect(otherPages_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { openOtherPage(item); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(400);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { saveSize(); });
}

void HelpWidget::addKeys() {
    const auto key = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    key(QKeySequence::Find, [this] {
        findField_->setFocus();
        findField_->selectAll();
    });
    key(QKeySequence::FindNext, [this] { find(false, true); });
    key(QKeySequence::FindPrevious, [this] { find(true, true); });
    key(QKeySequence::Back, [this] { browser->backward(); });
    key(QKeySequence::Forward, [this] { browser->forward(); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
    // Ctrl+plus with or without Shift (Ctrl+= on many keyboards) and on the number pad.
    for (const QKeySequence& in :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal)),
          QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))})
        key(in, [this] { browser->zoomBy(1); });
    for (const QKeySequence& out :
         {QKeySequence(QKeySequence::ZoomOut),
          QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))})
        key(out, [this] { browser->zoomBy(-1); });
}

void HelpWidget::setInitialSize() {
    QSize size = readSize(sizeFile_);
    // Wide enough for the bar in one row (a larger font makes it wider).
    if (!size.isValid()) size = QSize(std::max(kDefaultWidth, oneRowWidth()), kDefaultHeight);
    // Within the screen, its frame counted. The frame expected is the owner's, which the user does
    // not size: desktops give a window the user sizes a deeper bottom edge (a grip to drag), so
    // a little more is left free below (else a desktop may move the window up to fit, its title
    // bar past the screen's top).
    if (const QSize room = roomOnScreen(this, owner_); !room.isEmpty())
        size = size.boundedTo(room - QSize(0, kGripRoom));
    resize(size);
    arrangeBar();
    sized_ = true;
}

void HelpWidget::apply(const HelpRequest& request) {
    texts_ = request.texts;
    contentsFile_ = absoluteFile(request.contents);
    sizeFile_ = request.sizeFile;
    if (request.owner && request.owner->widget()) {
        owner_ = request.owner->widget()->window();
        // The program's icon, which the windows that ask carry.
        if (!owner_->windowIcon().isNull()) setWindowIcon(owner_->windowIcon());
    }
    back_->setText(toQt(texts_.back));
    forward_->setText(toQt(texts_.forward));
    contents_->setText(toQt(texts_.contents));
    findLabel_->setText(toQt(texts_.find));
    next_->setText(toQt(texts_.findNext));
    previous_->setText(toQt(texts_.findPrevious));
    close_->setText(toQt(texts_.close));
    oneRow_ = 0;
    otherLabel_->setText(toQt(texts_.otherPages));
    otherPages_->setAccessibleName(otherLabel_->text());  // a list's name is not its label's
    updateTitle();
}

void HelpWidget::open(const QString& file, const QString& where) {
    section = where;
    QUrl url = QUrl::fromLocalFile(file);
    if (!where.isEmpty()) url.setFragment(where);
    if (browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment)) {
        // The page shown already (F1 again, perhaps many times): not read or laid out again, only
        // shown at the section or at its top.
        if (!where.isEmpty()) browser->scrollToAnchor(where);
        else browser->verticalScrollBar()->setValue(0);
    } else {
        browser->setSource(url);
    }
    updateTitle();
}

void HelpWidget::updateTitle() {
    QString title = QStringLiteral("VORNAT - ") + toQt(texts_.title);
    QString page = browser->documentTitle();
    if (!page.isEmpty()) title += QStringLiteral(" - ") + page;
    if (title == windowTitle()) return;
    setWindowTitle(title);
    // The window's name is its title: a screen reader tells the new one (the new page's title).
    QAccessibleEvent named(this, QAccessible::NameChanged);
    tellScreenReaders(named);
}

void HelpWidget::pageChanged() {
    if (!pageReplaced(browser)) return;
    QAccessibleEvent named(browser, QAccessible::NameChanged);
    tellScreenReaders(named);
    // The keys on the page: its link they were on is gone, the new page has the focus and says
    // its title. Elsewhere in the window (Back, Contents, the list of other pages) the title is
    // told; a window that becomes active (F1 in a tool) tells its own title.
    if (browser->hasFocus()) {
        QAccessibleEvent focused(browser, QAccessible::Focus);
        tellScreenReaders(focused);
    } else if (isActiveWindow()) {
        tell(browser->documentTitle());
    }
}

void HelpWidget::tell(const QString& text) { announce(this, text); }

void HelpWidget::tellFound(const QString& what, bool found) {
    if (!found) {
        tell(toQt(texts_.notFound));
        return;
    }
    // "2 of 5: " and the sentence found.
    const QTextCursor hit = browser->textCursor();
    int hits = 0, index = 0;
    for (QTextCursor c = browser->document()->find(what); !c.isNull(); c = browser->document()->find(what, c)) {
        ++hits;
        if (c.selectionStart() <= hit.selectionStart()) index = hits;
    }
    const QTextBlock block = hit.block();
    const QString line = block.text();
    QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, line);
    sentences.setPosition(hit.selectionStart() - block.position());
    const qsizetype from =
        sentences.isAtBoundary() ? sentences.position() : std::max<qsizetype>(0, sentences.toPreviousBoundary());
    sentences.setPosition(from);
    const qsizetype to = sentences.toNextBoundary();
    const QString sentence = line.mid(from, to < 0 ? -1 : to - from).simplified();
    tell(toQt(texts_.hitOf).arg(index).arg(hits) + QStringLiteral(": ") + sentence);
}

void HelpWidget::find(bool backward, bool tellResult) {
    const QString what = findField_->text();
    QPalette pal = findField_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    if (!what.isEmpty()) {
        QTextDocument::FindFlags flags;
        if (backward) flags |= QTextDocument::FindBackward;
        bool found = browser->find(what, flags);
        if (!found) {
            // Round the page: from its other end once.
            QTextCursor c = browser->textCursor();
            c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
            browser->setTextCursor(c);
            found = browser->find(what, flags);
        }
        if (!found) pal.setColor(QPalette::Base, QColor(255, 200, 200));
        if (tellResult) tellFound(what, found);
    }
    findField_->setPalette(pal);
}

void HelpWidget::findFromTop() {
    QTextCursor c = browser->textCursor();
    c.movePosition(QTextCursor::Start);
    browser->setTextCursor(c);
    find(false);
}

// Lists the pages beside the one shown, in the same folder, that hold the words of the find field.
void HelpWidget::listOtherPages(const QUrl& page) {
    otherPages_->clear();
    const QString what = findField_->text();
    const QFileInfo shown(page.toLocalFile());
    if (what.trimmed().isEmpty() || !shown.isFile()) {
        otherBox_->hide();
        return;
    }
    const QString folder = shown.absolutePath();
    auto known = pageTexts_.find(folder);
    if (known == pageTexts_.end()) known = pageTexts_.emplace(folder, readPages(folder)).first;
    for (const PageText& p : known->second) {
        if (p.file == shown.absoluteFilePath() || !p.text.contains(what, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(p.title, otherPages_);
        item->setData(Qt::UserRole, p.file);
    }
    // As tall as its entries, up to four; more scroll.
    const int rows = std::min(otherPages_->count(), 4);
    if (rows > 0) otherPages_->setFixedHeight(rows * otherPages_->sizeHintForRow(0) + 2 * otherPages_->frameWidth());
    otherBox_->setVisible(rows > 0);
}

void HelpWidget::openOtherPage(QListWidgetItem* item) {
    if (!item) return;
    // Read before the list changes with the page.
    const QString file = item->data(Qt::UserRole).toString();
    open(file, {});
    findFromTop();
}

void HelpWidget::saveSize() {
    saveTimer_.stop();
    if (sizeFile_.empty() || !sized_) return;
    WriteTextLines(sizeFile_, {FormatInteger(width()) + " " + FormatInteger(height())});
}

void HelpWidget::closeEvent(QCloseEvent* e) {
    saveSize();
    QWidget::closeEvent(e);
}

void HelpWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    arrangeBar();
    if (sized_ && isVisible()) saveTimer_.start();
}

void HelpWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) oneRow_ = 0;
    if (e->type() == QEvent::FontChange && barRows_ > 0) arrangeBar();  // the buttons' sizes changed
}

bool HelpWidget::event(QEvent* e) {
    // A part's size changed (a theme's font for buttons, a style sheet): measured again.
    if (e->type() == QEvent::LayoutRequest) oneRow_ = 0;
    return QWidget::event(e);
}

void HelpWidget::showEvent(QShowEvent* e) {
    oneRow_ = 0;
    // Placed once, over the window that first asked; after that it stays where the user put it.
    if (!e->spontaneous() && !placed_) {
        centreOverOwner(this, owner_);
        placed_ = true;
    }
    QWidget::showEvent(e);
}

}  // namespace

namespace {

// The window and its page as screen readers know them: the window by its title, the page a
// document. Asked once for each object.
QAccessibleInterface* helpAccessible(const QString&, QObject* object) {
    if (auto* browser = dynamic_cast<HelpBrowser*>(object)) return makePageAccessible(browser);
    if (auto* window = dynamic_cast<HelpWidget*>(object))
        return new ScreenPixelsAccessible(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

bool showHelp(const HelpRequest& request) {
    if (!QFileInfo(diskPathToQt(request.page)).isFile()) return false;
    static const bool accessible = (QAccessible::installFactory(helpAccessible), true);
    (void)accessible;
    if (!gHelp) {
        gHelp = new HelpWidget(request);
    } else {
        gHelp->apply(request);
    }
    gHelp->open(absoluteFile(request.page), toQt(request.section));
    if (gHelp->isMinimized()) gHelp->showNormal();
    else gHelp->show();
    gHelp->raise();
    activateTopLevel(gHelp);
    return true;
}

QWidget* helpWindow() { return gHelp.data(); }

std::string helpPage() {
    if (!gHelp) return {};
    return diskPathFromQt(gHelp->browser->source().toLocalFile());
}

std::string helpSection() { return gHelp ? fromQt(gHelp->section) : std::string(); }

void closeHelp() {
    if (!gHelp) return;
    if (gHelp->isVisible()) gHelp->close();
    else gHelp->saveSize();
    delete gHelp.data();
}

}  // namespace plat
