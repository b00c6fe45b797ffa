#include "platform/help.h"

#include "platform/qtext.h"
#include "platform/widgets_p.h"
#include "platform/window.h"

#include "core/files/files.h"
#include "core/text/number_text.h"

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
#include <sstream>
#include <vector>

namespace plat {
namespace {

constexpr int kDefaultWidth = 680, kDefaultHeight = 600;
constexpr int kSmallest = 320;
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

private:
    double scale() const { return 1.0 + zoomSteps_ / 10.0; }
    QSize naturalSize(const QTextImageFormat& image) const;
    int zoomSteps_ = 0;
    double basePointSize_ = 0;
};

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    basePointSize_ = document()->defaultFont().pointSizeF();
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

private:
    QHBoxLayout* makeBar();
    QWidget* makeOtherPages();
    void connectControls();
    void addKeys();
    void setInitialSize();
    void find(bool backward);
    void findFromTop();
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

QHBoxLayout* HelpWidget::makeBar() {
    auto* bar = new QHBoxLayout;
    back_ = makeButton(this, "back");
    forward_ = makeButton(this, "forward");
    contents_ = makeButton(this, "contents");
    findLabel_ = new QLabel(this);
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("find"));
    findField_->setClearButtonEnabled(true);
    findLabel_->setBuddy(findField_);  // its name for screen readers (its texts have no "&")
    next_ = makeButton(this, "next");
    previous_ = makeButton(this, "previous");
    close_ = makeButton(this, "close");
    back_->setEnabled(false);
    forward_->setEnabled(false);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents_);
    bar->addSpacing(12);
    bar->addWidget(findLabel_);
    bar->addWidget(findField_, 1);
    bar->addWidget(previous_);
    bar->addWidget(next_);
    bar->addSpacing(12);
    bar->addWidget(close_);
    return bar;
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
    });
    connect(back_, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { open(contentsFile_, {}); });
    connect(next_, &QPushButton::clicked, this, [this] { find(false); });
    connect(previous_, &QPushButton::clicked, this, [this] { find(true); });
    connect(findField_, &QLineEdit::returnPressed, this, [this] { find(false); });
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
    key(QKeySequence::FindNext, [this] { find(false); });
    key(QKeySequence::FindPrevious, [this] { find(true); });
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
    if (!size.isValid()) size = QSize(kDefaultWidth, kDefaultHeight);
    // Within the screen, its frame counted.
    if (const QSize room = roomOnScreen(this, owner_); !room.isEmpty()) size = size.boundedTo(room);
    resize(size);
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
    otherLabel_->setText(toQt(texts_.otherPages));
    otherPages_->setAccessibleName(otherLabel_->text());  // a list's name is not its label's
    updateTitle();
}

void HelpWidget::open(const QString& file, const QString& where) {
    section = where;
    QUrl url = QUrl::fromLocalFile(file);
    if (!where.isEmpty()) url.setFragment(where);
    if (browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment)) {
        // The same page again: read afresh, at the section or at its top.
        browser->reload();
        browser->fitPage();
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
    setWindowTitle(title);
}

void HelpWidget::find(bool backward) {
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
    if (sized_ && isVisible()) saveTimer_.start();
}

void HelpWidget::showEvent(QShowEvent* e) {
    // Placed once, over the window that first asked; after that it stays where the user put it.
    if (!e->spontaneous() && !placed_) {
        centreOverOwner(this, owner_);
        placed_ = true;
    }
    QWidget::showEvent(e);
}

}  // namespace

bool showHelp(const HelpRequest& request) {
    if (!QFileInfo(diskPathToQt(request.page)).isFile()) return false;
    if (!gHelp) {
        gHelp = new HelpWidget(request);
    } else {
        gHelp->apply(request);
    }
    gHelp->open(absoluteFile(request.page), toQt(request.section));
    if (gHelp->isMinimized()) gHelp->showNormal();
    else gHelp->show();
    gHelp->raise();
    gHelp->activateWindow();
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
