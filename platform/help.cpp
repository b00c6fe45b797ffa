#include "platform/help.h"

#include "platform/qtext.h"

#include "core/files/files.h"
#include "core/text/number_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace plat {
namespace {

constexpr int kDefaultWidth = 680, kDefaultHeight = 600;
constexpr int kSmallest = 320;

// The window: a bar of buttons and the find field over the text browser.
class HelpWidget : public QWidget {
public:
    explicit HelpWidget(const HelpRequest& request);
    void apply(const HelpRequest& request);
    void open(const QString& file);
    void saveSize();
    QTextBrowser* browser = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void find(bool backward);
    void updateTitle();
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* contents_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* findLabel_ = nullptr;
    QLineEdit* findField_ = nullptr;
    QTimer saveTimer_;
    QString contentsFile_;
    std::string sizeFile_;
    HelpTexts texts_;
    bool sized_ = false;
};

QPointer<HelpWidget> gHelp;

QString absoluteFile(const std::string& file) { return QFileInfo(toQt(file)).absoluteFilePath(); }

// The kept size: one line "width height"; anything else gives the default size.
QSize readSize(const std::string& sizeFile) {
    std::vector<std::string> lines;
    if (sizeFile.empty() || ReadTextLines(sizeFile, lines) != FileOk || lines.empty()) return {};
    std::istringstream in(lines[0]);
    int w = 0, h = 0;
    if (!(in >> w >> h) || w < kSmallest || h < kSmallest || w > 10000 || h > 10000) return {};
    return {w, h};
}

HelpWidget::HelpWidget(const HelpRequest& request) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("VornatHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QHBoxLayout;
    back_ = new QPushButton(this);
    forward_ = new QPushButton(this);
    contents_ = new QPushButton(this);
    findLabel_ = new QLabel(this);
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("find"));
    findField_->setClearButtonEnabled(true);
    next_ = new QPushButton(this);
    previous_ = new QPushButton(this);
    close_ = new QPushButton(this);
    back_->setObjectName(QStringLiteral("back"));
    forward_->setObjectName(QStringLiteral("forward"));
    contents_->setObjectName(QStringLiteral("contents"));
    next_->setObjectName(QStringLiteral("next"));
    previous_->setObjectName(QStringLiteral("previous"));
    close_->setObjectName(QStringLiteral("close"));
    for (QPushButton* b : {back_, forward_, contents_, next_, previous_, close_}) b->setAutoDefault(false);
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
    layout->addLayout(bar);
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("page"));
    // Only the manual's own files: a link elsewhere goes nowhere (no web browser, no network).
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    layout->addWidget(browser, 1);

    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile()) browser->setSource(browser->source().resolved(url));
    });
    connect(browser, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
    connect(back_, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { open(contentsFile_); });
    connect(next_, &QPushButton::clicked, this, [this] { find(false); });
    connect(previous_, &QPushButton::clicked, this, [this] { find(true); });
    connect(findField_, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        // Typing searches again from the top of the page.
        QTextCursor c = browser->textCursor();
        c.movePosition(QTextCursor::Start);
        browser->setTextCursor(c);
        find(false);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        findField_->setFocus();
        findField_->selectAll();
    });
    auto* nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, [this] { find(false); });
    auto* previousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previousKey, &QShortcut::activated, this, [this] { find(true); });
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, browser, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, browser, &QTextBrowser::forward);
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &QWidget::close);
    back_->setEnabled(false);
    forward_->setEnabled(false);

    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(400);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { saveSize(); });

    apply(request);
    QSize size = readSize(sizeFile_);
    if (!size.isValid()) size = QSize(kDefaultWidth, kDefaultHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableSize());
    resize(size);
    sized_ = true;
}

void HelpWidget::apply(const HelpRequest& request) {
    texts_ = request.texts;
    contentsFile_ = absoluteFile(request.contents);
    sizeFile_ = request.sizeFile;
    back_->setText(toQt(texts_.back));
    forward_->setText(toQt(texts_.forward));
    contents_->setText(toQt(texts_.contents));
    findLabel_->setText(toQt(texts_.find));
    next_->setText(toQt(texts_.findNext));
    previous_->setText(toQt(texts_.findPrevious));
    close_->setText(toQt(texts_.close));
    updateTitle();
}

void HelpWidget::open(const QString& file) {
    QUrl url = QUrl::fromLocalFile(file);
    if (browser->source() == url) browser->reload();
    else browser->setSource(url);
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

// While a modal dialog runs every other window is blocked, except the windows that belong to
// it: the help window is made one of its windows, so it can be read and used beside the dialog.
void keepUsable(HelpWidget* help) {
    QWidget* modal = QApplication::activeModalWidget();
    help->winId();
    QWindow* handle = help->windowHandle();
    if (!handle) return;
    QWindow* wanted = modal && modal != help ? (modal->winId(), modal->windowHandle()) : nullptr;
    if (handle->transientParent() == wanted) return;
    // The blocking is settled when a window shows: one shown already is shown again.
    bool shown = help->isVisible();
    if (shown) help->hide();
    handle->setTransientParent(wanted);
    if (shown) help->show();
}

}  // namespace

bool showHelp(const HelpRequest& request) {
    if (!QFileInfo(toQt(request.page)).isFile()) return false;
    if (!gHelp) {
        gHelp = new HelpWidget(request);
    } else {
        gHelp->apply(request);
    }
    gHelp->open(absoluteFile(request.page));
    keepUsable(gHelp);
    if (gHelp->isMinimized()) gHelp->showNormal();
    else gHelp->show();
    gHelp->raise();
    gHelp->activateWindow();
    return true;
}

QWidget* helpWindow() { return gHelp.data(); }

std::string helpPage() {
    if (!gHelp) return {};
    return fromQt(gHelp->browser->source().toLocalFile());
}

void closeHelp() {
    if (!gHelp) return;
    if (gHelp->isVisible()) gHelp->close();
    else gHelp->saveSize();
    delete gHelp.data();
}

}  // namespace plat
